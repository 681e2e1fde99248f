#include "core/thread/RetiredThreads.h"

#include "core/thread/BackgroundWork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QThread>

#include <utility>

namespace core {

namespace {

QMutex &retiredMutex()
{
    static QMutex mutex;
    return mutex;
}

QList<QPointer<QThread>> &retired()
{
    static QList<QPointer<QThread>> threads;
    return threads;
}

// The application object is going: no event loop will run the threads'
// deferred deletion any more, so the finished ones are deleted here. The end
// of all background work has waited for them just before.
void deleteFinishedAtExit()
{
    QList<QPointer<QThread>> threads;
    {
        QMutexLocker lock(&retiredMutex());
        threads = std::exchange(retired(), {});
    }
    for (const QPointer<QThread> &thread : std::as_const(threads)) {
        if (thread && thread->isFinished())
            delete thread.data();
    }
}

} // namespace

void retireThread(QThread *thread)
{
    if (!thread)
        return;
    // Deleted on the owner's thread once it has stopped; a thread that has
    // already stopped goes at the next turn of the event loop.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (thread->isFinished())
        thread->deleteLater();
    QMutexLocker lock(&retiredMutex());
    static bool exitWaitRegistered = false;
    if (!exitWaitRegistered) {
        // In this order: the end of background work, which the second
        // registers, runs before the deletion.
        qAddPostRoutine(deleteFinishedAtExit);
        addBackgroundWork({BackgroundKind::StopAndWait, {}, {}, waitForRetiredThreads});
        exitWaitRegistered = true;
    }
    retired().removeAll(QPointer<QThread>());
    retired().append(QPointer<QThread>(thread));
}

int runningRetiredThreads()
{
    QMutexLocker lock(&retiredMutex());
    int running = 0;
    for (const QPointer<QThread> &thread : std::as_const(retired())) {
        if (thread && thread->isRunning())
            ++running;
    }
    return running;
}

bool waitForRetiredThreads(int timeoutMs)
{
    QList<QPointer<QThread>> threads;
    {
        QMutexLocker lock(&retiredMutex());
        threads = retired();
    }
    const QDeadlineTimer deadline(timeoutMs);
    bool all = true;
    for (const QPointer<QThread> &thread : std::as_const(threads)) {
        if (thread && !thread->wait(deadline))
            all = false;
    }
    return all;
}

} // namespace core
