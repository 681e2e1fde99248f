/*
 * Passes buffers through a bounded queue guarded by one mutex. A full-queue push() and an
 * empty-queue pop() sleep on the same condition variable, so each change wakes all waiters and
 * they recheck their own condition. After close(), pop() still drains what is queued, while
 * abandon() discards it.
 */
#include "session/guide/ProgrammePipe.h"

namespace guide {

void ProgrammePipe::push(ProgrammeBuffer &&buffer)
{
    if (buffer.isEmpty())
        return;
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_abandoned || m_queue.size() < m_maxQueued; });
    if (m_abandoned)
        return;
    // Counted before the move, which empties the buffer and would make this add 0.
    m_pushed += buffer.size();
    m_queue.push_back(std::move(buffer));
    m_changed.notify_all();
}

void ProgrammePipe::close()
{
    std::lock_guard lock(m_mutex);
    m_closed = true;
    m_changed.notify_all();
}

bool ProgrammePipe::pop(ProgrammeBuffer &buffer)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_abandoned || m_closed || !m_queue.empty(); });
    if (m_abandoned || m_queue.empty())
        return false;
    buffer = std::move(m_queue.front());
    m_queue.pop_front();
    m_changed.notify_all();
    return true;
}

void ProgrammePipe::abandon()
{
    std::lock_guard lock(m_mutex);
    m_abandoned = true;
    m_queue.clear();
    m_changed.notify_all();
}

bool ProgrammePipe::isAbandoned() const
{
    std::lock_guard lock(m_mutex);
    return m_abandoned;
}

bool ProgrammePipe::isClosed() const
{
    std::lock_guard lock(m_mutex);
    return m_closed;
}

qsizetype ProgrammePipe::pushedCount() const
{
    std::lock_guard lock(m_mutex);
    return m_pushed;
}

} // namespace guide
