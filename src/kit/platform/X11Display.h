#pragma once

#include <xcb/xcb.h>

// The X display this program's windows live on, for the few questions Qt
// has no call for (window manager and compositor state). GUI thread only.
namespace x11_display {

// Qt's own connection to the X server; null on every other platform.
xcb_connection_t *connection();
// The screen number of the display the program talks to: "host:0.1" is
// screen 1; without one, screen 0.
int screenNumber();
// The root window of that screen; none without a connection.
xcb_window_t rootWindow();

} // namespace x11_display
