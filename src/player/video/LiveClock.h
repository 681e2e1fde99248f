#pragma once

#include "engine/vlc/VlcTrackTypes.h"

#include <QString>
#include <QStringList>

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
// the streams that need it. A live stream is opened with its sender's clock.
// One the player's relay reads (every http and https one) is opened again
// with the clock from its timestamps as soon as the relay saw, in the bytes
// it passed on, a channel of stills whose clock references ride on the
// stills (engine/relay/TsStillMarker.h, which also ends each still as soon as it
// is whole), and opened so at once the next time; any other is opened again
// so once it is seen waiting for its clock (below).

// The media option that has libVLC take a stream's clock from its timestamps.
QString clockFromTimestampsOption();

// libVLC's own buffering for a network stream when no option sets one.
constexpr qint64 kEngineDefaultCachingMs = 1000;

// How long libVLC buffers a stream before its decoders may run, in ms: the
// caching its options set, "network-caching" for a network stream and
// "live-caching" for a capture, the longer of the two since either may be the
// one that applies. `engineOptions` are the engine's own ("--key=value" or
// "key=value"), `mediaOptions` the stream's (":key=value"), which win over
// the engine's; of one key named twice the later wins, as in libVLC. A key no
// option names counts with libVLC's default.
qint64 streamCachingMs(const QStringList &engineOptions, const QStringList &mediaOptions);

// The longest gap between the clock references of a channel that libVLC
// plays on its own clock: one with a still picture every 5 s and its clock
// references on the pictures. Its first still is whole, and libVLC's
// buffering over, once the second comes; opened with its clock from its
// timestamps it would show no picture at all.
constexpr qint64 kLongestOwnClockGapMs = 5000;

// How long libVLC may hold the decoders of a stream whose clock moves at
// least every kLongestOwnClockGapMs, with a caching of `cachingMs`: its
// buffering ends at the first clock reference at least the caching past the
// first, so at a whole number of such gaps, and never before the second.
qint64 longestClockHoldMs(qint64 cachingMs);

// Watches the statistics of a live stream that has shown no picture yet, and
// tells when libVLC waits for a clock reference that does not come.
//
// libVLC decodes the first sound of a stream at once and then holds its
// decoders while it buffers, until its clock has moved by the stream's
// caching, reporting its progress as the buffering percentage at each clock
// reference. A stream waiting for its clock shows: the sound decoder started
// and then stood still, the buffering percentage did not move, and the
// stream kept sending, for longer than any stream whose clock moves is held
// (longestClockHoldMs) and a margin past it. A stream slow to come moves its
// percentage as it comes, and one that stops sending is not waiting for a
// clock; neither is taken for one. A silent stream has no sound whose
// timestamps could serve.
class ClockWaitWatch
{
public:
    // `marginMs`: how long past the longest hold the wait must last.
    explicit ClockWaitWatch(qint64 marginMs)
        : m_marginMs(marginMs)
    {}

    // Forgets the stream and its caching: the next opened one starts afresh.
    void reset();
    // The caching of the stream watched (streamCachingMs); until it is set,
    // no wait is told.
    bool hasCaching() const { return m_cachingMs >= 0; }
    void setCachingMs(qint64 cachingMs);
    // How long the stream must stand still to count as waiting; -1 until the
    // caching is known.
    qint64 waitMs() const;
    // One statistics beat at `nowMs`; true once the wait above is seen (and
    // at each later beat while it lasts).
    bool note(const StatsSnapshot &stats, qint64 nowMs);

private:
    qint64 m_marginMs;
    qint64 m_cachingMs = -1;
    int m_decodedAudio = 0;
    float m_bufferPercent = -1.0f;
    qint64 m_readBytes = 0;
    // When the sound decoder or the buffering last moved, and whether the
    // stream sent more since then; -1 until the decoder started.
    qint64 m_stillSinceMs = -1;
    bool m_sentSince = false;
};

} // namespace player
