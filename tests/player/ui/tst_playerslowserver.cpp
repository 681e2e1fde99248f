// A stream server that makes the player wait, through the real player and
// engine: the next channel plays at once, and closing the player never waits
// for that server.

#include "engine/config/VlcEngineConfig.h"
#include "player/ui/Player.h"
#include "support/HttpServer.h"
#include "support/SlowStreamServer.h"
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

    void zapAwayShowsTheNextChannel_data() { testsupport::addSlowStreamServerRows(); }
    void zapAwayShowsTheNextChannel()
    {
        QFETCH(bool, silent);
        testsupport::routeSlowStreamServer(*m_server, silent);
        m_server->route(QStringLiteral("/next.ts"), HttpResponse::file(testsupport::TestMedia::mpegTs()));
        QSignalSpy frames(m_player.get(), &Player::framePresented);
        m_player->play(channel(*m_server, testsupport::slowStreamPath(0)));
        QTRY_COMPARE_WITH_TIMEOUT(testsupport::slowStreamRequests(*m_server), 1, 15000);
        m_player->play(channel(*m_server, QStringLiteral("/next.ts")));
        // Waiting for the slow server first would take far longer than this.
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 30000);
        QVERIFY(m_server->requestCount(QStringLiteral("/next.ts")) >= 1);
        QCOMPARE(testsupport::slowStreamRequests(*m_server), 1);
    }

    // The GUI thread's close returns while the first hop still owes its
    // answer; its redirects are not followed afterwards either.
    void closingDoesNotWaitForTheServer_data() { testsupport::addSlowStreamServerRows(); }
    void closingDoesNotWaitForTheServer()
    {
        QFETCH(bool, silent);
        testsupport::routeSlowStreamServer(*m_server, silent);
        m_player->play(channel(*m_server, testsupport::slowStreamPath(0)));
        QTRY_COMPARE_WITH_TIMEOUT(testsupport::slowStreamRequests(*m_server), 1, 15000);
        m_player->shutdownEngine();
        QCOMPARE(testsupport::slowStreamRequests(*m_server), 1);
        m_player.reset();
        QCOMPARE(testsupport::slowStreamRequests(*m_server), 1);
    }

private:
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<HttpServer> m_server;
    std::unique_ptr<Player> m_player;
};

QTEST_MAIN(TestPlayerSlowServer)
#include "tst_playerslowserver.moc"
