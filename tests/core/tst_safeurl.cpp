#include "core/log/SafeUrl.h"

#include <QTest>
#include <QUrlQuery>

// Every masker in one table: which function, the input, the expected text.
class TstSafeUrl : public QObject
{
    Q_OBJECT

private slots:
    void init() { logger::clearProviderBases(); }
    void cleanup() { logger::clearProviderBases(); }

    void masking_data();
    void masking();

    void backendHost_data();
    void backendHost();

    void requestUrlInErrorText_data();
    void requestUrlInErrorText();

    void redactCredential();
    void registeredProviderBase();
};

namespace {
enum Fn { SafeUrl, RedactUrl, Sanitize };

const QString C = QString::fromUtf16(fmt::kTextMask); // five black circles
} // namespace

void TstSafeUrl::masking_data()
{
    QTest::addColumn<int>("fn");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // --- safeUrl, account service: every query value and the whole path.
    QTest::newRow("safe/backend two segments two items")
        << int(SafeUrl) << "https://api.lumivex.app/v1/playlists?id=42&lang=de"
        << "https://api.lumivex.app/***?id=***&lang=***";
    QTest::newRow("safe/backend root path stays") << int(SafeUrl) << "https://lumivex.app/?a=1"
                                                  << "https://lumivex.app/?a=***";
    QTest::newRow("safe/backend no path gets none") << int(SafeUrl) << "https://lumivex.app"
                                                    << "https://lumivex.app";
    QTest::newRow("safe/backend upper-case sub-domain")
        << int(SafeUrl) << "https://EU.API.Lumivex.APP/v1/me?token=x"
        << "https://eu.api.lumivex.app/***?token=***";
    QTest::newRow("safe/look-alike domain is not the service")
        << int(SafeUrl) << "https://evillumivex.app/v1/me?x=1"
        << "https://evillumivex.app/v1/me?x=1";
    QTest::newRow("safe/backend user-info dropped") << int(SafeUrl) << "https://bob:secret@lumivex.app/v1"
                                                    << "https://lumivex.app/***";

    // --- safeUrl, other hosts: token keys and provider credentials.
    QTest::newRow("safe/provider api credentials masked, action kept")
        << int(SafeUrl)
        << "http://prov.example:8080/player_api.php?username=alice&password=s3cret&action=get_live_streams"
        << "http://prov.example:8080/player_api.php?username=***&password=***&action=get_live_streams";
    QTest::newRow("safe/user-info removed") << int(SafeUrl) << "http://alice:pw@prov.example/get.php?type=m3u"
                                            << "http://prov.example/get.php?type=m3u";
    QTest::newRow("safe/access_token any case")
        << int(SafeUrl) << "https://cdn.example/a?Access_Token=abc&x=1"
        << "https://cdn.example/a?Access_Token=***&x=1";
    QTest::newRow("safe/five token keys")
        << int(SafeUrl) << "https://h.example/?token=1&secret=2&api_key=3&id_token=4&access_token=5&tokens=6"
        << "https://h.example/?token=***&secret=***&api_key=***&id_token=***&access_token=***&tokens=6";
    QTest::newRow("safe/short credential keys any case")
        << int(SafeUrl) << "http://h.example/x?USER=a&Pass=b&pwd=c&username2=d"
        << "http://h.example/x?USER=***&Pass=***&pwd=***&username2=d";
    QTest::newRow("safe/nothing to mask keeps encoding")
        << int(SafeUrl) << "http://h.example/a%20b?q=hello%20world"
        << "http://h.example/a b?q=hello world";
    QTest::newRow("safe/live stream path")
        << int(SafeUrl) << "http://prov.example:8080/live/alice/s3cret/1234.ts"
        << "http://prov.example:8080/live/***/***/1234.ts";
    QTest::newRow("safe/movie stream path") << int(SafeUrl) << "http://prov.example/movie/alice/s3cret/99.mkv"
                                            << "http://prov.example/movie/***/***/99.mkv";
    QTest::newRow("safe/series stream path")
        << int(SafeUrl) << "http://prov.example/series/alice/s3cret/5.mp4"
        << "http://prov.example/series/***/***/5.mp4";
    QTest::newRow("safe/timeshift stream path")
        << int(SafeUrl) << "http://prov.example/timeshift/alice/s3cret/60/2024-01-02:10-00/7.ts"
        << "http://prov.example/timeshift/***/***/60/2024-01-02:10-00/7.ts";
    QTest::newRow("safe/stream path behind a prefix")
        << int(SafeUrl) << "http://prov.example/iptv/live/alice/s3cret/1.m3u8"
        << "http://prov.example/iptv/live/***/***/1.m3u8";
    QTest::newRow("safe/short live form U/P/id")
        << int(SafeUrl) << "http://prov.example:8000/alice/s3cret/1234"
        << "http://prov.example:8000/***/***/1234";
    QTest::newRow("safe/short live form with extension")
        << int(SafeUrl) << "http://prov.example/alice/s3cret/1234.ts"
        << "http://prov.example/***/***/1234.ts";
    QTest::newRow("safe/three segments without numeric id untouched")
        << int(SafeUrl) << "https://img.example/posters/big/cover.jpg"
        << "https://img.example/posters/big/cover.jpg";
    QTest::newRow("safe/movie path without room for credentials untouched")
        << int(SafeUrl) << "https://api.tmdb.example/3/movie/550/videos"
        << "https://api.tmdb.example/3/movie/550/videos";
    QTest::newRow("safe/fragment credentials masked, other pairs kept")
        << int(SafeUrl) << "http://prov.example/app#username=bob&password=p%20w&view=live"
        << "http://prov.example/app#username=***&password=***&view=live";
    QTest::newRow("safe/fragment token any case")
        << int(SafeUrl) << "https://cdn.example/cb#Access_Token=abc&state=s"
        << "https://cdn.example/cb#Access_Token=***&state=s";
    QTest::newRow("safe/plain fragment kept") << int(SafeUrl) << "http://h.example/doc#section-2"
                                              << "http://h.example/doc#section-2";
    QTest::newRow("safe/backend fragment masked") << int(SafeUrl) << "https://lumivex.app/cb#id_token=t"
                                                  << "https://lumivex.app/***#***";
    QTest::newRow("safe/no host") << int(SafeUrl) << "relative/path"
                                  << "relative/path";
    QTest::newRow("safe/empty") << int(SafeUrl) << ""
                                << "";

    // --- redactUrl: six keys, any host, path never touched.
    QTest::newRow("redact/password masked, username kept")
        << int(RedactUrl) << "http://prov.example/player_api.php?username=alice&password=s3cret"
        << "http://prov.example/player_api.php?username=alice&password=***";
    QTest::newRow("redact/path untouched, user-info removed")
        << int(RedactUrl) << "http://a:b@prov.example/live/alice/s3cret/1.ts?TOKEN=z"
        << "http://prov.example/live/alice/s3cret/1.ts?TOKEN=***";
    QTest::newRow("redact/backend host is not special")
        << int(RedactUrl) << "https://lumivex.app/v1/me?id_token=1&x=2"
        << "https://lumivex.app/v1/me?id_token=***&x=2";
    QTest::newRow("redact/fragment password masked")
        << int(RedactUrl) << "https://h.example/a#password=pw&b=c"
        << "https://h.example/a#password=***&b=c";
    QTest::newRow("redact/nothing to mask") << int(RedactUrl) << "https://h.example/a?b=c"
                                            << "https://h.example/a?b=c";

    // --- sanitizeCredentials: free text.
    QTest::newRow("text/provider playlist url in an error")
        << int(Sanitize)
        << "Error transferring "
           "http://prov.example/get.php?username=Alice&password=p%40ss&type=m3u_plus&output=ts - "
           "server replied: Forbidden"
        << "Error transferring http://prov.example/get.php?username=" + C + "&password=" + C +
               "&type=m3u_plus&output=ts - server replied: Forbidden";
    QTest::newRow("text/key case kept") << int(Sanitize) << "url=\"http://h/x?USERNAME=bob&Password=pw\""
                                        << "url=\"http://h/x?USERNAME=" + C + "&Password=" + C + "\"";
    QTest::newRow("text/short keys") << int(Sanitize) << "see ?user=a&pass=b&pwd=c&usr=d"
                                     << "see ?user=" + C + "&pass=" + C + "&pwd=" + C + "&usr=d";
    QTest::newRow("text/token keys as safeUrl masks them")
        << int(Sanitize) << "GET https://cdn.example/a?Access_Token=abc&id=1&api_key=k failed"
        << "GET https://cdn.example/a?Access_Token=" + C + "&id=1&api_key=" + C + " failed";
    QTest::newRow("text/key without separator untouched") << int(Sanitize) << "username=bob password=pw"
                                                          << "username=bob password=pw";
    QTest::newRow("text/stream path in an ffmpeg error")
        << int(Sanitize)
        << "open failed url=http://prov.example:8080/live/alice/s3cret/12.ts: Server returned 404"
        << "open failed url=http://prov.example:8080/live/" + C + "/" + C + "/12.ts: Server returned 404";
    QTest::newRow("text/short live form") << int(Sanitize) << "GET http://prov.example/alice/s3cret/12 failed"
                                          << "GET http://prov.example/" + C + "/" + C + "/12 failed";
    for (const char *after : {":", ")", ",", "."}) {
        QTest::addRow("text/short live form followed by %s", after)
            << int(Sanitize) << QStringLiteral("(GET http://prov.example/alice/s3cret/12%1 failed").arg(after)
            << QStringLiteral("(GET http://prov.example/%1/%1/12%2 failed").arg(C, after);
        QTest::addRow("text/short live form with extension followed by %s", after)
            << int(Sanitize) << QStringLiteral("at http://prov.example/alice/s3cret/12.m3u8%1").arg(after)
            << QStringLiteral("at http://prov.example/%1/%1/12.m3u8%2").arg(C, after);
    }
    QTest::newRow("text/fragment credentials")
        << int(Sanitize) << "open http://h.example/p#user=bob&password=pw&x=1 failed"
        << "open http://h.example/p#user=" + C + "&password=" + C + "&x=1 failed";
    QTest::newRow("text/user-info") << int(Sanitize) << "at ftp://bob:pw@files.example/x done"
                                    << "at ftp://" + C + "@files.example/x done";
    QTest::newRow("text/no credentials unchanged")
        << int(Sanitize) << "connection refused host=prov.example port=80"
        << "connection refused host=prov.example port=80";
    QTest::newRow("text/empty") << int(Sanitize) << ""
                                << "";
}

void TstSafeUrl::masking()
{
    QFETCH(int, fn);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QString actual;
    switch (fn) {
    case SafeUrl:
        actual = logger::safeUrl(QUrl(input));
        break;
    case RedactUrl:
        actual = logger::redactUrl(QUrl(input));
        break;
    default:
        actual = fmt::sanitizeCredentials(input);
        break;
    }
    QCOMPARE(actual, expected);
}

void TstSafeUrl::backendHost_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("backend");
    QTest::newRow("domain") << "lumivex.app" << true;
    QTest::newRow("sub-domain") << "api.lumivex.app" << true;
    QTest::newRow("blanks and case") << "  Api.LUMIVEX.app " << true;
    QTest::newRow("look-alike") << "notlumivex.app" << false;
    QTest::newRow("domain as a label") << "lumivex.app.evil.example" << false;
    QTest::newRow("empty") << "" << false;
}

void TstSafeUrl::backendHost()
{
    QFETCH(QString, host);
    QFETCH(bool, backend);
    QCOMPARE(logger::isBackendHost(host), backend);
}

void TstSafeUrl::requestUrlInErrorText_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("blanks") << "al ice"
                            << "pa ss word";
    QTest::newRow("quotes") << "o'brien"
                            << "say \"hi\"";
    QTest::newRow("ampersand and equals") << "a&b"
                                          << "x=y&z";
    QTest::newRow("percent and plus") << "100%"
                                      << "a+b%2Bc";
    QTest::newRow("non-ascii") << QString::fromUtf8("j\u00fcrgen")
                               << QString::fromUtf8("\u043f\u0430\u0440\u043e\u043b\u044c");
    QTest::newRow("sentence punctuation") << "bob"
                                          << "pw).";
}

// Qt quotes the request URL in an error in any of its printed forms; each one
// is found and masked whatever the credentials hold.
void TstSafeUrl::requestUrlInErrorText()
{
    QFETCH(QString, user);
    QFETCH(QString, password);

    QUrl api(QStringLiteral("http://prov.example:8080/get.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("username"), QString::fromLatin1(QUrl::toPercentEncoding(user)));
    query.addQueryItem(QStringLiteral("password"), QString::fromLatin1(QUrl::toPercentEncoding(password)));
    query.addQueryItem(QStringLiteral("type"), QStringLiteral("m3u_plus"));
    api.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);

    QUrl stream(QStringLiteral("http://prov.example:8080"));
    stream.setPath(QStringLiteral("/live/%1/%2/12.ts").arg(user, password));
    QUrl withUserInfo(QStringLiteral("http://prov.example/xmltv.php"));
    withUserInfo.setUserName(user);
    withUserInfo.setPassword(password);

    for (const QUrl &url : {api, stream, withUserInfo}) {
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        const QString encoded = url.toString(QUrl::FullyEncoded);
        for (const QString &printed :
             {encoded, url.toString(), url.toDisplayString(), QUrl::fromPercentEncoding(encoded.toUtf8())}) {
            const QString error =
                QStringLiteral("Error transferring %1 - server replied: Not Found").arg(printed);
            const QString masked = fmt::maskRequestUrl(error, url);
            QVERIFY2(!masked.contains(user) && !masked.contains(password), qPrintable(masked));
            QVERIFY2(masked.startsWith(QStringLiteral("Error transferring http://prov.example")),
                     qPrintable(masked));
            QVERIFY(masked.endsWith(QStringLiteral(" - server replied: Not Found")));
        }
    }

    // A caller's own form of the masked URL replaces it.
    QCOMPARE(
        fmt::maskRequestUrl(QStringLiteral("at %1.").arg(stream.toString()), stream, QStringLiteral("<url>")),
        QStringLiteral("at <url>."));
}

void TstSafeUrl::redactCredential()
{
    QCOMPARE(logger::redactCredential(QString()), QString());
    QCOMPARE(logger::redactCredential(QStringLiteral("hunter2")), QStringLiteral("***"));
}

void TstSafeUrl::registeredProviderBase()
{
    // A live URL of the short form under a known base: the id need not be numeric.
    const QUrl url(QStringLiteral("http://prov.example:8080/tv/alice/s3cret/ch-7"));
    QCOMPARE(logger::safeUrl(url), QStringLiteral("http://prov.example:8080/tv/alice/s3cret/ch-7"));

    logger::registerProviderBase(QUrl(QStringLiteral("http://PROV.example:8080/tv/")));
    QCOMPARE(logger::safeUrl(url), QStringLiteral("http://prov.example:8080/tv/***/***/ch-7"));
    QCOMPARE(
        fmt::sanitizeCredentials(QStringLiteral("failed: http://prov.example:8080/tv/alice/s3cret/ch-7")),
        QStringLiteral("failed: http://prov.example:8080/tv/") + C + u'/' + C + QStringLiteral("/ch-7"));

    // Another port is another provider.
    QCOMPARE(logger::safeUrl(QUrl(QStringLiteral("http://prov.example:9090/tv/alice/s3cret/ch-7"))),
             QStringLiteral("http://prov.example:9090/tv/alice/s3cret/ch-7"));
    // The API path under the base is not a stream URL.
    QCOMPARE(logger::safeUrl(QUrl(QStringLiteral("http://prov.example:8080/tv/player_api.php"))),
             QStringLiteral("http://prov.example:8080/tv/player_api.php"));
}

QTEST_GUILESS_MAIN(TstSafeUrl)
#include "tst_safeurl.moc"
