#pragma once

#include <QObject>
#include <QString>

#include <atomic>

namespace media {

// Opens a stream URL with FFmpeg on a thread of its own and delivers the
// plain-text technical report of its container and streams (see
// buildStreamReport). The owner moves it to a new thread, starts run() from
// the thread's started signal (see startWorkerThread) and shows the report
// when ready() arrives.
//
// Only network URLs are opened (FFmpeg's protocol whitelist, certificates
// checked): the URL comes from provider or playlist data. The cancel flag is
// the only state shared with the owner's thread and doubles as FFmpeg's
// interrupt callback, so a cancel ends a stalled open or stream-information
// read at once.
class StreamInfoWorker : public QObject
{
    Q_OBJECT
public:
    explicit StreamInfoWorker(const QString &url, QObject *parent = nullptr);

    // Any thread, any time.
    void requestCancel();

public Q_SLOTS:
    // Opens, reads, reports; blocks the worker's thread until done.
    void run();

Q_SIGNALS:
    // Exactly once per run, last: the report and true, or an empty report
    // and false when the stream could not be opened or the run was cancelled.
    void ready(const QString &report, bool ok);

private:
    QString m_url;
    std::atomic<bool> m_cancelled = false;
};

} // namespace media
