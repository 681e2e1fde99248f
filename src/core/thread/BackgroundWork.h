#pragma once

#include <QDeadlineTimer>
#include <QtGlobal>

#include <functional>

class QThreadPool;

// The one owner of the program's background work, and the one way it ends.
//
// Every long-lived thread, pool and writer registers here as one of three
// kinds:
//
// - DrainFirst: work that holds what the person made and has not saved yet
//   (the person's writers, storage::UserWriter). At the end it is drained
//   before anything is stopped, so nothing it still writes loses a thread it
//   needs, and then it is stopped like the rest.
// - StopAndWait: threads that do work nobody needs once the program ends
//   (the threads handed to retireThread() or, from their start, to
//   ownThread(), old players still stopping inside libVLC, the image cache's
//   decodes). They are asked to stop and waited for.
// - ThreadPool: a QThreadPool whose jobs are waited for (the global pool is
//   registered here itself).
// The person's secrets, which the keychain worker writes, are drained first
// as the person's writes are.
//
// The program's end (app::runUntilQuit, after the window closed or a signal
// asked to quit) makes one call, endBackgroundWorkOrExit(): the first kind is
// drained, then every kind is stopped, all within kEndWaitMs. When something
// still runs after it, the process ends at once: the destructors of the
// application object and of static objects would otherwise wait for it
// without a bound, or tear down what it still uses. An end that does not pass
// there makes the same call by itself: the process's exit() (Qt's when its
// display goes) and the application object's destruction.
namespace core {

enum class BackgroundKind { DrainFirst, StopAndWait, ThreadPool };

// One piece of background work, as the program's end sees it.
struct BackgroundWork
{
    BackgroundKind kind = BackgroundKind::StopAndWait;
    // DrainFirst only: waits at most `remainingMs` for what it holds to be
    // written; true when nothing is left.
    std::function<bool(int remainingMs)> drain;
    // Asks the work to end soon; may be empty. Runs on the thread that ends
    // the program.
    std::function<void()> stop;
    // Waits at most `remainingMs` (0 or more) for the work to end; true when
    // none of it is left.
    std::function<bool(int remainingMs)> wait;
};

using BackgroundWorkId = quint64;

// Registers work to be ended with the program; any thread. The id is never 0.
BackgroundWorkId addBackgroundWork(BackgroundWork work);
// Registers a pool as BackgroundKind::ThreadPool. The pool must be removed
// before it is destroyed.
BackgroundWorkId addThreadPool(QThreadPool *pool);
// Forgets registered work (its owner is going); 0 and unknown ids do nothing.
void removeBackgroundWork(BackgroundWorkId id);

// Drains every DrainFirst work, then asks all work to stop and waits for it,
// all before `deadline`. The draining may take all but the last kStopShareMs
// of it. True when everything ended.
bool endBackgroundWork(QDeadlineTimer deadline);
bool endBackgroundWork(int timeoutMs);

// The one call of the program's end: returns when all background work ended
// before `deadline`, and otherwise ends the process at once with `exitCode`.
// The program's end starts the deadline once (endDeadline()) and spends it
// on everything it waits for, the person's writes included, so the whole
// end takes at most kEndWaitMs.
void endBackgroundWorkOrExit(int exitCode, QDeadlineTimer deadline);

// The bound of the whole end, and the part of it kept for stopping what is
// not drained.
inline constexpr int kStopShareMs = 1500;
inline constexpr int kEndWaitMs = 5000 + kStopShareMs;

// The one deadline of an end that starts now.
inline QDeadlineTimer endDeadline()
{
    return QDeadlineTimer(kEndWaitMs);
}

// The part of an end's deadline that the draining may spend.
inline QDeadlineTimer drainDeadline(QDeadlineTimer end)
{
    return end - kStopShareMs;
}

} // namespace core
