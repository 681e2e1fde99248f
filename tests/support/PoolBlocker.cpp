/*
 * Fills a pool by capping it at one thread and parking a task on a semaphore.
 */
#include "support/PoolBlocker.h"

#include <QThreadPool>

namespace testsupport {

PoolBlocker::PoolBlocker(QThreadPool *pool)
    : m_pool(pool ? pool : QThreadPool::globalInstance())
    , m_previousMax(m_pool->maxThreadCount())
{
    m_pool->setMaxThreadCount(1);
    m_pool->start([this] { m_gate.acquire(); });
}

PoolBlocker::~PoolBlocker()
{
    unblock();
    // The parked task uses this object's semaphore, so it must end before the members go.
    m_pool->waitForDone();
    m_pool->setMaxThreadCount(m_previousMax);
}

void PoolBlocker::unblock()
{
    if (!m_released) {
        m_released = true;
        m_gate.release();
    }
}

} // namespace testsupport
