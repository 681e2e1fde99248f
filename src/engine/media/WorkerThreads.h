#pragma once

#include <QObject>
#include <QThread>

namespace media {

namespace detail {
// Creates the thread, moves the worker onto it and registers both so that
// they are deleted on the GUI thread once the thread has ended.
QThread *prepareWorkerThread(QObject *worker);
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
// on the GUI thread. When the application quits, the threads still running
// get one bounded wait (waitForWorkerThreads).
template <typename Worker, typename... Args>
QThread *startWorkerThread(Worker *worker, void (Worker::*done)(Args...))
{
    QThread *thread = detail::prepareWorkerThread(worker);
    QObject::connect(thread, &QThread::started, worker, &Worker::run);
    QObject::connect(worker, done, thread, &QThread::quit, Qt::DirectConnection);
    thread->start();
    return thread;
}

// How long the application waits at quit for worker threads that still run.
inline constexpr int kWorkerExitWaitMs = 2000;

// Waits for the worker threads that still run, all together at most
// timeoutMs; true when none is left running. GUI thread only. Threads that
// still run afterwards are left alone (never destroyed while running).
bool waitForWorkerThreads(int timeoutMs);

// Number of worker threads started and not yet cleaned up. GUI thread only.
int workerThreadCount();

} // namespace media
