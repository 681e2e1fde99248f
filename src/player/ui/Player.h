#pragma once

#include "engine/config/MediaSettings.h"
#include "engine/vlc/VlcTrackTypes.h"
#include "player/ui/ControlBarOptions.h"
#include "player/ui/PlaybackContext.h"
#include "player/ui/PlayerChrome.h"
#include "player/video/LiveClock.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QPropertyAnimation;
class QTimer;

namespace player {

class VideoSurface;

// The embeddable player widget: one playback at a time through its
// VideoSurface (which owns the engine), with chrome and cards over the video.
// A page builds it with one of the Config presets, starts streams with
// play(PlaybackContext) and listens to its signals.
//
// Owned by its host page; GUI thread only. Stale asynchronous work (the 50 ms
// deferred open, a scheduled live reconnect) carries the play generation it
// was made with and is dropped once a newer play or a stop changed it;
// openPending masks the previous stream's engine events until the new open
// reached the surface. shutdownEngine ends the engine while the widgets still
// exist; the destructor calls it too.
class Player : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double chromeOpacity READ chromeOpacity WRITE setChromeOpacity)

public:
    enum PlaybackState {
        Idle = 0,
        Connecting = 1,
        Playing = 2,
        Paused = 3,
        Buffering = 4,
        Stopped = 5,
        Ended = 6,
        Error = 7,
    };
    Q_ENUM(PlaybackState)

    enum DisplayMode {
        Hidden = 0,
        Embedded = 1,
        Fullscreen = 2,
    };
    Q_ENUM(DisplayMode)

    struct Config
    {
        bool top = false;
        bool showTopBadge = false;
        int topScrimAlpha = 255;
        int fullscreenTopScrimAlpha = 245;
        bool bar = true;
        ControlBarOptions controlBar;
        bool autoHide = true;
        int chromeHideMs = 2500;
        int chromeFadeMs = 180;
        bool scrim = false;
        int scrimAlpha = 200;
        int contentMarginPx = 0;
        bool keyboardShortcuts = false;
        bool doubleClickFullscreen = true;
        bool wheelVolume = true;
        bool bufferingOverlay = true;
        bool fillParent = false;
        bool episodes = false;
        bool endedOverlay = false;
        bool idleLogo = true;
        bool keepChromeWhenStopped = false;
        bool independentVolume = false;
        bool castAllowed = true;

        static Config makeForLivePreview();
        static Config makeForMultiScreen();
        static Config makeForDetailPage();
    };

    // The waits of the player; tests shorten them instead of sleeping.
    struct Timing
    {
        int openDeferMs = 50;
        int connectWatchdogMs = 12000;
        int stableResetMs = 10000;
        int seekDetectionMs = 1500;
        int liveClockMs = 1000;
        int bufferingHideMs = 100;
        int skipButtonsDelayMs = 1000;
        int skipChainMs = 1500;
        int resyncAfterResumeMs = 350;
        // No new picture and no sound for this long while playing: the stream
        // stalled and the player shows buffering; the connect watchdog then
        // sets the deadline for the recovery. A stream that moves on in
        // larger steps (rare pictures) gets a few of its own steps instead,
        // up to the cap. Until a stream has shown its pace, the cap is its
        // limit: one picture says nothing about when the next one comes.
        int pictureStallMs = 4000;
        int pictureStallCapMs = 30000;
        // The volume is stored once the slider rested this long.
        int volumeSaveMs = 500;
    };

    explicit Player(const Config &config, QWidget *parent = nullptr);
    ~Player() override;

    const Config &config() const { return m_config; }
    VideoSurface *surface() const { return m_surface; }
    PlayerChrome *chrome() const { return m_chrome.get(); }
    // Hands the player its chrome (the chrome construction and tests).
    void setChrome(std::unique_ptr<PlayerChrome> chrome);

    // Simple interface.
    void setTitle(const QString &title);
    QString title() const { return m_title; }
    void setTopBadgeText(const QString &text);
    void setPosterReady(const QImage &backdrop);
    void clearPosterReady();
    void showNotice(const QString &iconPath, const QString &title, const QString &body, const QColor &accent);
    void warmupEngine();
    void setRenderSuspended(bool suspended);
    void blackOut();
    void blackOutFrame();
    void stopPlaybackSync();
    void primeVideoFrames(int count);
    void reattachRenderSurface();
    void resyncOverlaysAfterReparent();
    bool isStoppedState() const;
    void shutdownEngine();
    bool isShutDown() const { return m_shutDown; }

    // Moves between windows (PlayerWindowing.cpp): the page, picture-in-picture,
    // fullscreen and the multi-screen window call these around a re-parenting.
    void setLayoutLocked(bool locked);
    void setFullscreenAppearance(bool on);
    void setPipChrome(bool on);
    void setPipEdgeCursor(Qt::CursorShape shape);

    // Playback.
    PlaybackState state() const { return m_state; }
    const PlaybackContext &context() const { return m_context; }
    qint64 playGeneration() const { return m_playGeneration; }
    bool isOpenPending() const { return m_openPending; }
    bool isOpeningPhase() const { return m_openingPhase; }
    double position() const { return m_position; }
    double duration() const { return m_duration; }
    int volume() const { return m_volume; }
    bool isMuted() const { return m_muted; }
    float rate() const { return m_rate; }
    QString statsSummary() const;
    static QString stateName(int state);
    DisplayMode displayMode() const { return m_displayMode; }
    void setDisplayMode(DisplayMode mode);

    // Status cards and resume.
    void setEndedOverlaySuppressed(bool suppressed);
    void resyncBufferingAfterResume();
    bool bufferingConditionHolds() const;
    int errorKind() const { return m_errorKind; }
    QString errorDetail() const { return m_errorDetail; }
    double pendingSeekSeconds() const { return m_pendingSeekSeconds; }

    // Casting: a switch to or from a renderer is guarded by a 10 s
    // transition, during which the engine's stop is not an end of playback.
    // A position of 0 or more is where local playback continues once the
    // stream is seekable again (movies and episodes only).
    void beginCastTransition(double continueAtSeconds = -1);
    void endCastTransition();
    bool isCastTransition() const { return m_castTransition; }
    bool isResumeOfferPending() const { return m_resumeOfferPending; }

    // Liveness, seeking and DVR.
    bool isLiveStream() const;
    bool isSeekResolved() const { return m_seekResolved; }
    bool isSeekFinite() const { return m_seekFinite; }
    bool isDvrActive() const { return m_dvrActive; }
    double dvrWindowSeconds() const { return m_dvrWindowSeconds; }
    int reconnectAttempts() const { return m_reconnectAttempts; }
    bool isReconnectInProgress() const { return m_reconnectInProgress; }
    void performChainedSeek(int direction);

    // Media settings.
    void setSettingsScope(const QString &scope);
    QString settingsScope() const { return m_scope; }
    MediaSettings currentMediaSettings() const;
    void loadMediaSettings();
    void saveMediaSettings();
    void restoreDefaultMediaSettings();
    void reapplyVideoSettings();
    void applyEqualizerSettings();
    void pullEqualizerStickyFromSurface();
    void syncEqualizerUi();
    QStringList deinterlaceMediaOptions() const;

    // Chrome visibility (the base the chrome's own rules build on).
    double chromeOpacity() const { return m_chromeOpacity; }
    void setChromeOpacity(double opacity);
    void showChrome();
    void scheduleChromeHide();
    void hideChromeNow();
    bool chromeAutoHides() const;

    // For tests: shorter waits, a wall clock of their own, and the open that
    // reaches the surface replaced where no video is the point.
    void setTimingForTesting(const Timing &timing);
    void setClockForTesting(std::function<qint64()> nowMs);
    void setSurfaceOpenForTesting(
        std::function<void(const QString &url, const QString &title, const QStringList &options)> open);

public slots:
    void play(const player::PlaybackContext &context);
    void play(const QString &url, const QString &title, const QList<QString> &mediaOptions);
    void stop();
    void resetToIdle();
    void togglePause();
    void setVolume(int percent);
    void setMuted(bool muted);
    void toggleMute();
    void onMuteToggleClicked();
    void onVolumeSliderChanged(int percent);
    // The rate chosen in the action menu: applied to the engine and announced.
    void setPlaybackRate(float rate);

    // Card and control-bar reactions.
    void onResumeContinue();
    void onResumeDismissed();
    void onEndedReplay();
    void onEndedDismissed();
    void onSeekReleased(double seconds);
    void onGoLiveClicked();
    void onAspectRatioSelected(const QString &ratio);
    void onAdjustEnabledRequested();
    void onVideoAdjustChanged(int option, double value);
    void onDeinterlaceChanged(int state, const QString &mode);
    void onEqualizerEnabledToggled(bool on);
    void onEqualizerPresetSelected(int index);
    void onEqualizerPreampChanged(float value);
    void onEqualizerBandChanged(int band, float value);

    // Surface events.
    void onFramePresented();
    void onErrorMessage(const QString &message);
    void onStreamEndReached();
    void onStreamStopped();
    void onPausedChanged(bool paused);
    void onMutedChanged(bool muted);
    void onBufferingChanged(bool buffering);
    void onBufferingPercentChanged(float percent);
    void onPlayingStarted();
    void onSeekableChanged(bool seekable);
    void onPositionChanged(double seconds);
    void onDurationChanged(double seconds);
    void onAudioTracksChanged(const QList<player::AudioTrack> &tracks);
    void onSubtitleTracksChanged(const QList<player::SubtitleTrack> &tracks);
    void onStatsChanged(const player::StatsSnapshot &stats);
    void onTrackDetailsChanged(const player::StreamTracks &tracks);

signals:
    void closeRequested();
    void fullscreenToggleRequested();
    void pipRequested();
    void playRequested();
    void restartRequested();
    void timeshiftSeekRequested(qint64 targetUtcSec);
    void goLiveRequested();
    void resumeDeclined();
    void userSeeked(double positionSec);
    void episodeSelected(int episodeId);
    void channelListRequested();
    void auxiliaryOverlaysShouldClose();
    void framePresented();
    void errorMessage(const QString &message);
    void playbackStateChanged(player::Player::PlaybackState state);
    void bufferingPercentChanged(float percent);
    void openLatencyMeasured(qint64 ms);
    void playbackRateChanged(float rate);
    void streamKeyChanged(const QString &key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    using Card = PlayerChrome::Card;

    bool hasCard(Card card) const { return m_chrome->hasCard(card); }
    bool cardVisible(Card card) const { return m_chrome->isCardVisible(card); }
    void showCard(Card card) { m_chrome->setCardVisible(card, true); }
    void hideCard(Card card) { m_chrome->setCardVisible(card, false); }
    qint64 nowMs() const;

    // Opening and states.
    void deferredOpen(qint64 generation, const QString &url, const QString &title,
                      const QStringList &options);
    void setPlaybackState(PlaybackState s);
    void markFirstFramePresented();
    void maybeFinishOpening();
    void applyStoppedCleanup();
    void applyAudioOutputSettings();
    void onConnectWatchdog();
    void resetStats();
    double playedPosition() const;
    bool finiteEndIsEarly() const;
    void markFiniteEnd();
    void showDroppedConnectionError(const QString &detail = QString());
    void onCastTransitionTimeout();

    // Status cards.
    void updateBufferingVisibility();
    void commitBufferingHide();
    void updateIdleLogo();
    void refreshPlayerErrorOverlay();
    void syncEndedOverlay();
    void offerResume();

    // Liveness and seeking.
    void resetSeekDetection();
    void resolveSeekFinite();
    void resolveSeekLive();
    void updateLiveElapsed();
    void updateDvrBar();
    void updateSeekButtonsVisibility();
    void handleLiveInterruption();
    void reconnectNow(qint64 generation, const QString &url, const QString &title,
                      const QList<QString> &options);
    void showLiveSourceClosedError();
    void recoverLivePlaybackIfNeeded();

    // Writes a volume change waiting for the slider to rest.
    void saveVolumeNow();

    // Pictures that stop coming while playing.
    void armPictureStallWatch();
    int pictureStallMs() const;
    void notePictureProgress(const StatsSnapshot &stats);
    void noteMediaProgress();
    bool mediaProgressedWithin(qint64 ms) const;
    void onPictureStall();
    void endPictureStall();
    void onPictureStallDeadline();
    // A live stream whose engine waits for clock references that ride on
    // sparse pictures is opened again with its clock from its timestamps.
    void noteClockWait(const StatsSnapshot &stats);
    // Whether the live stream at `url` is opened with its clock from its
    // timestamps: one seen waiting for its clock, and one the relay saw to be
    // a channel of stills whose clock references ride on the stills.
    bool opensOnTimestampClock(const QString &url) const;
    // Opens the current live stream again with its clock from its timestamps
    // once the relay saw its clock ride on its stills; whether it did.
    bool reopenIfClockRidesOnStills();
    bool presentedAsFinite() const { return m_seekResolved && m_seekFinite; }

    Config m_config;
    VideoSurface *m_surface = nullptr;
    QPointer<QWidget> m_renderWidget;
    std::unique_ptr<PlayerChrome> m_chrome;
    Timing m_timing;
    std::function<qint64()> m_clock;
    std::function<void(const QString &, const QString &, const QStringList &)> m_openForTesting;

    PlaybackContext m_context;
    QString m_title;
    PlaybackState m_state = Idle;
    DisplayMode m_displayMode = Hidden;
    bool m_shutDown = false;
    qint64 m_playGeneration = 0;
    bool m_openPending = false;
    bool m_userStopped = false;
    bool m_endReached = false;
    bool m_awaitingFirstFrame = false;
    bool m_openingPhase = false;
    bool m_openProgressSeen = false;
    bool m_engineBuffering = false;
    bool m_engineSeekable = false;
    bool m_paused = false;
    float m_bufferPercent = 100.0f;
    double m_position = 0;
    double m_duration = 0;
    double m_pendingSeekSeconds = -1;
    bool m_resumeOfferPending = false;
    bool m_reconnectInProgress = false;
    bool m_pictureStalled = false;
    int m_decodedVideoSeen = 0;
    int m_decodedAudioSeen = 0;
    int m_playedAudioSeen = 0;
    qint64 m_lastProgressMs = -1;      // clock time the media last moved on (picture, sound, clock); -1 none
    qint64 m_progressPaceMs = 0;       // longest wait between signs of progress since last steady; 0 steady
    bool m_steadyProgressSeen = false; // the decoder's counts moved at two stats beats in a row
    qint64 m_lastDecodedMs = -1;       // clock time the decoder's counts last moved; -1 none
    qint64 m_positionMovedMs = -1;     // clock time the reported position last moved forward; -1 none
    int m_reconnectAttempts = 0;
    // The engine has waited for a clock reference, with sound decoded once,
    // its buffering still and the stream sending, for longer than a stream
    // whose clock moves is held with its caching, and two statistics beats
    // (one a second) more, before the stream is reopened. A still is whole
    // once the next one begins: a channel with a still every 5 s shows its
    // first picture before this, and plays on its own clock.
    ClockWaitWatch m_clockWait{2000};
    // The live stream opened with its clock taken from its timestamps (its
    // reconnects keep that); empty for none.
    QString m_timestampClockUrl;
    // Whether the latest open took the clock from the timestamps.
    bool m_openedOnTimestampClock = false;
    bool m_seekResolved = false;
    bool m_seekFinite = false;
    bool m_dvrActive = false;
    bool m_seekButtonsSettled = false;
    qint64 m_liveStartMs = 0;
    double m_dvrWindowSeconds = 86400;
    float m_rate = 1.0f;
    int m_volume = 100;
    int m_restoreVolume = 100;
    bool m_muted = false;
    bool m_displayHeld = false;
    bool m_castTransition = false;
    QString m_castDevice;
    QList<AudioTrack> m_audioTracks;
    QList<SubtitleTrack> m_subtitleTracks;
    StatsSnapshot m_stats;
    StreamTracks m_trackDetails;
    int m_errorKind = 0;
    QString m_errorDetail;
    bool m_endedOverlaySuppressed = false;
    bool m_endedOverlayDismissed = false;
    bool m_paintOpaqueUntilFrame = false;
    QElapsedTimer m_openTimer;
    qint64 m_stableSinceMs = -1; // clock time of the last first frame; -1 none

    // Chained skips.
    int m_chainDirection = 0;
    int m_chainCount = 0;
    qint64 m_lastChainSeekMs = 0;

    // Media settings (the fields of MediaSettings) and their scope.
    QString m_aspect;
    bool m_adjustOn = false;
    QHash<int, double> m_adjust;
    QString m_deinterlace;
    int m_deinterlaceState = -1;
    bool m_eqEnabled = false;
    int m_eqPreset = 0;
    float m_eqPreamp = 0.0f;
    QList<float> m_eqBands;
    QString m_scope;

    double m_chromeOpacity = 1.0;

    QTimer *m_chromeHideTimer = nullptr;
    QTimer *m_castTransitionTimer = nullptr;
    QTimer *m_seekDetectionTimer = nullptr;
    QTimer *m_liveClockTimer = nullptr;
    QTimer *m_connectWatchdog = nullptr;
    QTimer *m_bufferingHideTimer = nullptr;
    QTimer *m_skipStepResetTimer = nullptr;
    QTimer *m_skipButtonsDelayTimer = nullptr;
    QTimer *m_pictureStallTimer = nullptr;
    QTimer *m_volumeSaveTimer = nullptr;
    bool m_volumeSavePending = false;
    QPropertyAnimation *m_chromeFade = nullptr;
};

} // namespace player

Q_DECLARE_METATYPE(player::Player::PlaybackState)
