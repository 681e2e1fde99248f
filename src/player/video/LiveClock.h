#pragma once

#include "engine/vlc/VlcTrackTypes.h"

#include <QString>

namespace player {

// Which clock libVLC follows for a live MPEG-TS stream.
//
// libVLC's MPEG-TS reader paces a program by the clock references its sender
// writes, and a sender writes them where it pleases: many put them on the
// picture's packets only. A radio channel with a still picture every 10 or 30
// seconds then has a clock that moves once per picture. libVLC holds its
// decoders until the clock has moved by its buffering time, so the sound is
// held until the second picture comes and is then dropped as late; no picture
// is decoded either, and the channel looks dead although it sends all along.
//
// Taking the clock from the timestamps of the sound and pictures themselves
// mends that, but changes how every other stream is paced, so it is kept for
// the streams that need it: a live stream is opened with its sender's clock,
// and only one seen waiting for it (below) is opened again with the clock
// taken from its timestamps.

// The media option that has libVLC take a stream's clock from its timestamps.
QString clockFromTimestampsOption();

// Watches the statistics of a live stream that has shown no picture yet, and
// tells when libVLC waits for a clock reference that does not come: the sound
// decoder started and then stood still while the stream kept sending, with no
// picture decoded, for `waitMs`. A stream whose clock moves has its sound
// decoded at every statistics beat once libVLC's buffering (about a second)
// is done; a silent stream has no sound whose timestamps could serve.
class ClockWaitWatch
{
public:
    explicit ClockWaitWatch(qint64 waitMs)
        : m_waitMs(waitMs)
    {}

    // Forgets the stream: the next opened one starts afresh.
    void reset();
    // One statistics beat at `nowMs`; true once the wait above is seen (and
    // at each later beat while it lasts).
    bool note(const StatsSnapshot &stats, qint64 nowMs);

private:
    qint64 m_waitMs;
    int m_decodedAudio = 0;
    qint64 m_readBytes = 0;
    // When the sound decoder last moved, and whether the stream sent more
    // since then; -1 until the decoder started.
    qint64 m_stillSinceMs = -1;
    bool m_sentSince = false;
};

} // namespace player
