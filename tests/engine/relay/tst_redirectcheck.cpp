// Following a stream address's redirects: a check can be ended from another
// thread while its server makes it wait, and it never waits longer than its
// deadlines, against a loopback server.

#include "engine/relay/RedirectCheck.h"
#include "support/HttpServer.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using testsupport::HttpResponse;
using testsupport::HttpServer;
namespace redirects = net::redirects;

namespace {

constexpr int kChainHops = 12;

QString hopPath(int hop)
{
    return QStringLiteral("/hop/%1.ts").arg(hop);
}

// Each hop answers after `delayMs` with a redirect to the next one.
void routeChain(HttpServer &server, int delayMs)
{
    for (int hop = 0; hop < kChainHops; ++hop) {
        HttpResponse r = HttpResponse::withStatus(302).header("Location", hopPath(hop + 1).toUtf8());
        r.delayMs = delayMs;
        server.route(hopPath(hop), r);
    }
}

int chainRequests(const HttpServer &server)
{
    int n = 0;
    for (int hop = 0; hop <= kChainHops; ++hop)
        n += server.requestCount(hopPath(hop));
    return n;
}

// Runs a check on a thread of its own, as the engine's swap thread does.
struct BackgroundCheck
{
    redirects::Resolution result;
    std::atomic<bool> done{false};
    std::unique_ptr<QThread> thread;

    BackgroundCheck(const QUrl &url, redirects::Deadlines deadlines,
                    const std::shared_ptr<redirects::Cancel> &cancel)
    {
        thread.reset(QThread::create([this, url, deadlines, cancel] {
            result = redirects::resolve(url, {}, deadlines, cancel);
            done.store(true);
        }));
        thread->start();
    }
    ~BackgroundCheck() { thread->wait(); }
};

} // namespace

class tst_RedirectCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A cancel ends the check while the server still owes its answer: the
    // request in flight is dropped and no further hop is asked for. The
    // first hop's answer is held by the server until the check has ended
    // (or never comes), so the check can only end by its cancel: its
    // deadlines lie far beyond the test's patience.
    void cancelEndsTheRequestInFlight_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("silent server") << true;
        QTest::newRow("answer held") << false;
    }

    void cancelEndsTheRequestInFlight()
    {
        QFETCH(bool, silent);
        HttpServer server;
        routeChain(server, 0);
        HttpResponse first = HttpResponse::withStatus(302).header("Location", hopPath(1).toUtf8());
        first.neverAnswer = silent;
        first.hold = !silent;
        server.route(hopPath(0), first);
        auto cancel = std::make_shared<redirects::Cancel>();
        BackgroundCheck check(server.url(hopPath(0)), {60000, 120000}, cancel);
        QTRY_COMPARE_WITH_TIMEOUT(chainRequests(server), 1, 15000);
        QVERIFY(!check.done.load());
        cancel->cancel();
        QTRY_VERIFY_WITH_TIMEOUT(check.done.load(), 15000);
        // The held answer goes out only now, to a check that has ended.
        server.release();
        QVERIFY(check.result.cancelled);
        QVERIFY(!check.result.refused);
        QCOMPARE(check.result.url, server.url(hopPath(0)));
        QCOMPARE(chainRequests(server), 1);
    }

    // A check cancelled before it starts asks nothing.
    void cancelledBeforeTheStartAsksNothing()
    {
        HttpServer server;
        routeChain(server, 0);
        auto cancel = std::make_shared<redirects::Cancel>();
        cancel->cancel();
        const redirects::Resolution r = redirects::resolve(server.url(hopPath(0)), {}, {}, cancel);
        QVERIFY(r.cancelled);
        QCOMPARE(server.requestCount(), 0);
    }

    // A chain whose every hop answers slowly is followed only as long as the
    // whole check may take; the address is refused then, as the engine would
    // follow the rest of the chain unseen.
    void theTotalDeadlineEndsASlowChain()
    {
        HttpServer server;
        routeChain(server, 400); // the whole chain takes almost five seconds
        const redirects::Resolution r = redirects::resolve(server.url(hopPath(0)), {}, {60000, 1000});
        QVERIFY(r.refused);
        QCOMPARE(net::relay::reasonWord(r.refusal), QStringLiteral("timeout"));
        QVERIFY(!r.cancelled);
        QVERIFY2(r.hops < 3, qPrintable(QString::number(r.hops)));
        QCOMPARE(r.url, server.url(hopPath(r.hops)));
    }

    // Answers read as libVLC reads them: a Location leads on whatever the
    // status (libVLC follows one on a 201 as on a 3xx); the MMS schemes are
    // asked as HTTP and handed over as mmsh; a failed request refuses the
    // address.
    void answersAreReadAsTheEngineReadsThem_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<QString>("reason");     // empty: settled
        QTest::addColumn<QString>("handedOver"); // settled: the scheme and path handed over
        QTest::newRow("300 to a local file")
            << "http" << 300 << QByteArray("file:///etc/hostname") << "scheme"
            << "";
        QTest::newRow("201 to a local file")
            << "http" << 201 << QByteArray("file:///etc/hostname") << "scheme"
            << "";
        QTest::newRow("201 on to a web hop") << "http" << 201 << QByteArray("/hop/1.ts") << ""
                                             << "http:/hop/1.ts";
        QTest::newRow("200 with a Location to a local file")
            << "http" << 200 << QByteArray("file:///etc/hostname") << "scheme"
            << "";
        QTest::newRow("200 without a Location") << "http" << 200 << QByteArray() << ""
                                                << "http:/end";
        QTest::newRow("307 to another kind of stream")
            << "http" << 307 << QByteArray("rtsp://127.0.0.1:1/x") << "scheme"
            << "";
        QTest::newRow("mmsh on to a web hop") << "mmsh" << 302 << QByteArray("/hop/1.ts") << ""
                                              << "mmsh:/hop/1.ts";
        QTest::newRow("mms opened as mmsh") << "mms" << 200 << QByteArray() << ""
                                            << "mmsh:/end";
        QTest::newRow("mmsh to a local file")
            << "mmsh" << 302 << QByteArray("file:///etc/hostname") << "scheme"
            << "";
        // Each hop of the check is a request of its own: a later one is held
        // to the redirect rule's addresses all the same.
        QTest::newRow("mmsh to another server on this computer")
            << "mmsh" << 302 << QByteArray("http://127.0.0.2:1/x") << "loopback"
            << "";
        QTest::newRow("mmsh to the link's settings service")
            << "mmsh" << 302 << QByteArray("http://169.254.169.254/latest") << "link-local"
            << "";
        QTest::newRow("nothing listens") << "closed" << 0 << QByteArray() << "unreachable"
                                         << "";
    }

    void answersAreReadAsTheEngineReadsThem()
    {
        QFETCH(QString, scheme);
        QFETCH(int, status);
        QFETCH(QByteArray, location);
        QFETCH(QString, reason);
        QFETCH(QString, handedOver);
        HttpServer server;
        HttpResponse first = HttpResponse::withStatus(status);
        if (!location.isEmpty())
            first.header("Location", location);
        server.route(QStringLiteral("/end"), first);
        server.route(hopPath(1), HttpResponse::ok("ts", "video/mp2t"));
        QUrl url = server.url(QStringLiteral("/end"));
        if (scheme == QLatin1String("closed"))
            url.setPort(testsupport::closedLoopbackPort());
        else
            url.setScheme(scheme);
        const redirects::Resolution r = redirects::resolve(url, {}, {});
        QCOMPARE(net::relay::reasonWord(r.refusal), reason);
        QCOMPARE(r.refused, !reason.isEmpty());
        if (!r.refused)
            QCOMPARE(r.url.scheme() + QLatin1Char(':') + r.url.path(), handedOver);
    }

    // An internet radio server answers "ICY 200 OK" where a web server
    // answers "HTTP/1.x": libVLC reads it as a final answer, so the address
    // is handed over as it is. Another ICY status, whose Location libVLC
    // follows, and any other status line that cannot be read refuse it.
    void statusLinesBeyondHttp_data()
    {
        QTest::addColumn<QByteArray>("statusLine");
        QTest::addColumn<bool>("endless"); // the body flows on, as a station's audio does
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("reason"); // empty: settled
        QTest::newRow("radio station") << QByteArray("ICY 200 OK") << false << "http"
                                       << "";
        QTest::newRow("radio station sending on") << QByteArray("ICY 200 OK") << true << "http"
                                                  << "";
        QTest::newRow("radio station over mms") << QByteArray("ICY 200 OK") << false << "mms"
                                                << "";
        QTest::newRow("garbage") << QByteArray("XYZ 200 OK") << false << "http"
                                 << "error";
        QTest::newRow("garbage sending on") << QByteArray("XYZ 200 OK") << true << "http"
                                            << "error";
        QTest::newRow("ICY redirect") << QByteArray("ICY 302 Found") << false << "http"
                                      << "error";
        QTest::newRow("ICY redirect over mms") << QByteArray("ICY 301 Moved") << false << "mms"
                                               << "error";
        QTest::newRow("ICY without a code") << QByteArray("ICY OK") << false << "http"
                                            << "error";
        QTest::newRow("ICY with a short code") << QByteArray("ICY 20 OK") << false << "http"
                                               << "error";
    }

    void statusLinesBeyondHttp()
    {
        QFETCH(QByteArray, statusLine);
        QFETCH(bool, endless);
        QFETCH(QString, scheme);
        QFETCH(QString, reason);
        HttpServer server;
        HttpResponse radio = HttpResponse::ok("not really audio", "audio/mpeg");
        radio.statusLine = statusLine;
        radio.header("icy-name", "Test");
        radio.header("Location", "file:///etc/hostname");
        radio.endless = endless;
        server.route(QStringLiteral("/stream"), radio);
        QUrl url = server.url(QStringLiteral("/stream"));
        url.setScheme(scheme);
        const redirects::Resolution r = redirects::resolve(url, {{"User-Agent", "Box/2.1"}}, {});
        QCOMPARE(net::relay::reasonWord(r.refusal), reason);
        QCOMPARE(r.refused, !reason.isEmpty());
        QVERIFY(!r.cancelled);
        if (r.refused)
            return;
        QCOMPARE(r.hops, 0);
        QCOMPARE(r.url.scheme(), scheme == QLatin1String("mms") ? QStringLiteral("mmsh") : scheme);
        QCOMPARE(r.url.path(), QStringLiteral("/stream"));
        for (const testsupport::HttpRequest &request : server.requests())
            QCOMPARE(request.header("User-Agent"), QByteArray("Box/2.1"));
    }

    // Without a cancel or a deadline in the way, the redirects are followed
    // to the address that answers.
    void aQuickChainIsFollowedToTheEnd()
    {
        HttpServer server;
        for (int hop = 0; hop < 3; ++hop)
            server.route(hopPath(hop),
                         HttpResponse::withStatus(302).header("Location", hopPath(hop + 1).toUtf8()));
        server.route(hopPath(3), HttpResponse::ok("ts", "video/mp2t"));
        auto cancel = std::make_shared<redirects::Cancel>();
        const redirects::Resolution r = redirects::resolve(server.url(hopPath(0)), {}, {}, cancel);
        QVERIFY(!r.refused && !r.cancelled);
        QCOMPARE(r.hops, 3);
        QCOMPARE(r.url, server.url(hopPath(3)));
    }
};

QTEST_MAIN(tst_RedirectCheck)
#include "tst_redirectcheck.moc"
