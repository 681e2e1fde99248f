// A page's player on the real engine moved as the main window moves it: into
// the picture-in-picture window, from there into a fullscreen window and
// back to its page, playing a live loopback channel throughout without a new
// play or a new request to the server.
#include "WindowTestMedia.h"
#include "engine/config/VlcEngineConfig.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/windows/FullscreenWindow.h"
#include "player/ui/windows/MacWindowHelpers.h"
#include "player/ui/windows/PipPlaceholder.h"
#include "player/ui/windows/PipWindow.h"
#include "player/video/VideoSurface.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using player::FullscreenWindow;
using player::PipWindow;
using player::Player;

// Moves one player between three top-level windows by hand. Each move follows the same pattern:
// lock the layout and suspend rendering, change the parent, unlock, show, resume, and then attach
// the render surface again.
class TestPipWindowPlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips the whole class, so no player is started on another
        // platform.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
        QVERIFY(!windowtest::liveClip().isEmpty());
    }

    void init()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        // Set before the test builds its player. The defaults are kept and VLC's dummy audio
        // output is added, so no sound device is needed.
        player::VlcEngineConfig::setGlobalParams(
            player::VlcEngineConfig::defaultGlobalParams() +
            QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
        m_server = std::make_unique<testsupport::HttpServer>();
        QVERIFY(m_server->isListening());
        m_server->route(QStringLiteral("/live/news.ts"), windowtest::liveChannel());
    }

    void cleanup()
    {
        // In reverse order of init(). The page and its player are locals of the test and already
        // gone by now.
        m_server.reset();
        m_home.reset();
    }

    void pipThenFullscreenThenHomeKeepsPlaying()
    {
        QWidget page;
        page.resize(1000, 700);
        auto *layout = new QVBoxLayout(&page);
        layout->addWidget(new QLabel(QStringLiteral("Channels"), &page));
        auto *p = new Player(Player::Config::makeForLivePreview(), &page);
        player::PlayerChromeWidgets::install(p);
        p->setMinimumSize(480, 270);
        // The label is at index 0 and the player at 1, the place it must have again at the end.
        layout->addWidget(p, 1);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, testsupport::kWindowWaitMs));
        p->setDisplayMode(Player::Embedded);

        QSignalSpy frames(p, &Player::framePresented);
        player::PlaybackContext c;
        c.url = m_server->url(QStringLiteral("/live/news.ts")).toString();
        c.title = QStringLiteral("News");
        p->play(c);
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 5, 20000);
        // Both values are taken once frames arrive, so the requests that started the channel are
        // included. They are compared again after the last move.
        const qint64 generation = p->playGeneration();
        const int requests = m_server->requestCount(QStringLiteral("/live/news.ts"));

        // Into picture-in-picture, as the main window moves it.
        p->setLayoutLocked(true);
        p->setRenderSuspended(true);
        auto *placeholder = new player::PipPlaceholder(&page);
        // Inserted at the player's own index, the placeholder takes over slot 1 and marks it for
        // the way home.
        layout->insertWidget(layout->indexOf(p), placeholder, 1);
        auto pip = std::make_unique<PipWindow>();
        pip->restoreSavedGeometry();
        // From here the window owns the player and would delete it along with itself.
        p->setParent(pip.get());
        // The page's minimum of 480 x 270 is larger than the 448 x 252 the floating window may
        // shrink to.
        p->setMinimumSize(0, 0);
        pip->setContent(p);
        p->setGeometry(pip->rect());
        p->setLayoutLocked(false);
        p->setPipChrome(true);
        pip->show();
        mac::setAlwaysOnTop(pip.get(), true);
        mac::makeNonActivatingPanel(pip.get());
        mac::trackFrontmostApp();
        pip->raise();
        // setParent() hides a widget, so it has to be shown again after each move.
        p->show();
        p->setRenderSuspended(false);
        // The player now sits in a different top-level window. The surface is attached again once
        // the player is shown there and rendering has resumed.
        p->reattachRenderSurface();
        p->primeVideoFrames(2);
        p->resyncOverlaysAfterReparent();
        QVERIFY(QTest::qWaitForWindowExposed(pip.get(), testsupport::kWindowWaitMs));
        QCOMPARE(p->size(), QSize(480, 270));
        // Drops the frames counted so far, so that the next check sees frames presented after the
        // move.
        frames.clear();
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 10, 10000);
        QVERIFY(windowtest::litShare(p->surface()->renderWidget()) > 0.5);

        // The window's edge cursor reaches the player.
        connect(pip.get(), &PipWindow::edgeCursorChanged, p, &Player::setPipEdgeCursor);
        // Emitted by hand in place of a real pointer move. For the arrow, the player must drop its
        // cursor altogether: setting an arrow would leave WA_SetCursor on.
        emit pip->edgeCursorChanged(Qt::SizeHorCursor);
        QCOMPARE(p->cursor().shape(), Qt::SizeHorCursor);
        emit pip->edgeCursorChanged(Qt::ArrowCursor);
        QVERIFY(!p->testAttribute(Qt::WA_SetCursor));

        // Straight on to fullscreen.
        p->setLayoutLocked(true);
        p->setRenderSuspended(true);
        auto fullscreen = std::make_unique<FullscreenWindow>();
        fullscreen->setGeometry(page.screen()->geometry());
        p->setParent(fullscreen.get());
        p->setPipChrome(false);
        // This also switches the display mode, which is checked below.
        p->setFullscreenAppearance(true);
        fullscreen->setContent(p);
        p->setLayoutLocked(false);
        fullscreen->show();
        p->show();
        p->setRenderSuspended(false);
        p->reattachRenderSurface();
        p->primeVideoFrames(2);
        // Not before the player has its new parent, or it would be deleted with the floating
        // window.
        pip.reset();
        QVERIFY(QTest::qWaitForWindowExposed(fullscreen.get(), testsupport::kWindowWaitMs));
        QCOMPARE(p->geometry(), QRect(QPoint(0, 0), page.screen()->geometry().size()));
        QCOMPARE(p->displayMode(), Player::Fullscreen);
        frames.clear();
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 10, 10000);

        // Home to the page, in its old place.
        fullscreen->hide();
        p->blackOut();
        p->setLayoutLocked(true);
        p->setRenderSuspended(true);
        p->setFullscreenAppearance(false);
        p->setParent(&page);
        // Inserting before the placeholder puts the player back at index 1 and pushes the
        // placeholder to 2, from where it is removed.
        layout->insertWidget(layout->indexOf(placeholder), p, 1);
        layout->removeWidget(placeholder);
        delete placeholder;
        p->setMinimumSize(480, 270);
        p->setLayoutLocked(false);
        p->show();
        p->setRenderSuspended(false);
        p->reattachRenderSurface();
        p->primeVideoFrames(2);
        fullscreen.reset();
        QCOMPARE(layout->indexOf(p), 1);
        QCOMPARE(p->displayMode(), Player::Embedded);
        frames.clear();
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 10, 10000);

        // Same play and same number of requests: the stream ran through all three moves without
        // being opened again.
        QCOMPARE(p->playGeneration(), generation);
        QCOMPARE(m_server->requestCount(QStringLiteral("/live/news.ts")), requests);
        QCOMPARE(p->state(), Player::Playing);
        // Stops the engine while the player and the server both still exist.
        p->shutdownEngine();
    }

private:
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<testsupport::HttpServer> m_server;
};

QTEST_MAIN(TestPipWindowPlayback)
#include "tst_pipwindowplayback.moc"
