/*
 * Turns calls on plain widget pointers into calls on Player, and creates the two windows a player
 * can move into. The setters cast and forward. afterReparent reads the player's new parent to
 * decide what to set up, so it has to run after the parent has changed.
 */
#include "player/ui/windows/PlayerWindowMoves.h"

#include "kit/platform/WindowChrome.h"
#include "player/ui/Player.h"
#include "player/ui/windows/FullscreenWindow.h"
#include "player/ui/windows/MacWindowHelpers.h"
#include "player/ui/windows/PipWindow.h"

namespace player::window_moves {

namespace {

// Gives null for a null pointer or another class, which the callers take as nothing to do.
Player *asPlayer(QWidget *widget)
{
    return qobject_cast<Player *>(widget);
}

} // namespace

void setLayoutLocked(QWidget *player, bool locked)
{
    if (Player *p = asPlayer(player))
        p->setLayoutLocked(locked);
}

void setRenderSuspended(QWidget *player, bool suspended)
{
    if (Player *p = asPlayer(player))
        p->setRenderSuspended(suspended);
}

void setFullscreenAppearance(QWidget *player, bool on)
{
    if (Player *p = asPlayer(player))
        p->setFullscreenAppearance(on);
}

void setPipChrome(QWidget *player, bool on)
{
    if (Player *p = asPlayer(player))
        p->setPipChrome(on);
}

void blackOut(QWidget *player)
{
    if (Player *p = asPlayer(player))
        p->blackOut();
}

void afterReparent(QWidget *player)
{
    Player *p = asPlayer(player);
    if (!p)
        return;
    QWidget *host = p->parentWidget();
    if (auto *pip = qobject_cast<PipWindow *>(host)) {
        // A repeated call for the same player skips this block, so neither the content nor the
        // cursor connection is set up twice.
        if (pip->content() != p) {
            pip->setContent(p);
            QObject::connect(pip, &PipWindow::edgeCursorChanged, p, &Player::setPipEdgeCursor,
                             Qt::UniqueConnection);
        }
        // A call made before the window is shown skips these helpers, so they take effect in a
        // call made while it is visible.
        if (pip->isVisible()) {
            win_chrome::setTopmost(pip, true);
            mac::setAlwaysOnTop(pip, true);
            mac::makeNonActivatingPanel(pip);
            mac::trackFrontmostApp();
        }
    } else if (auto *fullscreen = qobject_cast<FullscreenWindow *>(host)) {
        if (fullscreen->content() != p)
            fullscreen->setContent(p);
    } else {
        // Back in a page: the default cursor again.
        p->setPipEdgeCursor(Qt::ArrowCursor);
    }
    // These steps run for all three kinds of host, after the host has taken the player as its
    // content.
    p->reattachRenderSurface();
    p->primeVideoFrames(2);
    p->resyncOverlaysAfterReparent();
}

// The window has no parent and is returned hidden; deleting it is left to the caller.
PipWindow *makePipWindow()
{
    auto *window = new PipWindow(nullptr);
    window->restoreSavedGeometry();
    return window;
}

FullscreenWindow *makeFullscreenWindow()
{
    return new FullscreenWindow(nullptr);
}

} // namespace player::window_moves
