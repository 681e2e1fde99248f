// The account-service client's request frame and reply judging against the
// loopback account stand-in.
#include "backend/ApiClient.h"
#include "backend/EndpointResolver.h"
#include "core/i18n/Language.h"
#include "core/log/SafeUrl.h"
#include "core/net/HttpClient.h"
#include "support/AccountStandIn.h"
#include "support/AccountTestFixture.h"
#include "support/AccountTestValues.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using testsupport::AccountAnswer;
using testsupport::AccountSignSpec;
using testsupport::AccountStandIn;
using testsupport::HttpRequest;

namespace {

using Fixture = testsupport::AccountTestFixture;

// The request as the client handed it to the network layer.
struct SentRequest
{
    QString label;
    // In milliseconds, as set on the request. Zero is what Qt reports when no transfer timeout was
    // set, so a request without one would differ from the 10000 and 15000 expected below.
    int transferTimeout = 0;
};

// Hands back the same reply whether or not it finished in time, so the caller has to check
// isFinished() before using the result.
QNetworkReply *waitFinished(QNetworkReply *reply, int timeoutMs = 10000)
{
    // A reply that is already finished will not emit finished() again. Without this check the spy
    // would sit out the whole timeout for nothing.
    if (!reply->isFinished()) {
        QSignalSpy spy(reply, &QNetworkReply::finished);
        spy.wait(timeoutMs);
    }
    return reply;
}

} // namespace

// Lets QTest::addColumn and QFETCH carry the enum through QVariant. It has to stand at global
// scope and ahead of the first test that uses the type as a column.
Q_DECLARE_METATYPE(ApiClient::Error::Kind)

class ApiClientTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests. The trace setting is written before backendTraceEnabled() is
    // asked, and classifyVerdicts later depends on the trace lines this switches on. The temporary
    // home lasts only until this function returns.
    void initTestCase()
    {
        testsupport::TestHome home;
        QSettings().setValue(QStringLiteral("diagnostics/backend_trace"), true);
        QVERIFY(logger::backendTraceEnabled());
    }

    // Guards the rest of the suite: if the fixture's client pointed anywhere but loopback, the
    // other tests would send their requests to a foreign host. Server id 0 is the state before any
    // failover, which the server id test further down builds on.
    void testCopyPointsAtTheStandIn()
    {
        Fixture f;
        QVERIFY(f.client->baseUrl().startsWith(QLatin1String("http://127.0.0.1:")));
        QCOMPARE(f.client->baseUrl(), f.standIn.base());
        QCOMPARE(f.client->currentServerId(), 0);
    }

    // The "call" text must match a key of the hash in frameOfEveryCall(). A name without an entry
    // yields an empty std::function, and calling that throws std::bad_function_call.
    void frameOfEveryCall_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("timeout");
        // False for the three sign-in calls, the version query and the failover probe. A token is
        // set for these rows too, so they show that the header is left out by choice.
        QTest::addColumn<bool>("bearer");

        QTest::newRow("login") << "login" << QByteArray("POST") << "/v1/auth/login"
                               << "auth.login" << 10000 << false;
        QTest::newRow("google") << "google" << QByteArray("POST") << "/v1/auth/oauth/google"
                                << "auth.oauth.google" << 10000 << false;
        QTest::newRow("apple") << "apple" << QByteArray("POST") << "/v1/auth/oauth/apple/finish"
                               << "auth.oauth.apple.finish" << 10000 << false;
        QTest::newRow("logout") << "logout" << QByteArray("POST") << "/v1/auth/logout"
                                << "auth.logout" << 10000 << true;
        QTest::newRow("me") << "me" << QByteArray("GET") << "/v1/account/me"
                            << "account.me" << 10000 << true;
        QTest::newRow("list") << "list" << QByteArray("GET") << "/v1/playlists"
                              << "playlists.list" << 10000 << true;
        QTest::newRow("create") << "create" << QByteArray("POST") << "/v1/playlists"
                                << "playlists.create" << 10000 << true;
        QTest::newRow("update") << "update" << QByteArray("PATCH") << "/v1/playlists/42"
                                << "playlists.update" << 10000 << true;
        QTest::newRow("delete") << "delete" << QByteArray("DELETE") << "/v1/playlists/42"
                                << "playlists.delete" << 10000 << true;
        QTest::newRow("parental") << "parental" << QByteArray("POST") << "/v1/account/parental-password/email"
                                  << "account.parental.email" << 10000 << true;
        // The report and review calls are given 15 seconds instead of the 10 seconds of the other
        // rows.
        QTest::newRow("report") << "report" << QByteArray("POST") << "/v1/support/report"
                                << "support.report" << 15000 << true;
        QTest::newRow("review") << "review" << QByteArray("POST") << "/v1/reviews"
                                << "reviews.submit" << 15000 << true;
        QTest::newRow("version") << "version" << QByteArray("GET") << "/v1/app/version"
                                 << "app.version" << 10000 << false;
        // Same method, path, timeout and missing bearer as the "version" row. On the wire the two
        // look alike, so the label alone tells a probe from an ordinary version query.
        QTest::newRow("probe") << "probe" << QByteArray("GET") << "/v1/app/version"
                               << "failover.probe" << 10000 << false;
    }

    void frameOfEveryCall()
    {
        QFETCH(QString, call);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QString, label);
        QFETCH(int, timeout);
        QFETCH(bool, bearer);

        Fixture f;
        // Set before the call in every row, including those that expect no Authorization header.
        // Otherwise a missing header would prove nothing there.
        f.client->setAccessToken(QStringLiteral("secret-token"));
        if (call == QLatin1String("probe")) {
            const QByteArray config =
                "{\"api_servers\":[{\"id\":5,\"host\":\"" + f.standIn.base().toUtf8() + "\"}]}";
            QVERIFY(f.client->resolver()->applyConfig(config, QStringLiteral("test")));
        }

        QList<SentRequest> sent;
        QNetworkAccessManager *manager = net::HttpClient::instance()->manager();
        // The finished reply still holds the request it was made from, so the label and timeout
        // can be read without a hook inside the client.
        auto conn = connect(manager, &QNetworkAccessManager::finished, this, [&sent](QNetworkReply *reply) {
            sent.append({reply->request().attribute(ApiClient::kLabelAttribute).toString(),
                         reply->request().transferTimeout()});
        });

        // Building the hash sends nothing. The lambdas only hold references to the fixture, and
        // just the one picked by the row runs.
        const QHash<QString, std::function<void()>> calls = {
            {"login", [&] { f.client->login("a@b.c", "pw", {}); }},
            {"google", [&] { f.client->postGoogleIdToken("id-token"); }},
            {"apple", [&] { f.client->postAppleFinish("code"); }},
            {"logout", [&] { f.client->logout(); }},
            {"me", [&] { f.client->fetchMe(); }},
            {"list", [&] { f.client->listPlaylists(); }},
            {"create", [&] { f.client->createPlaylist("n", "u", {}, {}, {}, "internal", "ts", 24, 0); }},
            {"update", [&] { f.client->updatePlaylist(42, "n", "u", {}, {}, {}, "internal", "ts", 24, 0); }},
            {"delete", [&] { f.client->deletePlaylist(42); }},
            {"parental", [&] { f.client->requestParentalPasswordEmail("1234"); }},
            {"report", [&] { f.client->reportIssue("s", "m", {}, {}); }},
            {"review", [&] { f.client->submitReview(5, "ok"); }},
            {"version", [&] { f.client->fetchAppVersion(); }},
            {"probe", [&] { f.client->failover(); }},
        };
        calls.value(call)();
        QVERIFY(f.standIn.waitForRequests(1));
        QTRY_COMPARE(sent.size(), 1);
        // The lambda writes into the local list, while the manager is shared through
        // HttpClient::instance(). Dropping the connection keeps later replies away from a list
        // that no longer exists.
        disconnect(conn);

        const HttpRequest request = f.standIn.lastRequest();
        QCOMPARE(request.method, method);
        QCOMPARE(request.path, path);
        QCOMPARE(sent.first().label, label);
        QCOMPARE(sent.first().transferTimeout, timeout);
        // Checks both directions: the header must be present where a bearer is expected and absent
        // where it is not. The value is compared only in the first case.
        QCOMPARE(request.hasHeader("Authorization"), bearer);
        if (bearer)
            QCOMPARE(request.header("Authorization"), QByteArray("Bearer secret-token"));

        QCOMPARE(request.header("X-App-Version"), QByteArray("4.2.0"));
        QCOMPARE(request.header("X-Platform"), QByteArray("linux"));
        QCOMPARE(request.header("X-Device-Type"), QByteArray("desktop"));
        QCOMPARE(request.header("X-App-Language"), QByteArray("en-US"));
        // Compared with the stored setting instead of a fixed text, because the identifier is
        // generated. This also shows that the sent value is the one that was saved.
        QCOMPARE(QString::fromUtf8(request.header("X-Device-Id")),
                 QSettings().value("device/uuid").toString());
        QVERIFY(!request.header("X-Device-Name").isEmpty());
        // Exactly 32 lowercase hex digits, which is 16 bytes written out without dashes. The
        // anchors reject anything longer.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$"))
                    .match(QString::fromLatin1(request.header("X-Request-Nonce")))
                    .hasMatch());
    }

    // Counterpart to the "list" row above, where the same call carries a bearer. The only
    // difference here is that no token was set, so no empty "Bearer" header may appear either.
    void withoutTokenNoAuthorization()
    {
        Fixture f;
        f.client->listPlaylists();
        QVERIFY(f.standIn.waitForRequests(1));
        QVERIFY(!f.standIn.lastRequest().hasHeader("Authorization"));
    }

    void nonceIsNewAndDeviceIdStable()
    {
        Fixture f;
        QSignalSpy listed(f.client.get(), &ApiClient::playlistsListed);
        f.client->listPlaylists();
        f.client->listPlaylists();
        QVERIFY(f.standIn.waitForRequests(2));
        // Both listings are finished before the settings are changed below, so neither of them is
        // still under way when the name and identifier are altered.
        QTRY_COMPARE(listed.size(), 2);
        const QList<HttpRequest> requests = f.standIn.requests();
        // The two requests are alike apart from this header, so a nonce made once per client
        // instead of once per request would fail here.
        QVERIFY(requests.at(0).header("X-Request-Nonce") != requests.at(1).header("X-Request-Nonce"));
        const QByteArray id = requests.at(0).header("X-Device-Id");
        QCOMPARE(requests.at(1).header("X-Device-Id"), id);
        QVERIFY(QRegularExpression(
                    QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                    .match(QString::fromLatin1(id))
                    .hasMatch());
        // The name is written once with the identifier and stays.
        QSettings().setValue(QStringLiteral("device/name"), QStringLiteral("Küchen-PC"));
        // The name was changed behind the running client's back. Finding it in the third request
        // shows that it is read from the settings again and not kept from the first one. The
        // umlaut has to go out as UTF-8, two bytes for the one letter.
        f.client->fetchAppVersion();
        QVERIFY(f.standIn.waitForRequests(3));
        QCOMPARE(f.standIn.lastRequest().header("X-Device-Id"), id);
        QCOMPARE(f.standIn.lastRequest().header("X-Device-Name"), QStringLiteral("Küchen-PC").toUtf8());
        // A removed identifier is made anew.
        QSettings().remove(QStringLiteral("device/uuid"));
        // The same client object is used, so a copy of the identifier held in memory would come
        // through here as the old value.
        f.client->fetchAppVersion();
        QVERIFY(f.standIn.waitForRequests(4));
        QVERIFY(f.standIn.lastRequest().header("X-Device-Id") != id);
    }

    void languageHeaderFollowsTheInterface()
    {
        Fixture f;
        i18n::load(QStringLiteral("fr-FR"));
        // Takes the code that is really in force after the load instead of assuming "fr-FR". The
        // comparison below therefore holds even if the French catalogue could not be loaded.
        const QString code = i18n::currentCode();
        f.client->fetchAppVersion();
        QVERIFY(f.standIn.waitForRequests(1));
        QCOMPARE(QString::fromUtf8(f.standIn.lastRequest().header("X-App-Language")), code);
        // Switching back shows that the header follows a second change too, and is not fixed at
        // the first language the client saw.
        i18n::load(QStringLiteral("en-US"));
        f.client->fetchAppVersion();
        QVERIFY(f.standIn.waitForRequests(2));
        QCOMPARE(f.standIn.lastRequest().header("X-App-Language"), QByteArray("en-US"));
        // Placed last so that the header checks above have already run. Without the French
        // catalogue the test is then reported as skipped instead of passing without having tried a
        // second language.
        if (code != QLatin1String("fr-FR"))
            QSKIP("no French catalogue in this build");
    }

    // Each row pairs one way of answering with the full verdict expected and the text logged for
    // it. A new scripted answer needs a row here and a matching case in the switch of
    // classifyVerdicts().
    void classifyVerdicts_data()
    {
        QTest::addColumn<QString>("target"); // "refused", "closed", "timeout" or a scripted answer
        // Selects the case in the switch below. It is 0 and unused for the three rows whose target
        // is not "answer".
        QTest::addColumn<int>("answerKind");
        QTest::addColumn<bool>("ok");
        // Not compared when the verdict is ok, so the Unreachable in the two verified 200 rows is
        // only a filler.
        QTest::addColumn<ApiClient::Error::Kind>("kind");
        QTest::addColumn<int>("status");
        // Also serves as the expected isReachable() after the verdict. A verified 404 or 500 is a
        // failure for the call but still proves that the backend is there.
        QTest::addColumn<bool>("fromBackend");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("trace"); // the response trace line's verdict and what follows

        using E = ApiClient::Error;
        QTest::newRow("refused") << "refused" << 0 << false << E::Unreachable << 0 << false << ""
                                 << QString("verdict=unreachable (no response) status=0");
        QTest::newRow("closed") << "closed" << 0 << false << E::Unreachable << 0 << false << ""
                                << QString("verdict=unreachable (no response) status=0");
        QTest::newRow("timeout") << "timeout" << 0 << false << E::Unreachable << 0 << false << ""
                                 << QString("verdict=unreachable (timeout) status=0");
        // A status of 200 is not enough. The answer counts as unreachable because nothing in it
        // shows that the backend sent it, yet the verdict keeps the 200 that was received.
        QTest::newRow("200 without backend header")
            << "answer" << 1 << false << E::Unreachable << 200 << false << ""
            << QString("verdict=unreachable (unverified server) status=200");
        QTest::newRow("503 edge") << "answer" << 2 << false << E::Maintenance << 503 << false << ""
                                  << QString("verdict=maintenance (edge up, app not serving) status=503");
        QTest::newRow("bad signature") << "answer" << 3 << false << E::Unreachable << 200 << false << ""
                                       << QString("verdict=unreachable (bad signature) status=200");
        // Same foreign signature as the row above, with the edge marker added. That marker alone
        // moves the verdict from Unreachable to Maintenance.
        QTest::newRow("bad signature with edge")
            << "answer" << 4 << false << E::Maintenance << 200 << false << ""
            << QString("verdict=maintenance (edge up, bad signature) status=200");
        QTest::newRow("tampered body") << "answer" << 5 << false << E::Unreachable << 200 << false << ""
                                       << QString("verdict=unreachable (bad signature) status=200");
        QTest::newRow("no signature header") << "answer" << 6 << false << E::Unreachable << 200 << false << ""
                                             << QString("verdict=unreachable (bad signature) status=200");
        QTest::newRow("verified 200") << "answer" << 7 << true << E::Unreachable << 200 << true << ""
                                      << QString("verdict=ok status=200");
        // The signature's issue and expiry times both lie in the past, and the answer is still
        // accepted. Expiry alone does not make a verdict fail.
        QTest::newRow("verified stale 200") << "answer" << 8 << true << E::Unreachable << 200 << true << ""
                                            << QString("verdict=ok status=200");
        QTest::newRow("verified 404") << "answer" << 9 << false << E::BackendError << 404 << true
                                      << "not_found" << QString("verdict=backend_error status=404");
        QTest::newRow("verified 422 no body") << "answer" << 10 << false << E::BackendError << 422 << true
                                              << "" << QString("verdict=backend_error status=422");
        QTest::newRow("verified 500") << "answer" << 11 << false << E::ServerError << 500 << true << "boom"
                                      << QString("verdict=server_error status=500");
        // Verified, but neither a success nor a 4xx. It ends up as ServerError, so that kind is
        // not limited to 5xx codes.
        QTest::newRow("verified 302") << "answer" << 12 << false << E::ServerError << 302 << true << ""
                                      << QString("verdict=server_error status=302");
    }

    // Goes past the client's call methods: it builds a request with the client's own helpers,
    // sends it through the shared manager and passes the finished reply to classify(). This way
    // the verdict can be looked at directly instead of through signals.
    void classifyVerdicts()
    {
        QFETCH(QString, target);
        QFETCH(int, answerKind);
        QFETCH(bool, ok);
        QFETCH(ApiClient::Error::Kind, kind);
        QFETCH(int, status);
        QFETCH(bool, fromBackend);
        QFETCH(QString, code);
        QFETCH(QString, trace);

        Fixture f;
        // Has to exist before classify() runs, or the trace line checked at the end would be
        // missed.
        testsupport::LogCapture log;
        QString url = f.standIn.base() + QStringLiteral("/v1/judge");
        int timeout = 10000;
        if (target == QLatin1String("refused")) {
            // Nothing listens on this port, so the connection itself fails and no HTTP status ever
            // arrives.
            url = QStringLiteral("http://127.0.0.1:%1/v1/judge").arg(testsupport::closedLoopbackPort());
        } else if (target == QLatin1String("closed")) {
            AccountAnswer a;
            a.closeEarly = true;
            f.standIn.answer("GET", "/v1/judge", a);
        } else if (target == QLatin1String("timeout")) {
            f.standIn.answer("GET", "/v1/judge", AccountAnswer::stalled());
            // The stalled answer never completes, so the request's own timeout has to end it. 300
            // ms is far below the 10 seconds of waitFinished(); with the usual 10000 ms the two
            // limits would run against each other.
            timeout = 300;
        } else {
            const QByteArray body = "{\"data\":{\"x\":1}}";
            AccountAnswer a = AccountAnswer::raw(200, body);
            AccountSignSpec spec;
            // Row 7 has no case of its own. It takes the default and sends the plain 200 answer
            // built above, the accepted baseline that cases 3 to 6 and 8 alter in one respect or
            // another.
            switch (answerKind) {
            case 1:
                a = AccountAnswer::unsignedJson(200, body);
                break;
            case 2:
                a = AccountAnswer::edgeMaintenance();
                break;
            case 3:
                spec.foreignKey = true;
                a.withSign(spec);
                break;
            case 4:
                spec.foreignKey = true;
                a.withSign(spec).withEdge();
                break;
            case 5:
                a.tampered();
                break;
            case 6:
                a.withoutSignature();
                break;
            case 8:
                // Issued 7200 and expired 3600 before now, so the validity period is over but
                // still in the right order.
                spec.iatOffset = -7200;
                spec.expOffset = -3600;
                a.withSign(spec);
                break;
            case 9:
                a = AccountAnswer::error(404, "not_found");
                break;
            case 10:
                a = AccountAnswer::raw(422, QByteArray());
                break;
            case 11:
                a = AccountAnswer::error(500, "boom", "kaputt");
                break;
            case 12:
                a = AccountAnswer::raw(302, QByteArray());
                break;
            default:
                break;
            }
            f.standIn.answer("GET", "/v1/judge", a);
        }

        QNetworkRequest request = f.client->baseRequest(QUrl(url));
        // The label given here comes back as "endpoint=test.judge" in the trace line, and the
        // timeout is what ends the stalled row.
        f.client->tagRequest(request, "GET", "test.judge", timeout);
        QNetworkReply *reply = waitFinished(net::HttpClient::instance()->manager()->get(request));
        QVERIFY(reply->isFinished());
        // The body is read here and passed in separately, because readAll() empties the reply. The
        // test sent the request itself, so it also has to delete the reply.
        const ApiClient::Verdict verdict = f.client->classify(reply, reply->readAll());
        reply->deleteLater();

        QCOMPARE(verdict.ok, ok);
        if (!ok)
            QCOMPARE(verdict.error.kind, kind);
        QCOMPARE(verdict.error.httpStatus, status);
        QCOMPARE(verdict.error.fromBackend, fromBackend);
        QCOMPARE(verdict.error.code, code);
        // Without an HTTP answer there is no text from a server, so the message has to come from
        // the client's side.
        if (target == QLatin1String("timeout") || target == QLatin1String("refused"))
            QVERIFY(!verdict.error.message.isEmpty());
        QCOMPARE(f.client->isReachable(), fromBackend);
        // For the "verified 404" row this gives "response endpoint=test.judge
        // verdict=backend_error status=404".
        const QString line = QStringLiteral("response endpoint=test.judge ") + trace;
        QVERIFY2(log.contains(line), qPrintable(log.messages().join('\n')));
        // The elapsed time varies from run to run, so the text before and after it is checked
        // separately. An empty code is logged as "-", as in the 422 row.
        if (status == 404 || status == 422) {
            QVERIFY(log.contains(line + QStringLiteral(" elapsed=")));
            QVERIFY(log.contains(status == 404 ? QStringLiteral(") code=not_found")
                                               : QStringLiteral(") code=-")));
        }
    }

    // Walks one client through unreachable, maintenance, reachable and maintenance again. The
    // spies are never cleared, so the numbers are running totals: 4, 5, 7 and 8 failed calls
    // against one signal per real change.
    void reachabilitySignalsOnlyOnTransitions()
    {
        Fixture f;
        QSignalSpy unreachable(f.client.get(), &ApiClient::backendUnreachable);
        QSignalSpy reachable(f.client.get(), &ApiClient::backendReachable);
        QSignalSpy maintenance(f.client.get(), &ApiClient::backendMaintenance);
        QSignalSpy failed(f.client.get(), &ApiClient::appVersionFailed);
        QSignalSpy fetched(f.client.get(), &ApiClient::appVersionFetched);

        f.standIn.answerAll(AccountAnswer::unsignedJson());
        for (int i = 0; i < 4; ++i)
            f.client->fetchAppVersion();
        // The failure count serves as the clock: once the calls have reported back, their verdicts
        // are in and the state signals can be counted.
        QTRY_COMPARE(failed.size(), 4);
        QCOMPARE(unreachable.size(), 1);

        f.standIn.answerAll(AccountAnswer::edgeMaintenance());
        f.client->fetchAppVersion();
        QTRY_COMPARE(failed.size(), 5);
        QCOMPARE(maintenance.size(), 0); // unreachable -> maintenance is no change
        QCOMPARE(reachable.size(), 0);

        // A verified 404 fails the call but proves the backend is up. Two such calls add two
        // failures and only one backendReachable.
        f.standIn.answerAll(AccountAnswer::error(404, "not_found"));
        f.client->fetchAppVersion();
        f.client->fetchAppVersion();
        QTRY_COMPARE(failed.size(), 7);
        QCOMPARE(reachable.size(), 1);

        f.standIn.answerAll(AccountAnswer::edgeMaintenance());
        f.client->fetchAppVersion();
        QTRY_COMPARE(failed.size(), 8);
        // Coming from reachable, the same maintenance answer that was silent before is now a
        // change. It raises its own signal and leaves the unreachable count at 1.
        QCOMPARE(maintenance.size(), 1);
        QCOMPARE(unreachable.size(), 1);
        QCOMPARE(fetched.size(), 0);
    }

    void verifiedAnswerStoresServerIdOnlyWhenChanged()
    {
        Fixture f;
        testsupport::LogCapture log;
        QSignalSpy fetched(f.client.get(), &ApiClient::meFetched);
        // Precondition for the steps below: with a leftover id in the settings, the check that
        // nothing was written would mean nothing.
        QVERIFY(!QSettings().contains(QStringLiteral("net/api_server_id")));
        f.client->fetchMe();
        QTRY_COMPARE(fetched.size(), 1);
        // Id 0 over a missing key writes nothing.
        QVERIFY(!QSettings().contains(QStringLiteral("net/api_server_id")));
        QCOMPARE(log.count(QStringLiteral("remembered reachable server id")), 0);

        // Serving as listed server 4: the first verified answer writes, the next not.
        const QByteArray config =
            "{\"api_servers\":[{\"id\":4,\"host\":\"" + f.standIn.base().toUtf8() + "\"}]}";
        QVERIFY(f.client->resolver()->applyConfig(config, QStringLiteral("test")));
        QSignalSpy ready(f.client.get(), &ApiClient::failoverReady);
        f.client->failover();
        // The ready signal marks the end of the failover. Its first argument is true here, and the
        // id must already be stored by then.
        QTRY_COMPARE(ready.size(), 1);
        QCOMPARE(ready.first().first().toBool(), true);
        QCOMPARE(QSettings().value(QStringLiteral("net/api_server_id")).toInt(), 4);
        // The one listed server has been used up by the failover and is no longer offered as a
        // candidate.
        QVERIFY(f.client->resolver()->servers().isEmpty());
        f.client->fetchMe();
        QTRY_COMPARE(fetched.size(), 2);
        // The count covers both the failover and the fetchMe() after it. It stays at 1 because the
        // second verified answer came from the id already stored.
        QCOMPARE(log.count(QStringLiteral("remembered reachable server id=4")), 1);
    }

    void displayMessages_data()
    {
        QTest::addColumn<ApiClient::Error::Kind>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        using E = ApiClient::Error;
        // Code and message are both filled in and both ignored, because an unreachable verdict
        // gets the fixed connection text.
        QTest::newRow("unreachable") << E::Unreachable << "not_found"
                                     << "x"
                                     << "Couldn't reach the server. Check your connection and try again.";
        QTest::newRow("server error ignores message")
            << E::ServerError << ""
            << "kaputt"
            << "The server ran into a problem. Please try again in a moment.";
        QTest::newRow("maintenance")
            << E::Maintenance << ""
            << ""
            << "The service is briefly down for maintenance. Please try again shortly.";
        // The message takes precedence over the text for the code and comes back character for
        // character, tags included. displayMessage() does no escaping.
        QTest::newRow("message wins") << E::BackendError << "not_found"
                                      << "<b>Nope</b>"
                                      << "<b>Nope</b>";
        QTest::newRow("not_found") << E::BackendError << "not_found"
                                   << ""
                                   << "We couldn't find what you were looking for.";
        QTest::newRow("session") << E::BackendError << "session_revoked"
                                 << ""
                                 << "Your session has expired. Please sign in again.";
        QTest::newRow("totp") << E::BackendError << "totp_invalid"
                              << ""
                              << "That two-factor code isn't right.";
        QTest::newRow("validation") << E::BackendError << "validation_failed"
                                    << ""
                                    << "Please check the highlighted fields and try again.";
        QTest::newRow("email") << E::BackendError << "email_not_verified"
                               << ""
                               << "Please verify your email address before signing in.";
        QTest::newRow("credentials") << E::BackendError << "invalid_credentials"
                                     << ""
                                     << "Invalid email or password.";
        QTest::newRow("media") << E::BackendError << "unsupported_media_type"
                               << ""
                               << "The app sent a request the server couldn't accept.";
        // Codes are matched exactly. "NOT_FOUND" misses the entry for "not_found" and falls back
        // to the general text.
        QTest::newRow("case matters") << E::BackendError << "NOT_FOUND"
                                      << ""
                                      << "Something went wrong. Please try again.";
    }

    // Builds the error by hand, with no client or network involved. Only kind, code and message
    // are set, so the shown text is tested against these three alone.
    void displayMessages()
    {
        QFETCH(ApiClient::Error::Kind, kind);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        ApiClient::Error error;
        error.kind = kind;
        error.code = code;
        error.message = message;
        QCOMPARE(error.displayMessage(), shown);
    }

    // Sign-out needs a verified answer, a 401 with a fitting code, and a request other than the
    // sign-in itself. The steps break one condition at a time, and only the third step meets them
    // all.
    void checkSessionNeedsAVerified401()
    {
        Fixture f;
        QSignalSpy invalidated(f.client.get(), &ApiClient::sessionInvalidated);
        QSignalSpy failed(f.client.get(), &ApiClient::playlistsFailed);
        f.client->setAccessToken(QStringLiteral("tok"));

        // Unsigned 401: somebody else's answer never signs the user out.
        f.standIn.answer("GET", "/v1/playlists",
                         AccountAnswer::error(401, "unauthorized").withoutBackend().withoutSignature());
        f.client->listPlaylists();
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(invalidated.size(), 0);

        // Verified 401 with another code: no sign-out either.
        f.standIn.answer("GET", "/v1/playlists", AccountAnswer::error(401, "Unauthorized"));
        f.client->listPlaylists();
        QTRY_COMPARE(failed.size(), 2);
        QCOMPARE(invalidated.size(), 0);

        // Verified 401 "invalid_token": signed out before the failure signal.
        QList<QString> order;
        connect(f.client.get(), &ApiClient::sessionInvalidated, this, [&] { order << "invalidated"; });
        connect(f.client.get(), &ApiClient::playlistsFailed, this, [&] { order << "failed"; });
        f.standIn.answer("GET", "/v1/playlists", AccountAnswer::error(401, "invalid_token"));
        f.client->listPlaylists();
        QTRY_COMPARE(failed.size(), 3);
        QCOMPARE(invalidated.size(), 1);
        QCOMPARE(order, (QList<QString>{"invalidated", "failed"}));

        // The same error from the sign-in request does not sign out.
        f.standIn.answer("POST", "/v1/auth/login", AccountAnswer::error(401, "unauthorized"));
        QSignalSpy loginFailed(f.client.get(), &ApiClient::loginFailed);
        f.client->login("a@b.c", "pw", {});
        QTRY_COMPARE(loginFailed.size(), 1);
        // Still 1 from the step before. A rejected login says that the entered credentials were
        // wrong, not that an existing session has ended.
        QCOMPARE(invalidated.size(), 1);
    }
};

// Runs the tests on a QCoreApplication. That gives the network code and the spies an event loop
// without needing a display.
QTEST_GUILESS_MAIN(ApiClientTest)
#include "tst_apiclient.moc"
