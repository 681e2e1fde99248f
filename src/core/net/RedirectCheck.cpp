#include "core/net/RedirectCheck.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>

#include <memory>

namespace net::redirects {
namespace {

bool isWebScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// One request, read up to its headers; the redirect target when the answer
// is a redirect, an empty URL otherwise (an answer, an error or no answer).
QUrl nextHop(QNetworkAccessManager &manager, const QUrl &url,
             const QList<QPair<QByteArray, QByteArray>> &headers, int timeoutMs)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    if (!reply->isFinished() && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isNull())
        loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray location = reply->rawHeader("Location");
    reply->abort();
    delete reply;
    if (!isRedirectStatus(status) || location.isEmpty())
        return {};
    return url.resolved(QUrl::fromEncoded(location));
}

Resolution follow(const QUrl &start, const QList<QPair<QByteArray, QByteArray>> &headers, int timeoutMs)
{
    Resolution result;
    result.url = start;
    QNetworkAccessManager manager;
    QList<QUrl> seen{start};
    for (;;) {
        const QUrl next = nextHop(manager, result.url, headers, timeoutMs);
        if (next.isEmpty())
            return result;
        ++result.hops;
        if (!isWebScheme(next)) {
            result.refused = true;
            result.reason = QStringLiteral("scheme");
            result.url = next;
            return result;
        }
        if (result.hops > kMaxHops || seen.contains(next)) {
            result.refused = true;
            result.reason = QStringLiteral("loop");
            return result;
        }
        seen.append(next);
        result.url = next;
    }
}

} // namespace

Resolution resolve(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers, int timeoutMs)
{
    if (!isWebScheme(url))
        return {url, false, {}, 0};
    // The network objects live and die on a thread of their own: the caller's
    // thread may have queued work of its own that a local event loop must not
    // run in between.
    auto result = std::make_shared<Resolution>();
    std::unique_ptr<QThread> thread(
        QThread::create([result, url, headers, timeoutMs] { *result = follow(url, headers, timeoutMs); }));
    thread->setObjectName(QStringLiteral("redirect-check"));
    thread->start();
    thread->wait();
    return *result;
}

} // namespace net::redirects
