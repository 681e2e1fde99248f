#pragma once

#include "core/thread/BackgroundWork.h"

// Work that is asked to stop and waited for when the program ends: the
// BackgroundKind::StopAndWait entries of the one registry (BackgroundWork.h).
namespace core {

// One piece of background work, as the program's end sees it.
struct ExitWork
{
    // Asks the work to end soon; may be empty.
    std::function<void()> stop;
    // Waits at most `remainingMs` (0 or more) for the work to end; true when
    // none of it is left.
    std::function<bool(int remainingMs)> wait;
};

using ExitWorkId = BackgroundWorkId;

// Registers work to be stopped and waited for at the end; any thread. The id
// is never 0.
ExitWorkId addExitWork(ExitWork work);
// Forgets registered work (its owner is going); 0 and unknown ids do nothing.
void removeExitWork(ExitWorkId id);

inline constexpr int kExitWaitMs = kEndWaitMs;

} // namespace core
