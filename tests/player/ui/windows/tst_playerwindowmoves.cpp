// The picture-in-picture and fullscreen windows plugged into the main
// window's player moves through its hooks, the way the shell installs them,
// with a real player: the floating window opens where it remembers, takes
// the player as content with the floating helpers applied, and its close,
// Escape, double-click and edge-cursor signals drive the moves; the
// fullscreen window's close returns the player to where it came from.
#include "player/ui/Player.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/windows/FullscreenWindow.h"
#include "player/ui/windows/PipWindow.h"
#include "player/ui/windows/PlayerWindowMoves.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "ui/shell/PlayerMoves.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using player::FullscreenWindow;
using player::PipWindow;
using player::Player;

namespace {

// The hooks as the main window installs them for its PlayerMoves.
void installWindowHooks(PlayerMoves *moves)
{
    namespace wm = player::window_moves;
    PlayerMoves::PlayerHooks hooks;
    hooks.setLayoutLocked = wm::setLayoutLocked;
    hooks.setRenderSuspended = wm::setRenderSuspended;
    hooks.setFullscreenAppearance = wm::setFullscreenAppearance;
    hooks.setPipChrome = wm::setPipChrome;
    hooks.blackOut = wm::blackOut;
    hooks.afterReparent = wm::afterReparent;
    hooks.makeFullscreenWindow = [moves]() -> QWidget * {
        FullscreenWindow *window = wm::makeFullscreenWindow();
        QObject::connect(window, &FullscreenWindow::closeRequested, moves, &PlayerMoves::exitFullscreen);
        return window;
    };
    hooks.makePipWindow = [moves]() -> QWidget * {
        PipWindow *window = wm::makePipWindow();
        QObject::connect(window, &PipWindow::closeRequested, moves, &PlayerMoves::exitPip);
        QObject::connect(window, &PipWindow::escapePressed, moves, &PlayerMoves::exitPip);
        QObject::connect(window, &PipWindow::fullscreenRequested, moves, &PlayerMoves::pipToFullscreen);
        return window;
    };
    PlayerMoves::setPlayerHooks(hooks);
}

} // namespace

class TestPlayerWindowMoves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
    }

    void init() { m_home = std::make_unique<testsupport::TestHome>(); }

    void cleanup()
    {
        PlayerMoves::setPlayerHooks({});
        m_home.reset();
    }

    void pipFullscreenAndHomeThroughTheWindowsSignals()
    {
        QWidget main;
        main.resize(1000, 640);
        auto *layout = new QVBoxLayout(&main);
        layout->addWidget(new QLabel(QStringLiteral("Channels"), &main));
        auto *p = new Player(Player::Config::makeForLivePreview(), &main);
        player::PlayerChromeWidgets::install(p);
        p->setMinimumSize(320, 180);
        layout->addWidget(p, 1);
        auto *moves = new PlayerMoves(&main);
        installWindowHooks(moves);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main, testsupport::kWindowWaitMs));
        p->setDisplayMode(Player::Embedded);
        QCursor::setPos(main.screen()->geometry().center());

        // Into the floating window, which opens where it remembers (first use:
        // 480 x 270 in the lower right corner, 33 px free).
        moves->requestPip(p);
        auto *pip = qobject_cast<PipWindow *>(moves->pipWindow());
        QVERIFY(pip);
        QCOMPARE(pip->content(), p);
        QCOMPARE(p->parentWidget(), pip);
        QCOMPARE(pip->size(), QSize(480, 270));
        const QRect area = pip->screen()->availableGeometry();
        QCOMPARE(area.right() - pip->geometry().right(), 33);
        QCOMPARE(p->geometry(), QRect(0, 0, 480, 270));
        QVERIFY(pip->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(pip->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(player::PlayerChromeWidgets::of(p)->isPipChrome());
        emit pip->edgeCursorChanged(Qt::SizeVerCursor);
        QCOMPARE(p->cursor().shape(), Qt::SizeVerCursor);

        // Its close asks; the moves bring the player home.
        pip->close();
        QVERIFY(!moves->isPipActive());
        QCOMPARE(p->parentWidget(), &main);
        QCOMPARE(layout->indexOf(p), 1);
        QVERIFY(!p->testAttribute(Qt::WA_SetCursor));
        QVERIFY(!player::PlayerChromeWidgets::of(p)->isPipChrome());

        // Floating again, then a double-click on it: fullscreen.
        moves->requestPip(p);
        pip = qobject_cast<PipWindow *>(moves->pipWindow());
        QVERIFY(pip);
        emit pip->fullscreenRequested();
        auto *fullscreen = qobject_cast<FullscreenWindow *>(moves->fullscreenWindow());
        QVERIFY(fullscreen);
        QCOMPARE(fullscreen->content(), p);
        QCOMPARE(p->displayMode(), Player::Fullscreen);
        QCOMPARE(p->geometry(), fullscreen->rect());

        // The fullscreen window's close goes back where the player came from.
        fullscreen->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(moves->isPipActive());
        pip = qobject_cast<PipWindow *>(moves->pipWindow());
        QVERIFY(pip);
        QCOMPARE(pip->content(), p);
        QCOMPARE(p->displayMode(), Player::Embedded);

        // Escape on the floating window ends it.
        emit pip->escapePressed();
        QVERIFY(!moves->isPipActive());
        QCOMPARE(p->parentWidget(), &main);
        QCOMPARE(layout->indexOf(p), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        p->shutdownEngine();
    }

private:
    std::unique_ptr<testsupport::TestHome> m_home;
};

QTEST_MAIN(TestPlayerWindowMoves)
#include "tst_playerwindowmoves.moc"
