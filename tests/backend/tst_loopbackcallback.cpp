// The loopback listener both browser sign-ins share, driven through the Apple
// flow (the one without a token request of its own).
#include "backend/AppleOAuth.h"
#include "support/AccountBrowser.h"
#include "support/AppleFlowFixture.h"
#include "support/TestHome.h"

#include <QSignalSpy>
#include <QTest>

using testsupport::accountBrowserGet;
using testsupport::accountBrowserSend;
using testsupport::AppleFlowFixture;

// The tests send raw requests to the flow's listenerPort() and then check the answered bytes, what
// f.code and f.failed recorded and, in some, whether the flow still listens. A callback that is
// taken, good or bad, ends the listener, so a test that needs the port afterwards reads it first.
class LoopbackCallbackTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void answerBytesAreExact()
    {
        AppleFlowFixture f;
        const auto result = accountBrowserGet(f.flow.listenerPort(), "/callback?code=abc%20def");
        QVERIFY(result.closed);
        const QByteArray page = AppleOAuth::signedInPage("AppleOAuth");
        QCOMPARE(result.response, LoopbackCallbackFlow::responseBytes(page));
        // The comparison above uses the class's own responseBytes(), so it would follow a change
        // there. Spelling the header out catches such a change.
        QVERIFY(result.response.startsWith("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                                           "Content-Length: " +
                                           QByteArray::number(page.size()) +
                                           "\r\nConnection: close\r\n\r\n"));
        // The page holds a middle dot: bytes, not characters, are counted.
        QVERIFY(page.size() > QString::fromUtf8(page).size());
        QCOMPARE(f.code.size(), 1);
        // The code is handed on percent-decoded: %20 has become a space.
        QCOMPARE(f.code.first().first().toString(), QStringLiteral("abc def"));
    }

    void requestLineSplitOverSeveralWrites()
    {
        AppleFlowFixture f;
        // The breaks fall inside the method, inside the parameter name and before the line end.
        // Parsing must wait for the whole line: "GE" alone would look like a malformed request.
        const auto result = accountBrowserSend(
            f.flow.listenerPort(), {"GE", "T /callback?co", "de=xyz HTTP/1.1", "\r\nHost: x\r\n\r\n"});
        QVERIFY(result.response.startsWith("HTTP/1.1 200 OK"));
        QCOMPARE(f.failed.size(), 0);
        QCOMPARE(f.code.size(), 1);
        QCOMPARE(f.code.first().first().toString(), QStringLiteral("xyz"));
    }

    // The rows fail at different steps, hence the two texts: "GARBAGE" has no target at all, while
    // the second line is well formed but its target carries no query.
    void malformedLineIsBadRequestAndFails_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("one word") << QByteArray("GARBAGE\r\n\r\n") << QByteArray("<h1>Bad Request</h1>");
        QTest::newRow("no query") << QByteArray("GET /callback HTTP/1.1\r\n\r\n")
                                  << QByteArray("<h1>Missing query parameters</h1>");
    }

    void malformedLineIsBadRequestAndFails()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answer);
        AppleFlowFixture f;
        // Kept now because the late request below needs the number after the listener has closed.
        const quint16 port = f.flow.listenerPort();
        const auto result = accountBrowserSend(port, {request});
        QCOMPARE(result.response, LoopbackCallbackFlow::responseBytes(answer));
        QCOMPARE(f.failed.size(), 1);
        QVERIFY(!f.flow.isListening());
        // The listener served its one callback: the port is closed now.
        QVERIFY(!accountBrowserGet(port, "/callback?code=late", 1000).response.startsWith("HTTP/1.1 200"));
    }

    // The Apple redirect path is the account service's choice: any path of a
    // GET is the callback; other methods are turned away and the flow waits.
    void appleTakesAGetOfAnyPath_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("callback") << QByteArray("/callback?code=good");
        QTest::newRow("root") << QByteArray("/?code=good");
        // Here state comes before code, so the code has to be found by its name, not its position.
        QTest::newRow("service path") << QByteArray("/apple/done?state=s&code=good");
    }

    void appleTakesAGetOfAnyPath()
    {
        QFETCH(QByteArray, target);
        AppleFlowFixture f;
        const quint16 port = f.flow.listenerPort();
        // Both refused requests carry the same target with a valid code, so only the method can be
        // the reason for the 404.
        QVERIFY(accountBrowserSend(port, {"POST " + target + " HTTP/1.1\r\nContent-Length: 0\r\n\r\n"})
                    .response.startsWith("HTTP/1.1 404"));
        QVERIFY(accountBrowserSend(port, {"HEAD " + target + " HTTP/1.1\r\n\r\n"})
                    .response.startsWith("HTTP/1.1 404"));
        // A refused method counts neither as a sign-in nor as a failure, which leaves the one
        // callback for the GET below.
        QCOMPARE(f.code.size(), 0);
        QCOMPARE(f.failed.size(), 0);
        QVERIFY(f.flow.isListening());
        const auto result = accountBrowserGet(port, target);
        QCOMPARE(result.response,
                 LoopbackCallbackFlow::responseBytes(AppleOAuth::signedInPage("AppleOAuth")));
        QCOMPARE(f.failed.size(), 0);
        QCOMPARE(f.code.size(), 1);
        QCOMPARE(f.code.first().first().toString(), QStringLiteral("good"));
    }

    void requestHeadIsCapped()
    {
        AppleFlowFixture f;
        // A line that never ends is cut off at the cap, answered and failed.
        const QByteArray endless(LoopbackCallbackFlow::kMaxRequestHead + 10, 'A');
        // With the 19 bytes in front, the request is 29 bytes over the cap. No line end is sent,
        // so the answer cannot depend on one arriving.
        const auto result = accountBrowserSend(f.flow.listenerPort(), {"GET /callback?code=", endless});
        QCOMPARE(result.response, LoopbackCallbackFlow::responseBytes("<h1>Bad Request</h1>"));
        QCOMPARE(f.failed.size(), 1);
        QVERIFY(!f.flow.isListening());
    }

    void laterConnectionsAreClosedUnread()
    {
        AppleFlowFixture f;
        const quint16 port = f.flow.listenerPort();
        // A connection accepted before the callback, written to only after it.
        QTcpSocket early;
        early.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(early.waitForConnected(2000));
        // waitForConnected() only shows that the client's handshake is done. Running the event
        // loop lets the listener accept the connection before the callback comes.
        QTest::qWait(50);
        QVERIFY(accountBrowserGet(port, "/callback?code=one").response.startsWith("HTTP/1.1 200"));
        early.write("GET /callback?code=two HTTP/1.1\r\n\r\n");
        early.flush();
        QTRY_VERIFY(early.state() == QAbstractSocket::UnconnectedState);
        // The early connection is dropped without even an error page, and its code=two must not
        // add a second entry to f.code.
        QVERIFY(early.readAll().isEmpty());
        QCOMPARE(f.code.size(), 1);
    }
};

QTEST_MAIN(LoopbackCallbackTest)
#include "tst_loopbackcallback.moc"
