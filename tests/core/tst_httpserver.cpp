/*
 * Tests the scripted HTTP server by talking to it over real loopback connections. Each test
 * registers routes, sends requests through QNetworkAccessManager or a bare QTcpSocket, and
 * compares the answer with the script and, in places, with the request the server recorded. The
 * bare socket is used where exact bytes or the state of the connection matter, which Qt's HTTP
 * layer would hide. Besides plain answers, the scripts cover held, cut, chunked, partial and
 * missing ones.
 */
#include "support/HttpServer.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

using testsupport::HttpResponse;
using testsupport::HttpServer;

// The scripted loopback server that every network test stands on.
class HttpServerTest : public QObject
{
    Q_OBJECT

    static QNetworkReply *finish(QNetworkReply *reply, int timeoutMs = 5000)
    {
        // Runs a local event loop until the reply finishes or the time is up, and returns the
        // reply in both cases, so a caller that cares must check isFinished() or the error.
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        // A reply that is already finished will not emit finished() again, and the loop would then
        // sit out the whole timeout.
        if (!reply->isFinished())
            loop.exec();
        return reply;
    }

private Q_SLOTS:
    void routesAnswerAndRecordRawHeaders()
    {
        HttpServer server;
        QVERIFY(server.isListening());
        server.route(QStringLiteral("/a"), HttpResponse::json("{\"x\":1}"));
        QNetworkAccessManager nam;
        QNetworkRequest request(server.url(QStringLiteral("/a?k=v%20w")));
        request.setRawHeader("X-Test", "yes");
        std::unique_ptr<QNetworkReply> reply(finish(nam.get(request)));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray("{\"x\":1}"));
        QCOMPARE(server.requestCount(QStringLiteral("/a")), 1);
        const auto got = server.lastRequest();
        QCOMPARE(got.method, QByteArray("GET"));
        // The request was sent with k=v%20w; the recorded query gives the decoded value, with a
        // space.
        QCOMPARE(got.query.queryItemValue(QStringLiteral("k")), QStringLiteral("v w"));
        // header() is asked in lower case and still finds the value, while rawHeaders must keep
        // the spelling the client sent.
        QCOMPARE(got.header("x-test"), QByteArray("yes"));
        QVERIFY(got.rawHeaders.contains("X-Test: yes"));

        // /b has no route, which the server answers with 404 instead of leaving the client
        // waiting.
        std::unique_ptr<QNetworkReply> missing(
            finish(nam.get(QNetworkRequest(server.url(QStringLiteral("/b"))))));
        QCOMPARE(missing->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    }

    void holdsUntilReleased()
    {
        HttpServer server;
        HttpResponse r = HttpResponse::ok("late");
        r.hold = true;
        server.route(QStringLiteral("/held"), r);
        QNetworkAccessManager nam;
        std::unique_ptr<QNetworkReply> reply(nam.get(QNetworkRequest(server.url(QStringLiteral("/held")))));
        QVERIFY(server.waitForRequests(1));
        // qWait() keeps events running, so an answer sent too early would have time to arrive and
        // finish the reply.
        QTest::qWait(100);
        QVERIFY(!reply->isFinished());
        server.release();
        finish(reply.get());
        QCOMPARE(reply->readAll(), QByteArray("late"));
    }

    void stallsAndCutsBodies()
    {
        HttpServer server;
        HttpResponse cut = HttpResponse::ok(QByteArray(1000, 'x'));
        // The head still announces 1000 bytes, but the connection is closed after 100 of them.
        cut.stallAfterBytes = 100;
        cut.closeAfterStall = true;
        server.route(QStringLiteral("/cut"), cut);
        // Read with a bare socket: Qt's own reader now and then finishes a
        // body shorter than its length without an error on a loaded machine,
        // which would say nothing of this server.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.port());
        QVERIFY(socket.waitForConnected(10000));
        socket.write("GET /cut HTTP/1.1\r\nHost: a\r\n\r\n");
        QByteArray answer;
        const QDeadlineTimer deadline(30000);
        // The loop ends when the server closes the connection; a single wait that brings no data
        // within 100 ms does not stop it.
        while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
            socket.waitForReadyRead(100);
            answer += socket.readAll();
        }
        // Bytes that arrived together with the close may still sit in the socket's buffer.
        answer += socket.readAll();
        // Tells a close by the server from a loop that merely ran out of time.
        QCOMPARE(socket.state(), QAbstractSocket::UnconnectedState);
        const qsizetype headEnd = answer.indexOf("\r\n\r\n");
        QVERIFY(headEnd > 0);
        QVERIFY(answer.left(headEnd).contains("\r\nContent-Length: 1000"));
        // The 4 is the length of the blank line that ends the head, leaving the body bytes alone.
        QCOMPARE(answer.size() - headEnd - 4, qsizetype(100));
    }

    // An answer sent on a connection the client keeps open for its next
    // request is let go: the server holds no body of the last answer while
    // it waits (a provider's guide is tens of MiB, and libcurl keeps idle
    // connections).
    void letsAnAnswerGoOnceSentOnAKeptConnection()
    {
        HttpServer server;
        const QByteArray body(256 * 1024, 'g');
        // The handler captures body by reference on purpose: a copy inside the lambda would share
        // the data for as long as the route exists, and isDetached() below could not become true.
        server.route(QStringLiteral("/guide"), [&body](const testsupport::HttpRequest &) {
            return HttpResponse::ok(body, "application/xml");
        });
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.port());
        QVERIFY(socket.waitForConnected(10000));
        socket.write("GET /guide HTTP/1.1\r\nHost: a\r\n\r\n");
        QByteArray answer;
        const QDeadlineTimer deadline(30000);
        while (!answer.endsWith(body.right(16)) || answer.size() < body.size()) {
            QVERIFY2(!deadline.hasExpired(), "the whole answer did not come");
            socket.waitForReadyRead(100);
            answer += socket.readAll();
        }
        QVERIFY(answer.startsWith("HTTP/1.1 200"));
        QCOMPARE(answer.size() - answer.indexOf("\r\n\r\n") - 4, body.size());
        // Only this test holds the body now, while the connection stays open.
        QTRY_VERIFY_WITH_TIMEOUT(body.isDetached(), 10000);
        // The data must have been let go while the connection was still open, not because it was
        // closed.
        QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
    }

    void servesFilesChunkedAndHead()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        // The numbers 0 to 99999, one per line, make 588890 bytes in which a lost, repeated or
        // swapped chunk shows up in the comparison.
        QByteArray data;
        for (int i = 0; i < 100000; ++i)
            data += QByteArray::number(i) + '\n';
        file.write(data);
        // The server is given only the file's name, so the data must have left this object's write
        // buffer first.
        file.flush();
        HttpServer server;
        HttpResponse r = HttpResponse::file(file.fileName());
        r.chunked = true;
        server.route(QStringLiteral("/f"), r);
        QNetworkAccessManager nam;
        std::unique_ptr<QNetworkReply> reply(
            finish(nam.get(QNetworkRequest(server.url(QStringLiteral("/f"))))));
        QCOMPARE(reply->readAll(), data);

        server.route(QStringLiteral("/h"), HttpResponse::ok("abcdef"));
        std::unique_ptr<QNetworkReply> head(
            finish(nam.head(QNetworkRequest(server.url(QStringLiteral("/h"))))));
        // HEAD reports the length a GET would have, 6 for "abcdef", but carries no body.
        QCOMPARE(head->header(QNetworkRequest::ContentLengthHeader).toLongLong(), 6);
        QVERIFY(head->readAll().isEmpty());
    }

    void answersByteRangesOfFiles()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("0123456789");
        file.flush();
        HttpServer server;
        server.route(QStringLiteral("/f"), HttpResponse::file(file.fileName()));
        QNetworkAccessManager nam;
        QNetworkRequest request(server.url(QStringLiteral("/f")));
        // Both ends of a range count: 3-5 is three bytes, "345", and the 10 in Content-Range is
        // the size of the whole file.
        request.setRawHeader("Range", "bytes=3-5");
        std::unique_ptr<QNetworkReply> slice(finish(nam.get(request)));
        QCOMPARE(slice->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 206);
        QCOMPARE(slice->rawHeader("Content-Range"), QByteArray("bytes 3-5/10"));
        QCOMPARE(slice->readAll(), QByteArray("345"));
        // This replaces the earlier Range header. Without an end the range runs to the last byte,
        // so bytes 7, 8 and 9 come back.
        request.setRawHeader("Range", "bytes=7-");
        std::unique_ptr<QNetworkReply> tail(finish(nam.get(request)));
        QCOMPARE(tail->readAll(), QByteArray("789"));
    }

    void neverAnswerAndCloseEarly()
    {
        HttpServer server;
        HttpResponse never;
        never.neverAnswer = true;
        server.route(QStringLiteral("/never"), never);
        HttpResponse close;
        close.closeEarly = true;
        server.route(QStringLiteral("/close"), close);
        QNetworkAccessManager nam;
        std::unique_ptr<QNetworkReply> closed(
            finish(nam.get(QNetworkRequest(server.url(QStringLiteral("/close"))))));
        QVERIFY(closed->error() != QNetworkReply::NoError);
        std::unique_ptr<QNetworkReply> silent(nam.get(QNetworkRequest(server.url(QStringLiteral("/never")))));
        // A short limit is enough here, as running into the timeout is the expected outcome.
        finish(silent.get(), 300);
        QVERIFY(!silent->isFinished());
    }

    void blockingClientOnAnotherThreadIsServed()
    {
        // The client blocks this very thread and runs no event loop in it, so the answer can come
        // only if the server does its work on another thread.
        HttpServer server;
        server.route(QStringLiteral("/x"), HttpResponse::ok("hello"));
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.port());
        QVERIFY(socket.waitForConnected(2000));
        // Connection: close makes the server end the connection after the answer, which lets the
        // read loop below stop at once instead of waiting out its last 2 seconds.
        socket.write("POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: 3\r\nConnection: close\r\n\r\nabc");
        QByteArray answer;
        while (socket.waitForReadyRead(2000))
            answer += socket.readAll();
        QVERIFY(answer.startsWith("HTTP/1.1 200 OK\r\n"));
        QVERIFY(answer.endsWith("\r\n\r\nhello"));
        QCOMPARE(server.lastRequest().body, QByteArray("abc"));
    }
};

QTEST_GUILESS_MAIN(HttpServerTest)
#include "tst_httpserver.moc"
