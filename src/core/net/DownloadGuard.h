#pragma once

#include "core/net/DownloadLimits.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkReply;
class QTimer;

namespace net {

// Holds one download to its limits (DownloadLimits): the bytes received, the
// bytes the consumer inflated or kept, the deadline and the minimum rate. The
// first limit passed stops the download: message() says which, in a sentence
// for the user, and the reply is aborted (from the event loop, so a consumer
// that counts bytes inside its own handler is not re-entered). The consumer
// checks stopped() in its finished handler before anything else, and keeps
// no more bytes once countInflated() or countKept() said false.
//
// A child of the reply, on the reply's thread.
class DownloadGuard : public QObject
{
    Q_OBJECT
public:
    DownloadGuard(QNetworkReply *reply, const DownloadLimits &limits);

    // The guard of a short answer that is read whole once it has ended. The
    // network layer is let hold twice the wire bound at most (room enough to
    // pass the bound, which it may not fill to the byte), so the guard sees
    // the bound passed before memory fills, however fast the bytes come and
    // however busy the reader's thread is.
    static DownloadGuard *forWholeAnswer(QNetworkReply *reply, const DownloadLimits &limits);

    // Bytes after the consumer's own inflation; false once past the limit.
    bool countInflated(qint64 bytes);
    // Bytes the consumer keeps as they came (a body Qt already inflated);
    // counted against the wire limit; false once past it.
    bool countKept(qint64 bytes);

    bool stopped() const { return !m_message.isEmpty(); }
    QString message() const { return m_message; }
    // The log form: "size", "inflated", "deadline" or "rate".
    QString reason() const { return m_reason; }

private:
    void onProgress(qint64 received);
    void onWindow();
    void stop(const QString &reason, const QString &message);

    QPointer<QNetworkReply> m_reply;
    DownloadLimits m_limits;
    QTimer *m_window = nullptr;
    qint64 m_received = 0;
    qint64 m_kept = 0;
    qint64 m_inflated = 0;
    qint64 m_receivedAtWindowStart = 0;
    QElapsedTimer m_sinceAnswer;
    QString m_reason;
    QString m_message;
};

} // namespace net
