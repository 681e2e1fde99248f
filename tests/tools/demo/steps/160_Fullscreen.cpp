// Fullscreen: the channel playing in the live pane goes fullscreen with the
// player's fullscreen button, covers the screen with moving pictures and
// comes back into the pane on Escape.
#include "tour/Tour.h"

#include "kit/widgets/IconButton.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/PlayerControlBar.h"
#include "player/video/VideoSurface.h"
#include "support/WindowWait.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/live/LivePane.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/PlayerMoves.h"

#include <QScreen>
#include <QTest>

namespace {

// Follows one player widget through the trip: it is the pane's own player, and its window() shows
// at each stage which top-level window holds it.
void fullscreen(tour::Tour &tour)
{
    QString why;
    QVERIFY2(tour.openDemoTv(&why), qPrintable(why));
    QVERIFY(tour.clickTab(QStringLiteral("live")));
    xui::LivePane *pane = tour.browser()->livePane();
    player::Player *player = pane->inlinePlayer();
    // A channel that is already playing is kept; otherwise row 1, the second channel, is started.
    if (player->state() != player::Player::Playing)
        QVERIFY2(tour.playChannel(1), "the second channel did not start");

    // The button belongs to the player's controls, so they are brought up first and the click
    // waits until it is visible.
    player->showChrome();
    player::PlayerChromeWidgets *chrome = player::PlayerChromeWidgets::of(player);
    QVERIFY(chrome && chrome->controlBar());
    xui::IconButton *button = chrome->controlBar()->fullscreenButton();
    QVERIFY(button);
    QTRY_VERIFY_WITH_TIMEOUT(button->isVisible(), 5000);
    QTest::mouseClick(button, Qt::LeftButton);
    PlayerMoves *moves = tour.window()->playerMoves();
    // The window pointer is tested before isVisible() is called on it, so the order of the
    // conditions matters.
    QTRY_VERIFY_WITH_TIMEOUT(moves->isFullscreenActive() && moves->fullscreenWindow() &&
                                 moves->fullscreenWindow()->isVisible(),
                             10000);
    QWidget *window = moves->fullscreenWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window, testsupport::kWindowWaitMs));
    QVERIFY(player->window() == window);
    // It covers the screen of the main window.
    QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), tour.window()->screen()->geometry(), 10000);
    const QString still = tour::look::movingPictures(player->surface()->renderWidget());
    QVERIFY2(still.isEmpty(), qPrintable(still));
    // The controls are asked for again, since time has passed while the moving pictures were
    // checked.
    player->showChrome();
    const QString wrong = tour.lookAt(QStringLiteral("160-fullscreen"), window);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QTest::keyClick(player, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!moves->isFullscreenActive(), 10000);
    // The end of fullscreen and the player's return to the main window are waited for separately,
    // as one need not come with the other.
    QTRY_VERIFY(player->window() == tour.window());
    // Playback is released only after the player is back in the main window.
    pane->releasePlayback();
}

tour::Registration step({160, QStringLiteral("fullscreen"), fullscreen});

} // namespace
