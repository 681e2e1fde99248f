#pragma once

#include <QObject>
#include <QThread>

#include <functional>

namespace media {

namespace detail {
// Creates the thread, moves the worker onto it and registers both so that
// they are deleted on the GUI thread once the thread has ended. The thread
// is owned by the program's end from its start: `cancel` asks the worker to
// stop, and the end waits for the thread within its one bound.
QThread *prepareWorkerThread(QObject *worker, std::function<void()> cancel);
} // namespace detail

// Runs a media worker (scene sheet, stream information) on a new thread: the
// worker's run() starts with the thread, the thread quits when `done` is
// emitted, and worker and thread are deleted on the GUI thread after the
// thread has ended. Call on the GUI thread with a worker that has no parent.
//
// The owner keeps a QPointer to the worker and, when it closes, calls
// requestCancel() through it and stops listening: it never waits. FFmpeg
// honours the cancel at its next check, but a DNS lookup cannot be
// interrupted, so a worker may outlive its dialog by a few seconds and ends
// by itself; the pointer stays valid until then because the deletion happens
// on the GUI thread. When the program ends, however it ends, the threads
// still running are asked to cancel and waited for by the one owner of
// background work (core/thread/BackgroundWork.h), within its one bound.
template <typename Worker, typename... Args>
QThread *startWorkerThread(Worker *worker, void (Worker::*done)(Args...))
{
    QThread *thread = detail::prepareWorkerThread(worker, [worker] { worker->requestCancel(); });
    QObject::connect(thread, &QThread::started, worker, &Worker::run);
    QObject::connect(worker, done, thread, &QThread::quit, Qt::DirectConnection);
    thread->start();
    return thread;
}

// Waits for the worker threads that still run, all together at most
// timeoutMs; true when none is left running. GUI thread only. Threads that
// still run afterwards are left alone (never destroyed while running).
bool waitForWorkerThreads(int timeoutMs);

// Number of worker threads started and not yet cleaned up. GUI thread only.
int workerThreadCount();

} // namespace media
