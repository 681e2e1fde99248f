#include "engine/media/WorkerThreads.h"

#include "core/thread/OwnedThread.h"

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

} // namespace

namespace detail {

QThread *prepareWorkerThread(QObject *worker, std::function<void()> cancel)
{
    auto *thread = new QThread;
    thread->setObjectName(QStringLiteral("media-worker"));
    worker->moveToThread(thread);
    runningThreads().insert(thread);
    // The worker goes just before its thread, on the thread that ends the
    // program: while the thread object exists, so does the worker.
    core::ownThread(thread, std::move(cancel));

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
