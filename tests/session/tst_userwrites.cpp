// What a person saves while a guide import or a playlist re-sync runs in the
// background: the favourite and the watch position are there afterwards, and
// the window's thread never waits for the import or its lock: its calls
// return while the import is held in its middle (the re-sync with the lock
// taken), with no clock involved. A write the file cannot take (a full disk,
// a read-only file) stays on the page and goes in once the file can take it;
// one the file refuses is told and leaves the page. (A quit in the middle
// of the writes: tests/app/tst_programend.)
//
// The imports are held in their middle by their own hooks (the guide worker's
// progress signal, the catalogue store's pause), so the person's writes meet
// them at the same point on any machine.

#include "GuideTestKit.h"
#include "backend/ApiClient.h"
#include "core/config/CacheConfig.h"
#include "core/config/EpgConfig.h"
#include "session/PlaylistSession.h"
#include "session/guide/EpgWorker.h"
#include "storage/Connection.h"
#include "storage/PlaylistDb.h"
#include "storage/ScopedTransaction.h"
#include "storage/SyncWorker.h"
#include "storage/UserWriteNotices.h"
#include "storage/UserWriter.h"
#include "support/HttpServer.h"
#include "support/SqliteFileQuery.h"
#include "support/TestHome.h"
#include "support/TestPlaylist.h"
#include "support/ThreadGate.h"
#include "support/XtreamStandIn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>

#include <sqlite3.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

using app::PlaylistSession;
using testsupport::HttpResponse;
using testsupport::HttpServer;
using testsupport::XtreamStandIn;

namespace {

const QString kId = QStringLiteral("pl1");

// A playlist large enough that a swap which builds the indexes of the new
// channels or drops the old ones inside its transaction holds the file's
// lock for a second and more; the imports hold it in steps of a few dozen
// milliseconds, the swap included.
constexpr int kLargePlaylist = 150000;
// Programmes of the long guide, and the one the import is held at.
constexpr int kGuideProgrammes = 60000;
constexpr int kHoldAtProgramme = 5000;
// The longest wait for one event (a re-sync of the large playlist ending):
// 376 s were seen in the sanitizer build beside two other builds. The test's
// own time limit is what ends a hang.
constexpr int kWaitMs = 900000;
// Several of the person's writer's longest waits between two tries of a
// write the file could not take.
constexpr int kRetriesMs = 8 * storage::UserWriter::kLongestRetryMs;

// While set, every connection opened may not grow its file past the size it
// has then (SQLite's page limit, which it clamps to the file's size): the
// disk is full for them. Rows freed later by another connection are room
// again, as on a disk where something was deleted.
std::atomic_bool g_diskFull{false};
// While set, the person's writer opens the file as one it may only read.
std::atomic_bool g_readOnly{false};

// What keeps the open playlist's file from taking a favourite.
enum class Trouble {
    DiskFull,      // a write that needs room the disk does not have
    WritesRefused, // the writer's connections refuse every write
};

int capAtOpen(sqlite3 *db, char **, const sqlite3_api_routines *)
{
    if (g_diskFull.load()) {
        // The pragma reads the file's size, and SQLite fails the whole open
        // when it fails: it waits, as the connection's later statements do,
        // while another connection's close folds the log back into the file.
        sqlite3_busy_timeout(db, kWaitMs);
        sqlite3_exec(db, "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr);
    }
    return SQLITE_OK;
}

// A gate whose hold waits at most the tests' longest wait.
struct Gate : testsupport::ThreadGate
{
    Gate()
        : ThreadGate(kWaitMs)
    {}
};

using testsupport::FileProbe;

// Whether another connection gets the file's write lock at once.
bool writeLockIsFree(const QString &path)
{
    const QString name = QStringLiteral("tst_userwrites_lock");
    bool free = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
            free = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
            q.exec(QStringLiteral("ROLLBACK"));
        }
    }
    QSqlDatabase::removeDatabase(name);
    return free;
}

ApiClient::Playlist playlistFor(const QString &url)
{
    return testsupport::playlistAt(url, kId);
}

// The person's two writes of these tests.
storage::ContentRow favouriteOf(int id, const QString &url)
{
    storage::ContentRow row;
    row.kind = QStringLiteral("live");
    row.id = id;
    row.name = QStringLiteral("Channel %1").arg(id);
    row.url = url;
    return row;
}
constexpr int kMovieId = 4242;
constexpr qint64 kPositionSecs = 1234;

// Each write of the person records, in the same transaction, how many
// programmes of the old guide the file held then: the old guide's count when
// the write went in while the import still ran.
void recordWhenWritesLand(const FileProbe &file)
{
    QVERIFY(file.exec(QStringLiteral("CREATE TABLE write_probe (what TEXT, old_programmes INTEGER)")));
    for (const char *table : {"favorites", "watch_progress"}) {
        QVERIFY(file.exec(QStringLiteral("CREATE TRIGGER probe_%1 AFTER INSERT ON %1 BEGIN "
                                         "INSERT INTO write_probe SELECT '%1', (SELECT COUNT(*) FROM "
                                         "epg_programmes WHERE title LIKE 'Old %'); END")
                              .arg(QLatin1String(table))));
    }
}

} // namespace

class TestUserWrites : public QObject
{
    Q_OBJECT

private slots:
    void writesDuringGuideImport();
    void writesDuringM3uResync();
    void favouriteOfOldRowAfterResync();
    void writesWaitOneShortStepOfResync();
    void writeTheFileCannotTakeWaitsForIt_data();
    void writeTheFileCannotTakeWaitsForIt();
    void refusedWriteIsToldAndShowsTheFile();
};

// A session of the M3U playlist of a loopback provider, its guide off (the
// test runs the guide import itself), loaded once.
struct OpenSession
{
    explicit OpenSession(XtreamStandIn &provider, std::function<void(int)> storePause = {})
    {
        guide::epg_config::Settings epg;
        epg.enabled = false;
        guide::epg_config::save(kId, epg);
        PlaylistSession::Timings t;
        t.pauseMs = 1;
        t.storePause = std::move(storePause);
        session.setTimings(t);
        QObject::connect(&session, &PlaylistSession::finished, [this] { ++loads; });
        QObject::connect(&session, &PlaylistSession::silentSyncFinished, [this] { ++loads; });
        QObject::connect(&session, &PlaylistSession::failed, [this] { ++failures; });
        session.open(playlistFor(provider.playlistUrl()), false);
    }

    PlaylistSession session{nullptr};
    int loads = 0;
    int failures = 0;
};

void TestUserWrites::writesDuringGuideImport()
{
    testsupport::TestHome home;
    QVERIFY(home.isValid());
    XtreamStandIn provider;
    OpenSession open(provider);
    QTRY_VERIFY_WITH_TIMEOUT(open.loads + open.failures > 0, kWaitMs);
    QCOMPARE(open.failures, 0);
    storage::PlaylistDb *db = open.session.database();
    const QString path = db->dbPath();

    HttpServer server;
    server.route(QStringLiteral("/old.xml"),
                 HttpResponse::ok(guidetest::xmltv(5, 3, "Old"), "application/xml"));
    server.route(QStringLiteral("/new.xml"),
                 HttpResponse::ok(guidetest::xmltv(kGuideProgrammes), "application/xml"));
    guidetest::WorkerRig rig(path);
    rig.force(server.url(QStringLiteral("/old.xml")).toString());
    QVERIFY(rig.waitForEnd(1, kWaitMs));
    QCOMPARE(rig.completed->size(), 1);

    FileProbe file(path);
    recordWhenWritesLand(file);
    if (QTest::currentTestFailed())
        return;

    Gate gate;
    gate.arm();
    QObject::connect(
        rig.worker, &guide::EpgWorker::saveProgress, rig.worker,
        [&gate](int done, int) {
            if (done >= kHoldAtProgramme)
                gate.hold();
        },
        Qt::DirectConnection);
    rig.force(server.url(QStringLiteral("/new.xml")).toString());
    QVERIFY(QTest::qWaitFor([&] { return gate.reached.tryAcquire(); }, kWaitMs));

    // In the middle of the import, which stays held until the gate opens: the
    // heart and the watch position. A call that waited for the import could
    // not return before the release.
    const storage::ContentRow favourite = favouriteOf(3, QStringLiteral("http://m.example/live/3.ts"));
    QVERIFY(db->addFavorite(favourite));
    QVERIFY(db->saveWatchProgress(QStringLiteral("movie"), kMovieId, 0, kPositionSecs, 5400));
    // The page shows them at once.
    QVERIFY(db->isFavorite(favourite.kind, favourite.id));
    QVERIFY(db->favoriteKeys(favourite.kind).contains(favourite.id));
    QCOMPARE(
        db->watchProgress(QStringLiteral("movie"), kMovieId).value_or(storage::WatchProgress{}).positionSecs,
        kPositionSecs);
    // Released once the writer has taken them up: both are in the file, or
    // the writer waits for the file's lock and the import's next step lets
    // it in. A writer thread the machine had not run yet could otherwise
    // first start after the whole import.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return storage::ScopedTransaction::isAwaited(path) ||
                   file.scalar(QStringLiteral("SELECT COUNT(*) FROM write_probe")) == 2;
        },
        kWaitMs));

    gate.release();
    QVERIFY(rig.waitForEnd(2, kWaitMs));
    QCOMPARE(rig.completed->size(), 2);
    QVERIFY(db->waitForWrites(kWaitMs));

    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM epg_programmes")), kGuideProgrammes);
    QCOMPARE(
        file.scalar(QStringLiteral("SELECT COUNT(*) FROM favorites WHERE type = 'live' AND xtream_id = 3")),
        1);
    QCOMPARE(
        file.scalar(
            QStringLiteral("SELECT position_secs FROM watch_progress WHERE xtream_id = %1").arg(kMovieId)),
        kPositionSecs);
    // Both went in while the import ran, beside the old guide: they did not
    // wait for the import's end.
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM write_probe")), 2);
    QCOMPARE(file.scalar(QStringLiteral("SELECT MIN(old_programmes) FROM write_probe")), 5);
}

// The re-sync is held inside one of its transactions, where it holds the
// file's write lock: a write of the person made on the window's thread would
// wait there for the lock; through the writer it returns at once and lands
// once the re-sync lets it in.
void TestUserWrites::writesDuringM3uResync()
{
    testsupport::TestHome home;
    QVERIFY(home.isValid());
    XtreamStandIn provider;
    Gate gate;
    // Held at the first write after a read in a transaction of the re-sync's
    // connection, which opens with the session.
    storage::setWriteAfterReadHook([&gate](const QString &) { gate.hold(); });
    const auto hookOff = qScopeGuard([] { storage::setWriteAfterReadHook({}); });
    OpenSession open(provider);
    QTRY_VERIFY_WITH_TIMEOUT(open.loads + open.failures > 0, kWaitMs);
    QCOMPARE(open.failures, 0);
    storage::PlaylistDb *db = open.session.database();
    const QString path = db->dbPath();
    FileProbe file(path);

    // Two channels of the playlist; the first is a favourite already.
    const QList<storage::M3uChannelRow> channels = db->m3uChannelsFor(-1, 0, 2);
    QCOMPARE(channels.size(), 2);
    QVERIFY(db->addFavorite(favouriteOf(channels.at(0).id, channels.at(0).url)));

    // The playlist opened again syncs anew, and is held in its middle.
    iptv::cache_config::Settings cache = iptv::cache_config::load(kId);
    cache.refreshOnEveryOpen = true;
    iptv::cache_config::save(kId, cache);
    gate.arm();
    const int loadsBefore = open.loads;
    open.session.open(playlistFor(provider.playlistUrl()), false);
    QVERIFY(QTest::qWaitFor([&] { return gate.reached.tryAcquire(); }, kWaitMs));
    QVERIFY2(!writeLockIsFree(path), "the re-sync is held where it holds no lock");

    // The lock stays taken until the gate opens: a write made on the window's
    // thread would wait for it and fail at its busy timeout. Through the
    // writer both return at once, the page shows them, and the file takes
    // them only once the re-sync lets them in.
    const storage::ContentRow favourite = favouriteOf(channels.at(1).id, channels.at(1).url);
    QVERIFY(db->addFavorite(favourite));
    QVERIFY(db->saveWatchProgress(QStringLiteral("movie"), kMovieId, 0, kPositionSecs, 5400));
    QVERIFY(db->isFavorite(favourite.kind, favourite.id));
    QCOMPARE(
        file.scalar(QStringLiteral("SELECT COUNT(*) FROM favorites WHERE xtream_id = %1").arg(favourite.id)),
        0);
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM watch_progress")), 0);

    gate.release();
    QTRY_VERIFY_WITH_TIMEOUT(open.loads > loadsBefore || open.failures > 0, kWaitMs);
    QCOMPARE(open.failures, 0);
    QVERIFY(db->waitForWrites(kWaitMs));

    QCOMPARE(
        file.scalar(
            QStringLiteral("SELECT position_secs FROM watch_progress WHERE xtream_id = %1").arg(kMovieId)),
        kPositionSecs);
    // Both favourites point at their channels in the new catalogue, the one
    // added during the re-sync too.
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM favorites f JOIN m3u_channels c "
                                        "ON c.id = f.xtream_id AND c.url = f.url WHERE f.type = 'live'")),
             2);
    QCOMPARE(db->favoriteKeys(QStringLiteral("live")).size(), 2);
}

// A write that lands after the re-sync swapped the catalogue in (it waited
// for the import, or the page still lists the rows it read before) names a
// channel id the new catalogue no longer has: the favourite goes to the
// channel at its address, as the re-sync's own relink puts the others.
void TestUserWrites::favouriteOfOldRowAfterResync()
{
    testsupport::TestHome home;
    QVERIFY(home.isValid());
    XtreamStandIn provider;
    OpenSession open(provider);
    QTRY_VERIFY_WITH_TIMEOUT(open.loads + open.failures > 0, kWaitMs);
    QCOMPARE(open.failures, 0);
    storage::PlaylistDb *db = open.session.database();
    FileProbe file(db->dbPath());
    const QList<storage::M3uChannelRow> before = db->m3uChannelsFor(-1, 0, 1);
    QCOMPARE(before.size(), 1);

    iptv::cache_config::Settings cache = iptv::cache_config::load(kId);
    cache.refreshOnEveryOpen = true;
    iptv::cache_config::save(kId, cache);
    const int loadsBefore = open.loads;
    open.session.open(playlistFor(provider.playlistUrl()), false);
    QTRY_VERIFY_WITH_TIMEOUT(open.loads > loadsBefore || open.failures > 0, kWaitMs);
    QCOMPARE(open.failures, 0);
    const QList<storage::M3uChannelRow> after = db->m3uChannelsFor(-1, 0, 1);
    QCOMPARE(after.size(), 1);
    QCOMPARE(after.at(0).url, before.at(0).url);
    QVERIFY(after.at(0).id != before.at(0).id); // the re-sync gave it a new id

    QVERIFY(db->addFavorite(favouriteOf(before.at(0).id, before.at(0).url)));
    QVERIFY(db->waitForWrites(kWaitMs));
    QCOMPARE(file.scalar(QStringLiteral("SELECT xtream_id FROM favorites WHERE type = 'live'")),
             qint64(after.at(0).id));
    QVERIFY(db->isFavorite(QStringLiteral("live"), after.at(0).id));

    // The heart taken off the channel as the page now lists it.
    QVERIFY(db->removeFavorite(QStringLiteral("live"), after.at(0).id));
    QVERIFY(db->waitForWrites(kWaitMs));
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")), 0);
}

// A person saving a watch position every few milliseconds while a large
// playlist re-syncs, from the open until the file holds nothing more of the
// old catalogue: no write waits for the file longer than one short step of
// the import.
void TestUserWrites::writesWaitOneShortStepOfResync()
{
    testsupport::TestHome home;
    QVERIFY(home.isValid());
    testsupport::XtreamCatalogueSpec spec;
    spec.liveStreams = kLargePlaylist;
    spec.liveCategories = 300;
    spec.movies = 0;
    spec.series = 0;
    XtreamStandIn provider(spec);
    // The playlist's text made once, before any download's clock runs: a
    // sanitizer build on a busy machine takes longer than a download's 30 s
    // to write 150k entries for a request.
    {
        const QUrl playlistUrl(provider.playlistUrl());
        testsupport::XtreamFault premade;
        premade.body = provider.normalBody(playlistUrl.path(), QUrlQuery(playlistUrl));
        provider.setFault(XtreamStandIn::kM3uKey, premade);
    }
    OpenSession open(provider);
    QTRY_VERIFY_WITH_TIMEOUT(open.loads + open.failures > 0, kWaitMs);
    QCOMPARE(open.failures, 0);
    storage::PlaylistDb *db = open.session.database();
    FileProbe file(db->dbPath());
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM m3u_channels")), kLargePlaylist);
    const QList<storage::M3uChannelRow> before = db->m3uChannelsFor(-1, 0, 1);
    QCOMPARE(before.size(), 1);

    // Each write records, as it lands, how long ago the window posted it
    // (the position keeps the time of its posting).
    QVERIFY(file.exec(QStringLiteral("CREATE TABLE write_waits (waited_ms INTEGER)")));
    QVERIFY(file.exec(QStringLiteral(
        "CREATE TRIGGER probe_wait AFTER INSERT ON watch_progress BEGIN INSERT INTO write_waits VALUES "
        "(CAST((julianday('now') - 2440587.5) * 86400000.0 AS INTEGER) - NEW.updated_at); END")));

    iptv::cache_config::Settings cache = iptv::cache_config::load(kId);
    cache.refreshOnEveryOpen = true;
    iptv::cache_config::save(kId, cache);
    const int loadsBefore = open.loads;
    int posted = 0;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
        if (db->saveWatchProgress(QStringLiteral("movie"), kMovieId, 0, ++posted, 5400))
            return;
        QFAIL("position not saved");
    });
    person.start(10);
    QElapsedTimer resync;
    resync.start();
    open.session.open(playlistFor(provider.playlistUrl()), false);
    // Until the re-sync is done and the old channels are gone from the file.
    QTRY_VERIFY_WITH_TIMEOUT(
        open.failures > 0 || (open.loads > loadsBefore &&
                              file.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = "
                                                         "'table' AND name LIKE 'm3u\\_channels%' "
                                                         "ESCAPE '\\'")) == 1),
        kWaitMs);
    person.stop();
    const qint64 resyncMs = resync.elapsed();
    QCOMPARE(open.failures, 0);
    QVERIFY(db->waitForWrites(kWaitMs));
    const QList<storage::M3uChannelRow> after = db->m3uChannelsFor(-1, 0, 1);
    QCOMPARE(after.size(), 1);
    QVERIFY(after.at(0).id != before.at(0).id); // the catalogue was swapped
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM m3u_channels")), kLargePlaylist);

    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM write_waits")), qint64(posted));
    QVERIFY(posted > 0);
    const qint64 longest = file.scalar(QStringLiteral("SELECT MAX(waited_ms) FROM write_waits"));
    // A swap in one transaction held every write for a large part of the
    // re-sync (a fifth of it and more); a short step is a small part of it,
    // however fast or busy the machine is, which stretches both alike.
    qInfo("figures: longest write wait %lld ms, re-sync %lld ms, %d writes", longest, resyncMs, posted);
    QVERIFY2(
        longest * 10 <= resyncMs,
        qPrintable(QStringLiteral("a write waited %1 ms of a re-sync of %2 ms").arg(longest).arg(resyncMs)));
}

// The open playlist opened again with its file in trouble (the person
// leaves it and comes back): a favourite the file cannot take stays on the
// page, the person is told once, and it goes in as soon as the file can take
// it, with the one after it, in order.
void TestUserWrites::writeTheFileCannotTakeWaitsForIt_data()
{
    QTest::addColumn<Trouble>("trouble");
    QTest::addColumn<int>("cause");
    QTest::newRow("disk full") << Trouble::DiskFull << int(storage::SqliteFailure::DiskFull);
    QTest::newRow("writes refused") << Trouble::WritesRefused << int(storage::SqliteFailure::CannotWrite);
}

void TestUserWrites::writeTheFileCannotTakeWaitsForIt()
{
    QFETCH(Trouble, trouble);
    QFETCH(int, cause);
    const bool diskFull = trouble == Trouble::DiskFull;
    testsupport::TestHome home;
    QVERIFY(home.isValid());
    XtreamStandIn provider;
    OpenSession open(provider);
    QTRY_VERIFY_WITH_TIMEOUT(open.loads + open.failures > 0, kWaitMs);
    QCOMPARE(open.failures, 0);
    storage::PlaylistDb *db = open.session.database();
    const QString path = db->dbPath();
    const QList<storage::M3uChannelRow> channels = db->m3uChannelsFor(-1, 0, 2);
    QCOMPARE(channels.size(), 2);
    FileProbe file(path);
    if (diskFull) {
        // Room the disk gives back later, and a favourite that needs room.
        QVERIFY(file.exec(QStringLiteral("CREATE TABLE padding (b BLOB)")));
        QVERIFY(
            file.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                     "WHERE i < 16) INSERT INTO padding SELECT zeroblob(131072) FROM n")));
        QVERIFY(file.exec(QStringLiteral("CREATE TRIGGER needs_room AFTER INSERT ON favorites BEGIN "
                                         "INSERT INTO padding VALUES (zeroblob(65536)); END")));
        g_diskFull = true;
    } else if (trouble == Trouble::WritesRefused) {
        // The writer's connections refuse every write with SQLITE_READONLY.
        storage::setConnectionSetup([](QSqlDatabase &connection, storage::ConnectionRole role) {
            if (role == storage::ConnectionRole::UserWriter && g_readOnly.load())
                QSqlQuery(connection).exec(QStringLiteral("PRAGMA query_only = 1"));
        });
        g_readOnly = true;
    }
    const auto fileWritable = qScopeGuard([&] {
        g_diskFull = false;
        g_readOnly = false;
        storage::setConnectionSetup({});
    });

    // The person leaves the playlist and comes back; the cache is fresh: it
    // opens from the file, without a sync.
    open.session.reset();
    QVERIFY(!db->isOpen());
    open.session.open(playlistFor(provider.playlistUrl()), false);
    QTRY_VERIFY_WITH_TIMEOUT(db->isOpen() || open.failures > 0, kWaitMs);
    QCOMPARE(open.failures, 0);
    QCOMPARE(open.session.database(), db);

    QSignalSpy told(storage::UserWriteNotices::instance(), &storage::UserWriteNotices::writeFailed);
    QVERIFY(told.isValid());
    const storage::ContentRow first = favouriteOf(channels.at(0).id, channels.at(0).url);
    const storage::ContentRow second = favouriteOf(channels.at(1).id, channels.at(1).url);
    QVERIFY(db->addFavorite(first));
    QVERIFY(told.wait(kWaitMs));
    QCOMPARE(int(told.at(0).at(1).value<storage::SqliteFailure>()), cause);
    QCOMPARE(told.at(0).at(2).toBool(), true); // kept
    QVERIFY(db->addFavorite(second));
    // The page still shows both; the file holds neither yet.
    QVERIFY(db->isFavorite(first.kind, first.id));
    QVERIFY(db->isFavorite(second.kind, second.id));
    QCOMPARE(db->favoriteKeys(QStringLiteral("live")).size(), 2);
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")), 0);

    // The file can take them again: they land at the writer's next try,
    // which comes within its longest wait between tries. The limit is a few
    // of those waits, so a writer that never gets them in fails here with
    // the count, well inside the test function's own time limit.
    if (diskFull)
        QVERIFY(file.exec(QStringLiteral("DELETE FROM padding")));
    g_readOnly = false;
    QTRY_COMPARE_WITH_TIMEOUT(file.scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")), 2, kRetriesMs);
    QVERIFY(db->waitForWrites(kWaitMs));
    QVERIFY(db->isFavorite(first.kind, first.id));
    QVERIFY(db->isFavorite(second.kind, second.id));
    // Told once, for the spell of trouble.
    QCOMPARE(told.size(), 1);
}

// A write the file refuses for good (its statement fails) is not shown as
// saved: the person is told, and the page reads what the file holds.
void TestUserWrites::refusedWriteIsToldAndShowsTheFile()
{
    testsupport::TestHome home;
    QVERIFY(home.isValid());
    XtreamStandIn provider;
    OpenSession open(provider);
    QTRY_VERIFY_WITH_TIMEOUT(open.loads + open.failures > 0, kWaitMs);
    QCOMPARE(open.failures, 0);
    storage::PlaylistDb *db = open.session.database();
    const QList<storage::M3uChannelRow> channels = db->m3uChannelsFor(-1, 0, 1);
    QCOMPARE(channels.size(), 1);
    FileProbe file(db->dbPath());
    QVERIFY(file.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON favorites BEGIN "
                                     "SELECT RAISE(ABORT, 'refused'); END")));

    QSignalSpy told(storage::UserWriteNotices::instance(), &storage::UserWriteNotices::writeFailed);
    QVERIFY(told.isValid());
    const storage::ContentRow favourite = favouriteOf(channels.at(0).id, channels.at(0).url);
    QVERIFY(db->addFavorite(favourite));
    QVERIFY(told.wait(kWaitMs));
    QCOMPARE(int(told.at(0).at(1).value<storage::SqliteFailure>()), int(storage::SqliteFailure::Other));
    QCOMPARE(told.at(0).at(2).toBool(), false); // dropped
    QVERIFY(!db->isFavorite(favourite.kind, favourite.id));
    QVERIFY(db->favoriteKeys(favourite.kind).isEmpty());
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")), 0);
}

int main(int argc, char **argv)
{
    // Before any connection opens: the stand-in for a full disk.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&capAtOpen));
    QCoreApplication app(argc, argv);
    TestUserWrites test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_userwrites.moc"
