// An Xtream Codes sync through PlaylistSession against a loopback server that
// writes hostile bytes in place of the provider's first answer: cut and
// doubled framing, endless interim answers, chunk extensions and trailers, a
// head of thousands of lines, redirects off http, to this computer and past
// their bound, a certificate that fails the check. Each ends with its cause's
// own sentence, and nothing of the failed sync is stored.

#include "core/net/DownloadLimits.h"
#include "session/PlaylistSession.h"
#include "storage/PlaylistDb.h"
#include "support/HostileAnswers.h"
#include "support/HostileServer.h"
#include "support/Http2Server.h"
#include "support/SslTestServer.h"
#include "support/TestHome.h"
#include "support/TestPlaylist.h"
#include "support/XtreamStandIn.h"

#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <memory>

using app::PlaylistSession;
using testsupport::HostileServer;

namespace {

const QString kId = QStringLiteral("pl_xtream_hostile");
constexpr qint64 kNow = 1'800'000'000'000;

const QString kConnectionLost = QStringLiteral(
    "The connection to the server was lost while syncing. Check your connection and try again.");
const QString kMalformed = QStringLiteral("Protocol error. The server's response is malformed.");
const QString kHeadTooLarge = QStringLiteral(
    "The server's answer was refused: it sent more header lines or interim answers than allowed.");
const QString kFramingTooLarge =
    QStringLiteral("The server's answer was refused: it sent more chunk framing than allowed.");
const QString kTooManyRedirects = QStringLiteral("The server redirected too many times.");
const QString kRedirectOff = QStringLiteral(
    "The server redirected to an address that is neither http nor https, which is not followed.");
const QString kRedirectLocal = QStringLiteral(
    "The server redirected to an address on this computer or its local network, which is not followed.");
const QString kTls =
    QStringLiteral("Secure (HTTPS) connection failed. The certificate may be invalid or expired.");

// The provider's account answer, as the first request of a sync reads it.
const QByteArray kAccount =
    R"({"user_info":{"auth":1,"status":"Active","username":"u","password":"p","exp_date":null},)"
    R"("server_info":{"url":"127.0.0.1","port":"80","server_protocol":"http"}})";

QByteArray head(const QByteArray &lines)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + lines + "\r\n";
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

class tst_XtreamHostile : public QObject
{
    Q_OBJECT
private slots:
    void hostileAnswers_data();
    void hostileAnswers();
};

void tst_XtreamHostile::hostileAnswers_data()
{
    QTest::addColumn<QString>("script");  // which answer the provider's API gives
    QTest::addColumn<QString>("message"); // empty: the sync finishes

    QTest::newRow("cut chunked") << "cut-chunked" << kConnectionLost;
    QTest::newRow("short length") << "short" << kConnectionLost;
    QTest::newRow("two differing lengths") << "differing-lengths" << kMalformed;
    QTest::newRow("endless 100 Continue") << "continue" << kHeadTooLarge;
    QTest::newRow("endless chunk extensions") << "extensions" << kFramingTooLarge;
    QTest::newRow("endless trailers") << "trailers" << kHeadTooLarge;
    QTest::newRow("2,000 header lines") << "header-lines" << kHeadTooLarge;
    QTest::newRow("redirect to file:") << "to-file" << kRedirectOff;
    QTest::newRow("redirect to 169.254.169.254") << "to-link-local" << kRedirectLocal;
    QTest::newRow("redirect to 127.0.0.1, another port") << "to-other-port" << kRedirectLocal;
    // libcurl follows these too, each a hop held to the same rule.
    for (const int status : {300, 305, 306, 308})
        QTest::addRow("redirect to 127.0.0.1, another port, by a %d", status)
            << QStringLiteral("to-other-port-%1").arg(status) << kRedirectLocal;
    QTest::newRow("9 redirects") << "hops" << kTooManyRedirects;
    QTest::newRow("a certificate that fails the check") << "tls" << kTls;
    // An https panel that speaks HTTP/2 only, as most public hosts do.
    QTest::newRow("HTTP/2 over TLS") << "h2" << QString();
    // A byte every 100 ms, never too slow for the transfer time-out: the
    // deadline of the account answer ends it (2 s for this row).
    QTest::newRow("a drip past the deadline")
        << "drip" << QStringLiteral("The download was stopped: it took longer than 2 s.");
}

void tst_XtreamHostile::hostileAnswers()
{
    QFETCH(QString, script);
    QFETCH(QString, message);

    testsupport::TestHome home;
    if (script == QLatin1String("drip")) {
        net::DownloadLimits limits = net::downloadLimits(net::DownloadKind::ProviderShort);
        limits.deadlineMs = 2000;
        net::setDownloadLimits(net::DownloadKind::ProviderShort, limits);
    }
    const auto restoreLimits = qScopeGuard([] { net::resetDownloadLimits(); });
    HostileServer server;
    HostileServer otherPort;
    otherPort.route(QStringLiteral("/player_api.php"), HostileServer::once(head({}) + kAccount));
    const QByteArray otherApi = otherPort.url(QStringLiteral("/player_api.php")).toLatin1();
    const QByteArray chunkedHead = head("Transfer-Encoding: chunked\r\n");
    const QByteArray length = "Content-Length: " + QByteArray::number(kAccount.size()) + "\r\n";
    const QHash<QString, testsupport::HostileScript> scripts{
        {"cut-chunked", HostileServer::once(chunkedHead + "1000\r\n" + kAccount)},
        {"short", HostileServer::once(head("Content-Length: 5000\r\n") + kAccount)},
        {"differing-lengths", HostileServer::once(head(length + "Content-Length: " +
                                                       QByteArray::number(kAccount.size() + 10) + "\r\n") +
                                                  kAccount + QByteArray(10, ' '))},
        {"continue", HostileServer::endless({}, "HTTP/1.1 100 Continue\r\n\r\n")},
        {"extensions",
         HostileServer::endless(chunkedHead + "1\r\n{\r\n", "1;" + QByteArray(1000, 'e') + "\r\n \r\n")},
        {"trailers", HostileServer::endless(chunkedHead + QByteArray::number(kAccount.size(), 16) + "\r\n" +
                                                kAccount + "\r\n0\r\n",
                                            "X-Trailer: more\r\n")},
        {"header-lines",
         HostileServer::once(head(length + testsupport::hostile_answers::manyHeaderLines(2000)) + kAccount)},
        {"to-file", HostileServer::redirectTo("file:///etc/passwd")},
        {"to-link-local", HostileServer::redirectTo("http://169.254.169.254/player_api.php")},
        {"to-other-port", HostileServer::redirectTo(otherApi)},
        {"to-other-port-300", HostileServer::redirectTo(otherApi, 300)},
        {"to-other-port-305", HostileServer::redirectTo(otherApi, 305)},
        {"to-other-port-306", HostileServer::redirectTo(otherApi, 306)},
        {"to-other-port-308", HostileServer::redirectTo(otherApi, 308)},
        {"hops", HostileServer::redirectTo("/hop/1")},
        {"drip", testsupport::hostile_answers::dripAfter(chunkedHead, kAccount)},
    };
    server.route(QStringLiteral("/player_api.php"), scripts.value(script));
    for (int hop = 1; hop < 9; ++hop)
        server.route(QStringLiteral("/hop/%1").arg(hop),
                     HostileServer::redirectTo("/hop/" + QByteArray::number(hop + 1)));
    server.route(QStringLiteral("/hop/9"), HostileServer::once(head(length) + kAccount));
    // Made for its row only: each makes a certificate with the openssl tool.
    std::unique_ptr<testsupport::SslTestServer> untrusted;
    if (script == QLatin1String("tls")) {
        untrusted = std::make_unique<testsupport::SslTestServer>();
        QVERIFY2(untrusted->isListening(), qPrintable(untrusted->errorString()));
    }
    // The HTTP/2 panel answers as the loopback provider does.
    std::unique_ptr<testsupport::XtreamStandIn> provider;
    std::unique_ptr<testsupport::Http2Server> http2;
    if (script == QLatin1String("h2")) {
        provider = std::make_unique<testsupport::XtreamStandIn>();
        http2 = std::make_unique<testsupport::Http2Server>();
        QVERIFY2(http2->isListening(), qPrintable(http2->errorString()));
        http2->route(QStringLiteral("/player_api.php"), [&provider](const testsupport::HttpRequest &request) {
            return testsupport::HttpResponse::json(provider->normalBody(request.path, request.query));
        });
    }
    const QString base = untrusted ? untrusted->url(QStringLiteral("/get.php")).toString()
                         : http2   ? http2->url(QStringLiteral("/get.php")).toString()
                                   : server.url(QStringLiteral("/get.php"));
    const QString credentials = http2 ? QStringLiteral("?username=user&password=pass&type=m3u_plus")
                                      : QStringLiteral("?username=u&password=p&type=m3u_plus");

    PlaylistSession session(nullptr);
    PlaylistSession::Timings timings;
    timings.clock = [] { return kNow; };
    timings.schedulePause = [](int, std::function<void()> step) { QTimer::singleShot(0, step); };
    timings.pauseMs = 1;
    session.setTimings(timings);
    QStringList events;
    QString failure;
    connect(&session, &PlaylistSession::failed, this, [&](const QString &text, const QString &) {
        events << "failed";
        failure = text;
    });
    connect(&session, &PlaylistSession::finished, this,
            [&](const auto &, const auto &, const auto &, qint64, bool, const QString &) {
                events << "finished";
            });
    session.open(testsupport::playlistAt(base + credentials, kId), true);
    QTRY_VERIFY_WITH_TIMEOUT(!events.isEmpty(), 60000);
    QTest::qWait(0);

    if (message.isEmpty()) {
        QCOMPARE(events, QStringList{"finished"});
        QVERIFY(http2->requestCount() > 1);
        return;
    }
    QCOMPARE(events, QStringList{"failed"});
    QCOMPARE(failure, message);
    // Nothing of a failed sync is stored; no request passed a failed check.
    QCOMPARE(lastFullSync(), qint64(0));
    if (untrusted)
        QCOMPARE(untrusted->requestCount(), 0);
    // A redirect to another service here never reaches it.
    QCOMPARE(otherPort.connectionCount(), 0);
}

QTEST_MAIN(tst_XtreamHostile)
#include "tst_xtreamhostile.moc"
