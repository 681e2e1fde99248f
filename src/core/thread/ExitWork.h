#pragma once

#include <QtGlobal>

#include <functional>

// How background work ends when the program ends, in one bounded step.
//
// Work that runs beside the window and may still run when the person quits
// (the image cache's decodes, old players still stopping inside libVLC, the
// worker threads handed to retireThread(), jobs of the global thread pool)
// is asked to stop and then waited for together, at most kExitWaitMs in all.
// When something is still running after that, the process ends at once: the
// destructors of the application object and of static objects would
// otherwise wait for it without a bound, or tear down what it still uses.
namespace core {

// One piece of background work, as the program's end sees it.
struct ExitWork
{
    // Asks the work to end soon; may be empty. Runs on the thread that ends
    // the program.
    std::function<void()> stop;
    // Waits at most `remainingMs` (0 or more) for the work to end; true when
    // none of it is left.
    std::function<bool(int remainingMs)> wait;
};

using ExitWorkId = quint64;

// Registers work to be ended at exit; any thread. The id is never 0.
ExitWorkId addExitWork(ExitWork work);
// Forgets registered work (its owner is going); 0 and unknown ids do nothing.
void removeExitWork(ExitWorkId id);

// Asks every registered piece of work to stop, then waits for all of it, for
// the threads handed to retireThread() and for the global thread pool, at
// most `timeoutMs` in all. True when everything ended.
bool endBackgroundWork(int timeoutMs);

// What the program's entry point calls once its window is gone and before
// the application object is destroyed: returns when all background work
// ended within kExitWaitMs, and otherwise ends the process at once with
// `exitCode`.
void endBackgroundWorkOrExit(int exitCode);

inline constexpr int kExitWaitMs = 1500;

} // namespace core
