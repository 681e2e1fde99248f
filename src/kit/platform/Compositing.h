#pragma once

// Whether the desktop composes translucent top-level windows over what lies
// below them. Without a compositor an X server shows the transparent pixels
// of such a window as black, so a window that wants soft edges draws itself
// opaque instead. GUI thread only.
namespace win_compositing {

// True on X11 while a compositing manager owns the "_NET_WM_CM_S<screen>"
// selection; true on every other platform (Wayland always composes, the
// offscreen platform shows nothing below a window). Asked afresh each call:
// a compositor may start or stop while the program runs.
bool translucentWindowsComposed();

} // namespace win_compositing
