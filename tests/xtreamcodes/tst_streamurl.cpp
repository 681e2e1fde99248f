/*
 * Pins down how stream addresses are put together, from scheme, host and port up to full live,
 * movie and episode URLs. A playlist URL is split into an Endpoint of base, username and password,
 * and the build functions turn a valid Endpoint and a positive id into a URL. Separate tests
 * derive bases from the server's own data or from the playlist URL and choose between them by
 * mode. Across these functions an empty string means that no address could be made, so the tables
 * expect "" where input is missing.
 */
#include "xtreamcodes/urls/StreamUrl.h"

#include "support/LogCapture.h"

#include <QTest>

namespace su = iptv::stream_url;
using xtreamcodes::ServerInfo;

// Lets QTest store a ServerInfo in a data column. The macro specialises a Qt template, so it
// stands outside any namespace and ahead of the first addColumn<ServerInfo>().
Q_DECLARE_METATYPE(xtreamcodes::ServerInfo)

namespace {

// std::nullopt stands for a field the server did not send, which the tables keep apart from a port
// of 0.
ServerInfo serverInfo(std::optional<QString> url, std::optional<int> port, std::optional<int> httpsPort)
{
    ServerInfo info;
    info.url = url;
    info.port = port;
    info.httpsPort = httpsPort;
    return info;
}

// Fills an Endpoint by hand, so the build tests do not depend on endpointFromPlaylistUrl().
su::Endpoint endpoint(const QString &base, const QString &user, const QString &password)
{
    su::Endpoint e;
    e.base = base;
    e.username = user;
    e.password = password;
    // All three parts are required: a base and username with an empty password give an invalid
    // endpoint.
    e.valid = !base.isEmpty() && !user.isEmpty() && !password.isEmpty();
    return e;
}

} // namespace

class TestStreamUrl : public QObject
{
    Q_OBJECT

private slots:
    void formatBase_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("expected");
        // A port is left out only when it is the default of its own scheme, 80 for http and 443
        // for https.
        QTest::newRow("http 80") << "http"
                                 << "h" << 80 << "http://h";
        QTest::newRow("https 443") << "https"
                                   << "h" << 443 << "https://h";
        // Dropping 80 here would silently move the address to port 443, the https default.
        QTest::newRow("https 80 kept") << "https"
                                       << "h" << 80 << "https://h:80";
        QTest::newRow("http 443 kept") << "http"
                                       << "h" << 443 << "http://h:443";
        QTest::newRow("upper scheme") << "HTTP"
                                      << "h" << 8080 << "http://h:8080";
        // QUrl::port() returns -1 when a URL names no port, so -1 and 0 both mean that nothing is
        // appended.
        QTest::newRow("no port") << "http"
                                 << "h" << -1 << "http://h";
        QTest::newRow("port 0") << "http"
                                << "h" << 0 << "http://h";
        // Without a scheme or a host there is no usable base, and the result is empty even though
        // a port is given.
        QTest::newRow("no scheme") << ""
                                   << "h" << 80 << "";
        QTest::newRow("no host") << "http"
                                 << "" << 80 << "";
        // The host arrives without brackets, as QUrl::host() returns it. They have to be added, or
        // the colons of the address could not be told from the one before the port.
        QTest::newRow("ipv6 with port") << "http"
                                        << "::1" << 8080 << "http://[::1]:8080";
        QTest::newRow("ipv6 default port") << "https"
                                           << "fe80::2" << 443 << "https://[fe80::2]";
    }
    void formatBase()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, expected);
        QCOMPARE(su::formatBase(scheme, host, port), expected);
    }

    void endpointFromPlaylistUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("valid");
        // Holds the start of the expected log line; empty means that no warning may be logged.
        QTest::addColumn<QString>("warning");
        QTest::newRow("port kept") << "http://h:8080/get.php?username=u&password=p"
                                   << "http://h:8080"
                                   << "u"
                                   << "p" << true << "";
        QTest::newRow("port 80") << "http://h:80/get.php?username=u&password=p"
                                 << "http://h"
                                 << "u"
                                 << "p" << true << "";
        QTest::newRow("https 443") << "https://h:443/get.php?username=u&password=p"
                                   << "https://h"
                                   << "u"
                                   << "p" << true << "";
        QTest::newRow("https 80") << "https://h:80/get.php?username=u&password=p"
                                  << "https://h:80"
                                  << "u"
                                  << "p" << true << "";
        QTest::newRow("upper scheme") << "HTTP://h/get.php?username=u&password=p"
                                      << "http://h"
                                      << "u"
                                      << "p" << true << "";
        QTest::newRow("ipv6 host") << "http://[::1]:8080/get.php?username=u&password=p"
                                   << "http://[::1]:8080"
                                   << "u"
                                   << "p" << true << "";
        // An invalid endpoint still carries the parts that were found, here the base and the
        // username. The logged URL shows the username as ***, which keeps it out of the log.
        QTest::newRow("missing password")
            << "http://h/get.php?username=u"
            << "http://h"
            << "u"
            << "" << false
            << "playlist endpoint invalid reason=\"missing password\" url=\"http://h/get.php?username=***\"";
        QTest::newRow("missing username")
            << "http://h/get.php?password=p"
            << "http://h"
            << ""
            << "p" << false << "playlist endpoint invalid reason=\"missing username\"";
        // QUrl accepts a bare word as a relative path, so the URL parses but has no host and
        // therefore no base.
        QTest::newRow("bare word") << "word"
                                   << ""
                                   << ""
                                   << "" << false << "playlist endpoint invalid reason=missing_host";
        // The bracket is left open, so parsing itself fails and a different reason is logged than
        // for a missing host.
        QTest::newRow("malformed") << "http://[::1"
                                   << ""
                                   << ""
                                   << "" << false << "playlist endpoint invalid reason=malformed_url";
    }
    void endpointFromPlaylistUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, warning);
        // Has to exist before the call below, or the warning would be logged unseen.
        testsupport::LogCapture capture;
        const su::Endpoint e = su::endpointFromPlaylistUrl(url);
        QTEST(e.base, "base");
        QTEST(e.username, "user");
        QTEST(e.password, "password");
        QTEST(e.valid, "valid");
        const auto lines = capture.lines("playlists", logger::Severity::Warning);
        if (warning.isEmpty()) {
            QCOMPARE(lines.size(), 0);
        } else {
            // Must pass before first() is used, since that needs a list that is not empty.
            // QCOMPARE leaves the function on failure.
            QCOMPARE(lines.size(), 1);
            // Only the start is compared, so rows may leave out the URL that follows the reason.
            QVERIFY2(lines.first().message.startsWith(warning), qPrintable(lines.first().message));
        }
    }

    void buildLive_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("expected");
        QTest::newRow("m3u8") << "m3u8" << 5 << "http://h:8080/live/u/p/5.m3u8";
        // Of the formats listed here, only "m3u8" gives that extension; "hls" and an empty format
        // fall back to .ts.
        QTest::newRow("hls gives ts") << "hls" << 5 << "http://h:8080/live/u/p/5.ts";
        QTest::newRow("empty gives ts") << "" << 5 << "http://h:8080/live/u/p/5.ts";
        // The compat form drops both the /live part and the extension.
        QTest::newRow("compat") << "compat" << 5 << "http://h:8080/u/p/5";
        // Ids start at 1. Zero and negative ids give an empty string, in the compat form too.
        QTest::newRow("id 0") << "ts" << 0 << "";
        QTest::newRow("negative id") << "compat" << -3 << "";
    }
    void buildLive()
    {
        QFETCH(QString, format);
        QFETCH(int, id);
        QTEST(su::buildLive(endpoint("http://h:8080", "u", "p"), format, id), "expected");
    }

    void buildMovieAndEpisode_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("movie");
        QTest::addColumn<QString>("episode");
        // The builder puts its own dot before the extension, so one leading dot is removed first:
        // ".mkv" gives 7.mkv.
        QTest::newRow("dot mkv") << ".mkv" << 7 << "http://h/movie/u/p/7.mkv"
                                 << "http://h/series/u/p/7.mkv";
        // An extension made of blanks counts as missing and becomes mp4.
        QTest::newRow("blank") << "  " << 7 << "http://h/movie/u/p/7.mp4"
                               << "http://h/series/u/p/7.mp4";
        // Only a single dot is stripped, so "..mkv" leaves ".mkv" and the URL ends in 7..mkv.
        QTest::newRow("one dot removed") << "..mkv" << 7 << "http://h/movie/u/p/7..mkv"
                                         << "http://h/series/u/p/7..mkv";
        QTest::newRow("id 0") << "mp4" << 0 << ""
                              << "";
        QTest::newRow("negative") << "mp4" << -1 << ""
                                  << "";
    }
    void buildMovieAndEpisode()
    {
        QFETCH(QString, extension);
        QFETCH(int, id);
        const su::Endpoint e = endpoint("http://h", "u", "p");
        QTEST(su::buildMovie(e, id, extension), "movie");
        QTEST(su::buildEpisode(e, id, extension), "episode");
    }

    void invalidEndpointBuildsNothing()
    {
        // The empty password makes the endpoint invalid. The id and format are fine, so the empty
        // results come from the endpoint alone.
        const su::Endpoint e = endpoint("http://h", "u", "");
        QCOMPARE(su::buildLive(e, "ts", 1), QString());
        QCOMPARE(su::buildMovie(e, 1, "mp4"), QString());
        QCOMPARE(su::buildEpisode(e, 1, "mp4"), QString());
    }

    void credentialsAreEncodedPerSegment_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("segment");
        // Left as it is, a # would start the fragment and cut off the rest of the path; a ? would
        // do the same by starting the query.
        QTest::newRow("hash") << "a#b"
                              << "a%23b";
        QTest::newRow("question") << "a?b"
                                  << "a%3Fb";
        // A bare slash would split the password into two path segments and shift the file name.
        QTest::newRow("slash") << "a/b"
                               << "a%2Fb";
        QTest::newRow("blank") << "a b"
                               << "a%20b";
        // The text looks like a QString placeholder. Its percent sign becomes %25, so "%1x" turns
        // into "%251x" and no argument may be filled in at that spot.
        QTest::newRow("placeholder stays") << "%1x"
                                           << "%251x";
        QTest::newRow("plain") << "abc"
                               << "abc";
    }
    void credentialsAreEncodedPerSegment()
    {
        QFETCH(QString, password);
        QFETCH(QString, segment);
        // The username is awkward as well: "u%2" resembles a placeholder and an unfinished percent
        // escape, and must come out as "u%252".
        const su::Endpoint e = endpoint("http://h", "u%2", password);
        const QString live = su::buildLive(e, "ts", 3);
        // arg() replaces only the lowest-numbered marker, so %1 receives the segment while the %25
        // within u%252 stays. Inserted text is not scanned again in the same call, which keeps
        // "%251x" intact.
        QCOMPARE(live, QStringLiteral("http://h/live/u%252/%1/3.ts").arg(segment));
        // The URL parses back to exactly the credentials.
        const QStringList segments = QUrl(live).path(QUrl::FullyEncoded).split('/');
        // The path starts with a slash, so split() yields an empty piece first: "", live,
        // username, password, file. That puts the password at index 3, and FullyEncoded keeps an
        // encoded slash from splitting it.
        QCOMPARE(QUrl::fromPercentEncoding(segments.at(3).toUtf8()), password);
        QCOMPARE(su::buildMovie(e, 3, "mkv"), QStringLiteral("http://h/movie/u%252/%1/3.mkv").arg(segment));
    }

    void apiBases_data()
    {
        QTest::addColumn<ServerInfo>("info");
        QTest::addColumn<QString>("http");
        QTest::addColumn<QString>("https");
        // The two bases treat a missing port differently: http is still built, without a port,
        // while https stays empty unless an https port is known.
        QTest::newRow("port 80") << serverInfo("h", 80, std::nullopt) << "http://h"
                                 << "";
        QTest::newRow("no port") << serverInfo("h", std::nullopt, std::nullopt) << "http://h"
                                 << "";
        // Blanks around the host are trimmed, and 443 disappears as the https default.
        QTest::newRow("8080") << serverInfo(" h ", 8080, 443) << "http://h:8080"
                              << "https://h";
        QTest::newRow("8443") << serverInfo("h", 80, 8443) << "http://h"
                              << "https://h:8443";
        // A port of 0 counts as no https service, the same as an absent one.
        QTest::newRow("https port 0") << serverInfo("h", 80, 0) << "http://h"
                                      << "";
        QTest::newRow("no url") << serverInfo(std::nullopt, 80, 443) << ""
                                << "";
        // Trimming leaves nothing, so this equals a missing url and the ports alone produce no
        // base.
        QTest::newRow("blank url") << serverInfo("  ", 80, 443) << ""
                                   << "";
    }
    void apiBases()
    {
        QFETCH(ServerInfo, info);
        QTEST(su::apiBaseHttp(info), "http");
        QTEST(su::apiBaseHttps(info), "https");
    }

    void inputBases()
    {
        const QString url = QStringLiteral("HTTPS://Host:8443/get.php?username=u&password=p");
        // The requested scheme replaces that of the URL while the port is kept, so an https
        // address on 8443 becomes http on 8443. The host comes out in lower case.
        QCOMPARE(su::inputBaseHttp(url), QStringLiteral("http://host:8443"));
        QCOMPARE(su::inputBaseHttps(url), QStringLiteral("https://host:8443"));
        QCOMPARE(su::inputScheme(url), QStringLiteral("https"));
        QCOMPARE(su::inputBaseHttp("word"), QString());
        // 443 has to be written out for http but is the default for https, so it vanishes when the
        // scheme changes.
        QCOMPARE(su::inputBaseHttps("http://h:443/x"), QStringLiteral("https://h"));
    }

    void resolveBaseHost_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<ServerInfo>("info");
        QTest::addColumn<QString>("expected");
        const ServerInfo both = serverInfo("api.h", 8080, 8443);
        // The host is known but the http port is not, which separates "no http port" from "no API
        // address at all".
        const ServerInfo httpsOnly = serverInfo("api.h", std::nullopt, 8443);
        const ServerInfo none = serverInfo(std::nullopt, std::nullopt, std::nullopt);
        QTest::newRow("api") << "api" << both << "http://api.h:8080";
        // Without an API host neither API base exists, so the playlist URL supplies the base.
        QTest::newRow("api without url falls back") << "api" << none << "http://in.h:81";
        QTest::newRow("api_http") << "api_http" << both << "http://api.h:8080";
        QTest::newRow("api_https") << "api_https" << both << "https://api.h:8443";
        // A missing https port leads to the playlist URL, not to the API's http base.
        QTest::newRow("api_https missing")
            << "api_https" << serverInfo("api.h", 80, std::nullopt) << "http://in.h:81";
        QTest::newRow("input_http") << "input_http" << both << "http://in.h:81";
        // Only the scheme changes; port 81 of the playlist URL is carried over.
        QTest::newRow("input_https") << "input_https" << both << "https://in.h:81";
        // Mode names that are not recognised use the base of the playlist URL, and "API" in
        // capitals is one of them.
        QTest::newRow("input is not a mode") << "input" << both << "http://in.h:81";
        QTest::newRow("case sensitive") << "API" << both << "http://in.h:81";
        QTest::newRow("api prefers http") << "api" << httpsOnly << "http://api.h";
    }
    void resolveBaseHost()
    {
        QFETCH(QString, mode);
        QFETCH(ServerInfo, info);
        // The playlist host in.h and the API host api.h differ, so each result shows which source
        // was used.
        QTEST(su::resolveBaseHost(mode, "http://in.h:81/get.php?username=u&password=p", info), "expected");
    }

    void resolveBaseHostFallsBackToApiBases()
    {
        // "word" has no host and gives no input base, so the fallback runs the other way and the
        // API's http base is used.
        QCOMPARE(su::resolveBaseHost("input", "word", serverInfo("api.h", 80, 443)),
                 QStringLiteral("http://api.h"));
        // With no host on either side there is nothing left to try, and the result is empty.
        QCOMPARE(su::resolveBaseHost("input", "word", serverInfo(std::nullopt, 80, 443)), QString());
    }

    void hostsEqual_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("case") << "http://H"
                              << "http://h" << true;
        // Ports are compared as written: an absent port does not equal an explicit 80, although
        // both lead to the same place over http.
        QTest::newRow("one port absent") << "http://h"
                                         << "http://h:80" << false;
        QTest::newRow("scheme differs") << "http://h"
                                        << "https://h" << false;
        // Only scheme, host and port take part, with letter case ignored, so /a and /b make no
        // difference.
        QTest::newRow("paths ignored") << "HTTP://h:1/a"
                                       << "http://h:1/b" << true;
        QTest::newRow("empty") << ""
                               << "http://h" << false;
    }
    void hostsEqual()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QTEST(su::hostsEqual(a, b), "equal");
    }
};

// Runs the tests under QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestStreamUrl)
#include "tst_streamurl.moc"
