/*
 * Runs whole playlist loads through a PlaylistSession against a local provider and checks three
 * things: the signals the session sends to its page, the requests that reach the provider, and
 * what is left in the database file. A Fixture ties a session to a Recorder and replaces its clock
 * and pauses, so that staleness is exact and a load can be stopped between two steps. Tests of a
 * second load first complete one with completeFullLoad() or write an earlier state with
 * seedDatabase(). Many then overwrite the sync stamp in the file, to tell a stamp that was kept
 * from one written anew. One test starts this same program again as a second process, which main()
 * recognises by an environment variable.
 */
#include "backend/ApiClient.h"
#include "core/config/CacheConfig.h"
#include "core/config/ConnectionConfig.h"
#include "core/config/EpgConfig.h"
#include "core/log/SafeUrl.h"
#include "imagecache/Service.h"
#include "session/PlaylistSession.h"
#include "session/offline/OfflineMode.h"
#include "storage/Connection.h"
#include "storage/PlaylistDb.h"
#include "support/FileSizeLimit.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/ReadOnlyFile.h"
#include "support/SqliteFileQuery.h"
#include "support/TestHome.h"
#include "support/TestPlaylist.h"
#include "support/WriterGate.h"
#include "support/XtreamStandIn.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

using app::PlaylistSession;
using testsupport::XtreamFault;
using testsupport::XtreamStandIn;

namespace {

const QString kId = QStringLiteral("pl_1");
constexpr qint64 kNow = 1'800'000'000'000; // the injected clock
// In milliseconds like kNow, 60 * 60 * 1000, so that kNow - 25 * kHour is a stamp 25 hours old on
// the injected clock.
constexpr qint64 kHour = 3'600'000;

// Everything a session tells its page, in order.
struct Recorder
{
    // Only the steps of a load go in here. Titles and progress texts are kept in lists of their
    // own, so a test can compare the whole event list exactly without counting progress updates.
    QStringList events;
    // Pairs of the sentence shown to the user and the technical text, in the order in which the
    // signal carries them.
    QList<QPair<QString, QString>> failures;
    QStringList titles;
    QStringList subtitles;
    QList<int> totals;
    storage::PlaylistDb::ContentCountsByType before;
    storage::PlaylistDb::ContentCountsByType after;
    storage::SyncContentDiff diff;
    // Stays -1 until finished arrives. A silent sync does not report a duration, so it leaves this
    // value alone.
    qint64 elapsedMs = -1;

    // The lambdas hold this recorder's address. To start afresh a test assigns a new Recorder to
    // the same object, which empties the lists and leaves the connections working; connecting a
    // second time would record each event twice.
    void attach(PlaylistSession *s)
    {
        QObject::connect(s, &PlaylistSession::loadStarted, [this] { events << "loadStarted"; });
        QObject::connect(s, &PlaylistSession::readyToBrowse, [this] { events << "readyToBrowse"; });
        QObject::connect(s, &PlaylistSession::syncStarting, [this] { events << "syncStarting"; });
        QObject::connect(s, &PlaylistSession::silentSyncStarted, [this] { events << "silentSyncStarted"; });
        QObject::connect(s, &PlaylistSession::phaseTitleChanged, [this](const QString &t) { titles << t; });
        QObject::connect(s, &PlaylistSession::progressIndeterminate,
                         [this](const QString &t) { subtitles << t; });
        QObject::connect(s, &PlaylistSession::progressDeterminate, [this](int, int total, const QString &t) {
            subtitles << t;
            totals << total;
        });
        QObject::connect(s, &PlaylistSession::failed, [this](const QString &m, const QString &t) {
            events << "failed";
            failures.append({m, t});
        });
        // A silent sync carries only the difference, so before and after keep whatever they held.
        QObject::connect(s, &PlaylistSession::silentSyncFinished, [this](const storage::SyncContentDiff &d) {
            events << "silentSyncFinished";
            diff = d;
        });
        QObject::connect(
            s, &PlaylistSession::finished,
            [this](const auto &b, const auto &a, const auto &d, qint64 ms, bool, const QString &) {
                events << "finished";
                before = b;
                after = a;
                diff = d;
                elapsedMs = ms;
            });
    }
    // True once a load has reported an outcome, good or bad. A watchdog report is a failed signal
    // too, although the load goes on after it, so a test that expects one has to wait for
    // "finished" instead.
    bool ended() const
    {
        return events.contains("finished") || events.contains("silentSyncFinished") ||
               events.contains("failed");
    }
};

// A session with injected waits: pauses are recorded with the number of
// provider requests made before them, and either run at once or are held.
struct Fixture
{
    // Held by reference: the provider has to be declared before the fixture and so outlive it.
    XtreamStandIn &provider;
    PlaylistSession session{nullptr};
    Recorder rec;
    QList<QPair<int, int>> pauses; // (ms, requests so far)
    QList<std::function<void()>> heldSteps;
    // With this set, a pause stores its step in heldSteps and the load stands still until the test
    // calls that step itself.
    bool holdPauses = false;

    explicit Fixture(XtreamStandIn &p, int phaseTimeoutMs = 30000)
        : provider(p)
    {
        PlaylistSession::Timings t;
        t.phaseTimeoutMs = phaseTimeoutMs;
        t.clock = [] { return kNow; };
        // Replaces the session's timer. The number of requests is taken when the pause begins, so
        // the pair (800, 2) means that two requests had been made by then: the account and the
        // live categories.
        t.schedulePause = [this](int ms, std::function<void()> step) {
            pauses.append({ms, int(provider.actions().size())});
            if (holdPauses)
                heldSteps.append(step);
            else
                QTimer::singleShot(0, step);
        };
        session.setTimings(t);
        // Kept so that a test can change one value and hand the whole set over again. setTimings()
        // takes a full set, and one built from scratch would lose the injected clock and the
        // recorded pauses.
        timings = t;
        rec.attach(&session);
    }
    // The M3U loader pauses on timers of its own; a short pause keeps its tests quick.
    void shortPauses()
    {
        timings.pauseMs = 1;
        session.setTimings(timings);
    }
    PlaylistSession::Timings timings;
};

ApiClient::Playlist playlistFor(const QString &url)
{
    return testsupport::playlistAt(url, kId);
}

// A database as an earlier run left it: meta, some live channels, last sync.
void seedDatabase(const QString &url, const QString &kind, int liveRows, qint64 lastSync)
{
    // A connection of its own, closed again before the session under test opens the same file. A
    // QVERIFY that fails in here ends only this helper and marks the test as failed.
    storage::PlaylistDb db;
    QVERIFY(db.open(1, kId));
    storage::PlaylistMetaSnapshot meta;
    meta.name = QStringLiteral("Demo");
    meta.url = url;
    meta.kind = kind;
    QVERIFY(db.setMeta(meta));
    QList<storage::LiveStreamRow> rows;
    for (int i = 0; i < liveRows; ++i) {
        storage::LiveStreamRow r;
        // Seeded channels get ids from 90000 on and names starting with "Old ", so later queries
        // can pick them out by either one.
        r.streamId = 90000 + i;
        r.name = QStringLiteral("Old %1").arg(i);
        rows.append(r);
    }
    if (!rows.isEmpty())
        QVERIFY(db.insertLiveStreamsBatch(rows));
    // With 0 no stamp is written at all, which is the state of a playlist that was never synced.
    if (lastSync > 0)
        QVERIFY(db.markFullSync(lastSync));
    db.close();
}

// A whole load of the provider's playlist in a session of its own, which
// must finish; the session is gone when this returns.
void completeFullLoad(XtreamStandIn &provider, bool xtream = true)
{
    // A failure in this function returns only to the caller, which would carry on with a
    // half-filled database. Callers that build on the result can check QTest::currentTestFailed()
    // straight after.
    Fixture first(provider);
    if (!xtream)
        first.shortPauses();
    first.session.open(playlistFor(provider.playlistUrl()), xtream);
    QTRY_VERIFY_WITH_TIMEOUT(first.rec.ended(), 20000);
    QCOMPARE(first.rec.events.last(), QStringLiteral("finished"));
}

// Runs SQL on the playlist file through a connection of the test's own.
int scalar(const QString &sql)
{
    return int(testsupport::sqliteFileScalar(storage::PlaylistDb::dbPathFor(kId), sql));
}

void execSql(const QString &sql)
{
    // One fixed name is enough, since the connection is removed before the function returns. The
    // inner block ends the lifetime of the database handle and the query first; removeDatabase()
    // warns and leaves queries unusable while a handle is still alive.
    const QString name = QStringLiteral("tst_playlistsession_exec");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(storage::PlaylistDb::dbPathFor(kId));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY2(q.exec(sql), qPrintable(sql));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Reads the stamp through PlaylistDb rather than plain SQL. It gives -1 when the file cannot be
// opened, so that case is not mistaken for the 0 that tests expect where no load was ever
// completed.
qint64 lastFullSync()
{
    storage::PlaylistDb db;
    if (!db.open(1, kId))
        return -1;
    const qint64 v = db.lastFullSyncAt();
    db.close();
    return v;
}

// Saved before the session opens the playlist, as the choice between serving the cache and loading
// is made there. The call setCache(24, true, false) is the usual way here to force a visible load
// on every open.
void setCache(int refreshHours, bool everyOpen, bool silent)
{
    iptv::cache_config::Settings s;
    s.refreshHours = refreshHours;
    s.refreshOnEveryOpen = everyOpen;
    s.silentSync = silent;
    iptv::cache_config::save(kId, s);
}

// Expected both for a request that is never answered and for a report of the watchdog; the two
// differ in their technical text.
const QString kStalled = QStringLiteral(
    "The server stopped answering. It may be busy, or your connection may be failing. Try again later.");

const QString kConnectionLost = QStringLiteral(
    "The connection to the server was lost while syncing. Check your connection and try again.");

// The requests of one whole load in order, where the empty string is the account request, which
// has no action. mid(0, n) gives the requests of a load that stopped after n of them, and mid(1)
// those of a load that reused the account answer.
const QStringList kFullChain = {"",
                                "get_live_categories",
                                "get_live_streams",
                                "get_vod_categories",
                                "get_vod_streams",
                                "get_series_categories",
                                "get_series"};

struct OfflineGuard
{
    // Offline mode belongs to the whole process. Switching it off in a destructor also covers a
    // QCOMPARE that leaves the test early; otherwise every later test would run offline.
    ~OfflineGuard() { app::OfflineMode::instance()->setActive(false); }
};

} // namespace

class TestPlaylistSession : public QObject
{
    Q_OBJECT

private slots:
    void cacheDecision_data();
    void cacheDecision();
    void changedUrlOrKindWipes_data();
    void changedUrlOrKindWipes();
    void freshDatabaseNotWiped();
    void invalidPublicIdRefused_data();
    void invalidPublicIdRefused();
    void phaseChain();
    void accountReuse_data();
    void accountReuse();
    void accountRejected();
    void failedItemsRequest_data();
    void failedItemsRequest();
    void unfinishedResyncFinishedOnNextOpen();
    void requestFailureSentences_data();
    void requestFailureSentences();
    void storeFailureSentences_data();
    void storeFailureSentences();
    void readOnlyFileSentence_data();
    void readOnlyFileSentence();
    void resyncOnAFullDisk();
    void wrongShapeAnswerKeepsKind_data();
    void wrongShapeAnswerKeepsKind();
    void unparsableAnswerNeverStored_data();
    void unparsableAnswerNeverStored();
    void apiSupportWithoutPasswordOpensAsM3u();
    void watchdogReportsAndLoadGoesOn();
    void staleAfterResetDuringPause_data();
    void staleAfterResetDuringPause();
    void staleAfterReopenDuringPause_data();
    void staleAfterReopenDuringPause();
    void staleAfterResetDuringStore();
    void staleAfterReopenDuringStore();
    void resetClearsActivePlaylist();
    void invalidUrl();
    void destroyWhileStoring();
    void resetDuringLargeStoreReturnsAtOnce();
    void summaryLines();
    void summaryElapsed_data();
    void summaryElapsed();
    void streamUrlsOfOpenPlaylist();
    void resetDuringItemsRequest();
    void m3uLoad();
    void m3uFailures_data();
    void m3uFailures();
    void m3uResetDuringDownload();
    void endToEnd20k();
};

void TestPlaylistSession::cacheDecision_data()
{
    QTest::addColumn<bool>("offline");
    QTest::addColumn<int>("contentRows");
    QTest::addColumn<qint64>("lastSync"); // 0: never synced
    QTest::addColumn<int>("refreshHours");
    QTest::addColumn<bool>("everyOpen");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QStringList>("events");

    // The four possible outcomes of an open. A visible load never says readyToBrowse, while a
    // silent one says it first and syncs behind the page.
    const QStringList failedOnly = {"loadStarted", "failed"};
    const QStringList served = {"loadStarted", "readyToBrowse"};
    const QStringList visible = {"loadStarted", "syncStarting", "finished"};
    const QStringList silentLoad = {"loadStarted", "readyToBrowse", "silentSyncStarted",
                                    "silentSyncFinished"};

    QTest::newRow("offline without content")
        << true << 0 << kNow - kHour << 24 << false << false << failedOnly;
    // Both reasons to load are present, no stamp and refresh on every open, yet offline mode wins
    // as long as there is something to show.
    QTest::newRow("offline with content, stale") << true << 3 << qint64(0) << 24 << true << false << served;
    QTest::newRow("fresh") << false << 3 << kNow - kHour << 24 << false << false << served;
    // A recent stamp does not help when there are no rows: serving this would show an empty page
    // for up to 24 hours.
    QTest::newRow("fresh but empty") << false << 0 << kNow - kHour << 24 << false << false << visible;
    QTest::newRow("never synced") << false << 3 << qint64(0) << 24 << false << false << visible;
    // An interval of 0 is raised to one hour. At 59 minutes the age is 3,540,000 ms, below
    // 3,600,000, so the cache is served. The next row is exactly 3,600,000 ms old and loads, so
    // the limit itself already counts as stale.
    QTest::newRow("0 hours counts as 1, 59 min")
        << false << 3 << kNow - 59 * 60000 << 0 << false << false << served;
    QTest::newRow("0 hours counts as 1, 60 min")
        << false << 3 << kNow - kHour << 0 << false << false << visible;
    // A stamp of 1 is as old as a stamp can be, and with -1 it is still served. Only a missing
    // stamp forces a load then, as the next row shows.
    QTest::newRow("-1 never stale by age") << false << 3 << qint64(1) << -1 << false << false << served;
    QTest::newRow("-1 but never synced") << false << 3 << qint64(0) << -1 << false << false << visible;
    // A long interval is not cut down to a smaller maximum: 599 hours is still fresh and 600 is
    // stale.
    QTest::newRow("600 hours, 599 old")
        << false << 3 << kNow - 599 * kHour << 600 << false << false << served;
    QTest::newRow("600 hours, 600 old")
        << false << 3 << kNow - 600 * kHour << 600 << false << false << visible;
    QTest::newRow("every open") << false << 3 << kNow - kHour << 24 << true << false << visible;
    // Refresh on every open takes precedence over the silent setting, so the user sees the load.
    QTest::newRow("every open with silent") << false << 3 << kNow - kHour << 24 << true << true << visible;
    QTest::newRow("silent, stale by age")
        << false << 3 << kNow - 25 * kHour << 24 << false << true << silentLoad;
    // A silent sync needs content that was completely loaded before. Without a stamp, or without
    // rows as in the next case, the load is a visible one.
    QTest::newRow("silent, never synced") << false << 3 << qint64(0) << 24 << false << true << visible;
    QTest::newRow("silent, fresh but empty") << false << 0 << kNow - kHour << 24 << false << true << visible;
}

void TestPlaylistSession::cacheDecision()
{
    QFETCH(bool, offline);
    QFETCH(int, contentRows);
    QFETCH(qint64, lastSync);
    QFETCH(int, refreshHours);
    QFETCH(bool, everyOpen);
    QFETCH(bool, silent);
    QFETCH(QStringList, events);

    testsupport::TestHome home;
    // Declared before offline mode is switched on further down, so that every way out of the test
    // switches it off again.
    OfflineGuard guard;
    XtreamStandIn provider;
    seedDatabase(provider.playlistUrl(), QStringLiteral("xtream"), contentRows, lastSync);
    setCache(refreshHours, everyOpen, silent);
    app::OfflineMode::instance()->setActive(offline);

    Fixture f(provider);
    f.session.open(playlistFor(provider.playlistUrl()), true);
    // When the cache is served, both events have already been sent by the time open() returns, so
    // there is nothing to wait for. The other outcomes need the event loop.
    if (events.size() > 2 || events.last() == "failed")
        QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 20000);
    QCOMPARE(f.rec.events, events);
    QVERIFY(f.session.xtreamClient() != nullptr); // the pages use it even when nothing loads
    // No request may be made in these cases. The short wait gives a mistaken one time to reach the
    // provider before the empty list is compared.
    if (events == QStringList{"loadStarted", "readyToBrowse"} || offline) {
        QTest::qWait(50);
        QCOMPARE(provider.actions(), QStringList());
    }
    if (offline && contentRows == 0)
        QCOMPARE(
            f.rec.failures.at(0).first,
            QStringLiteral("This playlist has no offline content yet.\nConnect once to download it, then "
                           "it will be available offline."));
}

void TestPlaylistSession::changedUrlOrKindWipes_data()
{
    QTest::addColumn<bool>("changeUrl");
    QTest::addColumn<QString>("reason");
    QTest::newRow("url") << true << "url";
    QTest::newRow("kind") << false << "type";
}

// Opens a playlist whose stored URL or kind no longer matches. The rows, guide and favourites in
// the file belong to another source then and have to go before anything is shown.
void TestPlaylistSession::changedUrlOrKindWipes()
{
    QFETCH(bool, changeUrl);
    QFETCH(QString, reason);
    testsupport::TestHome home;
    testsupport::LogCapture log;
    XtreamStandIn provider;
    const QString storedUrl = changeUrl ? QStringLiteral("http://old.example/get.php?username=a&password=b")
                                        : provider.playlistUrl();
    // Stored as M3U when the kind is what changed: now it opens with API support.
    seedDatabase(storedUrl, changeUrl ? QStringLiteral("xtream") : QStringLiteral("m3u"), 5, kNow - kHour);
    // These rows come from outside the session, so only the wipe can remove them; the load that
    // follows stores neither favourites nor guide programmes.
    execSql("INSERT INTO favorites (type, xtream_id, name) VALUES ('live', 90001, 'Old 1')");
    execSql("INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title) VALUES ('c', 1, 2, 't')");
    {
        // One marker key per settings group. Three of the groups are wiped along with the content,
        // while videosettings stays.
        QSettings s;
        for (const char *group : {"cache", "connection", "epg", "videosettings"})
            s.setValue(QStringLiteral("lumivex/playlist/pl_1/%1/marker").arg(QLatin1String(group)), 1);
    }

    Fixture f(provider);
    // Replaces the fixture's timings as a whole, so neither the injected clock nor the recorded
    // pauses apply in this test. With pauseMs at 0 the steps follow each other without a wait.
    f.session.setTimings([] {
        PlaylistSession::Timings t;
        t.pauseMs = 0;
        return t;
    }());
    f.session.open(playlistFor(provider.playlistUrl()), true);
    // Checked right after open() returns and before the event loop runs, so the wipe has to be
    // part of the open itself.
    QVERIFY(
        log.contains(QStringLiteral("metadata changed reason=%1 name=\"Demo\" wiping content epg favorites "
                                    "settings")
                         .arg(reason)));
    // The wipe made the cache stale at once: a visible load follows.
    QCOMPARE(f.rec.events.mid(0, 2), (QStringList{"loadStarted", "syncStarting"}));
    QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 20000);
    QCOMPARE(f.rec.events.last(), QStringLiteral("finished"));
    // The counts for "before" are taken after the wipe. If they were taken earlier, the summary
    // would compare the new provider's list with the five channels of the old one.
    QCOMPARE(f.rec.before.live, 0);
    QCOMPARE(scalar("SELECT COUNT(*) FROM live_streams WHERE stream_id >= 90000"), 0);
    QCOMPARE(scalar("SELECT COUNT(*) FROM favorites"), 0);
    QCOMPARE(scalar("SELECT COUNT(*) FROM epg_programmes"), 0);
    QSettings s;
    QVERIFY(!s.contains(QStringLiteral("lumivex/playlist/pl_1/cache/marker")));
    QVERIFY(!s.contains(QStringLiteral("lumivex/playlist/pl_1/connection/marker")));
    QVERIFY(!s.contains(QStringLiteral("lumivex/playlist/pl_1/epg/marker")));
    QVERIFY(s.contains(QStringLiteral("lumivex/playlist/pl_1/videosettings/marker")));
}

void TestPlaylistSession::freshDatabaseNotWiped()
{
    testsupport::TestHome home;
    testsupport::LogCapture log;
    XtreamStandIn provider;
    // An empty stored URL and kind mean that nothing is known yet, which is not the same as a
    // change. The content stays, the cache is judged by its age as usual, and the missing values
    // are filled in from the playlist.
    seedDatabase(QString(), QString(), 5, kNow - kHour);
    execSql("INSERT INTO favorites (type, xtream_id, name) VALUES ('live', 90001, 'Old 1')");
    Fixture f(provider);
    f.session.open(playlistFor(provider.playlistUrl()), true);
    QVERIFY(!log.contains(QStringLiteral("metadata changed")));
    QCOMPARE(f.rec.events, (QStringList{"loadStarted", "readyToBrowse"}));
    QCOMPARE(scalar("SELECT COUNT(*) FROM favorites"), 1);
    QCOMPARE(f.session.database()->meta().kind, QStringLiteral("xtream"));
    QCOMPARE(f.session.database()->meta().url, provider.playlistUrl());
}

void TestPlaylistSession::invalidPublicIdRefused_data()
{
    QTest::addColumn<QString>("publicId");
    QTest::newRow("empty") << QString();
    QTest::newRow("path") << QStringLiteral("../evil");
    QTest::newRow("too long") << QString(65, QLatin1Char('a'));
}

// The id is refused before anything else happens: there is no loadStarted, no open database and no
// client. The "../evil" row shows that an id with a path in it is turned away as well.
void TestPlaylistSession::invalidPublicIdRefused()
{
    QFETCH(QString, publicId);
    testsupport::TestHome home;
    XtreamStandIn provider;
    Fixture f(provider);
    auto p = playlistFor(provider.playlistUrl());
    p.publicId = publicId;
    f.session.open(p, true);
    QCOMPARE(f.rec.events, QStringList{"failed"});
    QVERIFY(!f.session.database()->isOpen());
    QVERIFY(f.session.xtreamClient() == nullptr);
}

void TestPlaylistSession::phaseChain()
{
    testsupport::TestHome home;
    testsupport::XtreamCatalogueSpec spec;
    spec.liveStreams = 30;
    XtreamStandIn provider(spec);
    // Unnamed categories are skipped without using up a sort index; items
    // without their id are dropped.
    XtreamFault cats;
    // Traced through the store: B takes sort index 0, the category with an empty name and the one
    // without a name are skipped, NoId takes 1 and A takes 2. That leaves three rows with no gap
    // in the order.
    cats.body = QByteArray(
        R"([{"category_id":"5","category_name":"B"},{"category_id":"6","category_name":""},)"
        R"({"category_id":"7"},{"category_name":"NoId"},{"category_id":"9","category_name":"A"}])");
    provider.setFault(QStringLiteral("get_live_categories"), cats);
    XtreamFault live;
    // An id may come as a number or as a string, so 1 and "3" are both stored. The middle entry
    // has no id, which leaves two channels.
    live.body =
        QByteArray(R"([{"stream_id":1,"name":"One"},{"name":"No id"},{"stream_id":"3","name":"Three"}])");
    provider.setFault(QStringLiteral("get_live_streams"), live);
    // An empty categories answer stores none for the kind, and the load goes on.
    XtreamFault noVodCats;
    noVodCats.body = QByteArray("[]");
    provider.setFault(QStringLiteral("get_vod_categories"), noVodCats);

    Fixture f(provider);
    f.session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 20000);
    QCOMPARE(f.rec.events, (QStringList{"loadStarted", "syncStarting", "finished"}));
    // Each request is made once and strictly in this order. The empty answer for the movie
    // categories neither ends the chain nor repeats a request.
    QCOMPARE(provider.actions(), kFullChain);
    QVERIFY(f.rec.subtitles.contains(QStringLiteral("Saving 0 categories")));
    QCOMPARE(scalar("SELECT COUNT(*) FROM categories WHERE type = 'vod'"), 0);
    // Six pauses of 800 ms, each after a store and before the next request.
    const QList<QPair<int, int>> expectedPauses = {{800, 2}, {800, 3}, {800, 4},
                                                   {800, 5}, {800, 6}, {800, 7}};
    QCOMPARE(f.pauses, expectedPauses);
    QCOMPARE(f.rec.titles,
             (QStringList{"Loading Live TV", "Loading channels", "Loading Movies", "Loading movies",
                          "Loading Series", "Loading series", "Finishing up"}));
    QCOMPARE(f.rec.subtitles.first(), QStringLiteral("Connecting to server…"));
    QVERIFY(f.rec.subtitles.contains(QStringLiteral("Saving 3 categories")));
    QVERIFY(f.rec.subtitles.contains(QStringLiteral("0 / 2  \u00B7  0%")));
    // The first total reported is 2, the number of channels. Saving the three categories before
    // them therefore shows a text without a total.
    QCOMPARE(f.rec.totals.first(), 2);

    QCOMPARE(scalar("SELECT COUNT(*) FROM categories WHERE type = 'live'"), 3);
    QCOMPARE(scalar("SELECT sort_index FROM categories WHERE type = 'live' AND name = 'B'"), 0);
    QCOMPARE(scalar("SELECT sort_index FROM categories WHERE type = 'live' AND name = 'NoId'"), 1);
    // A category without an id is stored all the same. COALESCE makes the check accept either NULL
    // or 0 in that column.
    QCOMPARE(scalar("SELECT COALESCE(xtream_id, 0) FROM categories WHERE type = 'live' AND name = 'NoId'"),
             0);
    QCOMPARE(scalar("SELECT sort_index FROM categories WHERE type = 'live' AND name = 'A'"), 2);
    QCOMPARE(f.rec.after.live, 2);
    QCOMPARE(f.rec.after.vod, spec.movies);
    QCOMPARE(f.rec.after.series, spec.series);
    // The database was empty before, so every stored channel counts as added.
    QCOMPARE(f.rec.diff.live.added.size(), 2);
    QCOMPARE(lastFullSync() > 0, true);
}

void TestPlaylistSession::accountReuse_data()
{
    QTest::addColumn<qint64>("age");
    QTest::addColumn<bool>("withUser");
    QTest::addColumn<bool>("reused");
    // An account answer can be used again while it is less than 30,000 ms old: 29,999 is reused
    // and 30,000 is not. Without a user name it is never reused, not even at age 0.
    QTest::newRow("29999 ms") << qint64(29999) << true << true;
    QTest::newRow("30000 ms") << qint64(30000) << true << false;
    QTest::newRow("no user name") << qint64(0) << false << false;
}

void TestPlaylistSession::accountReuse()
{
    QFETCH(qint64, age);
    QFETCH(bool, withUser);
    QFETCH(bool, reused);
    testsupport::TestHome home;
    XtreamStandIn provider;
    Fixture f(provider);
    qint64 now = kNow;
    PlaylistSession::Timings t;
    // The clock reads a local variable, so the test can move time on between handing over the
    // account answer and opening the playlist. The timings have to be set before
    // setPrevalidatedSession(), which notes the time of the answer.
    t.clock = [&now] { return now; };
    t.schedulePause = [](int, std::function<void()> step) { QTimer::singleShot(0, step); };
    f.session.setTimings(t);

    xtreamcodes::GeneralInformation info;
    if (withUser)
        info.userInfo.username = QStringLiteral("user");
    info.userInfo.auth = true;
    f.session.setPrevalidatedSession(info);
    now += age;
    f.session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 20000);
    QCOMPARE(f.rec.events.last(), QStringLiteral("finished"));
    // The account request is the one with an empty action. With a reused answer the first request
    // names an action, and six requests remain of the usual seven.
    QCOMPARE(provider.actions().first().isEmpty(), !reused);
    QCOMPARE(provider.actions().size(), reused ? 6 : 7);
}

void TestPlaylistSession::accountRejected()
{
    testsupport::TestHome home;
    testsupport::LogCapture log;
    XtreamStandIn provider;
    auto account = provider.account();
    // The provider still answers normally; only the auth field in the answer says no. The load has
    // to stop on the content of the answer, not on a network error.
    account.auth = 0;
    provider.setAccount(account);
    Fixture f(provider);
    f.session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 20000);
    QCOMPARE(f.rec.events, (QStringList{"loadStarted", "syncStarting", "failed"}));
    QCOMPARE(f.rec.failures.at(0).first,
             QStringLiteral("The server rejected the credentials for this playlist."));
    QVERIFY(log.contains(QStringLiteral("auth"), logger::Severity::Warning,
                         QStringLiteral("auth rejected name=\"Demo\"")));
    // Only the account request was made. No list is asked for with credentials the server has just
    // turned down.
    QCOMPARE(provider.actions(), QStringList{QString()});
    // The answer is kept all the same.
    QVERIFY(f.session.accountInformation().userInfo.auth.has_value());
}

void TestPlaylistSession::failedItemsRequest_data()
{
    QTest::addColumn<XtreamFault>("fault");
    QTest::addColumn<QString>("message");
    const QString serverError = QStringLiteral("The server returned an error while syncing.");
    XtreamFault status;
    status.status = 500;
    XtreamFault html;
    html.notJson = true;
    XtreamFault cut;
    cut.cutAfterBytes = 40;
    QTest::newRow("status 500") << status << serverError;
    QTest::newRow("html page") << html << serverError;
    QTest::newRow("cut body") << cut << kConnectionLost;
}

void TestPlaylistSession::failedItemsRequest()
{
    QFETCH(XtreamFault, fault);
    QFETCH(QString, message);
    testsupport::TestHome home;
    XtreamStandIn provider;
    // Refresh on every open makes the second load certain, however fresh the first one has left
    // the cache.
    setCache(24, true, false);
    completeFullLoad(provider);
    if (QTest::currentTestFailed())
        return;
    const qint64 stamp = lastFullSync();
    QVERIFY(stamp > 0);
    // A recognisable old stamp. If the failing load wrote a new one it would be the current time,
    // and the comparison with 123 at the end would show it.
    execSql("UPDATE meta SET value = '123' WHERE key = 'last_full_sync_at'");

    // The second load meets a new live list and new movie categories, then the movie items fail.
    testsupport::XtreamCatalogueSpec changed;
    // Another seed and other counts give the second load data that differs from the first, so each
    // table tells which of the two loads its rows come from.
    changed.seed = 77;
    changed.liveStreams = 9;
    changed.vodCategories = 5;
    testsupport::XtreamCatalogue next(changed);
    XtreamFault live;
    live.body = next.liveStreamsJson();
    provider.setFault(QStringLiteral("get_live_streams"), live);
    XtreamFault vodCats;
    vodCats.body = next.vodCategoriesJson();
    provider.setFault(QStringLiteral("get_vod_categories"), vodCats);
    provider.setFault(QStringLiteral("get_vod_streams"), fault);
    // Leaves only the second load's requests in the list that is compared below.
    provider.clearRequests();

    Fixture f(provider);
    f.session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 20000);
    // Time for a second failure or a repeated request to show up before the lists are compared.
    QTest::qWait(50);
    QCOMPARE(f.rec.events, (QStringList{"loadStarted", "syncStarting", "failed"}));
    QCOMPARE(f.rec.failures.size(), 1);
    QCOMPARE(f.rec.failures.at(0).first, message);
    // The technical text has to be there, but without the password that is part of the playlist's
    // URL.
    QVERIFY(!f.rec.failures.at(0).second.isEmpty());
    QVERIFY(!f.rec.failures.at(0).second.contains(QLatin1String("password=pass")));
    // Each step once, and none after the one that failed. Every fault of
    // this table answers with a status line (the cut body closes only after
    // its first bytes), so the network layer has no reason to send a request
    // again: a repeat would be the session's own.
    QCOMPARE(provider.actions(), (QStringList{"", "get_live_categories", "get_live_streams",
                                              "get_vod_categories", "get_vod_streams"}));

    // Each kind is stored by itself. The kinds before the failure hold the new data, 9 channels
    // and 5 movie categories, and those after it keep the old. The stamp stays at 123 because the
    // load as a whole was not completed.
    QCOMPARE(scalar("SELECT COUNT(*) FROM live_streams"), 9);
    QCOMPARE(scalar("SELECT COUNT(*) FROM categories WHERE type = 'vod'"), 5);
    QCOMPARE(scalar("SELECT COUNT(*) FROM vod_streams"), provider.catalogue().spec().movies);
    QCOMPARE(scalar("SELECT COUNT(*) FROM series"), provider.catalogue().spec().series);
    QCOMPARE(lastFullSync(), qint64(123));
}

void TestPlaylistSession::unfinishedResyncFinishedOnNextOpen()
{
    testsupport::TestHome home;
    XtreamStandIn provider;
    setCache(24, true, false);
    completeFullLoad(provider);
    if (QTest::currentTestFailed())
        return;
    // A re-sync stores live channels, then the movies fail: channels of the
    // new load and movies of the old one side by side, each whole.
    XtreamFault failure;
    failure.status = 500;
    provider.setFault(QStringLiteral("get_vod_streams"), failure);
    {
        // The block ends this session before the next one opens the file, as if the program had
        // been closed in between.
        Fixture f(provider);
        f.session.open(playlistFor(provider.playlistUrl()), true);
        QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 20000);
        QCOMPARE(f.rec.events.last(), QStringLiteral("failed"));
    }

    // Opened again within the refresh interval of the last whole load.
    provider.clearFaults();
    // From here on, age alone decides whether to load. The stamp is set to one hour old against an
    // interval of 24, so by age the cache would be served.
    setCache(24, false, false);
    execSql(QStringLiteral("UPDATE meta SET value = '%1' WHERE key = 'last_full_sync_at'").arg(kNow - kHour));
    provider.clearRequests();
    {
        Fixture f(provider);
        f.session.open(playlistFor(provider.playlistUrl()), true);
        QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 20000);
        // A visible, complete load takes place despite the fresh stamp. The session has to know
        // from the file that the last load stopped halfway, since this is a new session with
        // nothing in memory.
        QCOMPARE(f.rec.events, (QStringList{"loadStarted", "syncStarting", "finished"}));
        QCOMPARE(provider.actions(), kFullChain);
    }

    // Whole again: the open after that serves it.
    execSql(QStringLiteral("UPDATE meta SET value = '%1' WHERE key = 'last_full_sync_at'").arg(kNow - kHour));
    provider.clearRequests();
    Fixture f(provider);
    // The same stamp and settings as before, but now the cache is served without a request. The
    // completed load has ended the unfinished state; otherwise every open would load again.
    f.session.open(playlistFor(provider.playlistUrl()), true);
    QCOMPARE(f.rec.events, (QStringList{"loadStarted", "readyToBrowse"}));
    QCOMPARE(provider.actions(), QStringList());
}

void TestPlaylistSession::requestFailureSentences_data()
{
    QTest::addColumn<QString>("url"); // empty: the provider's
    QTest::addColumn<XtreamFault>("fault");
    QTest::addColumn<QString>("message");
    XtreamFault cut;
    cut.cutAfterBytes = 40;
    XtreamFault reset;
    reset.resetEarly = true;
    XtreamFault closed;
    closed.closeEarly = true;
    QTest::newRow("cut answer") << QString() << cut << kConnectionLost;
    QTest::newRow("reset") << QString() << reset << kConnectionLost;
    QTest::newRow("closed without answer") << QString() << closed << kConnectionLost;
    XtreamFault stalled;
    stalled.neverAnswer = true;
    QTest::newRow("stalled") << QString() << stalled << kStalled;
    // The port belongs to no listener, so the connection is refused at once. This and the next row
    // never reach the provider, and the fault they carry is the default one.
    QTest::newRow("refused") << QStringLiteral("http://127.0.0.1:%1/get.php?username=user&password=pass")
                                    .arg(testsupport::closedLoopbackPort())
                             << XtreamFault{}
                             << QStringLiteral(
                                    "The server could not be reached: it refused the connection. It "
                                    "may be down, or the playlist's address may be wrong.");
    // Names under .invalid are reserved and never resolve, so the lookup fails on every machine
    // with a working resolver.
    QTest::newRow("unknown host") << QStringLiteral("http://no-such-provider.invalid/get.php?username=user&"
                                                    "password=pass")
                                  << XtreamFault{}
                                  << QStringLiteral(
                                         "The server could not be reached: its name was not found. "
                                         "Check the playlist's address and your connection.");
}

void TestPlaylistSession::requestFailureSentences()
{
    QFETCH(QString, url);
    QFETCH(XtreamFault, fault);
    QFETCH(QString, message);
    testsupport::TestHome home;
    XtreamStandIn provider;
    // Set on the channel list, the third request, so the account and the categories have been
    // answered normally before the connection goes wrong.
    provider.setFault(QStringLiteral("get_live_streams"), fault);
    Fixture f(provider);
    f.session.open(playlistFor(url.isEmpty() ? provider.playlistUrl() : url), true);
    // Longer than the fixture's phase timeout of 30,000 ms, so that the stalled row can end by
    // itself.
    QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 60000);
    QCOMPARE(f.rec.events.last(), QStringLiteral("failed"));
    QCOMPARE(f.rec.failures.size(), 1);
    QCOMPARE(f.rec.failures.at(0).first, message);
    // The technical text tells what happened too, never a status that was fine.
    const QString technical = f.rec.failures.at(0).second;
    // A report from the watchdog has an empty technical text. For the stalled row this check
    // therefore also says that the request itself failed, not merely that the phase took long.
    QVERIFY2(!technical.isEmpty() && !technical.contains(QLatin1String("status code 200")),
             qPrintable(technical));
}

void TestPlaylistSession::storeFailureSentences_data()
{
    QTest::addColumn<bool>("xtream");    // else: the M3U road
    QTest::addColumn<QString>("pragma"); // on the writer's connection
    QTest::addColumn<QString>("message");
    const QString diskFull = QStringLiteral(
        "Couldn't save the playlist to the cache: the disk is full. Free some space and try again.");
    const QString cannotWrite = QStringLiteral("Couldn't save the playlist to the cache: the cache file "
                                               "cannot be written. Check that its folder can be written to.");
    // Both ways of loading have to lead to the same two sentences, so each case is built once for
    // a provider with an API and once for an M3U playlist.
    for (const bool xtream : {true, false}) {
        const char *road = xtream ? "xtream" : "m3u";
        // The file may not grow past its size: the disk is full.
        QTest::addRow("%s disk full", road)
            << xtream << QStringLiteral("PRAGMA max_page_count = 1") << diskFull;
        QTest::addRow("%s writes refused", road)
            << xtream << QStringLiteral("PRAGMA query_only = 1") << cannotWrite;
    }
}

void TestPlaylistSession::storeFailureSentences()
{
    QFETCH(bool, xtream);
    QFETCH(QString, pragma);
    QFETCH(QString, message);
    testsupport::TestHome home;
    testsupport::XtreamCatalogueSpec spec;
    // Enough channels that the store needs new pages. With a handful of rows the space already in
    // the file could be enough, and the store would succeed under the page limit.
    spec.liveStreams = 3000;
    XtreamStandIn provider(spec);
    // The setup runs on connections as they are made, and the role picks out the writer of the
    // sync. The session's other connections work normally, so the playlist opens and the failure
    // comes only when the content is stored.
    storage::setConnectionSetup([pragma](QSqlDatabase &db, storage::ConnectionRole role) {
        if (role == storage::ConnectionRole::SyncWriter)
            QSqlQuery(db).exec(pragma);
    });
    // The setup is shared by the whole process and has to be taken back on every way out. The
    // guard stands before the fixture, so the session is destroyed first and the setup is cleared
    // after it.
    struct SetupGuard
    {
        ~SetupGuard() { storage::setConnectionSetup({}); }
    } guard;
    Fixture f(provider);
    f.shortPauses();
    f.session.open(playlistFor(provider.playlistUrl()), xtream);
    QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 60000);
    QCOMPARE(f.rec.events.last(), QStringLiteral("failed"));
    QCOMPARE(f.rec.failures.size(), 1);
    QCOMPARE(f.rec.failures.at(0).first, message);
    f.session.reset();
}

// A playlist file made read-only, synced again by a second process that may
// not write it: as a person whose cache file lost its write permission. The
// second process meets the permissions from its first instruction on, and has
// never opened the file for writing (a process that had keeps a writable
// descriptor that SQLite may hand to a later connection of the same file).
constexpr char kReadOnlyChildUrl[] = "LUMIVEX_TEST_READ_ONLY_CHILD";
// The two variables are the child's only input. The first holds the playlist's URL, and its mere
// presence makes main() run as the child; the second is "1" for the API and anything else for M3U.
constexpr char kReadOnlyChildXtream[] = "LUMIVEX_TEST_READ_ONLY_XTREAM";

// The second process: opens the playlist, whose settings sync it on every
// open, and prints how the sync ended ("failed\t<sentence>" or the event).
int runReadOnlyChild(int argc, char **argv)
{
    // Comes before the application object and before any file is opened.
    const bool permissionsApply = testsupport::meetFilePermissionsFromNowOn();
    QCoreApplication app(argc, argv);
    testsupport::applyApplicationIdentity();
    QTextStream out(stdout);
    // Where permissions do not apply to the process the sync would simply succeed. Exit code 2
    // makes the parent's check fail with a clear cause instead.
    if (!permissionsApply) {
        out << "this process may still write any file\n";
        return 2;
    }
    PlaylistSession session(nullptr);
    PlaylistSession::Timings timings;
    timings.pauseMs = 1;
    timings.clock = [] { return kNow; };
    session.setTimings(timings);
    // The lambda's answer is flushed before exit() is called, so the line is in the pipe before
    // the process ends. exit() only ends the event loop; control then returns to the code after
    // exec().
    QObject::connect(&session, &PlaylistSession::failed, &app, [&](const QString &message, const QString &) {
        out << "failed\t" << message << "\n";
        out.flush();
        app.exit(0);
    });
    QObject::connect(&session, &PlaylistSession::finished, &app, [&] {
        out << "finished\n";
        out.flush();
        app.exit(0);
    });
    session.open(playlistFor(qEnvironmentVariable(kReadOnlyChildUrl)),
                 qEnvironmentVariable(kReadOnlyChildXtream) == QLatin1String("1"));
    const int status = app.exec();
    session.reset();
    return status;
}

void TestPlaylistSession::readOnlyFileSentence_data()
{
    QTest::addColumn<bool>("xtream"); // else: the M3U road
    QTest::newRow("xtream") << true;
    QTest::newRow("m3u") << false;
}

void TestPlaylistSession::readOnlyFileSentence()
{
    QFETCH(bool, xtream);
    testsupport::TestHome home;
    testsupport::XtreamCatalogueSpec spec;
    spec.liveStreams = 3000;
    XtreamStandIn provider(spec);
    // The first load needs a writable file, so it runs before the permission is taken away. The
    // child then meets a complete playlist and has to sync over it.
    completeFullLoad(provider, xtream);
    // Read by the child. Without refresh on every open it would find a fresh cache, serve it and
    // never try to write.
    setCache(24, true, false);
    const testsupport::ReadOnlyFile readOnly(storage::PlaylistDb::dbPathFor(kId));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // the test home included
    env.insert(QString::fromLatin1(kReadOnlyChildUrl), provider.playlistUrl());
    env.insert(QString::fromLatin1(kReadOnlyChildXtream), xtream ? QStringLiteral("1") : QStringLiteral("0"));
    child.setProcessEnvironment(env);
    // Only standard output is read as the result. Warnings on standard error go to the test's own
    // output, where they help to explain a failure and cannot mix with the sentence.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Starts this same test program without arguments; the environment alone decides that it runs
    // as the child.
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    // The wait keeps this process's event loop running while the child sends its requests to the
    // provider here. waitForFinished() would block the thread instead.
    QTRY_VERIFY_WITH_TIMEOUT(child.state() == QProcess::NotRunning, 90000);
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    const QString said = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(said, QStringLiteral("failed\tCouldn't save the playlist to the cache: the cache file cannot be "
                                  "written. Check that its folder can be written to."));
}

// A re-sync of a playlist already loaded, on a disk that is full: the
// write-ahead log cannot grow, the commit fails, and the sentence says so.
void TestPlaylistSession::resyncOnAFullDisk()
{
    testsupport::TestHome home;
    testsupport::XtreamCatalogueSpec spec;
    spec.liveStreams = 3000;
    XtreamStandIn provider(spec);
    completeFullLoad(provider);
    setCache(24, true, false);
    // Room for the shared-memory index the reopened file needs, not for
    // the catalogue written again.
    const testsupport::FileSizeLimit full(40 * 1024);
    // The limit of 40,960 bytes has to be in force, or the sync would finish and the failure check
    // would point at the session. SQLite's shared-memory index grows in steps of 32,768 bytes, so
    // one step fits. It is set only after the first load, which needs all the room it can get.
    QVERIFY(full.isSet());
    Fixture f(provider);
    f.session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 60000);
    QCOMPARE(f.rec.events.last(), QStringLiteral("failed"));
    QCOMPARE(f.rec.failures.size(), 1);
    QCOMPARE(f.rec.failures.at(0).first,
             QStringLiteral("Couldn't save the playlist to the cache: the disk is full. Free some space and "
                            "try again."));
}

void TestPlaylistSession::wrongShapeAnswerKeepsKind_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("words"); // in the technical text; empty: the load finishes
    QTest::addColumn<QString>("countSql");
    // Each request with the query that counts what it fills. The count is how the test sees that
    // the stored kind was left alone.
    const QList<QPair<QString, QString>> kinds = {
        {"get_live_categories", "SELECT COUNT(*) FROM categories WHERE type = 'live'"},
        {"get_live_streams", "SELECT COUNT(*) FROM live_streams"},
        {"get_vod_categories", "SELECT COUNT(*) FROM categories WHERE type = 'vod'"},
        {"get_vod_streams", "SELECT COUNT(*) FROM vod_streams"},
        {"get_series_categories", "SELECT COUNT(*) FROM categories WHERE type = 'series'"},
        {"get_series", "SELECT COUNT(*) FROM series"},
    };
    // Answers that are valid JSON and arrive with a normal status, but are not a usable list. Six
    // of them for each of the six requests give 36 rows; the two explicit empty lists are added
    // below.
    const QList<std::tuple<QByteArray, QByteArray, QString>> answers = {
        {"expired account", "{\"user_info\":{\"auth\":0,\"status\":\"Expired\"}}",
         "The provider refused the request: Expired"},
        {"error object", "{\"error\":\"Too many connections\"}",
         "The provider refused the request: Too many connections"},
        {"empty object", "{}", "The provider answered with an empty object instead of a list."},
        // A list whose entries carry neither a name nor an id: nothing usable.
        {"no usable entry", "[{\"num\":1},{\"num\":2}]", "holds no usable entry"},
        // A list of nulls is no statement that the kind is empty.
        {"list of null", "[null]", "holds no usable entry"},
        {"list of nulls", " [ null , null ]\n", "holds no usable entry"},
    };
    for (const auto &[action, sql] : kinds) {
        for (const auto &[label, body, words] : answers) {
            // The name is put together from the action and the label, so a failing row tells which
            // request got which answer.
            QTest::addRow("%s %s", qPrintable(action), label.constData()) << action << body << words << sql;
        }
    }
    // Only an explicit empty list empties a kind.
    QTest::newRow("get_vod_streams explicit empty list")
        << QStringLiteral("get_vod_streams") << QByteArray("[]") << QString()
        << QStringLiteral("SELECT COUNT(*) FROM vod_streams");
    QTest::newRow("get_live_categories explicit empty list with blanks")
        << QStringLiteral("get_live_categories") << QByteArray(" [ \r\n ] ") << QString()
        << QStringLiteral("SELECT COUNT(*) FROM categories WHERE type = 'live'");
}

void TestPlaylistSession::wrongShapeAnswerKeepsKind()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, body);
    QFETCH(QString, words);
    QFETCH(QString, countSql);
    testsupport::TestHome home;
    testsupport::LogCapture log;
    XtreamStandIn provider;
    setCache(24, true, false);
    completeFullLoad(provider);
    if (QTest::currentTestFailed())
        return;
    execSql("UPDATE meta SET value = '123' WHERE key = 'last_full_sync_at'");
    // Must be above 0: with an empty table, "unchanged" and "emptied" would look the same.
    const int stored = scalar(countSql);
    QVERIFY(stored > 0);
    XtreamFault fault;
    fault.body = body;
    provider.setFault(action, fault);

    Fixture f(provider);
    f.session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 20000);
    QTest::qWait(50);
    // An explicit empty list is a proper answer. The load finishes and the kind is empty
    // afterwards, unlike with the refused shapes below.
    if (words.isEmpty()) {
        QCOMPARE(f.rec.events.last(), QStringLiteral("finished"));
        QCOMPARE(scalar(countSql), 0);
        return;
    }
    QCOMPARE(f.rec.events, (QStringList{"loadStarted", "syncStarting", "failed"}));
    QCOMPARE(f.rec.failures.at(0).first, QStringLiteral("The server returned an error while syncing."));
    QVERIFY2(f.rec.failures.at(0).second.contains(words), qPrintable(f.rec.failures.at(0).second));
    // The rows of the earlier load are all still there, so the answer was judged before anything
    // was deleted.
    QCOMPARE(scalar(countSql), stored);
    QCOMPARE(lastFullSync(), qint64(123));
}

void TestPlaylistSession::unparsableAnswerNeverStored_data()
{
    QTest::addColumn<QString>("action");
    // How many requests are made before the load stops, the failing one included. The series
    // categories are the sixth in the chain, after the account and the two live and two movie
    // requests.
    QTest::addColumn<int>("requests");
    QTest::newRow("account") << QString() << 1;
    QTest::newRow("live categories") << QStringLiteral("get_live_categories") << 2;
    QTest::newRow("series categories") << QStringLiteral("get_series_categories") << 6;
}

void TestPlaylistSession::unparsableAnswerNeverStored()
{
    QFETCH(QString, action);
    QFETCH(int, requests);
    testsupport::TestHome home;
    testsupport::LogCapture log;
    XtreamStandIn provider;
    setCache(24, true, false);
    completeFullLoad(provider);
    if (QTest::currentTestFailed())
        return;
    // Marks the stamp of the first load, so a stamp written by the failing one would stand out.
    execSql("UPDATE meta SET value = '123' WHERE key = 'last_full_sync_at'");
    const auto &spec = provider.catalogue().spec();
    XtreamFault portal; // a captive portal's page with status 200
    portal.notJson = true;
    provider.setFault(action, portal);
    provider.clearRequests();

    Fixture f(provider);
    // A new session holds no account information: it asks the server again.
    f.session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 20000);
    QTest::qWait(50);
    QCOMPARE(f.rec.events, (QStringList{"loadStarted", "syncStarting", "failed"}));
    QCOMPARE(f.rec.failures.at(0).first, QStringLiteral("The server returned an error while syncing."));
    QVERIFY(!f.rec.failures.at(0).second.isEmpty());
    QVERIFY(log.contains(QStringLiteral("playlists"), logger::Severity::Warning,
                         QStringLiteral("sync failed name=\"Demo\" error=")));
    // The chain breaks off right at the answer that could not be read. For the account it is the
    // single empty action.
    QCOMPARE(provider.actions(), kFullChain.mid(0, requests));
    // The failing kind keeps its categories: the page never became an empty list.
    QCOMPARE(scalar("SELECT COUNT(*) FROM categories WHERE type = 'live'"), spec.liveCategories);
    QCOMPARE(scalar("SELECT COUNT(*) FROM categories WHERE type = 'series'"), spec.seriesCategories);
    QCOMPARE(scalar("SELECT COUNT(*) FROM live_streams"), spec.liveStreams);
    QCOMPARE(lastFullSync(), qint64(123));
}

void TestPlaylistSession::apiSupportWithoutPasswordOpensAsM3u()
{
    testsupport::TestHome home;
    testsupport::LogCapture log;
    XtreamStandIn provider;
    seedDatabase(QString(), QString(), 0, 0);
    Fixture f(provider);
    QUrl url(provider.playlistUrl());
    QUrlQuery query(url);
    // Without a password there is nothing to log in with, so the playlist is treated as M3U
    // although the caller passes true.
    query.removeAllQueryItems(QStringLiteral("password"));
    url.setQuery(query);
    f.session.open(playlistFor(url.toString()), true);
    // The opening line tells the argument; the kind follows the URL.
    QVERIFY(log.contains(QStringLiteral("opening name=\"Demo\" kind=xtream")));
    // Everything that follows from the kind has to agree: the flag, the absence of a client, and
    // the kind stored in the database. A stored "xtream" would look like a change of kind on a
    // later open.
    QVERIFY(!f.session.isXtream());
    QVERIFY(f.session.xtreamClient() == nullptr);
    QCOMPARE(f.session.database()->meta().kind, QStringLiteral("m3u"));
    // Stops the load that open() has started; this test is only about how the playlist was opened.
    f.session.reset();
}

void TestPlaylistSession::watchdogReportsAndLoadGoesOn()
{
    testsupport::TestHome home;
    testsupport::LogCapture log;
    XtreamStandIn provider;
    XtreamFault slow;
    // Six times the watchdog's 100 ms, so it certainly fires during this request, while the answer
    // still comes.
    slow.delayMs = 600;
    provider.setFault(QStringLiteral("get_live_categories"), slow);
    Fixture f(provider, 100);
    f.session.open(playlistFor(provider.playlistUrl()), true);
    // ended() would already be true at the watchdog's first report, so the wait is for "finished"
    // alone.
    QTRY_VERIFY_WITH_TIMEOUT(f.rec.events.contains("finished"), 120000);
    // The slow step is reported; on a busy machine another step may outlast
    // the short watchdog too, and is reported the same way.
    const QStringList events = f.rec.events;
    // With one report the list is loadStarted, syncStarting, failed, finished: four events.
    // Everything between the second and the last has to be a report.
    QVERIFY2(events.size() >= 4 && events.first() == "loadStarted" && events.at(1) == "syncStarting" &&
                 events.last() == "finished",
             qPrintable(events.join(u',')));
    for (qsizetype i = 2; i + 1 < events.size(); ++i)
        QCOMPARE(events.at(i), QStringLiteral("failed"));
    // Three of the events are not reports: the two at the start and the one at the end. Four
    // events therefore mean exactly one failure.
    QCOMPARE(f.rec.failures.size(), events.size() - 3);
    for (const auto &failure : std::as_const(f.rec.failures)) {
        // A report of the watchdog carries no technical text, since no request has failed at that
        // point.
        QCOMPARE(failure.first, kStalled);
        QCOMPARE(failure.second, QString());
    }
    QVERIFY(log.contains(QStringLiteral("sync phase timed out name=\"Demo\"")));
    // The late answer was used and no request was repeated, so the watchdog only reports and does
    // not interfere with the load.
    QCOMPARE(provider.actions(), kFullChain);
}

// Runs the held pauses of a load until the given one (1 = after the live
// categories, 6 = after the series items, before the finish) is pending.
bool holdUntilPause(Fixture &f, int pause)
{
    // For pause 3 the loop waits for the first step and runs it, does the same with the second,
    // and leaves the third in heldSteps. Each step is taken out of the list before it is called,
    // so the next one to arrive is again the only one and the size check holds. The result is
    // false when a pause does not come within 20 seconds.
    for (int i = 1; i <= pause; ++i) {
        if (!QTest::qWaitFor([&] { return f.heldSteps.size() == 1; }, 20000))
            return false;
        if (i < pause)
            f.heldSteps.takeFirst()();
    }
    return true;
}

void TestPlaylistSession::staleAfterResetDuringPause_data()
{
    QTest::addColumn<int>("pause");
    for (int pause = 1; pause <= 6; ++pause)
        QTest::addRow("pause %d", pause) << pause;
}

void TestPlaylistSession::staleAfterResetDuringPause()
{
    QFETCH(int, pause);
    testsupport::TestHome home;
    XtreamStandIn provider;
    Fixture f(provider);
    f.holdPauses = true;
    f.session.open(playlistFor(provider.playlistUrl()), true);
    QVERIFY(holdUntilPause(f, pause));
    f.session.reset();
    // Taken after the reset, so that anything the reset itself sends is not counted against the
    // step that runs late.
    const QStringList before = f.rec.events;
    const QStringList titles = f.rec.titles;
    // The pause of a load that no longer exists comes to its end. The step has to notice this and
    // do nothing: no request, no title and no event.
    for (auto &step : f.heldSteps)
        step();
    QTest::qWait(100);
    QCOMPARE(f.rec.events, before);
    QCOMPARE(f.rec.titles, titles); // the finish phase did not start either
    // Before pause n there were n + 1 requests, because the account request has no pause after it.
    // Pause 6 comes after the whole chain of seven.
    QCOMPARE(provider.actions(), kFullChain.mid(0, pause + 1));
    // Even at the last pause, with all the content stored, there is no stamp yet. It belongs to
    // the finish, which never ran.
    QCOMPARE(lastFullSync(), qint64(0));
}

void TestPlaylistSession::staleAfterReopenDuringPause_data()
{
    QTest::addColumn<int>("pause");
    QTest::newRow("after the movie categories") << 3;
    QTest::newRow("before the finish") << 6;
}

void TestPlaylistSession::staleAfterReopenDuringPause()
{
    QFETCH(int, pause);
    testsupport::TestHome home;
    XtreamStandIn provider;
    Fixture f(provider);
    f.holdPauses = true;
    const auto playlist = playlistFor(provider.playlistUrl());
    f.session.open(playlist, true);
    QVERIFY(holdUntilPause(f, pause));
    QCOMPARE(provider.actions().size(), pause + 1);
    // Taken out of the list and kept, so the test decides when the old pause ends. Pauses of the
    // new load are no longer held and run by themselves.
    auto oldStep = f.heldSteps.takeFirst();
    f.holdPauses = false;
    provider.clearRequests();
    f.rec = Recorder{}; // its connections stay

    f.session.open(playlist, true);
    // A load is active again at this moment, so the old step cannot tell from "is something
    // loading" that it is out of date. It has to know which load it belongs to, or it would drive
    // the new one a step further.
    oldStep(); // the earlier load's pause ends inside the new load
    QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 20000);
    QTest::qWait(100);
    // One chain only: the new load's, each request once.
    QCOMPARE(f.rec.events.count("finished"), 1);
    // The account answer of the first load is reused (taken moments ago).
    QCOMPARE(provider.actions(), kFullChain.mid(1));
}

void TestPlaylistSession::staleAfterResetDuringStore()
{
    testsupport::TestHome home;
    XtreamStandIn provider;
    Fixture f(provider);
    bool resetDone = false;
    // The reset comes from inside a signal of the session, while a store is under way. The flag is
    // set before the call and keeps later progress signals from resetting again.
    QObject::connect(&f.session, &PlaylistSession::syncProgress, &f.session, [&] {
        if (!resetDone) {
            resetDone = true;
            f.session.reset(); // waits for the running store
        }
    });
    f.session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(resetDone, 20000);
    const QStringList events = f.rec.events;
    const int pauses = int(f.pauses.size());
    // Long enough for a result of the store that arrives late to be delivered. It must not lead to
    // a pause, an event or the next request.
    QTest::qWait(200);
    QCOMPARE(f.rec.events, events);
    QCOMPARE(int(f.pauses.size()), pauses);
    // The third request is the last, so it is the store of the live channels that was interrupted.
    QCOMPARE(provider.actions(), (QStringList{"", "get_live_categories", "get_live_streams"}));
    QCOMPARE(lastFullSync(), qint64(0));
}

void TestPlaylistSession::staleAfterReopenDuringStore()
{
    testsupport::TestHome home;
    XtreamStandIn provider;
    Fixture f(provider);
    const auto playlist = playlistFor(provider.playlistUrl());
    bool reopened = false;
    QObject::connect(&f.session, &PlaylistSession::syncProgress, &f.session, [&] {
        if (!reopened) {
            // Set before open() is called, as the new load sends progress as well and would
            // otherwise open the playlist over and over.
            reopened = true;
            f.session.open(playlist, true); // the live store is still running
        }
    });
    f.session.open(playlist, true);
    QTRY_VERIFY_WITH_TIMEOUT(f.rec.events.contains("finished"), 20000);
    QTest::qWait(200);
    QCOMPARE(f.rec.events.count("finished"), 1);
    QCOMPARE(f.rec.events.count("failed"), 0);
    // The first load's store ends without a pause or a request of its own.
    QCOMPARE(f.pauses.size(), 7);
    // Three requests of the first load, then the second load without the account request, whose
    // answer is reused: nine in all.
    QStringList expected = {"", "get_live_categories", "get_live_streams"};
    expected += kFullChain.mid(1);
    QCOMPARE(provider.actions(), expected);
    QCOMPARE(f.rec.after.live, provider.catalogue().spec().liveStreams);
}

void TestPlaylistSession::invalidUrl()
{
    testsupport::TestHome home;
    testsupport::LogCapture log;
    XtreamStandIn provider;
    Fixture f(provider);
    // Without a scheme the host is read as part of the path.
    f.session.open(playlistFor(QStringLiteral("provider.example/get.php?username=u&password=p")), true);
    QCOMPARE(f.rec.events, (QStringList{"loadStarted", "failed"}));
    QCOMPARE(f.rec.failures.at(0).first, QStringLiteral("This playlist URL is not valid."));
    QVERIFY(log.contains(QStringLiteral("xtream load failed reason=invalid-url name=\"Demo\"")));
    // An address that cannot be used ends the load before a client is made, so no page can send
    // requests to it.
    QVERIFY(f.session.xtreamClient() == nullptr);
}

void TestPlaylistSession::destroyWhileStoring()
{
    testsupport::TestHome home;
    testsupport::XtreamCatalogueSpec spec;
    spec.liveStreams = 20000;
    XtreamStandIn provider(spec);
    // On the heap, so that the test can destroy the session in the middle of a load and go on to
    // look at the file.
    auto f = std::make_unique<Fixture>(provider);
    f->session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(!f->rec.totals.isEmpty(), 120000); // the live store is queued
    f.reset();                                                  // joins the writer's thread first
    // The store either committed whole or not at all.
    const int live = scalar("SELECT COUNT(*) FROM live_streams");
    QVERIFY2(live == 0 || live == spec.liveStreams, qPrintable(QString::number(live)));
}

void TestPlaylistSession::resetDuringLargeStoreReturnsAtOnce()
{
    testsupport::TestHome home;
    testsupport::LogCapture log;
    testsupport::XtreamCatalogueSpec spec;
    spec.liveStreams = 200000;
    XtreamStandIn provider(spec);
    // The 200,000 entries' answer made once, before the sync runs: a
    // sanitizer build on a busy machine writes it slowly for the request.
    testsupport::XtreamFault premade;
    premade.body = provider.catalogue().liveStreamsJson();
    provider.setFault(QStringLiteral("get_live_streams"), premade);
    // 500 channels and no stamp: the open starts a visible load, and there is older content that
    // the cancelled store has to leave in place.
    seedDatabase(provider.playlistUrl(), QStringLiteral("xtream"), 500, 0);
    testsupport::WriterGate writer(storage::ConnectionRole::SyncWriter);
    Fixture f(provider);
    bool tried = false;
    bool held = false;
    bool writerHeldAtReturn = false;
    // Ignores the progress of other stores and the first thousand rows, then acts once. The writer
    // is armed and brought to a stop, the reset is called, and whether the writer is still held is
    // noted before it is released. Reading the flag after the release would prove nothing about
    // when the reset returned.
    QObject::connect(&f.session, &PlaylistSession::syncProgress, &f.session,
                     [&](const QString &, int current, int total) {
                         // Well inside the store's transaction.
                         if (tried || total != spec.liveStreams || current < 1000)
                             return;
                         tried = true;
                         writer.arm();
                         // Waits until the writer has really stopped. Without this the store might
                         // end before the reset, and the test would not show what it is meant to.
                         held = writer.reached.tryAcquire(1, 120000);
                         f.session.reset();
                         writerHeldAtReturn = writer.holding;
                         writer.release();
                     });
    f.session.open(playlistFor(provider.playlistUrl()), true);
    // (The sanitizer build reads the 200,000 entries several times slower.)
    QTRY_VERIFY_WITH_TIMEOUT(tried, 180000);
    QVERIFY(held);
    // The reset returned while the writer was still stopped inside its store.
    QVERIFY(writerHeldAtReturn);
    // The cancellation is only logged once the writer runs again and notices it, which is after
    // the reset has returned.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("store cancelled op=")), 60000);

    // The next open of the file finds the catalogue it had before.
    storage::PlaylistDb db;
    // A new connection sees the 500 old channels, so the rows already written were rolled back
    // along with the deletion of the old ones.
    QVERIFY(db.open(1, kId));
    QCOMPARE(db.contentCountsByType().live, 500);
    db.close();
    QCOMPARE(scalar("SELECT COUNT(*) FROM live_streams WHERE name LIKE 'Old %'"), 500);
    QCOMPARE(lastFullSync(), qint64(0));
}

void TestPlaylistSession::resetClearsActivePlaylist()
{
    testsupport::TestHome home;
    XtreamStandIn provider;
    seedDatabase(provider.playlistUrl(), QStringLiteral("xtream"), 2, kNow - kHour);
    Fixture f(provider);
    f.session.open(playlistFor(provider.playlistUrl()), true);
    // The image cache follows the open playlist. It is set by the time open() returns, here
    // without a load since the stamp is one hour old.
    QCOMPARE(imagecache::Service::instance()->activePlaylist(), kId);
    QVERIFY(f.session.database()->isOpen());
    // Everything that belongs to the open playlist is given up together: the image cache's
    // playlist, the database, the client and the stored description.
    f.session.reset();
    QCOMPARE(imagecache::Service::instance()->activePlaylist(), QString());
    QVERIFY(!f.session.database()->isOpen());
    QVERIFY(f.session.xtreamClient() == nullptr);
    QCOMPARE(f.session.currentPlaylist().publicId, QString());
}

void TestPlaylistSession::endToEnd20k()
{
    testsupport::TestHome home;
    testsupport::XtreamCatalogueSpec spec;
    spec.liveCategories = 40;
    spec.vodCategories = 30;
    spec.seriesCategories = 20;
    // 12,000 channels, 6,000 movies and 2,000 series make the 20,000 entries that the total of
    // changes is compared with.
    spec.liveStreams = 12000;
    spec.movies = 6000;
    spec.series = 2000;
    XtreamStandIn provider(spec);
    setCache(24, true, false);
    {
        Fixture f(provider);
        // The load clock reads 10 s when the load starts and 13.5 s at every later reading.
        f.timings.loadClock = [reads = 0]() mutable -> qint64 { return reads++ == 0 ? 10000 : 13500; };
        // The clock was changed in the fixture's copy only, and the session sees it after the set
        // is handed over again.
        f.session.setTimings(f.timings);
        f.session.open(playlistFor(provider.playlistUrl()), true);
        QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 60000);
        QCOMPARE(f.rec.events.last(), QStringLiteral("finished"));
        QCOMPARE(f.rec.before.live, 0);
        QCOMPARE(f.rec.after.live, 12000);
        QCOMPARE(f.rec.after.vod, 6000);
        QCOMPARE(f.rec.after.series, 2000);
        QCOMPARE(f.rec.after.liveCategories, 40);
        QCOMPARE(f.rec.diff.live.added.size(), 12000);
        QCOMPARE(f.rec.diff.movies.added.size(), 6000);
        QCOMPARE(f.rec.diff.series.added.size(), 2000);
        QCOMPARE(f.rec.diff.totalChangeCount(), 20000);
        // 13,500 less the 10,000 of the first reading. The difference holds only if the start is
        // read once and before everything else.
        QCOMPARE(f.rec.elapsedMs, 3500);
    }

    // 1% changed: 100 channels gone, 100 new ones.
    QJsonArray live = QJsonDocument::fromJson(provider.catalogue().liveStreamsJson()).array();
    QStringList gone;
    // Each takeAt(500) moves the rest up by one, so a hundred calls at the same position remove
    // the entries 500 to 599. Their names are kept as the expected list of removals.
    for (int i = 0; i < 100; ++i)
        gone << live.takeAt(500).toObject().value(QStringLiteral("name")).toString();
    QStringList added;
    // The new channels are copies of the first hundred with another id and name, so every other
    // field is as real as in the original. The list is back at 12,000 afterwards.
    for (int i = 0; i < 100; ++i) {
        QJsonObject o = live.at(i).toObject();
        o.insert(QStringLiteral("stream_id"), 500000 + i);
        o.insert(QStringLiteral("name"), QStringLiteral("Brand new %1").arg(i));
        added << QStringLiteral("Brand new %1").arg(i);
        live.append(o);
    }
    XtreamFault changed;
    changed.body = QJsonDocument(live).toJson(QJsonDocument::Compact);
    provider.setFault(QStringLiteral("get_live_streams"), changed);

    // A second session on the same file, so what counts as "before" has to come from the database
    // and not from memory.
    Fixture f(provider);
    f.session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 60000);
    QCOMPARE(f.rec.events.last(), QStringLiteral("finished"));
    QCOMPARE(f.rec.before.live, 12000);
    QCOMPARE(f.rec.after.live, 12000);
    // 100 removed and 100 added. The counts before and after are equal, so only a comparison of
    // the entries themselves can find the change.
    QCOMPARE(f.rec.diff.totalChangeCount(), 200);
    QStringList addedNames, removedNames;
    for (const auto &e : f.rec.diff.live.added)
        addedNames << e.name;
    for (const auto &e : f.rec.diff.live.removed)
        removedNames << e.name;
    // The order of the entries in the difference is not part of what is promised, so both sides
    // are sorted before the comparison.
    addedNames.sort();
    removedNames.sort();
    added.sort();
    gone.sort();
    QCOMPARE(addedNames, added);
    QCOMPARE(removedNames, gone);
    QVERIFY(f.rec.diff.movies.added.isEmpty() && f.rec.diff.movies.removed.isEmpty());
    QVERIFY(f.rec.diff.series.added.isEmpty() && f.rec.diff.series.removed.isEmpty());
}

void TestPlaylistSession::summaryLines()
{
    testsupport::TestHome home;
    testsupport::LogCapture log;
    XtreamStandIn provider;
    {
        Fixture f(provider);
        f.session.open(playlistFor(provider.playlistUrl()), true);
        QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 20000);
        QCOMPARE(f.rec.events.last(), QStringLiteral("finished"));
        // 20 + 12 + 6 = 38, as everything is new in the first load. The seconds are worked out
        // from the duration that the signal reported, so the log line and the page have to agree.
        QVERIFY(
            log.contains(QStringLiteral("sync summary name=\"Demo\" live=20 movies=12 series=6 changes=38 "
                                        "elapsed=%1s")
                             .arg(f.rec.elapsedMs / 1000)));
    }
    // The stamp is real time; the injected clock is a month later: stale, silent.
    setCache(24, false, true);
    Fixture f(provider);
    f.session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 20000);
    QCOMPARE(f.rec.events,
             (QStringList{"loadStarted", "readyToBrowse", "silentSyncStarted", "silentSyncFinished"}));
    // The provider sends the same lists again. Although each kind is stored anew, the comparison
    // must not count it as a change.
    QCOMPARE(f.rec.diff.totalChangeCount(), 0);
    QVERIFY(log.contains(QStringLiteral("silent sync complete name=\"Demo\" changes=0")));

    // A visible load that changed nothing: before and after hold the same counts.
    setCache(24, true, false);
    Fixture g(provider);
    g.session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(g.rec.ended(), 20000);
    QCOMPARE(g.rec.events.last(), QStringLiteral("finished"));
    // Taken before the store and after it, the counts have to match, which also shows that
    // "before" was not read after the old rows had been deleted.
    QCOMPARE(g.rec.before.live, g.rec.after.live);
    QCOMPARE(g.rec.before.vod, g.rec.after.vod);
    QCOMPARE(g.rec.before.seriesCategories, g.rec.after.seriesCategories);
    QCOMPARE(g.rec.diff.totalChangeCount(), 0);
}

void TestPlaylistSession::summaryElapsed_data()
{
    QTest::addColumn<bool>("xtream");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<QString>("seconds");
    // Whole seconds, cut off and not rounded: 999 ms gives 0 and 61,999 ms gives 61. Durations
    // over a minute stay in seconds as well.
    QTest::newRow("provider 999 ms") << true << qint64(999) << "0";
    QTest::newRow("provider 1000 ms") << true << qint64(1000) << "1";
    QTest::newRow("provider 61999 ms") << true << qint64(61999) << "61";
    QTest::newRow("m3u 999 ms") << false << qint64(999) << "0";
    QTest::newRow("m3u 2500 ms") << false << qint64(2500) << "2";
}

void TestPlaylistSession::summaryElapsed()
{
    QFETCH(bool, xtream);
    QFETCH(qint64, elapsed);
    QFETCH(QString, seconds);
    testsupport::TestHome home;
    testsupport::LogCapture log;
    XtreamStandIn provider;
    Fixture f(provider);
    // The load clock stands still until the load reaches its last phase.
    constexpr qint64 kStart = 5000;
    qint64 mono = kStart;
    // The clock returns a variable of the test, so the measured time is exactly what the test
    // sets, however long the load really takes.
    f.timings.loadClock = [&mono] { return mono; };
    // Both branches hand the changed timings to the session, since shortPauses() sends the
    // fixture's copy with its pause lowered to 1 ms.
    if (xtream)
        f.session.setTimings(f.timings);
    else
        f.shortPauses();
    // The signal is handled directly in the same thread, so the clock has moved before the session
    // goes on to work out the duration at the end of the last phase.
    QObject::connect(&f.session, &PlaylistSession::phaseTitleChanged, &f.session, [&](const QString &t) {
        if (t == QStringLiteral("Finishing up"))
            mono = kStart + elapsed;
    });
    f.session.open(playlistFor(provider.playlistUrl()), xtream);
    QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 20000);
    QCOMPARE(f.rec.events.last(), QStringLiteral("finished"));
    QCOMPARE(f.rec.elapsedMs, elapsed);
    // The two ways of loading have different lines: counts for each kind from the provider's API,
    // and a single number of entries from an M3U playlist. Both end with the seconds.
    const QString form = xtream ? QStringLiteral("sync summary name=\"Demo\" live=20 movies=12 series=6 ")
                                : QStringLiteral("sync summary name=\"Demo\" entries=");
    const QStringList lines = log.messages(QStringLiteral("playlists"));
    const auto summary = std::find_if(lines.cbegin(), lines.cend(), [](const QString &l) {
        return l.startsWith(QLatin1String("sync summary"));
    });
    QVERIFY(summary != lines.cend());
    QVERIFY2(summary->startsWith(form), qPrintable(*summary));
    QVERIFY2(summary->endsWith(QStringLiteral(" elapsed=%1s").arg(seconds)), qPrintable(*summary));
}

void TestPlaylistSession::streamUrlsOfOpenPlaylist()
{
    testsupport::TestHome home;
    XtreamStandIn provider;
    // The provider advertises another host for its streams.
    XtreamFault account;
    account.body =
        QByteArray(R"({"user_info":{"username":"user","password":"pass","auth":1,"status":"Active"},)"
                   R"("server_info":{"url":"cdn.example","port":"8000","https_port":"8443",)"
                   R"("server_protocol":"http"}})");
    provider.setFault(QString(), account);
    // Earlier tests of this process registered their providers, and a port
    // may come round again: start from none.
    logger::clearProviderBases();
    // The check in reverse: before the load this short address is shown with its password. Only
    // then does the masking at the end of the test prove that the load made the provider known to
    // the log.
    QVERIFY(logger::safeUrl(provider.baseUrl().resolved(QUrl(QStringLiteral("/user/pass/news-hd"))))
                .contains(QLatin1String("pass")));
    Fixture f(provider);
    f.session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 20000);
    QCOMPARE(f.rec.events.last(), QStringLiteral("finished"));

    // Without the trailing slash, so that the paths below can be appended to it.
    const QString base = provider.baseUrl().toString(QUrl::StripTrailingSlash);
    storage::ContentRow row;
    row.id = 42;
    row.name = QStringLiteral("Channel");
    // With default settings the address uses the host of the playlist's own URL, not the one the
    // provider advertises.
    QCOMPARE(f.session.buildStreamUrl(row, app::StreamKind::Live),
             base + QStringLiteral("/live/user/pass/42.ts"));
    // The cast value 3 leads to the same live address.
    QCOMPARE(f.session.buildStreamUrl(row, static_cast<app::StreamKind>(3)),
             base + QStringLiteral("/live/user/pass/42.ts"));
    iptv::connection_config::Settings connection;
    connection.hostSource = QStringLiteral("api");
    connection.streamFormat = QStringLiteral("m3u8");
    // Saved while the playlist is open. The next address already follows it, so the session reads
    // these settings when it builds an address and does not keep those from the time of opening.
    iptv::connection_config::save(kId, connection);
    // The protocol in the answer is http, so port 8000 is taken and not the 8443 given for https.
    QCOMPARE(f.session.resolvedEndpoint().base, QStringLiteral("http://cdn.example:8000"));
    QCOMPARE(f.session.buildStreamUrl(row, app::StreamKind::Live),
             QStringLiteral("http://cdn.example:8000/live/user/pass/42.m3u8"));
    QVERIFY(f.session.mediaOptions().last().startsWith(QLatin1String(":http-user-agent=")));

    // Short live URLs of this provider are masked in log lines, whatever their id.
    QVERIFY(
        !logger::safeUrl(QUrl(base + QStringLiteral("/user/pass/news-hd"))).contains(QLatin1String("pass")));
    // The advertised host has to be masked as well, since a stream may be played from either one.
    QVERIFY(!logger::safeUrl(QUrl(QStringLiteral("http://cdn.example:8000/user/pass/news-hd")))
                 .contains(QLatin1String("pass")));
}

void TestPlaylistSession::resetDuringItemsRequest()
{
    testsupport::TestHome home;
    XtreamStandIn provider;
    XtreamFault hold;
    // The provider receives the request and withholds the answer until release() is called, so the
    // reset is certain to fall between the two.
    hold.hold = true;
    provider.setFault(QStringLiteral("get_live_streams"), hold);
    Fixture f(provider);
    f.session.open(playlistFor(provider.playlistUrl()), true);
    // The account, the live categories and the channel list. The third one is held, so the load
    // cannot get further than this.
    QTRY_VERIFY_WITH_TIMEOUT(provider.actions().size() == 3, 20000);
    const QStringList events = f.rec.events;
    const int titles = int(f.rec.titles.size());
    f.session.reset();
    // The answer is let go only after the reset. Nothing in the session may react to it, neither
    // with a title nor by storing the channels.
    provider.http().release();
    QTest::qWait(300);
    QCOMPARE(f.rec.events, events);
    QCOMPARE(int(f.rec.titles.size()), titles);
    // The single pause is the one after the live categories; the channel list never got as far as
    // its own.
    QCOMPARE(f.pauses.size(), 1);
    QCOMPARE(scalar("SELECT COUNT(*) FROM live_streams"), 0);
}

void TestPlaylistSession::m3uLoad()
{
    testsupport::TestHome home;
    testsupport::LogCapture log;
    XtreamStandIn provider;
    Fixture f(provider);
    f.shortPauses();
    f.session.open(playlistFor(provider.playlistUrl()), false);
    QVERIFY(!f.session.isXtream());
    QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 20000);
    QCOMPARE(f.rec.events, (QStringList{"loadStarted", "syncStarting", "finished"}));
    QCOMPARE(f.rec.titles, (QStringList{"Downloading playlist", "Parsing playlist", "Finishing up"}));
    const auto &spec = provider.catalogue().spec();
    // An M3U file has no series as such, so each episode is an entry: series times seasons times
    // episodes, added to the channels and the movies.
    const int entries =
        spec.liveStreams + spec.movies + spec.series * spec.seasonsPerSeries * spec.episodesPerSeason;
    QCOMPARE(f.rec.after.m3u, entries);
    // All entries count as M3U channels and the lists of the API's kinds stay empty, so the same
    // content is not counted twice.
    QCOMPARE(f.rec.diff.m3uChannels.added.size(), entries);
    QVERIFY(f.rec.diff.live.added.isEmpty());
    QVERIFY(log.contains(QStringLiteral("sync summary name=\"Demo\" entries=%1 changes=").arg(entries)));
    QCOMPARE(f.session.database()->meta().kind, QStringLiteral("m3u"));
    QVERIFY(lastFullSync() > 0);
    // The playlist file is fetched without an API action, so this list stays empty although a
    // download took place.
    QCOMPARE(provider.actions(), QStringList());
}

void TestPlaylistSession::m3uFailures_data()
{
    QTest::addColumn<XtreamFault>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("technical");
    XtreamFault empty;
    empty.body = QByteArray();
    XtreamFault header;
    header.body = QByteArray("#EXTM3U\n\n");
    XtreamFault html;
    html.notJson = true;
    XtreamFault missing;
    missing.status = 404;
    // Here an empty technical column means that the text has to be empty, as these sentences say
    // everything there is to tell.
    QTest::newRow("empty body") << empty << "The server returned an empty playlist."
                                << "";
    QTest::newRow("header only") << header << "Playlist downloaded but contains no entries."
                                 << "";
    QTest::newRow("html page") << html << "Not a valid M3U playlist (no #EXTM3U or entries)"
                               << "";
    // The empty message stands for "some sentence": its wording is not fixed here, while the
    // technical text has to begin with the status.
    QTest::newRow("404") << missing << QString() << "HTTP 404";
    // The connection closes inside the body: the sentence of the Xtream sync's
    // cut answer (requestFailureSentences).
    XtreamFault cut;
    cut.cutAfterBytes = 40;
    // The technical text starts with the same sentence as the message in this case.
    QTest::newRow("cut body") << cut << kConnectionLost << kConnectionLost;
}

void TestPlaylistSession::m3uFailures()
{
    QFETCH(XtreamFault, fault);
    QFETCH(QString, message);
    QFETCH(QString, technical);
    testsupport::TestHome home;
    XtreamStandIn provider;
    // The key for the playlist download, which has no action name to set a fault under.
    provider.setFault(XtreamStandIn::kM3uKey, fault);
    Fixture f(provider);
    f.shortPauses();
    f.session.open(playlistFor(provider.playlistUrl()), false);
    QTRY_VERIFY_WITH_TIMEOUT(f.rec.ended(), 20000);
    QCOMPARE(f.rec.events, (QStringList{"loadStarted", "syncStarting", "failed"}));
    if (!message.isEmpty())
        QCOMPARE(f.rec.failures.at(0).first, message);
    else
        QVERIFY(!f.rec.failures.at(0).first.isEmpty());
    if (technical.isEmpty())
        QCOMPARE(f.rec.failures.at(0).second, QString());
    else
        QVERIFY2(f.rec.failures.at(0).second.startsWith(technical), qPrintable(f.rec.failures.at(0).second));
    // A failed load leaves no stamp, so the next open will not take the cache for a fresh one.
    QCOMPARE(lastFullSync(), qint64(0));
}

void TestPlaylistSession::m3uResetDuringDownload()
{
    testsupport::TestHome home;
    testsupport::LogCapture log;
    XtreamStandIn provider;
    XtreamFault hold;
    hold.hold = true;
    provider.setFault(XtreamStandIn::kM3uKey, hold);
    Fixture f(provider);
    f.shortPauses();
    f.session.open(playlistFor(provider.playlistUrl()), false);
    // Counts requests at the HTTP level, because a playlist download does not appear among the API
    // actions.
    QTRY_VERIFY_WITH_TIMEOUT(provider.http().requestCount() == 1, 20000);
    f.session.reset();
    QVERIFY(log.contains(QStringLiteral("reset aborting in-flight m3u download")));
    // Released after the reset: an answer to a download that was given up must not bring a failed
    // or finished event, and so the list ends with syncStarting.
    provider.http().release();
    QTest::qWait(200);
    QCOMPARE(f.rec.events, (QStringList{"loadStarted", "syncStarting"}));
}

int main(int argc, char **argv)
{
    // Checked before an application object exists, because the child gives up its permissions
    // first and then creates its own. The child never runs the tests, so it cannot start another
    // child in turn.
    if (qEnvironmentVariableIsSet(kReadOnlyChildUrl))
        return runReadOnlyChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestPlaylistSession test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_playlistsession.moc"
