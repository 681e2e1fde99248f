// Account-service answers a broken proxy or server could send: a body without
// end, a list past any person's, a list of a million empty entries. The
// playlist list goes the way the dashboard asks for it (the account client
// against a loopback service) and is refused with a sentence, or read within
// bounded memory and CPU without holding the window's thread.

#include "backend/ApiClient.h"
#include "core/net/DownloadLimits.h"
#include "support/AccountSigner.h"
#include "support/AccountStandIn.h"
#include "support/AccountTestFixture.h"
#include "support/AccountTestValues.h"
#include "support/HostileAnswers.h"
#include "support/HostileServer.h"
#include "support/Http2Server.h"
#include "support/LogCapture.h"
#include "support/ProcessCost.h"
#include "support/ProcessMemory.h"
#include "support/SslTestServer.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <ctime>

using testsupport::AccountAnswer;
using testsupport::AccountStandIn;
using testsupport::HttpResponse;

namespace {

constexpr qint64 kMiB = 1024 * 1024;

const QString kTooLarge =
    QStringLiteral("The server's answer was stopped: it grew past 4 MB, far beyond any answer "
                   "of the service. A proxy or the server may be broken.");

// {"data":{"playlists":[two real ones, then `empties` empty objects]}}.
QByteArray listBody(qsizetype empties)
{
    QByteArray out = "{\"data\":{\"playlists\":[";
    out += QJsonDocument(AccountStandIn::samplePlaylist(1, QStringLiteral("pub_a")))
               .toJson(QJsonDocument::Compact);
    out += ',';
    out += QJsonDocument(AccountStandIn::samplePlaylist(2, QStringLiteral("pub_b")))
               .toJson(QJsonDocument::Compact);
    out.reserve(out.size() + empties * 3 + 8);
    for (qsizetype i = 0; i < empties; ++i)
        out += ",{}";
    out += "]}}";
    return out;
}

// A list that never ends, as a broken proxy might send it.
HttpResponse endlessList(qint64 bytesPerSecond)
{
    HttpResponse endless = HttpResponse::json("{\"data\":{\"playlists\":[{},{},{},{},{},{},{},{}");
    endless.header("X-Backend", "1");
    endless.endless = true;
    endless.chunked = true;
    endless.bytesPerSecond = bytesPerSecond; // 0: as fast as the loopback takes it
    return endless;
}

// The list of `empties` entries, sent in large pieces as fast as the
// loopback takes them up to `afterBytes`, then nothing more, the connection
// left open.
HttpResponse silentList(int empties, qint64 afterBytes)
{
    HttpResponse silent = HttpResponse::json(listBody(empties));
    silent.header("X-Backend", "1");
    silent.chunked = true;
    silent.chunkSize = 256 * 1024;
    silent.stallAfterBytes = afterBytes;
    return silent;
}

} // namespace

class TestAccountAnswerBounds : public QObject
{
    Q_OBJECT

private slots:
    void hostilePlaylistLists_data();
    void hostilePlaylistLists();
    void hostileFramingSaysItsCause_data();
    void hostileFramingSaysItsCause();
};

void TestAccountAnswerBounds::hostilePlaylistLists_data()
{
    QTest::addColumn<int>("empties"); // 0: an answer without end, else the signed list of that many

    QTest::addColumn<qint64>("textBytes");
    QTest::addColumn<QString>("message"); // the sentence of a refusal; empty: read
    QTest::addColumn<int>("listed");
    QTest::addColumn<qint64>("endlessRate"); // bytes a second of an answer without end
    QTest::addColumn<qint64>("silentAfter"); // >= 0: the list stops coming after this many bytes

    // Fast enough to pass the bound at once, slow enough that a client
    // without one fills memory only gradually.
    QTest::newRow("an answer without end")
        << 0 << qint64(0) << kTooLarge << 0 << qint64(8 * kMiB) << qint64(-1);
    // The network layer must not take in more than the bound while the
    // answer is judged.
    QTest::newRow("an answer without end, at loopback speed")
        << 0 << qint64(0) << kTooLarge << 0 << qint64(0) << qint64(-1);
    QTest::newRow("a list of 6 MB") << 2'000'000 << qint64(6 * kMiB) << kTooLarge << 0 << qint64(0)
                                    << qint64(-1);
    // Past the bound in one burst, then silent with the connection open. The
    // network layer reports progress at most every 100 ms and, its buffer
    // full, reads no more: the stop must not wait for a report that never
    // comes, or only the request's own time-out (10 s) ends the answer.
    QTest::newRow("past the bound in one burst, then silent")
        << 3'000'000 << qint64(9 * kMiB) << kTooLarge << 0 << qint64(0) << qint64(4 * kMiB + 256 * 1024);
    QTest::newRow("a list of 1,300,000 empty entries")
        << 1'300'000 << qint64(4 * kMiB) << QString() << 2 << qint64(0) << qint64(-1);
}

void TestAccountAnswerBounds::hostilePlaylistLists()
{
    QFETCH(int, empties);
    QFETCH(qint64, textBytes);
    QFETCH(QString, message);
    QFETCH(int, listed);
    QFETCH(qint64, endlessRate);
    QFETCH(qint64, silentAfter);

    testsupport::AccountTestFixture fixture;
    testsupport::LogCapture log;
    fixture.client->setAccessToken(QStringLiteral("tok"));
    if (silentAfter >= 0)
        fixture.standIn.server().route(QStringLiteral("/v1/playlists"), silentList(empties, silentAfter));
    else if (empties > 0)
        fixture.standIn.answer("GET", QStringLiteral("/v1/playlists"),
                               AccountAnswer::raw(200, listBody(empties)));
    else
        fixture.standIn.server().route(QStringLiteral("/v1/playlists"), endlessList(endlessRate));

    QSignalSpy listedSpy(fixture.client.get(), &ApiClient::playlistsListed);
    QSignalSpy failedSpy(fixture.client.get(), &ApiClient::playlistsFailed);
    namespace memory = testsupport::process_memory;
    const bool measured = memory::resetPeak();
    const qint64 before = memory::residentBytes();
    const qint64 cpuBefore = testsupport::processCpuMs();
    testsupport::EventLoopHeartbeat heartbeat;
    fixture.client->listPlaylists();
    // An answer that stops coming must be judged before the request's own
    // 10 s time-out could end it.
    QTRY_VERIFY_WITH_TIMEOUT(listedSpy.size() + failedSpy.size() == 1, silentAfter >= 0 ? 8000 : 30000);
    const qint64 cpuMs = testsupport::processCpuMs() - cpuBefore;

    if (message.isEmpty()) {
        QCOMPARE(listedSpy.size(), 1);
        QCOMPARE(listedSpy.at(0).at(0).value<QList<ApiClient::Playlist>>().size(), listed);
        // The entries left out are named a few at a time, not one line each.
        QVERIFY(log.count(QStringLiteral("skipping playlist entry")) <= 20);
    } else {
        QCOMPARE(failedSpy.size(), 1);
        QCOMPARE(failedSpy.at(0).at(0).value<ApiClient::Error>().displayMessage(), message);
    }
    if (measured && before > 0) {
        const qint64 growth = memory::peakResidentBytes() - before;
        qInfo("figures: peak growth %lld MB, CPU %lld ms%s", growth / kMiB, cpuMs,
              qPrintable(
                  QStringLiteral(", longest window work without a turn %1 ms").arg(heartbeat.longestMs())));
        // An answer without end is stopped at the 4 MB bound: what the
        // network layer takes in meanwhile stays near it.
        const qint64 memoryBound = empties == 0 ? 64 * kMiB : 256 * kMiB;
        QVERIFY2(growth < memoryBound, qPrintable(QStringLiteral("%1 MB").arg(growth / kMiB)));
        const qint64 budgetMs = 2000 + 2000 * textBytes / (10 * kMiB);
        QVERIFY2(cpuMs < budgetMs, qPrintable(QStringLiteral("%1 ms of %2 ms").arg(cpuMs).arg(budgetMs)));
    }
    QVERIFY2(heartbeat.longestMs() < 1000, qPrintable(QString::number(heartbeat.longestMs())));
}

// Answers whose framing, head, coding, size or redirects no service sends,
// through the road the dashboard asks for its list: each ends with its
// cause's sentence and nothing listed; a whole answer in an unusual form is
// read.
void TestAccountAnswerBounds::hostileFramingSaysItsCause_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("message"); // empty: the list is read
    QTest::addColumn<int>("kind");        // the error's kind when refused

    const QString lost = QStringLiteral(
        "The connection to the server was lost while syncing. Check your connection and try again.");
    const QString malformed = QStringLiteral("Protocol error. The server's response is malformed.");
    const QString head = QStringLiteral(
        "The server's answer was refused: it sent more header lines or interim answers than allowed.");
    const int unreachable = int(ApiClient::Error::Unreachable);
    const int stopped = int(ApiClient::Error::ServerError); // an answer the bounds stopped
    QTest::newRow("whole") << QByteArray("/whole") << QString() << 0;
    QTest::newRow("cut chunked") << QByteArray("/cut-chunked") << lost << unreachable;
    QTest::newRow("short length") << QByteArray("/short") << lost << unreachable;
    QTest::newRow("two equal lengths") << QByteArray("/equal-lengths") << QString() << 0;
    QTest::newRow("two equal lengths, cut") << QByteArray("/equal-lengths-cut") << lost << unreachable;
    QTest::newRow("two differing lengths") << QByteArray("/differing-lengths") << malformed << unreachable;
    QTest::newRow("endless 100 Continue") << QByteArray("/continue") << head << unreachable;
    QTest::newRow("endless chunk extensions")
        << QByteArray("/extensions")
        << QStringLiteral("The server's answer was refused: it sent more chunk framing than allowed.")
        << unreachable;
    QTest::newRow("endless trailers") << QByteArray("/trailers") << head << unreachable;
    QTest::newRow("2,000 header lines") << QByteArray("/header-lines") << head << unreachable;
    QTest::newRow("gzip with two members") << QByteArray("/gzip-members") << QString() << 0;
    QTest::newRow("raw deflate") << QByteArray("/raw-deflate") << QString() << 0;
    QTest::newRow("gzip bomb") << QByteArray("/bomb") << kTooLarge << stopped;
    // The service's requests follow no redirect: one is an answer of no
    // verified service, wherever it leads.
    const QString noService =
        QStringLiteral("Couldn't reach the server. Check your connection and try again.");
    for (const char *to : {"/to-file", "/to-ftp", "/to-data", "/to-other-port", "/to-other-port-300",
                           "/to-other-port-305", "/to-other-port-306", "/to-other-port-308",
                           "/to-ipv6-loopback", "/to-unspecified", "/to-link-local"})
        QTest::newRow(qPrintable(QStringLiteral("redirect %1").arg(QLatin1String(to))))
            << QByteArray(to) << noService << unreachable;
    QTest::newRow("9 redirects") << QByteArray("/hop/0") << noService << unreachable;
    // A service whose certificate no one trusts (on a server of its own).
    QTest::newRow("a certificate that fails the check")
        << QByteArray("/tls")
        << QStringLiteral("Secure (HTTPS) connection failed. The certificate may be invalid or expired.")
        << unreachable;
    // A service behind a host that speaks HTTP/2 only, as most public hosts do.
    QTest::newRow("HTTP/2 over TLS") << QByteArray("/h2") << QString() << 0;
    QTest::newRow("one byte below the read bound") << QByteArray("/bound-1") << QString() << 0;
    QTest::newRow("exactly at the read bound") << QByteArray("/bound") << QString() << 0;
    QTest::newRow("one byte past the read bound") << QByteArray("/bound+1") << kTooLarge << stopped;
    // A byte every 100 ms, never too slow for the transfer time-out: the
    // deadline of the service's answers ends it (2 s for this row).
    QTest::newRow("a drip past the deadline")
        << QByteArray("/drip") << QStringLiteral("The download was stopped: it took longer than 2 s.")
        << stopped;
}

void TestAccountAnswerBounds::hostileFramingSaysItsCause()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, message);
    QFETCH(int, kind);
    using testsupport::HostileServer;
    namespace answers = testsupport::hostile_answers;

    testsupport::AccountTestFixture fixture;
    if (path == "/drip") {
        net::DownloadLimits limits = net::downloadLimits(net::DownloadKind::AccountAnswer);
        limits.deadlineMs = 2000;
        net::setDownloadLimits(net::DownloadKind::AccountAnswer, limits);
    }
    const auto restoreLimits = qScopeGuard([] { net::resetDownloadLimits(); });
    HostileServer server;
    HostileServer otherPort;
    // The service's list, signed as the service signs it: only its framing
    // is hostile.
    const QByteArray list = listBody(0);
    // The head of a signed answer whose body is `body` once its framing and
    // coding are taken off.
    const auto signedFor = [](const QByteArray &body) {
        return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nX-Backend: 1\r\nX-Body-Signature: " +
               testsupport::accountSignature(body) + "\r\n";
    };
    const QByteArray signedHead = signedFor(list);
    const QByteArray chunked = signedHead + "Transfer-Encoding: chunked\r\n\r\n";
    const auto lengthOf = [](const QByteArray &body) {
        return "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    };
    const QByteArray length = lengthOf(list);
    // `sent` after a signed head of its length, signed for `body` (by
    // default the bytes sent).
    const auto withLength = [&](const QByteArray &sent, const QByteArray &extra = {},
                                const QByteArray &body = {}) {
        return HostileServer::once(signedFor(body.isNull() ? sent : body) + lengthOf(sent) + extra + "\r\n" +
                                   sent);
    };
    // The list padded with spaces after its end (still one JSON document)
    // to exactly `size` bytes.
    const auto listOfSize = [&](qint64 size) {
        return list + QByteArray(qsizetype(size) - list.size(), ' ');
    };
    const qint64 bound = net::downloadLimits(net::DownloadKind::AccountAnswer).maxWireBytes;
    const qsizetype half = list.size() / 2;
    const QHash<QByteArray, testsupport::HostileScript> framed{
        {"/whole", withLength(list)},
        {"/cut-chunked", HostileServer::once(chunked + "10000\r\n" + list)},
        {"/short", HostileServer::once(signedHead + "Content-Length: 50000\r\n\r\n" + list)},
        {"/equal-lengths", HostileServer::once(signedHead + length + length + "\r\n" + list)},
        {"/equal-lengths-cut",
         HostileServer::once(signedHead + "Content-Length: 50000\r\nContent-Length: 50000\r\n\r\n" + list)},
        {"/differing-lengths",
         HostileServer::once(signedHead + length + "Content-Length: " + QByteArray::number(list.size() + 10) +
                             "\r\n\r\n" + list + QByteArray(10, ' '))},
        {"/continue", HostileServer::endless({}, "HTTP/1.1 100 Continue\r\n\r\n")},
        {"/extensions",
         HostileServer::endless(chunked + "1\r\n{\r\n", "1;" + QByteArray(1000, 'e') + "\r\n \r\n")},
        {"/trailers",
         HostileServer::endless(chunked + QByteArray::number(list.size(), 16) + "\r\n" + list + "\r\n0\r\n",
                                "X-Trailer: more\r\n")},
        {"/header-lines", withLength(list, answers::manyHeaderLines(2000))},
        {"/gzip-members", withLength(answers::twoGzipMembers(list.left(half), list.mid(half)),
                                     "Content-Encoding: gzip\r\n", list)},
        {"/raw-deflate", withLength(answers::rawDeflate(list), "Content-Encoding: deflate\r\n", list)},
        {"/bomb", withLength(answers::gzipBomb(8 * bound), "Content-Encoding: gzip\r\n")},
        {"/bound-1", withLength(listOfSize(bound - 1))},
        {"/bound", withLength(listOfSize(bound))},
        {"/bound+1", withLength(listOfSize(bound + 1))},
        {"/drip", answers::dripAfter(chunked, list)},
    };
    const testsupport::HostileScript whole = withLength(list);
    QHash<QString, testsupport::HostileScript> routes = answers::forbiddenRedirects(server, otherPort, whole);
    // A chain of nine; the first hop already leads away from the service.
    answers::routeRedirectChain(server, QStringLiteral("/hop"), 9, whole);
    routes.insert(QStringLiteral("/hop/0"), HostileServer::redirectTo("/hop/1"));
    // Would answer with the list if a redirect were followed.
    server.route(QStringLiteral("/etc/passwd"), whole);
    server.route(QStringLiteral("/v1/playlists"),
                 framed.contains(path) ? framed.value(path) : routes.value(QString::fromLatin1(path)));
    // Made for its row only: it makes a certificate with the openssl tool.
    std::unique_ptr<testsupport::SslTestServer> untrusted;
    if (path == "/tls") {
        untrusted = std::make_unique<testsupport::SslTestServer>();
        QVERIFY2(untrusted->isListening(), qPrintable(untrusted->errorString()));
    }
    std::unique_ptr<testsupport::Http2Server> http2;
    if (path == "/h2") {
        http2 = std::make_unique<testsupport::Http2Server>();
        QVERIFY2(http2->isListening(), qPrintable(http2->errorString()));
        http2->route(QStringLiteral("/v1/playlists"),
                     testsupport::HttpResponse::json(list)
                         .header("X-Backend", "1")
                         .header("X-Body-Signature", testsupport::accountSignature(list)));
    }
    testsupport::accountTestValues().defaultApiHost = untrusted ? untrusted->url(QString()).toString()
                                                      : http2   ? http2->url(QString()).toString()
                                                                : server.url(QString());
    fixture.client = std::make_unique<ApiClient>();
    fixture.client->setAccessToken(QStringLiteral("tok"));

    QSignalSpy listedSpy(fixture.client.get(), &ApiClient::playlistsListed);
    QSignalSpy failedSpy(fixture.client.get(), &ApiClient::playlistsFailed);
    fixture.client->listPlaylists();
    QTRY_VERIFY_WITH_TIMEOUT(listedSpy.size() + failedSpy.size() > 0, 30000);
    if (message.isEmpty()) {
        QVERIFY2(failedSpy.isEmpty(),
                 qPrintable(failedSpy.value(0).value(0).value<ApiClient::Error>().displayMessage()));
        QCOMPARE(listedSpy.size(), 1);
        QCOMPARE(listedSpy.at(0).at(0).value<QList<ApiClient::Playlist>>().size(), 2);
        if (http2)
            QCOMPARE(http2->requestCount(), 1);
        return;
    }
    QCOMPARE(listedSpy.size(), 0);
    QCOMPARE(failedSpy.size(), 1);
    const auto error = failedSpy.at(0).at(0).value<ApiClient::Error>();
    QCOMPARE(int(error.kind), kind);
    QCOMPARE(error.displayMessage(), message);
    if (untrusted)
        QCOMPARE(untrusted->requestCount(), 0);
    // A redirect to another service here never reaches it.
    QCOMPARE(otherPort.connectionCount(), 0);
}

QTEST_GUILESS_MAIN(TestAccountAnswerBounds)
#include "tst_accountanswerbounds.moc"
