// A stream server that makes the player wait, through the real player and
// engine: the next channel plays as soon as it would without that server,
// closing the player never waits for it, and a stream whose server the check
// cannot settle shows its error card and never reaches libVLC.

#include "RecordingChrome.h"
#include "engine/config/VlcEngineConfig.h"
#include "player/ui/Player.h"
#include "support/FileOpenProbe.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/SlowStreamServer.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"
#include "support/WindowWait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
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

// A channel change while the one before plays: the time from the change to
// the new stream's first picture, on a warm engine.
constexpr int kChangeMarginMs = 4000;
// A close of the player while its stream's check waits on a server: the goal
// is at once; this keeps a busy machine's drawing and thread switches and
// the old code's wait of several seconds apart.
constexpr int kCloseBoundMs = 3000;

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
        auto chrome = std::make_unique<playertest::RecordingChrome>();
        m_chrome = chrome.get();
        m_player->setChrome(std::move(chrome));
        m_player->resize(480, 270);
        m_player->setDisplayMode(Player::Embedded);
        QVERIFY(QTest::qWaitForWindowExposed(m_player.get(), testsupport::kWindowWaitMs));
    }

    void cleanup()
    {
        if (m_player)
            m_player->shutdownEngine();
        m_player.reset();
        m_chrome = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_server.reset();
        m_home.reset();
    }

    // The change to the next channel takes as long as the same change
    // without the slow server: waiting for that server first would take
    // several seconds longer.
    void zapAwayShowsTheNextChannel_data() { testsupport::addSlowStreamServerRows(); }
    void zapAwayShowsTheNextChannel()
    {
        QFETCH(bool, silent);
        testsupport::routeSlowStreamServer(*m_server, silent);
        const QString clip = testsupport::TestMedia::mpegTs();
        for (const char *path : {"/first.ts", "/second.ts", "/next.ts"})
            m_server->route(QString::fromLatin1(path), HttpResponse::file(clip));
        QSignalSpy frames(m_player.get(), &Player::framePresented);
        m_player->play(channel(*m_server, QStringLiteral("/first.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 15000);
        // The change without the slow server.
        frames.clear();
        QElapsedTimer change;
        change.start();
        m_player->play(channel(*m_server, QStringLiteral("/second.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 15000);
        const qint64 plain = change.elapsed();
        // The same change while a channel between waits on the slow server.
        m_player->play(channel(*m_server, testsupport::slowStreamPath(0)));
        QTRY_COMPARE_WITH_TIMEOUT(testsupport::slowStreamRequests(*m_server), 1, 15000);
        frames.clear();
        change.restart();
        m_player->play(channel(*m_server, QStringLiteral("/next.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 30000);
        const qint64 past = change.elapsed();
        QVERIFY2(past <= plain + kChangeMarginMs,
                 qPrintable(QStringLiteral("%1 ms, without the slow server %2 ms").arg(past).arg(plain)));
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
        QElapsedTimer closing;
        closing.start();
        m_player->shutdownEngine();
        const qint64 took = closing.elapsed();
        QVERIFY2(took <= kCloseBoundMs, qPrintable(QStringLiteral("%1 ms").arg(took)));
        QCOMPARE(testsupport::slowStreamRequests(*m_server), 1);
        m_player.reset();
        m_chrome = nullptr;
        QCOMPARE(testsupport::slowStreamRequests(*m_server), 1);
    }

    // A stream whose server answers the check late with a redirect to a local
    // file, or an MMS address (which the player does not play, whatever its
    // server would answer), shows the error card with the reason; libVLC
    // never opens the local file.
    void aStreamTheCheckRefusesShowsWhy_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("logged");
        QTest::newRow("redirect after 3.5 s")
            << QStringLiteral("http") << 3500
            << QStringLiteral(
                   "The stream's server sent the player to an address that is not a network stream.")
            << QStringLiteral("stream redirect refused reason=scheme");
        QTest::newRow("mmsh redirect")
            << QStringLiteral("mmsh") << 0
            << QStringLiteral("The stream is an MMS stream (mmsh), which the player does not play.")
            << QStringLiteral("stream refused reason=mms");
    }

    void aStreamTheCheckRefusesShowsWhy()
    {
        QFETCH(QString, scheme);
        QFETCH(int, delayMs);
        const QString local = m_home->path() + QStringLiteral("/local.ts");
        QVERIFY(QFile::copy(testsupport::TestMedia::mpegTs(), local));
        testsupport::FileOpenProbe probe(local);
        QVERIFY(probe.isWatching());
        HttpResponse toLocal =
            HttpResponse::withStatus(302).header("Location", QUrl::fromLocalFile(local).toEncoded());
        toLocal.delayMs = delayMs;
        m_server->route(QStringLiteral("/live/u/p/5.ts"), toLocal);
        PlaybackContext c = channel(*m_server, QStringLiteral("/live/u/p/5.ts"));
        QUrl address(c.url);
        address.setScheme(scheme);
        c.url = address.toString();
        testsupport::LogCapture log;
        m_player->play(c);
        QTRY_COMPARE_WITH_TIMEOUT(m_player->state(), Player::Error, 20000);
        QFETCH(QString, why);
        QFETCH(QString, logged);
        QVERIFY(m_chrome->isCardVisible(playertest::RecordingChrome::Card::Error));
        QCOMPARE(m_chrome->errorTitle, QStringLiteral("Could not play stream"));
        QCOMPARE(m_chrome->errorDetail, why);
        QVERIFY(log.contains(logged));
        QVERIFY(log.contains(QStringLiteral("playback error detail=\"%1\"").arg(why)));
        m_player->shutdownEngine();
        QCOMPARE(probe.opens(), 0);
    }

private:
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<HttpServer> m_server;
    std::unique_ptr<Player> m_player;
    playertest::RecordingChrome *m_chrome = nullptr;
};

QTEST_MAIN(TestPlayerSlowServer)
#include "tst_playerslowserver.moc"
