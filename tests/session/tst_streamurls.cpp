/*
 * Checks how a content row becomes the address it is played from: the row's own url comes first,
 * then its trimmed direct source, then an address built from an endpoint, the playlist's
 * credentials and the row's id. The helpers supply a playlist context and rows, while
 * setConnection saves settings under the public id that the context carries, which is how they
 * reach the code under test. Each test sets up its TestHome before it saves settings or asks for
 * an address. The data functions only fill tables, so they need no home.
 */
#include "core/config/ConnectionConfig.h"
#include "session/streams/StreamUrls.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QTest>

namespace su = app::stream_urls;
using app::StreamKind;

// Lets the enum be a column type in QTest's data tables, so QFETCH can read it back.
Q_DECLARE_METATYPE(app::StreamKind)

namespace {

// Host and port differ from the server info in context(), so a result shows which of the two it
// was built from.
const QString kPlaylistUrl =
    QStringLiteral("http://input.example:8080/get.php?username=alice&password=s3cret&type=m3u_plus");

// The two ports differ from each other and from the playlist's 8080, so a resolved base gives away
// its source.
su::PlaylistContext context(const QString &url = kPlaylistUrl)
{
    su::PlaylistContext c;
    c.playlistUrl = url;
    c.publicId = QStringLiteral("pl_1");
    c.serverInfo.url = QStringLiteral("api.example");
    c.serverInfo.port = 8000;
    c.serverInfo.httpsPort = 8443;
    c.serverInfo.serverProtocol = QStringLiteral("http");
    return c;
}

// A missing direct source (nullopt) is distinct from a blank one; the table below covers both.
storage::ContentRow row(int id, const QString &url = {}, std::optional<QString> direct = std::nullopt,
                        const QString &extension = {})
{
    storage::ContentRow r;
    r.id = id;
    r.name = QStringLiteral("Row %1").arg(id);
    r.url = url;
    r.directSource = direct;
    r.containerExtension = extension;
    return r;
}

// The id must stay equal to publicId in context(), or the saved settings would not apply to the
// playlist under test.
void setConnection(const QString &hostSource, const QString &format)
{
    iptv::connection_config::Settings s;
    s.hostSource = hostSource;
    s.streamFormat = format;
    iptv::connection_config::save(QStringLiteral("pl_1"), s);
}

} // namespace

class TestStreamUrls : public QObject
{
    Q_OBJECT

private slots:
    void precedence_data();
    void precedence();
    void settingsReadPerCall();
    void hostSourceApi();
    void invalidEndpointStillPlaysOwnUrls();
    void nonNetworkSchemesRefused_data();
    void nonNetworkSchemesRefused();
};

// An empty expected value means no address is produced; an empty logLine means the log is not
// checked for that row.
void TestStreamUrls::precedence_data()
{
    QTest::addColumn<storage::ContentRow>("row");
    QTest::addColumn<StreamKind>("kind");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("logLine");

    const QString base = QStringLiteral("http://input.example:8080");
    QTest::newRow("m3u url wins over direct source")
        << row(5, QStringLiteral("http://m3u.example/a.ts"), QStringLiteral("http://direct.example/x"))
        << StreamKind::Live << QStringLiteral("http://m3u.example/a.ts")
        << QStringLiteral("stream url using m3u url name=\"Row 5\"");
    QTest::newRow("direct source trimmed")
        << row(5, {}, QStringLiteral("  http://direct.example/x.mp4 \t")) << StreamKind::Movie
        << QStringLiteral("http://direct.example/x.mp4")
        << QStringLiteral("stream url using direct_source name=\"Row 5\"");
    // Three spaces trim to nothing, so the address is built instead; with no extension on the row,
    // a movie ends in .mp4.
    QTest::newRow("blank direct source ignored")
        << row(5, {}, QStringLiteral("   ")) << StreamKind::Movie
        << base + QStringLiteral("/movie/alice/s3cret/5.mp4") << QString();
    QTest::newRow("live built with format")
        << row(7) << StreamKind::Live << base + QStringLiteral("/live/alice/s3cret/7.ts") << QString();
    // The extension comes with its dot here and without it in the next row; both must give exactly
    // one dot.
    QTest::newRow("movie extension") << row(8, {}, std::nullopt, QStringLiteral(".mkv")) << StreamKind::Movie
                                     << base + QStringLiteral("/movie/alice/s3cret/8.mkv") << QString();
    QTest::newRow("episode extension")
        << row(9, {}, std::nullopt, QStringLiteral("avi")) << StreamKind::Episode
        << base + QStringLiteral("/series/alice/s3cret/9.avi") << QString();
    QTest::newRow("kind 3 builds live") << row(10) << static_cast<StreamKind>(3)
                                        << base + QStringLiteral("/live/alice/s3cret/10.ts") << QString();
    // Id 0 cannot be built into an address, and these rows have no url or direct source to use
    // instead.
    QTest::newRow("id 0 live") << row(0) << StreamKind::Live << QString() << QString();
    QTest::newRow("id 0 movie") << row(0) << StreamKind::Movie << QString() << QString();
    QTest::newRow("id 0 episode") << row(0) << StreamKind::Episode << QString() << QString();
}

void TestStreamUrls::precedence()
{
    QFETCH(storage::ContentRow, row);
    QFETCH(StreamKind, kind);
    QFETCH(QString, expected);
    QFETCH(QString, logLine);
    testsupport::TestHome home;
    // Has to exist before the call below, whose log line it is to catch.
    testsupport::LogCapture log;
    QCOMPARE(su::buildStreamUrl(context(), row, kind), expected);
    if (!logLine.isEmpty())
        QVERIFY(log.contains(QStringLiteral("player"), logger::Severity::Debug, logLine));
}

// One context serves all three calls and only the saved settings change, so a value remembered
// from an earlier call would fail here. Channel 7 goes from 7.ts to 7.m3u8, then "compat" drops
// both the /live part and the extension.
void TestStreamUrls::settingsReadPerCall()
{
    testsupport::TestHome home;
    const auto c = context();
    QCOMPARE(su::buildStreamUrl(c, row(7), StreamKind::Live),
             QStringLiteral("http://input.example:8080/live/alice/s3cret/7.ts"));
    setConnection(QStringLiteral("input"), QStringLiteral("m3u8"));
    QCOMPARE(su::buildStreamUrl(c, row(7), StreamKind::Live),
             QStringLiteral("http://input.example:8080/live/alice/s3cret/7.m3u8"));
    setConnection(QStringLiteral("input"), QStringLiteral("compat"));
    QCOMPARE(su::buildStreamUrl(c, row(7), StreamKind::Live),
             QStringLiteral("http://input.example:8080/alice/s3cret/7"));
}

// "api" joins the server's protocol, host and plain port; "api_https" takes https and port 8443
// even though the server info names http as its protocol.
void TestStreamUrls::hostSourceApi()
{
    testsupport::TestHome home;
    auto c = context();
    setConnection(QStringLiteral("api"), QStringLiteral("ts"));
    QCOMPARE(su::resolvedEndpoint(c).base, QStringLiteral("http://api.example:8000"));
    QCOMPARE(su::buildStreamUrl(c, row(3), StreamKind::Movie),
             QStringLiteral("http://api.example:8000/movie/alice/s3cret/3.mp4"));
    setConnection(QStringLiteral("api_https"), QStringLiteral("ts"));
    QCOMPARE(su::resolvedEndpoint(c).base, QStringLiteral("https://api.example:8443"));

    // Without an advertised server the playlist's own base is used.
    c.serverInfo = {};
    // The last saved source was api_https, so "api" is saved again to try the fallback with it.
    setConnection(QStringLiteral("api"), QStringLiteral("ts"));
    QCOMPARE(su::resolvedEndpoint(c).base, QStringLiteral("http://input.example:8080"));
}

// The address has no password, which leaves the endpoint invalid. Id 4 could otherwise be built,
// so the empty results come from the endpoint alone, and a row with its own url still plays.
void TestStreamUrls::invalidEndpointStillPlaysOwnUrls()
{
    testsupport::TestHome home;
    const auto c = context(QStringLiteral("http://input.example/get.php?username=alice"));
    QVERIFY(!su::resolvedEndpoint(c).valid);
    for (auto kind : {StreamKind::Live, StreamKind::Movie, StreamKind::Episode})
        QCOMPARE(su::buildStreamUrl(c, row(4), kind), QString());
    QCOMPARE(su::buildStreamUrl(c, row(4, QStringLiteral("https://own.example/4.m3u8")), StreamKind::Live),
             QStringLiteral("https://own.example/4.m3u8"));
}

// Covers local files, a path with no scheme, and a scheme in capitals, which must be accepted and
// handed back unchanged.
void TestStreamUrls::nonNetworkSchemesRefused_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("smb") << QStringLiteral("smb://host/share/x.ts") << false;
    QTest::newRow("bare path") << QStringLiteral("/home/user/x.ts") << false;
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
    QTest::newRow("https") << QStringLiteral("https://h.example/x") << true;
    QTest::newRow("upper case scheme") << QStringLiteral("HTTP://h.example/x") << true;
    QTest::newRow("rtsp") << QStringLiteral("rtsp://h.example/x") << true;
    QTest::newRow("rtmps") << QStringLiteral("rtmps://h.example/x") << true;
    QTest::newRow("udp multicast") << QStringLiteral("udp://@239.0.0.1:1234") << true;
    QTest::newRow("mmsh") << QStringLiteral("mmsh://h.example/x") << true;
}

// Tries each address both as the row's url and as its direct source. The context is valid and the
// id is 1, so an address could be built: the empty result shows that a refusal ends the search and
// does not fall through to the next source.
void TestStreamUrls::nonNetworkSchemesRefused()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    testsupport::TestHome home;
    testsupport::LogCapture log;
    QCOMPARE(su::isNetworkUrl(url), allowed);
    QCOMPARE(su::buildStreamUrl(context(), row(1, url), StreamKind::Live), allowed ? url : QString());
    QCOMPARE(su::buildStreamUrl(context(), row(1, {}, url), StreamKind::Movie), allowed ? url : QString());
    // For an allowed address the warning must be absent after all the calls above.
    QCOMPARE(log.contains(QStringLiteral("player"), logger::Severity::Warning,
                          QStringLiteral("stream url refused")),
             !allowed);
}

QTEST_GUILESS_MAIN(TestStreamUrls)
#include "tst_streamurls.moc"
