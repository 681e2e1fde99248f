#pragma once

#include <QColor>
#include <QSize>

class QWidget;

// Native window-chrome work that callers may ask for without knowing the
// platform: caption colours, cloaking, compositor flushes, window level. This
// desktop draws the window frame itself and has nothing of the kind to adjust,
// so most hooks do nothing here; they keep their signatures so the windows
// that call them stay the same on every system. GUI thread only.
namespace win_chrome {

// Prepares a new top-level window for native chrome work. No effect here.
void install(QWidget *widget);
// Re-applies the native frame's light or dark look after a window-state change.
// No effect here: the window manager draws the frame in its own theme.
void applyTheme(QWidget *widget);
// Tints the native caption. No effect here: the caption belongs to the window
// manager.
void setCaptionColor(QWidget *widget, const QColor &color);
// Dims the native frame while an overlay covers the window. No effect here.
void setOverlayDimmed(QWidget *widget, bool dimmed);
// Hides a window from the compositor while it is rebuilt, without unmapping it.
// No effect here.
void cloak(QWidget *widget, bool cloaked);
// Turns off the compositor's open and close animations for a window. No
// effect here.
void disableTransitions(QWidget *widget);
// Gives a window its compositor animations back. No effect here.
void restoreTransitions(QWidget *widget);
// Waits until the compositor has presented pending frames. No effect here.
void flushCompositor();
// Raises a window to the floating level above normal windows. No effect here:
// the fullscreen and picture-in-picture windows set their own window flags.
void setTopmost(QWidget *widget, bool topmost);

// The size of the widget's top-level window; an invalid size (-1 by -1) when
// no widget is given.
QSize nativeClientSize(QWidget *widget);
// Repaints the widget at once, then processes pending events except user
// input, so the window shows its new state before anything else happens.
// Nothing when no widget is given.
void ensurePaintedToScreen(QWidget *widget);

} // namespace win_chrome
