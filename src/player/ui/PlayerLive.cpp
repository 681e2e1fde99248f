// Live or finite: how the player presents a stream's time, turns seeks into
// engine seeks or timeshift requests, chains skips and reconnects live streams.
#include "player/ui/Player.h"

#include "core/log/LogCategories.h"
#include "engine/relay/StreamRelay.h"
#include "engine/config/LiveReconnectConfig.h"
#include "engine/config/VlcEngineConfig.h"
#include "player/video/VideoSurface.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace player {

namespace {

// Seconds a chained skip moves, by the step index.
constexpr int kSkipSteps[] = {10, 20, 60, 120, 180, 240, 300};
constexpr double kDay = 86400.0;
// A DVR release closer than this to live returns to the live edge.
constexpr double kGoLiveSeconds = 30.0;

QString numberText(double v)
{
    return QString::number(v, 'g', 6);
}

} // namespace

bool Player::isLiveStream() const
{
    if (!m_context.inferLiveness)
        return m_context.kind == 0;
    if (m_seekResolved)
        return !m_seekFinite;
    if (m_duration > 1.0)
        return false;
    return m_context.kind == 0;
}

void Player::resetSeekDetection()
{
    m_engineSeekable = false;
    m_position = 0;
    m_duration = 0;
    m_seekResolved = false;
    m_seekFinite = false;
    m_dvrActive = false;
    m_seekDetectionTimer->stop();
    m_liveClockTimer->stop();
    m_chrome->resetSeek();
    if (m_context.kind == 1 || m_context.kind == 2) {
        resolveSeekFinite();
    } else if (m_context.kind == 3) {
        resolveSeekLive();
    } else {
        m_chrome->setSeekMode(SeekMode::Finite);
        m_seekDetectionTimer->start(m_timing.seekDetectionMs);
    }
    updateSeekButtonsVisibility();
}

void Player::resolveSeekFinite()
{
    if (m_seekResolved && m_seekFinite)
        return;
    m_seekResolved = true;
    m_seekFinite = true;
    m_dvrActive = false;
    m_chrome->setSpeedAvailable(true);
    m_seekDetectionTimer->stop();
    m_liveClockTimer->stop();
    m_chrome->setSeekMode(SeekMode::Finite);
    m_chrome->setSeekDuration(m_duration);
    m_chrome->setSeekPosition(m_position);
    updateSeekButtonsVisibility();
    qCDebug(lcPlayer).noquote()
        << QStringLiteral("seek presentation finite duration=%1").arg(numberText(m_duration));
}

void Player::resolveSeekLive()
{
    if (m_seekResolved && !m_seekFinite)
        return;
    m_seekResolved = true;
    m_seekFinite = false;
    m_chrome->setSpeedAvailable(false);
    m_seekDetectionTimer->stop();
    m_liveStartMs = nowMs();
    m_dvrActive = m_context.dvrEnabled;
    if (m_dvrActive) {
        // Whatever the archive length, the window the bar spans is one day.
        const double product = double(m_context.dvrArchiveDays) * kDay;
        m_dvrWindowSeconds = (product < kDay && m_context.dvrArchiveDays > 0) ? product : kDay;
        m_chrome->setSeekMode(SeekMode::Dvr);
        updateDvrBar();
    } else {
        m_chrome->setSeekMode(SeekMode::Live);
        m_chrome->setLiveElapsed(0);
    }
    m_liveClockTimer->start(m_timing.liveClockMs);
    updateSeekButtonsVisibility();
    qCDebug(lcPlayer).noquote() << QStringLiteral("seek presentation kind=%1")
                                       .arg(m_dvrActive ? QStringLiteral("live-dvr")
                                                        : QStringLiteral("live"));
}

void Player::updateLiveElapsed()
{
    // Only time in which the media moved on counts as stable: a source that
    // froze keeps its last picture on screen, still Playing, until the stall
    // shows, and those seconds must not renew the budget.
    if (m_reconnectAttempts > 0 && m_state == Playing && m_stableSinceMs >= 0 &&
        m_lastProgressMs - m_stableSinceMs > m_timing.stableResetMs) {
        qCDebug(lcPlayer) << "live playback stable, reconnect budget reset";
        m_reconnectAttempts = 0;
    }
    if (!m_chrome->hasControlBar() || !m_seekResolved || m_seekFinite)
        return;
    if (!m_dvrActive)
        m_chrome->setLiveElapsed((nowMs() - m_liveStartMs) / 1000);
    else
        updateDvrBar();
}

void Player::updateDvrBar()
{
    if (!m_chrome->hasControlBar() || !m_dvrActive)
        return;
    double behind = 0;
    if (m_context.kind == 3 && m_context.timeshiftStartUtc >= 1)
        behind = double(nowMs() / 1000) - (double(m_context.timeshiftStartUtc) + m_position);
    m_chrome->setDvr(m_dvrWindowSeconds, std::clamp(behind, 0.0, m_dvrWindowSeconds),
                     (nowMs() - m_liveStartMs) / 1000);
}

void Player::onSeekReleased(double seconds)
{
    m_chrome->hideSeekTimeBubble();
    if (m_dvrActive) {
        const double behind = m_dvrWindowSeconds - seconds;
        if (behind < kGoLiveSeconds) {
            qCInfo(lcPlayer) << "dvr seek to live";
            emit goLiveRequested();
            return;
        }
        const qint64 target = nowMs() / 1000 - qint64(behind);
        qCInfo(lcPlayer).noquote() << QStringLiteral("dvr timeshift seek targetUtc=%1").arg(target);
        emit timeshiftSeekRequested(target);
        return;
    }
    if (m_shutDown || !m_surface || !presentedAsFinite())
        return;
    if (cardVisible(Card::Resume))
        hideCard(Card::Resume);
    m_surface->setPosition(seconds);
    emit userSeeked(seconds);
}

void Player::onGoLiveClicked()
{
    qCInfo(lcPlayer) << "dvr go live button";
    emit goLiveRequested();
}

void Player::updateSeekButtonsVisibility()
{
    if (!m_chrome || !hasCard(Card::SkipButtons))
        return;
    const bool visible = presentedAsFinite() && m_duration > 1.0 && m_seekButtonsSettled &&
                         m_displayMode != Hidden && m_chromeOpacity > 0.001 &&
                         !m_chrome->chromeBlockingCardVisible() && !cardVisible(Card::Resume) &&
                         !cardVisible(Card::ActionMenu);
    m_chrome->setCardVisible(Card::SkipButtons, visible);
}

void Player::performChainedSeek(int direction)
{
    if (!presentedAsFinite() || m_duration <= 1.0 || !m_surface || m_shutDown)
        return;
    if (cardVisible(Card::Resume))
        hideCard(Card::Resume);
    const qint64 now = nowMs();
    int count = 0;
    if (direction == m_chainDirection && now - m_lastChainSeekMs <= m_timing.skipChainMs) {
        count = m_chainCount;
    } else {
        m_chainDirection = direction;
        count = 0;
    }
    m_lastChainSeekMs = now;
    m_chainCount = count + 1;

    const int index = count <= 2 ? 0 : std::min(count / 3, 6);
    const int step = kSkipSteps[index];
    const double target = std::max(0.0, std::min(m_duration, m_position + direction * step));
    m_position = target;
    m_surface->setPosition(target);
    emit userSeeked(target);
    m_chrome->setSeekPosition(target);

    m_chrome->setSkipSeconds(direction, step);
    m_chrome->setSkipSeconds(-direction, 10);
    m_skipStepResetTimer->start(m_timing.skipChainMs);
    if (chromeAutoHides()) {
        showChrome();
        scheduleChromeHide();
    }
}

void Player::handleLiveInterruption()
{
    if (m_shutDown || m_userStopped || !isLiveStream())
        return;
    // Reconnects never overlap, and a stream that never showed a picture is
    // left to the connect watchdog.
    if (m_reconnectInProgress || m_awaitingFirstFrame || m_state == Error) {
        // A source that closes before its first picture gets no reconnect.
        // Where the engine had already reported playing, the connect watchdog
        // no longer runs and nothing else would end the wait: arm it, so the
        // spinner ends in the time-out card unless a picture still comes.
        if (m_awaitingFirstFrame && !m_reconnectInProgress && m_state != Error &&
            !m_connectWatchdog->isActive()) {
            qCWarning(lcPlayer) << "live source closed before the first frame";
            m_connectWatchdog->start(m_timing.connectWatchdogMs);
        }
        return;
    }
    if (m_context.url.isEmpty())
        return;
    const LiveReconnectSettings rs = LiveReconnectConfig::load();
    if (rs.enabled && m_reconnectAttempts < rs.maxAttempts) {
        m_reconnectInProgress = true;
        ++m_reconnectAttempts;
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("live source interrupted, reconnecting attempt=%1 max=%2 delay=%3ms")
                   .arg(m_reconnectAttempts)
                   .arg(rs.maxAttempts)
                   .arg(rs.delayMs);
        m_awaitingFirstFrame = true;
        m_openingPhase = true;
        // The dropped stream's last pictures and events can still arrive (late
        // on a busy machine); they must not pass for the reconnect's first
        // frame, which would end the reconnect before it opened.
        m_openPending = true;
        setPlaybackState(Buffering);
        updateBufferingVisibility();
        const qint64 generation = m_playGeneration;
        const QString url = m_context.url;
        const QString title = m_context.title;
        const QList<QString> options = m_context.mediaOptions;
        QPointer<Player> self(this);
        QTimer::singleShot(rs.delayMs, this, [self, generation, url, title, options] {
            if (self)
                self->reconnectNow(generation, url, title, options);
        });
        return;
    }
    if (rs.enabled)
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("live reconnect exhausted attempts=%1").arg(m_reconnectAttempts);
    else
        qCWarning(lcPlayer) << "live source interrupted, auto-reconnect disabled";
    showLiveSourceClosedError();
}

void Player::reconnectNow(qint64 generation, const QString &url, const QString &title,
                          const QList<QString> &options)
{
    if (m_shutDown || m_userStopped || generation != m_playGeneration || !isLiveStream())
        return;
    play(url, title, options);
}

bool Player::opensOnTimestampClock(const QString &url) const
{
    return isLiveStream() && (url == m_timestampClockUrl || net::relay::clockRidesOnStills(QUrl(url)));
}

bool Player::reopenIfClockRidesOnStills()
{
    // The relay tells from the bytes it passed on; the stream opened before
    // it could tell is opened again once, whether or not a picture came:
    // its sound is held until the clock has moved by the caching.
    if (m_shutDown || m_openPending || m_reconnectInProgress || m_context.url.isEmpty() || !isLiveStream() ||
        m_openedOnTimestampClock || !net::relay::clockRidesOnStills(QUrl(m_context.url)))
        return false;
    qCInfo(lcPlayer).noquote()
        << QStringLiteral(
               "live stream's clock rides on its stills, reopening with its clock from its timestamps "
               "%1")
               .arg(statsSummary());
    play(m_context.url, m_context.title, m_context.mediaOptions);
    return true;
}

void Player::noteClockWait(const StatsSnapshot &stats)
{
    if (reopenIfClockRidesOnStills())
        return;
    // Only before the first picture of a live stream not yet reopened so:
    // once a picture came, the stream's clock moves.
    if (m_shutDown || m_openPending || !m_awaitingFirstFrame || m_reconnectInProgress ||
        m_context.url.isEmpty() || !isLiveStream() || m_openedOnTimestampClock)
        return;
    if (!m_clockWait.hasCaching()) {
        // The stall shows only once libVLC's buffering for this stream would
        // be over, and it buffers as long as the stream's options say.
        QStringList engineOptions;
        for (const VlcParam &p : VlcEngineConfig::globalParams())
            engineOptions.append(p.key.trimmed() + QLatin1Char('=') + p.value.trimmed());
        m_clockWait.setCachingMs(streamCachingMs(engineOptions, m_context.mediaOptions));
    }
    if (!m_clockWait.note(stats, nowMs()))
        return;
    qCWarning(lcPlayer).noquote()
        << QStringLiteral("live stream waits for clock references, reopening with its clock from its "
                          "timestamps waitMs=%1 %2")
               .arg(m_clockWait.waitMs())
               .arg(statsSummary());
    m_timestampClockUrl = m_context.url;
    play(m_context.url, m_context.title, m_context.mediaOptions);
}

void Player::showLiveSourceClosedError()
{
    m_awaitingFirstFrame = false;
    m_openingPhase = false;
    m_engineBuffering = false;
    if (hasCard(Card::Error)) {
        m_errorKind = 1;
        m_errorDetail = tr("The live source closed the connection.");
        refreshPlayerErrorOverlay();
        m_chrome->layoutChildren();
    }
    updateBufferingVisibility();
    m_surface->stop();
    setPlaybackState(Error);
}

void Player::recoverLivePlaybackIfNeeded()
{
    if (m_userStopped || m_endReached || !isLiveStream())
        return;
    if (m_state != Stopped && m_state != Ended)
        return;
    qCDebug(lcPlayer).noquote() << QStringLiteral("live stream recovered state=%1").arg(stateName(m_state));
    setPlaybackState(m_paused ? Paused : Playing);
}

void Player::onSeekableChanged(bool s)
{
    if (m_openPending)
        return;
    m_engineSeekable = s;
    qCDebug(lcPlayer).noquote() << QStringLiteral("seekable changed seekable=%1 duration=%2")
                                       .arg(s ? QStringLiteral("true") : QStringLiteral("false"),
                                            numberText(m_duration));
    if (!s)
        return;
    if (m_duration > 1.0 && (m_context.inferLiveness || m_context.kind != 0))
        resolveSeekFinite();
    if (m_pendingSeekSeconds >= 0 && m_surface) {
        const double target = m_pendingSeekSeconds;
        m_pendingSeekSeconds = -1;
        qCInfo(lcPlayer).noquote() << QStringLiteral("scene jump seeking seconds=%1").arg(target);
        m_surface->setPosition(target);
        m_chrome->setSeekPosition(target);
    }
}

void Player::onDurationChanged(double x)
{
    if (m_openPending)
        return;
    m_duration = x;
    if (x > 1.0 && (m_context.inferLiveness || m_context.kind != 0))
        resolveSeekFinite();
    if (presentedAsFinite())
        m_chrome->setSeekDuration(x);
    if (cardVisible(Card::Resume))
        m_chrome->setResumeDuration(x);
    updateSeekButtonsVisibility();
}

} // namespace player
