#pragma once

#include <memory>

class AppWindow;
class QApplication;

namespace app {

// Runs the event loop of the shown main window and ends the program, the one
// way every entry point with that window ends (the player and the demo).
//
// Closing the window, its tray's quit and the signals a log-out, `kill` or a
// service stop sends (SIGTERM, SIGHUP, SIGINT) all end the event loop through
// the window's ordered quit. While the window is still on screen, once its
// pages let go of their playlists, the person's writes that wait for room on
// a full disk are settled with the person (a layer of the window asks
// whether to try again or to quit without them; the program's notes of
// where the person was are not asked about; after a signal, which no one
// answers, the drain's share of the end's deadline drops them and the log
// says so). Then the window goes, one call drains what is left of the
// person's writes and then stops the rest of the background work, all before
// one deadline started as the end begins (core/thread/BackgroundWork.h; a
// person's answer starts it anew), and only then the log closes, so it still
// holds what the end wrote or dropped. Returns the event loop's result; ends
// the process itself when background work outlives its bound.
int runUntilQuit(QApplication &application, std::unique_ptr<AppWindow> window);

} // namespace app
