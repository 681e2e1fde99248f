/*
 * Runs catalogue writes to a playlist's SQLite file on one dedicated thread. Public operations
 * wrap a body in runQueued, which posts it to the worker's event loop and hands back a future.
 * Store bodies call ensureOpenOnWorker first, so the connection opens on demand and follows the
 * path last given to attach. The path, under a mutex, and the cancel epoch, an atomic, cross
 * threads; the connection name stays with the worker thread. The worker ends in one of two ways:
 * the destructor waits for the queue, while retire() cancels it and returns at once.
 */
#include "storage/SyncWorker.h"

#include "core/log/LogCategories.h"
#include "core/thread/OwnedThread.h"
#include "core/thread/RetiredThreads.h"
#include "core/util/LogValue.h"
#include "storage/Connection.h"
#include "storage/RowBinding.h"
#include "storage/ScopedTransaction.h"
#include "storage/WalCheckpoint.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <utility>

namespace storage {

// QObject gets no parent because Qt refuses to move an object that has one to another thread.
SyncWorker::SyncWorker(QObject *parent)
    : QObject(nullptr)
{
    Q_UNUSED(parent);
    m_pause = [](int ms) { QThread::msleep(ulong(ms)); };
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("SyncWorker"));
    moveToThread(m_thread);
    // Owned by the program's end from its start: an end that comes while a
    // sync runs (the display gone) cancels it and waits for its thread
    // before static destructors tear down what it uses.
    m_owned = core::ownThread(m_thread, [this] {
        // Both calls may come from a thread other than the worker: the first only raises an atomic
        // counter, and QThread::quit is thread-safe.
        cancelQueued();
        m_thread->quit();
    });
    m_thread->start(QThread::InheritPriority);
}

SyncWorker::~SyncWorker()
{
    if (!m_thread) // retired: this runs on the finished worker thread
        return;
    // A blocking queued call needs a live event loop on the other side: on a stopped thread it
    // would wait forever, and made from the worker thread itself it would deadlock. So while
    // m_thread is set, the destructor must run on another thread.
    if (m_thread->isRunning()) {
        // Runs after every operation queued before it, so all their futures
        // finish before the thread stops.
        QMetaObject::invokeMethod(
            this, [this] { closeOnWorker(); }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
    }
    delete m_thread;
}

void SyncWorker::cancelQueued()
{
    // Operations remember the epoch they were queued in. One queued at epoch 3 counts as cancelled
    // once this makes it 4, while one queued afterwards carries 4 and runs.
    ++m_cancelEpoch;
}

bool SyncWorker::cancelRequestedOnWorker() const
{
    // Relaxed order is enough, since only the number itself is compared and no other data is
    // handed over through it.
    return m_runningEpoch != m_cancelEpoch.load(std::memory_order_relaxed);
}

void SyncWorker::retire()
{
    cancelQueued();
    // With an empty path ensureOpenOnWorker returns false, so nothing that still runs can open the
    // file again.
    attach(QString());
    QThread *thread = m_thread;
    // From here on the retired threads' wait owns the thread: this object
    // goes on the worker thread before the thread object does.
    core::removeBackgroundWork(std::exchange(m_owned, 0));
    m_thread = nullptr; // the destructor, run on the worker thread, leaves it alone
    // Connected before the quit is queued below, so the signal cannot be missed.
    connect(thread, &QThread::finished, this, &QObject::deleteLater);
    core::retireThread(thread);
    // Lands behind the operations already queued; those not yet started carry an old epoch and
    // pass quickly with a default result. The lambda captures the thread pointer because m_thread
    // is already null.
    QMetaObject::invokeMethod(
        this,
        [this, thread] {
            closeOnWorker();
            thread->quit();
        },
        Qt::QueuedConnection);
}

void SyncWorker::attach(const QString &path)
{
    qCDebug(lcDatabase()).noquote() << QStringLiteral("worker attached path=%1").arg(util::logValue(path));
    // Only the path is recorded here; the connection changes at the next ensureOpenOnWorker. An
    // operation therefore uses the path attached when it runs, not the one from when it was
    // queued.
    QMutexLocker lock(&m_pathMutex);
    m_path = path;
}

QString SyncWorker::attachedPath() const
{
    QMutexLocker lock(&m_pathMutex);
    return m_path;
}

void SyncWorker::pauseOnWorker(int ms)
{
    if (ms > 0 && m_pause)
        m_pause(ms);
}

void SyncWorker::setPauseFunction(std::function<void(int)> pause)
{
    m_pause = std::move(pause);
}

int SyncWorker::progressStep(int rowCount)
{
    // 20,000 rows give a step of 200, while 3,000 rows would give 30 and get 50 instead. The
    // result is never zero, so callers can use it as a divisor.
    return rowCount / 100 > 50 ? rowCount / 100 : 50;
}

QSqlDatabase SyncWorker::workerDatabase() const
{
    // The false keeps Qt from opening a closed connection as a side effect of the lookup. Qt ties
    // a connection to the thread that created it, so this is called on the worker thread only.
    return QSqlDatabase::database(m_connectionName, false);
}

bool SyncWorker::ensureOpenOnWorker()
{
    const QString path = attachedPath();
    if (path.isEmpty())
        return false;

    // An open connection is reused only while it points at the attached path; after attach named
    // another file it is closed and a new one is opened.
    if (!m_connectionName.isEmpty() && QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName);
        if (db.isOpen() && db.databaseName() == path)
            return true;
        // Drops this handle first, since closeOnWorker unregisters the connection and Qt warns
        // when a handle to it is still held.
        db = QSqlDatabase();
        closeOnWorker();
    }

    // The object's address in the name keeps two workers on the same file from sharing one
    // connection.
    m_connectionName = QStringLiteral("%1_%2_%3")
                           .arg(QStringLiteral("iptv_sync_worker"), QFileInfo(path).fileName(),
                                QString::number(reinterpret_cast<quintptr>(this)));
    const ConnectionOpenResult opened = openConnection(m_connectionName, path, ConnectionRole::SyncWriter);
    if (!opened.ok) {
        if (opened.failedPragma.isEmpty())
            qCCritical(lcDatabase()).noquote()
                << QStringLiteral("open failed path=%1 error=%2")
                       .arg(util::logValue(path), util::logValue(opened.error));
        else
            qCWarning(lcDatabase()).noquote()
                << QStringLiteral("pragma failed pragma=%1 error=%2")
                       .arg(util::logValue(opened.failedPragma), util::logValue(opened.error));
        // With the name empty, closeOnWorker has nothing to do and the next operation tries to
        // open from the start.
        m_connectionName.clear();
        return false;
    }
    return true;
}

void SyncWorker::closeOnWorker()
{
    if (m_connectionName.isEmpty())
        return;
    {
        // The block destroys the handle before removeDatabase runs. The checkpoint and the
        // optimize need the open connection, so they come before close; the optimize's result is
        // ignored and cannot stop the closing.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName);
        if (db.isOpen()) {
            checkpointBriefly(db);
            QSqlQuery(db).exec(QStringLiteral("PRAGMA optimize"));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
}

// Operations ------------------------------------------------------------------

QFuture<bool> SyncWorker::replaceCategoriesForType(QString type, QList<CategoryRow> rows)
{
    // The list is moved into the queued call, which owns it until the operation has run.
    return runQueued<bool>([this, type = std::move(type), rows = std::move(rows)] {
        return replaceCategoriesOnWorker(type, rows);
    });
}

QFuture<bool> SyncWorker::markFullSync()
{
    return runQueued<bool>([this] { return markFullSyncOnWorker(); });
}

QFuture<bool> SyncWorker::releaseConnection()
{
    return runQueued<bool>([this] {
        qCDebug(lcDatabase()).noquote() << QStringLiteral("releasing database connection");
        // The path stays attached, so the next operation that needs the database opens it again.
        closeOnWorker();
        return true;
    });
}

QFuture<bool> SyncWorker::clearAllContent()
{
    return runQueued<bool>([this] { return clearAllContentOnWorker(); });
}

QFuture<bool> SyncWorker::insertM3uChannels(QList<M3uChannelRow> rows)
{
    return runQueued<bool>([this, rows = std::move(rows)] { return insertM3uChannelsOnWorker(rows); });
}

// Bodies ----------------------------------------------------------------------

bool SyncWorker::replaceCategoriesOnWorker(const QString &type, const QList<CategoryRow> &rows)
{
    qCInfo(lcPlaylists()).noquote()
        << QStringLiteral("storing categories count=%1 type=%2").arg(rows.size()).arg(type);
    if (!ensureOpenOnWorker())
        return false;
    QSqlDatabase db = workerDatabase();

    // The category browser remembers a categories.id per tab; a category that
    // the provider still lists keeps its id across syncs.
    QHash<int, qint64> previousIds;
    {
        // Must be read before the delete below removes the rows. If the query fails, the map stays
        // empty and the categories are stored without their earlier ids.
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(
            QStringLiteral("SELECT xtream_id, id FROM categories WHERE type = ? AND xtream_id IS NOT NULL"));
        q.addBindValue(type);
        if (q.exec()) {
            while (q.next())
                previousIds.insert(q.value(0).toInt(), q.value(1).toLongLong());
        }
    }

    // From here on, each early return leaves the transaction uncommitted, so a failed insert does
    // not leave the type with half a list.
    ScopedTransaction transaction(db);
    if (!transaction.begin()) {
        qCCritical(lcDatabase()).noquote()
            << QStringLiteral("begin transaction failed op=replaceCategoriesForType error=%1")
                   .arg(util::logValue(transaction.error()));
        return false;
    }
    QSqlQuery del(db);
    del.prepare(QStringLiteral("DELETE FROM categories WHERE type = ?"));
    del.addBindValue(type);
    if (!del.exec()) {
        qCCritical(lcDatabase()).noquote() << QStringLiteral("delete categories failed error=%1")
                                                  .arg(util::logValue(del.lastError().text()));
        return false;
    }
    del.finish();

    QSqlQuery insert(db);
    // OR IGNORE skips a row that breaks a unique key and still reports success, so the earlier of
    // two clashing rows stays and the store goes on.
    insert.prepare(QStringLiteral("INSERT OR IGNORE INTO categories (id, xtream_id, type, name, sort_index) "
                                  "VALUES (?, ?, ?, ?, ?)"));
    for (const CategoryRow &row : rows) {
        if (row.name.isEmpty())
            continue;
        // A provider id below 1 counts as none: it is stored as null and no earlier id is looked
        // up.
        const bool hasProviderId = row.xtreamId >= 1;
        const auto previous = hasProviderId ? previousIds.constFind(row.xtreamId) : previousIds.cend();
        // A provider id 12 that was stored under id 40 is written with 40 again; an unknown one
        // gets a null id. The values are bound by position, so their order must match the column
        // list above, and each exec starts the positions over for the next row.
        insert.addBindValue(previous != previousIds.cend() ? QVariant(*previous)
                                                           : QVariant(QMetaType::fromType<qint64>()));
        insert.addBindValue(hasProviderId ? QVariant(row.xtreamId) : QVariant(QMetaType::fromType<int>()));
        insert.addBindValue(type);
        insert.addBindValue(row.name);
        insert.addBindValue(row.sortIndex);
        if (!insert.exec()) {
            qCCritical(lcDatabase()).noquote() << QStringLiteral("insert category failed error=%1")
                                                      .arg(util::logValue(insert.lastError().text()));
            return false;
        }
    }
    insert.finish();
    if (!transaction.commit()) {
        qCCritical(lcDatabase()).noquote()
            << QStringLiteral("commit failed op=replaceCategoriesForType error=%1")
                   .arg(util::logValue(transaction.error()));
        return false;
    }
    return true;
}

bool SyncWorker::markFullSyncOnWorker()
{
    qCDebug(lcDatabase()).noquote() << QStringLiteral("marking full sync timestamp");
    if (!ensureOpenOnWorker()) {
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("mark full sync skipped reason=database unavailable");
        return false;
    }
    QSqlQuery q(workerDatabase());
    // One statement covers both the first sync and later ones: the row is inserted, or its value
    // replaced when the key exists. The time is stored as decimal text, the form
    // readLastFullSyncAt parses.
    q.prepare(
        QStringLiteral("INSERT INTO meta (key, value) VALUES ('last_full_sync_at', ?) ON CONFLICT(key) DO "
                       "UPDATE SET value = excluded.value"));
    q.addBindValue(QString::number(QDateTime::currentMSecsSinceEpoch()));
    if (!q.exec()) {
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("mark full sync failed error=%1").arg(util::logValue(q.lastError().text()));
        return false;
    }
    return true;
}

bool SyncWorker::clearAllContentOnWorker()
{
    qCDebug(lcDatabase()).noquote() << QStringLiteral("clearing all content tables");
    if (!ensureOpenOnWorker())
        return false;
    QSqlDatabase db = workerDatabase();
    ScopedTransaction transaction(db);
    if (!transaction.begin()) {
        qCCritical(lcDatabase()).noquote()
            << QStringLiteral("begin transaction failed op=clearAllContent error=%1")
                   .arg(util::logValue(transaction.error()));
        return false;
    }
    // Table names cannot be bound as parameters, so they go into the statement text; they come
    // only from this fixed list.
    for (const char *name :
         {"content_categories", "live_streams", "vod_streams", "series", "m3u_channels", "categories"}) {
        const QString table = QString::fromLatin1(name);
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("DELETE FROM %1").arg(table))) {
            qCCritical(lcDatabase()).noquote()
                << QStringLiteral("clear table failed table=%1 error=%2")
                       .arg(util::logValue(table), util::logValue(q.lastError().text()));
            return false;
        }
        qCDebug(lcDatabase()).noquote()
            << QStringLiteral("cleared table table=%1").arg(util::logValue(table));
    }
    {
        QSqlQuery q(db);
        // An empty value makes readLastFullSyncAt report 0, that is, never synced. A failure here
        // is only logged, and the cleared tables are still committed.
        if (!q.exec(QStringLiteral(
                "INSERT INTO meta (key, value) VALUES ('last_full_sync_at', '') ON CONFLICT(key) "
                "DO UPDATE SET value = ''"))) {
            qCWarning(lcDatabase()).noquote() << QStringLiteral("reset last_full_sync_at failed error=%1")
                                                     .arg(util::logValue(q.lastError().text()));
        }
    }
    if (!transaction.commit()) {
        qCCritical(lcDatabase()).noquote() << QStringLiteral("commit failed op=clearAllContent error=%1")
                                                  .arg(util::logValue(transaction.error()));
        return false;
    }
    return true;
}

bool SyncWorker::insertM3uChannelsOnWorker(const QList<M3uChannelRow> &rows)
{
    const int r = int(rows.size());
    qCInfo(lcPlaylists()).noquote() << QStringLiteral("storing m3u channels count=%1").arg(r);
    if (!ensureOpenOnWorker())
        return false;
    // An empty list succeeds without a transaction and deletes nothing; this operation only adds
    // rows.
    if (rows.isEmpty()) {
        Q_EMIT progress(QStringLiteral("m3u"), 0, 0);
        return true;
    }
    QSqlDatabase db = workerDatabase();
    ScopedTransaction transaction(db);
    if (!transaction.begin()) {
        qCCritical(lcDatabase()).noquote()
            << QStringLiteral("begin transaction failed op=insertM3uChannels error=%1")
                   .arg(util::logValue(transaction.error()));
        return false;
    }
    QSqlQuery insert(db);
    insert.prepare(rowsql::m3uInsertSql());
    Q_EMIT progress(QStringLiteral("m3u"), 0, r);
    const int step = progressStep(r);
    int count = 0;
    for (const M3uChannelRow &row : rows) {
        rowsql::bindM3uRow(insert, row);
        if (!insert.exec()) {
            qCCritical(lcDatabase()).noquote() << QStringLiteral("insert failed table=m3u_channels error=%1")
                                                      .arg(util::logValue(insert.lastError().text()));
            return false;
        }
        // For 120 rows the step is 50: reports come at 50 and 100, and the one after the loop
        // brings 120.
        if (++count % step == 0)
            Q_EMIT progress(QStringLiteral("m3u"), count, r);
    }
    insert.finish();
    // Sent before the commit, so full progress does not mean the rows are stored; only the
    // future's result tells that.
    Q_EMIT progress(QStringLiteral("m3u"), r, r);
    if (!transaction.commit()) {
        qCCritical(lcDatabase()).noquote() << QStringLiteral("commit failed op=insertM3uChannels error=%1")
                                                  .arg(util::logValue(transaction.error()));
        return false;
    }
    return true;
}

} // namespace storage
