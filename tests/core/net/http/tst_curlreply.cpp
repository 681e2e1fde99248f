// The client on libcurl for bounded downloads, against loopback
// servers: whole and cut bodies in each framing, coded bodies, redirects
// within and past their bounds, the transfer time-out, TLS, and a read
// buffer that holds from the first byte.

#include "core/net/HttpClient.h"
#include "core/net/http/Redirects.h"
#include "support/Deflated.h"
#include "support/HttpServer.h"
#include "support/SslTestServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTest>
#include <QThread>

#include <zlib.h>

#include <functional>
#include <memory>

using testsupport::HttpResponse;
using testsupport::HttpServer;
using testsupport::SslTestServer;

namespace {

// Builds the request of a row against the row's servers.
using RequestFor = std::function<QNetworkRequest(HttpServer &, SslTestServer &)>;

QByteArray compressed(const QByteArray &data, int windowBits)
{
    return testsupport::deflated(data, windowBits, Z_BEST_SPEED);
}

// A body of many lines, larger than the reader's slices and buffers.
QByteArray sampleBody()
{
    QByteArray body;
    for (int i = 0; body.size() < 600 * 1024; ++i)
        body += "#EXTINF:-1,Channel " + QByteArray::number(i) + "\nhttp://example.test/live/" +
                QByteArray::number(i) + ".ts\n";
    return body;
}

RequestFor at(const QString &path, const HttpResponse &response)
{
    return [path, response](HttpServer &server, SslTestServer &) {
        server.route(path, response);
        return QNetworkRequest(server.url(path));
    };
}

HttpResponse cutAfter(HttpResponse response, qint64 bytes)
{
    response.stallAfterBytes = bytes;
    response.closeAfterStall = true;
    return response;
}

// A chain of redirects /hop/0 -> /hop/1 -> ... -> /hop/<hops>, which answers.
RequestFor chain(int hops, const QByteArray &body)
{
    return [hops, body](HttpServer &server, SslTestServer &) {
        for (int hop = 0; hop < hops; ++hop)
            server.route(
                QStringLiteral("/hop/%1").arg(hop),
                HttpResponse::withStatus(302).header("Location", "/hop/" + QByteArray::number(hop + 1)));
        server.route(QStringLiteral("/hop/%1").arg(hops), HttpResponse::ok(body));
        return QNetworkRequest(server.url(QStringLiteral("/hop/0")));
    };
}

} // namespace

Q_DECLARE_METATYPE(RequestFor)

class tst_CurlReply : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void readBufferHoldsFromTheFirstByte();
    void abortEndsAtOnce();
    void connectionsAreReused();
};

void tst_CurlReply::answers_data()
{
    QTest::addColumn<RequestFor>("requestFor");
    QTest::addColumn<int>("error"); // QNetworkReply::NetworkError
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");   // compared when not null
    QTest::addColumn<QString>("finalPath"); // of url() at the end; compared when not empty

    const QByteArray body = sampleBody();
    const int none = QNetworkReply::NoError;
    const int lost = QNetworkReply::RemoteHostClosedError;

    QTest::newRow("whole, with a length")
        << at("/a", HttpResponse::ok(body)) << none << 200 << body << QString();
    HttpResponse chunked = HttpResponse::ok(body);
    chunked.chunked = true;
    chunked.chunkSize = 1000;
    QTest::newRow("whole, chunked") << at("/a", chunked) << none << 200 << body << QString();
    HttpResponse closeDelimited = HttpResponse::ok(body);
    closeDelimited.omitContentLength = true;
    QTest::newRow("whole, close-delimited") << at("/a", closeDelimited) << none << 200 << body << QString();
    // Asked for by the reader, a coded body is inflated, as Qt's reader does.
    QTest::newRow("whole, gzip")
        << at("/a", HttpResponse::ok(compressed(body, 31)).header("Content-Encoding", "gzip")) << none << 200
        << body << QString();
    QTest::newRow("whole, deflate")
        << at("/a", HttpResponse::ok(compressed(body, 15)).header("Content-Encoding", "deflate")) << none
        << 200 << body << QString();
    HttpResponse gzipChunked = HttpResponse::ok(compressed(body, 31)).header("Content-Encoding", "gzip");
    gzipChunked.chunked = true;
    QTest::newRow("whole, gzip chunked") << at("/a", gzipChunked) << none << 200 << body << QString();
    // A caller that asked for a coding itself gets the body as sent.
    const QByteArray gzip = compressed(body, 31);
    QTest::newRow("gzip, asked by the caller") << RequestFor([gzip](HttpServer &server, SslTestServer &) {
        server.route(QStringLiteral("/a"), HttpResponse::ok(gzip).header("Content-Encoding", "gzip"));
        QNetworkRequest request(server.url(QStringLiteral("/a")));
        request.setRawHeader("Accept-Encoding", "gzip");
        return request;
    }) << none << 200 << gzip << QString();

    // Cut: what came never passes for the whole.
    QTest::newRow("cut chunked") << at("/a", cutAfter(chunked, body.size() / 3)) << lost << 200
                                 << QByteArray() << QString();
    HttpResponse chunkedAtChunkEnd = chunked;
    QTest::newRow("cut chunked, at a chunk's end")
        << at("/a", cutAfter(chunkedAtChunkEnd, 100 * 1000)) << lost << 200 << QByteArray() << QString();
    QTest::newRow("shorter than its length") << at("/a", cutAfter(HttpResponse::ok(body), body.size() / 3))
                                             << lost << 200 << QByteArray() << QString();
    QTest::newRow("gzip shorter than its length")
        << at("/a", cutAfter(HttpResponse::ok(gzip).header("Content-Encoding", "gzip"), gzip.size() / 2))
        << lost << 200 << QByteArray() << QString();
    HttpResponse closed;
    closed.closeEarly = true;
    QTest::newRow("closed before an answer") << at("/a", closed) << lost << 0 << QByteArray() << QString();

    // Errors as Qt's reader gives them, the body of an error page kept.
    QTest::newRow("not found") << at("/a", HttpResponse::withStatus(404, "missing"))
                               << int(QNetworkReply::ContentNotFoundError) << 404 << QByteArray("missing")
                               << QString();
    QTest::newRow("server error") << at("/a", HttpResponse::withStatus(502, "bad"))
                                  << int(QNetworkReply::UnknownServerError) << 502 << QByteArray("bad")
                                  << QString();
    QTest::newRow("refused") << RequestFor([](HttpServer &, SslTestServer &) {
        return QNetworkRequest(
            QUrl(QStringLiteral("http://127.0.0.1:%1/a").arg(testsupport::closedLoopbackPort())));
    }) << int(QNetworkReply::ConnectionRefusedError)
                             << 0 << QByteArray() << QString();

    // Redirects: followed within the bound, on http and https only.
    constexpr int maxHops = net::http::kMaxRedirects;
    QTest::newRow("redirects within the bound") << chain(maxHops, "end") << none << 200 << QByteArray("end")
                                                << QStringLiteral("/hop/%1").arg(maxHops);
    QTest::newRow("redirects past the bound")
        << chain(maxHops + 1, "end") << int(QNetworkReply::TooManyRedirectsError) << 0 << QByteArray()
        << QString();
    QTest::newRow("redirect off http and https")
        << at("/a", HttpResponse::withStatus(302).header("Location", "file:///etc/passwd"))
        << int(QNetworkReply::ProtocolUnknownError) << 0 << QByteArray() << QString();
    QTest::newRow("redirect, not followed when the request says so") << RequestFor([](HttpServer &server,
                                                                                      SslTestServer &) {
        server.route(QStringLiteral("/a"), HttpResponse::withStatus(302).header("Location", "/b"));
        QNetworkRequest request(server.url(QStringLiteral("/a")));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        return request;
    }) << none << 302 << QByteArray() << QStringLiteral("/a");

    // The transfer time-out ends a server that stopped answering as Qt's
    // reader does.
    HttpResponse silent = HttpResponse::ok(body);
    silent.neverAnswer = true;
    QTest::newRow("time-out before an answer") << RequestFor([silent](HttpServer &server, SslTestServer &) {
        server.route(QStringLiteral("/a"), silent);
        QNetworkRequest request(server.url(QStringLiteral("/a")));
        request.setTransferTimeout(1500);
        return request;
    }) << int(QNetworkReply::OperationCanceledError)
                                               << 0 << QByteArray() << QString();
    HttpResponse stalls = HttpResponse::ok(body);
    stalls.stallAfterBytes = 1000;
    QTest::newRow("time-out inside the body") << RequestFor([stalls](HttpServer &server, SslTestServer &) {
        server.route(QStringLiteral("/a"), stalls);
        QNetworkRequest request(server.url(QStringLiteral("/a")));
        request.setTransferTimeout(1500);
        return request;
    }) << int(QNetworkReply::OperationCanceledError)
                                              << 200 << QByteArray() << QString();

    // TLS: the certificate is checked unless the request says not to.
    QTest::newRow("tls, untrusted certificate")
        << RequestFor([](HttpServer &, SslTestServer &tls) { return QNetworkRequest(tls.url()); })
        << int(QNetworkReply::SslHandshakeFailedError) << 0 << QByteArray() << QString();
    QTest::newRow("tls, checks off") << RequestFor([](HttpServer &, SslTestServer &tls) {
        QNetworkRequest request(tls.url());
        QSslConfiguration config = request.sslConfiguration();
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        request.setSslConfiguration(config);
        return request;
    }) << none << 200 << QByteArray("secure-ok")
                                     << QString();
}

void tst_CurlReply::answers()
{
    QFETCH(RequestFor, requestFor);
    QFETCH(int, error);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, finalPath);

    HttpServer server;
    SslTestServer tls;
    QVERIFY2(tls.isListening(), qPrintable(tls.errorString()));
    QNetworkReply *reply = net::HttpClient::instance()->getBounded(requestFor(server, tls));
    const std::unique_ptr<QNetworkReply> owner(reply);
    // A small buffer, read at every arrival: the body comes through in many
    // blocks, as the reader hands it over only as fast as it is taken.
    reply->setReadBufferSize(16 * 1024);
    QByteArray received;
    int metaData = 0;
    bool readBeforeMeta = false;
    connect(reply, &QNetworkReply::metaDataChanged, reply, [&]() { ++metaData; });
    connect(reply, &QNetworkReply::readyRead, reply, [&]() {
        readBeforeMeta = readBeforeMeta || metaData == 0;
        received += reply->readAll();
    });
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QSignalSpy errors(reply, &QNetworkReply::errorOccurred);
    // The manager says it too, as for the replies of Qt's reader.
    QSignalSpy managerFinished(net::HttpClient::instance()->manager(), &QNetworkAccessManager::finished);
    QVERIFY(finished.wait(20000));
    received += reply->readAll();

    QCOMPARE(int(reply->error()), error);
    QCOMPARE(errors.size(), error == QNetworkReply::NoError ? 0 : 1);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(managerFinished.size(), 1);
    QVERIFY(reply->isFinished());
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    QCOMPARE(metaData, status == 0 ? 0 : 1);
    QVERIFY(!readBeforeMeta);
    if (!body.isNull())
        QCOMPARE(received, body);
    if (!finalPath.isEmpty())
        QCOMPARE(reply->url().path(), finalPath);
    if (status == 302)
        QCOMPARE(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl(),
                 QUrl(QStringLiteral("/b")));
}

// The bound set after the request holds from the first byte, even when the
// caller's thread is busy for a moment between the two: a server that sends
// for ever at loopback speed fills no more than the read buffer while nothing
// is read, and each arrival after a read stays within it.
void tst_CurlReply::readBufferHoldsFromTheFirstByte()
{
    HttpServer server;
    HttpResponse endless = HttpResponse::ok(QByteArray(64 * 1024, 'x'));
    endless.endless = true;
    server.route(QStringLiteral("/endless"), endless);
    constexpr qint64 bound = 256 * 1024;
    QNetworkReply *reply =
        net::HttpClient::instance()->getBounded(QNetworkRequest(server.url(QStringLiteral("/endless"))));
    const std::unique_ptr<QNetworkReply> owner(reply);
    QThread::msleep(100); // the caller's thread busy elsewhere before it sets the bound
    reply->setReadBufferSize(bound);
    qint64 largest = 0;
    qint64 taken = 0;
    connect(reply, &QNetworkReply::readyRead, reply,
            [&]() { largest = std::max(largest, reply->bytesAvailable()); });
    // Unread: the buffer fills up to its bound.
    QTRY_VERIFY_WITH_TIMEOUT(reply->bytesAvailable() >= bound / 2, 20000);
    // Then read, at every arrival, well past what the buffer holds.
    connect(reply, &QNetworkReply::readyRead, reply, [&]() { taken += reply->readAll().size(); });
    taken += reply->readAll().size();
    QTRY_VERIFY_WITH_TIMEOUT(taken > 40 * bound, 60000);
    QVERIFY2(largest <= bound, qPrintable(QString::number(largest)));
    QVERIFY(reply->isRunning());
    // The server sends only what the reader took, and what the socket
    // buffers hold on both ends (a few megabytes at most).
    QVERIFY2(server.bodyBytesSent() < taken + 16 * 1024 * 1024,
             qPrintable(QString::number(server.bodyBytesSent())));
}

// abort() ends the reply at once, with Qt's error for it, and the server's
// connection is let go.
void tst_CurlReply::abortEndsAtOnce()
{
    HttpServer server;
    HttpResponse endless = HttpResponse::ok(QByteArray(1024, 'x'));
    endless.endless = true;
    server.route(QStringLiteral("/endless"), endless);
    QNetworkReply *reply =
        net::HttpClient::instance()->getBounded(QNetworkRequest(server.url(QStringLiteral("/endless"))));
    const std::unique_ptr<QNetworkReply> owner(reply);
    QSignalSpy readyRead(reply, &QNetworkReply::readyRead);
    QVERIFY(readyRead.wait(20000));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    reply->abort();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    QVERIFY(!reply->isRunning());
    QVERIFY(!reply->isOpen());
}

// Requests one after the other to one server share one connection: a sync
// of many small requests does not open one each.
void tst_CurlReply::connectionsAreReused()
{
    HttpServer server;
    server.route(QStringLiteral("/a"), HttpResponse::ok("answer"));
    constexpr int requests = 6;
    for (int i = 0; i < requests; ++i) {
        QNetworkReply *reply =
            net::HttpClient::instance()->getBounded(QNetworkRequest(server.url(QStringLiteral("/a"))));
        const std::unique_ptr<QNetworkReply> owner(reply);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(20000));
        QCOMPARE(reply->readAll(), QByteArray("answer"));
    }
    QCOMPARE(server.requests().size(), requests);
    QCOMPARE(server.connectionCount(), 1);
}

QTEST_MAIN(tst_CurlReply)
#include "tst_curlreply.moc"
