#pragma once

#include "session/m3u/Channel.h"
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
    mutable QMutex m_pathMutex;
    QString m_path;
    QString m_connectionName; // worker thread only
    std::function<void(int)> m_pause;
};

template <typename R, typename Body> QFuture<R> SyncWorker::runQueued(Body body)
{
    auto promise = std::make_shared<QPromise<R>>();
    promise->start();
    QFuture<R> future = promise->future();
    QMetaObject::invokeMethod(
        this,
        [promise, body = std::move(body)]() mutable {
            promise->addResult(body());
            promise->finish();
        },
        Qt::QueuedConnection);
    return future;
}

} // namespace storage
