#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>

namespace media {

// Grabs a sheet of still pictures spread over a movie or episode for the
// scene preview. The owner creates it with the stream URL, the number of
// pictures and a maximum picture width, moves it to a thread of its own and
// starts run() from the thread's started signal (see startWorkerThread);
// pictures arrive one by one as queued signals.
//
// Only network URLs are opened (FFmpeg's protocol whitelist, certificates
// checked): the URL comes from provider or playlist data. The cancel flag is
// the only state shared with the owner's thread; it is also FFmpeg's
// interrupt callback, so a cancel ends a stalled open, stream-information
// read or packet read as well as the loop between pictures.
//
// Positions are counted from the start of the stream: a transport stream that
// starts at 1.4 s (or hours in) is sought with its start time added, and the
// times reported with a picture have it removed, so they can be played from.
class SceneSheetWorker : public QObject
{
    Q_OBJECT
public:
    SceneSheetWorker(const QString &url, int count, int maxWidth, QObject *parent = nullptr);

    // Any thread, any number of times, before or during run().
    void requestCancel();

    int count() const { return m_total; }

public Q_SLOTS:
    // The whole capture; blocks the worker's thread until it ends.
    void run();

Q_SIGNALS:
    // Once, after the decoder is open and the positions chosen; durationMs is
    // 0 when the stream reports no duration (live).
    void started(int count, qint64 durationMs);
    // Picture index decoded; positionMs is the picture's own time.
    void frameReady(int index, qint64 positionMs, const QImage &image);
    // No picture for index; positionMs is the requested position.
    void frameFailed(int index, qint64 positionMs);
    // Exactly once per run, last.
    void finished(int okCount, int total);

private:
    QString m_url;
    int m_total = 1;
    int m_maxWidth = 0;
    std::atomic<bool> m_cancelled = false;
};

} // namespace media
