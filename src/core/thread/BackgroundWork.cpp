#include "core/thread/BackgroundWork.h"

#include "core/log/LogCategories.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QMutex>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace core {
namespace {

struct Registry
{
    QMutex mutex;
    BackgroundWorkId next = 1;
    QList<std::pair<BackgroundWorkId, BackgroundWork>> work;
    // The last id that an end has seen: an end at exit with nothing newer
    // has nothing left to do.
    BackgroundWorkId endedUpTo = 0;
};

Registry &registry()
{
    static Registry r;
    return r;
}

// An end that does not pass through the program's own: the application
// object's destruction, or exit() (Qt's own when its display goes).
void endUnlessEnded(bool atExit)
{
    {
        Registry &r = registry();
        QMutexLocker lock(&r.mutex);
        if (r.endedUpTo + 1 >= r.next)
            return;
    }
    if (endBackgroundWork(kEndWaitMs))
        return;
    qCWarning(lcSystem) << "background work unfinished at exit";
    if (atExit) {
        // exit() goes on to destroy the static objects that work still uses.
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
}

void endAtExit()
{
    endUnlessEnded(true);
}

void endWithApplication()
{
    endUnlessEnded(false);
}

int remaining(const QDeadlineTimer &deadline)
{
    return int(qMax<qint64>(0, deadline.remainingTime()));
}

BackgroundWork poolWork(QThreadPool *pool)
{
    return {BackgroundKind::ThreadPool, {}, {}, [pool](int remainingMs) {
                return pool->waitForDone(remainingMs);
            }};
}

} // namespace

BackgroundWorkId addBackgroundWork(BackgroundWork work)
{
    Registry &r = registry();
    BackgroundWorkId id = 0;
    {
        QMutexLocker lock(&r.mutex);
        if (r.next == 1)
            r.work.append({r.next++, poolWork(QThreadPool::globalInstance())});
        id = r.next++;
        r.work.append({id, std::move(work)});
    }
    // exit() and the application object run their handlers in the reverse
    // order of their registration, and exit() destroys static objects in the
    // same order: registered anew after each owner built what its work uses
    // (and its own handlers), the end runs while all of it still exists.
    qAddPostRoutine(endWithApplication);
    std::atexit(endAtExit);
    return id;
}

BackgroundWorkId addThreadPool(QThreadPool *pool)
{
    return pool ? addBackgroundWork(poolWork(pool)) : 0;
}

void removeBackgroundWork(BackgroundWorkId id)
{
    if (id == 0)
        return;
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.work.removeIf(
        [id](const std::pair<BackgroundWorkId, BackgroundWork> &entry) { return entry.first == id; });
}

bool endBackgroundWork(int timeoutMs)
{
    return endBackgroundWork(QDeadlineTimer(qMax(0, timeoutMs)));
}

bool endBackgroundWork(QDeadlineTimer deadline)
{
    QList<BackgroundWork> work;
    {
        Registry &r = registry();
        QMutexLocker lock(&r.mutex);
        r.endedUpTo = r.next - 1;
        for (const auto &entry : std::as_const(r.work))
            work.append(entry.second);
    }
    qCInfo(lcSystem).noquote() << QStringLiteral("ending background work remaining ms=%1 of ms=%2")
                                      .arg(remaining(deadline))
                                      .arg(kEndWaitMs);
    bool ended = true;
    // What the person made is written first, while every thread it may need
    // still runs; the last kStopShareMs are kept for stopping the rest.
    const QDeadlineTimer drainUntil = drainDeadline(deadline);
    for (const BackgroundWork &w : std::as_const(work)) {
        if (w.kind == BackgroundKind::DrainFirst && w.drain && !w.drain(remaining(drainUntil)))
            ended = false;
    }
    // Everything is asked first, so that all of it winds down at once.
    for (const BackgroundWork &w : std::as_const(work)) {
        if (w.stop)
            w.stop();
    }
    for (const BackgroundWork &w : std::as_const(work)) {
        if (w.wait && !w.wait(remaining(deadline)))
            ended = false;
    }
    return ended;
}

void endBackgroundWorkOrExit(int exitCode, QDeadlineTimer deadline)
{
    if (endBackgroundWork(deadline))
        return;
    qCWarning(lcSystem) << "background work unfinished at exit ending process";
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace core
