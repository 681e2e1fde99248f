/*
 * Passes one answer from a writing to a reading thread, with the head, the byte queue and the
 * flags all under one mutex. Both sides wait on the same condition variable, so each change wakes
 * all waiters and each rechecks its own condition.
 */
#include "engine/relay/RelayPipe.h"

#include <chrono>

namespace net {

void RelayPipe::answer(RelayAnswerHead head)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_readerClosed)
            return;
        m_head = std::move(head);
    }
    m_changed.notify_all();
}

int RelayPipe::takeHead(RelayAnswerHead *head, int waitMs)
{
    std::unique_lock lock(m_mutex);
    if (!m_changed.wait_for(lock, std::chrono::milliseconds(waitMs),
                            [&] { return m_head || m_ended || m_interrupted; }))
        return -1;
    // The head is looked at before the end, so an answer that has already ended still yields it.
    // It is copied and stays in place.
    if (m_head) {
        *head = *m_head;
        return 1;
    }
    if (m_ended)
        return 0;
    // Clearing the flag makes one interrupt() end one wait; it stays set if a head or the end was
    // returned instead.
    m_interrupted = false;
    return -1;
}

void RelayPipe::write(QByteArray bytes)
{
    if (bytes.isEmpty())
        return;
    {
        std::lock_guard lock(m_mutex);
        if (m_readerClosed)
            return;
        m_queue.append(std::move(bytes));
    }
    m_changed.notify_all();
}

qint64 RelayPipe::unsent() const
{
    std::lock_guard lock(m_mutex);
    return m_queue.size();
}

bool RelayPipe::readerOpen() const
{
    std::lock_guard lock(m_mutex);
    return !m_readerClosed;
}

void RelayPipe::waitUntilTaken(int waitMs)
{
    std::unique_lock lock(m_mutex);
    // The count shows that a read took place even if new bytes have since brought the queue back
    // to its old size.
    const quint64 taken = m_taken;
    m_changed.wait_for(lock, std::chrono::milliseconds(waitMs),
                       [&] { return m_taken != taken || m_readerClosed || m_queue.size() == 0; });
}

void RelayPipe::end()
{
    {
        std::lock_guard lock(m_mutex);
        m_ended = true;
    }
    m_changed.notify_all();
}

void RelayPipe::cut()
{
    {
        std::lock_guard lock(m_mutex);
        m_ended = true;
        // Nothing written from now on reaches the engine either.
        m_readerClosed = true;
        m_queue = ByteQueue();
    }
    m_changed.notify_all();
}

qint64 RelayPipe::read(char *data, qint64 maxSize, int waitMs)
{
    std::unique_lock lock(m_mutex);
    if (!m_changed.wait_for(lock, std::chrono::milliseconds(waitMs),
                            [&] { return m_queue.size() > 0 || m_ended || m_interrupted; }))
        return -1;
    // Queued bytes and the end go before an interrupt: with bytes waiting the flag stays set and
    // ends a later wait that finds the queue empty.
    if (m_interrupted && m_queue.size() == 0 && !m_ended) {
        m_interrupted = false;
        return -1;
    }
    const qint64 moved = m_queue.read(data, maxSize);
    if (moved > 0) {
        ++m_taken;
        // Unlocked first, so that a woken writer does not run straight into a mutex still held
        // here.
        lock.unlock();
        m_changed.notify_all();
    }
    return moved;
}

void RelayPipe::closeReader()
{
    {
        std::lock_guard lock(m_mutex);
        m_readerClosed = true;
        m_queue = ByteQueue();
    }
    m_changed.notify_all();
}

void RelayPipe::interrupt()
{
    {
        std::lock_guard lock(m_mutex);
        m_interrupted = true;
    }
    m_changed.notify_all();
}

} // namespace net
