#include "support/PoolBlocker.h"

#include <QThreadPool>

namespace testsupport {

PoolBlocker::PoolBlocker()
    : m_previousMax(QThreadPool::globalInstance()->maxThreadCount())
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QThreadPool::globalInstance()->start([this] { m_gate.acquire(); });
}

PoolBlocker::~PoolBlocker()
{
    unblock();
    QThreadPool::globalInstance()->waitForDone();
    QThreadPool::globalInstance()->setMaxThreadCount(m_previousMax);
}

void PoolBlocker::unblock()
{
    if (!m_released) {
        m_released = true;
        m_gate.release();
    }
}

} // namespace testsupport
