#include "core/net/RedirectCheck.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace net::redirects {

void Cancel::cancel()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cancelled = true;
    // The waiter lives on the check's thread: it is quit there, by a queued
    // call, and it cannot go away while the lock is held.
    if (m_waiter)
        QMetaObject::invokeMethod(
            m_waiter, [waiter = m_waiter] { static_cast<QEventLoop *>(waiter)->quit(); },
            Qt::QueuedConnection);
}

bool Cancel::isCancelled() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cancelled;
}

bool Cancel::attach(QObject *waiter)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_waiter = m_cancelled ? nullptr : waiter;
    return !m_cancelled;
}

void Cancel::detach()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_waiter = nullptr;
}

namespace {

using Headers = QList<QPair<QByteArray, QByteArray>>;

bool isWebScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Detaches the event loop from the cancel token on every way out of a hop.
struct Attachment
{
    Cancel *cancel = nullptr;
    ~Attachment()
    {
        if (cancel)
            cancel->detach();
    }
};

// One request, read up to its headers; the redirect target when the answer
// is a redirect, an empty URL otherwise (an answer, an error, no answer in
// time, or a cancel).
QUrl nextHop(QNetworkAccessManager &manager, const QUrl &url, const Headers &headers, int timeoutMs,
             Cancel *cancel)
{
    QEventLoop loop;
    Attachment attachment;
    if (cancel) {
        if (!cancel->attach(&loop))
            return {};
        attachment.cancel = cancel;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(std::max(timeoutMs, 1));
    if (!reply->isFinished() && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isNull())
        loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray location = reply->rawHeader("Location");
    reply->abort();
    if ((cancel && cancel->isCancelled()) || !isRedirectStatus(status) || location.isEmpty())
        return {};
    return url.resolved(QUrl::fromEncoded(location));
}

Resolution follow(const QUrl &start, const Headers &headers, Deadlines deadlines, Cancel *cancel)
{
    Resolution result;
    result.url = start;
    const QDeadlineTimer total(std::max(deadlines.totalMs, 1));
    QNetworkAccessManager manager;
    QList<QUrl> seen{start};
    for (;;) {
        const int left = int(std::min<qint64>(total.remainingTime(), deadlines.perHopMs));
        const QUrl next = left > 0 ? nextHop(manager, result.url, headers, left, cancel) : QUrl();
        if (cancel && cancel->isCancelled()) {
            result.cancelled = true;
            return result;
        }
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

Resolution resolve(const QUrl &url, const Headers &headers, Deadlines deadlines,
                   const std::shared_ptr<Cancel> &cancel)
{
    if (!isWebScheme(url))
        return {url, false, {}, 0, false};
    if (cancel && cancel->isCancelled())
        return {url, false, {}, 0, true};
    // The network objects live and die on a thread of their own: the caller's
    // thread may have queued work of its own that a local event loop must not
    // run in between. The thread shares the token, so a cancel reaches it.
    auto result = std::make_shared<Resolution>();
    std::unique_ptr<QThread> thread(QThread::create([result, url, headers, deadlines, cancel] {
        *result = follow(url, headers, deadlines, cancel.get());
    }));
    thread->setObjectName(QStringLiteral("redirect-check"));
    thread->start();
    thread->wait();
    return *result;
}

} // namespace net::redirects
