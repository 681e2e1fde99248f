#pragma once

namespace util {

// Hook for a crash reporter, called first thing at start-up. Nothing is
// installed on this platform: the system's own core dumps apply.
void installCrashHandler();

} // namespace util
