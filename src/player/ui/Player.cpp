/*
 * Joins a video surface, which plays the stream, to a replaceable chrome object, which presents
 * controls and cards. Signals from the surface arrive at the player's handlers, and the player
 * passes volume, title, opacity and layout on to the chrome. Single-shot timers handle the delayed
 * work, such as hiding the chrome, watching a connection or saving the volume. Once
 * shutdownEngine() has run, the m_shutDown flag keeps the wrappers here from calling the surface,
 * so a player is not usable for playback again.
 */
#include "player/ui/Player.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/system/DisplaySleep.h"
#include "engine/config/PlayerSettingsKeys.h"
#include "player/video/VideoBackground.h"
#include "player/video/VideoSurface.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPaintEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QSettings>
#include <QTimer>

#include <algorithm>

namespace player {

namespace {

QString boolText(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// The timer comes back configured but not started, and the owner deletes it as its child.
QTimer *makeTimer(QObject *owner, const char *name, int intervalMs, bool single)
{
    auto *t = new QTimer(owner);
    t->setObjectName(QLatin1String(name));
    t->setInterval(intervalMs);
    t->setSingleShot(single);
    return t;
}

} // namespace

// The preset for a preview that stays useful while nothing plays: the idle logo is on and the
// chrome is kept when stopped. Fields not assigned here keep the defaults of Config, which holds
// for the other presets too.
Player::Config Player::Config::makeForLivePreview()
{
    Config c;
    c.top = false;
    c.showTopBadge = false;
    c.topScrimAlpha = 255;
    c.idleLogo = true;
    c.keepChromeWhenStopped = true;
    c.independentVolume = false;
    c.castAllowed = true;
    c.episodes = false;
    c.endedOverlay = false;
    ControlBarOptions &b = c.controlBar;
    b.prevNextInFullscreen = false;
    b.showRestart = false;
    b.showStop = true;
    b.restartOnEnd = true;
    b.showCast = true;
    b.showSettings = true;
    b.showChannelList = true;
    b.listShowsEpisodes = false;
    b.showPip = true;
    b.showSeekRow = true;
    b.barScrimAlpha = 235;
    b.fullscreenBarScrimAlpha = 235;
    return c;
}

// The preset for several players side by side. Each gets an independent volume and a top badge,
// while casting, settings, lists, picture-in-picture and the seek row are turned off.
Player::Config Player::Config::makeForMultiScreen()
{
    Config c;
    c.top = true;
    c.showTopBadge = true;
    c.topScrimAlpha = 235;
    c.idleLogo = false;
    c.keepChromeWhenStopped = false;
    c.independentVolume = true;
    c.castAllowed = false;
    c.episodes = false;
    c.endedOverlay = false;
    ControlBarOptions &b = c.controlBar;
    b.prevNextInFullscreen = false;
    b.showRestart = true;
    b.showStop = true;
    b.restartOnEnd = false;
    b.showCast = false;
    b.showSettings = false;
    b.showChannelList = false;
    b.listShowsEpisodes = false;
    b.showPip = false;
    b.showSeekRow = false;
    b.barScrimAlpha = 235;
    b.fullscreenBarScrimAlpha = 235;
    return c;
}

// The preset for a page about one title: the list button shows episodes instead of channels, and
// the ended overlay is on. Unlike the live preview, it lets the chrome go when playback has
// stopped.
Player::Config Player::Config::makeForDetailPage()
{
    Config c;
    c.top = false;
    c.showTopBadge = false;
    c.topScrimAlpha = 255;
    c.idleLogo = true;
    c.keepChromeWhenStopped = false;
    c.independentVolume = false;
    c.castAllowed = true;
    c.episodes = true;
    c.endedOverlay = true;
    ControlBarOptions &b = c.controlBar;
    b.prevNextInFullscreen = false;
    b.showRestart = false;
    b.showStop = true;
    b.restartOnEnd = true;
    b.showCast = true;
    b.showSettings = true;
    b.showChannelList = false;
    b.listShowsEpisodes = true;
    b.showPip = true;
    b.showSeekRow = true;
    b.barScrimAlpha = 235;
    b.fullscreenBarScrimAlpha = 235;
    return c;
}

Player::Player(const Config &config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
    , m_chrome(std::make_unique<PlayerChrome>())
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    setObjectName(QStringLiteral("Player"));
    setAutoFillBackground(false);
    setAttribute(Qt::WA_StyledBackground, false);
    // Without shortcuts the player takes no focus, so clicking it does not pull the keyboard away
    // from another widget.
    setFocusPolicy(m_config.keyboardShortcuts ? Qt::StrongFocus : Qt::NoFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_stats.bufferPercent = 100.0f;

    m_surface = new VideoSurface(this);
    m_surface->setIndependentVolume(m_config.independentVolume);
    m_surface->setCastAllowed(m_config.castAllowed);
    m_surface->setMouseTracking(true);
    m_surface->installEventFilter(this);
    // The render widget may be absent. When present it receives the mouse events over its own
    // area, so it needs the same tracking and event filter as the surface.
    if (QWidget *rw = m_surface->renderWidget()) {
        rw->setMouseTracking(true);
        rw->installEventFilter(this);
        m_renderWidget = rw;
    }

    VideoSurface *s = m_surface;
    connect(s, &VideoSurface::framePresented, this, &Player::onFramePresented);
    // The message is forwarded before the player's own handler runs, because Qt calls slots in the
    // order they were connected.
    connect(s, &VideoSurface::errorMessage, this, &Player::errorMessage);
    connect(s, &VideoSurface::errorMessage, this, &Player::onErrorMessage);
    connect(s, &VideoSurface::streamEndReached, this, &Player::onStreamEndReached);
    connect(s, &VideoSurface::streamStopped, this, &Player::onStreamStopped);
    connect(s, &VideoSurface::pausedChanged, this, &Player::onPausedChanged);
    connect(s, &VideoSurface::mutedChanged, this, &Player::onMutedChanged);
    connect(s, &VideoSurface::bufferingChanged, this, &Player::onBufferingChanged);
    connect(s, &VideoSurface::bufferingPercentChanged, this, &Player::onBufferingPercentChanged);
    connect(s, &VideoSurface::playingStarted, this, &Player::onPlayingStarted);
    connect(s, &VideoSurface::seekableChanged, this, &Player::onSeekableChanged);
    // Casting (renderersChanged, castingChanged) is wired with the cast card,
    // only when the control bar offers casting.
    connect(s, &VideoSurface::positionChanged, this, &Player::onPositionChanged);
    connect(s, &VideoSurface::durationChanged, this, &Player::onDurationChanged);
    connect(s, &VideoSurface::audioTracksChanged, this, &Player::onAudioTracksChanged);
    connect(s, &VideoSurface::subtitleTracksChanged, this, &Player::onSubtitleTracksChanged);
    connect(s, &VideoSurface::statsChanged, this, &Player::onStatsChanged);
    connect(s, &VideoSurface::trackDetailsChanged, this, &Player::onTrackDetailsChanged);

    // The stored volume: 0 (or less) means muted, and unmuting brings back 100.
    const int stored = QSettings().value(QLatin1String(player::settings_keys::kVolume), 100).toInt();
    // The clamp bounds whatever the settings hold: 130 becomes 125, and -5 becomes 0 with the
    // player muted and 100 kept for unmuting.
    m_volume = std::clamp(stored, 0, 125);
    m_restoreVolume = stored < 1 ? 100 : m_volume;
    m_muted = stored < 1;
    m_chrome->setVolume(m_volume);
    m_chrome->setMuted(m_muted);

    m_chromeHideTimer = makeTimer(this, "chromeHideTimer", m_config.chromeHideMs, true);
    connect(m_chromeHideTimer, &QTimer::timeout, this, [this] {
        // The chrome has the last word when the timer fires: it can drop the hide, ask for another
        // full wait, or let it go ahead.
        switch (m_chrome->decideChromeHide()) {
        case PlayerChrome::HideDecision::Skip:
            return;
        case PlayerChrome::HideDecision::Rearm:
            scheduleChromeHide();
            return;
        case PlayerChrome::HideDecision::Hide:
            break;
        }
        if (m_chromeOpacity <= 0.0)
            return;
        // A fade towards 0 is already under way; starting it again would stretch it by another
        // full duration.
        if (m_chromeFade->state() == QAbstractAnimation::Running &&
            m_chromeFade->endValue().toDouble() == 0.0)
            return;
        m_chrome->chromeFadingOut();
        hideChromeNow();
    });
    m_castTransitionTimer = makeTimer(this, "castTransitionTimer", 10000, true);
    connect(m_castTransitionTimer, &QTimer::timeout, this, &Player::onCastTransitionTimeout);
    m_seekDetectionTimer = makeTimer(this, "seekDetectionTimer", m_timing.seekDetectionMs, true);
    // Fallback for a stream that has not settled in time whether it is live; an answer that came
    // earlier is left alone.
    connect(m_seekDetectionTimer, &QTimer::timeout, this, [this] {
        if (!m_seekResolved)
            resolveSeekLive();
    });
    m_liveClockTimer = makeTimer(this, "liveClockTimer", m_timing.liveClockMs, false);
    connect(m_liveClockTimer, &QTimer::timeout, this, &Player::updateLiveElapsed);
    m_connectWatchdog = makeTimer(this, "connectWatchdog", m_timing.connectWatchdogMs, true);
    connect(m_connectWatchdog, &QTimer::timeout, this, &Player::onConnectWatchdog);
    // Every slider step would rewrite (and sync) the settings file on this
    // thread; the volume is stored once the slider rests.
    m_volumeSaveTimer = makeTimer(this, "volumeSaveTimer", m_timing.volumeSaveMs, true);
    connect(m_volumeSaveTimer, &QTimer::timeout, this, &Player::saveVolumeNow);
    m_pictureStallTimer = makeTimer(this, "pictureStallTimer", m_timing.pictureStallMs, true);
    connect(m_pictureStallTimer, &QTimer::timeout, this, &Player::onPictureStall);
    m_skipStepResetTimer = makeTimer(this, "skipStepResetTimer", m_timing.skipChainMs, true);
    // A pause in skipping ends the chain, so the next skip counts from the start and both buttons
    // show 10 seconds again.
    connect(m_skipStepResetTimer, &QTimer::timeout, this, [this] {
        m_chainDirection = 0;
        m_chainCount = 0;
        m_chrome->setSkipSeconds(-1, 10);
        m_chrome->setSkipSeconds(+1, 10);
    });
    m_skipButtonsDelayTimer = makeTimer(this, "skipButtonsDelayTimer", m_timing.skipButtonsDelayMs, true);
    connect(m_skipButtonsDelayTimer, &QTimer::timeout, this, [this] {
        m_seekButtonsSettled = true;
        updateSeekButtonsVisibility();
    });
    // This timer exists only with the buffering overlay, so code that touches it has to check for
    // null.
    if (m_config.bufferingOverlay) {
        m_bufferingHideTimer = makeTimer(this, "bufferingHideTimer", m_timing.bufferingHideMs, true);
        connect(m_bufferingHideTimer, &QTimer::timeout, this, &Player::commitBufferingHide);
    }

    // The error card's texts are the player's own and follow the language.
    i18n::connectLanguage(this, [this] { refreshPlayerErrorOverlay(); });

    // The fade writes through the chromeOpacity property, so every step also updates the chrome
    // and the seek buttons.
    m_chromeFade = new QPropertyAnimation(this, "chromeOpacity", this);
    m_chromeFade->setDuration(m_config.chromeFadeMs);
    m_chromeFade->setEasingCurve(QEasingCurve::OutQuad);

    qCInfo(lcPlayer).noquote() << QStringLiteral("constructed top=%1 bar=%2 autoHide=%3 scrim=%4")
                                      .arg(boolText(m_config.top), boolText(m_config.bar),
                                           boolText(m_config.autoHide), boolText(m_config.scrim));
}

Player::~Player()
{
    // Nothing the children still send may reach a player half torn down.
    m_surface->disconnect(this);
    m_chromeFade->stop();
    // The display hold is released exactly once; clearing the flag first records that it is no
    // longer owned.
    if (m_displayHeld) {
        m_displayHeld = false;
        power::releaseDisplay();
    }
    shutdownEngine();
    // A change still waiting for the slider to rest is not lost.
    saveVolumeNow();
    // Drops queued slot calls still addressed to this object, which would otherwise stay posted
    // while its members are being destroyed.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
}

// Takes ownership of the chrome; null installs a plain PlayerChrome, so m_chrome can be used
// without a null check. The new object knows nothing of the player yet, so volume, mute state and
// title are handed to it again.
void Player::setChrome(std::unique_ptr<PlayerChrome> chrome)
{
    m_chrome = chrome ? std::move(chrome) : std::make_unique<PlayerChrome>();
    m_chrome->setVolume(m_volume);
    m_chrome->setMuted(m_muted);
    m_chrome->setTitle(m_title);
}

// Changing the interval of a running QTimer restarts its wait, so a timer already counting begins
// again with the new length. The chrome-hide and cast timers are not driven by Timing and keep
// their values.
void Player::setTimingForTesting(const Timing &timing)
{
    m_timing = timing;
    m_seekDetectionTimer->setInterval(timing.seekDetectionMs);
    m_liveClockTimer->setInterval(timing.liveClockMs);
    m_connectWatchdog->setInterval(timing.connectWatchdogMs);
    m_skipStepResetTimer->setInterval(timing.skipChainMs);
    m_skipButtonsDelayTimer->setInterval(timing.skipButtonsDelayMs);
    m_pictureStallTimer->setInterval(timing.pictureStallMs);
    m_volumeSaveTimer->setInterval(timing.volumeSaveMs);
    if (m_bufferingHideTimer)
        m_bufferingHideTimer->setInterval(timing.bufferingHideMs);
}

// The function must not be empty, since nowMs() calls it unchecked.
void Player::setClockForTesting(std::function<qint64()> nowMs)
{
    m_clock = std::move(nowMs);
}

void Player::setSurfaceOpenForTesting(
    std::function<void(const QString &, const QString &, const QStringList &)> open)
{
    m_openForTesting = std::move(open);
}

qint64 Player::nowMs() const
{
    return m_clock();
}

void Player::setTitle(const QString &title)
{
    m_title = title;
    m_chrome->setTitle(title);
}

void Player::setTopBadgeText(const QString &text)
{
    // The chrome shows the badge only with showTopBadge and a non-empty text.
    m_chrome->setTopBadgeText(m_config.showTopBadge ? text : QString());
}

// Does nothing unless the chrome has a poster card. The backdrop is stored in any state, but the
// card is brought up only while idle, so a late image does not cover a running stream.
void Player::setPosterReady(const QImage &backdrop)
{
    if (!hasCard(Card::Poster))
        return;
    m_chrome->setPosterActivated(false);
    m_chrome->setPosterBackdrop(backdrop);
    if (m_state == Idle) {
        showCard(Card::Poster);
        // The timer and the fade have to stop before the opacity is set, or a running fade would
        // overwrite the 0 at its next step.
        m_chromeHideTimer->stop();
        m_chromeFade->stop();
        setChromeOpacity(0.0);
    }
    m_chrome->layoutChildren();
    updateIdleLogo();
}

void Player::clearPosterReady()
{
    hideCard(Card::Poster);
    updateIdleLogo();
}

// Shows a message on the chrome and takes the controls away at once, without a fade. Layout runs
// after the content is set so that it can account for the new text.
void Player::showNotice(const QString &iconPath, const QString &title, const QString &body,
                        const QColor &accent)
{
    m_chrome->showNotice(iconPath, title, body, accent);
    m_chrome->layoutChildren();
    m_chromeHideTimer->stop();
    m_chromeFade->stop();
    setChromeOpacity(0.0);
}

void Player::warmupEngine()
{
    if (!m_shutDown)
        m_surface->warmup();
}

void Player::setRenderSuspended(bool suspended)
{
    if (!m_shutDown)
        m_surface->setRenderSuspended(suspended);
}

void Player::blackOut()
{
    if (!m_shutDown)
        m_surface->blackOut();
}

// Covers the player with the opaque background at once, for a move during which an old picture
// must not show. The flag makes paintEvent() fill at full opacity until it is cleared.
void Player::blackOutFrame()
{
    if (m_shutDown || !m_surface)
        return;
    m_paintOpaqueUntilFrame = true;
    hideCard(Card::Buffering);
    m_chromeFade->stop();
    setChromeOpacity(0.0);
    m_surface->blackOut();
    raise();
    // repaint() paints before returning, whereas update() would wait for the event loop and leave
    // the old picture up until then.
    repaint();
}

void Player::stopPlaybackSync()
{
    if (!m_shutDown)
        m_surface->stopPlaybackSync();
}

void Player::primeVideoFrames(int count)
{
    if (!m_shutDown)
        m_surface->primeFrames(count);
}

void Player::reattachRenderSurface()
{
    if (!m_shutDown)
        m_surface->reattachRender();
}

void Player::resyncOverlaysAfterReparent()
{
    m_chrome->layoutChildren();
    syncEndedOverlay();
}

// Covers the states without a running stream: nothing opened yet, stopped, played to the end, or
// failed.
bool Player::isStoppedState() const
{
    return m_state == Idle || m_state == Stopped || m_state == Ended || m_state == Error;
}

// Ends playback for good; a second call returns at once, so the destructor can call it even after
// an owner has done so.
void Player::shutdownEngine()
{
    if (m_shutDown)
        return;
    qCInfo(lcPlayer).noquote() << QStringLiteral("shutdown engine") << this;
    // Set before the surface is torn down, so that anything running meanwhile already sees the
    // player as shut down.
    m_shutDown = true;
    // The volume timer is left out on purpose of this list: a pending volume change does not need
    // the engine and may still be saved.
    for (QTimer *t : {m_chromeHideTimer, m_connectWatchdog, m_castTransitionTimer, m_skipButtonsDelayTimer,
                      m_bufferingHideTimer, m_skipStepResetTimer, m_seekDetectionTimer, m_liveClockTimer,
                      m_pictureStallTimer}) {
        if (t)
            t->stop();
    }
    // Disconnecting first keeps signals sent during the forced shutdown from reaching the handlers
    // here.
    m_surface->disconnect(this);
    m_surface->forceShutdown();
}

// Switches between the looks or hides the player; asking for the current mode changes nothing.
// Hiding returns early and leaves the chrome's appearance as it was, since the next visible mode
// sets it again.
void Player::setDisplayMode(DisplayMode mode)
{
    if (mode == m_displayMode)
        return;
    m_displayMode = mode;
    if (mode == Hidden) {
        hideCard(Card::Ended);
        hide();
        return;
    }
    if (!m_shutDown)
        m_surface->setRenderSuspended(false);
    m_chrome->setFullscreenAppearance(mode == Fullscreen);
    // Fullscreen fills the parent widget regardless of configuration; other visible modes do so
    // only with fillParent. A player without a parent keeps its geometry.
    if ((mode == Fullscreen || m_config.fillParent) && parentWidget())
        setGeometry(parentWidget()->rect());
    m_chrome->layoutChildren();
    show();
    raise();
    if (m_config.keyboardShortcuts)
        setFocus(Qt::OtherFocusReason);
    update();
    // Asks for one frame after the widget is shown, so the surface has a picture to present in its
    // new place.
    if (!m_shutDown)
        m_surface->primeFrames(1);
    syncEndedOverlay();
}

// The single path by which the opacity changes here, used by fades and direct calls alike. Values
// are limited to 0 to 1, so 1.2 is stored as 1.0, and the seek buttons are re-evaluated with each
// change.
void Player::setChromeOpacity(double opacity)
{
    m_chromeOpacity = std::clamp(opacity, 0.0, 1.0);
    m_chrome->applyChromeOpacity(m_chromeOpacity);
    updateSeekButtonsVisibility();
}

bool Player::chromeAutoHides() const
{
    return m_displayMode == Fullscreen || m_config.autoHide;
}

void Player::showChrome()
{
    if (!m_chrome->prepareChromeShow())
        return;
    // Full opacity alone is not enough to return: a fade-out that has just started may still read
    // 1.0 and has to be reversed.
    if (m_chromeOpacity >= 1.0 && m_chromeFade->state() != QAbstractAnimation::Running)
        return;
    m_chromeFade->stop();
    // Starting from the current value avoids a jump: a chrome caught at 0.4 on its way out rises
    // from 0.4.
    m_chromeFade->setStartValue(m_chromeOpacity);
    m_chromeFade->setEndValue(1.0);
    m_chromeFade->start();
}

// Starts the wait for hiding, or starts it over, so repeated calls keep pushing the hide back.
// Nothing is scheduled when the chrome does not auto-hide or the engine is shut down.
void Player::scheduleChromeHide()
{
    if (!chromeAutoHides() || m_shutDown)
        return;
    // A card the user is reading keeps the chrome up.
    if (cardVisible(Card::ActionMenu) || cardVisible(Card::Resume))
        return;
    if (m_config.keepChromeWhenStopped && isStoppedState())
        return;
    // Fullscreen waits a fixed 2000 ms; the configured delay applies to the other modes.
    m_chromeHideTimer->start(m_displayMode == Fullscreen ? 2000 : m_config.chromeHideMs);
}

// Skips the wait, not the fade: the chrome goes from its present opacity to 0 over the usual
// duration.
void Player::hideChromeNow()
{
    m_chromeHideTimer->stop();
    m_chromeFade->stop();
    m_chromeFade->setStartValue(m_chromeOpacity);
    m_chromeFade->setEndValue(0.0);
    m_chromeFade->start();
}

void Player::paintEvent(QPaintEvent *)
{
    // The video surface covers the player; the player itself paints only
    // while it waits for the first frame after being moved.
    if (m_paintOpaqueUntilFrame || m_config.scrim) {
        QPainter p(this);
        QColor c = videoBackgroundColor();
        // While waiting for a frame the fill stays opaque, even with a scrim configured; the
        // scrim's alpha applies only otherwise.
        if (!m_paintOpaqueUntilFrame)
            c.setAlpha(m_config.scrimAlpha);
        p.fillRect(rect(), c);
    }
}

void Player::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Fullscreen drops the margin so the video reaches the edges. Elsewhere a margin of 4 in an
    // 800x450 player gives a 792x442 surface at 4,4.
    const int m = m_displayMode == Fullscreen ? 0 : m_config.contentMarginPx;
    m_surface->setGeometry(rect().adjusted(m, m, -m, -m));
    m_chrome->layoutChildren();
}

} // namespace player
