#pragma once

#include "core/net/ByteQueue.h"

#include <QByteArray>

#include <condition_variable>
#include <mutex>
#include <optional>

// One answer of the stream relay on its way to the engine inside the process
// (StreamRelay.h): the relay's thread hands over the answer's head as a value
// and writes its body, and the engine's access module takes both, with no
// socket and no HTTP text between them. The relay writes no more once
// kMaxUnsentBytes wait unread, so what the pipe holds stays within that
// bound and one block read from the provider.
namespace net {

// What the engine's reader takes of an answer besides its body.
struct RelayAnswerHead
{
    int status = 0;
    qint64 length = -1;  // the body's length, -1 when not known
    qint64 start = 0;    // a partial answer's first byte
    bool ranges = false; // the server takes byte ranges
    QByteArray contentType;
};

class RelayPipe
{
public:
    // The relay's side. The head comes first, once; then the body.
    void answer(RelayAnswerHead head);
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
    // as is what is written later, and the engine's next read finds the
    // answer's end (the stream was stopped). Any thread.
    void cut();

    // The engine's side: the answer's head, waited for at most `waitMs`: 1
    // with it in `head`, 0 when the answer ended without one, -1 when none
    // came (or the wait was interrupted).
    int takeHead(RelayAnswerHead *head, int waitMs);
    // At most `maxSize` bytes of the body into `data`; the count, 0 at the
    // answer's end, or -1 when none came within `waitMs`.
    qint64 read(char *data, qint64 maxSize, int waitMs);
    // The engine is done with the answer: the relay stops writing it.
    void closeReader();
    // Ends the engine's wait under way (or its next one) at once, with no
    // bytes: the engine is being stopped and looks whether it should give up.
    void interrupt();

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<RelayAnswerHead> m_head;
    ByteQueue m_queue;
    quint64 m_taken = 0;
    bool m_ended = false;
    bool m_readerClosed = false;
    bool m_interrupted = false;
};

} // namespace net
