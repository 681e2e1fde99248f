// A stream that stops delivering pictures while the engine still says it
// plays: a server that stops sending without closing the connection leaves
// libVLC waiting for data with the last picture on screen. The player watches
// the decoder's counts, shows buffering after a few seconds without progress,
// and when none comes before the connect watchdog's deadline it runs the
// recovery a dropped stream gets.
//
// Slow is not dead: a radio channel shows one still picture every few seconds
// while its sound plays. Sound and a moving clock count as progress, and the
// time allowed without progress grows with the stream's own pace: libVLC
// reports the decoder's counts and the clock of such a stream in steps, one
// per picture, so the longest step seen sets how long a quiet spell may last.
//
// Before its first quiet spell a silent stream of stills looks like a steady
// one that has just stalled: its first picture came, and the clock moved once
// more as libVLC settled. Only a steady stream shows the decoder at work at
// every statistics beat, so until that is seen or a step is measured the
// stream gets the cap, the slowest pace accepted.
//
// What a stream showed last decides: the decoder at work at two beats in a
// row makes it steady again, watched at the floor; a declared stall that the
// stream ends by itself makes it a stream of that pace. A stream of stills
// whose first pictures were decoded at two beats in a row (a provider or a
// busy machine that delivers them so) is called stalled once, not before
// every still after; a steady stream that stalled is watched at the floor
// again as soon as it shows two beats of work.
#include "player/ui/Player.h"

#include "core/log/LogCategories.h"
#include "player/video/VideoSurface.h"

#include <QTimer>

#include <algorithm>

namespace player {

namespace {

// A stall is declared after this many of the stream's own steps without
// anything new, but never later than the cap (Timing::pictureStallCapMs):
// past it, a stream is treated as stalled however slow it is.
constexpr qint64 kStallSteps = 3;
// The statistics come once a second: a steady stream shows progress at each
// of them, and a gap up to twice that is the beat's own jitter, not a pace.
constexpr qint64 kSteadyGapMs = 2000;

} // namespace

int Player::pictureStallMs() const
{
    const qint64 floor = m_timing.pictureStallMs;
    const qint64 cap = std::max<qint64>(floor, m_timing.pictureStallCapMs);
    if (m_progressPaceMs == 0 && !m_steadyProgressSeen)
        return int(cap);
    return int(std::clamp(kStallSteps * m_progressPaceMs, floor, cap));
}

bool Player::mediaProgressedWithin(qint64 ms) const
{
    return m_lastProgressMs >= 0 && nowMs() - m_lastProgressMs < ms;
}

void Player::armPictureStallWatch()
{
    // Only a stream that showed pictures can stop showing them; a cast plays
    // elsewhere and decodes nothing here.
    if (m_shutDown || m_awaitingFirstFrame || m_paused || m_castTransition || !m_castDevice.isEmpty() ||
        isStoppedState()) {
        m_pictureStallTimer->stop();
        return;
    }
    m_pictureStallTimer->start(pictureStallMs());
}

void Player::notePictureProgress(const StatsSnapshot &stats)
{
    // libVLC shows the last picture again and again while it waits for data,
    // so delivered pictures say nothing; decoded ones do. Decoded or played
    // sound counts too: a stream whose picture is a still while its sound
    // plays is alive.
    if (!stats.valid)
        return;
    const bool picture = stats.decodedVideo != m_decodedVideoSeen;
    const bool sound =
        stats.decodedAudio != m_decodedAudioSeen || stats.playedAudioBuffers != m_playedAudioSeen;
    m_decodedVideoSeen = stats.decodedVideo;
    m_decodedAudioSeen = stats.decodedAudio;
    m_playedAudioSeen = stats.playedAudioBuffers;
    if (!picture && !sound)
        return;
    // The clock may move twice for one still picture; the decoder's counts
    // moving at two beats in a row after the first picture mean a steady
    // stream, whose stall the floor catches.
    const qint64 now = nowMs();
    if (!m_awaitingFirstFrame && m_lastDecodedMs >= 0 && now - m_lastDecodedMs <= kSteadyGapMs) {
        m_steadyProgressSeen = true;
        m_progressPaceMs = 0;
    }
    m_lastDecodedMs = now;
    noteMediaProgress();
}

void Player::noteMediaProgress()
{
    const qint64 now = nowMs();
    if (m_lastProgressMs >= 0 && now - m_lastProgressMs > kSteadyGapMs) {
        if (m_pictureStalled) {
            // The stream ended the stall by itself: it is as slow as that,
            // until it shows the decoder at work at every beat again.
            m_steadyProgressSeen = false;
            m_progressPaceMs = now - m_lastProgressMs;
        } else {
            m_progressPaceMs = std::max(m_progressPaceMs, now - m_lastProgressMs);
        }
    }
    m_lastProgressMs = now;
    endPictureStall();
    armPictureStallWatch();
}

void Player::onPictureStall()
{
    // The engine may have reported buffering itself; the decoder decides.
    if (m_shutDown || m_userStopped || m_paused || m_awaitingFirstFrame || m_pictureStalled ||
        (m_state != Playing && m_state != Buffering) || m_castTransition || !m_castDevice.isEmpty())
        return;
    qCWarning(lcPlayer).noquote() << QStringLiteral("no new picture for %1ms, buffering live=%2 %3")
                                         .arg(pictureStallMs())
                                         .arg(isLiveStream() ? QStringLiteral("true")
                                                             : QStringLiteral("false"),
                                              statsSummary());
    m_pictureStalled = true;
    updateBufferingVisibility();
    // Buffering arms the connect watchdog: its deadline ends the wait.
    if (m_state == Buffering)
        m_connectWatchdog->start(m_timing.connectWatchdogMs);
    setPlaybackState(Buffering);
}

void Player::endPictureStall()
{
    if (!m_pictureStalled)
        return;
    m_pictureStalled = false;
    qCInfo(lcPlayer) << "pictures resumed after a stall";
    updateBufferingVisibility();
    if (m_state == Buffering && !m_engineBuffering)
        setPlaybackState(m_paused ? Paused : Playing);
}

void Player::onPictureStallDeadline()
{
    m_pictureStalled = false;
    m_pictureStallTimer->stop();
    if (isLiveStream()) {
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("live stream stalled, recovering %1").arg(statsSummary());
        handleLiveInterruption();
        return;
    }
    qCWarning(lcPlayer).noquote()
        << QStringLiteral("stream stalled position=%1 duration=%2").arg(m_position).arg(m_duration);
    m_surface->stop();
    showDroppedConnectionError(tr("The stream stopped sending data."));
}

} // namespace player
