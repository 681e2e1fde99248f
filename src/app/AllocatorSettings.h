#pragma once

namespace app {

// Process-wide settings of the C allocator, made before any other thread
// exists (first thing in main).
//
// Blocks of 1 MiB and more (decoded pictures, the engines' picture pools,
// large images) are mapped from the system on their own and unmapped when
// freed. glibc's default raises that limit to the largest block freed so
// far, up to 32 MiB, after which every picture pool of a player lands inside
// the arenas of the threads that made it: when the player goes, the process
// keeps those pages resident. With the limit fixed, closing players gives
// their pictures back to the system at once.
void tuneAllocator();

// The fixed limit, in bytes.
constexpr int kMmapThresholdBytes = 1024 * 1024;

} // namespace app
