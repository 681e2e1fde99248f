/*
 * Runs a SyncWorker on a playlist file that PlaylistDb has created and checks the outcome from the
 * test's own thread. attach() tells the worker which file to use; after that every operation is
 * queued to the worker's thread and hands back a future. The tests wait for that future before
 * they look at the file through m_db or a SideConnection, because until then the write may still
 * be running. Each worker is a local of its test, so it is destroyed before cleanup() closes m_db
 * and then drops the test home.
 */
#include "StorageTestUtil.h"

#include "storage/PlaylistDb.h"
#include "storage/SyncWorker.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QFileInfo>
#include <QMutex>
#include <QPointer>
#include <QTest>

using storage::CategoryRow;
using storage::PlaylistDb;
using storage::SyncWorker;
using storagetest::resultOf;
using storagetest::SideConnection;

namespace {

CategoryRow category(int xtreamId, const QString &name, int sort = 0)
{
    CategoryRow row;
    row.xtreamId = xtreamId;
    row.name = name;
    row.sortIndex = sort;
    return row;
}

// Sets the id and the name; the other fields keep their defaults.
storage::LiveStreamRow live(int id, const QString &name)
{
    storage::LiveStreamRow r;
    r.streamId = id;
    r.name = name;
    return r;
}

} // namespace

class SyncWorkerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The home must exist before the database is opened, and cleanup() undoes the two in
        // reverse.
        m_home.reset(new testsupport::TestHome);
        m_db.reset(new PlaylistDb);
        // The name returns in the connection names expected below, as "sync.sqlite".
        QVERIFY(m_db->open(1, QStringLiteral("sync")));
    }

    void cleanup()
    {
        m_db.reset();
        m_home.reset();
    }

    void runsOnItsOwnThread()
    {
        SyncWorker worker;
        // The function runs on the worker's thread, so it reports the name of the thread that
        // really executes queued work.
        const auto thread =
            resultOf(worker.runQueued<QString>([] { return QThread::currentThread()->objectName(); }));
        QCOMPARE(thread, QStringLiteral("SyncWorker"));
        QVERIFY(worker.thread() != QThread::currentThread());
        // Qt cannot move an object with a parent to another thread, so the worker must not have
        // one.
        QCOMPARE(worker.parent(), nullptr);
    }

    void operationsRunInCallOrderWithOneResultEach()
    {
        SyncWorker worker;
        worker.attach(m_db->dbPath());
        QMutex mutex;
        QStringList order;
        auto mark = [&](const QString &what) {
            // The text is captured by value because the function runs after mark() has returned;
            // the list and the mutex are captured by reference.
            return worker.runQueued<bool>([&, what] {
                QMutexLocker lock(&mutex);
                order << what;
                return true;
            });
        };
        // None of these calls is awaited, so the operations line up in the queue and their order
        // is put to the test.
        auto f1 =
            worker.replaceCategoriesForType(QStringLiteral("live"), {category(1, QStringLiteral("News"))});
        auto m1 = mark(QStringLiteral("after categories"));
        auto f2 = worker.insertLiveStreams({live(1, QStringLiteral("One"))});
        auto m2 = mark(QStringLiteral("after live"));
        auto f3 = worker.markFullSync();
        auto f4 = worker.clearAllContent();
        auto m3 = mark(QStringLiteral("after clear"));
        auto f5 = worker.releaseConnection();
        // The release was queued last, so its end means that the others have run too. It also
        // matters for the marks: order and mutex are destroyed before worker, so no mark may still
        // be waiting in the queue when the function returns.
        f5.waitForFinished();
        for (const auto &f : {f1, f3, f4, f5}) {
            QVERIFY(f.isFinished());
            QCOMPARE(f.resultCount(), 1);
            QVERIFY(f.result());
        }
        // Checked apart from the loop because this future holds a SyncWriteResult and not a bool.
        QCOMPARE(f2.resultCount(), 1);
        QVERIFY(f2.result().ok);
        QCOMPARE(order, QStringList({"after categories", "after live", "after clear"}));
        // The clear ran after the store: nothing left.
        SideConnection side(m_db->dbPath());
        QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM live_streams")).toInt(), 0);
        // markFullSync() ran before the clear, so an empty value shows that the clear took the
        // stamp back.
        QCOMPARE(
            side.scalar(QStringLiteral("SELECT value FROM meta WHERE key = 'last_full_sync_at'")).toString(),
            QString());
    }

    void destructorDrainsTheQueueAndClosesTheConnection()
    {
        // Declared outside the inner scope so that the futures can be examined once the worker is
        // gone.
        QList<QFuture<bool>> futures;
        QFuture<storage::SyncWriteResult> store;
        QString connection;
        // A QPointer turns null when its object is deleted, which makes the end of the thread
        // visible.
        QPointer<QThread> thread;
        {
            SyncWorker worker;
            thread = worker.thread();
            QVERIFY(thread && thread->isRunning());
            worker.attach(m_db->dbPath());
            // The name is made of the file name and the worker's address, so it has to be worked
            // out while the worker exists.
            connection =
                QStringLiteral("iptv_sync_worker_sync.sqlite_%1").arg(reinterpret_cast<quintptr>(&worker));
            QList<storage::LiveStreamRow> rows;
            for (int i = 1; i <= 3000; ++i)
                rows << live(i, QStringLiteral("c%1").arg(i));
            // Nothing in this scope waits for a future, so whatever is still queued at its end is
            // left to the destructor.
            futures << worker.replaceCategoriesForType(QStringLiteral("live"),
                                                       {category(1, QStringLiteral("A"))});
            store = worker.insertLiveStreams(rows);
            futures << worker.markFullSync();
            futures << worker.replaceCategoriesForType(QStringLiteral("vod"),
                                                       {category(2, QStringLiteral("B"))});
            futures << worker.markFullSync();
        }
        // The thread was stopped and deleted.
        QVERIFY(thread.isNull());
        // isFinished() does not wait: the work must have been completed by the time the destructor
        // returned.
        QVERIFY(store.isFinished());
        QVERIFY(store.result().ok);
        for (const auto &f : futures) {
            QVERIFY(f.isFinished());
            QVERIFY(f.result());
        }
        QVERIFY(!QSqlDatabase::contains(connection));
        SideConnection side(m_db->dbPath());
        QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM live_streams")).toInt(), 3000);
        // Closing checkpointed the log in TRUNCATE mode (what is left is the
        // statistics that the optimisation after it may write).
        QVERIFY(QFileInfo(m_db->dbPath() + QStringLiteral("-wal")).size() < 64 * 1024);
    }

    void detachedOperationsFail()
    {
        testsupport::LogCapture log;
        SyncWorker worker;
        // attach() was never called, so every write has to fail, yet its future still delivers a
        // result and does not leave the caller waiting.
        QVERIFY(!resultOf(
            worker.replaceCategoriesForType(QStringLiteral("live"), {category(1, QStringLiteral("A"))})));
        const auto stored = resultOf(worker.insertLiveStreams({live(1, QStringLiteral("x"))}));
        QVERIFY(!stored.ok);
        // A failed store reports no changes, so its result cannot be mistaken for a list of
        // additions.
        QVERIFY(stored.diff.added.isEmpty() && stored.diff.removed.isEmpty());
        // An empty list fails as well: without a database even a store with nothing to write is
        // not a success.
        QVERIFY(!resultOf(worker.insertVodStreams({})).ok);
        QVERIFY(!resultOf(worker.insertSeries({})).ok);
        QVERIFY(!resultOf(worker.insertM3uChannels({})));
        QVERIFY(!resultOf(worker.clearAllContent()));
        QVERIFY(!resultOf(worker.markFullSync()));
        QVERIFY(log.contains(QStringLiteral("mark full sync skipped reason=database unavailable")));
        // Releasing succeeds when no connection was open.
        QVERIFY(resultOf(worker.releaseConnection()));
        // An empty path detaches as well.
        worker.attach(m_db->dbPath());
        // Replaces the path before any operation has used it, so the clear below finds the worker
        // detached.
        worker.attach(QString());
        QVERIFY(!resultOf(worker.clearAllContent()));
        // The log has been captured since the start of the test, so no operation here even tried
        // to open a file.
        QVERIFY(!log.contains(QStringLiteral("open failed")));
    }

    void changingThePathClosesTheOldConnectionFirst()
    {
        PlaylistDb second;
        // Opening it creates the second file with its tables, which the worker then writes to.
        QVERIFY(second.open(2, QStringLiteral("second")));
        SyncWorker worker;
        worker.attach(m_db->dbPath());
        QList<storage::LiveStreamRow> many;
        // Enough rows to push the write-ahead log past 64 KiB, so that a later shrink can be
        // measured.
        for (int i = 1; i <= 2000; ++i)
            many << live(i, QStringLiteral("first file %1").arg(i));
        QVERIFY(resultOf(worker.insertLiveStreams(many)).ok);
        const qint64 walBefore = QFileInfo(m_db->dbPath() + QStringLiteral("-wal")).size();
        QVERIFY(walBefore > 64 * 1024);
        const QString firstName =
            QStringLiteral("iptv_sync_worker_sync.sqlite_%1").arg(reinterpret_cast<quintptr>(&worker));
        QVERIFY(QSqlDatabase::contains(firstName));

        worker.attach(second.dbPath());
        // Waiting for an operation after attach() ensures that the switch has taken place;
        // attach() itself gives no future to wait for.
        QVERIFY(resultOf(worker.insertLiveStreams({live(2, QStringLiteral("second file"))})).ok);
        QVERIFY(!QSqlDatabase::contains(firstName));
        // m_db still has the first file open, so SQLite does not delete the log as it does for the
        // last connection. The size falls because closing the worker's connection checkpointed it;
        // a missing file would count as size 0.
        QVERIFY(QFileInfo(m_db->dbPath() + QStringLiteral("-wal")).size() < walBefore / 4);
        QVERIFY(QSqlDatabase::contains(
            QStringLiteral("iptv_sync_worker_second.sqlite_%1").arg(reinterpret_cast<quintptr>(&worker))));
        SideConnection side(second.dbPath());
        // The query has no condition, so it also depends on this being the one row in the second
        // file.
        QCOMPARE(side.scalar(QStringLiteral("SELECT name FROM live_streams")).toString(),
                 QStringLiteral("second file"));
        // The first file keeps its 2000 rows: switching files moves or clears nothing.
        QCOMPARE(m_db->contentCountFor(0, QStringLiteral("live")), 2000);

        // After a release the next operation opens a fresh connection.
        QVERIFY(resultOf(worker.releaseConnection()));
        QVERIFY(resultOf(worker.markFullSync()));
    }

    void categoriesAreReplacedWithStableIds()
    {
        SyncWorker worker;
        worker.attach(m_db->dbPath());
        // Three of the five survive. The second entry with id 10 is dropped in favour of the
        // first, the one without a name is skipped, and the one with id 0 is kept.
        QVERIFY(resultOf(worker.replaceCategoriesForType(
            QStringLiteral("live"),
            {category(10, QStringLiteral("News"), 0), category(20, QStringLiteral("Sport"), 1),
             category(10, QStringLiteral("Duplicate"), 2), category(30, QString(), 3),
             category(0, QStringLiteral("No id"), 4)})));
        // Id 10 is used again on purpose: duplicates are judged within a type, not across types.
        QVERIFY(resultOf(
            worker.replaceCategoriesForType(QStringLiteral("vod"), {category(10, QStringLiteral("Film"))})));
        auto cats = m_db->categoriesFor(QStringLiteral("live"));
        QCOMPARE(cats.size(), 3);
        QCOMPARE(cats.at(0).name, QStringLiteral("News"));
        QCOMPARE(cats.at(2).name, QStringLiteral("No id"));
        QCOMPARE(cats.at(2).xtreamId, 0);
        SideConnection side(m_db->dbPath());
        // An id of 0 is stored as NULL, although categoriesFor() hands it back as 0.
        QVERIFY(
            side.scalar(QStringLiteral("SELECT xtream_id FROM categories WHERE name = 'No id'")).isNull());
        QCOMPARE(side.scalar(QStringLiteral("SELECT parent_id FROM categories WHERE name = 'News'")).toInt(),
                 0);

        // The browser remembers the selected category by its row id.
        const int sportId = cats.at(1).id;
        // The setting holds the row id. If a sync deleted and reinserted every category, this
        // number would point to nothing or to another category.
        QVERIFY(m_db->setLastSelectedCategory(QStringLiteral("live"), sportId));

        // A later sync that keeps the category keeps its id, renamed or moved.
        QVERIFY(resultOf(worker.replaceCategoriesForType(
            QStringLiteral("live"),
            {category(40, QStringLiteral("New"), 0), category(20, QStringLiteral("Sports"), 1)})));
        cats = m_db->categoriesFor(QStringLiteral("live"));
        QCOMPARE(cats.size(), 2);
        const int remembered = m_db->lastSelectedCategory(QStringLiteral("live"));
        const auto kept =
            std::find_if(cats.cbegin(), cats.cend(), [&](const auto &c) { return c.id == remembered; });
        // Guards the dereferences below, since a lost row id would leave kept at the end.
        QVERIFY(kept != cats.cend());
        QCOMPARE(kept->xtreamId, 20);
        QCOMPARE(kept->name, QStringLiteral("Sports"));
        // Another type is untouched; the new category gets a fresh id.
        QCOMPARE(m_db->categoriesFor(QStringLiteral("vod")).size(), 1);
        // Index 0 is "New", which has sort index 0 and must not have taken over the remembered row
        // id.
        QVERIFY(cats.at(0).id != sportId);

        // An empty list empties the type.
        QVERIFY(resultOf(worker.replaceCategoriesForType(QStringLiteral("live"), {})));
        QVERIFY(m_db->categoriesFor(QStringLiteral("live")).isEmpty());
    }

    void failedCommitIsRolledBack()
    {
        SyncWorker worker;
        worker.attach(m_db->dbPath());
        {
            // A deferred foreign key fails at commit time only.
            SideConnection side(m_db->dbPath());
            // Storing 'Bad' makes the trigger add a reference to category -99, which does not
            // exist. The deferred key lets the insert pass and fails the COMMIT. SQLite checks
            // foreign keys just on connections that have them switched on, so the test also relies
            // on the worker's connection doing so.
            QVERIFY(side.exec(QStringLiteral("CREATE TABLE probe (cid INTEGER REFERENCES categories(id) "
                                             "DEFERRABLE INITIALLY DEFERRED)")));
            QVERIFY(side.exec(
                QStringLiteral("CREATE TRIGGER bad_ref AFTER INSERT ON categories WHEN NEW.name = 'Bad' "
                               "BEGIN INSERT INTO probe (cid) VALUES (-99); END")));
        }
        testsupport::LogCapture log;
        // After a COMMIT refused for a deferred key, SQLite keeps the transaction open. Without a
        // rollback the next BEGIN would fail, which the second store below would reveal.
        QVERIFY(!resultOf(
            worker.replaceCategoriesForType(QStringLiteral("live"), {category(1, QStringLiteral("Bad"))})));
        QVERIFY(log.contains(QStringLiteral("commit failed op=replaceCategoriesForType")));
        // The next transaction can begin.
        QVERIFY(resultOf(
            worker.replaceCategoriesForType(QStringLiteral("live"), {category(1, QStringLiteral("Good"))})));
        // value(0) gives a default row if the list is empty, so a missing category fails the
        // comparison instead of reading out of range.
        QCOMPARE(m_db->categoriesFor(QStringLiteral("live")).value(0).name, QStringLiteral("Good"));
    }

    void markFullSyncStoresMilliseconds()
    {
        SyncWorker worker;
        worker.attach(m_db->dbPath());
        // Taken before the call, so the stored stamp can be equal to it or later but not earlier.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(resultOf(worker.markFullSync()));
        const QString stored = m_db->getMetaValue(QStringLiteral("last_full_sync_at"));
        // Thirteen digits mean milliseconds since the epoch; a count of seconds would have ten.
        QCOMPARE(stored.size(), 13);
        QVERIFY(stored.toLongLong() >= before);
    }

    void clearAllContentKeepsUserData()
    {
        // Puts one row into each table that the clear must leave alone, plus a meta entry of its
        // own.
        SideConnection side(m_db->dbPath());
        QVERIFY(side.exec(QStringLiteral("INSERT INTO favorites (type, xtream_id) VALUES ('live', 1)")));
        QVERIFY(
            side.exec(QStringLiteral("INSERT INTO watch_progress (type, xtream_id) VALUES ('movie', 1)")));
        QVERIFY(
            side.exec(QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc) VALUES ('c', 1)")));
        QVERIFY(side.exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('name', 'kept')")));
        SyncWorker worker;
        worker.attach(m_db->dbPath());
        // Content, a category and a stamp are written first, so the zeros and the empty stamp
        // below are the work of the clear.
        QVERIFY(resultOf(worker.insertLiveStreams({live(1, QStringLiteral("a"))})).ok);
        QVERIFY(resultOf(
            worker.replaceCategoriesForType(QStringLiteral("live"), {category(1, QStringLiteral("A"))})));
        QVERIFY(resultOf(worker.markFullSync()));
        QVERIFY(resultOf(worker.clearAllContent()));
        // A table name cannot be bound as a parameter, so it is put into the SQL text from this
        // fixed list.
        for (const char *table : {"content_categories", "live_streams", "categories"})
            QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(),
                     0);
        for (const char *table : {"favorites", "watch_progress", "epg_programmes"})
            QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(),
                     1);
        QCOMPARE(m_db->getMetaValue(QStringLiteral("name")), QStringLiteral("kept"));
        const QVariant stamp =
            side.scalar(QStringLiteral("SELECT value FROM meta WHERE key = 'last_full_sync_at'"));
        // Both checks are needed: the stamp is emptied to '' and not set to NULL, and a null value
        // would also read as an empty string.
        QVERIFY(!stamp.isNull());
        QCOMPARE(stamp.toString(), QString());
    }

    void pauseIsInjectable()
    {
        SyncWorker worker;
        QList<int> pauses;
        // Takes the place of the real wait, so the test records the requested times without
        // spending them.
        worker.setPauseFunction([&](int ms) { pauses << ms; });
        // Queued because pauseOnWorker() is meant to run on the worker's thread. Waiting for the
        // result also means that the list is read after that thread has finished writing to it.
        resultOf(worker.runQueued<bool>([&] {
            worker.pauseOnWorker(800);
            worker.pauseOnWorker(0);
            return true;
        }));
        // The pause of 0 never reaches the function, so just 800 is recorded.
        QCOMPARE(pauses, QList<int>({800}));
    }

private:
    // Declared first and so destroyed last, which keeps the home in place while m_db closes even
    // if cleanup() did not run.
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<PlaylistDb> m_db;
};

QTEST_GUILESS_MAIN(SyncWorkerTest)
#include "tst_syncworker.moc"
