// Session token, cached user, sign-out and the sign-in operations.
#include "backend/ApiClient.h"
#include "core/log/SafeUrl.h"
#include "core/secrets/SecretStore.h"
#include "support/AccountStandIn.h"
#include "support/AccountTestFixture.h"
#include "support/AccountTestValues.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using testsupport::AccountAnswer;
using testsupport::AccountStandIn;

namespace {

using Fixture = testsupport::AccountTestFixture;

// A body that is not a JSON object gives an empty object here, so a bad request shows up as a
// failed comparison in the caller.
QJsonObject jsonBody(const testsupport::HttpRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

} // namespace

// Most of these tests check two places at once: the signals of the client under test, and the
// session state read through static calls such as storedAccessToken() and cachedUser(). Tests that
// expect a state to survive a failure put a known one in place first.
class ApiSessionTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the other tests, so the secret store's file backend is chosen before any
    // of them stores a token.
    void initTestCase()
    {
        secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File);
        testsupport::TestHome home;
        // The verbose trace too must carry no secret.
        QSettings().setValue(QStringLiteral("diagnostics/backend_trace"), true);
        // Checked here because the temporary home, and the setting written in it, lasts just until
        // this function returns.
        QVERIFY(logger::backendTraceEnabled());
    }

    // Passwords, one-time codes, tokens, hand-off codes and answer bodies
    // never reach a log line, not even with the verbose trace on.
    void noSecretsInTheLog()
    {
        // The secrets given to the calls share the marker "SECRET", so one search per log line
        // covers passwords, codes and tokens alike. The number at the end tells which one leaked.
        Fixture f;
        testsupport::LogCapture log;
        f.standIn.answer("POST", "/v1/auth/login",
                         AccountAnswer::data(QJsonObject{{"access_token", "tok-SECRET-1"},
                                                         {"user", AccountStandIn::defaultUser()}}));
        QSignalSpy ok(f.client.get(), &ApiClient::loginSucceeded);
        QSignalSpy failed(f.client.get(), &ApiClient::loginFailed);
        f.client->login("ada@example.com", "pw-SECRET-2", "SECRET-3");
        QTRY_COMPARE(ok.size(), 1);
        f.client->postGoogleIdToken("idtoken-SECRET-4");
        f.client->postAppleFinish("handoff-SECRET-5");
        // Two browser exchanges run together and may finish in either order; with the earlier
        // login that makes three successes.
        QTRY_COMPARE(ok.size(), 3);
        f.standIn.answer("POST", "/v1/auth/login",
                         AccountAnswer::error(401, "invalid_credentials", "SECRET-6"));
        f.client->login("ada@example.com", "pw-SECRET-2", {});
        QTRY_COMPARE(failed.size(), 1);
        f.client->fetchMe();
        f.client->logout();
        // The six are the login, the Google and Apple exchanges, the refused login, the profile
        // fetch and the sign-out. Having reached the server does not mean being answered, so the
        // short wait after this lets the last response lines be logged too.
        QVERIFY(f.standIn.waitForRequests(6));
        QTest::qWait(100);

        // Without these two checks the loop below would also pass on an empty log.
        QVERIFY(log.contains("request endpoint=auth.login"));  // the trace was on
        QVERIFY(log.contains("response endpoint=auth.login")); // and saw the answers
        for (const QString &line : log.messages()) {
            QVERIFY2(!line.contains("SECRET"), qPrintable(line));
            QVERIFY2(!line.contains("token-abc"), qPrintable(line));
            // The quoted key belongs to the envelope around an answer; finding it would mean that
            // a raw body was logged.
            QVERIFY2(!line.contains("\"data\""), qPrintable(line));
        }
    }

    // The quote in the first password checks that the body is built with proper JSON escaping. The
    // exact key list proves that an empty one-time code is left out, not sent as an empty string.
    void loginBodyCarriesTotpOnlyWhenGiven()
    {
        Fixture f;
        QSignalSpy ok(f.client.get(), &ApiClient::loginSucceeded);
        f.client->login(QStringLiteral("ada@example.com"), QStringLiteral("pa\"ss"), QString());
        QTRY_COMPARE(ok.size(), 1);
        QJsonObject body = jsonBody(f.standIn.lastRequest());
        QCOMPARE(body.keys(), (QStringList{"email", "password"}));
        QCOMPARE(body.value("password").toString(), QStringLiteral("pa\"ss"));
        QCOMPARE(f.standIn.lastRequest().header("Content-Type"), QByteArray("application/json"));
        // The body is compact JSON. A search for a blank can show this because neither the address
        // nor the password contains one.
        QVERIFY(!f.standIn.lastRequest().body.contains(' '));

        f.client->login(QStringLiteral("ada@example.com"), QStringLiteral("pw"), QStringLiteral("123456"));
        QTRY_COMPARE(ok.size(), 2);
        body = jsonBody(f.standIn.lastRequest());
        QCOMPARE(body.value("totp_code").toString(), QStringLiteral("123456"));
    }

    // The same 401 body is sent three ways: signed to the login, signed with a foreign key, and
    // signed to the Google exchange. It may raise totpRequired in the first case alone. The spies
    // count across all three, so the totp count has to stay at 1.
    void totpRequiredOnlyFromAVerifiedLoginAnswer()
    {
        Fixture f;
        QSignalSpy totp(f.client.get(), &ApiClient::totpRequired);
        QSignalSpy failed(f.client.get(), &ApiClient::loginFailed);
        f.standIn.answer("POST", "/v1/auth/login", AccountAnswer::error(401, "totp_required"));
        f.client->login("a@b.c", "pw", {});
        QTRY_COMPARE(totp.size(), 1);
        QCOMPARE(failed.size(), 0);

        // The same body without a valid signature is not the service's.
        AccountAnswer forged = AccountAnswer::error(401, "totp_required");
        // Signs with a key the client does not accept. The answer then counts as no answer from
        // the service, and the error kind is Unreachable even though a 401 came in.
        forged.sign.foreignKey = true;
        f.standIn.answer("POST", "/v1/auth/login", forged);
        f.client->login("a@b.c", "pw", {});
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(totp.size(), 1);
        QCOMPARE(failed.first().first().value<ApiClient::Error>().kind, ApiClient::Error::Unreachable);

        // The browser exchanges have no one-time-code branch.
        f.standIn.answer("POST", "/v1/auth/oauth/google", AccountAnswer::error(401, "totp_required"));
        f.client->postGoogleIdToken("idt");
        QTRY_COMPARE(failed.size(), 2);
        QCOMPARE(totp.size(), 1);
        // This answer is verified, so the error keeps the backend's code; what differs from the
        // first case is the endpoint.
        const ApiClient::Error error = failed.last().first().value<ApiClient::Error>();
        QCOMPARE(error.kind, ApiClient::Error::BackendError);
        QCOMPARE(error.code, QStringLiteral("totp_required"));
    }

    // A listener to loginSucceeded may read the stored token or the cached user straight away. The
    // slot therefore copies both during the signal; a check after the wait could not tell whether
    // they were stored too late.
    void sessionStoredBeforeLoginSucceeded()
    {
        Fixture f;
        QString storedAtSignal;
        ApiClient::UserFull cachedAtSignal;
        connect(f.client.get(), &ApiClient::loginSucceeded, this, [&](const ApiClient::UserFull &) {
            storedAtSignal = ApiClient::storedAccessToken();
            cachedAtSignal = ApiClient::cachedUser();
        });
        QSignalSpy ok(f.client.get(), &ApiClient::loginSucceeded);
        f.client->postAppleFinish(QStringLiteral("handoff"));
        QTRY_COMPARE(ok.size(), 1);
        QCOMPARE(storedAtSignal, QStringLiteral("token-abc"));
        QCOMPARE(cachedAtSignal.email, QStringLiteral("ada@example.com"));
        QCOMPARE(cachedAtSignal.id, 7);
        QCOMPARE(f.client->accessToken(), QStringLiteral("token-abc"));
        // The token never rests in the settings file.
        QVERIFY(!QSettings().contains(QStringLiteral("auth/access_token")));
        QCOMPARE(ok.first().first().value<ApiClient::UserFull>().firstname, QStringLiteral("Ada"));
    }

    // A success answer with a user but no access_token must not half replace a session: the
    // earlier token and the earlier user both stay, and the error has text to display.
    void answerWithoutTokenIsAFailedSignIn()
    {
        Fixture f;
        f.client->setAccessToken(QStringLiteral("earlier"));
        ApiClient::cacheUser({3, "Old", "User", "old@example.com", ""});
        QSignalSpy ok(f.client.get(), &ApiClient::loginSucceeded);
        QSignalSpy failed(f.client.get(), &ApiClient::loginFailed);
        f.standIn.answer("POST", "/v1/auth/login",
                         AccountAnswer::data(QJsonObject{{"user", AccountStandIn::defaultUser()}}));
        f.client->login("a@b.c", "pw", {});
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(ok.size(), 0);
        QVERIFY(!failed.first().first().value<ApiClient::Error>().displayMessage().isEmpty());
        QCOMPARE(ApiClient::storedAccessToken(), QStringLiteral("earlier"));
        QCOMPARE(ApiClient::cachedUser().email, QStringLiteral("old@example.com"));
    }

    // A string id reads as 0 and is not converted to 7. The sign-in still succeeds, and the cached
    // copy agrees with the one in the signal.
    void userIdAsStringReadsZero()
    {
        Fixture f;
        QJsonObject user = AccountStandIn::defaultUser();
        user.insert("id", "7");
        f.standIn.answer("POST", "/v1/auth/login",
                         AccountAnswer::data(QJsonObject{{"access_token", "t"}, {"user", user}}));
        QSignalSpy ok(f.client.get(), &ApiClient::loginSucceeded);
        f.client->login("a@b.c", "pw", {});
        QTRY_COMPARE(ok.size(), 1);
        QCOMPARE(ok.first().first().value<ApiClient::UserFull>().id, 0);
        QCOMPARE(ApiClient::cachedUser().id, 0);
    }

    // Sign-out is local first: the token and user are gone when logout() returns, while the
    // request still has to carry the old bearer. The token must therefore be put into the request
    // before it is cleared.
    void logoutSendsOldBearerAndDoesNotWait()
    {
        Fixture f;
        f.client->setAccessToken(QStringLiteral("old-token"));
        ApiClient::cacheUser({7, "Ada", "L", "ada@example.com", ""});
        // The server choice and the device id belong to the installation, not to the session, so
        // both must outlive the sign-out.
        QSettings().setValue(QStringLiteral("net/api_server_id"), 3);
        const QString deviceId = ApiClient::deviceUuid();
        // The answer never comes, and would not be trusted anyway.
        f.standIn.answer("POST", "/v1/auth/logout", AccountAnswer::stalled());
        QSignalSpy out(f.client.get(), &ApiClient::loggedOut);
        QSignalSpy unreachable(f.client.get(), &ApiClient::backendUnreachable);
        f.client->logout();
        // A plain comparison on purpose: no event loop has run since the call, so the signal must
        // have been emitted inside logout().
        QCOMPARE(out.size(), 1); // at once, before any answer
        QVERIFY(f.standIn.waitForRequests(1));
        QCOMPARE(f.standIn.lastRequest().header("Authorization"), QByteArray("Bearer old-token"));
        QVERIFY(f.standIn.lastRequest().body.isEmpty());
        QCOMPARE(f.client->accessToken(), QString());
        QCOMPARE(ApiClient::storedAccessToken(), QString());
        QCOMPARE(ApiClient::cachedUser().id, 0);
        QCOMPARE(ApiClient::deviceUuid(), deviceId);
        QCOMPARE(QSettings().value(QStringLiteral("net/api_server_id")).toInt(), 3);

        // An unsigned answer to sign-out is never judged.
        f.standIn.answer("POST", "/v1/auth/logout", AccountAnswer::unsignedJson());
        f.client->setAccessToken(QStringLiteral("t2"));
        f.client->logout();
        QVERIFY(f.standIn.waitForRequests(2));
        QTest::qWait(100);
        QVERIFY(f.client->isReachable());
        QCOMPARE(unreachable.size(), 0);
    }

    // With the service unreachable no request goes out, yet the local part of the sign-out is done
    // in full.
    void logoutWhileUnreachableSendsNothing()
    {
        Fixture f;
        f.standIn.answerAll(AccountAnswer::unsignedJson());
        QSignalSpy failed(f.client.get(), &ApiClient::appVersionFailed);
        // Serves to bring the client into the unreachable state, by way of the unsigned answer set
        // for all endpoints.
        f.client->fetchAppVersion();
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY(!f.client->isReachable());
        // Requests made so far are the baseline, so the later comparison does not depend on how
        // many the version check needed.
        const int before = f.standIn.requestCount();

        f.client->setAccessToken(QStringLiteral("tok"));
        ApiClient::cacheUser({7, "Ada", "L", "ada@example.com", ""});
        QSignalSpy out(f.client.get(), &ApiClient::loggedOut);
        f.client->logout();
        QCOMPARE(out.size(), 1);
        QTest::qWait(100);
        QCOMPARE(f.standIn.requestCount(), before);
        QCOMPARE(ApiClient::storedAccessToken(), QString());
        QCOMPARE(ApiClient::cachedUser().email, QString());
    }

    // The first read moves the token: it returns the value and removes the key from the settings.
    // The second read can then no longer come from there, which proves that the token reached the
    // secret store. Static calls suffice, so a temporary home replaces the fixture.
    void tokenInTheSettingsMovesToTheSecretStore()
    {
        testsupport::TestHome home;
        QSettings().setValue(QStringLiteral("auth/access_token"), QStringLiteral("from-ini"));
        QCOMPARE(ApiClient::storedAccessToken(), QStringLiteral("from-ini"));
        QVERIFY(!QSettings().contains(QStringLiteral("auth/access_token")));
        QCOMPARE(ApiClient::storedAccessToken(), QStringLiteral("from-ini"));
    }

    // Setting an empty token means removal. No user is cached in this test, and cachedUser() then
    // gives id 0 and empty names.
    void setEmptyTokenRemovesIt()
    {
        Fixture f;
        f.client->setAccessToken(QStringLiteral("t"));
        QCOMPARE(ApiClient::storedAccessToken(), QStringLiteral("t"));
        f.client->setAccessToken(QString());
        QCOMPARE(ApiClient::storedAccessToken(), QString());
        QCOMPARE(ApiClient::cachedUser().id, 0);
        QCOMPARE(ApiClient::cachedUser().firstname, QString());
    }

    void emptyProfileAnswerKeepsTheCachedUser_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("no user") << QByteArray("{}");
        QTest::newRow("user not an object") << QByteArray(R"({"user":"ada"})");
        // The string id reads as 0 and the numeric address as empty, so nothing usable is left and
        // the whole profile counts as missing.
        QTest::newRow("user of wrong types") << QByteArray(R"({"user":{"id":"7","email":7}})");
    }

    // A profile answer with status 200 but no usable user must end in meFailed and leave the cache
    // alone; otherwise the known user would be overwritten with blanks.
    void emptyProfileAnswerKeepsTheCachedUser()
    {
        QFETCH(QByteArray, data);
        Fixture f;
        ApiClient::cacheUser({3, "Old", "User", "old@example.com", ""});
        f.standIn.answer("GET", "/v1/account/me",
                         AccountAnswer::data(QJsonDocument::fromJson(data).object()));
        QSignalSpy fetched(f.client.get(), &ApiClient::meFetched);
        QSignalSpy failed(f.client.get(), &ApiClient::meFailed);
        f.client->fetchMe();
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(fetched.size(), 0);
        QCOMPARE(ApiClient::cachedUser().email, QStringLiteral("old@example.com"));
    }

    // The sign-in flow objects do not exist until a flow needs them. Cancelling must cope with
    // that and must not create them.
    void cancelBeforeAnyFlowDoesNothing()
    {
        Fixture f;
        f.client->cancelAppleSignIn();
        f.client->cancelGoogleSignIn();
        QVERIFY(!f.client->appleOAuth());
        QVERIFY(!f.client->googleOAuth());
    }
};

QTEST_GUILESS_MAIN(ApiSessionTest)
#include "tst_apisession.moc"
