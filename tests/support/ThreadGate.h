#pragma once

#include <QSemaphore>

#include <atomic>

namespace testsupport {

// Holds a background thread at one point until the test lets it go: the
// first hold() after arm() signals `reached` and waits (at most `waitMs`)
// for release().
struct ThreadGate
{
    explicit ThreadGate(int waitMs)
        : waitMs(waitMs)
    {}

    // On the background thread.
    void hold()
    {
        if (!armed.exchange(false))
            return;
        reached.release();
        released.tryAcquire(1, waitMs);
    }
    void arm() { armed = true; }
    void release() { released.release(); }

    const int waitMs;
    QSemaphore reached;
    QSemaphore released;
    std::atomic_bool armed{false};
};

} // namespace testsupport
