#pragma once

#include "session/guide/ProgrammeBuffer.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace guide {

// Hands parsed programmes from the thread that parses the guide to the
// thread that writes them, a buffer of a few blocks at a time, so the two
// run side by side. At most `maxQueued` buffers wait: a parser ahead of the
// writer waits for it, and the guide is never held whole in memory. The
// writer abandons the pipe when it stops early; the parser then stops too.
class ProgrammePipe
{
public:
    explicit ProgrammePipe(std::size_t maxQueued)
        : m_maxQueued(maxQueued)
    {}

    // Parser side: queues `buffer` (waits while the queue is full); dropped
    // once the pipe is abandoned.
    void push(ProgrammeBuffer &&buffer);
    // Parser side: no more buffers will come.
    void close();

    // Writer side: the next buffer, waiting for one; false once the pipe is
    // closed and empty (or abandoned).
    bool pop(ProgrammeBuffer &buffer);
    // Writer side: stops taking buffers; a waiting or later push returns at once.
    void abandon();

    bool isAbandoned() const;
    bool isClosed() const;
    // The programmes pushed so far.
    qsizetype pushedCount() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<ProgrammeBuffer> m_queue;
    const std::size_t m_maxQueued;
    qsizetype m_pushed = 0;
    bool m_closed = false;
    bool m_abandoned = false;
};

} // namespace guide
