#pragma once

namespace app {

// The player's whole run, from the allocator's set-up to the program's end
// (the entry point is this and nothing else): single instance and restart
// hand-over, the log, the FFmpeg self-test, the main window, and the end of
// app::runUntilQuit. Returns the process's exit status.
int runPlayer(int argc, char **argv);

} // namespace app
