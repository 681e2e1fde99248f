#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

namespace livetest {

// Runs one tick of a repeating timer now, whatever its interval, so a test
// steps a chunked fill one tick at a time. The timer must be running.
inline bool tick(QTimer *timer)
{
    if (!timer->isActive())
        return false;
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
    return true;
}

// Keeps a running timer from firing by itself (it stays active).
inline void hold(QTimer *timer)
{
    if (timer->isActive())
        timer->start(24 * 3600 * 1000);
}

} // namespace livetest
