#include "imagecache/LongDecodes.h"

#include <QThreadPool>

namespace imagecache {

const QElapsedTimer &LongDecodes::Start::clock()
{
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started;
}

LongDecodes::LongDecodes(QThreadPool *pool, QObject *parent)
    : QObject(parent)
    , m_pool(pool)
{
    Start::clock(); // the shared clock starts before any decode can mark on it
    m_timer.setInterval(kLongAfterMs / 5);
    connect(&m_timer, &QTimer::timeout, this, &LongDecodes::check);
}

std::shared_ptr<LongDecodes::Start> LongDecodes::track(int *id)
{
    *id = ++m_nextId;
    auto start = std::make_shared<Start>();
    m_running.insert(*id, Running{start, false});
    if (!m_timer.isActive())
        m_timer.start();
    return start;
}

void LongDecodes::finished(int id)
{
    const auto it = m_running.constFind(id);
    if (it == m_running.constEnd())
        return;
    if (it->widened) {
        // The thread lent to this decode goes back: the pool's own size holds again.
        m_pool->reserveThread();
        --m_extra;
    }
    m_running.erase(it);
    if (m_running.isEmpty())
        m_timer.stop();
}

void LongDecodes::check()
{
    const qint64 now = Start::clock().elapsed();
    for (auto it = m_running.begin(); it != m_running.end() && m_extra < kMaxExtraThreads; ++it) {
        const qint64 started = it->start->m_startedMs.load(std::memory_order_acquire);
        if (it->widened || started < 0 || now - started < kLongAfterMs)
            continue;
        // Without a reservation to give back, this lets one more job run at once.
        m_pool->releaseThread();
        it->widened = true;
        ++m_extra;
    }
}

} // namespace imagecache
