// Requests that carry secrets never follow a redirect: the account stand-in
// on 127.0.0.1 answers with a redirect to a second stand-in on 127.0.0.2,
// which records whatever reaches it. Nothing may; the redirect answer itself
// is judged like any other answer.
#include "backend/ApiClient.h"
#include "backend/EndpointResolver.h"
#include "backend/GoogleOAuth.h"
#include "core/net/HttpClient.h"
#include "core/secrets/SecretStore.h"
#include "support/AccountStandIn.h"
#include "support/AccountTestFixture.h"
#include "support/AccountTestValues.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

using testsupport::AccountAnswer;
using testsupport::AccountStandIn;
using testsupport::HttpResponse;

namespace {

// The client's server and, on a second loopback address, the host a
// redirect points at.
struct Fixture : testsupport::AccountTestFixture
{
    AccountStandIn elsewhere{QHostAddress(QStringLiteral("127.0.0.2"))};

    // Every request to the client's server is answered with this redirect
    // to the same path on the other host.
    void redirectEverything(int status, bool signedByBackend)
    {
        standIn.server().setFallback(
            [this, status, signedByBackend](const testsupport::HttpRequest &request) {
                AccountAnswer answer = signedByBackend ? AccountAnswer::raw(status, QByteArray())
                                                       : AccountAnswer::unsignedJson(status, QByteArray());
                answer.headers.append({"Location", (elsewhere.base() + request.path).toUtf8()});
                return testsupport::toHttpResponse(answer);
            });
    }
};

// Waits until the one request sent on the calling thread's network client has
// finished; true when it did.
class FinishedRequests
{
public:
    FinishedRequests()
        : m_spy(net::HttpClient::instance()->manager(), &QNetworkAccessManager::finished)
    {}
    bool waitForOne() { return m_spy.size() >= 1 || m_spy.wait(10000); }
    int status() const
    {
        return m_spy.first()
            .first()
            .value<QNetworkReply *>()
            ->attribute(QNetworkRequest::HttpStatusCodeAttribute)
            .toInt();
    }

private:
    QSignalSpy m_spy;
};

} // namespace

Q_DECLARE_METATYPE(ApiClient::Error::Kind)

class ApiRedirectsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File);
        AccountStandIn probe{QHostAddress(QStringLiteral("127.0.0.2"))};
        if (!probe.isListening())
            QSKIP("127.0.0.2 cannot be listened on here");
    }

    // Every operation that sends a secret, and every redirect status: the
    // other host sees nothing, and the caller gets the failure the judge
    // makes of a 3xx without the backend's mark.
    void noSecretFollowsARedirect_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("status");
        for (int status : {301, 302, 303, 307, 308})
            QTest::addRow("login %d", status) << "login" << status;
        QTest::newRow("playlists with token") << "list" << 307;
        QTest::newRow("google id token") << "google" << 307;
        QTest::newRow("apple code") << "apple" << 308;
        QTest::newRow("parental password") << "parental" << 302;
        QTest::newRow("issue report") << "report" << 303;
        QTest::newRow("sign-out") << "logout" << 307;
        QTest::newRow("fail-over probe") << "probe" << 301;
    }

    void noSecretFollowsARedirect()
    {
        QFETCH(QString, call);
        QFETCH(int, status);
        Fixture f;
        f.client->setAccessToken(QStringLiteral("bearer-secret"));
        f.redirectEverything(status, false);
        if (call == QLatin1String("probe")) {
            const QByteArray config =
                "{\"api_servers\":[{\"id\":5,\"host\":\"" + f.standIn.base().toUtf8() + "\"}]}";
            QVERIFY(f.client->resolver()->applyConfig(config, QStringLiteral("test")));
        }
        QSignalSpy loginFailed(f.client.get(), &ApiClient::loginFailed);
        QSignalSpy listFailed(f.client.get(), &ApiClient::playlistsFailed);
        QSignalSpy parentalFailed(f.client.get(), &ApiClient::parentalPasswordEmailFailed);
        QSignalSpy reportFailed(f.client.get(), &ApiClient::issueReportFailed);
        QSignalSpy failover(f.client.get(), &ApiClient::failoverReady);
        FinishedRequests finished;

        const QHash<QString, std::function<void()>> calls = {
            {"login", [&] { f.client->login("user@example.com", "pass-secret", "123456"); }},
            {"list", [&] { f.client->listPlaylists(); }},
            {"google", [&] { f.client->postGoogleIdToken("google-id-secret"); }},
            {"apple", [&] { f.client->postAppleFinish("apple-code-secret"); }},
            {"parental", [&] { f.client->requestParentalPasswordEmail("parental-secret"); }},
            {"report", [&] { f.client->reportIssue("s", "m", {}, {}); }},
            {"logout", [&] { f.client->logout(); }},
            {"probe", [&] { f.client->failover(); }},
        };
        calls.value(call)();
        QVERIFY(finished.waitForOne());
        QCOMPARE(finished.status(), status);
        QCOMPARE(f.standIn.requestCount(), 1);
        QCOMPARE(f.elsewhere.requestCount(), 0);
        QCOMPARE(f.elsewhere.server().connectionCount(), 0);

        // The judged operations report the redirect as an unverified answer.
        QSignalSpy *failure = call == "login" || call == "google" || call == "apple" ? &loginFailed
                              : call == "list"                                       ? &listFailed
                              : call == "parental"                                   ? &parentalFailed
                              : call == "report"                                     ? &reportFailed
                                                                                     : nullptr;
        if (failure) {
            QTRY_COMPARE(failure->size(), 1);
            const auto error = failure->first().first().value<ApiClient::Error>();
            QCOMPARE(error.kind, ApiClient::Error::Unreachable);
            QCOMPARE(error.httpStatus, status);
            QVERIFY(!error.fromBackend);
        }
        if (call == QLatin1String("probe")) {
            QTRY_COMPARE(failover.size(), 1);
            QCOMPARE(failover.first().first().toBool(), false);
        }
    }

    // A redirect that carries the backend's mark and a valid signature is a
    // verified answer of neither 2xx nor 4xx: a server error, and the service
    // counts as reachable.
    void signedRedirectIsAServerError()
    {
        Fixture f;
        f.redirectEverything(307, true);
        QSignalSpy failed(f.client.get(), &ApiClient::loginFailed);
        QSignalSpy unreachable(f.client.get(), &ApiClient::backendUnreachable);
        f.client->login("user@example.com", "pass-secret", {});
        QTRY_COMPARE(failed.size(), 1);
        const auto error = failed.first().first().value<ApiClient::Error>();
        QCOMPARE(error.kind, ApiClient::Error::ServerError);
        QCOMPARE(error.httpStatus, 307);
        QVERIFY(error.fromBackend);
        QVERIFY(f.client->isReachable());
        QCOMPARE(unreachable.size(), 0);
        QCOMPARE(f.elsewhere.requestCount(), 0);
    }

    // The Google token request holds the code, the verifier and the client
    // secret: a redirect of the token endpoint ends the attempt there.
    void googleTokenRequestFollowsNoRedirect_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("307") << 307;
        QTest::newRow("302") << 302;
    }

    void googleTokenRequestFollowsNoRedirect()
    {
        QFETCH(int, status);
        Fixture f;
        const QString elsewhereToken = f.elsewhere.base() + QStringLiteral("/token");
        f.elsewhere.server().route(QStringLiteral("/token"),
                                   HttpResponse::json(R"({"id_token":"from-elsewhere"})"));
        f.standIn.server().route(QStringLiteral("/token"), HttpResponse::withStatus(status).header(
                                                               "Location", elsewhereToken.toUtf8()));
        testsupport::accountTestValues().googleTokenUrl = f.standIn.base() + QStringLiteral("/token");
        GoogleOAuth flow;
        QSignalSpy token(&flow, &GoogleOAuth::idTokenReceived);
        QSignalSpy failed(&flow, &GoogleOAuth::failed);
        flow.exchangeCode(QStringLiteral("auth-code-secret"));
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(),
                 QStringLiteral("Token exchange failed: HTTP %1").arg(status));
        QCOMPARE(token.size(), 0);
        QCOMPARE(f.standIn.server().requestCount(QStringLiteral("/token")), 1);
        QCOMPARE(f.elsewhere.requestCount(), 0);
    }
};

QTEST_GUILESS_MAIN(ApiRedirectsTest)
#include "tst_apiredirects.moc"
