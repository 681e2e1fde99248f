/*
 * Runs a real downloader against local servers and checks what reaches the signals, the download
 * folder and the desktop. In the transfer tests a server is given a scripted answer, `start()`
 * gets the URL with the offered size and SHA-256, and the event loop runs until a signal spy has
 * counted the end. A good transfer must leave the installer under its final name. A bad one must
 * give its reason, remove its partial file and leave an older installer untouched. The URL opener
 * and the download limits are process-wide state, so tests that replace them put them back.
 */
#include "backend/UpdateDownloader.h"
#include "core/net/DownloadLimits.h"
#include "core/net/HttpClient.h"
#include "core/system/UrlOpener.h"
#include "support/HostileAnswers.h"
#include "support/HostileServer.h"
#include "support/Http2Server.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/SslTestServer.h"
#include "support/TestHome.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

using testsupport::HttpResponse;
using testsupport::HttpServer;

// Lets HttpResponse travel in a QVariant, which `addColumn` and QFETCH need for the rows of
// limitsStopTheDownload(). The macro has to stand at global scope, ahead of that use.
Q_DECLARE_METATYPE(testsupport::HttpResponse)

namespace {

// Gives the same bytes for the same size, and a shorter payload is a prefix of a longer one. So
// payload(999) is exactly payload(1000) cut by one byte, and a test can rebuild the expected
// content instead of passing it around.
QByteArray payload(int size)
{
    QByteArray bytes(size, '\0');
    // The factor 131 is odd, so 256 neighbouring bytes are all different: 7, 138, 13 and so on. A
    // lost, repeated or shifted piece therefore changes the content, which a buffer of equal bytes
    // would not show.
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + 7) & 0xff);
    return bytes;
}

// Lower-case hex, 64 characters. exactSizeAndDigestFinish() alters the case and adds spaces on
// purpose to show that the downloader accepts those too.
QString sha(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Every file left in the private download folder.
QStringList leftovers()
{
    // Hidden files are listed as well, so a partial file with a leading dot would also be found.
    // The folder is asked for on each call because it depends on the temporary location in force
    // at that moment.
    return QDir(app::UpdateDownloader::downloadFolder()).entryList(QDir::Files | QDir::Hidden);
}

// Stands in for the desktop the application installs: records every URL the
// downloader hands to it and takes it, or declines when `accept` is false.
class FileCatcher
{
public:
    // The installed opener keeps a pointer to this object, so the catcher must stay at one address
    // and outlive any launch made through it. `accept` is captured by value because the parameter
    // is gone once the constructor returns.
    explicit FileCatcher(bool accept = true)
    {
        // setUrlOpener() hands back the opener it replaces, and the destructor reinstalls it.
        // Catchers that overlap must therefore end in the reverse order of their creation, as
        // locals do.
        m_previous = desktop::setUrlOpener([this, accept](const QUrl &url) {
            urls.append(url);
            return accept;
        });
    }
    ~FileCatcher() { desktop::setUrlOpener(std::move(m_previous)); }
    QList<QUrl> urls;

private:
    desktop::UrlOpener m_previous;
};

// 100 000 bytes at "/big.bin" that trickle for five seconds, so progress
// shows before the end.
void routeTricklingDownload(HttpServer &server)
{
    // At 20,000 bytes a second in pieces of 2,000 there are about ten pieces a second. That leaves
    // several seconds after the first progress signal in which a test can cancel or destroy the
    // downloader.
    HttpResponse response = HttpResponse::ok(payload(100000), "application/octet-stream");
    response.bytesPerSecond = 20000;
    response.chunkSize = 2000;
    server.route("/big.bin", response);
}

} // namespace

// QTest runs each private slot as a test, and a `_data` slot fills the rows for the slot of the
// same name. TestHome is created before anything asks for the download folder, since it moves the
// temporary location below the test's own directory. Spies are connected before `start()`, because
// a failure can be emitted before that call returns.
class UpdateDownloaderTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The whole good path: signals, file name, content, folder permissions and finally the
    // hand-over to the desktop.
    void exactSizeAndDigestFinish()
    {
        testsupport::TestHome home;
        HttpServer server;
        const QByteArray body = payload(200000);
        server.route("/LumivexPlayer-4.3.0.dmg", HttpResponse::ok(body, "application/octet-stream"));
        app::UpdateDownloader downloader;
        QSignalSpy verifying(&downloader, &app::UpdateDownloader::verifying);
        QSignalSpy finished(&downloader, &app::UpdateDownloader::finished);
        QSignalSpy failed(&downloader, &app::UpdateDownloader::failed);
        QSignalSpy progress(&downloader, &app::UpdateDownloader::progress);
        // -1 is not the expected value, so the check below also fails when no reply was ever
        // observed. The request is reachable only through its reply, which the shared manager's
        // `finished` signal supplies.
        int transferTimeout = -1;
        const QMetaObject::Connection watch =
            connect(net::HttpClient::instance()->manager(), &QNetworkAccessManager::finished, this,
                    [&](QNetworkReply *reply) { transferTimeout = reply->request().transferTimeout(); });
        // The digest is passed in upper case with spaces around it, and the download must still
        // finish: the comparison may depend on neither.
        downloader.start(server.url("/LumivexPlayer-4.3.0.dmg").toString(), body.size(),
                         "  " + sha(body).toUpper() + " ", {});
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(verifying.size(), 1);
        QCOMPARE(failed.size(), 0);
        QVERIFY(!progress.isEmpty());
        // The second argument of `progress` is the total, here the offered size, and the first is
        // what has arrived so far.
        QCOMPARE(progress.last().at(1).toLongLong(), qint64(body.size()));
        // The lambda writes to a local variable, while the manager it listens to is shared and
        // lives on after this test.
        disconnect(watch);
        QCOMPARE(transferTimeout, 10000); // ten seconds without a byte end the transfer

        const QString path = downloader.targetPath();
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("LumivexPlayer-4.3.0.dmg"));
        QVERIFY(path.startsWith(home.path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), body);
        // In Qt's permission flags 0x0077 covers read, write and execute for group and others.
        // Masked with it the result must be empty, so another user can neither read nor swap the
        // installer before it is launched.
        QCOMPARE(QFileInfo(QFileInfo(path).absolutePath()).permissions() & 0x0077,
                 QFileDevice::Permissions());

        // Created only now, so the recorded list holds just what launchInstaller() sends: the
        // verified file as a file: URL.
        FileCatcher desktop;
        QVERIFY(downloader.launchInstaller());
        QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
    }

    // Each row breaks one condition against an offer of 1000 bytes. `verifies` tells how far the
    // download gets: a short body is noticed after `verifying` was emitted, while an excess, a
    // wrong status and a stall end it earlier.
    void failures_data()
    {
        QTest::addColumn<int>("served"); // bytes the server sends
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("stall");
        QTest::addColumn<QString>("reason"); // prefix of the reason
        QTest::addColumn<bool>("verifies");
        QTest::newRow("one byte less")
            << 999 << 200 << false << "The downloaded file is incomplete (999 of 1000 bytes)." << true;
        // Stopped at the offered size, before anything is verified.
        QTest::newRow("one byte more")
            << 1001 << 200 << false << "The download is larger than announced (more than 1000 bytes)."
            << false;
        // The body has the right length and content, so the status alone causes the refusal. A 206
        // announces a part of a file and does not count as success.
        QTest::newRow("206") << 1000 << 206 << false << "The download server responded with HTTP 206."
                             << false;
        QTest::newRow("404") << 1000 << 404 << false << "The download server responded with HTTP 404."
                             << false;
        // The prefix stops at the bracket because the text after it comes from the transfer error,
        // which this test leaves open.
        QTest::newRow("stall") << 1000 << 200 << true << "The download failed (" << false;
        // -1 is a marker, not a size: failures() then sends 1000 bytes with one of them changed.
        QTest::newRow("digest") << -1 << 200 << false << "The downloaded file failed its integrity check."
                                << true;
    }

    void failures()
    {
        QFETCH(int, served);
        QFETCH(int, status);
        QFETCH(bool, stall);
        QFETCH(QString, reason);
        QFETCH(bool, verifies);
        testsupport::TestHome home;
        HttpServer server;
        const QByteArray expected = payload(1000);
        // Replacing one byte by one keeps the length at 1000, so the size check passes and the
        // digest must catch it. Byte 500 is (500 * 131 + 7) & 0xff = 227, which differs from '!'
        // (33), so the content really changes.
        QByteArray sent = served < 0 ? payload(1000).replace(500, 1, "!") : payload(served);
        HttpResponse response = HttpResponse::ok(sent, "application/octet-stream");
        response.status = status;
        if (stall)
            response.stallAfterBytes = 400;
        server.route("/u.pkg", response);

        // An older verified installer of the same name must survive a failure.
        QFile old(app::UpdateDownloader::downloadFolder() + "/u.pkg");
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The content differs from the payload, so the check at the end can tell an untouched file
        // from one that was replaced or truncated.
        old.write("older installer");
        old.close();

        app::UpdateDownloader downloader;
        // 300 ms keeps the stall row short. The other rows get ten seconds, so a busy machine does
        // not turn them into stalls.
        downloader.setStallTimeout(stall ? 300 : 10000);
        QSignalSpy verifying(&downloader, &app::UpdateDownloader::verifying);
        QSignalSpy finished(&downloader, &app::UpdateDownloader::finished);
        QSignalSpy failed(&downloader, &app::UpdateDownloader::failed);
        downloader.start(server.url("/u.pkg").toString(), expected.size(), sha(expected), {});
        // A stall is judged on the rate of the last seconds, so it ends a
        // few seconds after the time-out.
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 30000);
        QVERIFY2(failed.first().first().toString().startsWith(reason),
                 qPrintable(failed.first().first().toString()));
        QCOMPARE(verifying.size(), verifies ? 1 : 0);
        QCOMPARE(finished.size(), 0);
        QVERIFY(!downloader.isActive());
        // Exactly one name may remain. A second entry would be the partial file of the failed
        // download.
        QCOMPARE(leftovers(), QStringList{"u.pkg"});
        // targetPath() still names the final place after a failure, and the older installer is
        // found there unchanged.
        QFile kept(downloader.targetPath());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("older installer"));
        FileCatcher desktop;
        QVERIFY(!downloader.launchInstaller());
        QVERIFY(desktop.urls.isEmpty()); // only a verified file reaches the desktop
    }

    // Answers the client must not take whole: cut or doubled framing,
    // endless interim answers, chunk extensions or trailers, a gzip bomb, a
    // head of 2,000 lines, redirects off http, to this computer or its link,
    // or past their bound, and a certificate that fails the check. Each fails
    // with its own sentence, and an older installer of the same name stays.
    // A whole installer in an unusual form (two equal lengths, two gzip
    // members, raw deflate) replaces it. The read bound (the offered size)
    // has its rows in failures().
    void hostileAnswersLeaveTheOlderInstaller_data()
    {
        // The paths must match the routes set up in the test body, and their last segment also
        // becomes the installer's file name. An empty reason marks a row whose download must
        // succeed.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason"); // prefix of the reason; empty: the download finishes
        const QString lost =
            QStringLiteral("The download failed (The connection to the server was lost while syncing.");
        const QString head =
            QStringLiteral("The download failed (The server's answer was refused: it sent more "
                           "header lines or interim answers than allowed.");
        const QString offHttp = QStringLiteral(
            "The download failed (The server redirected to an address that is neither http nor https");
        const QString local =
            QStringLiteral("The download failed (The server redirected to an address on this "
                           "computer or its local network, which is not followed.");
        QTest::newRow("cut inside a chunk") << "/cut-chunked" << lost;
        QTest::newRow("short of its length") << "/short" << lost;
        QTest::newRow("two equal lengths") << "/equal-lengths" << QString();
        QTest::newRow("two equal lengths, cut") << "/equal-lengths-cut" << lost;
        QTest::newRow("two differing lengths")
            << "/differing-lengths"
            << QStringLiteral("The download failed (Protocol error. The server's response is malformed.");
        QTest::newRow("endless 100 Continue") << "/continue" << head;
        QTest::newRow("endless chunk extensions")
            << "/extensions"
            << QStringLiteral("The download failed (The server's answer was refused: it sent more chunk "
                              "framing than allowed.");
        QTest::newRow("endless trailers") << "/trailers" << head;
        QTest::newRow("gzip with two members") << "/gzip-members" << QString();
        QTest::newRow("raw deflate") << "/raw-deflate" << QString();
        QTest::newRow("gzip bomb") << "/bomb"
                                   << QStringLiteral(
                                          "The download is larger than announced (more than 1000 bytes).");
        QTest::newRow("2,000 header lines") << "/header-lines" << head;
        QTest::newRow("redirect to file:") << "/to-file" << offHttp;
        QTest::newRow("redirect to ftp:") << "/to-ftp" << offHttp;
        QTest::newRow("redirect to data:") << "/to-data" << offHttp;
        QTest::newRow("redirect to 127.0.0.1, another port") << "/to-other-port" << local;
        // libcurl follows these too, each a hop held to the same rule.
        for (const int status : {300, 305, 306, 308})
            QTest::addRow("redirect to 127.0.0.1, another port, by a %d", status)
                << QStringLiteral("/to-other-port-%1").arg(status) << local;
        QTest::newRow("redirect to [::1]") << "/to-ipv6-loopback" << local;
        QTest::newRow("redirect to 0.0.0.0") << "/to-unspecified" << local;
        QTest::newRow("redirect to 169.254.169.254") << "/to-link-local" << local;
        // Together with the next row this pins the bound: eight redirects are followed to the
        // installer, the ninth is refused.
        QTest::newRow("9 redirects") << "/hop/0"
                                     << QStringLiteral(
                                            "The download failed (The server redirected too many times.");
        QTest::newRow("8 redirects") << "/hop8/0" << QString();
        // An installer on a host that speaks HTTP/2 only, as most public hosts do.
        QTest::newRow("HTTP/2 over TLS") << "/h2" << QString();
        // An installer offered from a server whose certificate no one trusts.
        QTest::newRow("a certificate that fails the check")
            << "/tls"
            << QStringLiteral("The download failed (Secure (HTTPS) connection failed. The certificate may be "
                              "invalid or expired.");
    }
    // Sets up all the routes for each row and requests one of them. The offered size and digest
    // always belong to the plain 1000 bytes, so a compressed answer is judged by what it decodes
    // to.
    void hostileAnswersLeaveTheOlderInstaller()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        using testsupport::HostileServer;
        namespace answers = testsupport::hostile_answers;
        testsupport::TestHome home;
        HostileServer server;
        // Serves as the forbidden redirect target. It listens so that a connection made by mistake
        // would be counted.
        HostileServer otherPort;
        const QByteArray body = payload(1000);
        const QByteArray okHead = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
        const QByteArray chunked = okHead + "Transfer-Encoding: chunked\r\n\r\n";
        const auto lengthOf = [](const QByteArray &bytes) {
            return "Content-Length: " + QByteArray::number(bytes.size()) + "\r\n";
        };
        // `extra` has to be whole header lines, each with its own line end, because only the blank
        // line that closes the head is added after it. The length is that of the bytes as sent, so
        // for gzip it is the compressed size.
        const auto withLength = [&](const QByteArray &bytes, const QByteArray &extra = {}) {
            return HostileServer::once(okHead + lengthOf(bytes) + extra + "\r\n" + bytes);
        };
        const QByteArray length = lengthOf(body);
        // The chunk announces 1500 bytes (5dc in hex) and 1000 follow. Those 1000 are the complete
        // installer with the right digest, and still the download must fail because the framing
        // was cut.
        server.route("/cut-chunked", HostileServer::once(chunked + QByteArray::number(body.size() + 500, 16) +
                                                         "\r\n" + body));
        server.route("/short", HostileServer::once(okHead + lengthOf(body) + "\r\n" + body.left(600)));
        server.route("/equal-lengths", HostileServer::once(okHead + length + length + "\r\n" + body));
        server.route("/equal-lengths-cut",
                     HostileServer::once(okHead + length + length + "\r\n" + body.left(600)));
        // Ten extra bytes follow the body, so enough data arrives for either length, 1000 or 1010.
        // The refusal thus comes from the contradiction and not from missing data.
        server.route("/differing-lengths", HostileServer::once(okHead + length + "Content-Length: " +
                                                               QByteArray::number(body.size() + 10) +
                                                               "\r\n\r\n" + body + QByteArray(10, '\0')));
        server.route("/continue", HostileServer::endless({}, "HTTP/1.1 100 Continue\r\n\r\n"));
        // After the first chunk, each further one carries a single body byte behind about 1000
        // bytes of extension. The framing limit therefore has to trip long before the body could
        // exceed the offered 1000 bytes.
        server.route("/extensions", HostileServer::endless(chunked + "1\r\n" + body.left(1) + "\r\n",
                                                           "1;" + QByteArray(1000, 'e') + "\r\nx\r\n"));
        // The body is complete and correct and the closing zero chunk has been sent, yet the
        // answer never ends. Having all the bytes is not enough to finish.
        server.route("/trailers", HostileServer::endless(chunked + QByteArray::number(body.size(), 16) +
                                                             "\r\n" + body + "\r\n0\r\n",
                                                         "X-Trailer: more\r\n"));
        // The members decode to 400 and 600 bytes. A decoder that stops after the first would
        // deliver 400 and fail the size check.
        server.route("/gzip-members", withLength(answers::twoGzipMembers(body.left(400), body.mid(400)),
                                                 "Content-Encoding: gzip\r\n"));
        server.route("/raw-deflate", withLength(answers::rawDeflate(body), "Content-Encoding: deflate\r\n"));
        // The Content-Length is that of the compressed data, so it does not reveal the decoded
        // size. The offered size has to be enforced on the decoded bytes while they arrive.
        server.route("/bomb", withLength(answers::gzipBomb(64 * 1024 * 1024), "Content-Encoding: gzip\r\n"));
        server.route("/header-lines", withLength(body, answers::manyHeaderLines(2000)));
        const testsupport::HostileScript whole = withLength(body);
        // Maps each path to its redirect script, which is why the rows name paths such as
        // "/to-file" that are not spelled out here.
        const auto redirects = answers::forbiddenRedirects(server, otherPort, whole);
        for (auto it = redirects.cbegin(); it != redirects.cend(); ++it)
            server.route(it.key(), it.value());
        answers::routeRedirectChain(server, QStringLiteral("/hop"), 9, whole);
        answers::routeRedirectChain(server, QStringLiteral("/hop8"), 8, whole);
        // Made for its row only: it makes a certificate with the openssl tool.
        std::unique_ptr<testsupport::SslTestServer> untrusted;
        if (path == QLatin1String("/tls")) {
            untrusted = std::make_unique<testsupport::SslTestServer>();
            QVERIFY2(untrusted->isListening(), qPrintable(untrusted->errorString()));
        }
        // The installer is named after the URL's last segment; an older one
        // of that name waits in the folder.
        std::unique_ptr<testsupport::Http2Server> http2;
        if (path == QLatin1String("/h2")) {
            http2 = std::make_unique<testsupport::Http2Server>();
            QVERIFY2(http2->isListening(), qPrintable(http2->errorString()));
            http2->route(path, testsupport::HttpResponse::ok(body, "application/octet-stream"));
        }
        const QString url = untrusted ? untrusted->url(path).toString()
                            : http2   ? http2->url(path).toString()
                                      : server.url(path);
        // Taken from the URL first requested, not from the end of a redirect chain: "/hop8/0" is
        // stored as "0" although the body comes from a later hop.
        const QString name = QFileInfo(QUrl(url).path()).fileName();
        QFile old(app::UpdateDownloader::downloadFolder() + '/' + name);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("older installer");
        old.close();

        app::UpdateDownloader downloader;
        QSignalSpy finished(&downloader, &app::UpdateDownloader::finished);
        QSignalSpy failed(&downloader, &app::UpdateDownloader::failed);
        downloader.start(url, body.size(), sha(body), {});
        // Waits for either signal, so a row that ends the wrong way is reported at once by the
        // checks below instead of running into the time-out.
        QTRY_COMPARE_WITH_TIMEOUT(failed.size() + finished.size(), 1, 30000);
        // Holds for both outcomes: a success replaces the older file under the same name, and a
        // failure removes its partial file.
        QCOMPARE(leftovers(), QStringList{name});
        QFile kept(downloader.targetPath());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        if (reason.isEmpty()) {
            QCOMPARE(failed.size(), 0);
            QCOMPARE(kept.readAll(), body);
            // Shows that the installer really came from the HTTP/2 server.
            if (http2)
                QVERIFY(http2->requestCount() > 0);
            return;
        }
        QCOMPARE(finished.size(), 0);
        QCOMPARE(failed.size(), 1);
        QVERIFY2(failed.first().first().toString().startsWith(reason),
                 qPrintable(failed.first().first().toString()));
        QCOMPARE(kept.readAll(), QByteArray("older installer"));
        // The certificate is checked during the TLS handshake, so the client must give up before
        // it sends any request.
        if (untrusted)
            QCOMPARE(untrusted->requestCount(), 0);
        // A redirect to another service here never reaches it.
        QCOMPARE(otherPort.connectionCount(), 0);
    }

    // A server that sends for ever, trickles or takes too long: the download
    // stops with the reason, writes nothing past the offered size, and an
    // older installer of the same name stays.
    void limitsStopTheDownload_data()
    {
        // The reasons are compared in full here. Their figures come from the offered 100,000 bytes
        // and from the limits that limitsStopTheDownload() sets: 16 KB in 1 s, and 2 s in all.
        QTest::addColumn<HttpResponse>("response");
        QTest::addColumn<QString>("reason");
        HttpResponse endless = HttpResponse::ok(payload(4096), "application/octet-stream");
        endless.endless = true;
        QTest::newRow("sends for ever")
            << endless << "The download is larger than announced (more than 100000 bytes).";
        // With chunked framing there is no length in the head to refuse, so the excess must be
        // found by counting bytes.
        HttpResponse endlessChunked = endless;
        endlessChunked.chunked = true;
        QTest::newRow("sends for ever, chunked")
            << endlessChunked << "The download is larger than announced (more than 100000 bytes).";
        HttpResponse trickle = HttpResponse::ok(payload(100000), "application/octet-stream");
        // 2,000 bytes in the window of one second is below the required 16,384, so the rate rule
        // ends this row before the deadline of two seconds can.
        trickle.bytesPerSecond = 2000;
        trickle.chunkSize = 100;
        QTest::newRow("trickle") << trickle
                                 << "The download was stopped: the server sent less than 16.0 KB in 1 s.";
        HttpResponse slow = HttpResponse::ok(payload(100000), "application/octet-stream");
        // 20,000 bytes a second is above the minimum of 16,384, so the rate rule stays quiet.
        // After two seconds about 40,000 of the 100,000 bytes are there and the deadline applies.
        slow.bytesPerSecond = 20000;
        slow.chunkSize = 2000;
        QTest::newRow("deadline") << slow << "The download was stopped: it took longer than 2 s.";
    }
    void limitsStopTheDownload()
    {
        QFETCH(HttpResponse, response);
        QFETCH(QString, reason);
        // Starts from the limits in force and tightens three of them, so the rest stay as they are
        // in normal use. This must happen before `start()` for the download to run under them.
        net::DownloadLimits limits = net::downloadLimits(net::DownloadKind::Update);
        limits.deadlineMs = 2000;
        limits.rateWindowMs = 1000;
        limits.minBytesPerWindow = 16 * 1024;
        net::setDownloadLimits(net::DownloadKind::Update, limits);
        // A failing QCOMPARE returns from the function at once, so the limits are restored by a
        // guard. Declared ahead of the downloader, it runs after the downloader is gone.
        const auto restore = qScopeGuard([] { net::resetDownloadLimits(); });
        testsupport::TestHome home;
        HttpServer server;
        server.route("/u.pkg", response);
        QFile old(app::UpdateDownloader::downloadFolder() + "/u.pkg");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("older installer");
        old.close();

        app::UpdateDownloader downloader;
        QSignalSpy finished(&downloader, &app::UpdateDownloader::finished);
        QSignalSpy failed(&downloader, &app::UpdateDownloader::failed);
        const QByteArray expected = payload(100000);
        downloader.start(server.url("/u.pkg").toString(), expected.size(), sha(expected), {});
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
        QCOMPARE(failed.first().first().toString(), reason);
        QCOMPARE(finished.size(), 0);
        QTRY_VERIFY(!downloader.isActive());
        QCOMPARE(leftovers(), QStringList{"u.pkg"});
        QFile kept(downloader.targetPath());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("older installer"));
        // Gives late events of the stopped transfer time to arrive: one download may report its
        // failure once only.
        QTest::qWait(100);
        QCOMPARE(failed.size(), 1);
    }

    // Cancelling is silent: neither `finished` nor `failed` may follow, so a caller must not wait
    // for a signal after cancel().
    void cancelLeavesNoFileAndNoSignal()
    {
        testsupport::TestHome home;
        HttpServer server;
        routeTricklingDownload(server);
        app::UpdateDownloader downloader;
        QSignalSpy finished(&downloader, &app::UpdateDownloader::finished);
        QSignalSpy failed(&downloader, &app::UpdateDownloader::failed);
        QSignalSpy progress(&downloader, &app::UpdateDownloader::progress);
        downloader.cancel(); // idle: nothing
        downloader.start(server.url("/big.bin").toString(), 100000, sha(payload(100000)), {});
        // Cancelling before the first progress would prove little, since there might not yet be a
        // partial file to remove.
        QTRY_VERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(1).toLongLong(), qint64(100000));

        // A second start while active is ignored.
        downloader.start(server.url("/other.bin").toString(), 1, QString(64, 'a'), {});
        // The ignored call must not alter the running download either, so the target keeps the
        // first URL's name.
        QCOMPARE(QFileInfo(downloader.targetPath()).fileName(), QStringLiteral("big.bin"));
        QVERIFY(downloader.isActive());

        downloader.cancel();
        // Checked without running the event loop: cancel() has to leave the downloader idle by the
        // time it returns.
        QVERIFY(!downloader.isActive());
        QTest::qWait(100);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(failed.size(), 0);
        QVERIFY(leftovers().isEmpty());
        QCOMPARE(server.requestCount("/other.bin"), 0);
    }

    // The destructor must clean up like cancel(). The inner scope ends while most of the body is
    // still to come, and the short wait afterwards lets remaining events of the transfer run
    // without their downloader.
    void destroyedMidDownloadLeavesNoFile()
    {
        testsupport::TestHome home;
        HttpServer server;
        routeTricklingDownload(server);
        {
            auto downloader = std::make_unique<app::UpdateDownloader>();
            QSignalSpy progress(downloader.get(), &app::UpdateDownloader::progress);
            downloader->start(server.url("/big.bin").toString(), 100000, sha(payload(100000)), {});
            QTRY_VERIFY(!progress.isEmpty());
        }
        QTest::qWait(50);
        QVERIFY(leftovers().isEmpty());
    }

    // The name is the last path segment after percent-decoding, without the query. An empty
    // segment or ".." cannot be a file name and gives the fixed fallback.
    void fileNames_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "https://dl.example.com/a/Setup%20Lumivex.dmg?x=1"
                               << "Setup Lumivex.dmg";
        QTest::newRow("trailing slash") << "https://dl.example.com/a/"
                                        << "LumivexPlayerUpdate.bin";
        QTest::newRow("no path") << "https://dl.example.com"
                                 << "LumivexPlayerUpdate.bin";
        QTest::newRow("dot dot") << "https://dl.example.com/a/%2E%2E"
                                 << "LumivexPlayerUpdate.bin";
        // The encoded slashes decode to "../../x.sh". Only the part after the last slash is kept,
        // so a server cannot steer the file out of the download folder.
        QTest::newRow("encoded slash") << "https://dl.example.com/a/..%2F..%2Fx.sh"
                                       << "x.sh";
    }

    void fileNames()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QCOMPARE(app::UpdateDownloader::fileNameFor(QUrl(url)), name);
    }

    // The shared temporary location may hold a folder of that name that is
    // not ours: the installer then goes to a fresh private folder instead.
    void foreignDownloadFolderIsNotUsed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("symbolic link") << "link";
        QTest::newRow("another user's folder") << "foreign";
        QTest::newRow("a file") << "file";
    }

    void foreignDownloadFolderIsNotUsed()
    {
        QFETCH(QString, kind);
        testsupport::TestHome home;
        const QString tmp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        const QString fixed = tmp + "/LumivexPlayerUpdate";
        const QString elsewhere = home.path() + "/elsewhere";
        QVERIFY(QDir().mkpath(elsewhere));
        if (kind == "link") {
            QVERIFY(QFile::link(elsewhere, fixed));
        } else if (kind == "foreign") {
            // Only root may give a folder to another owner, so for other users this row is skipped
            // and not failed.
            if (::geteuid() != 0)
                QSKIP("needs root to hand a folder to another user");
            QVERIFY(QDir().mkpath(fixed));
            QCOMPARE(::chown(QFile::encodeName(fixed).constData(), 65534, 65534), 0);
            // Opens the folder to everybody, so being able to write there does not show that it is
            // ours.
            QVERIFY(QFile::setPermissions(fixed, QFileDevice::Permissions(0x7777)));
        } else {
            QFile file(fixed);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString folder = app::UpdateDownloader::downloadFolder();
        QVERIFY(!folder.isEmpty());
        QVERIFY(folder != fixed);
        // The fallback sits beside the fixed name with a suffix, still inside the temporary
        // location.
        QVERIFY(folder.startsWith(tmp + "/LumivexPlayerUpdate-"));
        const QFileInfo info(folder);
        // isDir() follows symbolic links, so a link to a folder would pass it. The second test
        // rules that out.
        QVERIFY(info.isDir() && !info.isSymLink());
        QCOMPARE(info.permissions() & QFileDevice::Permissions(0x0077), QFileDevice::Permissions());

        HttpServer server;
        const QByteArray body = payload(5000);
        server.route("/u.pkg", HttpResponse::ok(body, "application/octet-stream"));
        app::UpdateDownloader downloader;
        QSignalSpy finished(&downloader, &app::UpdateDownloader::finished);
        downloader.start(server.url("/u.pkg").toString(), body.size(), sha(body), {});
        QTRY_COMPARE(finished.size(), 1);
        // The download must land in the very folder the earlier call returned. A fallback newly
        // made on each call would break this, and leftovers() with it.
        QCOMPARE(QFileInfo(downloader.targetPath()).absolutePath(), folder);
        // Nothing may have been written through the symbolic link to the folder it points to.
        QVERIFY(QDir(elsewhere).isEmpty());
    }

    // No private folder can be made: nothing is written anywhere else.
    void noPrivateFolderFailsTheStart()
    {
        testsupport::TestHome home;
        const QString blocker = home.path() + "/not-a-folder";
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QByteArray oldTmp = qgetenv("TMPDIR");
        // The path lies below a regular file, so no folder can be created there, whatever rights
        // the process has.
        qputenv("TMPDIR", QFile::encodeName(blocker + "/tmp"));
        app::UpdateDownloader downloader;
        QSignalSpy failed(&downloader, &app::UpdateDownloader::failed);
        downloader.start(QStringLiteral("http://127.0.0.1:9/u.pkg"), 10, QString(64, 'a'), {});
        qputenv("TMPDIR", oldTmp);
        // Checked straight after start() with no event loop in between: this failure is emitted
        // before the call returns and before any request, so the URL needs no server.
        QCOMPARE(failed.size(), 1);
        QVERIFY(failed.first().first().toString().startsWith("Could not create the download file ("));
        QVERIFY(!downloader.isActive());
        // An empty folder name joined with "/u.pkg" would give a path at the root of the file
        // system. These two checks make sure no such path was used.
        QVERIFY(!QFile::exists(QStringLiteral("/u.pkg")));
        QVERIFY(!QFile::exists(QStringLiteral("/LumivexPlayerUpdate")));
    }

    void launchBeforeStartIsFalse()
    {
        testsupport::TestHome home;
        app::UpdateDownloader downloader;
        FileCatcher desktop;
        QVERIFY(!downloader.launchInstaller());
        QVERIFY(desktop.urls.isEmpty());
    }

    // A verified installer the desktop does not take (or no desktop at all,
    // as in a process that installed none) is a failed launch.
    void launchFailsWhenTheDesktopDeclines_data()
    {
        QTest::addColumn<bool>("desktopInstalled");
        QTest::newRow("declined") << true;
        QTest::newRow("no desktop") << false;
    }
    void launchFailsWhenTheDesktopDeclines()
    {
        QFETCH(bool, desktopInstalled);
        testsupport::TestHome home;
        HttpServer server;
        const QByteArray body(1000, 'i');
        server.route("/u.pkg", HttpResponse::ok(body, "application/octet-stream"));
        app::UpdateDownloader downloader;
        QSignalSpy finished(&downloader, &app::UpdateDownloader::finished);
        downloader.start(server.url("/u.pkg").toString(), body.size(), sha(body), {});
        QTRY_COMPARE(finished.size(), 1);

        std::optional<FileCatcher> desktop;
        // Filled only in the "no desktop" row, where an empty opener is installed. In the other
        // row the FileCatcher keeps the earlier opener itself.
        desktop::UrlOpener previous;
        if (desktopInstalled)
            desktop.emplace(false);
        else
            previous = desktop::setUrlOpener({});
        testsupport::LogCapture log;
        QVERIFY(!downloader.launchInstaller());
        QVERIFY(log.contains(QStringLiteral("install failed to launch")));
        // The declined URL is recorded all the same, which shows that the launch was tried and
        // failed on the desktop's answer.
        if (desktopInstalled)
            QCOMPARE(desktop->urls, QList<QUrl>{QUrl::fromLocalFile(downloader.targetPath())});
        else
            QVERIFY(log.contains(QStringLiteral("url open unavailable scheme=file")));
        // In the "declined" row this installs an empty opener for a moment. The catcher is
        // destroyed after it, at the end of the function, and puts the real one back.
        desktop::setUrlOpener(std::move(previous));
    }
};

// Creates the application object whose event loop the QTRY waits run. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(UpdateDownloaderTest)
#include "tst_updatedownloader.moc"
