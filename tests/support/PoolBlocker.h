#pragma once

#include <QSemaphore>

namespace testsupport {

// Occupies the global thread pool with one waiting task, so that a job handed
// to the pool visibly waits until unblock(). The pool's former size comes back
// on destruction.
class PoolBlocker
{
public:
    PoolBlocker();
    ~PoolBlocker();
    PoolBlocker(const PoolBlocker &) = delete;
    PoolBlocker &operator=(const PoolBlocker &) = delete;

    void unblock();

private:
    QSemaphore m_gate;
    int m_previousMax;
    bool m_released = false;
};

} // namespace testsupport
