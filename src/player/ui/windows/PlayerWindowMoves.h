#pragma once

class QWidget;

namespace player {

class FullscreenWindow;
class PipWindow;

// What the main window's player moves need of the player library, in the
// shape of its hooks (plain widget pointers, so the shell's move logic does
// not depend on the player's classes). Every call does nothing for a widget
// that is not a Player. GUI thread only.
namespace window_moves {

void setLayoutLocked(QWidget *player, bool locked);
void setRenderSuspended(QWidget *player, bool suspended);
void setFullscreenAppearance(QWidget *player, bool on);
void setPipChrome(QWidget *player, bool on);
void blackOut(QWidget *player);
// After a re-parenting: when the player now sits in a picture-in-picture or
// fullscreen window, that window takes it as its content (and a floating
// window's edge cursor reaches the player, once); a shown floating window
// gets the stay-on-top and no-focus helpers. Then the render surface is
// re-attached, two frames are primed and the overlays re-laid out.
void afterReparent(QWidget *player);
// A floating window already sized and placed from the settings.
PipWindow *makePipWindow();
FullscreenWindow *makeFullscreenWindow();

} // namespace window_moves

} // namespace player
