#pragma once

#include "core/thread/BackgroundWork.h"

#include <functional>

class QThread;

namespace core {

// Hands a thread to the one owner of background work (BackgroundWork.h) from
// its start: call it before QThread::start(). At the program's end, however
// it comes (the quit, a signal, exit() when the display goes), `stop` runs on
// the ending thread to ask the thread's work to end soon (a cancel flag,
// quit()), and the end waits for the thread within its one bound, before
// exit handlers and static destructors tear down what the thread still uses.
// The registration goes with the thread object, which is deleted on the
// thread that ends the program (the GUI thread), never while the end waits.
// An owner whose `stop` uses an object that may go before the thread (it
// hands the thread to retireThread()) removes the registration with the id
// returned (removeBackgroundWork) before that object goes.
BackgroundWorkId ownThread(QThread *thread, std::function<void()> stop = {});

} // namespace core
