/*
 * Registers stop-and-wait work in the shared background registry, with an empty drain step, and
 * forwards removals to it.
 */
#include "core/thread/ExitWork.h"

#include <utility>

namespace core {

ExitWorkId addExitWork(ExitWork work)
{
    return addBackgroundWork({BackgroundKind::StopAndWait, {}, std::move(work.stop), std::move(work.wait)});
}

void removeExitWork(ExitWorkId id)
{
    removeBackgroundWork(id);
}

} // namespace core
