// Opening a stream and the playback state machine of the player.
#include "player/ui/Player.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/system/DisplaySleep.h"
#include "core/util/LogValue.h"
#include "engine/config/PlayerSettingsKeys.h"
#include "player/video/VideoSurface.h"

#include <QMetaEnum>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include <QUrl>
#include <algorithm>

namespace player {

namespace {

QString boolText(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// Share of a finite title that must have played for its end of stream to
// count as the end: an earlier end is a connection that dropped.
constexpr double kEndedShare = 0.95;

} // namespace

// A value with no enumerator has no key and valueToKey returns null; 42 would then be logged as
// "state42".
QString Player::stateName(int state)
{
    const char *key = QMetaEnum::fromType<PlaybackState>().valueToKey(state);
    return key ? QString::fromLatin1(key) : QStringLiteral("state%1").arg(state);
}

QString Player::statsSummary() const
{
    return QStringLiteral(
               "readBytes=%1 inBitrate=%2 decodedV=%3 decodedA=%4 lostV=%5 corrupted=%6 discont=%7")
        .arg(m_stats.readBytes)
        .arg(double(m_stats.inputBitrate), 0, 'f', 1)
        .arg(m_stats.decodedVideo)
        .arg(m_stats.decodedAudio)
        .arg(m_stats.lostPictures)
        .arg(m_stats.demuxCorrupted)
        .arg(m_stats.demuxDiscontinuity);
}

void Player::resetStats()
{
    m_stats = StatsSnapshot{};
    // With no stream the buffer counts as full, matching the 100 that applyStoppedCleanup gives
    // m_bufferPercent.
    m_stats.bufferPercent = 100.0f;
}

// Sets up what belongs to the title (context, rate, settings scope, resuming) and then hands over
// to the URL overload. The order matters: that overload reads m_context.kind and builds its
// deinterlace options from the settings loaded here.
void Player::play(const PlaybackContext &context)
{
    if (m_shutDown)
        return;
    if (context.url.isEmpty()) {
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("play ignored empty url name=%1").arg(util::logValue(context.title));
        return;
    }
    // A cast transition left on would make onStreamStopped ignore this stream's stop, and
    // onPlayingStarted skip its resume offer.
    m_castTransition = false;
    m_castTransitionTimer->stop();

    // Compared before m_context is overwritten. Playing the same URL again keeps the chosen
    // playback rate; a different one starts at normal speed.
    const bool newUrl = context.url != m_context.url;
    m_context = context;
    if (newUrl) {
        m_rate = 1.0f;
        m_chrome->setMenuRate(1.0f);
        emit playbackRateChanged(1.0f);
        emit streamKeyChanged(context.url);
    }
    m_reconnectAttempts = 0;
    setSettingsScope(context.settingsScope);

    // Only kinds 1 and 2 can resume, and the two ways exclude each other. With kind 1 and 90
    // seconds stored, autoResume sets a pending seek to 90 and no offer; without it the offer is
    // pending and the seek stays -1.
    const bool eligible = context.resumeSeconds > 0 && (context.kind == 1 || context.kind == 2);
    m_resumeOfferPending = eligible && !context.autoResume;
    m_pendingSeekSeconds = eligible && context.autoResume ? context.resumeSeconds : -1;
    hideCard(Card::Resume);

    play(context.url, context.title, context.mediaOptions);

    if (m_displayMode == Hidden)
        setDisplayMode(Embedded);
}

// Clears all traces of the previous stream, enters Connecting and schedules the real open for
// later. It does not touch m_reconnectAttempts or the pending resume, which belong to the title
// and are set by the context overload.
void Player::play(const QString &url, const QString &title, const QList<QString> &mediaOptions)
{
    if (m_shutDown || !m_surface)
        return;
    m_surface->setRenderSuspended(true);
    setTitle(title);
    m_chrome->clearNotice();
    m_chrome->setPosterActivated(true);
    hideCard(Card::Ended);

    m_endedOverlayDismissed = false;
    m_userStopped = false;
    m_endReached = false;
    m_reconnectInProgress = false;
    m_engineBuffering = false;
    m_paused = false;
    m_chrome->setPaused(false);
    m_openProgressSeen = false;
    m_awaitingFirstFrame = true;
    m_pictureStalled = false;
    m_pictureStallTimer->stop();
    m_decodedVideoSeen = 0;
    m_decodedAudioSeen = 0;
    m_playedAudioSeen = 0;
    m_clockWait.reset();
    m_lastProgressMs = -1;
    m_progressPaceMs = 0;
    m_steadyProgressSeen = false;
    m_lastDecodedMs = -1;
    m_positionMovedMs = -1;
    // Stays set until maybeFinishOpening finds that a picture or sound has arrived, buffering is
    // over and progress was seen.
    m_openingPhase = true;
    m_audioTracks.clear();
    m_subtitleTracks.clear();
    m_trackDetails.clear();
    resetStats();

    const int mode = (m_context.kind >= 1 && m_context.kind <= 3) ? m_context.kind : 0;
    m_chrome->setStreamInfoIdentity(mode, title, url);
    m_chrome->setAudioTracksAvailable(false);
    m_chrome->setSubtitleTracksAvailable(false);

    resetSeekDetection();

    m_chrome->setTrackLists({}, {});
    hideCard(Card::Tracks);
    m_errorKind = 0;
    m_errorDetail.clear();
    m_chrome->clearError();
    m_chrome->resetBufferingSpin();
    m_seekButtonsSettled = false;
    m_skipButtonsDelayTimer->stop();
    updateBufferingVisibility();

    setPlaybackState(Connecting);
    // Started here as well because setPlaybackState returns early when the state is already
    // Connecting. A second play during an open would otherwise inherit what is left of the first
    // one's deadline.
    m_connectWatchdog->start(m_timing.connectWatchdogMs);

    if (chromeAutoHides()) {
        showChrome();
        scheduleChromeHide();
    }

    qCInfo(lcPlayer).noquote()
        << QStringLiteral("play title=%1 url=%2").arg(util::logValue(title), logger::safeUrl(QUrl(url)));

    // Each play and each stop takes a new number, which makes any open still waiting in a timer
    // out of date.
    const qint64 generation = ++m_playGeneration;
    // Until deferredOpen runs, frames, positions and buffering reports can still come from the
    // previous stream. Their handlers return while this is set, so an old frame cannot pass for
    // the first one of the new stream.
    m_openPending = true;
    QStringList options = QStringList(mediaOptions) + deinterlaceMediaOptions();
    m_openedOnTimestampClock = opensOnTimestampClock(url);
    if (m_openedOnTimestampClock)
        options.append(clockFromTimestampsOption());
    QPointer<Player> self(this);
    // The lambda captures copies, so the open uses the values of this call even if another play
    // changes the members in the meantime.
    QTimer::singleShot(m_timing.openDeferMs, this, [self, generation, url, title, options] {
        if (self)
            self->deferredOpen(generation, url, title, options);
    });

    m_chrome->setVolume(m_volume);
    m_chrome->setMuted(m_muted);
    m_surface->setVolume(m_volume);
    m_surface->setMuted(m_muted);
    // Queued, so the volume and mute state are sent once more after the current call has returned
    // to the event loop.
    QMetaObject::invokeMethod(this, &Player::applyAudioOutputSettings, Qt::QueuedConnection);
}

// Makes the chrome and the engine follow m_volume and m_muted. It can be repeated freely, and is
// called again when playing starts and at the first frame.
void Player::applyAudioOutputSettings()
{
    if (m_shutDown)
        return;
    m_chrome->setVolume(m_volume);
    m_chrome->setMuted(m_muted);
    m_surface->setVolume(m_volume);
    m_surface->setMuted(m_muted);
}

void Player::deferredOpen(qint64 generation, const QString &url, const QString &title,
                          const QStringList &options)
{
    if (m_shutDown || !m_surface)
        return;
    // Two quick plays leave two timers: if the first took number 5 and the second 6, the first
    // finds 5 against 6 and gives up, so only the second stream opens.
    if (generation != m_playGeneration || m_userStopped) {
        qCInfo(lcPlayer).noquote()
            << QStringLiteral("play dispatch superseded title=%1").arg(util::logValue(title));
        return;
    }
    m_openPending = false;
    // Started at the open itself, so the measured latency leaves out the deliberate delay before
    // it.
    m_openTimer.start();
    m_surface->setLiveHint(isLiveStream());
    if (m_openForTesting)
        m_openForTesting(url, title, options);
    else
        m_surface->play(url, title, options);
}

void Player::stop()
{
    if (m_shutDown || !m_surface)
        return;
    // Cancels an open that is still waiting in its timer; deferredOpen sees the changed number.
    ++m_playGeneration;
    m_openPending = false;
    m_openingPhase = false;
    // Set before the engine is stopped, so that the stop report of a live stream is taken as the
    // user's wish and does not lead to handleLiveInterruption.
    m_userStopped = true;
    m_awaitingFirstFrame = false;
    m_engineBuffering = false;
    m_paused = false;
    m_openTimer.invalidate();
    m_seekDetectionTimer->stop();
    m_liveClockTimer->stop();
    m_errorKind = 0;
    m_errorDetail.clear();
    m_chrome->clearError();
    updateBufferingVisibility();
    m_surface->stop();
    // Idle has nothing to stop, and Error stays in place instead of turning into Stopped.
    if (m_state != Idle && m_state != Error)
        setPlaybackState(Stopped);
}

// Goes through stop() first, so an active stream passes through Stopped, with its cleanup and
// signal, before it becomes Idle. Code that listens for state changes sees both steps.
void Player::resetToIdle()
{
    if (m_shutDown)
        return;
    qCInfo(lcPlayer) << "reset to idle";
    m_chrome->clearActionMenuReturn();
    stop();
    for (Card c : {Card::Tracks, Card::Cast, Card::CastStatus, Card::ActionMenu, Card::VideoSettings,
                   Card::EpisodePicker, Card::Resume, Card::Ended, Card::StreamInfo})
        hideCard(c);
    m_chrome->resetStreamInfo();
    m_chrome->clearNotice();
    m_errorKind = 0;
    m_errorDetail.clear();
    m_chrome->clearError();
    setPlaybackState(Idle);
}

void Player::togglePause()
{
    if (!m_shutDown)
        m_surface->togglePause();
}

void Player::setVolume(int percent)
{
    if (m_shutDown)
        return;
    // Goes to the engine alone. m_volume keeps its value, and the next applyAudioOutputSettings
    // sends that one again.
    m_surface->setVolume(percent);
}

void Player::setMuted(bool muted)
{
    if (m_shutDown)
        return;
    m_surface->setMuted(muted);
}

void Player::toggleMute()
{
    onMuteToggleClicked();
}

// Muting is held as volume 0 plus the muted flag, with the old level kept in m_restoreVolume.
// Muting at 60 stores 60 and sets 0; the next click passes 60 to onVolumeSliderChanged. A slider
// dragged to 0 counts as muted too.
void Player::onMuteToggleClicked()
{
    if (m_shutDown)
        return;
    if (m_muted || m_volume == 0) {
        qCInfo(lcPlayer).noquote() << QStringLiteral("unmute restoring volume=%1").arg(m_restoreVolume);
        // With no usable level remembered, unmuting goes to 100, since restoring 0 would leave the
        // player silent.
        onVolumeSliderChanged(m_restoreVolume < 1 ? 100 : m_restoreVolume);
        return;
    }
    qCInfo(lcPlayer).noquote() << QStringLiteral("mute remembering volume=%1").arg(m_volume);
    // The stored volume is left as it was.
    m_restoreVolume = m_volume;
    m_volume = 0;
    m_muted = true;
    applyAudioOutputSettings();
}

void Player::onVolumeSliderChanged(int percent)
{
    if (m_shutDown)
        return;
    // Levels run from 0 to 125, so 140 becomes 125 and a negative value becomes 0.
    m_volume = std::clamp(percent, 0, 125);
    // Zero is neither remembered nor saved: unmuting returns to the last audible level. Starting
    // the timer again on each change keeps a drag from writing the settings at every step.
    if (percent > 0) {
        m_restoreVolume = m_volume;
        m_volumeSavePending = true;
        m_volumeSaveTimer->start();
    }
    m_muted = m_volume == 0;
    applyAudioOutputSettings();
}

void Player::saveVolumeNow()
{
    if (!m_volumeSavePending)
        return;
    m_volumeSaveTimer->stop();
    m_volumeSavePending = false;
    // Writes the last audible level rather than m_volume, which may be 0 by now if the player was
    // muted before the save came due.
    QSettings().setValue(QLatin1String(player::settings_keys::kVolume), m_restoreVolume);
}

// The single place where m_state changes. Everything that hangs on the state follows from here:
// display sleep, chrome, watchdog, cleanup and the signal. Setting the current state again does
// nothing, so none of these effects runs twice.
void Player::setPlaybackState(PlaybackState s)
{
    if (s == m_state)
        return;
    qCDebug(lcPlayer).noquote() << QStringLiteral("state %1 to %2").arg(stateName(m_state), stateName(s));
    // Assigned before the side effects because they read it: applyStoppedCleanup, for one, decides
    // by it whether the position is kept.
    m_state = s;

    if (s == Ended && !isLiveStream() && !m_shutDown)
        m_surface->blackOut();
    updateIdleLogo();
    const bool active = s == Connecting || s == Playing || s == Paused || s == Buffering;
    m_chrome->setTrackDelayAvailable(active);
    if (m_config.keepChromeWhenStopped) {
        if (isStoppedState()) {
            m_chromeHideTimer->stop();
            showChrome();
        } else {
            scheduleChromeHide();
        }
    }
    // m_displayHeld pairs each retain with one release. The display is held only while playing, so
    // pausing or buffering lets it go until playback continues.
    if (s == Playing) {
        if (!m_displayHeld) {
            power::retainDisplay();
            m_displayHeld = true;
        }
    } else if (m_displayHeld) {
        power::releaseDisplay();
        m_displayHeld = false;
    }
    if (s == Playing || s == Stopped || s == Ended || s == Error) {
        const bool posterWasVisible = cardVisible(Card::Poster);
        hideCard(Card::Poster);
        updateIdleLogo();
        if (s == Playing && posterWasVisible) {
            showChrome();
            scheduleChromeHide();
        }
    }
    // Connecting and Buffering each get a full new deadline on entry.
    if (s == Connecting || s == Buffering)
        m_connectWatchdog->start(m_timing.connectWatchdogMs);
    else if (s == Playing && m_awaitingFirstFrame) {
        // The engine plays before anything was seen or heard: the deadline
        // the open started keeps running, so a stream in which nothing ever
        // plays ends in the time-out card instead of a black screen.
        if (!m_connectWatchdog->isActive())
            m_connectWatchdog->start(m_timing.connectWatchdogMs);
    } else
        m_connectWatchdog->stop();
    if (s == Playing) {
        if (!m_seekButtonsSettled && !m_skipButtonsDelayTimer->isActive())
            m_skipButtonsDelayTimer->start(m_timing.skipButtonsDelayMs);
        // Reaching Playing counts as progress, so a stream whose clock has not moved yet can still
        // finish its opening phase.
        m_openProgressSeen = true;
        maybeFinishOpening();
    }
    // Runs before the signal, so listeners find tracks, seek state and statistics already cleared.
    if (isStoppedState())
        applyStoppedCleanup();
    syncEndedOverlay();
    // A failed stream has nothing to pause: the button offers to play it
    // again in every preset, and also after an end where the preset asks.
    if (m_chrome->hasControlBar())
        m_chrome->setPlayPauseRestartMode(s == Error ||
                                          (m_config.controlBar.restartOnEnd && (s == Stopped || s == Ended)));
    // Nothing plays while idle: the button offers Play, not Pause.
    if (s == Idle)
        m_chrome->setPaused(true);
    // Sent last, when the members and the chrome agree with the new state; a slot may call back
    // into the player.
    emit playbackStateChanged(s);
}

// Acts once for each open. It is reached by a presented frame or, through onPositionChanged, by a
// moving clock, so a stream with sound only gets here too.
void Player::markFirstFramePresented()
{
    if (!m_awaitingFirstFrame)
        return;
    qCInfo(lcPlayer) << "first frame presented";
    m_awaitingFirstFrame = false;
    m_reconnectInProgress = false;
    m_stableSinceMs = nowMs();
    armPictureStallWatch();
    maybeFinishOpening();
    updateBufferingVisibility();
    applyAudioOutputSettings();
}

// Called wherever one of its conditions may have come true; whichever call finds them all met ends
// the phase. The order in which first frame, end of buffering and progress arrive therefore does
// not matter.
void Player::maybeFinishOpening()
{
    if (!m_openingPhase || m_awaitingFirstFrame || m_engineBuffering || !m_openProgressSeen)
        return;
    m_openingPhase = false;
    // Valid only between deferredOpen and the first completion, so each open reports its latency
    // at most once, and one cut short by stop() reports none.
    if (m_openTimer.isValid()) {
        const qint64 ms = m_openTimer.elapsed();
        m_openTimer.invalidate();
        qCInfo(lcPlayer).noquote() << QStringLiteral("opening phase complete latency=%1ms").arg(ms);
        emit openLatencyMeasured(ms);
    } else {
        qCInfo(lcPlayer) << "opening phase complete";
    }
    updateBufferingVisibility();
}

// Runs from setPlaybackState on entering a stopped state. m_errorKind has to be set before that
// change, since kind 3, a dropped connection, is what keeps the position and duration.
void Player::applyStoppedCleanup()
{
    hideCard(Card::AutoNext);
    // A finite title that dropped before its end keeps its place for resuming;
    // one that ended keeps its final place, since the Ended report that
    // follows is judged by it (a title watched to its end is forgotten). The
    // next play starts both from 0 again.
    if (m_errorKind != 3 && m_state != Ended) {
        m_position = 0;
        m_duration = 0;
    }
    m_seekResolved = false;
    m_seekFinite = false;
    m_dvrActive = false;
    m_seekButtonsSettled = false;
    m_seekDetectionTimer->stop();
    m_liveClockTimer->stop();
    m_skipButtonsDelayTimer->stop();
    m_chrome->resetSeek();
    updateSeekButtonsVisibility();
    // A resume that was not used by now is dropped, so it cannot reach the next stream.
    m_resumeOfferPending = false;
    m_pendingSeekSeconds = -1;
    hideCard(Card::Resume);
    resetStats();
    m_trackDetails.clear();
    m_bufferPercent = 100.0f;
    m_awaitingFirstFrame = false;
    m_openingPhase = false;
    m_openProgressSeen = false;
    m_engineBuffering = false;
    m_pictureStalled = false;
    m_pictureStallTimer->stop();
    updateBufferingVisibility();
    m_audioTracks.clear();
    m_subtitleTracks.clear();
    m_chrome->setAudioTracksAvailable(false);
    m_chrome->setSubtitleTracksAvailable(false);
    m_chrome->setTrackLists({}, {});
    hideCard(Card::Tracks);
    m_chrome->clearStreamInfoDynamic();
}

void Player::onFramePresented()
{
    // Until the deferred open has run, a frame can only belong to the previous stream.
    if (m_openPending)
        return;
    // A channel of stills opened on its sender's clock before the relay
    // could tell is opened again before its first picture counts as playing.
    if (m_awaitingFirstFrame && reopenIfClockRidesOnStills())
        return;
    if (m_paintOpaqueUntilFrame) {
        m_paintOpaqueUntilFrame = false;
        update();
    }
    recoverLivePlaybackIfNeeded();
    markFirstFramePresented();
    emit framePresented();
}

void Player::onErrorMessage(const QString &message)
{
    qCCritical(lcPlayer).noquote()
        << QStringLiteral("playback error detail=%1 %2").arg(util::logValue(message), statsSummary());
    // The kind and detail are stored before the state changes to Error, because the cleanup reads
    // the kind. Kind 1 does not keep the position.
    if (hasCard(Card::Error)) {
        m_errorKind = 1;
        m_errorDetail = message;
        refreshPlayerErrorOverlay();
        m_chrome->layoutChildren();
    }
    m_awaitingFirstFrame = false;
    m_openingPhase = false;
    m_engineBuffering = false;
    updateBufferingVisibility();
    setPlaybackState(Error);
}

void Player::onConnectWatchdog()
{
    // A picture stall has its own handling; the general time-out below is for streams that give
    // nothing at all.
    if (m_pictureStalled && m_state == Buffering) {
        onPictureStallDeadline();
        return;
    }
    // Playing without a first frame counts as stalled, and so does any state in which a frame is
    // awaited and the engine is not playing. A paused stream that already showed a picture does
    // not, and the watchdog then does nothing.
    const bool stalledBeforeFirstFrame =
        m_awaitingFirstFrame && (m_state == Playing || !m_surface->isPlaying());
    if (m_state != Buffering && m_state != Connecting && !stalledBeforeFirstFrame)
        return;
    // Sound that plays or a clock that moves: the pictures are slow (a radio
    // channel's still), the stream is not dead. Wait another round.
    if (mediaProgressedWithin(m_timing.connectWatchdogMs)) {
        qCInfo(lcPlayer).noquote() << QStringLiteral("connect watchdog waits, media advancing state=%1 %2")
                                          .arg(stateName(m_state), statsSummary());
        m_connectWatchdog->start(m_timing.connectWatchdogMs);
        return;
    }
    qCCritical(lcPlayer).noquote()
        << QStringLiteral("connect watchdog tripped state=%1 %2").arg(stateName(m_state), statsSummary());
    if (hasCard(Card::Error)) {
        m_errorKind = 2;
        m_errorDetail.clear();
        refreshPlayerErrorOverlay();
        m_chrome->layoutChildren();
    }
    m_awaitingFirstFrame = false;
    m_engineBuffering = false;
    updateBufferingVisibility();
    // The engine itself reported no failure and may still be trying, so it is stopped here before
    // the error state is set.
    m_surface->stop();
    setPlaybackState(Error);
}

void Player::onPlayingStarted()
{
    recoverLivePlaybackIfNeeded();
    // Buffering outranks pause: if both flags are set, the state is Buffering, and
    // onBufferingChanged moves on to Paused when the data has arrived.
    if (m_state == Buffering || m_state == Connecting)
        setPlaybackState(m_engineBuffering ? Buffering : (m_paused ? Paused : Playing));
    applyAudioOutputSettings();
    // The settings loaded for the playlist, and the rate, reach the engine here.
    reapplyVideoSettings();
    // After a cast transition the title simply goes on, so no resume offer is made for it.
    if (m_castTransition) {
        endCastTransition();
        m_resumeOfferPending = false;
        return;
    }
    // Casting resumes with the cast card; nothing starts a cast transition here.
    offerResume();
}

void Player::onPausedChanged(bool p)
{
    // The button follows the engine in every state, while the flag and the state change only for a
    // stream that is under way.
    m_chrome->setPaused(p);
    if (m_state == Idle || m_state == Connecting || m_state == Stopped || m_state == Ended ||
        m_state == Error)
        return;
    m_paused = p;
    if (p)
        m_pictureStallTimer->stop();
    else
        armPictureStallWatch();
    // Resuming while the engine still buffers leads to Buffering and not to Playing.
    if (p && (m_state == Playing || m_state == Buffering))
        setPlaybackState(Paused);
    else if (!p && m_state == Paused)
        setPlaybackState(m_engineBuffering ? Buffering : Playing);
}

void Player::onBufferingChanged(bool b)
{
    if (m_openPending)
        return;
    m_engineBuffering = b;
    if (!b)
        maybeFinishOpening();
    updateBufferingVisibility();
    if (m_state == Idle || m_state == Connecting || m_state == Stopped || m_state == Ended ||
        m_state == Error)
        return;
    // m_paused remembers what buffering interrupted, so a stream paused before it returns to
    // Paused and does not start to play.
    if (b && (m_state == Playing || m_state == Paused))
        setPlaybackState(Buffering);
    else if (!b && m_state == Buffering)
        setPlaybackState(m_paused ? Paused : Playing);
}

// A percentage can only lead into Buffering. Reaching 100 does not lead out again; that is left to
// onBufferingChanged.
void Player::onBufferingPercentChanged(float p)
{
    m_bufferPercent = p;
    emit bufferingPercentChanged(p);
    if (p < 100.0f && (m_state == Playing || m_state == Paused))
        setPlaybackState(Buffering);
    if (cardVisible(Card::StreamInfo))
        m_chrome->setStreamInfoBufferPercent(m_state == Buffering ? p : 100.0f);
}

void Player::onMutedChanged(bool m)
{
    // Shows as muted if either the engine or the player says so; an engine report of "not muted"
    // cannot clear the player's own mute.
    m_chrome->setMuted(m || m_muted);
}

double Player::playedPosition() const
{
    // libVLC's clock of a title stops where its reading stopped: without a
    // sound track that is seconds before the last pictures, which still
    // play. The time the decoder went on after the clock stood still is
    // played time too.
    double played = m_position;
    // Example: the clock stopped at 95 s, its last move came at 10000 ms and the last decoding at
    // 14000 ms. At rate 1.5 those 4 seconds add 6, which gives 101. A value of -1 means the clock
    // has not moved yet, and nothing is added.
    if (m_positionMovedMs >= 0 && m_lastDecodedMs > m_positionMovedMs)
        played += double(m_lastDecodedMs - m_positionMovedMs) / 1000.0 * double(m_rate);
    return played;
}

bool Player::finiteEndIsEarly() const
{
    // With a duration of 100 s, an end at 90 is early and one at 96 is not. A duration of 1 s or
    // less is taken as unknown and never counts as early.
    return m_duration > 1.0 && playedPosition() < kEndedShare * m_duration;
}

void Player::markFiniteEnd()
{
    // A title that ended was played to its end, whatever the last reported
    // position: it is then remembered as finished, not as a place to resume.
    if (m_duration > 1.0 && m_position < m_duration) {
        m_position = m_duration;
        if (presentedAsFinite())
            m_chrome->setSeekPosition(m_duration);
    }
}

void Player::showDroppedConnectionError(const QString &detail)
{
    qCWarning(lcPlayer).noquote() << QStringLiteral(
                                         "stream dropped before its end position=%1 duration=%2 %3")
                                         .arg(m_position)
                                         .arg(m_duration)
                                         .arg(statsSummary());
    // Set before setPlaybackState(Error), whose cleanup keeps position and duration for this kind,
    // so the title can be resumed where it broke off.
    m_errorKind = 3;
    m_errorDetail = detail.isEmpty() ? tr("The connection closed before the end of the title.") : detail;
    refreshPlayerErrorOverlay();
    m_chrome->layoutChildren();
    m_awaitingFirstFrame = false;
    m_openingPhase = false;
    m_engineBuffering = false;
    updateBufferingVisibility();
    setPlaybackState(Error);
}

void Player::onStreamEndReached()
{
    const bool live = isLiveStream();
    if (!live) {
        qCInfo(lcPlayer).noquote() << QStringLiteral("stream ended state=%1").arg(stateName(m_state));
        // Outside these states the end is only logged, so a late report cannot turn Stopped or
        // Error into Ended.
        if (m_state == Playing || m_state == Paused || m_state == Buffering) {
            if (finiteEndIsEarly()) {
                showDroppedConnectionError();
                return;
            }
            // The end is marked and the position moved to the full duration before the state
            // changes, because whatever reacts to Ended judges the title by that position.
            m_endReached = true;
            markFiniteEnd();
            setPlaybackState(Ended);
        }
        return;
    }
    qCWarning(lcPlayer).noquote() << QStringLiteral("live stream end reached, source closed state=%1 %2")
                                         .arg(stateName(m_state), statsSummary());
    handleLiveInterruption();
}

void Player::onStreamStopped()
{
    if (m_castTransition) {
        qCDebug(lcPlayer) << "stream stopped during cast transition; engine restart handles it";
        return;
    }
    const bool live = isLiveStream();
    // These branches only choose the wording and level of the log; the handling follows after
    // them.
    if (m_userStopped) {
        qCDebug(lcPlayer).noquote() << QStringLiteral("stream stopped reason=user state=%1 live=%2")
                                           .arg(stateName(m_state), boolText(live));
    } else if (m_state == Ended || m_state == Error) {
        qCDebug(lcPlayer).noquote() << QStringLiteral("stream stopped reason=%1 state=%2 live=%3")
                                           .arg(m_state == Error ? QStringLiteral("error")
                                                                 : QStringLiteral("ended"),
                                                stateName(m_state), boolText(live));
    } else {
        qCWarning(lcPlayer).noquote() << QStringLiteral("stream stopped unexpectedly state=%1 live=%2 %3")
                                             .arg(stateName(m_state), boolText(live), statsSummary());
    }
    if (live && !m_endReached) {
        // If the engine is already playing again, the report belongs to an earlier run and is
        // ignored.
        if (m_surface->isPlaying())
            return;
        if (!m_userStopped && m_state != Error)
            handleLiveInterruption();
        return;
    }
    if (m_state == Playing || m_state == Paused || m_state == Buffering) {
        // A stop that came without an end report gets the same early-end test, so a lost
        // connection is not remembered as a finished title.
        if (!m_endReached && finiteEndIsEarly()) {
            showDroppedConnectionError();
            return;
        }
        if (!live)
            markFiniteEnd();
        setPlaybackState(Ended);
    }
}

void Player::onPositionChanged(double x)
{
    if (m_openPending)
        return;
    // A clock past 0.05 s proves that something plays, even when no picture ever comes, and so
    // stands in for the first frame.
    if (x > 0.05) {
        if (m_awaitingFirstFrame)
            markFirstFramePresented();
        if (!m_openProgressSeen) {
            m_openProgressSeen = true;
            maybeFinishOpening();
        }
    }
    // A clock that moves on while playing is progress, whatever the pictures do.
    if (x > m_position)
        m_positionMovedMs = nowMs();
    if (x > 0.05 && x > m_position && (m_state == Playing || m_state == Buffering))
        noteMediaProgress();
    // Stored only now, because the checks before it compare the new position with the previous
    // one.
    m_position = x;
    if (presentedAsFinite())
        m_chrome->setSeekPosition(x);
    // Auto-next follows the position with the episode row.
}

void Player::onAudioTracksChanged(const QList<AudioTrack> &tracks)
{
    // Late reports are dropped after a stop; they would refill the lists that applyStoppedCleanup
    // has just emptied.
    if (isStoppedState())
        return;
    m_audioTracks = tracks;
    // An empty list does not take the button away again. Only a new play or the cleanup does that,
    // so a list that is briefly empty causes no flicker.
    if (!tracks.isEmpty())
        m_chrome->setAudioTracksAvailable(true);
    m_chrome->setTrackLists(m_audioTracks, m_subtitleTracks);
}

void Player::onSubtitleTracksChanged(const QList<SubtitleTrack> &tracks)
{
    if (isStoppedState())
        return;
    m_subtitleTracks = tracks;
    if (!tracks.isEmpty())
        m_chrome->setSubtitleTracksAvailable(true);
    m_chrome->setTrackLists(m_audioTracks, m_subtitleTracks);
}

void Player::onStatsChanged(const StatsSnapshot &stats)
{
    if (isStoppedState())
        return;
    m_stats = stats;
    m_bufferPercent = stats.bufferPercent;
    notePictureProgress(stats);
    noteClockWait(stats);
    if (cardVisible(Card::StreamInfo)) {
        m_chrome->setStreamInfoStats(stats);
        // Outside Buffering the card shows 100, whatever the engine last reported.
        m_chrome->setStreamInfoBufferPercent(m_state == Buffering ? m_bufferPercent : 100.0f);
    }
}

void Player::onTrackDetailsChanged(const StreamTracks &tracks)
{
    if (isStoppedState())
        return;
    // Kept whether or not the card is open; only an open card is updated at once.
    m_trackDetails = tracks;
    if (cardVisible(Card::StreamInfo))
        m_chrome->setStreamInfoTracks(tracks);
}

} // namespace player
