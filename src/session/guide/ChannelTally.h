#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

namespace guide {

// The distinct channel ids of a guide, as its programmes are written, kept to
// a bound. Each channel id costs the import its text more than once and an
// entry in more than one table (here, and in the table of what is on air
// that the store builds), whatever few programmes it has: a guide of
// millions of channels of one tiny programme each would hold gigabytes. Once
// the channel ids taken in cost kMaxBytes, a channel id not seen before is
// refused and its programmes are skipped; the channels already taken keep
// their programmes. A real guide lists tens of thousands of channels, far
// below the bound.
//
// A channel keeps at most kMaxProgrammesPerChannel programmes, its first in
// the document; the rest are skipped. A real channel has a few thousand in a
// guide's window (two weeks of five-minute programmes are 4,032); a guide
// of millions of tiny programmes on one channel would otherwise cost the
// import, the table of what is on air (which holds one channel's programmes
// at once) and every read of that channel in proportion.
class ChannelTally
{
public:
    static constexpr qint64 kMaxBytes = qint64(64) << 20;
    static constexpr qint64 kMaxProgrammesPerChannel = 50000;

    explicit ChannelTally(qint64 maxBytes = kMaxBytes,
                          qint64 maxProgrammesPerChannel = kMaxProgrammesPerChannel)
        : m_maxBytes(maxBytes)
        , m_maxProgrammesPerChannel(maxProgrammesPerChannel)
    {}

    // Whether a programme of `channel` is kept: the channel was taken in
    // before, or it still fits and is taken in now, and it has kept fewer
    // programmes than the bound.
    bool admit(QByteArrayView channel);

    // Channels taken in.
    qsizetype count() const { return m_channels.size(); }
    // Programmes refused: those of channels not kept, and those past a
    // channel's bound.
    qint64 refusedProgrammes() const { return m_refusedProgrammes + m_pastChannelBound; }
    // Of them, those past a channel's bound.
    qint64 programmesPastChannelBound() const { return m_pastChannelBound; }

    // What one channel id is counted at: its bytes here, its text in the
    // on-air table's builder (UTF-16: up to twice the bytes), and the
    // entries of both tables.
    static qint64 cost(qsizetype bytes) { return 3 * qint64(bytes) + 256; }

private:
    QHash<QByteArray, qint64> m_channels; // programmes kept by channel
    QByteArray m_last;                    // a guide lists a channel's programmes in a run
    bool m_lastAdmitted = false;
    qint64 m_lastKept = 0; // programmes of m_last kept, not yet in m_channels
    qint64 m_bytes = 0;
    const qint64 m_maxBytes;
    const qint64 m_maxProgrammesPerChannel;
    qint64 m_refusedProgrammes = 0;
    qint64 m_pastChannelBound = 0;
};

} // namespace guide
