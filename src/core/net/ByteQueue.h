#pragma once

#include <QByteArray>

#include <deque>

namespace net {

// Bytes kept as the blocks they came in and read from the front: growing it
// never copies what it holds, so its memory is what it holds, never twice
// that while one large array moves to a larger one.
class ByteQueue
{
public:
    void append(QByteArray bytes);
    qint64 size() const { return m_size; }
    // Moves at most maxSize bytes from the front to `data`; the count moved.
    qint64 read(char *data, qint64 maxSize);

private:
    std::deque<QByteArray> m_blocks;
    qsizetype m_frontPos = 0;
    qint64 m_size = 0;
};

} // namespace net
