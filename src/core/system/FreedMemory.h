#pragma once

namespace util {

// Gives the heap pages that a finished large job left free back to the system.
//
// One libVLC engine playing 1080p holds a few hundred MiB in picture pools,
// allocated by its decoder and output threads; a guide import reads hundreds
// of MB through its parser and insert threads. When the job ends, glibc keeps
// those pages inside its per-thread arenas: the memory is free for the
// process but stays resident, so closing a window of players or finishing an
// import did not make the process smaller. A trim walks every arena and
// hands whole free pages back.
//
// Calls are gathered: one trim is started from the next pass of the event
// loop, on a pool thread, however many jobs ended in between. Callable from
// any thread; does nothing without an application object.
void returnFreedMemorySoon();

// The trim itself, now; the number of times it ran in this process (tests
// and benchmarks read it).
void returnFreedMemoryNow();
int freedMemoryReturns();

} // namespace util
