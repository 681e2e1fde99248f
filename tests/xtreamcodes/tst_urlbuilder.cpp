/*
 * Pins down how UrlBuilder turns a server, port and credentials into player, playlist, guide and
 * stream addresses, and how it reads and masks them again. Tables of inputs and expected texts
 * drive most of the cases. Each test slot rebuilds one address and compares its text, often fully
 * encoded, because escaping is part of what is being checked. Several tests chain the builders:
 * fromConnection supplies the addresses that actionUri extends and that pathCredentials takes
 * apart again. No network is used and no state passes from one test to the next.
 */
#include "xtreamcodes/urls/UrlBuilder.h"

#include "support/LogCapture.h"

#include <QTest>
#include <QTimeZone>
#include <QUrlQuery>

using xtreamcodes::EndpointConfig;
using xtreamcodes::UrlBuilder;
using QueryMap = QMap<QString, QString>;

namespace {

// Gives the keys in the order queryItems yields them, duplicates included, so one list comparison
// covers the sorting, the missing keys and the repeated ones together.
QStringList queryKeys(const QUrl &url)
{
    QStringList keys;
    for (const auto &item : UrlBuilder::queryItems(url))
        keys << item.first;
    return keys;
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus "_data"; a slot without
// such a partner runs once.
class TestUrlBuilder : public QObject
{
    Q_OBJECT

private slots:
    void normalizePath_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Outer blanks and leading slashes go, yet the trailing slash stays: " //a/b/ " becomes
        // "a/b/". Dropping that last slash shows up in appendPath below, not here.
        QTest::newRow("blank slashes kept trailing") << " //a/b/ "
                                                     << "a/b/";
        QTest::newRow("plain") << "player_api.php"
                               << "player_api.php";
        // Nothing is left once the leading slashes are removed, so the result is empty and not a
        // single "/".
        QTest::newRow("only slashes") << "///"
                                      << "";
        QTest::newRow("inner double slash stays") << "/a//b"
                                                  << "a//b";
    }
    void normalizePath()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(UrlBuilder::normalizePath(text), expected);
    }

    void appendPath_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // The same path text as in the normalizePath table, but the joined address ends in "b"
        // without a slash.
        QTest::newRow("onto path") << "http://h/x"
                                   << " //a/b/ "
                                   << "http://h/x/a/b";
        // An empty path on an address without one still yields the root "/", which is also what an
        // empty-credential live base looks like further down.
        QTest::newRow("empty onto no path") << "http://h"
                                            << ""
                                            << "http://h/";
        // Empty segments in the base are dropped as well: "//x//" counts as the single segment "x"
        // before "y" is added.
        QTest::newRow("doubled slashes dropped") << "http://h//x//"
                                                 << "y"
                                                 << "http://h/x/y";
        // The path is inserted before the existing query, so "?a=1" stays at the end and the port
        // is untouched.
        QTest::newRow("query and port kept") << "http://h:8080/x?a=1"
                                             << "y.php"
                                             << "http://h:8080/x/y.php?a=1";
        QTest::newRow("blank encoded") << "http://h"
                                       << "a b"
                                       << "http://h/a%20b";
    }
    void appendPath()
    {
        QFETCH(QString, base);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        // The fully encoded form is compared because the default text form of QUrl would show
        // "%20" as a plain blank and hide the escaping.
        QCOMPARE(UrlBuilder::appendPath(QUrl(base), path).toString(QUrl::FullyEncoded), expected);
    }

    void actionUriSortsQuery_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QueryMap>("items");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("actionValue");
        const QString api = QStringLiteral("http://h/player_api.php?username=u&password=p");
        // The keys come out sorted, not in order of arrival: username and password stand first in
        // the base, yet "action" leads and "series_id" falls between the two credentials.
        QTest::newRow("series info") << api << "get_series_info"
                                     << QMap<QString, QString>{{"series_id", "12"}}
                                     << QStringList{"action", "password", "series_id", "username"}
                                     << "get_series_info";
        QTest::newRow("category") << api << "get_live_streams" << QMap<QString, QString>{{"category_id", "7"}}
                                  << QStringList{"action", "category_id", "password", "username"}
                                  << "get_live_streams";
        // Upper case sorts before lower case (UTF-16 code units).
        QTest::newRow("case sensitive")
            << "http://h/p?b=1&Z=2"
            << "x" << QMap<QString, QString>{{"a", "3"}} << QStringList{"Z", "a", "action", "b"} << "x";
        // The extra items are applied over the action argument, so an item named "action" wins:
        // "other" replaces "get_vod_info" and the key still appears once.
        QTest::newRow("item replaces action")
            << api << "get_vod_info" << QMap<QString, QString>{{"action", "other"}}
            << QStringList{"action", "password", "username"} << "other";
        // Duplicates collapse to one entry holding the last value, so "k=1&k=2" keeps k with 2.
        QTest::newRow("repeated key keeps last")
            << "http://h/p?k=1&k=2"
            << "a" << QMap<QString, QString>{} << QStringList{"action", "k"} << "a";
    }
    void actionUriSortsQuery()
    {
        QFETCH(QString, base);
        QFETCH(QString, action);
        // The QueryMap alias is needed here: the comma in QMap<QString, QString> would be taken by
        // the QFETCH macro as a separator between its arguments.
        QFETCH(QueryMap, items);
        QFETCH(QStringList, keys);
        QFETCH(QString, actionValue);
        const QUrl url = UrlBuilder::actionUri(QUrl(base), action, items);
        QCOMPARE(queryKeys(url), keys);
        QCOMPARE(QUrlQuery(url).queryItemValue("action"), actionValue);
        // The table has no column for the value of "k", so this one row is picked out by its tag
        // to check which duplicate survived.
        if (QString(QTest::currentDataTag()) == QLatin1String("repeated key keeps last"))
            QCOMPARE(QUrlQuery(url).queryItemValue("k"), QStringLiteral("2"));
    }

    void actionUriKeepsSpecialCharacters()
    {
        // Each character here can break a query in its own way. "%41" is the subtle one: it is
        // literal text, and if its percent sign were not escaped it would read back as "A".
        const QString password = QStringLiteral("p&w=d+x#y%41 z");
        const auto urls = UrlBuilder::fromConnection("http://h", "", "us er", password, {});
        // The credentials pass through two builders, first into apiUrl and then through the
        // sorting of actionUri. Escaping them a second time, or decoding them once too often,
        // would change the password.
        const QUrl url = UrlBuilder::actionUri(urls.apiUrl, "get_vod_info", {{"vod_id", "5"}});
        const QUrlQuery query(url);
        // Full decoding is asked for because the default form may leave some characters
        // percent-encoded, and the comparison is against the raw password.
        QCOMPARE(query.queryItemValue("password", QUrl::FullyDecoded), password);
        QCOMPARE(query.queryItemValue("username", QUrl::FullyDecoded), QStringLiteral("us er"));
        // What goes on the wire: "+" must not reach PHP as a blank, "&" and "#" must not split the query.
        const QString wire = url.toString(QUrl::FullyEncoded);
        QVERIFY2(wire.contains("password=p%26w%3Dd%2Bx%23y%2541%20z"), qPrintable(wire));
    }

    // "ts" is the preferred format and also the answer for an empty list. Without it the first
    // entry is taken, whatever it is.
    void preferredOutputFormat_data()
    {
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QStringList{} << "ts";
        // "ts" wins although it stands second, so the order of the list does not decide when it is
        // present.
        QTest::newRow("m3u8 and ts") << QStringList{"m3u8", "ts"} << "ts";
        QTest::newRow("m3u8") << QStringList{"m3u8"} << "m3u8";
        // The text comes back spelled as in the list; it is not lowered to "ts".
        QTest::newRow("upper TS") << QStringList{"TS"} << "TS";
        QTest::newRow("first kept") << QStringList{"rtmp", "m3u8"} << "rtmp";
    }
    void preferredOutputFormat()
    {
        QFETCH(QStringList, formats);
        QFETCH(QString, expected);
        QCOMPARE(UrlBuilder::preferredOutputFormat(formats), expected);
    }

    void timeshiftUrl_data()
    {
        QTest::addColumn<QString>("liveBase");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QString>("expected");
        // A fixed offset of 3600 seconds, so 22:30 here is 21:30 UTC whatever zone the machine
        // uses. The expected addresses below start from that UTC time.
        const QDateTime plusOne(QDate(2024, 3, 1), QTime(22, 30), QTimeZone(3600));
        // 21:30 UTC plus the offset of 3600 seconds gives 22-30 in the path. The duration 0 is
        // raised to 1, the smallest value that is written.
        QTest::newRow("offset and zone") << "http://h:80/u/p" << plusOne << qint64(0) << qint64(3600)
                                         << "http://h:80/timeshift/u/p/1/2024-03-01:22-30/55.ts";
        // With offset 0 the UTC time is written as it is, 21-30, not the 22:30 of the zone the
        // start was given in.
        QTest::newRow("no offset") << "http://h/u/p" << plusOne << qint64(90) << qint64(0)
                                   << "http://h/timeshift/u/p/90/2024-03-01:21-30/55.ts";
        QTest::newRow("negative duration") << "http://h/u/p" << plusOne << qint64(-5) << qint64(0)
                                           << "http://h/timeshift/u/p/1/2024-03-01:21-30/55.ts";
        // The offset is added to the full date and time, not to the clock alone: 23:50 plus 600
        // seconds is 00:00 on the next day, which here also changes the year.
        QTest::newRow("day rolls over")
            << "http://h/u/p" << QDateTime(QDate(2024, 12, 31), QTime(23, 50), Qt::UTC) << qint64(30)
            << qint64(600) << "http://h/timeshift/u/p/30/2025-01-01:00-00/55.ts";
        // The last two path segments are taken as the credentials and "timeshift" goes in before
        // them, so "/pre" stays in front. The query and the fragment of the live base are not
        // carried over.
        QTest::newRow("prefix kept, query dropped")
            << "http://h/pre/u/p?x=1#f" << plusOne << qint64(2) << qint64(0)
            << "http://h/pre/timeshift/u/p/2/2024-03-01:21-30/55.ts";
        // Substitution in one pass: "%1" in a credential is not a placeholder.
        QTest::newRow("percent in password") << "http://h/u/%251x" << plusOne << qint64(2) << qint64(0)
                                             << "http://h/timeshift/u/%251x/2/2024-03-01:21-30/55.ts";
        // The password decodes to "a/b#c?d e". It has to stay one escaped segment: a bare "/"
        // would shift the duration and date one place along, and a bare "#" or "?" would end the
        // path early.
        QTest::newRow("slash and hash in password")
            << "http://h/u/a%2Fb%23c%3Fd%20e" << plusOne << qint64(2) << qint64(0)
            << "http://h/timeshift/u/a%2Fb%23c%3Fd%20e/2/2024-03-01:21-30/55.ts";
    }
    void timeshiftUrl()
    {
        QFETCH(QString, liveBase);
        QFETCH(QDateTime, start);
        QFETCH(qint64, duration);
        QFETCH(qint64, offset);
        QFETCH(QString, expected);
        // 55 is the stream number and "ts" the extension, which together form the last segment,
        // "55.ts", in each row.
        QCOMPARE(UrlBuilder::timeshiftUrl(QUrl(liveBase), 55, start, duration, "ts", offset), expected);
    }

    // A base with fewer than two path segments has no credentials to move. The result is then an
    // empty text plus one warning in the "player" category, not a half-built address.
    void timeshiftUrlWithoutCredentialsWarns()
    {
        // The capture has to exist before the call, since the warning is written while
        // timeshiftUrl runs.
        testsupport::LogCapture capture;
        QCOMPARE(
            UrlBuilder::timeshiftUrl(QUrl("http://h/only"), 1, QDateTime::currentDateTimeUtc(), 1, "ts", 0),
            QString());
        const auto lines = capture.lines("player", logger::Severity::Warning);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().message,
                 QStringLiteral("timeshift url empty stream base path too short url= \"http://h/only\""));
    }

    // Two kinds of match are covered, both ignoring case. "user" and "auth" count as whole keys,
    // so "users" and "authority" pass as harmless, while "oldpassword" and "access_token" are
    // caught by a part of the name.
    void isSensitiveQueryKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("sensitive");
        for (const char *key :
             {"pwd", "user", "pass", "auth", "apikey", "api_key", "username", "password", "authorization",
              "PassWord", "access_token", "X-Api-Key-Secret", "oldpassword"})
            QTest::newRow(key) << QString::fromLatin1(key) << true;
        for (const char *key : {"stream_id", "action", "users", "authority", "type", "output"})
            QTest::newRow(key) << QString::fromLatin1(key) << false;
    }
    void isSensitiveQueryKey()
    {
        QFETCH(QString, key);
        QFETCH(bool, sensitive);
        QCOMPARE(UrlBuilder::isSensitiveQueryKey(key), sensitive);
    }

    // Masking touches three places: query values with sensitive keys, path segments that hold
    // credentials, and the user info before the host. Everything else must come through unchanged
    // so that the error text stays useful.
    void redactedForError_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        QTest::newRow("api query") << "http://h/player_api.php?username=u&password=p&action=x"
                                   << "http://h/player_api.php?username=***&password=***&action=x";
        QTest::newRow("token keys") << "http://h/a?access_token=t&X-Api-Key-Secret=s&stream_id=4"
                                    << "http://h/a?access_token=***&X-Api-Key-Secret=***&stream_id=4";
        // No known prefix marks this path, but two of its segments equal the values of the query
        // credentials, and that is enough to mask them there too.
        QTest::newRow("path equal to query credentials") << "http://h/u1/p1/x?username=u1&password=p1"
                                                         << "http://h/***/***/x?username=***&password=***";
        // With neither a known prefix nor query credentials to compare against, the path is
        // returned as it was.
        QTest::newRow("short live form keeps path") << "http://h/u/p/1.ts"
                                                    << "http://h/u/p/1.ts";
        // After "live", "movie", "series" or "timeshift" the next two segments are replaced and
        // the rest of the path is kept.
        QTest::newRow("live path") << "http://h:8080/live/u/p/1.ts"
                                   << "http://h:8080/live/***/***/1.ts";
        QTest::newRow("movie path") << "http://h/movie/u/p/7.mkv"
                                    << "http://h/movie/***/***/7.mkv";
        QTest::newRow("series path") << "http://h/series/u/p/9.mp4"
                                     << "http://h/series/***/***/9.mp4";
        QTest::newRow("timeshift path") << "http://h/timeshift/u/p/1/2024-03-01:22-30/55.ts"
                                        << "http://h/timeshift/***/***/1/2024-03-01:22-30/55.ts";
        // The encoded slash does not split the password: "a%2Fb" is one segment and becomes one
        // "***".
        QTest::newRow("encoded password") << "http://h/movie/u/a%2Fb/7.mkv"
                                          << "http://h/movie/***/***/7.mkv";
        // User name and password are replaced together by a single "***", without a colon between
        // them.
        QTest::newRow("user info") << "http://me:secret@h/x"
                                   << "http://***@h/x";
        // The query keeps its order here, unlike in actionUri, which sorts it.
        QTest::newRow("order kept") << "http://h/x?z=1&password=p&a=2"
                                    << "http://h/x?z=1&password=***&a=2";
    }
    void redactedForError()
    {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        QCOMPARE(UrlBuilder::redactedForError(QUrl(url)).toString(QUrl::FullyEncoded), expected);
    }

    void pathCredentials()
    {
        // The extra parentheses keep the comma inside QPair<QString, QString> from being read as a
        // macro argument separator.
        QCOMPARE(UrlBuilder::pathCredentials(QUrl("http://h/movie/u/p")),
                 (QPair<QString, QString>("u", "p")));
        // The values come back decoded, "a/b" and not "a%2Fb", so splitting into segments has to
        // happen before decoding.
        QCOMPARE(UrlBuilder::pathCredentials(QUrl("http://h/u/a%2Fb")),
                 (QPair<QString, QString>("u", "a/b")));
        // One segment or none is too short for a pair, so the result is empty.
        QVERIFY(!UrlBuilder::pathCredentials(QUrl("http://h/only")));
        QVERIFY(!UrlBuilder::pathCredentials(QUrl("http://h")));
    }

    void fromConnection_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("xmltv");
        QTest::addColumn<QString>("m3u");
        QTest::addColumn<QString>("live");
        QTest::addColumn<QString>("movie");
        QTest::addColumn<QString>("series");
        // Blanks and the closing slash of the server are removed before the port is added. The
        // live base carries the credentials directly, while the movie and series bases put their
        // own segment first.
        QTest::newRow("trailing slash and port") << " http://host/ "
                                                 << "8080"
                                                 << "http://host:8080/player_api.php?password=p&username=u"
                                                 << "http://host:8080/xmltv.php?password=p&username=u"
                                                 << "http://host:8080/get.php?password=p&username=u"
                                                 << "http://host:8080/u/p"
                                                 << "http://host:8080/movie/u/p"
                                                 << "http://host:8080/series/u/p";
        QTest::newRow("no port") << "https://host"
                                 << ""
                                 << "https://host/player_api.php?password=p&username=u"
                                 << "https://host/xmltv.php?password=p&username=u"
                                 << "https://host/get.php?password=p&username=u"
                                 << "https://host/u/p"
                                 << "https://host/movie/u/p"
                                 << "https://host/series/u/p";
        // A path in the server text is a prefix for all six addresses, not something the endpoints
        // replace.
        QTest::newRow("server path kept") << "http://host/panel"
                                          << ""
                                          << "http://host/panel/player_api.php?password=p&username=u"
                                          << "http://host/panel/xmltv.php?password=p&username=u"
                                          << "http://host/panel/get.php?password=p&username=u"
                                          << "http://host/panel/u/p"
                                          << "http://host/panel/movie/u/p"
                                          << "http://host/panel/series/u/p";
    }
    void fromConnection()
    {
        QFETCH(QString, server);
        QFETCH(QString, port);
        const auto urls = UrlBuilder::fromConnection(server, port, "u", "p", {});
        // QTEST compares with the column of the given name directly, so the six expected texts
        // need no QFETCH.
        QTEST(urls.apiUrl.toString(), "api");
        QTEST(urls.xmltvUrl.toString(), "xmltv");
        QTEST(urls.m3uUrl.toString(), "m3u");
        QTEST(urls.liveBase.toString(), "live");
        QTEST(urls.movieBase.toString(), "movie");
        QTEST(urls.seriesBase.toString(), "series");
    }

    void fromConnectionEndpointsAndEmptyCredentials()
    {
        EndpointConfig endpoints;
        endpoints.apiPath = "/api/x.php";
        // The real credentials win over extraQuery: "username" stays "u" and not "ignored", while
        // "format" is added and sorted in with the rest.
        endpoints.extraQuery = {{"username", "ignored"}, {"format", "json"}};
        auto urls = UrlBuilder::fromConnection("http://h", "", "u", "p", endpoints);
        QCOMPARE(urls.apiUrl.toString(),
                 QStringLiteral("http://h/api/x.php?format=json&password=p&username=u"));

        // Empty credentials behave differently in the two kinds of address. The query keeps both
        // keys with empty values, while in the paths the segments vanish, leaving "/" and
        // "/movie".
        urls = UrlBuilder::fromConnection("http://h", "", "", "", {});
        QCOMPARE(urls.apiUrl.toString(), QStringLiteral("http://h/player_api.php?password=&username="));
        QCOMPARE(urls.liveBase.toString(), QStringLiteral("http://h/"));
        QCOMPARE(urls.movieBase.toString(), QStringLiteral("http://h/movie"));
    }

    void fromConnectionCredentialIsOneSegment()
    {
        const auto urls = UrlBuilder::fromConnection("http://h", "", "u", "a/b c#?", {});
        QCOMPARE(urls.movieBase.toString(QUrl::FullyEncoded),
                 QStringLiteral("http://h/movie/u/a%2Fb%20c%23%3F"));
        // The round trip matters because timeshift addresses are built from the live base: what
        // fromConnection escapes into one segment must read back as the same password.
        QCOMPARE(UrlBuilder::pathCredentials(urls.liveBase)->second, QStringLiteral("a/b c#?"));
    }

    void fromResolvedUrls_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("live");
        QTest::addColumn<QString>("xmltv");
        QTest::addColumn<QString>("m3u");
        // Both sources hold credentials here and the query of the API address wins: "a" and "b"
        // are used, not the "u" and "p" of the live base. The sibling files replace the last path
        // segment, so "/x" is kept.
        QTest::newRow("credentials from api query") << "http://h/x/player_api.php?username=a&password=b"
                                                    << "http://h/u/p"
                                                    << "http://h/x/xmltv.php?password=b&username=a"
                                                    << "http://h/x/get.php?password=b&username=a";
        QTest::newRow("credentials from live base") << "http://h/player_api.php"
                                                    << "http://h/u/p"
                                                    << "http://h/xmltv.php?password=p&username=u"
                                                    << "http://h/get.php?password=p&username=u";
        // With no credentials in either place the addresses get no query at all, unlike
        // fromConnection, which writes empty values.
        QTest::newRow("none") << "http://h/player_api.php"
                              << "http://h/"
                              << "http://h/xmltv.php"
                              << "http://h/get.php";
    }
    void fromResolvedUrls()
    {
        QFETCH(QString, api);
        QFETCH(QString, live);
        const auto urls = UrlBuilder::fromResolvedUrls(api, live, "http://h/movie", "http://h/series", {});
        // The addresses passed in are kept as given. Credentials found in the live base go into
        // the derived guide and playlist addresses but are not added to the API address.
        QCOMPARE(urls.apiUrl, QUrl(api));
        QCOMPARE(urls.liveBase, QUrl(live));
        QTEST(urls.xmltvUrl.toString(), "xmltv");
        QTEST(urls.m3uUrl.toString(), "m3u");
    }
};

// Starts the tests with a core application and no display. The moc file has to be included after
// the class because Q_OBJECT is used inside a .cpp file.
QTEST_GUILESS_MAIN(TestUrlBuilder)
#include "tst_urlbuilder.moc"
