// An M3U sync through PlaylistSession against a loopback server that writes
// hostile bytes: cut and doubled framing, endless interim answers, chunk
// extensions and trailers, coded bodies, a gzip bomb, a head of thousands of
// lines, redirects off http and past their bound, and answers at the read
// bound. Each ends within its deadline with its own sentence, and nothing of
// a failed sync is stored.

#include "core/net/DownloadLimits.h"
#include "session/PlaylistSession.h"
#include "storage/PlaylistDb.h"
#include "support/Deflated.h"
#include "support/HostileAnswers.h"
#include "support/HostileServer.h"
#include "support/Http2Server.h"
#include "support/SslTestServer.h"
#include "support/TestHome.h"
#include "support/TestPlaylist.h"

#include <QTest>

#include <QTimer>
#include <memory>

#include <zlib.h>

#include <functional>

using app::PlaylistSession;

namespace {

const QString kId = QStringLiteral("pl_hostile");
constexpr qint64 kNow = 1'800'000'000'000;
// The read bound of the playlist kind in this test, and its deadline.
constexpr qint64 kBound = 4 * 1024 * 1024;
constexpr qint64 kDeadlineMs = 8000;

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

using testsupport::HostileServer;
using Script = testsupport::HostileScript;

QByteArray entries(int from, int count)
{
    QByteArray text;
    for (int i = from; i < from + count; ++i)
        text += "#EXTINF:-1,Channel " + QByteArray::number(i) + "\nhttp://example.test/live/" +
                QByteArray::number(i) + ".ts\n";
    return text;
}

const QByteArray kPlaylist = "#EXTM3U\n" + entries(1, 3);

// A playlist of exactly `size` bytes: three entries and a comment line that
// pads it.
QByteArray playlistOfSize(qint64 size)
{
    QByteArray body = kPlaylist + "#";
    body += QByteArray(qsizetype(size) - body.size() - 1, 'x');
    body += '\n';
    return body;
}

QByteArray compressed(const QByteArray &data, int windowBits)
{
    return testsupport::deflated(data, windowBits, Z_BEST_COMPRESSION);
}

QByteArray head(const QByteArray &lines)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: audio/x-mpegurl\r\n" + lines + "\r\n";
}

QByteArray withLength(const QByteArray &body, const QByteArray &extra = {})
{
    return head("Content-Length: " + QByteArray::number(body.size()) + "\r\n" + extra) + body;
}

Script once(const QByteArray &bytes)
{
    return HostileServer::once(bytes);
}

Script endless(const QByteArray &first, const QByteArray &again)
{
    return HostileServer::endless(first, again);
}

qint64 lastFullSync()
{
    storage::PlaylistDb db;
    if (!db.open(1, kId))
        return -1;
    const qint64 v = db.lastFullSyncAt();
    db.close();
    return v;
}

} // namespace

class tst_M3uHostile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void hostileAnswers_data();
    void hostileAnswers();
};

void tst_M3uHostile::init()
{
    net::DownloadLimits limits;
    limits.maxWireBytes = kBound;
    limits.maxInflatedBytes = kBound;
    limits.deadlineMs = kDeadlineMs;
    limits.maxEntries = 1000;
    net::setDownloadLimits(net::DownloadKind::Playlist, limits);
}

void tst_M3uHostile::cleanup()
{
    net::resetDownloadLimits();
}

void tst_M3uHostile::hostileAnswers_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message"); // the failure's sentence; empty: the sync finishes
    QTest::addColumn<int>("stored");      // entries stored by a sync that finishes

    QTest::newRow("whole") << "/whole" << QString() << 3;
    QTest::newRow("cut chunked") << "/cut-chunked" << kConnectionLost << 0;
    QTest::newRow("short length") << "/short" << kConnectionLost << 0;
    QTest::newRow("two equal lengths") << "/equal-lengths" << QString() << 3;
    QTest::newRow("two equal lengths, cut") << "/equal-lengths-cut" << kConnectionLost << 0;
    QTest::newRow("two differing lengths") << "/differing-lengths" << kMalformed << 0;
    QTest::newRow("endless 100 Continue") << "/continue" << kHeadTooLarge << 0;
    QTest::newRow("endless chunk extensions") << "/extensions" << kFramingTooLarge << 0;
    // Trailers are header lines of the answer's end.
    QTest::newRow("endless trailers") << "/trailers" << kHeadTooLarge << 0;
    QTest::newRow("2,000 header lines") << "/header-lines" << kHeadTooLarge << 0;
    QTest::newRow("gzip with two members") << "/gzip-members" << QString() << 8;
    QTest::newRow("gzip cut at a close without a length") << "/gzip-cut" << kConnectionLost << 0;
    QTest::newRow("raw deflate") << "/raw-deflate" << QString() << 3;
    QTest::newRow("gzip bomb") << "/bomb" << kPastBound << 0;
    QTest::newRow("redirect to file:") << "/to-file" << kRedirectOff << 0;
    QTest::newRow("redirect to ftp:") << "/to-ftp" << kRedirectOff << 0;
    QTest::newRow("redirect to data:") << "/to-data" << kRedirectOff << 0;
    // The playlist's own server may be on this computer (here it is); a
    // redirect may lead back to it, and nowhere else here or on the link.
    QTest::newRow("redirect to 127.0.0.1, another port") << "/to-other-port" << kRedirectLocal << 0;
    // libcurl follows these too, each a hop held to the same rule.
    for (const int status : {300, 305, 306, 308})
        QTest::addRow("redirect to 127.0.0.1, another port, by a %d", status)
            << QStringLiteral("/to-other-port-%1").arg(status) << kRedirectLocal << 0;
    QTest::newRow("redirect to [::1]") << "/to-ipv6-loopback" << kRedirectLocal << 0;
    QTest::newRow("redirect to 0.0.0.0") << "/to-unspecified" << kRedirectLocal << 0;
    QTest::newRow("redirect to 169.254.169.254") << "/to-link-local" << kRedirectLocal << 0;
    QTest::newRow("9 redirects") << "/hop/0" << kTooManyRedirects << 0;
    // An https playlist whose certificate no one trusts (on a server of its own).
    QTest::newRow("a certificate that fails the check") << "/tls" << kTls << 0;
    QTest::newRow("8 redirects") << "/hop8/0" << QString() << 3;
    // An https server that speaks HTTP/2 only, as most public hosts do.
    QTest::newRow("HTTP/2 over TLS") << "/h2" << QString() << 3;
    QTest::newRow("a drip past the deadline") << "/drip" << kDeadline << 0;
    QTest::newRow("one byte below the read bound") << "/bound-1" << QString() << 3;
    QTest::newRow("exactly at the read bound") << "/bound" << QString() << 3;
    QTest::newRow("one byte past the read bound") << "/bound+1" << kPastBound << 0;
}

void tst_M3uHostile::hostileAnswers()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    QFETCH(int, stored);

    namespace answers = testsupport::hostile_answers;
    testsupport::TestHome home;
    HostileServer server;
    const QByteArray chunkedHead = head("Transfer-Encoding: chunked\r\n");
    server.route("/whole", once(withLength(kPlaylist)));
    server.route("/cut-chunked", once(chunkedHead + "100\r\n" + kPlaylist));
    server.route("/short", once(head("Content-Length: 5000\r\n") + kPlaylist));
    const QByteArray length = "Content-Length: " + QByteArray::number(kPlaylist.size()) + "\r\n";
    server.route("/equal-lengths", once(head(length + length) + kPlaylist));
    server.route("/equal-lengths-cut",
                 once(head("Content-Length: 5000\r\nContent-Length: 5000\r\n") + kPlaylist));
    server.route("/differing-lengths",
                 once(head(length + "Content-Length: " + QByteArray::number(kPlaylist.size() + 10) + "\r\n") +
                      kPlaylist + QByteArray(10, '\n')));
    server.route("/continue", endless({}, "HTTP/1.1 100 Continue\r\n\r\n"));
    server.route("/extensions",
                 endless(chunkedHead + "8\r\n#EXTM3U\n\r\n", "1;" + QByteArray(1000, 'e') + "\r\n\n\r\n"));
    server.route("/trailers", endless(chunkedHead + QByteArray::number(kPlaylist.size(), 16) + "\r\n" +
                                          kPlaylist + "\r\n0\r\n",
                                      "X-Trailer: more\r\n"));
    server.route("/header-lines", once(withLength(kPlaylist, answers::manyHeaderLines(2000))));
    const QByteArray members = answers::twoGzipMembers(kPlaylist, entries(4, 5));
    server.route("/gzip-members", once(withLength(members, "Content-Encoding: gzip\r\n")));
    const QByteArray gzip = compressed(kPlaylist + entries(4, 200), 31);
    server.route("/gzip-cut", once(head("Content-Encoding: gzip\r\n") + gzip.left(gzip.size() / 2)));
    server.route("/raw-deflate",
                 once(withLength(answers::rawDeflate(kPlaylist), "Content-Encoding: deflate\r\n")));
    server.route("/bomb", once(withLength(compressed("#EXTM3U\n" + QByteArray(8 * kBound, '\n'), 31),
                                          "Content-Encoding: gzip\r\n")));
    // Each redirect leads where the playlist would be answered if it were
    // asked.
    HostileServer otherPort;
    const Script whole = once(withLength(kPlaylist));
    const auto redirects = answers::forbiddenRedirects(server, otherPort, whole);
    for (auto it = redirects.cbegin(); it != redirects.cend(); ++it)
        server.route(it.key(), it.value());
    answers::routeRedirectChain(server, QStringLiteral("/hop"), 9, whole);
    answers::routeRedirectChain(server, QStringLiteral("/hop8"), 8, whole);
    server.route("/drip", answers::dripAfter(chunkedHead, kPlaylist, '\n'));
    server.route("/bound-1", once(withLength(playlistOfSize(kBound - 1))));
    server.route("/bound", once(withLength(playlistOfSize(kBound))));
    server.route("/bound+1", once(withLength(playlistOfSize(kBound + 1))));

    PlaylistSession session(nullptr);
    PlaylistSession::Timings timings;
    timings.clock = [] { return kNow; };
    timings.schedulePause = [](int, std::function<void()> step) { QTimer::singleShot(0, step); };
    timings.pauseMs = 1;
    session.setTimings(timings);
    QStringList events;
    QString failure;
    int entriesStored = -1;
    connect(&session, &PlaylistSession::failed, this, [&](const QString &text, const QString &) {
        events << "failed";
        failure = text;
    });
    connect(&session, &PlaylistSession::finished, this,
            [&](const auto &, const auto &after, const auto &, qint64, bool, const QString &) {
                events << "finished";
                entriesStored = after.m3u;
            });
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
        http2->route(path, testsupport::HttpResponse::ok(kPlaylist, "audio/x-mpegurl"));
    }
    const QString url = untrusted ? untrusted->url(path).toString()
                        : http2   ? http2->url(path).toString()
                                  : server.url(path);
    session.open(testsupport::playlistAt(url, kId), false);
    // Every row ends by its own bound or by the deadline of its kind, well
    // within this wait.
    QTRY_VERIFY_WITH_TIMEOUT(!events.isEmpty(), 4 * kDeadlineMs);
    QTest::qWait(0);

    if (message.isEmpty()) {
        QCOMPARE(events, QStringList{"finished"});
        QCOMPARE(entriesStored, stored);
        if (http2)
            QCOMPARE(http2->requestCount(), 1);
        return;
    }
    QCOMPARE(events, QStringList{"failed"});
    if (message == kPastBound)
        QVERIFY2(failure.startsWith(kPastBound) && failure.contains(QLatin1String("grew past 4.0 MB")),
                 qPrintable(failure));
    else
        QCOMPARE(failure, message);
    // Nothing of a failed sync is stored; no request passed a failed check.
    QCOMPARE(lastFullSync(), qint64(0));
    if (untrusted)
        QCOMPARE(untrusted->requestCount(), 0);
    // A redirect to another service here never reaches it.
    QCOMPARE(otherPort.connectionCount(), 0);
}

QTEST_MAIN(tst_M3uHostile)
#include "tst_m3uhostile.moc"
