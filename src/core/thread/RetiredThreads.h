#pragma once

class QThread;

// Work leaves the GUI thread on a thread, a pool or a writer that registers
// with the one owner of background work (BackgroundWork.h) as one of its
// three kinds, so that every end of the program ends it in one bounded call:
//
// - Drain first: the person's writers (storage::UserWriter), one thread per
//   playlist file that writes what the person made in order. The end writes
//   what they hold before it stops anything.
// - Stop and wait: a worker object on a thread of its own (QThread,
//   moveToThread, queued calls) for jobs that run in order and keep
//   thread-bound state, above all a SQLite connection (storage::SyncWorker,
//   the guide worker, xui::SearchWorker); its owner asks the thread to quit
//   and hands it to retireThread() below, never waiting for it. Each such
//   thread is also handed to the owner as it starts, with core::ownThread()
//   (OwnedThread.h), so that an end that comes while it runs (the display
//   gone) stops it and waits for it: these workers, the workers of
//   media::startWorkerThread, which can block where no cancel reaches, and
//   the engine preload. Old players
//   still stopping inside libVLC (engine/vlc/VlcPlayerRetirement.h) and the
//   image cache's decodes register through addExitWork() (ExitWork.h).
// - Thread pool: QtConcurrent::run with a QFutureWatcher, or
//   QThreadPool::start, for self-contained jobs (decoding a picture, parsing
//   a playlist, returning freed memory) on the global pool, which the owner
//   registers itself, or on a pool of a service or a part that registers it
//   with addThreadPool(); a pool that lives as long as the process is never
//   destroyed, so no static destructor joins its threads.
//
// Two ways never outlive their owner and need no registration: the player's
// swap thread, joined by its owner because libVLC is torn down right after
// it, and a std::thread (or QThread::create) started and joined inside one
// function. No static destructor joins a thread.
namespace core {

// Lets an owner stop a worker thread without waiting for it. The thread is
// asked to quit by the caller; from here on it deletes itself once it has
// finished. The end of background work waits for it within its one bound,
// so no thread outlives the objects it uses. Needs an application object:
// its event loop deletes the thread.
void retireThread(QThread *thread);

// Threads handed to retireThread() that have not finished yet.
int runningRetiredThreads();

// Waits for every retired thread, at most `timeoutMs` in total; true when all
// have finished. The end of background work calls it.
bool waitForRetiredThreads(int timeoutMs);

inline constexpr int kRetiredThreadExitWaitMs = 5000;

} // namespace core
