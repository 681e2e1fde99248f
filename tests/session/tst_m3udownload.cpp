/*
 * Checks the pure text and URL helpers of the M3U download with tables of inputs and exact
 * results, and the failure text against real replies from a loopback server. Each `_data` slot
 * fills the rows that Qt Test feeds to the slot of the same name, once per row. The failure text
 * needs a `QNetworkReply`, so that slot runs a server and a network manager and waits for each
 * reply to finish.
 */
#include "session/m3u/M3uDownload.h"
#include "support/HttpServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

namespace dl = playlist::m3u_download;
using testsupport::HttpResponse;
using testsupport::HttpServer;

class TestM3uDownload : public QObject
{
    Q_OBJECT

private slots:
    void downloadUrl_data();
    void downloadUrl();
    void progressText_data();
    void progressText();
    void technicalText();
};

void TestM3uDownload::downloadUrl_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Added items go after the existing ones, `type` before `output`; the comparison is on the
    // whole string, so this order is fixed too.
    QTest::newRow("player_api becomes get.php")
        << "http://h:8080/player_api.php?username=u&password=p"
        << "http://h:8080/get.php?username=u&password=p&type=m3u_plus&output=ts";
    QTest::newRow("type and output kept") << "http://h/get.php?username=u&password=p&type=m3u&output=hls"
                                          << "http://h/get.php?username=u&password=p&type=m3u&output=hls";
    QTest::newRow("no username: unchanged") << "http://h/list.m3u"
                                            << "http://h/list.m3u";
    // The rewrite hangs on `username` alone: a password without it leaves both path and query as
    // they were.
    QTest::newRow("no username, player_api kept") << "http://h/player_api.php?password=p"
                                                  << "http://h/player_api.php?password=p";
    QTest::newRow("capitals keep the path, items still added")
        << "http://h/PLAYER_API.PHP?username=u&password=p"
        << "http://h/PLAYER_API.PHP?username=u&password=p&type=m3u_plus&output=ts";
    // An empty value counts as missing, but the empty item stays in place, so the new `type` lands
    // after `output`.
    QTest::newRow("empty type gets a second item")
        << "http://h/get.php?username=u&type=&output=ts"
        << "http://h/get.php?username=u&type=&output=ts&type=m3u_plus";
    QTest::newRow("only output missing") << "https://h/get.php?username=u&password=p&type=m3u_plus"
                                         << "https://h/get.php?username=u&password=p&type=m3u_plus&output=ts";
}

void TestM3uDownload::downloadUrl()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(dl::downloadUrl(input).toString(), expected);
}

void TestM3uDownload::progressText_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("expected");
    QTest::newRow("half") << qint64(512) << qint64(1024) << QString::fromUtf8("512 B / 1.0 KB  ·  50%");
    // 1 of 200 is 0.5%, shown as 1%; in the next row 1 of 300 is 0.33%, shown as 0%.
    QTest::newRow("rounds half up") << qint64(1) << qint64(200) << QString::fromUtf8("1 B / 200 B  ·  1%");
    QTest::newRow("rounds down") << qint64(1) << qint64(300) << QString::fromUtf8("1 B / 300 B  ·  0%");
    QTest::newRow("done") << qint64(3 * 1024 * 1024) << qint64(3 * 1024 * 1024)
                          << QString::fromUtf8("3.0 MB / 3.0 MB  ·  100%");
}

void TestM3uDownload::progressText()
{
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QFETCH(QString, expected);
    QCOMPARE(dl::progressText(received, total), expected);
}

void TestM3uDownload::technicalText()
{
    HttpServer server;
    server.route(QStringLiteral("/missing"), HttpResponse::withStatus(404));
    HttpResponse teapot = HttpResponse::withStatus(418);
    // Not the usual phrase for 418, so the expected text can only come from the reply's own status
    // line.
    teapot.reason = "Short And Stout";
    server.route(QStringLiteral("/teapot"), teapot);
    HttpResponse gone;
    gone.closeEarly = true;
    server.route(QStringLiteral("/gone"), gone);

    QNetworkAccessManager nam;
    auto fetch = [&](const QString &pathAndQuery) {
        QNetworkReply *reply = nam.get(QNetworkRequest(server.url(pathAndQuery)));
        // `finished` is delivered through the event loop, so a spy made after `get()` still
        // catches it.
        QSignalSpy done(reply, &QNetworkReply::finished);
        done.wait(10000);
        const QString text = dl::technicalText(reply);
        // The text is taken first, since it is read from the reply.
        reply->deleteLater();
        return text;
    };
    QCOMPARE(fetch(QStringLiteral("/missing")), QStringLiteral("HTTP 404 Not Found"));
    QCOMPARE(fetch(QStringLiteral("/teapot")), QStringLiteral("HTTP 418 Short And Stout"));
    // No HTTP status arrives here, so the exact wording is left open: it must be non-empty and
    // must not leak the password from the query.
    const QString closed = fetch(QStringLiteral("/gone?username=alice&password=hunter2"));
    QVERIFY(!closed.isEmpty());
    QVERIFY2(!closed.contains(QStringLiteral("hunter2")), qPrintable(closed));
    // Qt joins a URL to its error as "Error transferring ... - ...", so this separator would
    // betray such a message.
    QVERIFY2(!closed.contains(QStringLiteral(" - ")), qPrintable(closed));
}

QTEST_GUILESS_MAIN(TestM3uDownload)
#include "tst_m3udownload.moc"
