#include "backend/ApiClient.h"
#include "backend/AppleOAuth.h"
#include "backend/EndpointResolver.h"
#include "core/secrets/SecretStore.h"
#include "support/AccountBrowser.h"
#include "support/AccountStandIn.h"
#include "support/AccountTestValues.h"
#include "support/AppleFlowFixture.h"
#include "support/TestHome.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

using testsupport::accountBrowserGet;
using testsupport::AppleFlowFixture;

class AppleOAuthTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Chosen once before the first test, so that the tokens stored by the sign-ins below go to the
    // file backend and no system keychain is needed.
    void initTestCase() { secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File); }

    void startUrlCarriesThePortOnTheCurrentBase()
    {
        testsupport::TestHome home;
        testsupport::AccountUrlCatcher browser;
        AppleOAuth flow;
        flow.start(QStringLiteral("https://eu2.lumivex.test"));
        QCOMPARE(browser.urls.size(), 1);
        const QUrl url = browser.urls.first();
        QCOMPARE(url.toString(QUrl::RemoveQuery),
                 QStringLiteral("https://eu2.lumivex.test/v1/auth/oauth/apple/start"));
        // The port is the only thing the start URL may carry; an added parameter fails here even
        // if the port is right.
        QCOMPARE(QUrlQuery(url).queryItems().size(), 1);
        QCOMPARE(QUrlQuery(url).queryItemValue("rport").toInt(), int(flow.listenerPort()));
    }

    void callbackDecisions_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QByteArray>("body");
        // The escaped plus sign shows that the code is decoded exactly once: h%2Bnd must arrive as
        // h+nd, neither still escaped nor with a blank in place of the plus.
        QTest::newRow("code") << QByteArray("/callback?code=h%2Bnd") << "code"
                              << AppleOAuth::signedInPage("AppleOAuth");
        QTest::newRow("error") << QByteArray("/callback?error=user_cancelled") << "cancelled"
                               << AppleOAuth::cancelledPage("AppleOAuth");
        // An error wins over a code in the same callback, although the code comes first in the
        // query.
        QTest::newRow("error and code") << QByteArray("/callback?code=abc&error=x") << "cancelled"
                                        << AppleOAuth::cancelledPage("AppleOAuth");
        QTest::newRow("neither") << QByteArray("/callback?foo=1") << "failed"
                                 << QByteArray("<h1>Missing sign-in code.</h1>");
    }

    void callbackDecisions()
    {
        QFETCH(QByteArray, target);
        QFETCH(QString, outcome);
        QFETCH(QByteArray, body);
        // Each row needs a flow of its own, since a callback ends it: the checks at the end want
        // the timer stopped and the port closed for all three outcomes.
        AppleFlowFixture f;
        const auto result = accountBrowserGet(f.flow.listenerPort(), target);
        QCOMPARE(result.response, LoopbackCallbackFlow::responseBytes(body));
        QCOMPARE(f.code.size(), outcome == "code" ? 1 : 0);
        QCOMPARE(f.cancelled.size(), outcome == "cancelled" ? 1 : 0);
        QCOMPARE(f.failed.size(), outcome == "failed" ? 1 : 0);
        if (outcome == "code")
            QCOMPARE(f.code.first().first().toString(), QStringLiteral("h+nd"));
        QVERIFY(!f.flow.timeoutTimer()->isActive());
        QVERIFY(!f.flow.isListening());
    }

    void timeLimitThroughItsTimer()
    {
        AppleFlowFixture f;
        const quint16 port = f.flow.listenerPort();
        QTimer *timer = f.flow.timeoutTimer();
        QVERIFY(timer && timer->isActive() && timer->isSingleShot());
        QCOMPARE(timer->interval(), 300000);
        // Let the timer itself fire instead of waiting five minutes.
        timer->start(1);
        QTRY_COMPARE(f.failed.size(), 1);
        QCOMPARE(f.failed.first().first().toString(), QStringLiteral("Sign in timed out. Please try again."));
        QVERIFY(!f.flow.isListening());
        QVERIFY(!accountBrowserGet(port, "/callback?code=late", 1000).response.startsWith("HTTP/1.1 200"));

        // A second start counts the time again; a timer after cancel emits nothing.
        QSignalSpy cancelled(&f.flow, &AppleOAuth::cancelled);
        f.flow.start(QStringLiteral("http://127.0.0.1:9"));
        QVERIFY(timer->isActive());
        // start(1) above also changed the timer's interval to 1 ms, so finding 300000 again proves
        // that start() sets the limit anew and does not just restart the timer.
        QCOMPARE(timer->interval(), 300000);
        f.flow.cancel();
        QCOMPARE(cancelled.size(), 1);
        QVERIFY(!timer->isActive());
        // Plays a timeout that arrives after the cancellation. The count stays at 1, which is the
        // failure from the first run.
        f.flow.failTimeout();
        QCOMPARE(f.failed.size(), 1);
        f.flow.cancel();
        QCOMPARE(cancelled.size(), 1);
    }

    void secondStartClosesTheFirstPort()
    {
        AppleFlowFixture f;
        const quint16 first = f.flow.listenerPort();
        f.flow.start(QStringLiteral("http://127.0.0.1:9"));
        QVERIFY(f.flow.listenerPort() != 0);
        // The system may hand the second listener the same port number. A connection then succeeds
        // rightly, so a refusal is demanded only when the numbers differ.
        QVERIFY(!accountBrowserGet(first, "/callback?code=x", 1000).connected ||
                f.flow.listenerPort() == first);
        // Replacing a running flow is silent: the first one is reported neither as failed nor as
        // cancelled.
        QCOMPARE(f.failed.size() + f.cancelled.size(), 0);
    }

    void clientRedeemsTheCodeOnItsCurrentServer()
    {
        testsupport::TestHome home;
        testsupport::resetAccountTestValues();
        testsupport::AccountStandIn standIn;
        standIn.makeDefault();
        testsupport::AccountUrlCatcher browser;
        ApiClient client;
        QSignalSpy completed(&client, &ApiClient::appleSignInBrowserCompleted);
        QSignalSpy ok(&client, &ApiClient::loginSucceeded);
        client.signInWithApple();
        QCOMPARE(browser.urls.size(), 1);
        QVERIFY(
            browser.urls.first().toString().startsWith(standIn.base() + "/v1/auth/oauth/apple/start?rport="));
        const int port = QUrlQuery(browser.urls.first()).queryItemValue("rport").toInt();
        QVERIFY(
            accountBrowserGet(quint16(port), "/callback?code=hand-off").response.startsWith("HTTP/1.1 200"));
        // Checked without waiting: the browser signal must have come by the time the page is
        // served. The login needs another request to the server, so the next check polls.
        QCOMPARE(completed.size(), 1);
        QTRY_COMPARE(ok.size(), 1);
        QCOMPARE(standIn.lastRequest().path, QStringLiteral("/v1/auth/oauth/apple/finish"));
        QCOMPARE(standIn.lastRequest().body, QByteArray("{\"code\":\"hand-off\"}"));
    }

    // After a fail-over the Apple page and the code exchange use the server
    // the client settled on, not the built-in one.
    void signInAfterFailoverUsesTheNewServer()
    {
        testsupport::TestHome home;
        testsupport::resetAccountTestValues();
        testsupport::AccountStandIn fallback;
        fallback.makeDefault();
        testsupport::AccountStandIn listed;
        testsupport::AccountUrlCatcher browser;
        ApiClient client;
        const QByteArray config =
            "{\"api_servers\":[{\"id\":5,\"host\":\"" + listed.base().toUtf8() + "\"}]}";
        QVERIFY(client.resolver()->applyConfig(config, QStringLiteral("test")));
        QSignalSpy ready(&client, &ApiClient::failoverReady);
        client.failover();
        QTRY_COMPARE(ready.size(), 1);
        QCOMPARE(client.baseUrl(), listed.base());

        QSignalSpy ok(&client, &ApiClient::loginSucceeded);
        client.signInWithApple();
        QCOMPARE(browser.urls.size(), 1);
        QVERIFY(
            browser.urls.first().toString().startsWith(listed.base() + "/v1/auth/oauth/apple/start?rport="));
        const int port = QUrlQuery(browser.urls.first()).queryItemValue("rport").toInt();
        // The path differs from the /callback used elsewhere on purpose of coverage: the code in
        // the query is accepted under /done too.
        QVERIFY(accountBrowserGet(quint16(port), "/done?code=h").response.startsWith("HTTP/1.1 200"));
        QTRY_COMPARE(ok.size(), 1);
        QCOMPARE(listed.requestCount(QStringLiteral("/v1/auth/oauth/apple/finish")), 1);
        // The code must not reach the server the client has left, not even as a first try before
        // the right one.
        QCOMPARE(fallback.requestCount(QStringLiteral("/v1/auth/oauth/apple/finish")), 0);
    }
};

QTEST_MAIN(AppleOAuthTest)
#include "tst_appleoauth.moc"
