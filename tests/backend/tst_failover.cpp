// Start-up server choice and fail-over across several loopback account
// stand-ins; the server list comes over DNS over HTTPS.
#include "backend/ApiClient.h"
#include "backend/EndpointResolver.h"
#include "support/AccountStandIn.h"
#include "support/AccountTestValues.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using testsupport::AccountAnswer;
using testsupport::AccountStandIn;
using testsupport::HttpResponse;

namespace {

// Three account servers, a DNS-over-HTTPS stand-in that lists them with ids
// 11, 12 and 13, and the client.
struct Fixture
{
    testsupport::TestHome home;
    AccountStandIn servers[3];
    AccountStandIn fallback; // the built-in default server
    testsupport::HttpServer doh;
    QByteArray dohBody; // the DNS-over-HTTPS answer listing the three servers
    std::unique_ptr<ApiClient> client;

    explicit Fixture(int savedId = 0, bool dohWorks = true)
    {
        testsupport::resetAccountTestValues();
        fallback.makeDefault();
        QByteArray list;
        for (int i = 0; i < 3; ++i) {
            if (i)
                list += ',';
            list += "{\\\"id\\\":" + QByteArray::number(11 + i) + ",\\\"host\\\":\\\"" +
                    servers[i].base().toUtf8() + "\\\"}";
        }
        dohBody = "{\"Answer\":[{\"data\":\"{\\\"api_servers\\\":[" + list + "]}\"}]}";
        doh.route(QStringLiteral("/resolve"),
                  dohWorks ? HttpResponse::json(dohBody) : HttpResponse::withStatus(500));
        testsupport::accountTestValues().dohUrl = doh.url(QStringLiteral("/resolve")).toString();
        if (savedId)
            QSettings().setValue(QStringLiteral("net/api_server_id"), savedId);
        client = std::make_unique<ApiClient>();
        client->resolver()->setLookupTimeout(300);
    }

    // DNS over HTTPS answers only once released.
    void holdDoh()
    {
        HttpResponse held = HttpResponse::json(dohBody);
        held.hold = true;
        doh.route(QStringLiteral("/resolve"), held);
    }

    // A profile request to server 11 (the one the client is on) whose answer
    // waits until released; true once it (after the probe) has arrived.
    bool fetchProfileHeldOnFirstServer()
    {
        AccountAnswer late = AccountAnswer::data(QJsonObject{{"user", AccountStandIn::defaultUser()}});
        late.hold = true;
        servers[0].answer("GET", "/v1/account/me", late);
        client->fetchMe();
        return servers[0].waitForRequests(2);
    }
};

} // namespace

class FailoverTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startupChoice_data()
    {
        QTest::addColumn<int>("savedId");
        QTest::addColumn<bool>("dohWorks");
        QTest::addColumn<int>("serverIndex"); // -1: the built-in default
        QTest::addColumn<int>("currentId");
        QTest::addColumn<int>("storedId"); // 0: key missing
        QTest::newRow("no saved id") << 0 << true << -1 << 0 << 0;
        QTest::newRow("listed id") << 12 << true << 1 << 12 << 12;
        QTest::newRow("unlisted id") << 3 << true << -1 << 0 << 0;
        QTest::newRow("unresolved") << 3 << false << -1 << 0 << 3;
    }

    void startupChoice()
    {
        QFETCH(int, savedId);
        QFETCH(bool, dohWorks);
        QFETCH(int, serverIndex);
        QFETCH(int, currentId);
        QFETCH(int, storedId);
        Fixture f(savedId, dohWorks);
        QCOMPARE(f.client->currentServerId(), savedId);
        QSignalSpy ready(f.client.get(), &ApiClient::startupServerReady);
        f.client->resolveStartupServer();
        QCOMPARE(ready.size(), 0); // never from inside the call
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 10000);
        QCOMPARE(f.client->baseUrl(), serverIndex < 0 ? f.fallback.base() : f.servers[serverIndex].base());
        QCOMPARE(f.client->currentServerId(), currentId);
        QCOMPARE(QSettings().value(QStringLiteral("net/api_server_id"), 0).toInt(), storedId);
        QCOMPARE(f.doh.requestCount(), savedId ? 1 : 0);
        QTest::qWait(50);
        QCOMPARE(ready.size(), 1);
    }

    void walkSettlesOnTheFirstVerifiedServer()
    {
        Fixture f;
        AccountAnswer gone;
        gone.closeEarly = true;
        f.servers[0].answerAll(gone);
        f.servers[1].answerAll(AccountAnswer::unsignedJson());
        f.servers[2].answerAll(AccountAnswer::error(503, "busy")); // verified: alive
        QSignalSpy ready(f.client.get(), &ApiClient::failoverReady);
        f.client->failover();
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 10000);
        QCOMPARE(ready.first().first().toBool(), true);
        QCOMPARE(f.client->baseUrl(), f.servers[2].base());
        QCOMPARE(f.client->currentServerId(), 13);
        QCOMPARE(QSettings().value(QStringLiteral("net/api_server_id")).toInt(), 13);
        QVERIFY(f.client->resolver()->servers().isEmpty());
        // Qt sends a GET once more when the connection closes unanswered.
        QVERIFY(f.servers[0].requestCount(QStringLiteral("/v1/app/version")) >= 1);
        QCOMPARE(f.servers[1].requestCount(QStringLiteral("/v1/app/version")), 1);
        QCOMPARE(f.servers[2].requestCount(QStringLiteral("/v1/app/version")), 1);
        for (auto &server : f.servers)
            QVERIFY(!server.lastRequest().hasHeader("Authorization"));
    }

    void exhaustedListResetsAndFails()
    {
        Fixture f;
        testsupport::LogCapture log;
        f.client->setAccessToken(QStringLiteral("tok"));
        for (auto &server : f.servers) {
            AccountAnswer forged = AccountAnswer::data(QJsonObject{});
            forged.sign.foreignKey = true;
            server.answerAll(forged);
        }
        QSignalSpy ready(f.client.get(), &ApiClient::failoverReady);
        f.client->failover();
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 10000);
        QCOMPARE(ready.first().first().toBool(), false);
        QVERIFY(log.contains("failover exhausted, all servers rejected"));
        QCOMPARE(f.client->baseUrl(), f.servers[2].base());
        QVERIFY(f.client->resolver()->servers().isEmpty());
        QVERIFY(!QSettings().contains(QStringLiteral("net/api_server_id")));

        // The next fail-over resolves anew and starts at the first server.
        f.servers[0].clearAnswerAll();
        f.client->failover();
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 2, 10000);
        QCOMPARE(ready.last().first().toBool(), true);
        QCOMPARE(f.doh.requestCount(), 2);
        QCOMPARE(f.client->currentServerId(), 11);
    }

    void unresolvedListFails()
    {
        Fixture f(0, false);
        QSignalSpy ready(f.client.get(), &ApiClient::failoverReady);
        const QString before = f.client->baseUrl();
        f.client->failover();
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 10000);
        QCOMPARE(ready.first().first().toBool(), false);
        QCOMPARE(f.client->baseUrl(), before);
        QCOMPARE(f.client->currentServerId(), 0);
    }

    void failoverReusesTheStartupList()
    {
        Fixture f(12);
        QSignalSpy startup(f.client.get(), &ApiClient::startupServerReady);
        f.client->resolveStartupServer();
        QTRY_COMPARE_WITH_TIMEOUT(startup.size(), 1, 10000);
        QSignalSpy ready(f.client.get(), &ApiClient::failoverReady);
        f.client->failover();
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 10000);
        QCOMPARE(f.doh.requestCount(), 1);
        QCOMPARE(f.client->currentServerId(), 11); // from the list's first entry
    }

    void lateAnswerOfTheOldServerSavesNothing()
    {
        Fixture f;
        // Settle on server 11 first.
        QSignalSpy ready(f.client.get(), &ApiClient::failoverReady);
        f.client->failover();
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 10000);
        QCOMPARE(QSettings().value(QStringLiteral("net/api_server_id")).toInt(), 11);

        // A profile request to 11 whose answer waits until released.
        QSignalSpy me(f.client.get(), &ApiClient::meFetched);
        QVERIFY(f.fetchProfileHeldOnFirstServer());

        // Meanwhile a fail-over moves to 12 (11 now refuses probes).
        f.servers[0].answer("GET", "/v1/app/version", AccountAnswer::unsignedJson());
        f.client->failover();
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 2, 10000);
        QCOMPARE(ready.last().first().toBool(), true);
        QCOMPARE(f.client->currentServerId(), 12);
        QCOMPARE(QSettings().value(QStringLiteral("net/api_server_id")).toInt(), 12);

        f.servers[0].server().release();
        QTRY_COMPARE_WITH_TIMEOUT(me.size(), 1, 10000);
        QCOMPARE(QSettings().value(QStringLiteral("net/api_server_id")).toInt(), 12);
        QCOMPARE(f.client->currentServerId(), 12);
    }

    // The walk probes 11 again while an answer of 11 from before the
    // fail-over comes in: that answer neither saves the id nor empties the
    // list being walked.
    void lateAnswerDuringTheWalkLeavesTheList()
    {
        Fixture f;
        QSignalSpy ready(f.client.get(), &ApiClient::failoverReady);
        f.client->failover();
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 10000);
        QCOMPARE(f.client->currentServerId(), 11);
        QSettings().remove(QStringLiteral("net/api_server_id"));

        QSignalSpy me(f.client.get(), &ApiClient::meFetched);
        QVERIFY(f.fetchProfileHeldOnFirstServer());

        // 11 rejects its probe, slowly; the held profile answer is let go as
        // soon as the probe has arrived, so it lands in the middle of the walk.
        AccountAnswer slowReject = AccountAnswer::unsignedJson();
        slowReject.delayMs = 1500;
        f.servers[0].answer("GET", "/v1/app/version", slowReject);
        f.client->failover();
        QTRY_COMPARE_WITH_TIMEOUT(f.servers[0].requestCount(QStringLiteral("/v1/app/version")), 2, 10000);
        QCOMPARE(f.client->currentServerId(), 11);
        f.servers[0].server().release();
        QTRY_COMPARE_WITH_TIMEOUT(me.size(), 1, 10000);

        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 2, 10000);
        QCOMPARE(ready.last().first().toBool(), true);
        QCOMPARE(f.client->currentServerId(), 12);
        QCOMPARE(QSettings().value(QStringLiteral("net/api_server_id")).toInt(), 12);
    }

    // A fail-over while the start-up still waits for its list: the start-up
    // ends at once with the built-in server, and the one list that arrives
    // goes to the fail-over alone.
    void failoverDuringStartupResolution()
    {
        Fixture f(12);
        f.holdDoh();
        testsupport::LogCapture log;
        QSignalSpy startup(f.client.get(), &ApiClient::startupServerReady);
        QSignalSpy ready(f.client.get(), &ApiClient::failoverReady);
        f.client->resolveStartupServer();
        QVERIFY(f.doh.waitForRequests(1, 10000)); // the start-up's query waits
        f.client->failover();
        QCOMPARE(startup.size(), 1);
        QCOMPARE(f.client->baseUrl(), f.fallback.base());
        QCOMPARE(f.client->currentServerId(), 0);
        QCOMPARE(QSettings().value(QStringLiteral("net/api_server_id")).toInt(), 12);
        QVERIFY(log.contains("startup server unavailable, using fallback"));

        QVERIFY(f.doh.waitForRequests(2, 10000));
        f.doh.release();
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 10000);
        QCOMPARE(ready.first().first().toBool(), true);
        QCOMPARE(f.client->currentServerId(), 11);
        QTest::qWait(200);
        QCOMPARE(startup.size(), 1);
        QCOMPARE(ready.size(), 1);
        QCOMPARE(f.doh.requestCount(), 2);
    }

    // A second retry while the first still waits for the list joins it.
    void secondFailoverWhileResolvingJoins()
    {
        Fixture f;
        f.holdDoh();
        QSignalSpy ready(f.client.get(), &ApiClient::failoverReady);
        f.client->failover();
        f.client->failover();
        QVERIFY(f.doh.waitForRequests(1, 10000));
        f.doh.release();
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 10000);
        QCOMPARE(ready.first().first().toBool(), true);
        QTest::qWait(300);
        QCOMPARE(ready.size(), 1);
        QCOMPARE(f.doh.requestCount(), 1);
        QCOMPARE(f.servers[0].requestCount(QStringLiteral("/v1/app/version")), 1);
    }

    // A second retry while the first probe is still out joins the walk: the
    // other servers are not probed behind its back, and the one answer names
    // the server that actually answered.
    void secondFailoverWhileProbingJoins()
    {
        Fixture f;
        AccountAnswer slowButVerified = AccountAnswer::data(QJsonObject{});
        slowButVerified.delayMs = 800;
        f.servers[0].answer("GET", "/v1/app/version", slowButVerified);
        f.servers[1].answerAll(AccountAnswer::unsignedJson());
        f.servers[2].answerAll(AccountAnswer::unsignedJson());
        QSignalSpy ready(f.client.get(), &ApiClient::failoverReady);
        f.client->failover();
        QVERIFY(f.servers[0].waitForRequests(1, 10000));
        f.client->failover();

        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 10000);
        QCOMPARE(ready.first().first().toBool(), true);
        QCOMPARE(f.client->currentServerId(), 11);
        QCOMPARE(f.client->baseUrl(), f.servers[0].base());
        QCOMPARE(QSettings().value(QStringLiteral("net/api_server_id")).toInt(), 11);
        QCOMPARE(f.servers[1].requestCount(), 0);
        QCOMPARE(f.servers[2].requestCount(), 0);
        QTest::qWait(300);
        QCOMPARE(ready.size(), 1);

        // The walk is over: the next retry is a walk of its own.
        f.client->failover();
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 2, 10000);
        QCOMPARE(ready.last().first().toBool(), true);
    }
};

QTEST_GUILESS_MAIN(FailoverTest)
#include "tst_failover.moc"
