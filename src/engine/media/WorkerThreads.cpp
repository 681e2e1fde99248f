#include "engine/media/WorkerThreads.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSet>

namespace media {

namespace {

// Worker threads not yet cleaned up. Touched on the GUI thread only: threads
// are registered by their starter and removed by the queued clean-up.
QSet<QThread *> &runningThreads()
{
    static QSet<QThread *> threads;
    return threads;
}

void installExitWaitOnce()
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    installed = true;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     [] { waitForWorkerThreads(kWorkerExitWaitMs); });
}

} // namespace

namespace detail {

QThread *prepareWorkerThread(QObject *worker)
{
    auto *thread = new QThread;
    thread->setObjectName(QStringLiteral("media-worker"));
    worker->moveToThread(thread);
    runningThreads().insert(thread);
    installExitWaitOnce();

    // Queued onto the GUI thread: the owner's QPointer to the worker is read
    // there too, so it never sees a half-deleted worker.
    QObject::connect(thread, &QThread::finished, QCoreApplication::instance(), [thread, worker] {
        thread->wait(); // finished is emitted just before the thread's last step
        delete worker;
        runningThreads().remove(thread);
        delete thread;
    });
    return thread;
}

} // namespace detail

bool waitForWorkerThreads(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    bool allEnded = true;
    for (QThread *thread : std::as_const(runningThreads())) {
        if (!thread->wait(deadline))
            allEnded = false;
    }
    return allEnded;
}

int workerThreadCount()
{
    return int(runningThreads().size());
}

} // namespace media
