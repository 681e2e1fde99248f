/*
 * Fills the hook tables of PlayerMoves and SlideOverDrawer with functions and windows of the
 * player library. The hooks take plain QWidget pointers, and those that need a real player cast
 * back to it first. Each window factory also connects the new window's signals to PlayerMoves, so
 * closing a window runs the matching exit. installPlayerWindowHooks is the one call that sets up
 * everything, the drawer hooks included.
 */
#include "ui/shell/PlayerWindowHooks.h"

#include "kit/layers/SlideOverDrawer.h"
#include "player/ui/Player.h"
#include "player/ui/windows/FullscreenWindow.h"
#include "player/ui/windows/MultiScreenWindow.h"
#include "player/ui/windows/PipPlaceholder.h"
#include "player/ui/windows/PipWindow.h"
#include "player/ui/windows/PlayerWindowMoves.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/live/LivePane.h"
#include "ui/shell/PlayerMoves.h"

#include <QApplication>

void installPlayerWindowHooks(PlayerMoves *moves)
{
    namespace wm = player::window_moves;
    PlayerMoves::PlayerHooks hooks;
    hooks.setLayoutLocked = wm::setLayoutLocked;
    hooks.setRenderSuspended = wm::setRenderSuspended;
    hooks.setFullscreenAppearance = wm::setFullscreenAppearance;
    hooks.setPipChrome = wm::setPipChrome;
    hooks.blackOut = wm::blackOut;
    hooks.afterReparent = wm::afterReparent;
    // The hook table is static and this lambda keeps a raw pointer, so moves must still be alive
    // whenever a window is made. As the receiver of the connection it may go before the window
    // does: Qt then drops the connection.
    hooks.makeFullscreenWindow = [moves]() -> QWidget * {
        player::FullscreenWindow *window = wm::makeFullscreenWindow();
        QObject::connect(window, &player::FullscreenWindow::closeRequested, moves,
                         &PlayerMoves::exitFullscreen);
        return window;
    };
    hooks.makePipWindow = [moves]() -> QWidget * {
        player::PipWindow *window = wm::makePipWindow();
        QObject::connect(window, &player::PipWindow::closeRequested, moves, &PlayerMoves::exitPip);
        // Escape and the close button both bring the player back to its page.
        QObject::connect(window, &player::PipWindow::escapePressed, moves, &PlayerMoves::exitPip);
        QObject::connect(window, &player::PipWindow::fullscreenRequested, moves,
                         &PlayerMoves::pipToFullscreen);
        return window;
    };
    hooks.makePipPlaceholder = [](QWidget *parent) -> QWidget * {
        return new player::PipPlaceholder(parent);
    };
    // A widget that is not a Player fails the cast and counts as not taking the focus.
    hooks.takesKeyboardFocus = [](QWidget *widget) {
        auto *player = qobject_cast<player::Player *>(widget);
        return player && player->config().keyboardShortcuts;
    };
    PlayerMoves::setPlayerHooks(hooks);
    installDrawerPlayerHooks();
    // Hands over the function itself, not its result: the place of the list is worked out when it
    // is called.
    player::MultiScreenWindow::setAreaToKeepFree(channelListOnScreen);
}

QRect channelListOnScreen()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() != QLatin1String("AppWindow") || !top->isVisible())
            continue;
        for (xui::LivePane *pane : top->findChildren<xui::LivePane *>()) {
            // isVisible is true only when every ancestor is shown too, so a pane on a hidden page
            // is passed over. The first visible list found wins.
            const QWidget *list = pane->channelList();
            if (list && list->isVisible())
                return QRect(list->mapToGlobal(QPoint(0, 0)), list->size());
        }
    }
    return {};
}

void installDrawerPlayerHooks()
{
    xui::SlideOverDrawer::PlayerHooks hooks;
    hooks.isActivePlayer = [](QWidget *widget) {
        auto *player = qobject_cast<player::Player *>(widget);
        if (!player)
            return false;
        // A player that is connecting, paused or buffering counts as active just like a playing
        // one.
        switch (player->state()) {
        case player::Player::Connecting:
        case player::Player::Playing:
        case player::Player::Paused:
        case player::Player::Buffering:
            return true;
        default:
            return false;
        }
    };
    hooks.primeVideoFrames = [](QWidget *widget, int count) {
        if (auto *player = qobject_cast<player::Player *>(widget))
            player->primeVideoFrames(count);
    };
    xui::SlideOverDrawer::setPlayerHooks(hooks);
}
