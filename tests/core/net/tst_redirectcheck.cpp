// Following a stream address's redirects: a check can be ended from another
// thread while its server makes it wait, and it never waits longer than its
// deadlines, against a loopback server.

#include "core/net/RedirectCheck.h"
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
    // request in flight is dropped and no further hop is asked for.
    void cancelEndsTheRequestInFlight_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("silent server") << true;
        QTest::newRow("slow chain") << false;
    }

    void cancelEndsTheRequestInFlight()
    {
        QFETCH(bool, silent);
        HttpServer server;
        routeChain(server, 5000);
        if (silent) {
            HttpResponse never;
            never.neverAnswer = true;
            server.route(hopPath(0), never);
        }
        auto cancel = std::make_shared<redirects::Cancel>();
        // Deadlines far beyond the test's own patience: only the cancel ends it.
        BackgroundCheck check(server.url(hopPath(0)), {60000, 120000}, cancel);
        QTRY_COMPARE_WITH_TIMEOUT(chainRequests(server), 1, 15000);
        QVERIFY(!check.done.load());
        cancel->cancel();
        QTRY_VERIFY_WITH_TIMEOUT(check.done.load(), 15000);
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
    // whole check may take; the address reached then goes to the engine.
    void theTotalDeadlineEndsASlowChain()
    {
        HttpServer server;
        routeChain(server, 400); // the whole chain takes almost five seconds
        const redirects::Resolution r = redirects::resolve(server.url(hopPath(0)), {}, {60000, 1000});
        QVERIFY(!r.refused);
        QVERIFY(!r.cancelled);
        QVERIFY2(r.hops < 3, qPrintable(QString::number(r.hops)));
        QCOMPARE(r.url, server.url(hopPath(r.hops)));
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
