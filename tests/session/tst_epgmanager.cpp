/*
 * Runs the guide manager against a loopback HTTP server and checks what it downloads, what reaches
 * the playlist database and when its worker is replaced or stopped. Each test gets a new home,
 * database and server from init(); settings are written to storage under "pl1" and reach an
 * attached manager through reloadConfig(). Control usually goes attach, start, then forceRefresh
 * or a short first-check delay, after which signal spies wait for the outcome. Results are read
 * from the server's request counts and, through GuideState, from the database the worker wrote.
 * Long timings such as 60000 ms keep scheduled checks out of tests that trigger their own.
 */
#include "GuideTestKit.h"
#include "backend/ApiClient.h"
#include "core/config/EpgConfig.h"
#include "core/system/FreedMemory.h"
#include "core/thread/RetiredThreads.h"
#include "session/guide/EpgManager.h"
#include "storage/PlaylistDb.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"
#include "support/WriterGate.h"
#include "support/XtreamStandIn.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

using guide::EpgManager;
using guidetest::GuideState;
using testsupport::HttpResponse;
using testsupport::HttpServer;

// Lets the enum travel inside a QVariant, as the "kind" column and QFETCH in sources() need.
Q_DECLARE_METATYPE(guide::EpgManager::SourceKind)

namespace {

// The id and publicId match the database opened in init() and the key saveSettings() writes under.
// If they differed, the manager would be attached to one playlist while the test edited the
// settings of another.
ApiClient::Playlist makePlaylist(const QString &url, bool apiSupport)
{
    ApiClient::Playlist p;
    p.id = 1;
    p.publicId = QStringLiteral("pl1");
    p.name = QStringLiteral("Test Playlist");
    p.url = url;
    p.apiSupport = apiSupport;
    return p;
}

// Loads, edits and saves, so fields the callback leaves alone keep their stored values. This
// changes storage alone: a manager that is already attached is told through reloadConfig().
void saveSettings(const std::function<void(guide::epg_config::Settings &)> &edit)
{
    guide::epg_config::Settings s = guide::epg_config::load(QStringLiteral("pl1"));
    edit(s);
    guide::epg_config::save(QStringLiteral("pl1"), s);
}

} // namespace

class TestEpgManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sources_data();
    void sources();
    void attachAloneStartsNothing();
    void firstCheckThenTicks();
    void sourceChangeRecyclesAndChecksAtOnce();
    void refreshHoursChangeRecyclesNothing();
    void forceRefreshDropsPendingFirstCheck();
    void disablingInFlightStopsWithoutWaiting();
    void destroyingDuringImportKeepsTheGuide();
    void oldWorkerSignalsAreIgnoredAfterRestart();
    void providerGuideAndBrokenAnswers();

private:
    // Attaches `m` to a provider playlist of the loopback server (with API support).
    void attachToServerPlaylist(EpgManager &m);
    // The server holds its guide answer until release().
    void holdGuideAnswer();

    // Declared in the order init() builds them, so that even implicit destruction would run
    // server, database, home, as cleanup() does.
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<storage::PlaylistDb> m_db;
    std::unique_ptr<HttpServer> m_server;
};

void TestEpgManager::init()
{
    m_home = std::make_unique<testsupport::TestHome>();
    QVERIFY(m_home->isValid());
    m_db = std::make_unique<storage::PlaylistDb>();
    QVERIFY(m_db->open(1, QStringLiteral("pl1")));
    m_server = std::make_unique<HttpServer>();
    // Each route serves a different number of programmes (6, 4 and 5, and 3 for the held answer),
    // so a programme count in the database tells which guide was imported.
    m_server->route(QStringLiteral("/xmltv.php"), HttpResponse::ok(guidetest::xmltv(6), "application/xml"));
    m_server->route(QStringLiteral("/a.xml"), HttpResponse::ok(guidetest::xmltv(4), "application/xml"));
    m_server->route(QStringLiteral("/b.xml"), HttpResponse::ok(guidetest::xmltv(5), "application/xml"));
}

void TestEpgManager::cleanup()
{
    // Reverse of the order in init(): the database closes before the home it was opened under goes
    // away.
    m_server.reset();
    m_db.reset();
    m_home.reset();
}

void TestEpgManager::attachToServerPlaylist(EpgManager &m)
{
    // The manager turns this get.php address into /xmltv.php on the same host and port with the
    // same credentials, which is why the tests route and count /xmltv.php.
    m.attach(makePlaylist(m_server->url("/get.php?username=U&password=P").toString(), true), m_db->dbPath());
}

void TestEpgManager::holdGuideAnswer()
{
    // Replaces the route from init(), so it has to run before the refresh that should hang. The
    // body is a valid guide: a fetch stays open because of the hold, not because the answer is
    // bad.
    HttpResponse held = HttpResponse::ok(guidetest::xmltv(3), "application/xml");
    held.hold = true;
    m_server->route(QStringLiteral("/xmltv.php"), held);
}

void TestEpgManager::sources_data()
{
    QTest::addColumn<bool>("apiSupport");
    QTest::addColumn<QString>("playlistUrl");
    QTest::addColumn<QString>("source"); // stored before attach; "-" stores nothing
    QTest::addColumn<QString>("customUrl");
    QTest::addColumn<EpgManager::SourceKind>("kind");
    QTest::addColumn<QString>("epgUrl");
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("displayUrl");

    // The type item is there to be dropped: the expected guide address below keeps host, port,
    // username and password but swaps the path to xmltv.php.
    const QString xtream =
        QStringLiteral("http://prov.example:8080/get.php?username=U&password=P&type=m3u_plus");
    const QString internal = QStringLiteral("http://prov.example:8080/xmltv.php?username=U&password=P");
    // With nothing stored, API support makes attach choose the internal source. The signature is
    // the bare "internal|", without the address, unlike an external source, whose signature
    // includes its URL.
    QTest::newRow("provider, seeded internal")
        << true << xtream << "-"
        << "" << EpgManager::SourceKind::Internal << internal << "internal|" << internal;
    // The last column stays the provider's own guide address although the external one is in use:
    // the display URL does not depend on the chosen source.
    QTest::newRow("provider, external url")
        << true << xtream << "external"
        << "http://g.example/e.xml" << EpgManager::SourceKind::External << "http://g.example/e.xml"
        << "external|http://g.example/e.xml" << internal;
    QTest::newRow("provider, empty source falls back to internal")
        << true << xtream << ""
        << "" << EpgManager::SourceKind::Internal << internal << "internal|" << internal;
    // Without API support a stored "internal" cannot be honoured, and there is no URL to fall back
    // on, so the kind becomes None with the signature "none|".
    QTest::newRow("m3u, internal stored, no url is none") << false << "http://m.example/list.m3u"
                                                          << "internal"
                                                          << "" << EpgManager::SourceKind::None << ""
                                                          << "none|"
                                                          << "";
    // "-" together with a custom URL makes sources() store an external source before attaching, so
    // this row begins with settings in place.
    QTest::newRow("m3u, external") << false << "http://m.example/list.m3u"
                                   << "-"
                                   << "https://g.example/x.xml.gz" << EpgManager::SourceKind::External
                                   << "https://g.example/x.xml.gz"
                                   << "external|https://g.example/x.xml.gz"
                                   << "";
    // The kind is still Internal, but no address can be built without a password. The URL is
    // therefore empty and hasEpgConfigured() is expected to be false.
    QTest::newRow("provider url without password") << true << "http://prov.example/get.php?username=U"
                                                   << "-"
                                                   << "" << EpgManager::SourceKind::Internal << ""
                                                   << "internal|"
                                                   << "";
    // The escapes must survive as written. If %26 were decoded, "p%26q" would become "p&q" and the
    // query would split into password=p and a stray item q.
    QTest::newRow("internal url keeps port, scheme, drops other items")
        << true << "https://h.example:2096/player_api.php?type=x&username=a%20b&password=p%26q&output=ts"
        << "-"
        << "" << EpgManager::SourceKind::Internal
        << "https://h.example:2096/xmltv.php?username=a%20b&password=p%26q"
        << "internal|"
        << "https://h.example:2096/xmltv.php?username=a%20b&password=p%26q";
}

void TestEpgManager::sources()
{
    QFETCH(bool, apiSupport);
    QFETCH(QString, playlistUrl);
    QFETCH(QString, source);
    QFETCH(QString, customUrl);
    QFETCH(EpgManager::SourceKind, kind);
    QFETCH(QString, epgUrl);
    QFETCH(QString, signature);
    QFETCH(QString, displayUrl);

    // An empty source is a stored value and takes this branch; it is different from "-", which
    // leaves the source for attach to fill in.
    if (source != u"-") {
        saveSettings([&](guide::epg_config::Settings &s) {
            s.source = source;
            s.url = customUrl;
        });
    } else if (!customUrl.isEmpty()) {
        saveSettings([&](guide::epg_config::Settings &s) {
            s.source = QStringLiteral("external");
            s.url = customUrl;
        });
    }
    EpgManager m;
    m.attach(makePlaylist(playlistUrl, apiSupport), m_db->dbPath());
    QCOMPARE(m.resolveSource(), kind);
    QCOMPARE(m.resolveEpgUrl(), epgUrl);
    // Being configured follows from having an address, not from the kind: the row without a
    // password is Internal and still counts as unconfigured.
    QCOMPARE(m.hasEpgConfigured(), !epgUrl.isEmpty());
    QCOMPARE(m.sourceSignature(), signature);
    QCOMPARE(m.providerEpgDisplayUrl(), displayUrl);
    if (source == u"-") // attach seeded the missing keys
        QCOMPARE(guide::epg_config::load(QStringLiteral("pl1")).source,
                 apiSupport ? QStringLiteral("internal") : QStringLiteral("external"));
}

void TestEpgManager::attachAloneStartsNothing()
{
    EpgManager m;
    // The first value is the delay before the first check and the second the tick period, both in
    // milliseconds. The 300 ms wait below outlasts both, so a schedule begun by attach would show
    // up.
    m.setTimings({50, 100});
    QSignalSpy ticks(&m, &EpgManager::periodicTick);
    attachToServerPlaylist(m);
    QTest::qWait(300);
    QCOMPARE(ticks.size(), 0);
    QCOMPARE(m_server->requestCount(), 0);
    // Checks that no timer object exists under the manager at all, which also rules out one set to
    // fire after the wait.
    QCOMPARE(m.findChildren<QTimer *>().size(), 0);
}

void TestEpgManager::firstCheckThenTicks()
{
    // Taken before the import because the later check looks for an increase, not for an absolute
    // count.
    const int returnsBefore = util::freedMemoryReturns();
    EpgManager m;
    m.setTimings({300, 1000});
    QSignalSpy completed(&m, &EpgManager::completed);
    QSignalSpy ticks(&m, &EpgManager::periodicTick);
    attachToServerPlaylist(m);
    m.start();
    // At 100 ms the first check, due at 300 ms, is still pending, so a request seen here would
    // mean start() had fetched at once.
    QTest::qWait(100);
    QCOMPARE(m_server->requestCount(), 0); // the first check waits
    QVERIFY(QTest::qWaitFor([&]() { return completed.size() == 1; }, 5000));
    QCOMPARE(completed.first().at(0).toBool(), true);
    QCOMPARE(m_server->requestsTo(QStringLiteral("/xmltv.php")).size(), 1);
    // Shows that the credentials in the playlist address were carried over to the guide request.
    QCOMPARE(m_server->lastRequest().query.queryItemValue("username"), QStringLiteral("U"));
    QCOMPARE(GuideState(m_db->dbPath()).programmeCount(), 6);
    // The import's freed buffers go back to the system.
    QTRY_VERIFY_WITH_TIMEOUT(util::freedMemoryReturns() > returnsBefore, 10000);

    // Ticks ask again; the guide is fresh, so nothing is downloaded.
    QVERIFY(QTest::qWaitFor([&]() { return ticks.size() >= 2; }, 5000));
    // The count covers all paths, so the ticks did not even probe the server, and completed stays
    // at 1 because a skipped check reports no completion.
    QCOMPARE(m_server->requestCount(), 1);
    QCOMPARE(completed.size(), 1);
    m.detach();
    QVERIFY(!m.isFetchInFlight());
}

void TestEpgManager::sourceChangeRecyclesAndChecksAtOnce()
{
    saveSettings([&](guide::epg_config::Settings &s) {
        s.source = QStringLiteral("external");
        s.url = m_server->url(QStringLiteral("/a.xml")).toString();
    });
    EpgManager m;
    m.setTimings({60000, 60000}); // only an immediate check can download in this test
    QSignalSpy completed(&m, &EpgManager::completed);
    m.attach(makePlaylist(QStringLiteral("http://m.example/list.m3u"), false), m_db->dbPath());
    m.start();
    // Brings in the first guide without waiting for the 60 s first check, so that the manager has
    // a finished import from /a.xml before its source changes.
    m.forceRefresh();
    QVERIFY(QTest::qWaitFor([&]() { return completed.size() == 1; }, 5000));
    QCOMPARE(m_server->requestsTo(QStringLiteral("/a.xml")).size(), 1);

    // Only the URL is edited; the source stays "external" from the earlier save. The signature
    // still changes, because it includes the URL.
    saveSettings(
        [&](guide::epg_config::Settings &s) { s.url = m_server->url(QStringLiteral("/b.xml")).toString(); });
    // No forceRefresh follows: the second download has to come from the reload itself, as the
    // scheduled first check is a minute away.
    m.reloadConfig();
    QVERIFY(QTest::qWaitFor([&]() { return completed.size() == 2; }, 5000));
    QCOMPARE(m_server->requestsTo(QStringLiteral("/b.xml")).size(), 1);
    GuideState st(m_db->dbPath());
    QCOMPARE(st.programmeCount(), 5);
    // The stored signature must name the new address, so that the rows and the source they came
    // from agree.
    QCOMPARE(st.meta("epg_source_signature").toString(),
             QStringLiteral("external|") + m_server->url(QStringLiteral("/b.xml")).toString());
}

void TestEpgManager::refreshHoursChangeRecyclesNothing()
{
    EpgManager m;
    m.setTimings({60000, 60000});
    QSignalSpy completed(&m, &EpgManager::completed);
    attachToServerPlaylist(m);
    m.start();
    m.forceRefresh();
    QVERIFY(QTest::qWaitFor([&]() { return completed.size() == 1; }, 5000));
    // The refresh interval is not part of the source signature, so the reload must keep the worker
    // and start no download. Compare the URL change in the previous test, which fetches at once.
    saveSettings([](guide::epg_config::Settings &s) { s.refreshHours = 12; });
    m.reloadConfig();
    QTest::qWait(200);
    QCOMPARE(m_server->requestCount(), 1);
    QCOMPARE(completed.size(), 1);
}

void TestEpgManager::forceRefreshDropsPendingFirstCheck()
{
    EpgManager m;
    m.setTimings({300, 60000});
    QSignalSpy completed(&m, &EpgManager::completed);
    attachToServerPlaylist(m);
    m.start();
    // Comes while the first check is still 300 ms away and must replace it, not add to it.
    m.forceRefresh();
    QVERIFY(QTest::qWaitFor([&]() { return completed.size() == 1; }, 5000));
    QTest::qWait(600); // past the dropped first check
    QCOMPARE(completed.size(), 1);
    QCOMPARE(m_server->requestCount(), 1);
}

void TestEpgManager::disablingInFlightStopsWithoutWaiting()
{
    holdGuideAnswer();
    EpgManager m;
    m.setTimings({60000, 60000});
    QSignalSpy started(&m, &EpgManager::started);
    attachToServerPlaylist(m);
    m.start();
    m.forceRefresh();
    // Waiting runs the event loop, which delivers the worker's start to the manager; the in-flight
    // check after it relies on that.
    QVERIFY(QTest::qWaitFor([&]() { return started.size() == 1; }, 5000));
    QVERIFY(m.isFetchInFlight());

    saveSettings([](guide::epg_config::Settings &s) { s.enabled = false; });
    m.reloadConfig();
    // Checked straight after the reload, with no events processed in between and the server still
    // holding its answer, so the flag cannot have been cleared by the download ending.
    QVERIFY(!m.isFetchInFlight());
    // The worker shuts down on its own thread: the status it had before the
    // download comes back.
    QVERIFY(core::waitForRetiredThreads(5000));
    GuideState st(m_db->dbPath());
    // "none" is the status from before any import; an interrupted fetch must not leave its own
    // status behind.
    QCOMPARE(st.meta("epg_status").toString(), QStringLiteral("none"));
    // Released last, so the worker had to stop while its request was still unanswered.
    m_server->release();
}

void TestEpgManager::destroyingDuringImportKeepsTheGuide()
{
    // Set before the manager's writer opens its connection.
    testsupport::WriterGate writer(storage::ConnectionRole::GuideWriter);
    auto m = std::make_unique<EpgManager>();
    m->setTimings({60000, 60000});
    QSignalSpy completed(m.get(), &EpgManager::completed);
    attachToServerPlaylist(*m);
    m->start();
    m->forceRefresh();
    QVERIFY(QTest::qWaitFor([&]() { return completed.size() == 1; }, 5000));
    // Titles are kept, not just a count, so the comparison at the end also notices rows swapped
    // for others.
    const QStringList before = GuideState(m_db->dbPath()).titles();
    QCOMPARE(before.size(), 6);

    // A large guide whose import is under way when the manager goes.
    m_server->route(QStringLiteral("/xmltv.php"),
                    HttpResponse::ok(guidetest::xmltv(300000, 50, "Big"), "application/xml"));
    bool importing = false;
    // Progress with zero rows done does not count, so the wait below ends once rows are being
    // written.
    connect(m.get(), &EpgManager::saveProgress, this, [&](int done, int) { importing = done > 0; });
    m->forceRefresh();
    // Rows are counted once the parse has ended (the total is known then),
    // which a sanitizer build on a busy machine took over 100 s to reach.
    QVERIFY(QTest::qWaitFor([&]() { return importing; }, 300000));
    // The import is stopped inside its writes while the manager goes: the
    // manager must not wait for it.
    writer.arm();
    // Blocks until the writer has actually stopped at the gate; destroying the manager earlier
    // might miss the moment this test is about.
    QVERIFY(writer.reached.tryAcquire(1, 120000));
    m.reset();
    // The writer is still held after the destructor has returned. Had the destructor waited for
    // the worker, it would have hung, since release() comes after it.
    QVERIFY(writer.holding);
    writer.release();

    // The retired thread must finish before the database is read, or the checks could run while it
    // is still undoing its import.
    QVERIFY(core::waitForRetiredThreads(10000));
    GuideState st(m_db->dbPath());
    // The six titles from the first guide must be all that is there: none of the 300000-programme
    // import may remain.
    QCOMPARE(st.titles(), before);
    QVERIFY(st.meta("epg_status").toString() != QStringLiteral("in_progress"));
}

// A worker that reported a start just before it was shut down must not leave
// its news to the next worker: a fetch "in flight" that nobody runs would
// make every later check skip.
void TestEpgManager::oldWorkerSignalsAreIgnoredAfterRestart()
{
    holdGuideAnswer();
    EpgManager m;
    m.setTimings({60000, 60000});
    QSignalSpy started(&m, &EpgManager::started);
    attachToServerPlaylist(m);
    m.start();
    m.forceRefresh();
    // Wait without delivering events: the worker's "started" stays queued.
    QDeadlineTimer deadline(5000);
    // Sleeps instead of using qWaitFor, which would run the event loop and deliver the queued
    // signal too early.
    while (m_server->requestCount() < 1 && !deadline.hasExpired())
        QThread::msleep(2);
    QCOMPARE(m_server->requestCount(), 1);

    saveSettings([](guide::epg_config::Settings &s) { s.enabled = false; });
    // This reload retires the worker whose start is still queued; the one after re-enabling
    // creates its successor, so the stale signal arrives while a new worker is in place.
    m.reloadConfig();
    saveSettings([](guide::epg_config::Settings &s) { s.enabled = true; });
    m.reloadConfig(); // a new worker, its first check 60 s away
    // Events run again here, so the old worker's queued start is delivered now and has to be
    // dropped by the manager.
    QTest::qWait(200);
    QCOMPARE(started.size(), 0);
    QVERIFY(!m.isFetchInFlight());
    m_server->release();
}

void TestEpgManager::providerGuideAndBrokenAnswers()
{
    // A guide from the start of today: inside the days an import keeps.
    testsupport::XtreamCatalogueSpec spec;
    spec.guideStart = QDateTime::fromSecsSinceEpoch(guidetest::todayStartUtc(), Qt::UTC);
    testsupport::XtreamStandIn provider(spec);
    QVERIFY(provider.isListening());
    EpgManager m;
    m.setTimings({60000, 60000});
    QSignalSpy completed(&m, &EpgManager::completed);
    QSignalSpy failed(&m, &EpgManager::failed);
    m.attach(makePlaylist(provider.playlistUrl(), true), m_db->dbPath());
    QCOMPARE(m.resolveSource(), EpgManager::SourceKind::Internal);
    m.start();
    m.forceRefresh();
    // Waits for either outcome, so a failed import ends the wait at once and is reported by the
    // next check instead of by a timeout.
    QVERIFY(QTest::qWaitFor([&]() { return completed.size() + failed.size() == 1; }, 20000));
    QCOMPARE(completed.size(), 1);
    QCOMPARE(provider.queries(QStringLiteral("/xmltv.php")).size(), 1);
    GuideState st(m_db->dbPath());
    const int stored = st.programmeCount();
    QVERIFY(stored > 0);
    // Kept next to the count because a replacement guide of the same size would leave the count
    // unchanged.
    const QString hash = st.meta("epg_content_hash").toString();

    // An HTML page with status 200, then a cut body: the guide stays as it was.
    testsupport::XtreamFault html;
    html.notJson = true;
    provider.setFault(testsupport::XtreamStandIn::kXmltvKey, html);
    st.setMeta(QStringLiteral("epg_status"), QStringLiteral("failed"));
    m.forceRefresh();
    QVERIFY(QTest::qWaitFor([&]() { return failed.size() == 1; }, 20000));
    QCOMPARE(st.programmeCount(), stored);
    QCOMPARE(st.meta("epg_content_hash").toString(), hash);

    testsupport::XtreamFault cut;
    cut.cutAfterBytes = 300;
    provider.setFault(testsupport::XtreamStandIn::kXmltvKey, cut);
    st.setMeta(QStringLiteral("epg_content_length"), 1); // the HEAD probe sees another size: a GET follows
    m.forceRefresh();
    // The spy accumulates, so 2 means this refresh failed as well as the HTML one before it.
    QVERIFY(QTest::qWaitFor([&]() { return failed.size() == 2; }, 20000));
    QCOMPARE(st.programmeCount(), stored);
    QCOMPARE(st.meta("epg_content_hash").toString(), hash);
    QCOMPARE(st.meta("epg_status").toString(), QStringLiteral("failed"));
}

// Runs on a QCoreApplication: timers and queued signals get their event loop without needing a
// display.
QTEST_GUILESS_MAIN(TestEpgManager)
#include "tst_epgmanager.moc"
