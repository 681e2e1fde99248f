// The live favourites across a re-sync of an M3U playlist: every channel gets
// a new id, and each favourite follows its channel by address (to the first
// channel of that address), the one the person adds while the re-sync runs
// too. The relink's work on the file grows with channels plus favourites,
// never with their product: counted in SQLite's own virtual-machine steps on
// the re-sync's connection, which do not depend on the machine's speed or
// load.

#include "backend/ApiClient.h"
#include "core/config/CacheConfig.h"
#include "core/config/EpgConfig.h"
#include "core/thread/RetiredThreads.h"
#include "session/PlaylistSession.h"
#include "storage/Connection.h"
#include "storage/DamagedFile.h"
#include "storage/PlaylistDb.h"
#include "storage/ScopedTransaction.h"
#include "storage/SqliteStatement.h"
#include "support/SqliteFileQuery.h"
#include "support/TestHome.h"
#include "support/TestPlaylist.h"
#include "support/ThreadGate.h"
#include "support/XtreamStandIn.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <sqlite3.h>

#include <atomic>
#include <functional>

using app::PlaylistSession;
using testsupport::XtreamStandIn;

namespace {

const QString kId = QStringLiteral("pl1");
constexpr int kWaitMs = 120000;

// Steps of SQLite's virtual machine on the re-sync's connections while
// counting is on. SQLite calls a progress handler set for every step (N = 1)
// once per step it runs.
std::atomic_bool g_counting{false};
std::atomic<qint64> g_steps{0};

int countStep(void *)
{
    if (g_counting.load(std::memory_order_relaxed))
        g_steps.fetch_add(1, std::memory_order_relaxed);
    return 0;
}

void countReSyncSteps()
{
    storage::setConnectionSetup([](QSqlDatabase &connection, storage::ConnectionRole role) {
        if (role != storage::ConnectionRole::SyncWriter)
            return;
        if (sqlite3 *handle = storage::sqliteHandleOf(connection))
            sqlite3_progress_handler(handle, 1, &countStep, nullptr);
    });
}

// A gate whose hold waits at most the tests' longest wait.
struct Gate : testsupport::ThreadGate
{
    Gate()
        : ThreadGate(kWaitMs)
    {}
};

using testsupport::FileProbe;

// One entry of a playlist: its name and its address.
struct Entry
{
    QString name;
    QString url;
};

QByteArray m3uOf(const QList<Entry> &entries)
{
    QByteArray text = "#EXTM3U\n";
    int i = 0;
    for (const Entry &e : entries) {
        text += QStringLiteral("#EXTINF:-1 tvg-id=\"ch%1\" group-title=\"Group %2\",%3\n%4\n")
                    .arg(i)
                    .arg(i % 7)
                    .arg(e.name, e.url)
                    .toUtf8();
        ++i;
    }
    return text;
}

QString addressOf(int n)
{
    return QStringLiteral("http://streams.example/live/%1.ts").arg(n);
}

// A playlist of `count` channels, "Channel 0" on, each at its own address.
QList<Entry> channelsUpTo(int count)
{
    QList<Entry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i)
        entries.append({QStringLiteral("Channel %1").arg(i), addressOf(i)});
    return entries;
}

// The id the page lists each address's channel under.
QHash<QString, int> idsByAddress(storage::PlaylistDb *db)
{
    QHash<QString, int> ids;
    for (const storage::M3uChannelRow &row : db->m3uChannelsFor(-1, 0, 100))
        ids.insert(row.url, row.id);
    return ids;
}

ApiClient::Playlist playlistFor(const QString &url)
{
    return testsupport::playlistAt(url, kId, QStringLiteral("Relink"));
}

storage::ContentRow favouriteOf(int id, const QString &url)
{
    storage::ContentRow row;
    row.kind = QStringLiteral("live");
    row.id = id;
    row.name = QStringLiteral("Favourite %1").arg(id);
    row.url = url;
    return row;
}

// The playlist the provider serves from now on.
void serve(XtreamStandIn &provider, const QByteArray &m3u)
{
    testsupport::XtreamFault body;
    body.body = m3u;
    provider.setFault(XtreamStandIn::kM3uKey, body);
}

// A session of the loopback provider's M3U playlist, its guide off, loaded once.
struct OpenSession
{
    explicit OpenSession(XtreamStandIn &provider)
        : url(provider.playlistUrl())
    {
        guide::epg_config::Settings epg;
        epg.enabled = false;
        guide::epg_config::save(kId, epg);
        PlaylistSession::Timings t;
        t.pauseMs = 1;
        t.storePause = [](int) {};
        session.setTimings(t);
        QObject::connect(&session, &PlaylistSession::finished, [this] { ++loads; });
        QObject::connect(&session, &PlaylistSession::silentSyncFinished, [this] { ++loads; });
        QObject::connect(&session, &PlaylistSession::failed, [this] { ++failures; });
        session.open(playlistFor(url), false);
    }

    // The person opens the playlist again; it syncs anew.
    void reopenWithSync()
    {
        iptv::cache_config::Settings cache = iptv::cache_config::load(kId);
        cache.refreshOnEveryOpen = true;
        iptv::cache_config::save(kId, cache);
        session.open(playlistFor(url), false);
    }

    QString url;
    PlaylistSession session{nullptr};
    int loads = 0;
    int failures = 0;
};

// Whether the file holds one channel table again: the re-sync is done with
// it, the old channels' rows dropped.
bool oldChannelsGone(const FileProbe &file)
{
    return file.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name "
                                      "LIKE 'm3u\\_channels%' ESCAPE '\\'")) == 1;
}

// The id of the first channel of `url` in the playlist's order.
QString firstChannelOf(const QString &url)
{
    return QStringLiteral("(SELECT id FROM m3u_channels WHERE url = '%1' ORDER BY sort_index LIMIT 1)")
        .arg(url);
}

} // namespace

class TestResyncFavourites : public QObject
{
    Q_OBJECT

private slots:
    void favouritesFollowTheirAddress();
    void relinkWorkGrowsWithTheSum();
    void prunedFavouritesStayPrunedAfterRepair();
};

// Favourites of two channels, and one the person adds while the re-sync
// stages its channels; the new playlist moves every channel, drops one and
// lists two addresses twice.
void TestResyncFavourites::favouritesFollowTheirAddress()
{
    testsupport::TestHome home;
    QVERIFY(home.isValid());
    XtreamStandIn provider;
    serve(provider, m3uOf(channelsUpTo(6)));
    // The re-sync is held later at its first write after a read in one of
    // its transactions; the hook watches the connections opened from here on.
    Gate gate;
    storage::setWriteAfterReadHook([&gate](const QString &) { gate.hold(); });
    const auto hookOff = qScopeGuard([] { storage::setWriteAfterReadHook({}); });
    OpenSession open(provider);
    QTRY_VERIFY_WITH_TIMEOUT(open.loads + open.failures > 0, kWaitMs);
    QCOMPARE(open.failures, 0);
    storage::PlaylistDb *db = open.session.database();
    const QString path = db->dbPath();
    FileProbe file(path);

    const QHash<QString, int> idBefore = idsByAddress(db);
    QCOMPARE(idBefore.size(), 6);
    QVERIFY(db->addFavorite(favouriteOf(idBefore.value(addressOf(1)), addressOf(1))));
    QVERIFY(db->addFavorite(favouriteOf(idBefore.value(addressOf(3)), addressOf(3))));
    QVERIFY(db->waitForWrites(kWaitMs));

    // Each favourite records, as it lands, whether the old catalogue (the
    // only one with channel 0) was still in place.
    QVERIFY(file.exec(QStringLiteral("CREATE TABLE landed (url TEXT, old_catalogue INTEGER)")));
    QVERIFY(file.exec(QStringLiteral("CREATE TRIGGER landed_probe AFTER INSERT ON favorites BEGIN "
                                     "INSERT INTO landed SELECT NEW.url, (SELECT COUNT(*) FROM "
                                     "m3u_channels WHERE url = '%1'); END")
                          .arg(addressOf(0))));

    // Channel 0 gone, a new one first, 1 and 3 listed twice (a copy after
    // the first of each, under another name).
    const QList<Entry> after = {
        {QStringLiteral("Channel 9"), addressOf(9)}, {QStringLiteral("Channel 3"), addressOf(3)},
        {QStringLiteral("Channel 2"), addressOf(2)}, {QStringLiteral("Channel 1"), addressOf(1)},
        {QStringLiteral("Copy of 3"), addressOf(3)}, {QStringLiteral("Channel 4"), addressOf(4)},
        {QStringLiteral("Copy of 1"), addressOf(1)}, {QStringLiteral("Channel 5"), addressOf(5)},
    };
    serve(provider, m3uOf(after));

    // Held while the channels are being staged, the old catalogue in place.
    gate.armed = true;
    const int loadsBefore = open.loads;
    open.reopenWithSync();
    QVERIFY(QTest::qWaitFor([&] { return gate.reached.tryAcquire(); }, kWaitMs));
    // The person hearts channel 2 as the page lists it (its old id).
    QVERIFY(db->addFavorite(favouriteOf(idBefore.value(addressOf(2)), addressOf(2))));
    // Let go once the write waits for the file, so it goes in at the
    // re-sync's next step, before the swap.
    QVERIFY(QTest::qWaitFor([&] { return storage::ScopedTransaction::isAwaited(path); }, kWaitMs));
    gate.released.release();
    QTRY_VERIFY_WITH_TIMEOUT(open.failures > 0 || (open.loads > loadsBefore && oldChannelsGone(file)),
                             kWaitMs);
    QCOMPARE(open.failures, 0);
    QVERIFY(db->waitForWrites(kWaitMs));

    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM m3u_channels")), qint64(after.size()));
    QCOMPARE(
        file.scalar(QStringLiteral("SELECT old_catalogue FROM landed WHERE url = '%1'").arg(addressOf(2))),
        1);
    QCOMPARE(file.scalar(QStringLiteral("SELECT COUNT(*) FROM favorites WHERE type = 'live'")), 3);
    for (const int n : {1, 2, 3}) {
        const QString url = addressOf(n);
        const qint64 first = file.scalar(QStringLiteral("SELECT %1").arg(firstChannelOf(url)));
        QVERIFY(first > 0);
        QVERIFY2(first != idBefore.value(url), qPrintable(QStringLiteral("channel %1 kept its id").arg(n)));
        QCOMPARE(file.scalar(QStringLiteral("SELECT xtream_id FROM favorites WHERE url = '%1'").arg(url)),
                 first);
        // The page shows the heart on the channel as it now lists it.
        QVERIFY2(db->isFavorite(QStringLiteral("live"), int(first)),
                 qPrintable(QStringLiteral("channel %1 shows no heart").arg(n)));
    }
}

// The same re-sync of a playlist with a tenth of its channels favourites, at
// two sizes: twice the channels and favourites cost the re-sync about twice
// the steps. A relink that looks up each favourite's channel by scanning the
// channels costs four times as many (channels times favourites).
void TestResyncFavourites::relinkWorkGrowsWithTheSum()
{
    countReSyncSteps();
    const auto setupOff = qScopeGuard([] {
        g_counting = false;
        storage::setConnectionSetup({});
    });

    const auto stepsOfResync = [](int channels, int favourites) -> qint64 {
        testsupport::TestHome home;
        if (!home.isValid())
            return -1;
        XtreamStandIn provider;
        serve(provider, m3uOf(channelsUpTo(channels)));
        OpenSession open(provider);
        if (!QTest::qWaitFor([&] { return open.loads + open.failures > 0; }, kWaitMs) || open.failures > 0)
            return -1;
        storage::PlaylistDb *db = open.session.database();
        FileProbe file(db->dbPath());
        if (file.scalar(QStringLiteral("SELECT COUNT(*) FROM m3u_channels")) != channels)
            return -1;
        // Favourites spread evenly over the playlist.
        const int every = channels / favourites;
        if (!file.exec(QStringLiteral("INSERT INTO favorites (type, xtream_id, name, url, added_at) "
                                      "SELECT 'live', id, name, url, sort_index FROM m3u_channels "
                                      "WHERE sort_index % %1 = %2")
                           .arg(every)
                           .arg(every / 2))) {
            return -1;
        }
        if (file.scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")) != favourites ||
            !file.exec(QStringLiteral("CREATE TABLE ids_before AS SELECT url, xtream_id FROM favorites"))) {
            return -1;
        }

        g_steps = 0;
        g_counting = true;
        const int loadsBefore = open.loads;
        open.reopenWithSync();
        const bool done = QTest::qWaitFor(
            [&] { return open.failures > 0 || (open.loads > loadsBefore && oldChannelsGone(file)); },
            kWaitMs);
        g_counting = false;
        if (!done || open.failures > 0 || !db->waitForWrites(kWaitMs))
            return -1;
        // Every favourite followed its channel to its new id.
        const qint64 relinked = file.scalar(QStringLiteral(
            "SELECT COUNT(*) FROM favorites f JOIN m3u_channels c ON c.id = f.xtream_id AND c.url = f.url"));
        const qint64 kept = file.scalar(QStringLiteral("SELECT COUNT(*) FROM favorites f JOIN ids_before b "
                                                       "ON b.url = f.url AND b.xtream_id = f.xtream_id"));
        qInfo("figures: %d channels, %d favourites: %lld relinked (%lld on their old id), %lld steps",
              channels, favourites, relinked, kept, qint64(g_steps.load()));
        if (relinked != favourites || kept != 0)
            return -1;
        return g_steps.load();
    };

    const qint64 small = stepsOfResync(25000, 2500);
    QVERIFY2(small > 0, "the smaller re-sync did not end well");
    const qint64 large = stepsOfResync(50000, 5000);
    QVERIFY2(large > 0, "the larger re-sync did not end well");
    // Linear work doubles; work of channels times favourites quadruples.
    QVERIFY2(
        large * 2 <= small * 5,
        qPrintable(QStringLiteral("twice the channels and favourites took %1 times the steps (%2 against %3)")
                       .arg(double(large) / double(small), 0, 'f', 2)
                       .arg(large)
                       .arg(small)));
}

// The re-sync drops a favourite of an address the playlist lists twice (the
// older of two favourites of that address) and a favourite from before
// favourites kept their address; the favourites' root page damaged after:
// the repair brings back the favourites the re-sync kept, and its notice
// counts those, never the ones it dropped.
void TestResyncFavourites::prunedFavouritesStayPrunedAfterRepair()
{
    testsupport::TestHome home;
    QVERIFY(home.isValid());
    XtreamStandIn provider;
    serve(provider, m3uOf(channelsUpTo(6)));
    OpenSession open(provider);
    QTRY_VERIFY_WITH_TIMEOUT(open.loads + open.failures > 0, kWaitMs);
    QCOMPARE(open.failures, 0);
    storage::PlaylistDb *db = open.session.database();
    const QString path = db->dbPath();
    {
        FileProbe file(path);
        // Two favourites of channel 1's address (the second on an id it had
        // once), and one without an address, as an older program left them.
        QVERIFY(
            file.exec(QStringLiteral("INSERT INTO favorites (type, xtream_id, name, url, added_at) VALUES "
                                     "('live', 9001, 'Old 1', '%1', 1), ('live', 9002, 'Legacy', '', 2)")
                          .arg(addressOf(1))));
    }
    // The person's own favourites, through the page's writer.
    const QHash<QString, int> ids = idsByAddress(db);
    QVERIFY(db->addFavorite(favouriteOf(ids.value(addressOf(1)), addressOf(1))));
    QVERIFY(db->addFavorite(favouriteOf(ids.value(addressOf(3)), addressOf(3))));
    QVERIFY(db->waitForWrites(kWaitMs));
    QCOMPARE(testsupport::sqliteFileScalar(path, QStringLiteral("SELECT COUNT(*) FROM favorites")), 4);

    const int loadsBefore = open.loads;
    open.reopenWithSync();
    QTRY_VERIFY_WITH_TIMEOUT(open.failures > 0 || open.loads > loadsBefore, kWaitMs);
    QCOMPARE(open.failures, 0);
    QVERIFY(db->waitForWrites(kWaitMs));
    // The re-sync kept the newest favourite of each address.
    QCOMPARE(testsupport::sqliteFileScalar(path, QStringLiteral("SELECT COUNT(*) FROM favorites")), 2);

    // Everything lets go of the file; then the favourites' root page is damaged.
    open.session.reset();
    QVERIFY(core::waitForRetiredThreads(kWaitMs));
    QCOMPARE(testsupport::sqliteFileScalar(path, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")), 0);
    const qint64 pageSize = testsupport::sqliteFileScalar(path, QStringLiteral("PRAGMA page_size"));
    const qint64 root = testsupport::sqliteFileScalar(
        path,
        QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = 'favorites'"));
    QVERIFY(pageSize >= 512 && root >= 1);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek((root - 1) * pageSize));
        QCOMPARE(file.write(QByteArray(pageSize, char(0xa5))), pageSize);
    }
    // As SQLite's report of it does.
    storage::damaged_file::noteDamaged(path);

    QSignalSpy repaired(&open.session, SIGNAL(cacheRepaired(QString)));
    QVERIFY(repaired.isValid());
    const int loadsBeforeRepair = open.loads;
    open.session.open(playlistFor(open.url), false);
    QTRY_VERIFY_WITH_TIMEOUT(open.failures > 0 || open.loads > loadsBeforeRepair, kWaitMs);
    QCOMPARE(open.failures, 0);
    QCOMPARE(repaired.size(), 1);
    const QString notice = repaired.first().first().toString();
    QVERIFY2(notice.contains(QStringLiteral("Favourites kept: 2.")), qPrintable(notice));
    QCOMPARE(testsupport::sqliteFileScalar(path, QStringLiteral("SELECT COUNT(*) FROM favorites")), 2);
    QCOMPARE(testsupport::sqliteFileScalar(
                 path, QStringLiteral("SELECT COUNT(*) FROM favorites WHERE name IN ('Old 1', 'Legacy')")),
             0);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestResyncFavourites test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resyncfavourites.moc"
