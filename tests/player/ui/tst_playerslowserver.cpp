// A stream server that makes the player wait, through the real player and
// engine: the next channel plays at once, and closing the player never waits
// for that server.

#include "engine/config/VlcEngineConfig.h"
#include "player/ui/Player.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using player::PlaybackContext;
using player::Player;
using testsupport::HttpResponse;
using testsupport::HttpServer;

namespace {

// "silent": the server accepts every request and never answers. "slow
// chain": it answers each only after a while, with a redirect to the next
// hop, round and round; following it all would take about a minute.
constexpr int kChainHops = 9;

QString slowPath(int hop)
{
    return QStringLiteral("/slow/%1.ts").arg(hop);
}

void routeSlowServer(HttpServer &server, bool silent)
{
    for (int hop = 0; hop < kChainHops; ++hop) {
        HttpResponse r;
        if (silent) {
            r.neverAnswer = true;
        } else {
            r = HttpResponse::withStatus(302).header("Location", slowPath((hop + 1) % kChainHops).toUtf8());
            r.delayMs = 6000;
        }
        server.route(slowPath(hop), r);
    }
}

int slowRequests(const HttpServer &server)
{
    int n = 0;
    for (int hop = 0; hop < kChainHops; ++hop)
        n += server.requestCount(slowPath(hop));
    return n;
}

PlaybackContext channel(const HttpServer &server, const QString &path)
{
    PlaybackContext c;
    c.url = server.url(path).toString();
    c.title = path.mid(1);
    c.kind = 0;
    return c;
}

} // namespace

class TestPlayerSlowServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
        QVERIFY(!testsupport::TestMedia::mpegTs().isEmpty());
    }

    void init()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        player::VlcEngineConfig::setGlobalParams(
            player::VlcEngineConfig::defaultGlobalParams() +
            QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
        m_server = std::make_unique<HttpServer>();
        QVERIFY(m_server->isListening());
        m_player = std::make_unique<Player>(Player::Config::makeForLivePreview());
        m_player->resize(480, 270);
        m_player->setDisplayMode(Player::Embedded);
        QVERIFY(QTest::qWaitForWindowExposed(m_player.get()));
    }

    void cleanup()
    {
        if (m_player)
            m_player->shutdownEngine();
        m_player.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_server.reset();
        m_home.reset();
    }

    void zapAwayShowsTheNextChannel_data() { rows(); }
    void zapAwayShowsTheNextChannel()
    {
        QFETCH(bool, silent);
        routeSlowServer(*m_server, silent);
        m_server->route(QStringLiteral("/next.ts"), HttpResponse::file(testsupport::TestMedia::mpegTs()));
        QSignalSpy frames(m_player.get(), &Player::framePresented);
        m_player->play(channel(*m_server, slowPath(0)));
        QTRY_COMPARE_WITH_TIMEOUT(slowRequests(*m_server), 1, 15000);
        m_player->play(channel(*m_server, QStringLiteral("/next.ts")));
        // Waiting for the slow server first would take far longer than this.
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 30000);
        QVERIFY(m_server->requestCount(QStringLiteral("/next.ts")) >= 1);
        QCOMPARE(slowRequests(*m_server), 1);
    }

    // The GUI thread's close returns while the first hop still owes its
    // answer; its redirects are not followed afterwards either.
    void closingDoesNotWaitForTheServer_data() { rows(); }
    void closingDoesNotWaitForTheServer()
    {
        QFETCH(bool, silent);
        routeSlowServer(*m_server, silent);
        m_player->play(channel(*m_server, slowPath(0)));
        QTRY_COMPARE_WITH_TIMEOUT(slowRequests(*m_server), 1, 15000);
        m_player->shutdownEngine();
        QCOMPARE(slowRequests(*m_server), 1);
        m_player.reset();
        QCOMPARE(slowRequests(*m_server), 1);
    }

private:
    static void rows()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("silent") << true;
        QTest::newRow("slow chain") << false;
    }

    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<HttpServer> m_server;
    std::unique_ptr<Player> m_player;
};

QTEST_MAIN(TestPlayerSlowServer)
#include "tst_playerslowserver.moc"
