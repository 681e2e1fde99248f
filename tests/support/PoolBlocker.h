#pragma once

#include <QSemaphore>

class QThreadPool;

namespace testsupport {

// Occupies a thread pool (the global one unless another is named) with one
// waiting task, so that a job handed to the pool visibly waits until
// unblock(). The pool's former size comes back on destruction.
class PoolBlocker
{
public:
    explicit PoolBlocker(QThreadPool *pool = nullptr);
    ~PoolBlocker();
    PoolBlocker(const PoolBlocker &) = delete;
    PoolBlocker &operator=(const PoolBlocker &) = delete;

    void unblock();

private:
    QThreadPool *m_pool;
    QSemaphore m_gate;
    int m_previousMax;
    bool m_released = false;
};

} // namespace testsupport
