// A playlist's file that SQLite can no longer read whole (noise over its first
// page, cut in half, noise inside the guide's pages) must never lock the
// person out of the playlist: the session sets the file aside, keeps the
// favourites and watch positions it can still read, loads the playlist anew
// and says so. The damage is found when SQLite reports it, and by a check of
// every page when the last run ended with the file open (a child process of
// this test, killed). What the person kept survives a process killed at any
// step of the repair, a full disk during it, and a connection of the process
// that lets go of the file late.

#include "backend/ApiClient.h"
#include "core/cathide/CategoryHide.h"
#include "core/config/CacheConfig.h"
#include "core/thread/RetiredThreads.h"
#include "session/PlaylistSession.h"
#include "session/maintenance/PlaylistMaintenance.h"
#include "storage/Connection.h"
#include "storage/DamagedFile.h"
#include "storage/KeptCopy.h"
#include "storage/PlaylistDb.h"
#include "storage/UserWriteNotices.h"
#include "support/FaultyFileVfs.h"
#include "support/SqliteFileQuery.h"
#include "support/TestHome.h"
#include "support/TestPlaylist.h"
#include "support/ThreadGate.h"
#include "support/XtreamStandIn.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>

using app::PlaylistSession;
using testsupport::XtreamStandIn;

namespace {

const char *kChildVariable = "LUMIVEX_DAMAGE_CHILD";
const char *kChildStopVariable = "LUMIVEX_DAMAGE_CHILD_STOP";     // the repair step the child stops at
const char *kChildWritesVariable = "LUMIVEX_DAMAGE_CHILD_WRITES"; // the child writes favourites
const char *kChildBurstVariable = "LUMIVEX_DAMAGE_CHILD_BURST";   // the child writes a burst of them
const char *kChildRemoveVariable = "LUMIVEX_DAMAGE_CHILD_REMOVE"; // the child removes: "settings" or "one"
constexpr int kBurstFirst = 5000;                                 // the id of the burst's first favourite
constexpr int kBurst = 2000; // favourites in the burst, all queued at once
constexpr int kBatch = 40;   // favourites the child writes in one go
const QString kId = QStringLiteral("pl_1");
constexpr qint64 kNow = 1'800'000'000'000; // the injected clock
constexpr qint64 kHour = 3'600'000;
constexpr int kFavourites = 3;
constexpr int kPositions = 2;

ApiClient::Playlist playlistFor(const QString &url)
{
    return testsupport::playlistAt(url, kId);
}

QString dbPath()
{
    return storage::PlaylistDb::dbPathFor(kId);
}

PlaylistSession::Timings quickTimings()
{
    PlaylistSession::Timings t;
    t.clock = [] { return kNow; };
    t.schedulePause = [](int, std::function<void()> step) { QTimer::singleShot(0, step); };
    return t;
}

// What a session told its page.
struct Watch
{
    PlaylistSession session{nullptr};
    QStringList events;
    QStringList notices;
    QStringList failures;
    QSignalSpy repaired{&session, SIGNAL(cacheRepaired(QString))};

    Watch()
    {
        session.setTimings(quickTimings());
        QObject::connect(&session, &PlaylistSession::readyToBrowse, [this] { events << "readyToBrowse"; });
        QObject::connect(&session, &PlaylistSession::syncStarting, [this] { events << "syncStarting"; });
        QObject::connect(&session, &PlaylistSession::finished, [this] { events << "finished"; });
        QObject::connect(&session, &PlaylistSession::failed, [this](const QString &m, const QString &) {
            events << "failed";
            failures << m;
        });
    }
};

bool execSql(const QString &sql)
{
    const QString name = QStringLiteral("tst_damagedcache_exec");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dbPath());
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(sql);
            if (!ok)
                qWarning() << sql << q.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

qint64 scalar(const QString &sql)
{
    return testsupport::sqliteFileScalar(dbPath(), sql);
}

QString integrity()
{
    const QString name = QStringLiteral("tst_damagedcache_integrity");
    QString verdict;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dbPath());
        if (db.open()) {
            QSqlQuery q(db);
            verdict = q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next() ? q.value(0).toString()
                                                                                   : q.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return verdict;
}

// A playlist as a finished earlier run left it: the whole catalogue, the
// person's favourites and positions, then a guide, whose pages are the last
// of the file; synced an hour ago, so the next open serves it as fresh.
// Returns the file size before the guide.
qint64 seedPlaylist(XtreamStandIn &provider)
{
    {
        Watch first;
        first.session.open(playlistFor(provider.playlistUrl()), true);
        if (!QTest::qWaitFor([&] { return first.events.contains("finished"); }, 30000))
            return -1;
    }
    bool ok = true;
    for (int i = 0; i < kFavourites; ++i)
        ok &= execSql(QStringLiteral("INSERT INTO favorites (type, xtream_id, name, added_at) "
                                     "VALUES ('live', %1, 'Fav %1', %1)")
                          .arg(100 + i));
    for (int i = 0; i < kPositions; ++i)
        ok &= execSql(QStringLiteral("INSERT INTO watch_progress (type, xtream_id, position_secs, "
                                     "duration_secs, updated_at) VALUES ('movie', %1, 600, 5400, 1)")
                          .arg(200 + i));
    {
        // The person's last write, as the page makes it.
        storage::PlaylistDb db;
        db.setBackgroundWrites(true);
        ok &= db.open(1, kId);
        ok &= db.setLastActiveTab(QStringLiteral("movies"));
        ok &= db.waitForWrites(30000);
    }
    ok &= execSql(
        QStringLiteral("UPDATE meta SET value = '%1' WHERE key = 'last_full_sync_at'").arg(kNow - kHour));
    ok &= execSql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const qint64 beforeGuide = QFileInfo(dbPath()).size();
    ok &= execSql(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
        "INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title, description) "
        "SELECT 'ch' || (i % 40), 1700000000 + i * 60, 1700000000 + i * 60 + 60, 'Show ' || i, "
        "printf('%.200c', 'x') FROM n"));
    {
        // An open builds the guide's on-air tables, as the import does.
        storage::PlaylistDb db;
        ok &= db.open(1, kId);
    }
    ok &= execSql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return ok ? beforeGuide : -1;
}

void writeNoise(qint64 offset, qint64 bytes)
{
    QFile file(dbPath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray noise(bytes, Qt::Uninitialized);
    for (char &c : noise)
        c = char(QRandomGenerator::global()->bounded(256));
    QVERIFY(file.seek(offset));
    QCOMPARE(file.write(noise), bytes);
}

// Noise over a stretch in the middle of the guide's pages.
void noiseInGuide(qint64 beforeGuide)
{
    const qint64 size = QFileInfo(dbPath()).size();
    const qint64 middle = beforeGuide + (size - beforeGuide) / 2;
    writeNoise(middle - middle % 4096, 64 * 1024);
}

// The child: opens the playlist in a session (fresh, so no load) and says
// so in a file beside the playlist's; the test kills it there.
QString childOpenMark()
{
    return dbPath() + QStringLiteral(".child-open");
}

QString childStopMark()
{
    return dbPath() + QStringLiteral(".child-stopped");
}

// Says the child reached the step its test ends it at, and waits there for its end.
[[noreturn]] void stopHere()
{
    QFile mark(childStopMark());
    (void)mark.open(QIODevice::WriteOnly);
    mark.close();
    for (;;)
        ::pause();
}

// The repair steps a child stops at, by name; "new file" is the first
// connection the process opens after the new file took the damaged one's place.
void stopChildAt(const QString &step)
{
    using storage::damaged_file::RepairStep;
    const QHash<QString, RepairStep> steps = {{QStringLiteral("rows kept"), RepairStep::SalvageKept},
                                              {QStringLiteral("set aside"), RepairStep::SetAside},
                                              {QStringLiteral("restoring"), RepairStep::Restoring},
                                              {QStringLiteral("restored"), RepairStep::Restored}};
    if (step == u"new file") {
        storage::damaged_file::setRepairStepHook([](RepairStep reached) {
            if (reached == RepairStep::SetAside)
                storage::setConnectionSetup([](QSqlDatabase &, storage::ConnectionRole) { stopHere(); });
        });
        return;
    }
    const RepairStep stopAt = steps.value(step);
    storage::damaged_file::setRepairStepHook([stopAt](RepairStep reached) {
        if (reached == stopAt)
            stopHere();
    });
}

QString childMark(const char *name)
{
    return dbPath() + QLatin1Char('.') + QLatin1String(name);
}

bool touch(const QString &path)
{
    QFile mark(path);
    return mark.open(QIODevice::WriteOnly);
}

// The child as a second window on the playlist: it adds favourites (ids from
// `first`) and says so once its writer has put them in the file.
void addFavourites(storage::PlaylistDb *db, int first, const char *doneMark)
{
    for (int id = first; id < first + kBatch; ++id) {
        storage::ContentRow row;
        row.kind = QStringLiteral("live");
        row.id = id;
        row.name = QStringLiteral("Child %1").arg(id);
        db->addFavorite(row);
    }
    if (db->waitForWrites(60000))
        touch(childMark(doneMark));
}

void runWriterChild(PlaylistSession &session)
{
    // What the person is told of the writes: none may fail.
    QObject::connect(storage::UserWriteNotices::instance(), &storage::UserWriteNotices::writeFailed, &session,
                     [](const QString &, storage::SqliteFailure cause, bool kept) {
                         QFile told(childMark("told"));
                         if (told.open(QIODevice::Append))
                             told.write(QStringLiteral("%1 cause=%2\n")
                                            .arg(QLatin1String(kept ? "kept" : "dropped"))
                                            .arg(int(cause))
                                            .toUtf8());
                     });
    QObject::connect(&session, &PlaylistSession::readyToBrowse, &session, [&session] {
        addFavourites(session.database(), 1000, "first-written");
        // The second batch once the other process has repaired the file.
        auto *poll = new QTimer(&session);
        QObject::connect(poll, &QTimer::timeout, &session, [&session, poll] {
            if (!QFileInfo::exists(childMark("write-again")))
                return;
            poll->stop();
            addFavourites(session.database(), 2000, "second-written");
        });
        poll->start(20);
    });
}

// The newest favourite of the burst the file holds, as the child last saw it.
QString burstLandedMark()
{
    return childMark("burst-landed");
}

qint64 burstLanded()
{
    QFile mark(burstLandedMark());
    return mark.open(QIODevice::ReadOnly) ? mark.readAll().toLongLong() : 0;
}

// The child as a person who adds favourites faster than the file takes them:
// all of the burst is queued at once, and the child says how far the file
// has taken it as the writer goes (read through a connection of its own).
void runBurstChild(PlaylistSession &session)
{
    QObject::connect(&session, &PlaylistSession::readyToBrowse, &session, [&session] {
        for (int id = kBurstFirst; id < kBurstFirst + kBurst; ++id) {
            storage::ContentRow row;
            row.kind = QStringLiteral("live");
            row.id = id;
            row.name = QStringLiteral("Burst %1").arg(id);
            session.database()->addFavorite(row);
        }
        auto *poll = new QTimer(&session);
        QObject::connect(poll, &QTimer::timeout, &session, [] {
            const qint64 landed = testsupport::sqliteFileScalar(
                dbPath(), QStringLiteral("SELECT COALESCE(MAX(xtream_id), 0) FROM favorites"));
            QSaveFile mark(burstLandedMark());
            if (mark.open(QIODevice::WriteOnly) && mark.write(QByteArray::number(landed)) > 0)
                mark.commit();
        });
        poll->start(5);
    });
}

int runChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testsupport::applyApplicationIdentity();
    if (qEnvironmentVariableIsSet(kChildStopVariable))
        stopChildAt(qEnvironmentVariable(kChildStopVariable));
    PlaylistSession session(nullptr);
    session.setTimings(quickTimings());
    QObject::connect(&session, &PlaylistSession::readyToBrowse, [] {
        QFile mark(childOpenMark());
        (void)mark.open(QIODevice::WriteOnly);
    });
    if (qEnvironmentVariableIsSet(kChildWritesVariable))
        runWriterChild(session);
    if (qEnvironmentVariableIsSet(kChildBurstVariable))
        runBurstChild(session);
    session.open(playlistFor(qEnvironmentVariable(kChildVariable)), true);
    return app.exec();
}

// Starts this test's program as the child process (the test home in its
// environment) on the playlist `provider` serves, with `variable` set to
// `value` where one is named.
void startChild(QProcess &child, XtreamStandIn &provider, const char *variable = nullptr,
                const QString &value = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), provider.playlistUrl());
    if (variable)
        env.insert(QString::fromLatin1(variable), value);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
}

// Runs the child (see startChild), its log on this one's, until `reached`
// holds, then kills it.
void runChildThenKill(XtreamStandIn &provider, const char *variable, const QString &value,
                      const std::function<bool()> &reached, int timeoutMs)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    startChild(child, provider, variable, value);
    QVERIFY(child.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(reached() || child.state() == QProcess::NotRunning, timeoutMs);
    QCOMPARE(child.state(), QProcess::Running);
    child.kill();
    QVERIFY(child.waitForFinished());
}

// Runs the child until it has the playlist open, then kills it.
void killedWhileOpen(XtreamStandIn &provider)
{
    runChildThenKill(
        provider, nullptr, {}, [] { return QFileInfo::exists(childOpenMark()); }, 30000);
    QFile::remove(childOpenMark());
}

// Runs a child that opens the damaged playlist until it reaches `step` of
// the repair, then kills it.
void killedAtRepairStep(XtreamStandIn &provider, const QString &step)
{
    runChildThenKill(
        provider, kChildStopVariable, step, [] { return QFileInfo::exists(childStopMark()); }, 60000);
    QFile::remove(childStopMark());
}

// The holds during which the child's writer ended its second batch.
std::atomic_int g_writtenWhileHeld{0};

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Holds this process's repair, on the thread that runs it, while the child
// writes its second batch: until its writer has ended those writes, or the
// child was told of a write that failed, or its log says the writer waits
// for the file that replaces the damaged one (or, should it hang, a minute).
void holdWhileChildWrites()
{
    touch(childMark("write-again"));
    const QDeadlineTimer deadline(60000);
    while (!QFileInfo::exists(childMark("second-written")) && !QFileInfo::exists(childMark("told")) &&
           !readAll(childMark("log")).contains(QLatin1String("user write waits")) && !deadline.hasExpired())
        QThread::msleep(10);
    if (QFileInfo::exists(childMark("second-written")))
        ++g_writtenWhileHeld;
}

// Every write that would make a file longer fails in the kernel while it
// lives (EFBIG): what a full disk does to the repair's writes.
class FileSizeLimit
{
public:
    FileSizeLimit()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit none = m_before;
        none.rlim_cur = 0;
        m_set = ::setrlimit(RLIMIT_FSIZE, &none) == 0;
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_before); }
    bool isSet() const { return m_set; }

private:
    rlimit m_before = {};
    bool m_set = false;
};

// The digest of a file and its write-ahead log.
QByteArray fileDigest(const QString &path)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &name : {path, path + QStringLiteral("-wal")}) {
        QFile file(name);
        if (name == path && !file.open(QIODevice::ReadOnly))
            return QByteArray();
        if (file.isOpen() || file.open(QIODevice::ReadOnly))
            hash.addData(&file);
    }
    return hash.result().toHex();
}

// Cuts the playlist's file in half: one that SQLite can no longer read whole.
bool cutInHalf()
{
    QFile file(dbPath());
    return file.resize(file.size() / 2);
}

// Bytes no page of SQLite's begins with over one page of the file (from 1),
// once every connection has let go of it and its log is in it: a read of the
// table whose root the page is fails.
void spoilPage(qint64 page)
{
    QVERIFY(core::waitForRetiredThreads(60000));
    QVERIFY(execSql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    const qint64 pageSize = scalar(QStringLiteral("PRAGMA page_size"));
    QVERIFY(page >= 1 && pageSize >= 512);
    QFile file(dbPath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek((page - 1) * pageSize));
    QCOMPARE(file.write(QByteArray(pageSize, char(0xa5))), pageSize);
}

qint64 rootPageOf(const QString &table)
{
    return scalar(
        QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = '%1'").arg(table));
}

// Opens the playlist in `watch` and waits for the open to end: without a
// failure, having repaired the file once.
void openRepairsOnce(Watch &watch, XtreamStandIn &provider)
{
    watch.session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(watch.events.contains("finished") || watch.events.contains("failed"), 60000);
    QCOMPARE(watch.failures, QStringList());
    QCOMPARE(watch.repaired.size(), 1);
}

// Everything the person kept is in the playlist's file.
void verifyPersonalKept()
{
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")), kFavourites);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM watch_progress")), kPositions);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM meta WHERE key = 'last_tab' AND value = 'movies'")),
             1);
}

// The copy of the person's rows beside the playlist's file.
QString copyPath()
{
    return storage::kept_copy::fileOf(dbPath());
}

qint64 copyScalar(const QString &sql)
{
    return testsupport::sqliteFileScalar(copyPath(), sql);
}

// The person's writes as the page makes them, through the writer of a
// playlist database of their own: `count` favourites and as many watch
// positions from the id `first`, and the last tab.
bool personWrites(int first, int count)
{
    storage::PlaylistDb db;
    db.setBackgroundWrites(true);
    if (!db.open(1, kId))
        return false;
    for (int id = first; id < first + count; ++id) {
        storage::ContentRow row;
        row.kind = QStringLiteral("live");
        row.id = id;
        row.name = QStringLiteral("Added %1").arg(id);
        db.addFavorite(row);
        db.saveWatchProgress(QStringLiteral("movie"), id, 0, 60, 5400);
    }
    db.setLastActiveTab(QStringLiteral("series"));
    return db.waitForWrites(30000);
}

// The removals a person makes: "settings" is the playlist list's "Delete
// settings", "one" one favourite and one watch position removed on the page.
bool personRemoves(const QString &removal)
{
    if (removal == u"settings")
        return app::playlist_maintenance::clearSettings(1, kId);
    storage::PlaylistDb db;
    db.setBackgroundWrites(true);
    return db.open(1, kId) && db.removeFavorite(QStringLiteral("live"), 100) &&
           db.clearWatchProgress(QStringLiteral("movie"), 200) && db.waitForWrites(30000);
}

// What the file holds after personRemoves(`removal`) of the seeded rows.
std::pair<qint64, qint64> leftAfter(const QString &removal)
{
    return removal == u"settings" ? std::make_pair(qint64(0), qint64(0))
                                  : std::make_pair(qint64(kFavourites - 1), qint64(kPositions - 1));
}

// Every write failure the person is told of while it lives.
struct ToldFailures
{
    QStringList told;
    QMetaObject::Connection connection;
    ToldFailures()
    {
        connection =
            QObject::connect(storage::UserWriteNotices::instance(), &storage::UserWriteNotices::writeFailed,
                             [this](const QString &, storage::SqliteFailure cause, bool kept) {
                                 told << QStringLiteral("%1 cause=%2")
                                             .arg(QLatin1String(kept ? "kept" : "dropped"))
                                             .arg(int(cause));
                             });
    }
    ~ToldFailures() { QObject::disconnect(connection); }
};

// The roots of both tables of the person's (favourites, positions) spoiled,
// as SQLite's report of it does.
void spoilPersonsRoots()
{
    const qint64 favourites = rootPageOf(QStringLiteral("favorites"));
    const qint64 positions = rootPageOf(QStringLiteral("watch_progress"));
    spoilPage(favourites);
    spoilPage(positions);
    storage::damaged_file::noteDamaged(dbPath());
}

// Says whether a repair notice tells of rows the damage took.
bool toldOfLoss(const QString &notice)
{
    return notice.contains(QStringLiteral("could not be kept"));
}

// A child process that removes the person's rows (`removal`, as
// personRemoves) and stops where the copy's commit begins: after the file's.
int runRemovingChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testsupport::applyApplicationIdentity();
    testsupport::FaultyFileVfs vfs;
    if (!vfs.isRegistered())
        return 2;
    // A write that lands whole first: the copy is the file's before the stop is armed.
    {
        storage::PlaylistDb db;
        db.setBackgroundWrites(true);
        if (!db.open(1, kId) || !db.setLastActiveTab(QStringLiteral("movies")) || !db.waitForWrites(30000))
            return 3;
    }
    vfs.beforeWrite("-kept-wal", [] { stopHere(); });
    personRemoves(qEnvironmentVariable(kChildRemoveVariable));
    return 4; // never reached: the stop comes first
}

} // namespace

class TestDamagedCache : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void damagedFileOpensAndLoadsAnew_data();
    void damagedFileOpensAndLoadsAnew();
    void guideDamageFoundByItsReads();
    void guideDamageFoundAfterKilledRun();
    void intactFileAfterKilledRunIsKept();
    void checkpointDuringTheOpenCheckIsNoDamage_data();
    void checkpointDuringTheOpenCheckIsNoDamage();
    void repairKilledAtEachStepKeepsEverything_data();
    void repairKilledAtEachStepKeepsEverything();
    void fullDiskDuringRepairKeepsEverything();
    void fullDiskAfterTheMoveSaysTheRowsComeBack();
    void connectionLettingGoLateKeepsTheRestore();
    void secondProcessWritesReachTheNewFile_data();
    void secondProcessWritesReachTheNewFile();
    void eachDamagedPageKeepsEverything();
    void deletedSettingsStayDeletedAfterRepair_data();
    void deletedSettingsStayDeletedAfterRepair();
    void burstKilledThenDamagedKeepsEveryLandedFavourite();
    void copyOfAnOlderProgramIsMadeAnew_data();
    void copyOfAnOlderProgramIsMadeAnew();
    void eachDamagedPageOfTheCopyLetsWritesLand();
    void copyCommitFailingKeepsRemovalsRemoved_data();
    void copyCommitFailingKeepsRemovalsRemoved();
    void killBetweenTheCommitsThenOpenKeepsRemovalsRemoved_data();
    void killBetweenTheCommitsThenOpenKeepsRemovalsRemoved();
    void copyNotOfThisFileIsNotUsed_data();
    void copyNotOfThisFileIsNotUsed();

private:
    std::unique_ptr<testsupport::TestHome> m_home;
};

void TestDamagedCache::init()
{
    m_home.reset(); // its environment goes back before the next one is set
    m_home = std::make_unique<testsupport::TestHome>();
    QVERIFY(m_home->isValid());
}

void TestDamagedCache::damagedFileOpensAndLoadsAnew_data()
{
    QTest::addColumn<QString>("damage");
    // The first page holds the map of every table: the person's rows come from the copy their writer kept.
    QTest::newRow("noise over the head") << "head";
    QTest::newRow("cut in half") << "cut";
}

void TestDamagedCache::damagedFileOpensAndLoadsAnew()
{
    QFETCH(QString, damage);
    XtreamStandIn provider;
    QVERIFY(seedPlaylist(provider) > 0);
    if (damage == u"head") {
        writeNoise(0, 4096);
    } else {
        QVERIFY(cutInHalf());
    }

    // A hidden category lives in the settings, beside the playlist's file.
    const QString hiddenCategory = QStringLiteral("live|2");
    cathide::setHidden(kId, true, hiddenCategory, true);

    Watch watch;
    watch.session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(watch.events.contains("finished") || watch.events.contains("failed"), 60000);
    QCOMPARE(watch.failures, QStringList());
    QVERIFY(cathide::isHidden(kId, true, hiddenCategory));
    // A visible load of the whole catalogue, announced to the person.
    QCOMPARE(watch.events.first(), QStringLiteral("syncStarting"));
    QCOMPARE(integrity(), QStringLiteral("ok"));
    QVERIFY(watch.repaired.isValid());
    QCOMPARE(watch.repaired.size(), 1);
    QVERIFY(watch.repaired.first().first().toString().contains(QStringLiteral("damaged")));
    // The notice says what was kept.
    QVERIFY2(watch.repaired.first().first().toString().contains(
                 QStringLiteral("Favourites kept: %1. Watch positions kept: %2.")
                     .arg(kFavourites)
                     .arg(kPositions)),
             qPrintable(watch.repaired.first().first().toString()));

    QCOMPARE(integrity(), QStringLiteral("ok"));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM live_streams")),
             qint64(provider.catalogue().spec().liveStreams));
    verifyPersonalKept();
    QVERIFY(watch.session.database()->isFavorite(QStringLiteral("live"), 100));
    // The damaged file is kept aside, not in the playlist's place.
    QVERIFY(QFileInfo::exists(dbPath() + QStringLiteral(".damaged")));

    // It stays mended: the next open within the refresh interval serves the new file as it is.
    watch.session.reset();
    QVERIFY(execSql(
        QStringLiteral("UPDATE meta SET value = '%1' WHERE key = 'last_full_sync_at'").arg(kNow - kHour)));
    Watch next;
    next.session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(!next.events.isEmpty(), 20000);
    QCOMPARE(next.events, QStringList{QStringLiteral("readyToBrowse")});
}

void TestDamagedCache::guideDamageFoundByItsReads()
{
    XtreamStandIn provider;
    const qint64 beforeGuide = seedPlaylist(provider);
    QVERIFY(beforeGuide > 0);
    noiseInGuide(beforeGuide);
    QVERIFY(integrity() != u"ok");

    Watch watch;
    watch.session.open(playlistFor(provider.playlistUrl()), true);
    // The last run ended well and the catalogue reads well: served as it is.
    QCOMPARE(watch.events, QStringList{QStringLiteral("readyToBrowse")});

    // The page reads the guide of the channels it shows.
    storage::PlaylistDb *db = watch.session.database();
    for (int i = 0; i < 40; ++i)
        db->programmesFor(QStringLiteral("ch%1").arg(i), 0, 2'000'000'000);
    db->epgProgrammeCount();

    QTRY_VERIFY_WITH_TIMEOUT(watch.events.contains("syncStarting"), 60000);
    QVERIFY(watch.repaired.isValid());
    QCOMPARE(watch.repaired.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(watch.events.contains("finished") || watch.events.contains("failed"), 60000);
    QCOMPARE(watch.failures, QStringList());
    QCOMPARE(integrity(), QStringLiteral("ok"));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")), kFavourites);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM watch_progress")), kPositions);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM live_streams")),
             qint64(provider.catalogue().spec().liveStreams));
}

void TestDamagedCache::guideDamageFoundAfterKilledRun()
{
    XtreamStandIn provider;
    const qint64 beforeGuide = seedPlaylist(provider);
    QVERIFY(beforeGuide > 0);

    // A run that has the playlist open is killed.
    killedWhileOpen(provider);
    if (QTest::currentTestFailed())
        return;
    // Pages it was writing when it ended are garbled.
    noiseInGuide(beforeGuide);

    Watch watch;
    watch.session.open(playlistFor(provider.playlistUrl()), true);
    // Found by the open's check, before anything is served.
    QVERIFY(watch.repaired.isValid());
    QTRY_COMPARE_WITH_TIMEOUT(watch.repaired.size(), 1, 60000);
    QVERIFY(!watch.events.contains("readyToBrowse"));
    QTRY_VERIFY_WITH_TIMEOUT(watch.events.contains("finished") || watch.events.contains("failed"), 60000);
    QCOMPARE(watch.failures, QStringList());
    QCOMPARE(integrity(), QStringLiteral("ok"));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")), kFavourites);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM watch_progress")), kPositions);
}

void TestDamagedCache::intactFileAfterKilledRunIsKept()
{
    XtreamStandIn provider;
    QVERIFY(seedPlaylist(provider) > 0);
    killedWhileOpen(provider);
    if (QTest::currentTestFailed())
        return;

    // The check after the killed run runs off the window's thread: open()
    // returns while it is held, and the playlist is served once it is done.
    QSemaphore checking;
    QSemaphore checkMayEnd;
    std::atomic_bool endedByTest{false};
    storage::damaged_file::setRepairStepHook([&](storage::damaged_file::RepairStep step) {
        if (step != storage::damaged_file::RepairStep::Checking)
            return;
        checking.release();
        endedByTest = checkMayEnd.tryAcquire(1, 20000);
    });
    const auto noHook = qScopeGuard([] { storage::damaged_file::setRepairStepHook({}); });
    Watch watch;
    watch.session.open(playlistFor(provider.playlistUrl()), true);
    QVERIFY(checking.tryAcquire(1, 60000));
    QCOMPARE(watch.events, QStringList());
    checkMayEnd.release();
    // It finds every page well: nothing is set aside.
    QTRY_VERIFY_WITH_TIMEOUT(!watch.events.isEmpty(), 60000);
    QVERIFY2(endedByTest, "the check held the window's thread");
    QCOMPARE(watch.events, QStringList{QStringLiteral("readyToBrowse")});
    QVERIFY(watch.repaired.isValid());
    QCOMPARE(watch.repaired.size(), 0);
    QVERIFY(!QFileInfo::exists(dbPath() + QStringLiteral(".damaged")));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM epg_programmes")), qint64(20001));
}

void TestDamagedCache::checkpointDuringTheOpenCheckIsNoDamage_data()
{
    QTest::addColumn<bool>("shrinks"); // else: the file grows
    QTest::newRow("file grows") << false;
    QTest::newRow("file shrinks") << true;
}

// Another user of the file checkpoints while the open looks at its first
// page: the pages its log held land in the file, which grows past its old
// end or is cut to its new one, and the log empties. The file is whole, and
// opens as it is.
void TestDamagedCache::checkpointDuringTheOpenCheckIsNoDamage()
{
    QFETCH(bool, shrinks);
    using storage::damaged_file::RepairStep;
    XtreamStandIn provider;
    {
        Watch first;
        first.session.open(playlistFor(provider.playlistUrl()), true);
        QTRY_VERIFY_WITH_TIMEOUT(first.events.contains("finished"), 30000);
    }
    // No connection of that session reads the file any more: a checkpoint
    // of the whole log can finish.
    QVERIFY(core::waitForRetiredThreads(60000));
    sqlite3 *other = nullptr;
    QCOMPARE(sqlite3_open_v2(dbPath().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    const auto closeOther = qScopeGuard([&] { sqlite3_close(other); });
    auto exec = [other](const QString &sql) {
        return sqlite3_exec(other, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    };
    // SQLITE_BUSY unless the whole log went into the file and the log emptied.
    auto checkpoint = [other] {
        return sqlite3_wal_checkpoint_v2(other, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    };
    // A megabyte of pages. The last sync is recent, so the open serves the
    // file as it is.
    QCOMPARE(exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0; BEGIN; CREATE TABLE growth (b BLOB); "
                                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                 "WHERE i < 64) INSERT INTO growth SELECT zeroblob(16384) FROM n; "
                                 "UPDATE meta SET value = '%1' WHERE key = 'last_full_sync_at'; COMMIT")
                      .arg(kNow - kHour)),
             SQLITE_OK);
    // Only the log holds the file as it is to be: with the megabyte, or
    // without it once the file held it.
    if (shrinks) {
        QCOMPARE(checkpoint(), SQLITE_OK);
        QCOMPARE(exec(QStringLiteral("DROP TABLE growth; VACUUM")), SQLITE_OK);
    }
    const qint64 sizeBefore = QFileInfo(dbPath()).size();
    int checkpointed = -1;
    storage::damaged_file::setRepairStepHook([&](RepairStep step) {
        if (step == RepairStep::HeaderRead && checkpointed < 0)
            checkpointed = checkpoint();
    });
    const auto noHook = qScopeGuard([] { storage::damaged_file::setRepairStepHook({}); });

    Watch watch;
    QVERIFY(watch.repaired.isValid());
    watch.session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(!watch.events.isEmpty() || watch.repaired.size() > 0, 60000);
    QCOMPARE(checkpointed, SQLITE_OK);
    const qint64 sizeAfter = QFileInfo(dbPath()).size();
    QVERIFY2(shrinks ? sizeAfter <= sizeBefore - 64 * 16384 : sizeAfter >= sizeBefore + 64 * 16384,
             qPrintable(QStringLiteral("%1 bytes, then %2").arg(sizeBefore).arg(sizeAfter)));
    QCOMPARE(watch.repaired.size(), 0);
    QCOMPARE(watch.events.first(), QStringLiteral("readyToBrowse"));
    QVERIFY(!QFileInfo::exists(dbPath() + QStringLiteral(".damaged")));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'growth'")),
             qint64(shrinks ? 0 : 1));
}

void TestDamagedCache::repairKilledAtEachStepKeepsEverything_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("damagedAgain"); // the new file is damaged too before the next open
    QTest::newRow("rows kept, file in place") << "rows kept" << false;
    QTest::newRow("file set aside") << "set aside" << false;
    QTest::newRow("new file in place, first open") << "new file" << false;
    QTest::newRow("restore written, not committed") << "restoring" << false;
    QTest::newRow("restore committed") << "restored" << false;
    QTest::newRow("restore not committed, new file damaged") << "restoring" << true;
}

void TestDamagedCache::repairKilledAtEachStepKeepsEverything()
{
    QFETCH(QString, step);
    QFETCH(bool, damagedAgain);
    XtreamStandIn provider;
    QVERIFY(seedPlaylist(provider) > 0);
    QVERIFY(cutInHalf());
    killedAtRepairStep(provider, step);
    if (QTest::currentTestFailed())
        return;
    if (damagedAgain) {
        // A second damage, of the new file, while the restore is still owed.
        QVERIFY(QFileInfo::exists(dbPath()));
        writeNoise(0, 4096);
    }

    Watch watch;
    watch.session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(watch.events.contains("finished") || watch.events.contains("failed"), 60000);
    QCOMPARE(watch.failures, QStringList());
    QCOMPARE(integrity(), QStringLiteral("ok"));
    verifyPersonalKept();
    QVERIFY(watch.session.database()->isFavorite(QStringLiteral("live"), 100));
    QCOMPARE(watch.repaired.size(), 1);
    QVERIFY2(watch.repaired.first().first().toString().contains(
                 QStringLiteral("Favourites kept: %1. Watch positions kept: %2.")
                     .arg(kFavourites)
                     .arg(kPositions)),
             qPrintable(watch.repaired.first().first().toString()));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM live_streams")),
             qint64(provider.catalogue().spec().liveStreams));
}

void TestDamagedCache::fullDiskDuringRepairKeepsEverything()
{
    XtreamStandIn provider;
    QVERIFY(seedPlaylist(provider) > 0);
    QVERIFY(cutInHalf());
    {
        Watch full;
        FileSizeLimit limit;
        QVERIFY(limit.isSet());
        full.session.open(playlistFor(provider.playlistUrl()), true);
        QTRY_VERIFY_WITH_TIMEOUT(full.events.contains("failed") || full.events.contains("finished"), 60000);
        // Told, not served an empty playlist.
        QCOMPARE(full.events, QStringList{QStringLiteral("failed")});
        QVERIFY2(full.failures.first().contains(QStringLiteral("disk may be full")),
                 qPrintable(full.failures.first()));
        full.session.reset();
    }

    // Room again: the next open repairs it and keeps everything.
    Watch watch;
    openRepairsOnce(watch, provider);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(integrity(), QStringLiteral("ok"));
    verifyPersonalKept();
}

// The disk fills once the damaged file has moved aside, with the person's
// rows kept beside it: no new file can be made. The person is told that,
// and that the rows come back, and they do at the next open with room.
void TestDamagedCache::fullDiskAfterTheMoveSaysTheRowsComeBack()
{
    XtreamStandIn provider;
    QVERIFY(seedPlaylist(provider) > 0);
    QVERIFY(cutInHalf());
    {
        using storage::damaged_file::RepairStep;
        std::optional<FileSizeLimit> limit;
        storage::damaged_file::setRepairStepHook([&](RepairStep step) {
            if (step == RepairStep::SetAside && !limit)
                limit.emplace();
        });
        const auto noHook = qScopeGuard([] { storage::damaged_file::setRepairStepHook({}); });
        Watch full;
        full.session.open(playlistFor(provider.playlistUrl()), true);
        QTRY_VERIFY_WITH_TIMEOUT(full.events.contains("failed") || full.events.contains("finished"), 60000);
        QVERIFY(limit && limit->isSet());
        limit.reset(); // room again, for the test's own output too
        QCOMPARE(full.events, QStringList{QStringLiteral("failed")});
        QVERIFY2(full.failures.first().contains(QStringLiteral("has been set aside")) &&
                     full.failures.first().contains(QStringLiteral("disk may be full")) &&
                     full.failures.first().contains(QStringLiteral("will be put back")),
                 qPrintable(full.failures.first()));
        full.session.reset();
    }

    // Room again: the rows owed beside the path are put back.
    Watch watch;
    openRepairsOnce(watch, provider);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(integrity(), QStringLiteral("ok"));
    verifyPersonalKept();
}

void TestDamagedCache::connectionLettingGoLateKeepsTheRestore()
{
    XtreamStandIn provider;
    const qint64 beforeGuide = seedPlaylist(provider);
    QVERIFY(beforeGuide > 0);
    noiseInGuide(beforeGuide);

    Watch watch;
    watch.session.open(playlistFor(provider.playlistUrl()), true);
    QCOMPARE(watch.events, QStringList{QStringLiteral("readyToBrowse")});

    // A connection of the process (a writer, a worker) that has read the file
    // and is slow to let go of it when the file is found damaged, as on a
    // busy machine, and writes once more before it closes.
    QSemaphore opened;
    QSemaphore letGo;
    std::thread worker([&] {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(dbPath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db, "SELECT COUNT(*) FROM favorites", nullptr, nullptr, nullptr);
        opened.release();
        letGo.tryAcquire(1, 5000);
        // The person's last write through it.
        sqlite3_exec(db, "INSERT INTO favorites (type, xtream_id, name) VALUES ('live', 999, 'Late')",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    });
    QVERIFY(opened.tryAcquire(1, 60000));

    storage::PlaylistDb *db = watch.session.database();
    for (int i = 0; i < 40; ++i)
        db->programmesFor(QStringLiteral("ch%1").arg(i), 0, 2'000'000'000);
    QTRY_VERIFY_WITH_TIMEOUT(watch.events.contains("syncStarting"), 60000);
    const QByteArray setAside = fileDigest(dbPath() + QStringLiteral(".damaged"));
    QVERIFY(!setAside.isEmpty());
    // It writes and lets go now: after the repair, if the repair did not wait for it.
    letGo.release();
    worker.join();
    QTRY_VERIFY_WITH_TIMEOUT(watch.events.contains("finished") || watch.events.contains("failed"), 60000);
    QCOMPARE(watch.failures, QStringList());
    QCOMPARE(watch.repaired.size(), 1);
    // Nothing wrote into the file set aside.
    QCOMPARE(fileDigest(dbPath() + QStringLiteral(".damaged")), setAside);
    QCOMPARE(integrity(), QStringLiteral("ok"));
    // The repair waited for the worker: its write is among the rows kept.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")), kFavourites + 1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites WHERE xtream_id = 999")), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM watch_progress")), kPositions);
}

void TestDamagedCache::secondProcessWritesReachTheNewFile_data()
{
    // Where this process's repair is when the other one writes its second
    // batch: done, or held at a step (the other process writes meanwhile).
    QTest::addColumn<QString>("heldAt");
    // Whether the repair can build the new file under another name; when it
    // cannot, the new file is made at the open, and the writes wait for it.
    QTest::addColumn<bool>("built");
    QTest::newRow("after the repair") << QString() << true;
    QTest::newRow("repair held after the move") << QStringLiteral("set aside") << true;
    QTest::newRow("repair held at the new file's first open") << QStringLiteral("new file") << true;
    QTest::newRow("new file not built, repair held after the move") << QStringLiteral("set aside") << false;
    QTest::newRow("new file not built, repair held at its first open") << QStringLiteral("new file") << false;
}

void TestDamagedCache::secondProcessWritesReachTheNewFile()
{
    QFETCH(QString, heldAt);
    QFETCH(bool, built);
    XtreamStandIn provider;
    QVERIFY(seedPlaylist(provider) > 0);

    // A second process has the playlist open and adds favourites.
    QProcess child;
    child.setStandardErrorFile(childMark("log"));
    startChild(child, provider, kChildWritesVariable, QStringLiteral("1"));
    QVERIFY(child.waitForStarted());
    const auto stopChild = qScopeGuard([&child] {
        child.kill();
        child.waitForFinished();
    });
    QTRY_VERIFY_WITH_TIMEOUT(
        QFileInfo::exists(childMark("first-written")) || child.state() == QProcess::NotRunning, 60000);
    QCOMPARE(child.state(), QProcess::Running);

    // This one finds the file damaged and repairs it while the other still has it open.
    using storage::damaged_file::RepairStep;
    g_writtenWhileHeld = 0;
    const auto noHooks = qScopeGuard([] {
        storage::damaged_file::setRepairStepHook({});
        storage::setConnectionSetup({});
    });
    if (!built) {
        // The file the repair builds under another name cannot be written.
        storage::setConnectionSetup([](QSqlDatabase &db, storage::ConnectionRole) {
            if (db.databaseName().endsWith(QLatin1String("-new")))
                QSqlQuery(db).exec(QStringLiteral("PRAGMA query_only = 1"));
        });
    }
    if (heldAt == u"set aside") {
        storage::damaged_file::setRepairStepHook([](RepairStep reached) {
            if (reached == RepairStep::SetAside)
                holdWhileChildWrites();
        });
    } else if (heldAt == u"new file") {
        storage::damaged_file::setRepairStepHook([](RepairStep reached) {
            if (reached != RepairStep::SetAside)
                return;
            storage::setConnectionSetup([](QSqlDatabase &, storage::ConnectionRole) {
                storage::setConnectionSetup({});
                holdWhileChildWrites();
            });
        });
    }
    storage::damaged_file::noteDamaged(dbPath());
    Watch watch;
    openRepairsOnce(watch, provider);
    if (QTest::currentTestFailed())
        return;
    // The new file was built under another name, which is gone now.
    QVERIFY(!QFileInfo::exists(dbPath() + QStringLiteral("-new")));

    // The other process writes again (if not yet): into the playlist's
    // file, never the one set aside.
    if (heldAt.isEmpty())
        QVERIFY(touch(childMark("write-again")));
    QTRY_VERIFY_WITH_TIMEOUT(
        QFileInfo::exists(childMark("second-written")) || child.state() == QProcess::NotRunning, 60000);
    QCOMPARE(child.state(), QProcess::Running);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites WHERE xtream_id BETWEEN 1000 AND 1999")),
             qint64(kBatch));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites WHERE xtream_id BETWEEN 2000 AND 2999")),
             qint64(kBatch));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")), kFavourites + 2 * kBatch);
    // Every write landed: the person was told of none.
    QVERIFY2(!QFileInfo::exists(childMark("told")), qPrintable(readAll(childMark("told"))));
    // Held with the new file in place: the other process wrote while the
    // repair waited (with none, its writes waited for the one the open made).
    QCOMPARE(g_writtenWhileHeld.load(), heldAt.isEmpty() || !built ? 0 : 1);
}

// The counts a repair notice gives, or -1 when it gives none.
std::pair<qint64, qint64> keptCounts(const QString &notice)
{
    static const QRegularExpression counts(
        QStringLiteral("Favourites kept: (\\d+)\\. Watch positions kept: (\\d+)\\."));
    const QRegularExpressionMatch match = counts.match(notice);
    if (!match.hasMatch())
        return {-1, -1};
    return {match.captured(1).toLongLong(), match.captured(2).toLongLong()};
}

void TestDamagedCache::eachDamagedPageKeepsEverything()
{
    XtreamStandIn provider;
    const qint64 beforeGuide = seedPlaylist(provider);
    QVERIFY(beforeGuide > 0);
    // The file and what lies beside it (the copy of the person's rows) as the seed left them.
    QStringList kept;
    for (const QString &file : storage::damaged_file::companionFiles(dbPath()) + QStringList{dbPath()}) {
        if (QFileInfo::exists(file)) {
            QVERIFY(QFile::copy(file, file + QStringLiteral(".healthy")));
            kept << file;
        }
    }
    const qint64 pageSize = 4096;
    QStringList partlyLost;
    for (qint64 page = 0; page < beforeGuide / pageSize; ++page) {
        // The workers of the last round's session have let go of the file.
        QVERIFY(core::waitForRetiredThreads(60000));
        for (const QString &file :
             storage::damaged_file::companionFiles(dbPath()) +
                 QStringList{dbPath(), dbPath() + QStringLiteral("-wal"), dbPath() + QStringLiteral("-shm")})
            QFile::remove(file);
        for (const QString &file : std::as_const(kept))
            QVERIFY(QFile::copy(file + QStringLiteral(".healthy"), file));
        writeNoise(page * pageSize, pageSize);

        Watch watch;
        watch.session.open(playlistFor(provider.playlistUrl()), true);
        QTRY_VERIFY_WITH_TIMEOUT(watch.events.contains("finished") || watch.events.contains("failed") ||
                                     watch.events.contains("readyToBrowse"),
                                 60000);
        const QString where = QStringLiteral("page %1").arg(page + 1);
        QVERIFY2(watch.failures.isEmpty(), qPrintable(where));
        if (watch.repaired.isEmpty())
            continue; // a page the open does not read: served as it is, found when it is read
        QTRY_VERIFY_WITH_TIMEOUT(watch.events.contains("finished") || watch.events.contains("failed"), 60000);
        const auto [favourites, positions] = keptCounts(watch.repaired.first().first().toString());
        // The notice says what the file holds.
        QCOMPARE(favourites, scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")));
        QCOMPARE(positions, scalar(QStringLiteral("SELECT COUNT(*) FROM watch_progress")));
        if (favourites < kFavourites || positions < kPositions)
            partlyLost << where;
        watch.session.reset();
    }
    QVERIFY2(partlyLost.isEmpty(), qPrintable(QStringLiteral("rows of the person's lost to the damage of ") +
                                              partlyLost.join(QStringLiteral(", "))));
}

void TestDamagedCache::deletedSettingsStayDeletedAfterRepair_data()
{
    QTest::addColumn<QString>("repairStep");   // the repair a killed run left owing its restore; "": none
    QTest::addColumn<QString>("damagedTable"); // the table whose root page is damaged after; "": none
    QTest::newRow("favourites' root damaged") << ""
                                              << "favorites";
    QTest::newRow("positions' root damaged") << ""
                                             << "watch_progress";
    QTest::newRow("restore owed, file set aside") << "set aside"
                                                  << "";
    QTest::newRow("restore owed, new file made") << "new file"
                                                 << "";
}

// "Delete settings" removes the favourites and watch positions; a repair of
// the file afterwards, or one a killed run left owing, never brings them
// back, and its notice counts what it kept: nothing of them.
void TestDamagedCache::deletedSettingsStayDeletedAfterRepair()
{
    QFETCH(QString, repairStep);
    QFETCH(QString, damagedTable);
    XtreamStandIn provider;
    QVERIFY(seedPlaylist(provider) > 0);
    if (!repairStep.isEmpty()) {
        QVERIFY(cutInHalf());
        killedAtRepairStep(provider, repairStep);
        if (QTest::currentTestFailed())
            return;
    }

    // As the playlist list's "Delete settings" does it.
    QVERIFY(app::playlist_maintenance::clearSettings(1, kId));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")), qint64(0));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM watch_progress")), qint64(0));
    if (!damagedTable.isEmpty()) {
        spoilPage(rootPageOf(damagedTable));
        if (QTest::currentTestFailed())
            return;
        // As SQLite's report of it does.
        storage::damaged_file::noteDamaged(dbPath());
    }

    Watch watch;
    openRepairsOnce(watch, provider);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(integrity(), QStringLiteral("ok"));
    const auto [favourites, positions] = keptCounts(watch.repaired.first().first().toString());
    QCOMPARE(favourites, qint64(0));
    QCOMPARE(positions, qint64(0));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")), qint64(0));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM watch_progress")), qint64(0));
    QVERIFY(!watch.session.database()->isFavorite(QStringLiteral("live"), 100));
}

// A run killed while its writer works through a burst of favourites, then
// the favourites' root page damaged: the repair brings back every favourite
// the file had taken when the run ended.
void TestDamagedCache::burstKilledThenDamagedKeepsEveryLandedFavourite()
{
    XtreamStandIn provider;
    QVERIFY(seedPlaylist(provider) > 0);
    runChildThenKill(
        provider, kChildBurstVariable, QStringLiteral("1"), [] { return burstLanded() >= kBurstFirst + 100; },
        60000);
    if (QTest::currentTestFailed())
        return;
    // The newest favourite the child saw in the file may have been taken by
    // the file and not yet by the copy when the kill came (the two commit one
    // after the other): the writer had ended every one before it.
    const qint64 landed = burstLanded() - 1;
    QVERIFY2(landed < kBurstFirst + kBurst - 2,
             qPrintable(QStringLiteral("the burst ended before the kill: %1").arg(landed)));
    spoilPage(rootPageOf(QStringLiteral("favorites")));
    if (QTest::currentTestFailed())
        return;

    // The killed run's open file is checked page by page at the next open.
    Watch watch;
    openRepairsOnce(watch, provider);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites WHERE xtream_id BETWEEN %1 AND %2")
                        .arg(kBurstFirst)
                        .arg(landed)),
             landed - kBurstFirst + 1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites WHERE xtream_id < %1").arg(kBurstFirst)),
             qint64(kFavourites));
    const auto [favourites, positions] = keptCounts(watch.repaired.first().first().toString());
    QCOMPARE(favourites, scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")));
    QCOMPARE(positions, qint64(kPositions));
}

void TestDamagedCache::copyOfAnOlderProgramIsMadeAnew_data()
{
    QTest::addColumn<QString>("older");
    // A plain file of its own, which may hold rows removed since.
    QTest::newRow("plain file") << "plain";
    // A SQLite copy of the shape before the stamp, holding a favourite the
    // person removed since and lacking a watch position.
    QTest::newRow("copy of an older shape") << "shape";
}

// An older program kept the copy of the person's rows in a shape of its own:
// the person's next write makes the copy anew from the file, and a repair
// after keeps what the file held.
void TestDamagedCache::copyOfAnOlderProgramIsMadeAnew()
{
    QFETCH(QString, older);
    XtreamStandIn provider;
    QVERIFY(seedPlaylist(provider) > 0);
    QVERIFY(core::waitForRetiredThreads(60000));
    for (const QString &file : storage::kept_copy::filesOf(dbPath()))
        QFile::remove(file);
    if (older == u"plain") {
        QFile old(copyPath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        QVERIFY(old.write(QByteArray("LVRS") + QByteArray(200, '\x01')) > 0);
    } else {
        testsupport::FileProbe copy(copyPath());
        QVERIFY(copy.exec(QStringLiteral("PRAGMA journal_mode = WAL")));
        QVERIFY(copy.exec(QStringLiteral(
            "CREATE TABLE kept_favorites (type TEXT NOT NULL, xtream_id INTEGER NOT NULL, name TEXT, "
            "icon_url TEXT, added_at INTEGER, url TEXT, PRIMARY KEY (type, xtream_id))")));
        QVERIFY(copy.exec(QStringLiteral(
            "CREATE TABLE kept_progress (type TEXT NOT NULL, xtream_id INTEGER NOT NULL, series_id INTEGER, "
            "position_secs INTEGER, duration_secs INTEGER, updated_at INTEGER, PRIMARY KEY (type, "
            "xtream_id))")));
        QVERIFY(copy.exec(
            QStringLiteral("CREATE TABLE kept_browsing (key TEXT PRIMARY KEY NOT NULL, value TEXT)")));
        QVERIFY(copy.exec(QStringLiteral(
            "INSERT INTO kept_favorites (type, xtream_id, name) VALUES ('live', 100, 'Fav 100'), "
            "('live', 101, 'Fav 101'), ('live', 102, 'Fav 102'), ('live', 150, 'Removed since')")));
        QVERIFY(copy.exec(QStringLiteral("INSERT INTO kept_progress (type, xtream_id, position_secs) "
                                         "VALUES ('movie', 200, 600)")));
    }
    {
        storage::PlaylistDb db;
        db.setBackgroundWrites(true);
        QVERIFY(db.open(1, kId));
        QVERIFY(db.setLastActiveTab(QStringLiteral("movies")));
        QVERIFY(db.waitForWrites(30000));
    }
    spoilPersonsRoots();
    if (QTest::currentTestFailed())
        return;

    Watch watch;
    openRepairsOnce(watch, provider);
    if (QTest::currentTestFailed())
        return;
    verifyPersonalKept();
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites WHERE xtream_id = 150")), qint64(0));
    const QString notice = watch.repaired.first().first().toString();
    QCOMPARE(keptCounts(notice), std::make_pair(qint64(kFavourites), qint64(kPositions)));
    QVERIFY2(!toldOfLoss(notice), qPrintable(notice));
}

// Each page of the copy of the person's rows damaged in turn: the person's
// writes all land (the copy is made anew from the file), and a damage of the
// file's first page after keeps every one of them.
void TestDamagedCache::eachDamagedPageOfTheCopyLetsWritesLand()
{
    XtreamStandIn provider;
    QVERIFY(seedPlaylist(provider) > 0);
    QVERIFY(core::waitForRetiredThreads(60000));
    QVERIFY(copyScalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) >= 0);
    QStringList kept;
    for (const QString &file : storage::damaged_file::companionFiles(dbPath()) + QStringList{dbPath()}) {
        if (QFileInfo::exists(file)) {
            QVERIFY(QFile::copy(file, file + QStringLiteral(".healthy")));
            kept << file;
        }
    }
    const qint64 copyPageSize = copyScalar(QStringLiteral("PRAGMA page_size"));
    const qint64 copyPages = QFileInfo(copyPath()).size() / copyPageSize;
    QVERIFY2(copyPages >= 5, qPrintable(QString::number(copyPages)));
    constexpr int kAdded = 5;
    for (qint64 page = 1; page <= copyPages; ++page) {
        const QString where = QStringLiteral("page %1 of the copy").arg(page);
        QVERIFY(core::waitForRetiredThreads(60000));
        for (const QString &file :
             storage::damaged_file::companionFiles(dbPath()) +
                 QStringList{dbPath(), dbPath() + QStringLiteral("-wal"), dbPath() + QStringLiteral("-shm")})
            QFile::remove(file);
        for (const QString &file : std::as_const(kept))
            QVERIFY(QFile::copy(file + QStringLiteral(".healthy"), file));
        {
            QFile copy(copyPath());
            QVERIFY(copy.open(QIODevice::ReadWrite));
            QVERIFY(copy.seek((page - 1) * copyPageSize));
            QCOMPARE(copy.write(QByteArray(copyPageSize, char(0xa5))), copyPageSize);
        }

        ToldFailures told;
        QVERIFY2(personWrites(300, kAdded), qPrintable(where));
        QCoreApplication::processEvents();
        QVERIFY2(told.told.isEmpty(), qPrintable(where + QLatin1Char(' ') + told.told.join(u',')));
        QVERIFY2(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")) == kFavourites + kAdded,
                 qPrintable(where));
        QVERIFY2(scalar(QStringLiteral("SELECT COUNT(*) FROM watch_progress")) == kPositions + kAdded,
                 qPrintable(where));

        QVERIFY(core::waitForRetiredThreads(60000));
        writeNoise(0, 4096);
        Watch watch;
        openRepairsOnce(watch, provider);
        if (QTest::currentTestFailed())
            return;
        const QString notice = watch.repaired.first().first().toString();
        QVERIFY2(keptCounts(notice) ==
                     std::make_pair(qint64(kFavourites + kAdded), qint64(kPositions + kAdded)),
                 qPrintable(where + QLatin1Char(' ') + notice));
        QVERIFY2(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")) == kFavourites + kAdded,
                 qPrintable(where));
        QVERIFY2(scalar(QStringLiteral(
                     "SELECT COUNT(*) FROM meta WHERE key = 'last_tab' AND value = 'series'")) == 1,
                 qPrintable(where));
        watch.session.reset();
    }
}

void TestDamagedCache::copyCommitFailingKeepsRemovalsRemoved_data()
{
    QTest::addColumn<QString>("removal");
    QTest::newRow("Delete settings") << "settings";
    QTest::newRow("one favourite and one position removed") << "one";
}

// The copy's commit fails (as on a full disk) while the file's lands: the
// removal counts as saved, nobody is told it is not, and a repair after a
// damage of the person's tables brings nothing removed back.
void TestDamagedCache::copyCommitFailingKeepsRemovalsRemoved()
{
    QFETCH(QString, removal);
    testsupport::FaultyFileVfs vfs;
    QVERIFY(vfs.isRegistered());
    XtreamStandIn provider;
    QVERIFY(seedPlaylist(provider) > 0);
    QVERIFY(core::waitForRetiredThreads(60000));

    ToldFailures told;
    vfs.failWrites("-kept-wal", 1);
    QVERIFY(personRemoves(removal));
    QCOMPARE(vfs.failedWrites(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(told.told, QStringList());
    const auto [favourites, positions] = leftAfter(removal);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")), favourites);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM watch_progress")), positions);

    QVERIFY(core::waitForRetiredThreads(60000));
    spoilPersonsRoots();
    if (QTest::currentTestFailed())
        return;
    Watch watch;
    openRepairsOnce(watch, provider);
    if (QTest::currentTestFailed())
        return;
    const QString notice = watch.repaired.first().first().toString();
    QCOMPARE(keptCounts(notice), std::make_pair(favourites, positions));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")), favourites);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM watch_progress")), positions);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites WHERE xtream_id = 100")), qint64(0));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM watch_progress WHERE xtream_id = 200")), qint64(0));
    QVERIFY2(!toldOfLoss(notice), qPrintable(notice));
}

void TestDamagedCache::killBetweenTheCommitsThenOpenKeepsRemovalsRemoved_data()
{
    copyCommitFailingKeepsRemovalsRemoved_data();
}

// A process killed after the file's commit of a removal and before the
// copy's, then an open of the playlist, then a damage of the person's
// tables: nothing removed comes back, and nothing is lost.
void TestDamagedCache::killBetweenTheCommitsThenOpenKeepsRemovalsRemoved()
{
    QFETCH(QString, removal);
    XtreamStandIn provider;
    QVERIFY(seedPlaylist(provider) > 0);
    QVERIFY(core::waitForRetiredThreads(60000));
    runChildThenKill(
        provider, kChildRemoveVariable, removal, [] { return QFileInfo::exists(childStopMark()); }, 60000);
    if (QTest::currentTestFailed())
        return;
    QFile::remove(childStopMark());
    // The kill came in the first removal, of the favourites: the positions stay.
    const qint64 favourites = leftAfter(removal).first;
    const qint64 positions = kPositions;
    // The file took the removal; the copy did not.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites WHERE xtream_id = 100")), qint64(0));
    QCOMPARE(copyScalar(QStringLiteral("SELECT COUNT(*) FROM kept_favorites WHERE xtream_id = 100")),
             qint64(1));

    {
        Watch open;
        open.session.open(playlistFor(provider.playlistUrl()), true);
        QTRY_VERIFY_WITH_TIMEOUT(open.events.contains("readyToBrowse") || open.events.contains("finished") ||
                                     open.events.contains("failed"),
                                 60000);
        QCOMPARE(open.failures, QStringList());
        open.session.reset();
    }
    QVERIFY(core::waitForRetiredThreads(60000));
    spoilPersonsRoots();
    if (QTest::currentTestFailed())
        return;
    Watch watch;
    openRepairsOnce(watch, provider);
    if (QTest::currentTestFailed())
        return;
    const QString notice = watch.repaired.first().first().toString();
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites WHERE xtream_id = 100")), qint64(0));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")), favourites);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM watch_progress")), positions);
    QCOMPARE(keptCounts(notice), std::make_pair(favourites, positions));
    QVERIFY2(!toldOfLoss(notice), qPrintable(notice));
}

void TestDamagedCache::copyNotOfThisFileIsNotUsed_data()
{
    QTest::addColumn<QString>("copy");
    // Another playlist's copy put in this one's place (a copied data folder).
    QTest::newRow("another playlist's copy") << "other";
    // This playlist's copy from before a removal (a restored backup).
    QTest::newRow("an older copy") << "older";
}

// A copy put in place that is not this file's, or not of its last change:
// the repair keeps none of its rows, and says what the damage took.
void TestDamagedCache::copyNotOfThisFileIsNotUsed()
{
    QFETCH(QString, copy);
    XtreamStandIn provider;
    QVERIFY(seedPlaylist(provider) > 0);
    QVERIFY(core::waitForRetiredThreads(60000));
    QString from;
    if (copy == u"other") {
        const QString other = QStringLiteral("pl_2");
        storage::PlaylistDb db;
        db.setBackgroundWrites(true);
        QVERIFY(db.open(2, other));
        for (int id = 900; id < 910; ++id) {
            storage::ContentRow row;
            row.kind = QStringLiteral("live");
            row.id = id;
            row.name = QStringLiteral("Other %1").arg(id);
            db.addFavorite(row);
        }
        QVERIFY(db.waitForWrites(30000));
        db.close();
        from = storage::kept_copy::fileOf(storage::PlaylistDb::dbPathFor(other));
    } else {
        from = copyPath() + QStringLiteral(".older");
        QVERIFY(copyScalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) >= 0);
        QVERIFY(QFile::copy(copyPath(), from));
        QVERIFY(personRemoves(QStringLiteral("one")));
    }
    QVERIFY(core::waitForRetiredThreads(60000));
    QVERIFY(testsupport::sqliteFileScalar(from, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) >= 0);
    for (const QString &file : storage::kept_copy::filesOf(dbPath()))
        QFile::remove(file);
    QVERIFY(QFile::copy(from, copyPath()));

    spoilPersonsRoots();
    if (QTest::currentTestFailed())
        return;
    Watch watch;
    openRepairsOnce(watch, provider);
    if (QTest::currentTestFailed())
        return;
    const QString notice = watch.repaired.first().first().toString();
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")), qint64(0));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM watch_progress")), qint64(0));
    QCOMPARE(keptCounts(notice), std::make_pair(qint64(0), qint64(0)));
    QVERIFY2(notice.contains(QStringLiteral("Some of your favourites and watch positions could not be kept")),
             qPrintable(notice));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kChildRemoveVariable))
        return runRemovingChild(argc, argv);
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestDamagedCache test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_damagedcache.moc"
