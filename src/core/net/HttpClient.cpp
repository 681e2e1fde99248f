#include "core/net/HttpClient.h"
#include "core/net/ReplyError.h"
#include "core/net/http/CurlMulti.h"
#include "core/net/http/CurlReply.h"
#include "core/util/LogValue.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/net/FetchMessage.h"
#include "core/util/HeaderValue.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThread>
#include <QThreadStorage>

#include <memory>
#include <stdexcept>

namespace net {
namespace {

// Fails a fetch() future; callers see it as a std::exception.
class FetchError : public std::runtime_error
{
public:
    explicit FetchError(const QString &message)
        : std::runtime_error(message.toUtf8().toStdString())
    {}
};

Q_GLOBAL_STATIC(QThreadStorage<HttpClient *>, threadClients)

// Deletes the main thread's client while the application object still exists.
void releaseMainThreadClient()
{
    if (threadClients.exists() && threadClients->hasLocalData())
        threadClients->setLocalData(nullptr); // deletes the client
}

bool traceAllowed(const QUrl &url)
{
    return logger::backendTraceEnabled() || !logger::isBackendHost(url.host(QUrl::FullyDecoded));
}

} // namespace

HttpClient::HttpClient(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_curl(new http::CurlMulti(this))
{
    m_manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

HttpClient::~HttpClient() = default;

HttpClient *HttpClient::instance()
{
    QThreadStorage<HttpClient *> &storage = *threadClients;
    if (!storage.hasLocalData()) {
        auto *client = new HttpClient(nullptr);
        storage.setLocalData(client);
        // The main thread's client goes when the application object is
        // destroyed, before it is gone. Without an application object yet the
        // thread cannot be told apart: the routine is registered all the same
        // and only releases the client of the thread that destroys the
        // application.
        QCoreApplication *app = QCoreApplication::instance();
        if (!app || QThread::currentThread() == app->thread())
            qAddPostRoutine(releaseMainThreadClient);
    }
    return storage.localData();
}

QNetworkRequest HttpClient::decorate(QNetworkRequest request, const Profile &profile) const
{
    const QString current = request.header(QNetworkRequest::UserAgentHeader).toString();
    if (current.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, util::sanitizeHeaderValue(profile.userAgent));
    else if (util::sanitizeHeaderValue(current) != current)
        request.setHeader(QNetworkRequest::UserAgentHeader, util::sanitizeHeaderValue(current));
    if (profile.timeoutMs > 0)
        request.setTransferTimeout(profile.timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, profile.redirectPolicy);
    if (profile.insecureTls) {
        QSslConfiguration tls = request.sslConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        request.setSslConfiguration(tls);
        // The network manager keeps one connection per scheme, host and port, and
        // a reused connection keeps the certificate policy of the request that
        // opened it. A peer verify name is part of that connection's key, so
        // unchecked requests never share a connection with checked ones, in
        // either direction. The name sent in the handshake stays the host.
        if (request.peerVerifyName().isEmpty())
            request.setPeerVerifyName(request.url().host());
    }
    return request;
}

QNetworkRequest HttpClient::request(const QUrl &url, const Profile &profile) const
{
    return decorate(QNetworkRequest(url), profile);
}

QNetworkReply *HttpClient::get(const QUrl &url, const Profile &profile)
{
    if (traceAllowed(url))
        qCDebug(lcNetwork).noquote() << QStringLiteral("request method=GET kind=%1 url=%2")
                                            .arg(QLatin1String(profile.label), logger::safeUrl(url));
    return m_manager->get(request(url, profile));
}

QNetworkReply *HttpClient::getBounded(const QNetworkRequest &request, const char *label)
{
    if (traceAllowed(request.url()))
        qCDebug(lcNetwork).noquote() << QStringLiteral("request method=GET kind=%1 url=%2 reader=curl")
                                            .arg(QLatin1String(label), logger::safeUrl(request.url()));
    return new http::CurlReply(request, m_manager, m_curl);
}

QNetworkReply *HttpClient::headBounded(const QNetworkRequest &request, const char *label)
{
    if (traceAllowed(request.url()))
        qCDebug(lcNetwork).noquote() << QStringLiteral("request method=HEAD kind=%1 url=%2 reader=curl")
                                            .arg(QLatin1String(label), logger::safeUrl(request.url()));
    return new http::CurlReply(request, m_manager, m_curl, QNetworkAccessManager::HeadOperation);
}

QNetworkReply *HttpClient::getBounded(const QUrl &url, const Profile &profile)
{
    return getBounded(request(url, profile), profile.label);
}

QNetworkReply *HttpClient::post(const QUrl &url, const QByteArray &body, const QByteArray &contentType,
                                const Profile &profile)
{
    QNetworkRequest req = request(url, profile);
    if (!contentType.isEmpty())
        req.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    if (traceAllowed(url))
        qCDebug(lcNetwork).noquote() << QStringLiteral("request method=POST kind=%1 url=%2")
                                            .arg(QLatin1String(profile.label), logger::safeUrl(url));
    return m_manager->post(req, body);
}

void HttpClient::setClock(std::function<qint64()> msSinceEpoch)
{
    m_clock = std::move(msSinceEpoch);
}

qint64 HttpClient::now() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

QFuture<Response> HttpClient::fetch(const QUrl &url, const Profile &profile)
{
    auto promise = std::make_shared<QPromise<Response>>();
    promise->start();
    QFuture<Response> future = promise->future();

    QNetworkReply *reply = get(url, profile);
    const qint64 started = now();
    const QString label = QLatin1String(profile.label);

    connect(reply, &QNetworkReply::finished, this, [this, reply, url, promise, started, label]() {
        Response response;
        response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        response.elapsedMs = now() - started;
        response.url = url;
        const bool traced = traceAllowed(url);

        if (reply->error() == QNetworkReply::NoError && response.status == 200) {
            response.body = reply->readAll();
            if (traced)
                qCDebug(lcNetwork).noquote()
                    << QStringLiteral("request ok kind=%1 status=%2 duration=%3ms size=%4")
                           .arg(label, QString::number(response.status), QString::number(response.elapsedMs),
                                QString::number(response.body.size()));
            promise->addResult(response);
        } else {
            const QString errorText = net::maskedErrorString(reply);
            const QString message = fetch_message::failure(url, response.status, errorText);
            if (traced) {
                if (response.status != 0)
                    qCWarning(lcNetwork).noquote()
                        << QStringLiteral("request failed kind=%1 url=%2 status=%3 duration=%4ms")
                               .arg(label, logger::safeUrl(url), QString::number(response.status),
                                    QString::number(response.elapsedMs));
                else
                    qCWarning(lcNetwork).noquote()
                        << QStringLiteral("request failed kind=%1 url=%2 error=%3 duration=%4ms")
                               .arg(label, logger::safeUrl(url), util::logValue(errorText),
                                    QString::number(response.elapsedMs));
            }
            promise->setException(std::make_exception_ptr(FetchError(message)));
        }
        promise->finish();
        reply->deleteLater();
    });
    return future;
}

} // namespace net
