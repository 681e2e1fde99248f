/*
 * Tells when a live stream is stuck waiting for its clock. The caching read from the options gives
 * the longest normal hold, and that hold plus a margin is the wait ClockWaitWatch measures. The
 * watch compares each statistics beat with the one before, so beats must come in time order.
 */
#include "player/video/LiveClock.h"

#include <QHash>

#include <algorithm>

namespace player {

namespace {

// The caching options that may apply to a live stream, with libVLC's defaults.
struct CachingKey
{
    QLatin1String name;
    qint64 defaultMs;
};
constexpr CachingKey kCachingKeys[] = {
    {QLatin1String("network-caching"), kEngineDefaultCachingMs},
    {QLatin1String("live-caching"), 300},
};

// Records in `set` the caching values `options` name, later ones winning.
void readCaching(const QStringList &options, QHash<QString, qint64> &set)
{
    for (const QString &option : options) {
        QStringView text = QStringView(option).trimmed();
        // Strips the prefixes, so "--live-caching=500" and ":live-caching=500" give the same key.
        while (text.startsWith(u'-') || text.startsWith(u':'))
            text = text.mid(1);
        const qsizetype eq = text.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString key = text.left(eq).trimmed().toString().toLower();
        bool ok = false;
        const qint64 ms = text.mid(eq + 1).trimmed().toLongLong(&ok);
        // An unreadable or negative value is skipped and leaves an earlier valid one standing.
        if (!ok || ms < 0)
            continue;
        for (const CachingKey &k : kCachingKeys) {
            if (key == k.name)
                set.insert(key, ms);
        }
    }
}

} // namespace

QString clockFromTimestampsOption()
{
    return QStringLiteral(":no-ts-trust-pcr");
}

qint64 streamCachingMs(const QStringList &engineOptions, const QStringList &mediaOptions)
{
    QHash<QString, qint64> set;
    readCaching(engineOptions, set);
    // Read second, so that its inserts replace the engine's values.
    readCaching(mediaOptions, set);
    qint64 longest = 0;
    for (const CachingKey &k : kCachingKeys)
        longest = std::max(longest, set.value(k.name, k.defaultMs));
    return longest;
}

qint64 longestClockHoldMs(qint64 cachingMs)
{
    // Rounds up to whole gaps: 1000 ms gives one gap (5000 ms), 5001 ms gives two (10000 ms).
    const qint64 gaps = (std::max<qint64>(cachingMs, 0) + kLongestOwnClockGapMs - 1) / kLongestOwnClockGapMs;
    return std::max<qint64>(gaps, 1) * kLongestOwnClockGapMs;
}

void ClockWaitWatch::reset()
{
    m_cachingMs = -1;
    m_decodedAudio = 0;
    m_bufferPercent = -1.0f;
    m_readBytes = 0;
    m_stillSinceMs = -1;
    m_sentSince = false;
}

void ClockWaitWatch::setCachingMs(qint64 cachingMs)
{
    m_cachingMs = std::max<qint64>(cachingMs, 0);
}

qint64 ClockWaitWatch::waitMs() const
{
    return m_cachingMs < 0 ? -1 : longestClockHoldMs(m_cachingMs) + m_marginMs;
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
    // The percentage is libVLC's own figure, passed on unchanged: any change
    // at all is the clock moving.
    if (stats.decodedAudio != m_decodedAudio || stats.bufferPercent != m_bufferPercent) {
        m_decodedAudio = stats.decodedAudio;
        m_bufferPercent = stats.bufferPercent;
        m_readBytes = stats.readBytes;
        // The wait is timed only once sound was decoded; until then a change leaves it at -1.
        m_stillSinceMs = stats.decodedAudio > 0 ? nowMs : -1;
        m_sentSince = false;
        return false;
    }
    // Once set, this holds until the sound or the percentage moves again, so a beat without new
    // bytes does not undo it.
    if (stats.readBytes > m_readBytes)
        m_sentSince = true;
    m_readBytes = stats.readBytes;
    // With a caching of 1000 ms and a margin of 2000 ms, true from 7000 ms of standing still.
    return m_cachingMs >= 0 && m_stillSinceMs >= 0 && m_sentSince && nowMs - m_stillSinceMs >= waitMs();
}

} // namespace player
