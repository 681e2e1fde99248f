/*
 * Keeps one process-wide lister function behind a mutex and runs a copy of it on request.
 */
#include "core/system/DisplayFacts.h"

#include <QMutex>

namespace desktop {
namespace {

QMutex &listerMutex()
{
    static QMutex mutex;
    return mutex;
}

DisplayLister &installedLister()
{
    static DisplayLister lister;
    return lister;
}

} // namespace

DisplayLister setDisplayLister(DisplayLister lister)
{
    const QMutexLocker lock(&listerMutex());
    std::swap(installedLister(), lister);
    return lister;
}

QList<DisplayFacts> listDisplays()
{
    // Copied under the lock but run outside it, so a lister that itself calls setDisplayLister
    // does not deadlock on this non-recursive mutex.
    DisplayLister lister;
    {
        const QMutexLocker lock(&listerMutex());
        lister = installedLister();
    }
    return lister ? lister() : QList<DisplayFacts>();
}

} // namespace desktop
