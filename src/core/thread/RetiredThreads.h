#pragma once

class QThread;

// Work leaves the GUI thread in one of five ways; pick by what the work keeps
// and who may wait for it:
//
// 1. A worker object on a thread of its own (QThread, moveToThread, queued
//    calls): jobs that run in order and keep thread-bound state between them,
//    above all a SQLite connection (storage::SyncWorker, the guide worker,
//    xui::SearchWorker) or libVLC's media swaps. The owner never waits for
//    it: it asks the thread to quit and hands it to core::retireThread below.
//    The player's swap thread alone is joined by its owner, because libVLC is
//    torn down right after it.
// 2. media::startWorkerThread: one run of a worker that can block where no
//    cancel reaches (FFmpeg opening a stream, a DNS lookup) and whose owner,
//    a dialog, may close first. The owner cancels and stops listening; the
//    worker and its thread are deleted together on the GUI thread, which
//    keeps the owner's QPointer valid until then.
// 3. QtConcurrent::run with a QFutureWatcher, on the global pool or a pool of
//    the service: a self-contained job that hands one value back to the GUI
//    thread (decoding a picture, parsing a playlist, converting an answer)
//    and shares nothing with it while it runs.
// 4. QThreadPool::start: a job without an answer (returning freed memory),
//    or a pool of one thread of the caller's own where queued jobs must land
//    in order (the offline playlist list's writer).
// 5. std::thread (or QThread::create) started and joined inside one
//    function: one computation split over cores, or a blocking call that
//    needs a thread without queued work of its own (the redirect check).
//    Never outlives the call.
namespace core {

// Lets an owner stop a worker thread without waiting for it. The thread is
// asked to quit by the caller; from here on it deletes itself once it has
// finished. Threads still running when the application object goes are
// waited for there, at most `exitWaitMs` in total, so no thread outlives the
// objects it uses. The program itself ends them earlier, within the one
// bound of all background work (ExitWork.h). Needs an application object:
// its event loop deletes the thread.
void retireThread(QThread *thread);

// Threads handed to retireThread() that have not finished yet.
int runningRetiredThreads();

// Waits for every retired thread, at most `timeoutMs` in total; true when all
// have finished. Runs by itself when the application object is destroyed.
bool waitForRetiredThreads(int timeoutMs);

inline constexpr int kRetiredThreadExitWaitMs = 5000;

} // namespace core
