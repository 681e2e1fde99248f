#include "engine/relay/RedirectCheck.h"

#include "engine/relay/StatusLineProbe.h"
#include "core/net/StreamSchemes.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMetaEnum>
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

// What one request came to.
struct Hop
{
    enum Kind { Answer, Redirect, NoAnswer, Failed, Cancelled };
    Kind kind = Answer;
    QUrl location;  // Redirect: the target, resolved against the address asked for
    QString reason; // Failed: the refusal reason its error falls under
    QString error;  // Failed: the network error's name
    // Failed without an answer the network access manager could read: the
    // server may have answered with a status line of another kind.
    bool unreadable = false;
};

// The refusal reason of a request that failed without an answer.
QString failureReason(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return QStringLiteral("unreachable");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("tls");
    default:
        return QStringLiteral("error");
    }
}

// One request, read up to its headers. Every answer with a Location is a
// redirect, whatever its status: libVLC's HTTP modules follow a Location on
// more than 3xx answers (a 201 among them), so the check reads it on all.
Hop nextHop(QNetworkAccessManager &manager, const QUrl &url, const Headers &headers, int timeoutMs,
            Cancel *cancel)
{
    QEventLoop loop;
    Attachment attachment;
    if (cancel) {
        if (!cancel->attach(&loop))
            return {Hop::Cancelled, {}, {}, {}};
        attachment.cancel = cancel;
    }
    QNetworkRequest request(stream_schemes::checkRequestUrl(url));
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
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QByteArray location = reply->rawHeader("Location");
    const bool finished = reply->isFinished();
    const QNetworkReply::NetworkError error = reply->error();
    reply->abort();
    if (cancel && cancel->isCancelled())
        return {Hop::Cancelled, {}, {}, {}};
    if (status.isNull()) {
        if (!finished)
            return {Hop::NoAnswer, {}, {}, {}};
        const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
        return {Hop::Failed,
                {},
                failureReason(error),
                name ? QString::fromLatin1(name) : QString::number(int(error)),
                error == QNetworkReply::ProtocolFailure || error == QNetworkReply::RemoteHostClosedError};
    }
    if (!location.isEmpty())
        return {Hop::Redirect, url.resolved(QUrl::fromEncoded(location)), {}, {}};
    return {Hop::Answer, {}, {}, {}};
}

Resolution refuse(Resolution result, const QString &reason)
{
    result.refused = true;
    result.reason = reason;
    return result;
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
        if (left <= 0)
            return refuse(result, QStringLiteral("timeout"));
        const Hop hop = nextHop(manager, result.url, headers, left, cancel);
        switch (hop.kind) {
        case Hop::Cancelled:
            result.cancelled = true;
            return result;
        case Hop::NoAnswer:
            return refuse(result, QStringLiteral("timeout"));
        case Hop::Failed: {
            // An internet radio server answers with an "ICY 200 OK" status
            // line the network access manager cannot read: the request fails
            // without a status. libVLC reads that line as a final answer, so
            // it is one here too. Any other ICY status (a redirect among
            // them, which libVLC follows) and every other answer stay
            // refused.
            if (hop.unreadable) {
                const int rest = int(std::min<qint64>(total.remainingTime(), deadlines.perHopMs));
                const StatusLine line =
                    rest > 0
                        ? probeStatusLine(stream_schemes::checkRequestUrl(result.url), headers, rest, cancel)
                        : StatusLine::Other;
                if (line == StatusLine::Cancelled) {
                    result.cancelled = true;
                    return result;
                }
                if (line == StatusLine::Icy) {
                    result.url = stream_schemes::engineUrl(result.url);
                    return result;
                }
            }
            result.error = hop.error;
            return refuse(result, hop.reason);
        }
        case Hop::Answer:
            result.url = stream_schemes::engineUrl(result.url);
            return result;
        case Hop::Redirect:
            break;
        }
        ++result.hops;
        if (!stream_schemes::isChecked(hop.location)) {
            result.url = hop.location;
            return refuse(result, QStringLiteral("scheme"));
        }
        if (result.hops > kMaxHops || seen.contains(hop.location))
            return refuse(result, QStringLiteral("loop"));
        seen.append(hop.location);
        result.url = hop.location;
    }
}

} // namespace

Resolution resolve(const QUrl &url, const Headers &headers, Deadlines deadlines,
                   const std::shared_ptr<Cancel> &cancel)
{
    Resolution settled;
    settled.url = url;
    if (!stream_schemes::isChecked(url))
        return settled;
    if (cancel && cancel->isCancelled()) {
        settled.cancelled = true;
        return settled;
    }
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
