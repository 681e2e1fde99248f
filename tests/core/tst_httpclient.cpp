/*
 * Tests the network client that turns a net::Profile into request settings and sends GET and POST
 * requests with them. The first tests inspect only the QNetworkRequest that is built; the later
 * ones send it to a local server and look at both ends. Others cover lifetime, since instance()
 * hands out one client per thread and a client takes its manager and replies along when it goes.
 * The certificate test ties the parts together: saved connection settings shape the profile, and
 * the profile decides whether a TLS handshake succeeds.
 */
#include "core/config/ConnectionConfig.h"
#include "core/log/SafeUrl.h"
#include "core/net/HttpClient.h"
#include "core/net/Profiles.h"

#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/SslTestServer.h"
#include "support/TestHome.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslConfiguration>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <exception>
#include <memory>

using namespace testsupport;

namespace {

// A port on loopback where nothing listens.
} // namespace

class tst_HttpClient : public QObject
{
    Q_OBJECT

private slots:
    void decorateSetsProfileValues();
    void decorateKeepsCallersUserAgent();
    void decorateStripsControlCharacters();
    void playerProfileSetsNoTransferTimeout();
    void getDeliversBodyWithProfile();
    void replyGoesWithItsClient();
    void postSendsContentType();
    void oneClientPerThread();
    void clientDeletedWithItsThread();
    void backendRequestsNotTraced();
    void certificatePolicy_data();
    void certificatePolicy();
};

void tst_HttpClient::decorateSetsProfileValues()
{
    TestHome home;
    net::Profile profile;
    profile.userAgent = QStringLiteral("Agent/1");
    profile.timeoutMs = 45000;
    profile.redirectPolicy = 1;
    profile.insecureTls = true;
    const QNetworkRequest req = net::HttpClient::instance()->request(QUrl("http://127.0.0.1/x"), profile);
    QCOMPARE(req.header(QNetworkRequest::UserAgentHeader).toString(), QStringLiteral("Agent/1"));
    QCOMPARE(req.transferTimeout(), 45000);
    QCOMPARE(req.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(), 1);
    QCOMPARE(req.sslConfiguration().peerVerifyMode(), QSslSocket::VerifyNone);

    profile.insecureTls = false;
    // The same profile with the flag turned off must not inherit VerifyNone from the request
    // before. The check is for "not VerifyNone" because Qt's default mode is AutoVerifyPeer, which
    // verifies servers as well.
    const QNetworkRequest strict = net::HttpClient::instance()->request(QUrl("http://127.0.0.1/x"), profile);
    QVERIFY(strict.sslConfiguration().peerVerifyMode() != QSslSocket::VerifyNone);
}

void tst_HttpClient::decorateKeepsCallersUserAgent()
{
    TestHome home;
    QNetworkRequest req(QUrl("http://127.0.0.1/x"));
    req.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mine/2"));
    // The xtream profile brings a user agent of its own, but decorate() must leave a header the
    // caller has set.
    const QNetworkRequest out = net::HttpClient::instance()->decorate(req, net::profiles::xtream(QString()));
    QCOMPARE(out.header(QNetworkRequest::UserAgentHeader).toString(), QStringLiteral("Mine/2"));
}

void tst_HttpClient::decorateStripsControlCharacters()
{
    TestHome home;
    net::Profile profile;
    // CR and LF would end the header line and let the rest pass as a second header. With just
    // those two characters removed, the remaining text stays one harmless value on one line.
    profile.userAgent = QStringLiteral("Evil\r\nX-Injected: 1");
    const QNetworkRequest req = net::HttpClient::instance()->request(QUrl("http://127.0.0.1/x"), profile);
    QCOMPARE(req.header(QNetworkRequest::UserAgentHeader).toString(), QStringLiteral("EvilX-Injected: 1"));
}

void tst_HttpClient::playerProfileSetsNoTransferTimeout()
{
    TestHome home;
    iptv::connection_config::Settings s;
    // The other timeouts are given a non-zero value so that a player profile picking up one of
    // them would show. In Qt a transfer timeout of 0 means none, so a long-running stream is not
    // aborted by it.
    s.timeoutXtream = 45;
    s.timeoutEpg = 45;
    s.timeoutImages = 45;
    iptv::connection_config::save(QStringLiteral("pl1"), s);
    const QNetworkRequest req = net::HttpClient::instance()->request(
        QUrl("http://127.0.0.1/s.ts"), net::profiles::player(QStringLiteral("pl1")));
    QCOMPARE(req.transferTimeout(), 0);
}

void tst_HttpClient::getDeliversBodyWithProfile()
{
    TestHome home;
    HttpServer server;
    // The route is registered without a query while the request carries ?a=1, so this also relies
    // on the server matching by path alone.
    server.route(QStringLiteral("/ok"), HttpResponse::ok("hello body"));
    QNetworkReply *reply = net::HttpClient::instance()->getBounded(server.url(QStringLiteral("/ok?a=1")),
                                                                   net::profiles::xtream(QString()));
    QTRY_VERIFY(reply->isFinished());
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QCOMPARE(reply->readAll(), QByteArray("hello body"));
    delete reply;
    QCOMPARE(server.lastRequest().header("User-Agent"), QByteArray("Lumivex Player (lumivex.app)"));
}

void tst_HttpClient::replyGoesWithItsClient()
{
    TestHome home;
    HttpServer server;
    HttpResponse held = HttpResponse::ok("late");
    // The server keeps the answer back, so the reply is certainly unfinished when its client is
    // deleted.
    held.hold = true;
    server.route(QStringLiteral("/held"), held);
    auto *client = new net::HttpClient;
    QPointer<QNetworkReply> reply =
        client->getBounded(server.url(QStringLiteral("/held")), net::profiles::app());
    // Waiting for the request to arrive makes sure the deletion hits a transfer under way, not one
    // that has yet to start.
    QVERIFY(server.waitForRequests(1));
    delete client;
    // No event loop runs between the delete and this check, so the reply must go together with the
    // client and not through a deferred deletion.
    QVERIFY(reply.isNull());
    server.release();
}

void tst_HttpClient::postSendsContentType()
{
    TestHome home;
    HttpServer server;
    server.route(QStringLiteral("/p"), HttpResponse::json("{}"));
    QNetworkReply *reply = net::HttpClient::instance()->post(server.url(QStringLiteral("/p")), "{\"a\":1}",
                                                             "application/json", net::profiles::app());
    QTRY_VERIFY(reply->isFinished());
    reply->deleteLater();
    const HttpRequest req = server.lastRequest();
    QCOMPARE(req.method, QByteArray("POST"));
    QCOMPARE(req.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(req.body, QByteArray("{\"a\":1}"));
    // Only the start is compared; what follows the opening bracket is left open.
    QVERIFY(req.header("User-Agent").startsWith("Lumivex Player/4.2.0 ("));
}

void tst_HttpClient::oneClientPerThread()
{
    net::HttpClient *main1 = net::HttpClient::instance();
    QCOMPARE(net::HttpClient::instance(), main1);
    QVERIFY(main1->manager());

    net::HttpClient *a1 = nullptr;
    net::HttpClient *a2 = nullptr;
    net::HttpClient *b = nullptr;
    QThread *ta = QThread::create([&] {
        a1 = net::HttpClient::instance();
        a2 = net::HttpClient::instance();
    });
    ta->start();
    // The thread has to be finished before a1 and a2 are read here, as nothing else orders the
    // accesses.
    QVERIFY(ta->wait(10000));
    QThread *tb = QThread::create([&] { b = net::HttpClient::instance(); });
    tb->start();
    QVERIFY(tb->wait(10000));
    // Null pointers would pass the two inequality checks below, so they are ruled out first. a1
    // and b are not compared with each other: the first thread has ended before the second starts,
    // and the address of its client may be used again.
    QVERIFY(a1 && b);
    QCOMPARE(a1, a2);
    QVERIFY(a1 != main1);
    QVERIFY(b != main1);
    delete ta;
    delete tb;
}

void tst_HttpClient::clientDeletedWithItsThread()
{
    QPointer<net::HttpClient> client;
    QPointer<QNetworkAccessManager> manager;
    QThread *thread = QThread::create([&] {
        client = net::HttpClient::instance();
        manager = client->manager();
    });
    thread->start();
    QVERIFY(thread->wait(10000));
    // wait() does not run this thread's event loop, so client and manager must have been deleted
    // by the time the worker thread ended. The QPointers turn null on deletion, which makes this
    // visible without touching freed objects.
    QVERIFY(client.isNull());
    QVERIFY(manager.isNull());
    delete thread;
}

void tst_HttpClient::backendRequestsNotTraced()
{
    TestHome home;
    // The capture must exist before the requests are made, because the trace line is expected even
    // though both are aborted straight away.
    LogCapture log;
    net::HttpClient *client = net::HttpClient::instance();
    // Aborted at once: nothing leaves the machine, only the trace decision counts.
    QNetworkReply *backend =
        client->getBounded(QUrl("https://api.lumivex.app/v1/playlists?x=1"), net::profiles::app());
    backend->abort();
    backend->deleteLater();
    QNetworkReply *provider =
        client->getBounded(QUrl("http://provider.invalid/player_api.php"), net::profiles::xtream(QString()));
    provider->abort();
    provider->deleteLater();
    // Searching for the host alone catches a trace of the backend request in whatever form it is
    // written. The provider line below shows that tracing was working at the time, so the absence
    // means something.
    QVERIFY(!log.contains(QStringLiteral("lumivex.app")));
    QVERIFY(log.contains(
        QStringLiteral("request method=GET kind=net.xtream url=http://provider.invalid/player_api.php")));
}

void tst_HttpClient::certificatePolicy_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("allowInvalid");
    QTest::addColumn<bool>("expectOk");
    using K = net::user_agent::Kind;
    // App and Player appear with allowInvalid set and still expect a refusal: the playlist's
    // permission must not reach them. Xtream, Epg and Images follow the setting, so each has a row
    // for both values.
    QTest::newRow("app") << int(K::App) << true << false;
    QTest::newRow("xtream checked") << int(K::Xtream) << false << false;
    QTest::newRow("xtream allowed") << int(K::Xtream) << true << true;
    QTest::newRow("epg checked") << int(K::Epg) << false << false;
    QTest::newRow("epg allowed") << int(K::Epg) << true << true;
    QTest::newRow("images checked") << int(K::Images) << false << false;
    QTest::newRow("images allowed") << int(K::Images) << true << true;
    QTest::newRow("player always checked") << int(K::Player) << true << false;
}

void tst_HttpClient::certificatePolicy()
{
    QFETCH(int, kind);
    QFETCH(bool, allowInvalid);
    QFETCH(bool, expectOk);
    TestHome home;
    SslTestServer server;
    QVERIFY2(server.isListening(), qPrintable(server.errorString()));

    const QString id = QStringLiteral("pl-tls");
    iptv::connection_config::Settings s;
    s.allowInvalidCerts = allowInvalid;
    // Saved before the profile is built, since the profile functions take only the playlist id and
    // have to find the setting under it.
    iptv::connection_config::save(id, s);

    net::Profile profile;
    switch (net::user_agent::Kind(kind)) {
    case net::user_agent::Kind::App:
        // app() takes no playlist id, so the setting saved above has no way in.
        profile = net::profiles::app();
        break;
    case net::user_agent::Kind::Xtream:
        profile = net::profiles::xtream(id);
        break;
    case net::user_agent::Kind::Epg:
        profile = net::profiles::epg(id);
        break;
    case net::user_agent::Kind::Images:
        profile = net::profiles::images(id);
        break;
    case net::user_agent::Kind::Player:
        profile = net::profiles::player(id);
        break;
    }
    // Compared before connecting, so that a wrong policy decision is told apart from a failure in
    // the TLS exchange.
    QCOMPARE(profile.insecureTls, expectOk);

    std::unique_ptr<QNetworkReply> reply(
        net::HttpClient::instance()->getBounded(server.url(QStringLiteral("/tls")), profile));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 20000);
    if (expectOk) {
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray("secure-ok"));
        QCOMPARE(server.requestCount(), 1);
    } else {
        QVERIFY(reply->error() != QNetworkReply::NoError);
        // A rejected certificate ends the handshake before any HTTP is sent, so the server must
        // not have counted a request. An error alone would not prove that nothing was sent.
        QCOMPARE(server.requestCount(), 0);
    }
}

QTEST_GUILESS_MAIN(tst_HttpClient)
#include "tst_httpclient.moc"
