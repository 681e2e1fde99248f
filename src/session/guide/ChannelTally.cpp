#include "session/guide/ChannelTally.h"

namespace guide {

bool ChannelTally::admit(QByteArrayView channel)
{
    if (!m_last.isNull() && QByteArrayView(m_last) == channel) {
        if (!m_lastAdmitted)
            ++m_refusedProgrammes;
        return m_lastAdmitted;
    }
    m_last = channel.toByteArray();
    if (m_channels.contains(m_last)) {
        m_lastAdmitted = true;
    } else if (m_bytes + cost(channel.size()) <= m_maxBytes) {
        m_bytes += cost(channel.size());
        m_channels.insert(m_last);
        m_lastAdmitted = true;
    } else {
        m_lastAdmitted = false;
        ++m_refusedProgrammes;
    }
    return m_lastAdmitted;
}

} // namespace guide
