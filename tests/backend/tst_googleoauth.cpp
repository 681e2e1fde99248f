/*
 * Runs the Google sign-in from consent URL to ID token on loopback, with the test playing the
 * browser. A test starts the flow, reads the state from the caught consent URL, sends a callback
 * to the flow's own port and then checks the returned page, the signals and the form posted to the
 * token endpoint. Fixture supplies that endpoint and the caught URLs, and its state() is usable
 * only after start(). Errors in the callback are reported by the time the page is back, whereas
 * results of the token exchange arrive later through the event loop and have to be waited for.
 */
#include "backend/ApiClient.h"
#include "backend/GoogleOAuth.h"
#include "core/secrets/SecretStore.h"
#include "support/AccountBrowser.h"
#include "support/AccountStandIn.h"
#include "support/AccountTestValues.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QCryptographicHash>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using testsupport::accountBrowserGet;
using testsupport::HttpResponse;

namespace {

// A Google stand-in: the token endpoint on a loopback server, the browser
// caught by a URL handler.
struct Fixture
{
    // Declared first, so it is in place before the other members are built and goes away after
    // them.
    testsupport::TestHome home;
    testsupport::AccountStandIn standIn;
    testsupport::AccountUrlCatcher browser;
    GoogleOAuth flow;

    Fixture()
    {
        // The reset comes first, since it would otherwise undo the token URL set below.
        testsupport::resetAccountTestValues();
        standIn.makeDefault();
        testsupport::accountTestValues().googleTokenUrl = standIn.base() + QStringLiteral("/token");
        // The default is a successful exchange. A test that needs another answer routes the same
        // path again before the callback is sent.
        standIn.server().route(QStringLiteral("/token"),
                               HttpResponse::json(R"({"id_token":"google-id-token","access_token":"x"})"));
    }

    // Takes the latest URL, so after a second start() it describes the second attempt. Calling it
    // before any start() would read from an empty list.
    QUrlQuery consent() const { return QUrlQuery(browser.urls.last()); }
    QByteArray callback(const QByteArray &query) const { return "/callback?" + query; }
    // Encoded again because it is pasted into a raw request line, while queryItemValue() returns
    // it decoded.
    QByteArray state() const { return QUrl::toPercentEncoding(consent().queryItemValue("state")); }
};

} // namespace

class GoogleOAuthTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File); }

    void consentUrlItemsInOrder()
    {
        Fixture f;
        f.flow.start();
        QCOMPARE(f.browser.urls.size(), 1);
        const QUrl url = f.browser.urls.first();
        QCOMPARE(url.toString(QUrl::RemoveQuery), testsupport::accountTestValues().googleAuthorizationUrl);
        // queryItems() keeps the order of the URL, so one list comparison catches a missing, extra
        // or moved item.
        QStringList keys;
        for (const auto &item : QUrlQuery(url).queryItems())
            keys << item.first;
        QCOMPARE(keys, (QStringList{"client_id", "redirect_uri", "response_type", "scope", "code_challenge",
                                    "code_challenge_method", "state", "access_type", "prompt"}));
        const QUrlQuery q(url);
        QCOMPARE(q.queryItemValue("client_id"), testsupport::accountTestValues().googleClientId);
        // The port is known only once the flow listens, so it is read back from the flow.
        // FullyDecoded is needed because the default form can leave reserved characters such as
        // %3A encoded.
        QCOMPARE(q.queryItemValue("redirect_uri", QUrl::FullyDecoded),
                 QStringLiteral("http://127.0.0.1:%1/callback").arg(f.flow.listenerPort()));
        QCOMPARE(q.queryItemValue("scope", QUrl::FullyDecoded), QStringLiteral("openid email profile"));
        QCOMPARE(q.queryItemValue("code_challenge_method"), QStringLiteral("S256"));
        QCOMPARE(q.queryItemValue("access_type"), QStringLiteral("online"));
        QCOMPARE(q.queryItemValue("prompt"), QStringLiteral("select_account"));
        QCOMPARE(q.queryItemValue("state").size(), 36);
        QCOMPARE(f.flow.codeVerifier().size(), 43);
        // A SHA-256 hash has 32 bytes, or 256 bits; at 6 bits per base64 character that makes 43
        // characters without padding.
        QCOMPARE(q.queryItemValue("code_challenge").size(), 43);
    }

    void pkceChallengeOfTheVerifierSent()
    {
        Fixture f;
        QSignalSpy token(&f.flow, &GoogleOAuth::idTokenReceived);
        f.flow.start();
        // Kept from the consent URL, to be compared below with the verifier that goes to the token
        // endpoint.
        const QString challenge = f.consent().queryItemValue("code_challenge");
        const auto page =
            accountBrowserGet(f.flow.listenerPort(), f.callback("code=c0de&state=" + f.state()));
        QCOMPARE(page.response,
                 LoopbackCallbackFlow::responseBytes(GoogleOAuth::signedInPage("GoogleOAuth")));
        // The page is returned without waiting for the token answer, so the signal may still be on
        // its way here.
        QTRY_COMPARE(token.size(), 1);
        QCOMPARE(token.first().first().toString(), QStringLiteral("google-id-token"));

        const testsupport::HttpRequest request = f.standIn.server().lastRequest();
        QCOMPARE(request.path, QStringLiteral("/token"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        const QUrlQuery form(QString::fromUtf8(request.body));
        QStringList keys;
        for (const auto &item : form.queryItems())
            keys << item.first;
        QCOMPARE(keys, (QStringList{"code", "client_id", "client_secret", "redirect_uri", "grant_type",
                                    "code_verifier"}));
        const QString verifier = form.queryItemValue("code_verifier", QUrl::FullyDecoded);
        // The S256 rule worked out independently: hash the verifier's bytes, then encode as
        // base64url without "=". It starts from the verifier in the posted form rather than from
        // codeVerifier(), so the two values compared are those that really left the program.
        const QString expected = QString::fromLatin1(
            QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256)
                .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        QCOMPARE(challenge, expected);
        // No secret is saved in this test's settings, so the default applies;
        // clientSecretComesFromTheSetting covers the other case.
        QCOMPARE(form.queryItemValue("client_secret", QUrl::FullyDecoded),
                 testsupport::accountTestValues().googleClientSecretDefault);
        QCOMPARE(form.queryItemValue("grant_type"), QStringLiteral("authorization_code"));
    }

    // The code, the verifier, the client secret and the ID token stay out of
    // the log; a browser's error text stays on one line.
    void noSecretsInTheLog()
    {
        Fixture f;
        testsupport::LogCapture log;
        QSignalSpy token(&f.flow, &GoogleOAuth::idTokenReceived);
        f.flow.start();
        accountBrowserGet(f.flow.listenerPort(), f.callback("code=c0de-SECRET&state=" + f.state()));
        QTRY_COMPARE(token.size(), 1);
        // Without this line the loop below would also pass on a log that had captured nothing.
        QVERIFY(log.contains("oauth id_token received"));
        // Collected before the flow is started again, because the next attempt replaces the
        // verifier.
        const QStringList secrets{"c0de-SECRET", f.flow.codeVerifier(), GoogleOAuth::clientSecret(),
                                  "google-id-token"};
        for (const QString &line : log.messages()) {
            for (const QString &secret : secrets)
                QVERIFY2(!line.contains(secret), qPrintable(line));
        }

        QSignalSpy failed(&f.flow, &GoogleOAuth::failed);
        f.flow.start();
        // The query carries a line break as %0D%0A and a quote as %22. The log must show them as
        // the visible text \r\n and \", so that a callback cannot start a log line of its own.
        accountBrowserGet(
            f.flow.listenerPort(),
            f.callback("error=x%0D%0Aforged%20line&error_description=a%22b&state=" + f.state()));
        // An error needs no token request, so failed has already been emitted when the page is
        // back and no wait is needed.
        QCOMPARE(failed.size(), 1);
        QVERIFY2(log.contains(QStringLiteral(
                     "oauth callback error error=\"x\\r\\nforged line\" description=\"a\\\"b\"")),
                 qPrintable(log.messages().join('\n')));
    }

    void clientSecretComesFromTheSetting()
    {
        Fixture f;
        // Written before start(), and expected to win over the default secret.
        QSettings().setValue(QLatin1String(GoogleOAuth::kClientSecretKey), QStringLiteral("from-settings"));
        QSignalSpy token(&f.flow, &GoogleOAuth::idTokenReceived);
        f.flow.start();
        accountBrowserGet(f.flow.listenerPort(), f.callback("code=c&state=" + f.state()));
        QTRY_COMPARE(token.size(), 1);
        const QUrlQuery form(QString::fromUtf8(f.standIn.server().lastRequest().body));
        QCOMPARE(form.queryItemValue("client_secret"), QStringLiteral("from-settings"));
    }

    void codeWithReservedCharactersRoundTrips()
    {
        Fixture f;
        QSignalSpy token(&f.flow, &GoogleOAuth::idTokenReceived);
        f.flow.start();
        // Left unencoded, "&" would end the field early and "+" could be read as a space.
        const QString code = QStringLiteral("4/0a+b/c=d&e f");
        accountBrowserGet(f.flow.listenerPort(),
                          f.callback("code=" + QUrl::toPercentEncoding(code) + "&state=" + f.state()));
        QTRY_COMPARE(token.size(), 1);
        const QByteArray body = f.standIn.server().lastRequest().body;
        // Checks the raw bytes, since parsing alone would hide how they were written: "+" goes out
        // as %2B and the space as %20. The closing "&" shows that the field ends there.
        QVERIFY(body.startsWith("code=4%2F0a%2Bb%2Fc%3Dd%26e%20f&"));
        QCOMPARE(QUrlQuery(QString::fromUtf8(body)).queryItemValue("code", QUrl::FullyDecoded), code);
    }

    // A callback whose state is not the attempt's own is forged (any page can
    // make the browser call the port): it is answered and ignored, whatever
    // else it carries, and the attempt goes on to the browser's real callback.
    void forgedStateIsIgnoredAndTheAttemptWaits_data()
    {
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("wrong state with code") << QByteArray("code=abc&state=forged");
        QTest::newRow("missing state") << QByteArray("code=abc");
        // With the right state an error would end the attempt, so this row shows that the state is
        // checked before the error is looked at.
        QTest::newRow("wrong state with error") << QByteArray("error=access_denied&state=forged");
    }

    void forgedStateIsIgnoredAndTheAttemptWaits()
    {
        QFETCH(QByteArray, query);
        Fixture f;
        testsupport::LogCapture log;
        QSignalSpy failed(&f.flow, &GoogleOAuth::failed);
        QSignalSpy cancelled(&f.flow, &GoogleOAuth::cancelled);
        QSignalSpy token(&f.flow, &GoogleOAuth::idTokenReceived);
        f.flow.start();
        // Remembered to show below that the same listener is still open, and not a new one on
        // another port.
        const quint16 port = f.flow.listenerPort();
        const auto page = accountBrowserGet(port, f.callback(query));
        QCOMPARE(page.response, LoopbackCallbackFlow::responseBytes("<h1>State mismatch.</h1>"));
        QVERIFY(log.contains("oauth state mismatch, rejecting"));
        QCOMPARE(failed.size(), 0);
        QCOMPARE(cancelled.size(), 0);
        QVERIFY(f.flow.isListening());
        QCOMPARE(f.flow.listenerPort(), port);
        // The code from the forged callback must not be exchanged.
        QCOMPARE(f.standIn.server().requestCount(QStringLiteral("/token")), 0);

        // The genuine callback goes to the same port after the forged one, and its code is the one
        // that reaches the token endpoint.
        QVERIFY(accountBrowserGet(port, f.callback("code=genuine&state=" + f.state()))
                    .response.startsWith("HTTP/1.1 200"));
        QTRY_COMPARE(token.size(), 1);
        QCOMPARE(QUrlQuery(QString::fromUtf8(f.standIn.server().lastRequest().body))
                     .queryItemValue("code", QUrl::FullyDecoded),
                 QStringLiteral("genuine"));
        QCOMPARE(failed.size(), 0);
    }

    // The redirect URI names "/callback": only a GET of exactly that path is
    // the callback; an icon or a probe is turned away and the flow waits.
    void onlyGetOfTheCallbackPath()
    {
        Fixture f;
        QSignalSpy token(&f.flow, &GoogleOAuth::idTokenReceived);
        QSignalSpy failed(&f.flow, &GoogleOAuth::failed);
        f.flow.start();
        const quint16 port = f.flow.listenerPort();
        // The state is the right one, so a 404 below can only be due to the path or the method.
        const QByteArray query = "code=evil&state=" + f.state();
        QVERIFY(accountBrowserGet(port, "/favicon.ico?" + query).response.startsWith("HTTP/1.1 404"));
        QVERIFY(accountBrowserGet(port, "/?" + query).response.startsWith("HTTP/1.1 404"));
        QVERIFY(accountBrowserGet(port, "/callback/x?" + query).response.startsWith("HTTP/1.1 404"));
        // Sent as raw text because accountBrowserGet() makes GET requests. The path is correct
        // here and only the method differs.
        QVERIFY(testsupport::accountBrowserSend(
                    port, {"POST /callback?" + query + " HTTP/1.1\r\nContent-Length: 0\r\n\r\n"})
                    .response.startsWith("HTTP/1.1 404"));
        QCOMPARE(failed.size(), 0);
        QVERIFY(f.flow.isListening());
        // None of the four requests may have led to a token exchange.
        QCOMPARE(f.standIn.server().requestCount(QStringLiteral("/token")), 0);
        QVERIFY(accountBrowserGet(port, f.callback("code=good&state=" + f.state()))
                    .response.startsWith("HTTP/1.1 200"));
        QTRY_COMPARE(token.size(), 1);
        QCOMPARE(QUrlQuery(QString::fromUtf8(f.standIn.server().lastRequest().body))
                     .queryItemValue("code", QUrl::FullyDecoded),
                 QStringLiteral("good"));
    }

    void browserErrors_data()
    {
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<bool>("isCancel");
        QTest::addColumn<QString>("message");
        // The standard code is the lower-case access_denied; this spelling has to count as a
        // cancel as well. The message column is not compared for a cancel.
        QTest::newRow("ACCESS_DENIED") << QByteArray("error=ACCESS_DENIED") << true << "";
        // Code and description are joined with ": ", after %20 has been decoded to a space.
        QTest::newRow("with description") << QByteArray("error=server_error&error_description=try%20later")
                                          << false << "server_error: try later";
        QTest::newRow("without description")
            << QByteArray("error=temporarily_unavailable") << false << "temporarily_unavailable";
        // The state is valid, but there is neither a code nor an error.
        QTest::newRow("no code") << QByteArray("foo=1") << false
                                 << "Authorization code missing from callback.";
    }

    void browserErrors()
    {
        QFETCH(QByteArray, query);
        QFETCH(bool, isCancel);
        QFETCH(QString, message);
        Fixture f;
        QSignalSpy failed(&f.flow, &GoogleOAuth::failed);
        QSignalSpy cancelled(&f.flow, &GoogleOAuth::cancelled);
        f.flow.start();
        // Adding the right state gets each query past the state check, so that its own content
        // decides the outcome.
        const auto page = accountBrowserGet(f.flow.listenerPort(), f.callback(query + "&state=" + f.state()));
        // Exactly one of the two signals fires, once: a cancel must not be reported as a failure
        // too.
        QCOMPARE(cancelled.size(), isCancel ? 1 : 0);
        QCOMPARE(failed.size(), isCancel ? 0 : 1);
        if (!isCancel)
            QCOMPARE(failed.first().first().toString(), message);
        // The page depends on whether an error was sent, not on which signal follows: server_error
        // is a failure, yet it shows the cancelled page.
        if (query.startsWith("error"))
            QCOMPARE(page.response,
                     LoopbackCallbackFlow::responseBytes(GoogleOAuth::cancelledPage("GoogleOAuth")));
        else
            QCOMPARE(page.response,
                     LoopbackCallbackFlow::responseBytes("<h1>Missing authorization code.</h1>"));
    }

    void invalidGrantText()
    {
        Fixture f;
        // The message has to come from the "error" field of the body, even though the status is
        // 400.
        f.standIn.server().route(QStringLiteral("/token"),
                                 HttpResponse::json(R"({"error":"invalid_grant"})", 400));
        QSignalSpy failed(&f.flow, &GoogleOAuth::failed);
        f.flow.start();
        accountBrowserGet(f.flow.listenerPort(), f.callback("code=c&state=" + f.state()));
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("invalid_grant"));
    }

    // A token answer without end (a broken proxy) is stopped at the account
    // answers' bound and the sign-in fails with a sentence, instead of the
    // answer filling memory for as long as it comes.
    void endlessTokenAnswerFailsTheSignIn()
    {
        Fixture f;
        // The ID token is complete in the very first bytes, yet it must not be used, because the
        // JSON around it never closes.
        HttpResponse endless = HttpResponse::json("{\"id_token\":\"google-id-token\",\"padding\":\"");
        endless.endless = true;
        // A chunked answer announces no length, so the limit can only be noticed by counting the
        // bytes as they arrive.
        endless.chunked = true;
        // At 8 MiB a second the 4 MB bound is reached in about half a second; the 30-second limit
        // below is only slack.
        endless.bytesPerSecond = 8 * 1024 * 1024;
        f.standIn.server().route(QStringLiteral("/token"), endless);
        testsupport::LogCapture log;
        QSignalSpy token(&f.flow, &GoogleOAuth::idTokenReceived);
        QSignalSpy failed(&f.flow, &GoogleOAuth::failed);
        f.flow.start();
        accountBrowserGet(f.flow.listenerPort(), f.callback("code=c&state=" + f.state()));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 30000);
        QCOMPARE(token.size(), 0);
        QCOMPARE(failed.first().first().toString(),
                 QStringLiteral("Token exchange failed: The download was stopped: it grew past 4.0 MB."));
        // Data may still be coming in when the limit is hit, but the stop is handled and logged
        // once.
        QCOMPARE(log.count(QStringLiteral("oauth token answer stopped reason=size")), 1);
    }

    void cancelAfterTheSignedInPage()
    {
        Fixture f;
        // The token answer is held back until release(), which keeps the exchange open while the
        // test cancels.
        HttpResponse held = HttpResponse::json(R"({"id_token":"late"})");
        held.hold = true;
        f.standIn.server().route(QStringLiteral("/token"), held);
        QSignalSpy token(&f.flow, &GoogleOAuth::idTokenReceived);
        QSignalSpy cancelled(&f.flow, &GoogleOAuth::cancelled);
        f.flow.start();
        const auto page = accountBrowserGet(f.flow.listenerPort(), f.callback("code=c&state=" + f.state()));
        QVERIFY(page.response.contains("You're signed in"));
        // Makes sure the token request is already out; otherwise cancel() could run before there
        // was an exchange to drop.
        QVERIFY(f.standIn.server().waitForRequests(1));
        f.flow.cancel();
        // cancelled is emitted from inside cancel(), so it can be checked straight away.
        QCOMPARE(cancelled.size(), 1);
        f.standIn.server().release();
        // Gives the released answer time to arrive, so that the missing token signal means it was
        // dropped and is not merely late.
        QTest::qWait(200);
        QCOMPARE(token.size(), 0);
        f.flow.cancel(); // idle now: nothing more
        QCOMPARE(cancelled.size(), 1);
    }

    void secondStartClosesTheFirstPort()
    {
        Fixture f;
        QSignalSpy failed(&f.flow, &GoogleOAuth::failed);
        QSignalSpy cancelled(&f.flow, &GoogleOAuth::cancelled);
        QSignalSpy token(&f.flow, &GoogleOAuth::idTokenReceived);
        f.flow.start();
        const quint16 firstPort = f.flow.listenerPort();
        // Saved before the second start(), after which state() and codeVerifier() give the new
        // attempt's values.
        const QByteArray firstState = f.state();
        const QString firstVerifier = f.flow.codeVerifier();
        f.flow.start();
        QVERIFY(f.state() != firstState);
        QVERIFY(f.flow.codeVerifier() != firstVerifier);
        // The system may hand out the same port again. The old number would then reach the new
        // listener, so the refused connection is checked only when the ports differ.
        if (f.flow.listenerPort() != firstPort)
            QVERIFY(!accountBrowserGet(firstPort, f.callback("code=c&state=" + firstState), 1000).connected);
        // Replacing an attempt is silent: the first one ends without a failure, a cancel or a
        // token.
        QCOMPARE(failed.size() + cancelled.size() + token.size(), 0);
        // The second attempt still works.
        accountBrowserGet(f.flow.listenerPort(), f.callback("code=c&state=" + f.state()));
        QTRY_COMPARE(token.size(), 1);
    }

    void clientWiresTheFlowOnce()
    {
        Fixture f;
        ApiClient client;
        QSignalSpy completed(&client, &ApiClient::googleSignInBrowserCompleted);
        QSignalSpy ok(&client, &ApiClient::loginSucceeded);
        client.signInWithGoogle();
        // The second call starts the flow again. Had it also connected the signals again, the
        // counts of completed and of backend requests below would be 2.
        client.signInWithGoogle();
        GoogleOAuth *flow = client.googleOAuth();
        QVERIFY(flow);
        // The last URL belongs to the second call, and its state is the one the flow now accepts.
        const QUrlQuery q(f.browser.urls.last());
        accountBrowserGet(flow->listenerPort(),
                          "/callback?code=c&state=" + QUrl::toPercentEncoding(q.queryItemValue("state")));
        QTRY_COMPARE(ok.size(), 1);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(client.googleOAuth(), flow);
        QCOMPARE(f.standIn.requestCount(QStringLiteral("/v1/auth/oauth/google")), 1);
        // The backend gets the ID token and nothing else: the access token from the same Google
        // answer is not passed on.
        QCOMPARE(f.standIn.requests(QStringLiteral("/v1/auth/oauth/google")).first().body,
                 QByteArray("{\"id_token\":\"google-id-token\"}"));
    }
};

QTEST_MAIN(GoogleOAuthTest)
#include "tst_googleoauth.moc"
