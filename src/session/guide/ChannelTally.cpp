/*
 * Decides, programme by programme, whether a guide entry is kept, caching the current channel's
 * verdict and count so that the hash is touched only when the channel changes.
 */
#include "session/guide/ChannelTally.h"

namespace guide {

bool ChannelTally::admit(QByteArrayView channel)
{
    if (m_last.isNull() || QByteArrayView(m_last) != channel) {
        // Until now the finished run's count was in m_lastKept alone; without this write a channel
        // that comes back later would resume from an outdated count.
        if (m_lastAdmitted)
            m_channels[m_last] = m_lastKept;
        m_last = channel.toByteArray();
        const auto known = m_channels.constFind(m_last);
        if (known != m_channels.cend()) {
            m_lastAdmitted = true;
            m_lastKept = *known;
        } else if (m_bytes + cost(channel.size()) <= m_maxBytes) {
            m_bytes += cost(channel.size());
            m_channels.insert(m_last, 0);
            m_lastAdmitted = true;
            m_lastKept = 0;
        } else {
            m_lastAdmitted = false;
        }
    }
    if (!m_lastAdmitted) {
        ++m_refusedProgrammes;
        return false;
    }
    if (m_lastKept >= m_maxProgrammesPerChannel) {
        ++m_pastChannelBound;
        return false;
    }
    ++m_lastKept;
    return true;
}

} // namespace guide
