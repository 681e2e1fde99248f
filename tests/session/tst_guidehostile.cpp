// A guide download through the road a person's guide takes (a playlist
// session syncs an M3U playlist, then its guide manager fetches the guide
// the playlist names) against a loopback server that writes hostile bytes:
// cut and doubled framing, endless interim answers, chunk extensions and
// trailers, coded bodies of several members, a gzip bomb, a head of
// thousands of lines, redirects off http, to this computer and past their
// bound, and answers at the read bound. Each ends within its deadline with
// its own sentence, and nothing of a failed guide is stored.

#include "GuideTestKit.h"

#include "core/net/DownloadLimits.h"
#include "session/PlaylistSession.h"
#include "session/guide/EpgManager.h"
#include "storage/PlaylistDb.h"
#include "support/HostileAnswers.h"
#include "support/HostileServer.h"
#include "support/Http2Server.h"
#include "support/HttpServer.h"
#include "support/SqliteFileQuery.h"
#include "support/SslTestServer.h"
#include "support/TestHome.h"
#include "support/TestPlaylist.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <memory>

using app::PlaylistSession;
using testsupport::HostileServer;

namespace {

const QString kId = QStringLiteral("pl_guide_hostile");
// The read bound of the guide kind in this test (coded and inflated), and
// its deadline.
constexpr qint64 kBound = 4 * 1024 * 1024;
constexpr qint64 kDeadlineMs = 8000;
constexpr int kProgrammes = 30;

const QString kConnectionLost = QStringLiteral(
    "The connection to the server was lost while syncing. Check your connection and try again.");
const QString kMalformed = QStringLiteral("Protocol error. The server's response is malformed.");
const QString kHeadTooLarge = QStringLiteral(
    "The server's answer was refused: it sent more header lines or interim answers than allowed.");
const QString kFramingTooLarge =
    QStringLiteral("The server's answer was refused: it sent more chunk framing than allowed.");
const QString kTooManyRedirects = QStringLiteral("The server redirected too many times.");
const QString kDeadline = QStringLiteral("The download was stopped: it took longer than 8 s.");
const QString kPastBound = QStringLiteral("The download was stopped: ");
const QString kRedirectOff = QStringLiteral(
    "The server redirected to an address that is neither http nor https, which is not followed.");
const QString kTls =
    QStringLiteral("Secure (HTTPS) connection failed. The certificate may be invalid or expired.");
const QString kRedirectLocal = QStringLiteral(
    "The server redirected to an address on this computer or its local network, which is not followed.");

const QByteArray kPlaylist = "#EXTM3U\n#EXTINF:-1 tvg-id=\"ch0\",Channel 0\nhttp://example.test/live/0.ts\n";

QByteArray guideDocument()
{
    return guidetest::xmltv(kProgrammes);
}

// The guide padded by a comment to exactly `size` bytes.
QByteArray guideOfSize(qint64 size)
{
    QByteArray doc = guideDocument();
    const qsizetype end = doc.lastIndexOf("</tv>");
    const qsizetype padding = qsizetype(size) - doc.size() - 8; // "<!--" and "-->\n"
    doc.insert(end, "<!--" + QByteArray(padding, 'x') + "-->\n");
    return doc;
}

QByteArray head(const QByteArray &lines, const QByteArray &type = "application/xml")
{
    return "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\n" + lines + "\r\n";
}

QByteArray withLength(const QByteArray &body, const QByteArray &extra = {},
                      const QByteArray &type = "application/xml")
{
    return head("Content-Length: " + QByteArray::number(body.size()) + "\r\n" + extra, type) + body;
}

qint64 storedProgrammes()
{
    return testsupport::sqliteFileScalar(storage::PlaylistDb::dbPathFor(kId),
                                         QStringLiteral("SELECT COUNT(*) FROM epg_programmes"));
}

} // namespace

class tst_GuideHostile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void hostileAnswers_data();
    void hostileAnswers();
    void secondImportsHeadRedirectedHereIsRefused();
};

void tst_GuideHostile::init()
{
    net::DownloadLimits limits = net::downloadLimits(net::DownloadKind::Guide);
    limits.maxWireBytes = kBound;
    limits.maxInflatedBytes = kBound;
    limits.deadlineMs = kDeadlineMs;
    net::setDownloadLimits(net::DownloadKind::Guide, limits);
}

void tst_GuideHostile::cleanup()
{
    net::resetDownloadLimits();
}

void tst_GuideHostile::hostileAnswers_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message"); // the failure's sentence; empty: the guide is stored

    QTest::newRow("whole") << "/whole" << QString();
    QTest::newRow("cut chunked") << "/cut-chunked" << kConnectionLost;
    QTest::newRow("short length") << "/short" << kConnectionLost;
    QTest::newRow("two equal lengths") << "/equal-lengths" << QString();
    QTest::newRow("two differing lengths") << "/differing-lengths" << kMalformed;
    QTest::newRow("endless 100 Continue") << "/continue" << kHeadTooLarge;
    QTest::newRow("endless chunk extensions") << "/extensions" << kFramingTooLarge;
    QTest::newRow("endless trailers") << "/trailers" << kHeadTooLarge;
    QTest::newRow("2,000 header lines") << "/header-lines" << kHeadTooLarge;
    QTest::newRow("gzip coding with two members") << "/gzip-members" << QString();
    QTest::newRow("a .gz file of two members") << "/gz-file-members" << QString();
    QTest::newRow("gzip cut at a close without a length") << "/gzip-cut" << kConnectionLost;
    QTest::newRow("raw deflate") << "/raw-deflate" << QString();
    QTest::newRow("gzip bomb") << "/bomb" << kPastBound;
    QTest::newRow("redirect to file:") << "/to-file" << kRedirectOff;
    QTest::newRow("redirect to ftp:") << "/to-ftp" << kRedirectOff;
    QTest::newRow("redirect to data:") << "/to-data" << kRedirectOff;
    QTest::newRow("redirect to 127.0.0.1, another port") << "/to-other-port" << kRedirectLocal;
    // libcurl follows these too, each a hop held to the same rule.
    for (const int status : {300, 305, 306, 308})
        QTest::addRow("redirect to 127.0.0.1, another port, by a %d", status)
            << QStringLiteral("/to-other-port-%1").arg(status) << kRedirectLocal;
    QTest::newRow("redirect to [::1]") << "/to-ipv6-loopback" << kRedirectLocal;
    QTest::newRow("redirect to 0.0.0.0") << "/to-unspecified" << kRedirectLocal;
    QTest::newRow("redirect to 169.254.169.254") << "/to-link-local" << kRedirectLocal;
    QTest::newRow("9 redirects") << "/hop/0" << kTooManyRedirects;
    // An https guide whose certificate no one trusts (on a server of its own).
    QTest::newRow("a certificate that fails the check") << "/tls" << kTls;
    QTest::newRow("8 redirects") << "/hop8/0" << QString();
    // An https guide server that speaks HTTP/2 only, as most public hosts do.
    QTest::newRow("HTTP/2 over TLS") << "/h2" << QString();
    QTest::newRow("a drip past the deadline") << "/drip" << kDeadline;
    QTest::newRow("one byte below the read bound") << "/bound-1" << QString();
    QTest::newRow("exactly at the read bound") << "/bound" << QString();
    QTest::newRow("one byte past the read bound") << "/bound+1" << kPastBound;
}

void tst_GuideHostile::hostileAnswers()
{
    QFETCH(QString, path);
    QFETCH(QString, message);

    namespace answers = testsupport::hostile_answers;
    testsupport::TestHome home;
    HostileServer server;
    const QByteArray doc = guideDocument();
    const QByteArray chunkedHead = head("Transfer-Encoding: chunked\r\n");
    const QByteArray length = "Content-Length: " + QByteArray::number(doc.size()) + "\r\n";
    server.route("/list.m3u", HostileServer::once(withLength(kPlaylist, {}, "audio/x-mpegurl")));
    server.route("/whole", HostileServer::once(withLength(doc)));
    server.route("/cut-chunked", HostileServer::once(chunkedHead + "10000\r\n" + doc));
    server.route("/short", HostileServer::once(head("Content-Length: 500000\r\n") + doc));
    server.route("/equal-lengths", HostileServer::once(head(length + length) + doc));
    server.route(
        "/differing-lengths",
        HostileServer::once(head(length + "Content-Length: " + QByteArray::number(doc.size() + 10) + "\r\n") +
                            doc + QByteArray(10, '\n')));
    server.route("/continue", HostileServer::endless({}, "HTTP/1.1 100 Continue\r\n\r\n"));
    server.route("/extensions", HostileServer::endless(chunkedHead + "6\r\n<?xml \r\n",
                                                       "1;" + QByteArray(1000, 'e') + "\r\n \r\n"));
    server.route("/trailers", HostileServer::endless(chunkedHead + QByteArray::number(doc.size(), 16) +
                                                         "\r\n" + doc + "\r\n0\r\n",
                                                     "X-Trailer: more\r\n"));
    server.route("/header-lines", HostileServer::once(withLength(doc, answers::manyHeaderLines(2000))));
    // Each member a part of the document: the guide reads whole only with both.
    const qsizetype half = doc.size() / 2;
    const QByteArray members = answers::twoGzipMembers(doc.left(half), doc.mid(half));
    server.route("/gzip-members", HostileServer::once(withLength(members, "Content-Encoding: gzip\r\n")));
    server.route("/gz-file-members", HostileServer::once(withLength(members, {}, "application/gzip")));
    const QByteArray gzip = guidetest::compress(doc, 31);
    server.route("/gzip-cut",
                 HostileServer::once(head("Content-Encoding: gzip\r\n") + gzip.left(gzip.size() / 2)));
    server.route("/raw-deflate",
                 HostileServer::once(withLength(answers::rawDeflate(doc), "Content-Encoding: deflate\r\n")));
    QByteArray blanks(8 * kBound, ' ');
    blanks.prepend("<tv>");
    server.route("/bomb", HostileServer::once(
                              withLength(guidetest::compress(blanks, 31), "Content-Encoding: gzip\r\n")));
    // Each redirect leads where the guide would be answered if it were asked.
    HostileServer otherPort;
    const testsupport::HostileScript whole = HostileServer::once(withLength(doc));
    const auto redirects = answers::forbiddenRedirects(server, otherPort, whole);
    for (auto it = redirects.cbegin(); it != redirects.cend(); ++it)
        server.route(it.key(), it.value());
    answers::routeRedirectChain(server, QStringLiteral("/hop"), 9, whole);
    answers::routeRedirectChain(server, QStringLiteral("/hop8"), 8, whole);
    server.route("/drip", answers::dripAfter(chunkedHead, doc));
    server.route("/bound-1", HostileServer::once(withLength(guideOfSize(kBound - 1))));
    server.route("/bound", HostileServer::once(withLength(guideOfSize(kBound))));
    server.route("/bound+1", HostileServer::once(withLength(guideOfSize(kBound + 1))));

    // Made for its row only: each makes a certificate with the openssl tool.
    std::unique_ptr<testsupport::SslTestServer> untrusted;
    if (path == QLatin1String("/tls")) {
        untrusted = std::make_unique<testsupport::SslTestServer>();
        QVERIFY2(untrusted->isListening(), qPrintable(untrusted->errorString()));
    }

    std::unique_ptr<testsupport::Http2Server> http2;
    if (path == QLatin1String("/h2")) {
        http2 = std::make_unique<testsupport::Http2Server>();
        QVERIFY2(http2->isListening(), qPrintable(http2->errorString()));
        http2->route(path, testsupport::HttpResponse::ok(doc, "application/xml"));
    }

    CloudPlaylist playlist = testsupport::playlistAt(server.url(QStringLiteral("/list.m3u")), kId);
    playlist.apiSupport = false;
    playlist.epgUrl = untrusted ? untrusted->url(path).toString()
                      : http2   ? http2->url(path).toString()
                                : server.url(path);
    PlaylistSession session(nullptr);
    // The sync's pauses between its steps spare a provider; here they would
    // only make each row wait.
    PlaylistSession::Timings timings;
    timings.pauseMs = 0;
    timings.storePause = [](int) {};
    session.setTimings(timings);
    session.epg()->setTimings({0, 3600 * 1000});
    QStringList events;
    QString failure;
    connect(session.epg(), &guide::EpgManager::completed, this, [&](bool) { events << "completed"; });
    connect(session.epg(), &guide::EpgManager::failed, this, [&](const QString &text) {
        events << "failed";
        failure = text;
    });
    session.open(playlist, false);
    // Every row ends by its own bound or by the deadline of its kind, well
    // within this wait.
    QTRY_VERIFY_WITH_TIMEOUT(!events.isEmpty(), 4 * kDeadlineMs);

    if (message.isEmpty()) {
        QCOMPARE(failure, QString());
        QCOMPARE(events, QStringList{"completed"});
        QCOMPARE(storedProgrammes(), qint64(kProgrammes));
        if (http2)
            QVERIFY(http2->requestCount() > 0);
        return;
    }
    QCOMPARE(events, QStringList{"failed"});
    if (message == kPastBound)
        QVERIFY2(failure.startsWith(kPastBound) && failure.contains(QLatin1String("grew past 4.0 MB")),
                 qPrintable(failure));
    else
        QCOMPARE(failure, message);
    // Nothing of a failed guide is stored; no request passed a failed check.
    QCOMPARE(storedProgrammes(), qint64(0));
    if (untrusted)
        QCOMPARE(untrusted->requestCount(), 0);
    // A redirect to another service here never reaches it.
    QCOMPARE(otherPort.connectionCount(), 0);
}

// From the second import on, the guide asks the server with a HEAD whether
// the document changed: that request is held to the client's redirect rule
// too. A HEAD (and the download after it) redirected to another service on
// this computer is refused with its sentence; that service is never asked.
void tst_GuideHostile::secondImportsHeadRedirectedHereIsRefused()
{
    testsupport::TestHome home;
    const QByteArray doc = guideDocument();
    testsupport::HttpServer other;
    other.route(QStringLiteral("/guide.xml"), testsupport::HttpResponse::ok(doc, "application/xml"));
    const QByteArray elsewhere = other.url(QStringLiteral("/guide.xml")).toEncoded();
    testsupport::HttpServer server;
    server.route(QStringLiteral("/list.m3u"), testsupport::HttpResponse::ok(kPlaylist, "audio/x-mpegurl"));
    // The first download gets the guide; every later request a redirect.
    auto served = std::make_shared<std::atomic<bool>>(false);
    server.route(QStringLiteral("/guide.xml"),
                 [doc, elsewhere, served](const testsupport::HttpRequest &request) {
                     if (request.method == "GET" && !served->exchange(true))
                         return testsupport::HttpResponse::ok(doc, "application/xml");
                     return testsupport::HttpResponse::withStatus(302).header("Location", elsewhere);
                 });

    CloudPlaylist playlist = testsupport::playlistAt(server.url(QStringLiteral("/list.m3u")).toString(), kId);
    playlist.apiSupport = false;
    playlist.epgUrl = server.url(QStringLiteral("/guide.xml")).toString();
    PlaylistSession session(nullptr);
    PlaylistSession::Timings timings;
    timings.pauseMs = 0;
    timings.storePause = [](int) {};
    session.setTimings(timings);
    session.epg()->setTimings({0, 3600 * 1000});
    QStringList events;
    QString failure;
    connect(session.epg(), &guide::EpgManager::completed, this, [&](bool) { events << "completed"; });
    connect(session.epg(), &guide::EpgManager::failed, this, [&](const QString &text) {
        events << "failed";
        failure = text;
    });
    session.open(playlist, false);
    QTRY_VERIFY_WITH_TIMEOUT(!events.isEmpty(), 4 * kDeadlineMs);
    QCOMPARE(events, QStringList{"completed"});
    QCOMPARE(storedProgrammes(), qint64(kProgrammes));

    session.epg()->forceRefresh();
    QTRY_VERIFY_WITH_TIMEOUT(events.size() > 1, 4 * kDeadlineMs);
    QCOMPARE(events, (QStringList{"completed", "failed"}));
    QCOMPARE(failure, kRedirectLocal);
    const QList<testsupport::HttpRequest> asked = server.requestsTo(QStringLiteral("/guide.xml"));
    QVERIFY(std::any_of(asked.cbegin(), asked.cend(),
                        [](const auto &request) { return request.method == "HEAD"; }));
    QCOMPARE(other.connectionCount(), 0);
    // The guide already imported stays.
    QCOMPARE(storedProgrammes(), qint64(kProgrammes));
}

QTEST_MAIN(tst_GuideHostile)
#include "tst_guidehostile.moc"
