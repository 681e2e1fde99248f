/*
 * Queues byte arrays and hands their bytes out in order as one stream, without joining the pieces.
 */
#include "core/net/PieceBuffer.h"

#include <algorithm>
#include <cstring>

namespace net {

void PieceBuffer::append(QByteArray bytes)
{
    if (bytes.isEmpty())
        return;
    // Counted before the move, which gives the content away.
    m_size += bytes.size();
    m_pieces.push_back(std::move(bytes));
}

qint64 PieceBuffer::read(char *data, qint64 maxSize)
{
    qint64 moved = 0;
    while (moved < maxSize && !m_pieces.empty()) {
        const QByteArray &front = m_pieces.front();
        // With pieces of 3 and 5 bytes, a read of 4 takes 3, drops the first piece, takes 1 and
        // leaves m_frontPos at 1.
        const qsizetype take = qsizetype(std::min<qint64>(maxSize - moved, front.size() - m_frontPos));
        std::memcpy(data + moved, front.constData() + m_frontPos, size_t(take));
        moved += take;
        m_frontPos += take;
        if (m_frontPos == front.size()) {
            m_pieces.pop_front();
            m_frontPos = 0;
        }
    }
    m_size -= moved;
    return moved;
}

} // namespace net
