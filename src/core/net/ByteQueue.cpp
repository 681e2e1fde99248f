/*
 * Queues blocks whole and copies them out from the front, m_frontPos marking what is already read.
 */
#include "core/net/ByteQueue.h"

#include <algorithm>
#include <cstring>

namespace net {

void ByteQueue::append(QByteArray bytes)
{
    if (bytes.isEmpty())
        return;
    m_size += bytes.size();
    m_blocks.push_back(std::move(bytes));
}

qint64 ByteQueue::read(char *data, qint64 maxSize)
{
    qint64 moved = 0;
    // From blocks of 4 and 6 bytes, reading 7 drops the first and leaves m_frontPos at 3 and
    // m_size at 3.
    while (moved < maxSize && !m_blocks.empty()) {
        const QByteArray &front = m_blocks.front();
        const qsizetype take = qsizetype(std::min<qint64>(maxSize - moved, front.size() - m_frontPos));
        std::memcpy(data + moved, front.constData() + m_frontPos, size_t(take));
        moved += take;
        m_frontPos += take;
        if (m_frontPos == front.size()) {
            m_blocks.pop_front();
            m_frontPos = 0;
        }
    }
    m_size -= moved;
    return moved;
}

} // namespace net
