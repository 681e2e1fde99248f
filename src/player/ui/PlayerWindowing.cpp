// The player's side of moving between windows: what the page, the
// picture-in-picture window, the fullscreen window and the multi-screen
// window ask of it around a re-parenting. The look itself belongs to the
// chrome; a player without the widget chrome only keeps its display mode.
#include "player/ui/Player.h"
#include "player/ui/PlayerChromeWidgets.h"

namespace player {

void Player::setLayoutLocked(bool locked)
{
    if (auto *widgets = PlayerChromeWidgets::of(this))
        widgets->setLayoutLocked(locked);
}

void Player::setFullscreenAppearance(bool on)
{
    // The display mode tells readers (the main window, the chrome's hide
    // timing) which look is in force; a hidden player stays hidden until it
    // is shown in the fullscreen look.
    if (on)
        m_displayMode = Fullscreen;
    else if (m_displayMode == Fullscreen)
        m_displayMode = Embedded;
    m_chrome->setFullscreenAppearance(on);
    m_chrome->layoutChildren();
    update();
}

void Player::setPipChrome(bool on)
{
    if (auto *widgets = PlayerChromeWidgets::of(this))
        widgets->setPipChrome(on);
}

void Player::setPipEdgeCursor(Qt::CursorShape shape)
{
    // The video and the chrome set no cursor of their own over the picture,
    // so they show the player's.
    if (shape == Qt::ArrowCursor)
        unsetCursor();
    else
        setCursor(shape);
}

} // namespace player
