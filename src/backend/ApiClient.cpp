#include "backend/ApiClient.h"

#include "backend/BackendNetwork.h"
#include "backend/EndpointResolver.h"
#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/net/ClientInfo.h"
#include "core/net/DownloadGuard.h"
#include "core/net/HttpClient.h"
#include "core/net/Profiles.h"
#include "core/util/LogValue.h"

#include <QDateTime>
#include <QHostInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSettings>
#include <QUuid>

namespace {

const QString kDeviceUuidKey = QStringLiteral("device/uuid");
const QString kDeviceNameKey = QStringLiteral("device/name");

QString hostNameOrDefault()
{
    const QString name = QHostInfo::localHostName();
    return name.isEmpty() ? QStringLiteral("Windows PC") : name;
}

QByteArray freshNonce()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    QByteArray hex;
    hex.reserve(32);
    for (quint32 word : words)
        hex += QByteArray::number(word, 16).rightJustified(8, '0');
    return hex;
}

} // namespace

ApiClient::ApiClient(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<ApiClient::Error>();
    qRegisterMetaType<ApiClient::UserFull>();
    qRegisterMetaType<ApiClient::Playlist>();
    qRegisterMetaType<QList<ApiClient::Playlist>>();
    qRegisterMetaType<ApiClient::AppUpdate>();

    m_resolver = new net::EndpointResolver(this);
    connect(m_resolver, &net::EndpointResolver::resolved, this, &ApiClient::onResolved);
    m_baseUrl = net::EndpointResolver::defaultApiHost();
    m_currentServerId = net::EndpointResolver::savedApiServerId();
    if (logger::backendTraceEnabled()) {
        qCDebug(lcNetwork).noquote() << QStringLiteral("api base url=%1 savedServerId=%2")
                                            .arg(logger::safeUrl(QUrl(m_baseUrl)),
                                                 QString::number(m_currentServerId));
    }
}

ApiClient::~ApiClient() = default;

QNetworkAccessManager *ApiClient::network()
{
    return backend::network::manager();
}

QString ApiClient::deviceUuid()
{
    QSettings settings;
    QString uuid = settings.value(kDeviceUuidKey).toString();
    if (uuid.isEmpty()) {
        uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
        settings.setValue(kDeviceUuidKey, uuid);
    }
    if (!settings.contains(kDeviceNameKey))
        settings.setValue(kDeviceNameKey, hostNameOrDefault());
    return uuid;
}

QString ApiClient::deviceName()
{
    return QSettings().value(kDeviceNameKey, hostNameOrDefault()).toString();
}

QNetworkRequest ApiClient::baseRequest(const QUrl &url)
{
    // Every account-service request may carry a secret (the bearer token, a
    // password, a sign-in code), so none follows a redirect.
    QNetworkRequest request = backend::network::secretBearingRequest(url, net::profiles::app());
    request.setRawHeader("X-App-Version", net::client::appVersion());
    request.setRawHeader("X-Platform", net::client::osName());
    request.setRawHeader("X-Device-Type", net::client::deviceType());
    request.setRawHeader("X-Device-Id", deviceUuid().toUtf8());
    request.setRawHeader("X-Device-Name", deviceName().toUtf8());
    request.setRawHeader("X-App-Language", i18n::currentCode().toUtf8());
    request.setRawHeader("X-Request-Nonce", freshNonce());
    // Every request remembers the server it goes to (0: the built-in default).
    request.setAttribute(kServerIdAttribute, m_currentServerId);
    request.setAttribute(kServerEpochAttribute, m_serverEpoch);
    return request;
}

void ApiClient::applyAuth(QNetworkRequest &request) const
{
    if (!m_accessToken.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + m_accessToken.toUtf8());
}

void ApiClient::tagRequest(QNetworkRequest &request, const char *method, const char *label, int timeoutMs)
{
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(kLabelAttribute, QString::fromLatin1(label));
    request.setAttribute(kStartAttribute, QDateTime::currentMSecsSinceEpoch());
    if (logger::backendTraceEnabled()) {
        qCDebug(lcNetwork).noquote() << QStringLiteral("request endpoint=%1 method=%2 url=%3 timeout=%4ms")
                                            .arg(QLatin1String(label), QLatin1String(method),
                                                 logger::safeUrl(request.url()), QString::number(timeoutMs));
    }
}

QNetworkReply *ApiClient::send(const Call &call)
{
    return sendRaw(call,
                   call.jsonBody ? QJsonDocument(call.body).toJson(QJsonDocument::Compact) : QByteArray());
}

QNetworkReply *ApiClient::sendRaw(const Call &call, const QByteArray &body)
{
    QString path = QString::fromLatin1(call.path);
    if (path.contains(QLatin1String("%1")))
        path = path.arg(call.pathArg);
    QNetworkRequest request = baseRequest(QUrl(m_baseUrl + path));
    if (call.jsonBody)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (call.bearer)
        applyAuth(request);

    const char *method = "GET";
    switch (call.verb) {
    case Verb::Get:
        method = "GET";
        break;
    case Verb::Post:
        method = "POST";
        break;
    case Verb::Patch:
        method = "PATCH";
        break;
    case Verb::Delete:
        method = "DELETE";
        break;
    }
    tagRequest(request, method, call.label, call.timeoutMs);

    QNetworkAccessManager *manager = network();
    QNetworkReply *reply = nullptr;
    switch (call.verb) {
    case Verb::Get:
        // The program's own reader: the read buffer's bound below holds from
        // the first byte, however fast a broken server sends.
        reply = net::HttpClient::instance()->getBounded(request, call.label);
        break;
    case Verb::Post:
        reply = manager->post(request, body);
        break;
    case Verb::Patch:
        reply = manager->sendCustomRequest(request, "PATCH", body);
        break;
    case Verb::Delete:
        reply = manager->sendCustomRequest(request, "DELETE");
        break;
    }
    // The service's answers are small; a broken proxy or server that sends
    // without end is stopped at the bound instead of filling memory.
    if (reply) {
        const net::DownloadLimits limits = net::downloadLimits(net::DownloadKind::AccountAnswer);
        // The answer is read once it has ended: the network layer holds
        // twice the bound at most (room enough for it to pass the bound,
        // which it may not fill to the byte), so the guard sees the bound
        // passed before memory fills, however fast the bytes come.
        reply->setReadBufferSize(2 * limits.maxWireBytes);
        new net::DownloadGuard(reply, limits);
    }
    return reply;
}

ApiClient::Verdict ApiClient::judge(QNetworkReply *reply, QByteArray *body)
{
    reply->deleteLater();
    const auto *guard = reply->findChild<net::DownloadGuard *>(QString(), Qt::FindDirectChildrenOnly);
    if (guard && guard->stopped()) {
        // Nothing of a stopped answer is read or trusted, and it says nothing
        // of whether the service can be reached.
        const QNetworkRequest request = reply->request();
        qCWarning(lcNetwork).noquote()
            << QStringLiteral("response stopped endpoint=\"%1\" reason=%2")
                   .arg(request.attribute(kLabelAttribute).toString(), guard->reason());
        Verdict verdict;
        verdict.error.kind = Error::ServerError;
        verdict.error.code = QStringLiteral("response_stopped");
        // A bound of size says how far past any answer of the service it
        // grew; one of time says the guard's own sentence.
        const bool tooLarge =
            guard->reason() == QLatin1String("size") || guard->reason() == QLatin1String("inflated");
        verdict.error.message =
            tooLarge ? tr("The server's answer was stopped: it grew past %1, far beyond any "
                          "answer of the service. A proxy or the server may be broken.")
                           .arg(QLocale().formattedDataSize(
                               net::downloadLimits(net::DownloadKind::AccountAnswer).maxWireBytes, 0,
                               QLocale::DataSizeTraditionalFormat))
                     : guard->message();
        return verdict;
    }
    const QByteArray bytes = reply->isOpen() ? reply->readAll() : QByteArray();
    if (body)
        *body = bytes;
    return classify(reply, bytes);
}
