#pragma once

#include <QSemaphore>

#include <atomic>

namespace testsupport {

// Holds a background thread at one point until the test lets it go: the
// first hold() after arm() signals `reached` and waits (at most `waitMs`)
// for release(). The cap only keeps a failing test from hanging: a test
// that finds `holding` false where it expects the thread held fails.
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
        holding = true;
        reached.release();
        released.tryAcquire(1, waitMs);
        holding = false;
    }
    void arm() { armed = true; }
    void release() { released.release(); }

    const int waitMs;
    QSemaphore reached;
    QSemaphore released;
    std::atomic_bool armed{false};
    // True while the background thread waits in hold().
    std::atomic_bool holding{false};
};

} // namespace testsupport
