#pragma once

class QThread;

namespace core {

// Lets an owner stop a worker thread without waiting for it. The thread is
// asked to quit by the caller; from here on it deletes itself once it has
// finished. Threads still running when the application object goes are
// waited for there, at most `exitWaitMs` in total, so no thread outlives the
// objects it uses.
void retireThread(QThread *thread);

// Threads handed to retireThread() that have not finished yet.
int runningRetiredThreads();

// Waits for every retired thread, at most `timeoutMs` in total; true when all
// have finished. Runs by itself when the application object is destroyed.
bool waitForRetiredThreads(int timeoutMs);

inline constexpr int kRetiredThreadExitWaitMs = 5000;

} // namespace core
