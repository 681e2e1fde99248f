#pragma once

// The engine started the way the app's main window starts it when it is
// built (its plug-ins read on a thread of its own), for tests and benchmarks
// of what comes after.

#include "engine/vlc/EnginePreload.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace testsupport {

// Starts it and waits until its instance is made; false when it failed.
inline bool startEngineAhead(int timeoutMs = 60000)
{
    using player::engine_preload::State;
    player::engine_preload::start();
    QElapsedTimer waited;
    waited.start();
    while (player::engine_preload::state() == State::Loading && waited.elapsed() < timeoutMs) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return player::engine_preload::state() == State::Ready;
}

} // namespace testsupport
