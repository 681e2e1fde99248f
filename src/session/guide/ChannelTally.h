#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>

namespace guide {

// The distinct channel ids of a guide, as its programmes are written, kept to
// a bound. Each channel id costs the import its text more than once and an
// entry in more than one table (here, and in the table of what is on air
// that the store builds), whatever few programmes it has: a guide of
// millions of channels of one tiny programme each would hold gigabytes. Once
// the channel ids taken in cost kMaxBytes, a channel id not seen before is
// refused and its programmes are skipped; the channels already taken keep
// every programme. A real guide lists tens of thousands of channels, far
// below the bound.
class ChannelTally
{
public:
    static constexpr qint64 kMaxBytes = qint64(64) << 20;

    explicit ChannelTally(qint64 maxBytes = kMaxBytes)
        : m_maxBytes(maxBytes)
    {}

    // Whether a programme of `channel` is kept: the channel was taken in
    // before, or it still fits and is taken in now.
    bool admit(QByteArrayView channel);

    // Channels taken in.
    qsizetype count() const { return m_channels.size(); }
    // Programmes refused (their channels are not kept: that is the point).
    qint64 refusedProgrammes() const { return m_refusedProgrammes; }

    // What one channel id is counted at: its bytes here, its text in the
    // on-air table's builder (UTF-16: up to twice the bytes), and the
    // entries of both tables.
    static qint64 cost(qsizetype bytes) { return 3 * qint64(bytes) + 256; }

private:
    QSet<QByteArray> m_channels;
    QByteArray m_last; // a guide lists a channel's programmes in a run
    bool m_lastAdmitted = false;
    qint64 m_bytes = 0;
    const qint64 m_maxBytes;
    qint64 m_refusedProgrammes = 0;
};

} // namespace guide
