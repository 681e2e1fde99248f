/*
 * Watches one reply and aborts it when it breaks a limit on size, time, rate or unpacked size.
 * Reply signals and the caller's countInflated() and countKept() feed the counters, and each
 * broken limit ends in stop(), which records why and then aborts. The guard is a child of the
 * reply and goes with it. A limit of zero or less turns its check off.
 */
#include "core/net/DownloadGuard.h"

#include "core/net/http/CurlReply.h"
#include "core/util/Format.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTimer>

namespace net {

DownloadGuard::DownloadGuard(QNetworkReply *reply, const DownloadLimits &limits)
    : QObject(reply)
    , m_reply(reply)
    , m_limits(limits)
{
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64) { onProgress(received); });
    // The network layer reports progress at most every 100 ms, so the last
    // bytes before a pause go unreported until more come; a reader that keeps
    // the answer unread until its end (its buffer bounded) gets no more. What
    // waits unread has been received: counted at every arrival, the bound is
    // seen as soon as it is passed.
    connect(reply, &QIODevice::readyRead, this, [this]() {
        if (m_reply)
            onProgress(m_reply->bytesAvailable());
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this]() {
        // An announced size past the limit fails before the body is taken in.
        const qint64 announced =
            m_reply ? m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() : 0;
        if (m_limits.maxWireBytes > 0 && announced > m_limits.maxWireBytes)
            onProgress(announced);
        // The rate counts from the answer on: the time a server takes to
        // start answering is the transfer time-out's to judge.
        if (m_window && !m_window->isActive() && !stopped()) {
            m_receivedAtWindowStart = m_received;
            m_sinceAnswer.start();
            m_window->start();
        }
    });
    if (m_limits.deadlineMs > 0) {
        const auto pastDeadline = [this]() {
            // 120000 ms reads "2 min" and 90000 ms "90 s"; anything under a second is shown as "1
            // s".
            const qint64 seconds = std::max<qint64>(1, m_limits.deadlineMs / 1000);
            const QString span =
                seconds % 60 == 0
                    ? QCoreApplication::translate("net::DownloadGuard", "%1 min").arg(seconds / 60)
                    : QCoreApplication::translate("net::DownloadGuard", "%1 s").arg(seconds);
            stop(QStringLiteral("deadline"),
                 QCoreApplication::translate("net::DownloadGuard",
                                             "The download was stopped: it took longer than %1.")
                     .arg(span));
        };
        if (auto *transfer = qobject_cast<http::CurlReply *>(reply)) {
            // The transfer holds its own deadline; the guard says it.
            transfer->setDeadline(m_limits.deadlineMs);
            connect(reply, &QNetworkReply::finished, this, [transfer, pastDeadline]() {
                if (transfer->failure() == http::NetFailure::Deadline)
                    pastDeadline();
            });
        } else {
            // Counts from the guard's creation, so the wait for the answer is included.
            QTimer::singleShot(m_limits.deadlineMs, this, pastDeadline);
        }
    }
    // The timer is only prepared here and starts when the answer's head is in.
    if (m_limits.rateWindowMs > 0 && m_limits.minBytesPerWindow > 0) {
        m_window = new QTimer(this);
        m_window->setInterval(m_limits.rateWindowMs);
        connect(m_window, &QTimer::timeout, this, &DownloadGuard::onWindow);
    }
}

DownloadGuard *DownloadGuard::forWholeAnswer(QNetworkReply *reply, const DownloadLimits &limits)
{
    // The buffer must be able to hold more than the limit, or reading would pause at the limit and
    // the excess would never be seen. With a limit of 10 MiB it holds 20, and the stop comes just
    // past 10.
    if (limits.maxWireBytes > 0)
        reply->setReadBufferSize(2 * limits.maxWireBytes);
    return new DownloadGuard(reply, limits);
}

void DownloadGuard::onProgress(qint64 received)
{
    // The callers measure different things, and unread bytes shrink as the consumer reads. After a
    // progress of 500, an arrival with 200 unread leaves the count at 500.
    m_received = std::max(m_received, received);
    if (m_limits.maxWireBytes > 0 && m_received > m_limits.maxWireBytes) {
        stop(QStringLiteral("size"),
             QCoreApplication::translate("net::DownloadGuard", "The download was stopped: it grew past %1.")
                 .arg(fmt::formatBytes(m_limits.maxWireBytes)));
    }
}

void DownloadGuard::onWindow()
{
    // With a minimum of 10000 and a window begun at 50000, a count of 58000 stops the download,
    // since only 8000 came.
    if (m_received - m_receivedAtWindowStart < m_limits.minBytesPerWindow) {
        stop(QStringLiteral("rate"),
             QCoreApplication::translate("net::DownloadGuard",
                                         "The download was stopped: the server sent less than %1 in %2 s.")
                 .arg(fmt::formatBytes(m_limits.minBytesPerWindow))
                 .arg(QString::number(m_limits.rateWindowMs / 1000.0)));
        return;
    }
    m_receivedAtWindowStart = m_received;
    if (m_limits.minAverageBytesPerSecond > 0 && m_sinceAnswer.isValid()) {
        const qint64 elapsedMs = m_sinceAnswer.elapsed();
        // Compares by multiplying, so no fraction is lost: 3000000 bytes in 60000 ms against a
        // minimum of 60000 a second is 3000000000 < 3600000000, and the message then names 50000 a
        // second.
        if (elapsedMs > m_limits.averageGraceMs &&
            m_received * 1000 < m_limits.minAverageBytesPerSecond * elapsedMs) {
            stop(QStringLiteral("deadline"),
                 QCoreApplication::translate("net::DownloadGuard",
                                             "The download was stopped: at %1 a second it came in too slowly "
                                             "for its size.")
                     .arg(fmt::formatBytes(m_received * 1000 / std::max<qint64>(1, elapsedMs))));
        }
    }
}

// Takes the size of each new piece, not a total. False tells the caller to stop unpacking.
bool DownloadGuard::countInflated(qint64 bytes)
{
    m_inflated += bytes;
    if (m_limits.maxInflatedBytes > 0 && m_inflated > m_limits.maxInflatedBytes) {
        stop(QStringLiteral("inflated"),
             QCoreApplication::translate("net::DownloadGuard",
                                         "The download was stopped: once unpacked it grew past %1.")
                 .arg(fmt::formatBytes(m_limits.maxInflatedBytes)));
    }
    return !stopped();
}

// Adds up the pieces a caller has kept and holds the sum to the same limit as the wire bytes.
bool DownloadGuard::countKept(qint64 bytes)
{
    m_kept += bytes;
    onProgress(m_kept);
    return !stopped();
}

void DownloadGuard::stop(const QString &reason, const QString &message)
{
    // The first reason stands, as later checks may fail too before the abort has run.
    if (stopped())
        return;
    m_reason = reason;
    m_message = message;
    if (m_window)
        m_window->stop();
    // Queued because stop() often runs inside one of the reply's own signals, and abort() sends
    // more. A reply that finished meanwhile is left alone.
    QMetaObject::invokeMethod(
        this,
        [reply = m_reply]() {
            if (reply && reply->isRunning())
                reply->abort();
        },
        Qt::QueuedConnection);
}

} // namespace net
