#include "player/video/LiveClock.h"

namespace player {

QString clockFromTimestampsOption()
{
    return QStringLiteral(":no-ts-trust-pcr");
}

void ClockWaitWatch::reset()
{
    m_decodedAudio = 0;
    m_readBytes = 0;
    m_stillSinceMs = -1;
    m_sentSince = false;
}

bool ClockWaitWatch::note(const StatsSnapshot &stats, qint64 nowMs)
{
    if (!stats.valid)
        return false;
    if (stats.decodedVideo > 0) {
        // Pictures are decoded: whatever the clock does, the stream plays.
        m_stillSinceMs = -1;
        return false;
    }
    if (stats.decodedAudio != m_decodedAudio) {
        m_decodedAudio = stats.decodedAudio;
        m_readBytes = stats.readBytes;
        m_stillSinceMs = stats.decodedAudio > 0 ? nowMs : -1;
        m_sentSince = false;
        return false;
    }
    if (stats.readBytes > m_readBytes)
        m_sentSince = true;
    m_readBytes = stats.readBytes;
    return m_stillSinceMs >= 0 && m_sentSince && nowMs - m_stillSinceMs >= m_waitMs;
}

} // namespace player
