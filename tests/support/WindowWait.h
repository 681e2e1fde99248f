#pragma once

namespace testsupport {

// How long a test waits for a window to be exposed or activated. Qt's own
// default (5 s) is outrun on a busy machine: with every core taken, an X
// server and software OpenGL took more than 2 s to expose a window of four
// video tiles. The wait ends at the event, so a quiet machine pays nothing.
inline constexpr int kWindowWaitMs = 30000;

} // namespace testsupport
