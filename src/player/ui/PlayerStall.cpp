// A stream that stops delivering pictures while the engine still says it
// plays: a server that stops sending without closing the connection leaves
// libVLC waiting for data with the last picture on screen. The player watches
// the decoder's counts, shows buffering after a few seconds without progress,
// and when none comes before the connect watchdog's deadline it runs the
// recovery a dropped stream gets.
#include "player/ui/Player.h"

#include "core/log/LogCategories.h"
#include "player/video/VideoSurface.h"

#include <QTimer>

namespace player {

void Player::armPictureStallWatch()
{
    // Only a stream that showed pictures can stop showing them; a cast plays
    // elsewhere and decodes nothing here.
    if (m_shutDown || m_awaitingFirstFrame || m_paused || m_castTransition || !m_castDevice.isEmpty() ||
        isStoppedState()) {
        m_pictureStallTimer->stop();
        return;
    }
    m_pictureStallTimer->start(m_timing.pictureStallMs);
}

void Player::notePictureProgress(const StatsSnapshot &stats)
{
    // libVLC shows the last picture again and again while it waits for data,
    // so delivered pictures say nothing; decoded ones do. Decoded sound counts
    // too: a stream whose picture is a still while its sound plays is alive.
    if (!stats.valid)
        return;
    const bool progress =
        stats.decodedVideo != m_decodedVideoSeen || stats.decodedAudio != m_decodedAudioSeen;
    m_decodedVideoSeen = stats.decodedVideo;
    m_decodedAudioSeen = stats.decodedAudio;
    if (!progress)
        return;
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
                                         .arg(m_timing.pictureStallMs)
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
