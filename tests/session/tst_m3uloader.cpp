#include "core/net/DownloadLimits.h"
#include "core/net/HumanMessages.h"
#include "core/util/Format.h"
#include "session/m3u/M3uLoader.h"
#include "storage/PlaylistDb.h"
#include "storage/SyncWorker.h"
#include "support/Deflated.h"
#include "support/HttpServer.h"
#include "support/ProcessMemory.h"
#include "support/TestDownloadLimits.h"
#include "support/TestHome.h"
#include "support/XtreamStandIn.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <atomic>

#include <zlib.h>

using playlist::M3uLoader;
using testsupport::HttpResponse;
using testsupport::HttpServer;

Q_DECLARE_METATYPE(testsupport::HttpResponse)

namespace {

QByteArray playlistBody(int entries, const QByteArray &host = "h")
{
    QByteArray out = "#EXTM3U\n";
    for (int i = 0; i < entries; ++i) {
        out += "#EXTINF:-1 tvg-id=\"c" + QByteArray::number(i) + "\" group-title=\"G" +
               QByteArray::number(i % 2) + "\",Channel " + QByteArray::number(i) + "\nhttp://" + host +
               "/live/u/p/" + QByteArray::number(i) + ".ts\n";
    }
    return out;
}

// windowBits 31: gzip; 15: zlib.
QByteArray compressed(const QByteArray &data, int windowBits)
{
    return testsupport::deflated(data, windowBits, Z_BEST_SPEED);
}

// Everything the loader reports, in order.
class Trace : public QObject
{
public:
    explicit Trace(M3uLoader &loader)
    {
        connect(&loader, &M3uLoader::phaseTitleChanged, this,
                [this](const QString &t) { events << "phase " + t; });
        connect(&loader, &M3uLoader::progressIndeterminate, this,
                [this](const QString &t) { events << "busy " + t; });
        connect(&loader, &M3uLoader::progressDeterminate, this, [this](int c, int t, const QString &s) {
            events << QStringLiteral("count %1/%2 %3").arg(c).arg(t).arg(s);
        });
        connect(&loader, &M3uLoader::parseStarted, this,
                [this](qint64 b) { events << QStringLiteral("parseStarted %1").arg(b); });
        connect(&loader, &M3uLoader::parseFinished, this, [this]() { events << "parseFinished"; });
        connect(&loader, &M3uLoader::failed, this, [this](const QString &m, const QString &t) {
            events << "failed";
            message = m;
            technical = t;
        });
        connect(&loader, &M3uLoader::imported, this, [this](const storage::M3uImportResult &r) {
            events << "imported";
            added = int(r.channels.added.size());
        });
        connect(&loader, &M3uLoader::finished, this, [this]() { events << "finished"; });
    }
    bool ended() const
    {
        return events.contains(QStringLiteral("failed")) || events.contains(QStringLiteral("finished"));
    }
    QStringList phases() const
    {
        QStringList out;
        for (const QString &e : events)
            if (e.startsWith(u"phase ") || !e.contains(u' '))
                out << e;
        return out;
    }

    QStringList events;
    QString message;
    QString technical;
    int added = -1;
};

} // namespace

class TestM3uLoader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadsEndToEnd();
    void providerUrlIsRewritten();
    void providerStandInPlaylist();
    void progressWithoutTotal();
    void failures_data();
    void failures();
    void unreachableServerSentences_data();
    void unreachableServerSentences();
    void bodyEndsAreChecked_data();
    void bodyEndsAreChecked();
    void limitsStopTheDownload_data();
    void limitsStopTheDownload();
    void overLongLinesAreNotKept();
    void dripAboveTheFloorMeetsTheScaledDeadline();
    void refusesLocalSchemes_data();
    void refusesLocalSchemes();
    void resetDuringDownloadIsSilent();
    void resetDuringPauseSkipsParse();
    void secondStartDropsFirstParse();
    void laterStagesDropStaleResults_data();
    void laterStagesDropStaleResults();

private:
    // Starts `loader` on the loopback server's `path` into the test playlist.
    void startLoad(M3uLoader &loader, const QString &path);
    // Waits until every call queued on the sync worker so far has run, then
    // lets the GUI thread deliver what they finished.
    void drainWorker();
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<storage::PlaylistDb> m_db;
    std::unique_ptr<storage::SyncWorker> m_worker;
    std::unique_ptr<HttpServer> m_server;
};

void TestM3uLoader::init()
{
    m_home = std::make_unique<testsupport::TestHome>();
    m_db = std::make_unique<storage::PlaylistDb>();
    QVERIFY(m_db->open(1, QStringLiteral("m3u1")));
    m_worker = std::make_unique<storage::SyncWorker>();
    m_worker->setPauseFunction([](int) {});
    m_server = std::make_unique<HttpServer>();
}

void TestM3uLoader::cleanup()
{
    m_server.reset();
    m_worker.reset();
    m_db.reset();
    m_home.reset();
}

void TestM3uLoader::loadsEndToEnd()
{
    const QByteArray body = playlistBody(30);
    m_server->route(QStringLiteral("/list.m3u"), HttpResponse::ok(body, "audio/x-mpegurl"));
    M3uLoader loader;
    loader.setPauseMs(10);
    Trace trace(loader);
    startLoad(loader, QStringLiteral("/list.m3u"));
    QVERIFY(QTest::qWaitFor([&]() { return trace.ended(); }, 10000));
    QCOMPARE(trace.phases(), (QStringList{"phase Downloading playlist", "phase Parsing playlist",
                                          "parseFinished", "imported", "phase Finishing up", "finished"}));
    QVERIFY(trace.events.contains(QStringLiteral("parseStarted %1").arg(body.size())));
    QVERIFY(trace.events.contains(QStringLiteral("busy Saving to local cache")));
    QCOMPARE(trace.added, 30);
    QCOMPARE(m_server->lastRequest().target, QByteArray("/list.m3u")); // no username: fetched as stored

    QSqlDatabase side = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("loader_side"));
    side.setDatabaseName(m_db->dbPath());
    QVERIFY(side.open());
    {
        QSqlQuery q(side);
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM m3u_channels")) && q.next());
        QCOMPARE(q.value(0).toInt(), 30);
        QVERIFY(q.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'last_full_sync_at'")) && q.next());
        QVERIFY(q.value(0).toLongLong() > 0);
    }
    side.close();
    side = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("loader_side"));
}

void TestM3uLoader::providerUrlIsRewritten()
{
    m_server->route(QStringLiteral("/get.php"), HttpResponse::ok(playlistBody(2), "audio/x-mpegurl"));
    M3uLoader loader;
    loader.setPauseMs(0);
    Trace trace(loader);
    loader.start(m_server->url(QStringLiteral("/player_api.php?username=u&password=p")).toString(),
                 QStringLiteral("m3u1"), QStringLiteral("L"), m_db.get(), m_worker.get());
    QVERIFY(QTest::qWaitFor([&]() { return trace.ended(); }, 10000));
    QVERIFY(trace.events.contains(QStringLiteral("finished")));
    QCOMPARE(m_server->lastRequest().target,
             QByteArray("/get.php?username=u&password=p&type=m3u_plus&output=ts"));
    // With a total the progress is counted in KB with its text.
    bool counted = false;
    for (const QString &e : trace.events)
        counted = counted || e.startsWith(QStringLiteral("count "));
    QVERIFY(counted);
}

void TestM3uLoader::providerStandInPlaylist()
{
    testsupport::XtreamStandIn provider;
    QVERIFY(provider.isListening());
    M3uLoader loader;
    loader.setPauseMs(0);
    Trace trace(loader);
    const QString url =
        provider.baseUrl().toString() + QStringLiteral("/player_api.php?username=user&password=pass");
    loader.start(url, QStringLiteral("m3u1"), QStringLiteral("Provider"), m_db.get(), m_worker.get());
    QVERIFY(QTest::qWaitFor([&]() { return trace.ended(); }, 20000));
    QVERIFY2(trace.events.contains(QStringLiteral("finished")), qPrintable(trace.message));
    const QList<QUrlQuery> asked = provider.queries(QStringLiteral("/get.php"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().queryItemValue(QStringLiteral("type")), QStringLiteral("m3u_plus"));
    QCOMPARE(asked.first().queryItemValue(QStringLiteral("output")), QStringLiteral("ts"));
    QVERIFY(trace.added > 0);

    // The same provider answering with an HTML page and status 200.
    testsupport::XtreamFault html;
    html.notJson = true;
    provider.setFault(testsupport::XtreamStandIn::kM3uKey, html);
    Trace second(loader);
    loader.start(url, QStringLiteral("m3u1"), QStringLiteral("Provider"), m_db.get(), m_worker.get());
    QVERIFY(QTest::qWaitFor([&]() { return second.ended(); }, 20000));
    QCOMPARE(second.events.count(QStringLiteral("failed")), 1);
    QCOMPARE(second.message, QStringLiteral("Not a valid M3U playlist (no #EXTM3U or entries)"));
}

void TestM3uLoader::progressWithoutTotal()
{
    const QByteArray body = playlistBody(300);
    HttpResponse r = HttpResponse::ok(body, "audio/x-mpegurl");
    r.omitContentLength = true;
    r.chunkSize = 2048;
    r.bytesPerSecond = 60000; // arrives in pieces over about half a second
    m_server->route(QStringLiteral("/list.m3u"), r);
    M3uLoader loader;
    loader.setPauseMs(0);
    Trace trace(loader);
    startLoad(loader, QStringLiteral("/list.m3u"));
    QVERIFY(QTest::qWaitFor([&]() { return trace.ended(); }, 10000));
    // Without a length the progress shows only the bytes received.
    const QRegularExpression sizeOnly(QStringLiteral("^busy [0-9.]+ (B|KB)$"));
    int sizeEvents = 0;
    for (const QString &e : trace.events)
        sizeEvents += sizeOnly.match(e).hasMatch() ? 1 : 0;
    QVERIFY2(sizeEvents >= 2, qPrintable(trace.events.join(u'|')));
}

void TestM3uLoader::failures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reason");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message"); // empty: the sentence of the reply
    QTest::addColumn<QString>("technical");

    QTest::newRow("404 with reason") << 404 << QByteArray("Nothing Here") << QByteArray() << QString()
                                     << "HTTP 404 Nothing Here";
    QTest::newRow("404 without reason") << 404 << QByteArray(" ") << QByteArray() << QString() << "HTTP 404";
    QTest::newRow("empty body") << 200 << QByteArray() << QByteArray()
                                << "The server returned an empty playlist."
                                << "";
    QTest::newRow("header only") << 200 << QByteArray() << QByteArray("#EXTM3U\n")
                                 << "Playlist downloaded but contains no entries."
                                 << "";
    QTest::newRow("HTML page") << 200 << QByteArray() << QByteArray("<html>\n<body>Sign in</body>\n</html>\n")
                               << "Not a valid M3U playlist (no #EXTM3U or entries)"
                               << "";
}

void TestM3uLoader::failures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reason);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    QFETCH(QString, technical);

    HttpResponse r = HttpResponse::withStatus(status, body);
    r.reason = reason;
    m_server->route(QStringLiteral("/list.m3u"), r);
    M3uLoader loader;
    loader.setPauseMs(0);
    Trace trace(loader);
    startLoad(loader, QStringLiteral("/list.m3u"));
    QVERIFY(QTest::qWaitFor([&]() { return trace.ended(); }, 10000));
    QCOMPARE(trace.events.count(QStringLiteral("failed")), 1);
    QVERIFY(!trace.events.contains(QStringLiteral("imported")));
    if (message.isEmpty())
        QCOMPARE(trace.message, human::httpMessage(status));
    else
        QCOMPARE(trace.message, message);
    QCOMPARE(trace.technical, technical);
}

// The sentences an Xtream playlist's sync says for the same causes
// (tst_playlistsession::requestFailureSentences): one sentence per cause.
void TestM3uLoader::unreachableServerSentences_data()
{
    // A URL, or a path on the loopback server served as `response`.
    QTest::addColumn<QString>("url");
    QTest::addColumn<HttpResponse>("response");
    QTest::addColumn<QString>("message");
    const QString connectionLost = QStringLiteral(
        "The connection to the server was lost while syncing. Check your connection and try again.");
    QTest::newRow("refused")
        << QStringLiteral("http://127.0.0.1:%1/list.m3u").arg(testsupport::closedLoopbackPort())
        << HttpResponse()
        << QStringLiteral("The server could not be reached: it refused the connection. It "
                          "may be down, or the playlist's address may be wrong.");
    QTest::newRow("unknown host") << QStringLiteral("http://no-such-provider.invalid/list.m3u")
                                  << HttpResponse()
                                  << QStringLiteral(
                                         "The server could not be reached: its name was not found. "
                                         "Check the playlist's address and your connection.");
    HttpResponse stalled = HttpResponse::ok("#EXTM3U\n");
    stalled.neverAnswer = true;
    QTest::newRow("stalled") << QStringLiteral("/list.m3u") << stalled
                             << QStringLiteral(
                                    "The server stopped answering. It may be busy, or your connection "
                                    "may be failing. Try again later.");

    // The connection closes inside the body: the same sentence as the Xtream
    // sync's for a cut answer.
    const QByteArray body = playlistBody(200);
    const QByteArray gzip = compressed(body, 31);
    auto cut = [](const QByteArray &bytes, qint64 sent) {
        HttpResponse r = HttpResponse::ok(bytes, "audio/x-mpegurl");
        r.stallAfterBytes = sent;
        r.closeAfterStall = true;
        return r;
    };
    QTest::newRow("cut mid-body") << QStringLiteral("/list.m3u") << cut(body, body.size() / 3)
                                  << connectionLost;
    QTest::newRow("cut mid-body, at a line end")
        << QStringLiteral("/list.m3u") << cut(body, body.indexOf("#EXTINF", body.size() / 3))
        << connectionLost;
    HttpResponse cutGzip = cut(gzip, gzip.size() / 3);
    cutGzip.header("Content-Encoding", "gzip");
    QTest::newRow("cut mid-body, gzip") << QStringLiteral("/list.m3u") << cutGzip << connectionLost;
    HttpResponse cutChunked = cut(body, body.size() / 3);
    cutChunked.chunked = true;
    cutChunked.chunkSize = 1024;
    QTest::newRow("cut mid-body, chunked") << QStringLiteral("/list.m3u") << cutChunked << connectionLost;
    HttpResponse cutClose = cut(body, body.size() / 3);
    cutClose.omitContentLength = true;
    QTest::newRow("cut mid-body, close-delimited")
        << QStringLiteral("/list.m3u") << cutClose << connectionLost;
    HttpResponse cutGzipClose = cutGzip;
    cutGzipClose.omitContentLength = true;
    QTest::newRow("cut mid-body, gzip close-delimited")
        << QStringLiteral("/list.m3u") << cutGzipClose << connectionLost;
}

void TestM3uLoader::unreachableServerSentences()
{
    QFETCH(QString, url);
    QFETCH(HttpResponse, response);
    QFETCH(QString, message);
    if (url.startsWith(u'/')) {
        m_server->route(url, response);
        url = m_server->url(url).toString();
    }
    M3uLoader loader;
    loader.setPauseMs(0);
    Trace trace(loader);
    loader.start(url, QStringLiteral("m3u1"), QStringLiteral("L"), m_db.get(), m_worker.get());
    QVERIFY(QTest::qWaitFor([&]() { return trace.ended(); }, 120000));
    QCOMPARE(trace.events.count(QStringLiteral("failed")), 1);
    QCOMPARE(trace.message, message);
}

void TestM3uLoader::bodyEndsAreChecked_data()
{
    QTest::addColumn<HttpResponse>("response");
    QTest::addColumn<int>("channels");      // stored after the load; -1: the load fails
    QTest::addColumn<QString>("technical"); // of a failure
    QTest::addColumn<QString>("message");   // of a failure; empty: not compared
    // A body that stopped before its end was cut by the connection; one whose
    // end came but that cannot be read is damaged.
    const QString lost = QStringLiteral(
        "The connection to the server was lost while syncing. Check your connection and try again.");
    const QString malformed = QStringLiteral("Protocol error. The server's response is malformed.");

    const QByteArray body = playlistBody(200);
    const QByteArray gzip = compressed(body, 31);
    auto coded = [](const QByteArray &bytes, const QByteArray &coding, bool closeDelimited) {
        HttpResponse r = HttpResponse::ok(bytes, "audio/x-mpegurl");
        r.header("Content-Encoding", coding);
        r.omitContentLength = closeDelimited;
        return r;
    };
    QTest::newRow("gzip whole") << coded(gzip, "gzip", true) << 200 << QString() << QString();
    QTest::newRow("deflate whole") << coded(compressed(body, 15), "deflate", false) << 200 << QString()
                                   << QString();
    QTest::newRow("gzip cut, close-delimited")
        << coded(gzip.left(gzip.size() / 3), "gzip", true) << -1 << lost << lost;
    QTest::newRow("gzip cut, chunked") << [&] {
        HttpResponse r = coded(gzip, "gzip", false);
        r.chunked = true;
        r.chunkSize = 1024;
        r.stallAfterBytes = gzip.size() / 3;
        r.closeAfterStall = true;
        return r;
    }() << -1 << QString() << lost;
    // The client inflates: a coding that does not inflate, or whose stream
    // stops short inside a body whose length all came, is a malformed answer.
    QTest::newRow("gzip corrupt") << coded(QByteArray(4000, 'x'), "gzip", false) << -1 << malformed
                                  << malformed;
    QTest::newRow("gzip whole length, stream truncated")
        << coded(gzip.left(gzip.size() / 3), "gzip", false) << -1 << malformed << malformed;

    // Close-delimited and cut: inside the 68th entry's URL, right after its
    // #EXTINF line, or at a line end inside its directives. A part of the
    // catalogue never replaces the stored one.
    const qsizetype cutAt = body.indexOf("/live/u/p/67.ts") + 8;
    auto closeDelimited = [](const QByteArray &bytes) {
        HttpResponse r = HttpResponse::ok(bytes, "audio/x-mpegurl");
        r.omitContentLength = true;
        return r;
    };
    QTest::newRow("plain cut inside a line, close-delimited")
        << closeDelimited(body.left(cutAt)) << -1
        << "The body ended inside a line; its end could not be verified." << lost;
    const qsizetype urlLine = body.lastIndexOf('\n', body.indexOf("/live/u/p/67.ts")) + 1;
    QTest::newRow("plain cut after an #EXTINF, close-delimited")
        << closeDelimited(body.left(urlLine)) << -1
        << "The body ended inside an entry; its end could not be verified." << lost;
    QTest::newRow("plain cut after an entry's directive, close-delimited")
        << closeDelimited(body.left(urlLine) + "#EXTVLCOPT:http-user-agent=Box\r\n\n") << -1
        << "The body ended inside an entry; its end could not be verified." << lost;
    QTest::newRow("plain whole, close-delimited") << closeDelimited(body) << 200 << QString() << QString();
    QTest::newRow("plain whole without final line end, close-delimited")
        << closeDelimited(body.chopped(1)) << -1
        << "The body ended inside a line; its end could not be verified." << lost;
    // With a length the end is known: a last line without a line end is an entry.
    QTest::newRow("plain whole without final line end")
        << HttpResponse::ok(body.chopped(1), "audio/x-mpegurl") << 200 << QString() << QString();
    HttpResponse shortOfLength = HttpResponse::ok(body, "audio/x-mpegurl");
    shortOfLength.stallAfterBytes = cutAt;
    shortOfLength.closeAfterStall = true;
    QTest::newRow("plain short of its length") << shortOfLength << -1 << QString() << lost;
}

void TestM3uLoader::bodyEndsAreChecked()
{
    QFETCH(HttpResponse, response);
    QFETCH(int, channels);
    QFETCH(QString, technical);
    QFETCH(QString, message);

    // A catalogue from an earlier load, which a failed load must leave alone.
    m_server->route(QStringLiteral("/old.m3u"), HttpResponse::ok(playlistBody(3, "old"), "audio/x-mpegurl"));
    {
        M3uLoader first;
        first.setPauseMs(0);
        Trace trace(first);
        startLoad(first, QStringLiteral("/old.m3u"));
        QVERIFY(QTest::qWaitFor([&]() { return trace.ended(); }, 10000));
        QVERIFY(trace.events.contains(QStringLiteral("finished")));
    }
    drainWorker();

    m_server->route(QStringLiteral("/list.m3u"), response);
    M3uLoader loader;
    loader.setPauseMs(0);
    Trace trace(loader);
    startLoad(loader, QStringLiteral("/list.m3u"));
    QVERIFY(QTest::qWaitFor([&]() { return trace.ended(); }, 10000));
    QVERIFY(m_server->lastRequest().header("Accept-Encoding").contains("gzip"));
    drainWorker();
    if (channels < 0) {
        QCOMPARE(trace.events.count(QStringLiteral("failed")), 1);
        QVERIFY(!trace.events.contains(QStringLiteral("imported")));
        if (!message.isEmpty())
            QCOMPARE(trace.message, message);
        if (!technical.isEmpty())
            QCOMPARE(trace.technical, technical);
        QCOMPARE(m_db->contentCount(), 3);
        return;
    }
    QVERIFY2(trace.events.contains(QStringLiteral("finished")), qPrintable(trace.message));
    QCOMPARE(m_db->contentCount(), channels);
    QCOMPARE(trace.added, channels);
}

void TestM3uLoader::limitsStopTheDownload_data()
{
    using Limit = testsupport::LimitUnderTest;
    QTest::addColumn<HttpResponse>("response");
    QTest::addColumn<Limit>("limit");
    QTest::addColumn<QString>("message");

    const QByteArray entry = "#EXTINF:-1,Again\nhttp://h/again.ts\n";
    HttpResponse endless = HttpResponse::ok(entry, "audio/x-mpegurl");
    endless.endless = true;
    QTest::newRow("sends for ever") << endless << Limit::Wire
                                    << "The download was stopped: it grew past 32.0 MB.";
    HttpResponse endlessChunked = endless;
    endlessChunked.chunked = true;
    QTest::newRow("sends for ever, chunked")
        << endlessChunked << Limit::Wire << "The download was stopped: it grew past 32.0 MB.";
    QByteArray blanks = "#EXTM3U\n" + QByteArray(256 * 1024 * 1024, '\n');
    HttpResponse bomb = HttpResponse::ok(compressed(blanks, 31), "audio/x-mpegurl");
    blanks.clear();
    bomb.header("Content-Encoding", "gzip");
    QTest::newRow("gzip bomb") << bomb << Limit::Inflated
                               << "The download was stopped: once unpacked it grew past 64.0 MB.";
    HttpResponse trickle = HttpResponse::ok(playlistBody(500), "audio/x-mpegurl");
    trickle.bytesPerSecond = 2000;
    trickle.chunkSize = 100;
    QTest::newRow("trickle") << trickle << Limit::Rate
                             << "The download was stopped: the server sent less than 64.0 KB in 1 s.";
    HttpResponse slow = endless;
    slow.bytesPerSecond = 512 * 1024;
    slow.chunkSize = 16 * 1024;
    QTest::newRow("deadline") << slow << Limit::Deadline
                              << "The download was stopped: it took longer than 3 s.";
}

void TestM3uLoader::limitsStopTheDownload()
{
    QFETCH(HttpResponse, response);
    QFETCH(testsupport::LimitUnderTest, limit);
    QFETCH(QString, message);
    const testsupport::TestDownloadLimits limits(net::DownloadKind::Playlist, limit, 64 * 1024 * 1024);
    m_server->route(QStringLiteral("/list.m3u"), response);

    namespace memory = testsupport::process_memory;
    const bool peakReset = memory::resetPeak();
    const qint64 before = memory::residentBytes();
    M3uLoader loader;
    loader.setPauseMs(0);
    Trace trace(loader);
    startLoad(loader, QStringLiteral("/list.m3u"));
    // Only the limit under test ends the download; the cap is for a download
    // it never stops, generous for a sanitizer build under load.
    QVERIFY(QTest::qWaitFor([&]() { return trace.ended(); }, 120000));
    QCOMPARE(trace.events.count(QStringLiteral("failed")), 1);
    QCOMPARE(trace.message, message);
    QVERIFY(!trace.events.contains(QStringLiteral("parseFinished")));
    if (peakReset && before > 0) {
        // The body is held in memory, but never past the limit and a few buffers.
        const qint64 growth = memory::peakResidentBytes() - before;
        QVERIFY2(growth < 112 * 1024 * 1024, qPrintable(QString::number(growth)));
    }
    QCOMPARE(m_db->contentCount(), 0);
}

// A line of 48 MB (a playlist that is one endless line, or an entry with a
// monstrous attribute) is dropped as it arrives: memory stays far below the
// line's size, and the entries around it load.
void TestM3uLoader::overLongLinesAreNotKept()
{
    const QByteArray head = playlistBody(3);
    QByteArray body = head + "#EXTINF:-1 tvg-logo=\"" + QByteArray(48 * 1024 * 1024, 'x') +
                      "\",Long\nhttp://h/long.ts\n#EXTINF:-1,Last\nhttp://h/last.ts\n";
    HttpResponse r = HttpResponse::ok(body, "audio/x-mpegurl");
    // At a fast provider's pace rather than loopback's: Qt's network thread
    // reads the socket ahead of a reader whose thread the machine starves
    // for a moment, and at loopback speed a 40 ms pause would let it take
    // in the whole body. At 32 MB/s only a pause of over a second could
    // reach the bound, while a kept line always does.
    r.bytesPerSecond = 32 * 1024 * 1024;
    r.chunkSize = 256 * 1024;
    body.clear();
    m_server->route(QStringLiteral("/list.m3u"), r);
    r = {};

    namespace memory = testsupport::process_memory;
    const bool peakReset = memory::resetPeak();
    const qint64 before = memory::residentBytes();
    M3uLoader loader;
    loader.setPauseMs(0);
    Trace trace(loader);
    startLoad(loader, QStringLiteral("/list.m3u"));
    QVERIFY(QTest::qWaitFor([&]() { return trace.ended(); }, 60000));
    QVERIFY2(trace.events.contains(QStringLiteral("finished")), qPrintable(trace.message));
    if (peakReset && before > 0) {
        // The server's copy of the body is already counted in `before`.
        const qint64 growth = memory::peakResidentBytes() - before;
        QVERIFY2(growth < 40 * 1024 * 1024, qPrintable(QString::number(growth)));
    }
    drainWorker();
    // The three entries before it and the last one; nothing of the long line.
    QVERIFY2(m_db->contentCount() >= 4 && m_db->contentCount() <= 5,
             qPrintable(QString::number(m_db->contentCount())));
}

// A server that sends just above the rate floor would run the whole total
// deadline; the deadline scaled to the size seen stops it once the average
// falls short, and the stored catalogue stays.
void TestM3uLoader::dripAboveTheFloorMeetsTheScaledDeadline()
{
    net::DownloadLimits limits = net::downloadLimits(net::DownloadKind::Playlist);
    limits.rateWindowMs = 500;
    limits.minBytesPerWindow = 1024;             // the floor: 2 KB a second
    limits.averageGraceMs = 1500;                // then at least
    limits.minAverageBytesPerSecond = 32 * 1024; // 32 KB a second on average
    net::setDownloadLimits(net::DownloadKind::Playlist, limits);
    const auto reset = qScopeGuard([] { net::resetDownloadLimits(); });

    HttpResponse drip = HttpResponse::ok(playlistBody(5000), "audio/x-mpegurl");
    drip.bytesPerSecond = 8 * 1024; // four times the floor
    drip.chunkSize = 512;
    m_server->route(QStringLiteral("/list.m3u"), drip);
    M3uLoader loader;
    loader.setPauseMs(0);
    Trace trace(loader);
    startLoad(loader, QStringLiteral("/list.m3u"));
    QVERIFY(QTest::qWaitFor([&]() { return trace.ended(); }, 30000));
    QCOMPARE(trace.events.count(QStringLiteral("failed")), 1);
    QVERIFY2(trace.message.startsWith(QStringLiteral("The download was stopped: at ")) &&
                 trace.message.endsWith(QStringLiteral(" a second it came in too slowly for its size.")),
             qPrintable(trace.message));
    QCOMPARE(trace.technical, QStringLiteral("deadline"));
    QCOMPARE(m_db->contentCount(), 0);
}

void TestM3uLoader::refusesLocalSchemes_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("file") << QStringLiteral("file://%1"); // the valid playlist written below
    QTest::newRow("data") << QStringLiteral("data:text/plain,%23EXTM3U%0A%23EXTINF:-1,A%0Ahttp://h/a.ts%0A");
    QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/list.m3u");
    QTest::newRow("no scheme") << QStringLiteral("/tmp/list.m3u");
}

void TestM3uLoader::refusesLocalSchemes()
{
    QFETCH(QString, url);
    // A local file that would be a valid playlist, to show nothing is read.
    QFile local(QDir(m_home->path()).filePath(QStringLiteral("list.m3u")));
    QVERIFY(local.open(QIODevice::WriteOnly));
    local.write(playlistBody(2));
    local.close();
    if (url.contains(QStringLiteral("%1")))
        url = url.arg(local.fileName());

    M3uLoader loader;
    loader.setPauseMs(0);
    Trace trace(loader);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^m3u download refused reason=scheme ")));
    loader.start(url, QStringLiteral("m3u1"), QStringLiteral("L"), m_db.get(), m_worker.get());
    QVERIFY(QTest::qWaitFor([&]() { return trace.ended(); }, 5000));
    QCOMPARE(trace.events.count(QStringLiteral("failed")), 1);
    QCOMPARE(trace.message, QStringLiteral("This playlist URL is not valid."));
    QVERIFY(!trace.events.contains(QStringLiteral("parseFinished")));
    QVERIFY(!loader.isDownloading());
    QCOMPARE(m_db->contentCount(), 0);
}

void TestM3uLoader::resetDuringDownloadIsSilent()
{
    HttpResponse r = HttpResponse::ok(playlistBody(3), "audio/x-mpegurl");
    r.hold = true;
    m_server->route(QStringLiteral("/list.m3u"), r);
    M3uLoader loader;
    loader.setPauseMs(0);
    Trace trace(loader);
    startLoad(loader, QStringLiteral("/list.m3u"));
    QVERIFY(m_server->waitForRequests(1));
    QVERIFY(loader.isDownloading());
    trace.events.clear();
    loader.reset();
    m_server->release();
    QTest::qWait(300);
    QCOMPARE(trace.events, QStringList());
    QVERIFY(!loader.isDownloading());
}

void TestM3uLoader::resetDuringPauseSkipsParse()
{
    m_server->route(QStringLiteral("/list.m3u"), HttpResponse::ok(playlistBody(3), "audio/x-mpegurl"));
    M3uLoader loader;
    loader.setPauseMs(300);
    Trace trace(loader);
    startLoad(loader, QStringLiteral("/list.m3u"));
    QVERIFY(QTest::qWaitFor([&]() { return !loader.isDownloading(); }, 5000));
    loader.reset();
    QTest::qWait(600);
    QVERIFY(!trace.events.contains(QStringLiteral("phase Parsing playlist")));
    QVERIFY(!trace.ended());
}

void TestM3uLoader::secondStartDropsFirstParse()
{
    // A first playlist big enough that its parse is still running when the second start comes.
    m_server->route(QStringLiteral("/big.m3u"), HttpResponse::ok(playlistBody(60000), "audio/x-mpegurl"));
    m_server->route(QStringLiteral("/small.m3u"), HttpResponse::ok(playlistBody(4), "audio/x-mpegurl"));
    M3uLoader loader;
    loader.setPauseMs(0);
    Trace trace(loader);
    QObject::connect(&loader, &M3uLoader::parseStarted, &loader, [&](qint64 bytes) {
        if (bytes > 100000) // the first (big) parse has begun: open the other playlist
            startLoad(loader, QStringLiteral("/small.m3u"));
    });
    startLoad(loader, QStringLiteral("/big.m3u"));
    QVERIFY(QTest::qWaitFor([&]() { return trace.ended(); }, 20000));
    QTest::qWait(200);
    QCOMPARE(trace.events.count(QStringLiteral("parseFinished")), 1); // only the second load's
    QCOMPARE(trace.events.count(QStringLiteral("imported")), 1);
    QCOMPARE(trace.added, 4);
}

void TestM3uLoader::startLoad(M3uLoader &loader, const QString &path)
{
    loader.start(m_server->url(path).toString(), QStringLiteral("m3u1"), QStringLiteral("L"), m_db.get(),
                 m_worker.get());
}

void TestM3uLoader::drainWorker()
{
    QFuture<bool> done = m_worker->runQueued<bool>([] { return true; });
    QVERIFY(QTest::qWaitFor([&]() { return done.isFinished(); }, 10000));
    QTest::qWait(100);
}

// A reset or a new start while the worker imports, stamps the cache or lets go
// of its connection: the first load's results never reach the caller.
void TestM3uLoader::laterStagesDropStaleResults_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<bool>("restart");
    for (const char *stage : {"import", "stamp", "release"}) {
        QTest::addRow("reset during %s", stage) << QString::fromLatin1(stage) << false;
        QTest::addRow("second start during %s", stage) << QString::fromLatin1(stage) << true;
    }
}

void TestM3uLoader::laterStagesDropStaleResults()
{
    QFETCH(QString, stage);
    QFETCH(bool, restart);

    m_server->route(QStringLiteral("/first.m3u"), HttpResponse::ok(playlistBody(30), "audio/x-mpegurl"));
    m_server->route(QStringLiteral("/second.m3u"),
                    HttpResponse::ok(playlistBody(4, "other"), "audio/x-mpegurl"));

    // The worker is held at a chosen point of the first load until `gate` opens.
    QSemaphore gate;
    std::atomic_bool held{false};
    const auto holdWorker = [&]() {
        held = true;
        gate.tryAcquire(1, 10000);
    };
    std::atomic_int pauses{0};
    if (stage == u"import") {
        // The first pause of the import (before the wipe) is inside its transaction.
        m_worker->setPauseFunction([&](int) {
            if (pauses.fetch_add(1) == 0)
                holdWorker();
        });
    }

    M3uLoader loader;
    loader.setPauseMs(0);
    Trace trace(loader);
    QObject::connect(&loader, &M3uLoader::phaseTitleChanged, &loader, [&](const QString &title) {
        if (title != u"Finishing up" || held)
            return;
        if (stage == u"stamp") {
            // Queued before the full-sync stamp: the stamp waits behind it.
            m_worker->runQueued<bool>([&] {
                holdWorker();
                return true;
            });
        } else if (stage == u"release") {
            // Queued once the stamp is queued: the stamp runs, its continuation
            // queues the release, which waits behind this.
            QTimer::singleShot(0, &loader, [&] {
                m_worker->runQueued<bool>([&] {
                    holdWorker();
                    return true;
                });
            });
        }
    });

    startLoad(loader, QStringLiteral("/first.m3u"));
    QVERIFY(QTest::qWaitFor([&]() { return held.load(); }, 10000));
    QTest::qWait(100); // continuations of what finished before the hold are delivered
    QVERIFY(!trace.events.contains(QStringLiteral("finished")));
    const QStringList before = trace.events;

    if (restart) {
        startLoad(loader, QStringLiteral("/second.m3u"));
    } else {
        loader.reset();
    }
    gate.release();

    if (restart) {
        QVERIFY(QTest::qWaitFor([&]() { return trace.events.contains(QStringLiteral("finished")); }, 10000));
        drainWorker();
        QCOMPARE(trace.events.count(QStringLiteral("finished")), 1);
        QCOMPARE(trace.events.count(QStringLiteral("failed")), 0);
        // Only the second load's import is reported, with its own four channels
        // (the first one's thirty, if it was imported, are all gone).
        QCOMPARE(trace.events.count(QStringLiteral("imported")) - before.count(QStringLiteral("imported")),
                 1);
        QCOMPARE(trace.added, 4);
        QCOMPARE(loader.isDownloading(), false);
    } else {
        drainWorker();
        drainWorker(); // a continuation may have queued one more call
        QCOMPARE(trace.events, before);
    }
}

QTEST_GUILESS_MAIN(TestM3uLoader)
#include "tst_m3uloader.moc"
