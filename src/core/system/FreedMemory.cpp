#include "core/system/FreedMemory.h"

#include "core/log/LogCategories.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThreadPool>

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace util {
namespace {

std::atomic<bool> g_pending{false};
std::atomic<int> g_returns{0};

} // namespace

void returnFreedMemoryNow()
{
    g_pending.store(false, std::memory_order_release);
#if defined(__GLIBC__)
    QElapsedTimer clock;
    clock.start();
    const int released = malloc_trim(0);
    g_returns.fetch_add(1, std::memory_order_relaxed);
    qCDebug(lcSystem).noquote() << QStringLiteral("freed memory returned released=%1 ms=%2")
                                       .arg(released != 0 ? QStringLiteral("yes") : QStringLiteral("no"))
                                       .arg(clock.nsecsElapsed() / 1e6, 0, 'f', 1);
#endif
}

int freedMemoryReturns()
{
    return g_returns.load(std::memory_order_relaxed);
}

void returnFreedMemorySoon()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || g_pending.exchange(true, std::memory_order_acq_rel))
        return;
    // The walk over every arena takes tens of milliseconds after a window of
    // players closed: a pool thread does it, never the GUI thread. The pool
    // is waited for when the application ends.
    QMetaObject::invokeMethod(
        app, [] { QThreadPool::globalInstance()->start([] { returnFreedMemoryNow(); }); },
        Qt::QueuedConnection);
}

} // namespace util
