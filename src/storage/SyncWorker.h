#pragma once

#include "core/m3u/Channel.h"
#include "storage/CatalogueRows.h"
#include "storage/ContentRecords.h"
#include "storage/SyncResults.h"

#include <QFuture>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPromise>
#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace storage {

// Writer of downloaded catalogue data. Lives on its own thread ("SyncWorker")
// with its own connection to the playlist file; every operation is queued onto
// that thread, operations run one at a time in call order, and each delivers
// exactly one result through its future.
class SyncWorker : public QObject
{
    Q_OBJECT
public:
    // The parent is ignored: the worker moves to its own thread, and its owner
    // deletes it.
    explicit SyncWorker(QObject *parent = nullptr);
    ~SyncWorker() override;

    // Owner's thread ----------------------------------------------------------
    void attach(const QString &path);

    QFuture<bool> replaceCategoriesForType(QString type, QList<CategoryRow> rows);
    QFuture<SyncWriteResult> insertLiveStreams(QList<LiveStreamRow> rows);
    QFuture<SyncWriteResult> insertVodStreams(QList<VodStreamRow> rows);
    QFuture<SyncWriteResult> insertSeries(QList<SeriesRow> rows);
    QFuture<bool> insertM3uChannels(QList<M3uChannelRow> rows);
    // The M3U import; its body lives with the M3U import store.
    QFuture<M3uImportResult> importM3uPlaylist(QList<playlist::Channel> channels);
    QFuture<bool> markFullSync();
    QFuture<bool> releaseConnection();
    QFuture<bool> clearAllContent();

    // Cancels every operation queued so far: one that has not started yet
    // finishes at once with a failed result, a store under way rolls back at
    // its next batch. Operations queued afterwards run normally. Any thread.
    void cancelQueued();

    // Stops the worker without waiting for it: cancels what is queued, closes
    // the connection on the worker thread and lets thread and worker delete
    // themselves. The caller drops its pointer. The destructor instead
    // finishes the whole queue first.
    void retire();

    // Queues `body` onto the worker thread and returns the future of its
    // result. For the operations above and for store bodies kept in files of
    // their own.
    template <typename R, typename Body> QFuture<R> runQueued(Body body);

    // Worker thread only --------------------------------------------------------
    bool ensureOpenOnWorker();
    void closeOnWorker();
    // The worker's open connection (valid after ensureOpenOnWorker returned true).
    QSqlDatabase workerDatabase() const;
    // Pauses the worker thread; the pause function can be replaced (tests).
    void pauseOnWorker(int ms);
    void setPauseFunction(std::function<void(int)> pause);
    // True when the operation running now was cancelled by cancelQueued();
    // a store checks it per batch and rolls back.
    bool cancelRequestedOnWorker() const;
    // Rows between two progress reports of a store: one percent of the list,
    // at least 50.
    static int progressStep(int rowCount);

Q_SIGNALS:
    void progress(QString phase, int current, int total);
    void phaseChanged(QString title);

private:
    QString attachedPath() const;
    bool replaceCategoriesOnWorker(const QString &type, const QList<CategoryRow> &rows);
    bool markFullSyncOnWorker();
    bool clearAllContentOnWorker();
    bool insertM3uChannelsOnWorker(const QList<M3uChannelRow> &rows);

    QThread *m_thread = nullptr;
    // The thread's registration with the program's end until it is retired.
    quint64 m_owned = 0;
    mutable QMutex m_pathMutex;
    QString m_path;
    QString m_connectionName; // worker thread only
    std::function<void(int)> m_pause;
    std::atomic<quint64> m_cancelEpoch{0};
    quint64 m_runningEpoch = 0; // worker thread only: epoch the running operation was queued in
};

template <typename R, typename Body> QFuture<R> SyncWorker::runQueued(Body body)
{
    auto promise = std::make_shared<QPromise<R>>();
    promise->start();
    QFuture<R> future = promise->future();
    const quint64 epoch = m_cancelEpoch.load();
    QMetaObject::invokeMethod(
        this,
        [this, epoch, promise, body = std::move(body)]() mutable {
            m_runningEpoch = epoch;
            promise->addResult(cancelRequestedOnWorker() ? R{} : body());
            promise->finish();
        },
        Qt::QueuedConnection);
    return future;
}

} // namespace storage
