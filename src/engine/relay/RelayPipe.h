#pragma once

#include "core/net/ByteQueue.h"

#include <QByteArray>

#include <condition_variable>
#include <mutex>

// The bytes of one answer of the stream relay on their way to the engine
// inside the process (StreamRelay.h): the relay's thread writes the answer
// (its status line, headers and body) and the engine's access module reads
// it, with no socket between them. The relay writes no more once
// kMaxUnsentBytes wait unread, so what the pipe holds stays within that
// bound and one block read from the provider.
namespace net {

class RelayPipe
{
public:
    // The relay's side.
    void write(QByteArray bytes);
    qint64 unsent() const;
    // Whether the engine still reads this answer.
    bool readerOpen() const;
    // Waits at most `waitMs` until the engine has taken some of the unsent
    // bytes or let go of the answer.
    void waitUntilTaken(int waitMs);
    // Nothing more follows what was written.
    void end();
    // Nothing more is read: what was written and not yet taken is dropped,
    // and the engine's next read finds the answer's end (the stream was
    // stopped).
    void cut();

    // The engine's side: at most `maxSize` bytes into `data`; the count, 0 at
    // the answer's end, or -1 when none came within `waitMs`.
    qint64 read(char *data, qint64 maxSize, int waitMs);
    // The engine is done with the answer: the relay stops writing it.
    void closeReader();
    // Ends the engine's wait under way (or its next one) at once, with no
    // bytes: the engine is being stopped and looks whether it should give up.
    void interrupt();

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    ByteQueue m_queue;
    quint64 m_taken = 0;
    bool m_ended = false;
    bool m_readerClosed = false;
    bool m_interrupted = false;
};

} // namespace net
