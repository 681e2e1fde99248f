#include "core/net/HttpClient.h"
#include "core/net/ReplyError.h"
#include "core/net/http/CurlMulti.h"
#include "core/net/http/CurlReply.h"
#include "core/util/LogValue.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/util/HeaderValue.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThread>
#include <QThreadStorage>

#include <memory>

namespace net {
namespace {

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

} // namespace net
