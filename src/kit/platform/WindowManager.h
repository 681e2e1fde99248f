#pragma once

// What the desktop's window manager offers a window, asked of the X server.
// A window that wants to cover a screen asks the window manager for the
// fullscreen state where one runs that knows it, so panels and toolbars give
// way; with none running, the window's own geometry is all there is. GUI
// thread only.
namespace win_manager {

// True on X11 while a window manager runs (the root window's
// "_NET_SUPPORTING_WM_CHECK" names a live window that names itself) and lists
// "_NET_WM_STATE_FULLSCREEN" among the states it supports. False on every
// other platform and without an X connection. Asked afresh each call: the
// window manager may start or stop while the program runs.
bool supportsFullscreenState();

} // namespace win_manager
