#include "core/thread/ExitWork.h"

#include "core/log/LogCategories.h"
#include "core/thread/RetiredThreads.h"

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
    ExitWorkId next = 1;
    QList<std::pair<ExitWorkId, ExitWork>> work;
};

Registry &registry()
{
    static Registry r;
    return r;
}

int remaining(const QDeadlineTimer &deadline)
{
    return int(qMax<qint64>(0, deadline.remainingTime()));
}

} // namespace

ExitWorkId addExitWork(ExitWork work)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    const ExitWorkId id = r.next++;
    r.work.append({id, std::move(work)});
    return id;
}

void removeExitWork(ExitWorkId id)
{
    if (id == 0)
        return;
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.work.removeIf([id](const std::pair<ExitWorkId, ExitWork> &entry) { return entry.first == id; });
}

bool endBackgroundWork(int timeoutMs)
{
    QList<std::pair<ExitWorkId, ExitWork>> work;
    {
        Registry &r = registry();
        QMutexLocker lock(&r.mutex);
        work = r.work;
    }
    // Everything is asked first, so that all of it winds down at once.
    for (const auto &entry : std::as_const(work)) {
        if (entry.second.stop)
            entry.second.stop();
    }
    const QDeadlineTimer deadline(qMax(0, timeoutMs));
    bool ended = true;
    for (const auto &entry : std::as_const(work)) {
        if (entry.second.wait && !entry.second.wait(remaining(deadline)))
            ended = false;
    }
    if (!waitForRetiredThreads(remaining(deadline)))
        ended = false;
    if (!QThreadPool::globalInstance()->waitForDone(remaining(deadline)))
        ended = false;
    return ended;
}

void endBackgroundWorkOrExit(int exitCode)
{
    if (endBackgroundWork(kExitWaitMs))
        return;
    qCWarning(lcSystem) << "background work unfinished at exit ending process";
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace core
