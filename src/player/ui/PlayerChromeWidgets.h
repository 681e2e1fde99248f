#pragma once

#include "player/ui/EpisodePickerOverlay.h"
#include "player/ui/PlayerChrome.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QObject>
#include <QPointer>
#include <QPushButton>

#include <optional>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
class QTimer;

namespace xui {
class IconButton;
class Text;
} // namespace xui

namespace player {

class BufferingOverlay;
class CastOverlay;
class KeptOverlayEffect;
class Player;
class PlayerControlBar;
class PlayerErrorOverlay;
class PlayerIdleLogo;
class PlayerNoticeOverlay;
class PlayerPosterOverlay;
class PlayerActionMenu;
class PlayerEndedOverlay;
class PlayerTrackOverlay;
class PlayPauseFlash;
class ResumeOverlay;
class SeekSkipButton;
class StreamInfoOverlay;
class VideoSettingsOverlay;

// The top bar's frame: a dark gradient from its top edge down to clear.
class TopChromeFrame : public QFrame
{
public:
    explicit TopChromeFrame(QWidget *parent = nullptr);
    ~TopChromeFrame() override;
    int scrimAlpha = 255;
    // Alpha of gradient stop i of 28 for a peak alpha.
    static int stopAlpha(int i, int peak);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The pulsing next-episode pill.
class AutoNextButton : public QPushButton
{
public:
    explicit AutoNextButton(QWidget *parent = nullptr);
    ~AutoNextButton() override;
    // Fill colour at a pulse value u (0..1) between the shade and the accent.
    static QColor pulseColor(double u, const QColor &base, const QColor &accent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QElapsedTimer m_pulseClock;
    QTimer *m_repaintTimer = nullptr;
};

// Remembers the renderer cast to last, for every player of the process, so
// casting follows the user from stream to stream once the device is found again.
class CastRegistry
{
public:
    static CastRegistry *instance();
    QString lastDevice;
};

// The player's chrome built of real widgets: top bar, control bar with its
// seek bubble, status overlays, the cards, the cast status screen, the
// episode row with its pills and the auto-next button. Every widget is a Qt
// child of the player (the cast status screen of the video surface, the
// episode row of the control bar). The chrome wires the controls and cards
// to the player, keeps at most one card open, lays everything out for the
// inline and fullscreen looks and handles the pointer, the wheel and the
// keys over the player (it filters the player's events). GUI thread only.
//
// Hosts create it with install(); the player then owns it.
class PlayerChromeWidgets : public QObject, public PlayerChrome
{
    Q_OBJECT

public:
    // Builds the chrome for the player's configuration and hands it to the player.
    static PlayerChromeWidgets *install(Player *player);
    // The chrome of a player built with install(), or null.
    static PlayerChromeWidgets *of(const Player *player);

    explicit PlayerChromeWidgets(Player *player);
    ~PlayerChromeWidgets() override;

    // PlayerChrome.
    bool hasCard(Card card) const override;
    bool isCardVisible(Card card) const override;
    void setCardVisible(Card card, bool visible) override;
    void placeCard(Card card) override;
    void closeOtherCards(Card keep) override;
    bool chromeBlockingCardVisible() const override;
    void layoutChildren() override;
    void applyChromeOpacity(double opacity) override;
    bool prepareChromeShow() override;
    HideDecision decideChromeHide() const override;
    void chromeFadingOut() override;
    void setFullscreenAppearance(bool on) override;
    void setTitle(const QString &title) override;
    void setTopBadgeText(const QString &text) override;
    bool hasControlBar() const override { return m_controlBar != nullptr; }
    void setVolume(int percent) override;
    void setMuted(bool muted) override;
    void setPaused(bool paused) override;
    void setPlayPauseRestartMode(bool on) override;
    void setAudioTracksAvailable(bool available) override;
    void setSubtitleTracksAvailable(bool available) override;
    void resetSeek() override;
    void setSeekMode(SeekMode mode) override;
    void setSeekDuration(double seconds) override;
    void setSeekPosition(double seconds) override;
    void setLiveElapsed(qint64 seconds) override;
    void setDvr(double windowSeconds, double behindSeconds, qint64 elapsedSeconds) override;
    void hideSeekTimeBubble() override;
    void resetBufferingSpin() override;
    void setPosterBackdrop(const QImage &image) override;
    void setPosterActivated(bool activated) override;
    void showError(const QString &title, const QString &detail) override;
    void clearError() override;
    void showNotice(const QString &iconPath, const QString &title, const QString &body,
                    const QColor &accent) override;
    void clearNotice() override;
    void setStreamInfoIdentity(int mode, const QString &title, const QString &url) override;
    void clearStreamInfoDynamic() override;
    void resetStreamInfo() override;
    void setTrackLists(const QList<AudioTrack> &audio, const QList<SubtitleTrack> &subtitles) override;
    void setAspectValue(const QString &value) override;
    void setAdjustValues(const QHash<int, double> &values) override;
    void setDeinterlace(int state, const QString &mode) override;
    void showResumeOffer(double positionSeconds, double durationSeconds) override;
    void setResumeDuration(double seconds) override;
    void setSkipSeconds(int direction, int seconds) override;
    void setMenuRate(float rate) override;
    void setSpeedAvailable(bool available) override;
    void setTrackDelayAvailable(bool available) override;
    void clearActionMenuReturn() override { m_returnToActionMenu = false; }
    void setEqualizerPresets(const QStringList &names) override;
    void setEqualizerBandFrequencies(const QList<float> &frequencies) override;
    void syncEqualizerState(bool enabled, float preamp, const QList<float> &bands) override;
    void setEqualizerPresetIndex(int index) override;
    void reflectEqualizerEnabled(bool enabled) override;
    void flashSaved() override;

    // Looks.
    bool isFullscreenLook() const { return m_fullscreenLook; }
    void setPipChrome(bool on);
    bool isPipChrome() const { return m_pipChrome; }
    void applyOverlayMetrics();
    void applyTopChromeStyle();
    void setLayoutLocked(bool locked);
    bool isLayoutLocked() const { return m_layoutLocked; }
    bool isLockedBySeek() const { return m_lockedBySeek; }
    void showSeekTimeBubble(double seconds);
    void setAuxiliaryModalActive(bool active);

    // The pointer over the player: Normal, Hidden (the fullscreen look took
    // it with the chrome) or Resize (the picture-in-picture edge).
    enum class CursorMode { Normal = 0, Hidden = 1, Resize = 2 };
    void applyCursor(CursorMode mode, Qt::CursorShape shape);
    CursorMode cursorMode() const { return m_cursorMode; }
    bool overrideCursorActive() const { return m_overrideCursorActive; }
    // Whether the pointer rests on a visible bar, skip button or the
    // auto-next button.
    bool cursorOverChrome() const;
    bool isUserActive() const { return m_userActive; }
    QTimer *hiddenCursorPoll() const { return m_hiddenCursorPoll; }
    QTimer *pipCursorPoll() const { return m_pipCursorPoll; }

    // Cards and buttons.
    void onPlayPauseClicked();
    void onAudioTracksClicked();
    void onSubtitleTracksClicked();
    void onInfoClicked();
    void onSettingsClicked();
    void onCastClicked();
    // Opens the action menu over the video (nothing while stopped or hidden).
    void openActionMenu();
    void maybeReturnToActionMenu();
    bool returnsToActionMenu() const { return m_returnToActionMenu; }
    // Flashes the play or pause symbol for a play/pause click (when allowed).
    void flashPlayPause();
    void closeOtherOverlays(QWidget *keep);
    void closeTransientOverlays() { closeOtherOverlays(nullptr); }
    void performContextualClose();
    void closePlayer();

    // Episodes and casting.
    void setEpisodePlaylist(const QList<PlaylistSeasonGroup> &seasons);
    void setCurrentEpisode(int episodeId);
    bool episodesRowAllowed() const { return m_episodesRowAllowed; }
    void toggleEpisodePicker();
    void updateEpisodeNav();
    void layoutPlaylistPills();
    void updateAutoNextButton();
    void layoutAutoNextButton();
    void maybeAutoAdvanceEpisode();
    bool isAutoNextShown() const { return m_autoNextShown; }
    void onRenderersChanged(const QStringList &names);
    void onCastingChanged(const QString &device);
    void maybeAutoResumeCast();
    QString castDevice() const { return m_castDevice; }

    // The widgets, for the player's tests, the gallery and the benchmark.
    QFrame *topChrome() const { return m_topChrome; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *badgeLabel() const { return m_badgeLabel; }
    xui::IconButton *closeButton() const { return m_closeButton; }
    PlayerControlBar *controlBar() const { return m_controlBar; }
    QLabel *seekTimeBubble() const { return m_seekTimeBubble; }
    BufferingOverlay *bufferingOverlay() const { return m_bufferingOverlay; }
    PlayerPosterOverlay *posterOverlay() const { return m_posterOverlay; }
    PlayerIdleLogo *idleLogo() const { return m_idleLogo; }
    PlayerErrorOverlay *errorOverlay() const { return m_errorOverlay; }
    PlayerNoticeOverlay *noticeOverlay() const { return m_noticeOverlay; }
    PlayerTrackOverlay *trackOverlay() const { return m_trackOverlay; }
    // Null until first asked for (see ensure*Overlay).
    VideoSettingsOverlay *videoSettingsOverlay() const { return m_videoSettingsOverlay; }
    StreamInfoOverlay *streamInfoOverlay() const { return m_streamInfoOverlay; }
    CastOverlay *castOverlay() const { return m_castOverlay; }
    QWidget *castStatus() const { return m_castStatus; }
    QLabel *castStatusLabel() const { return m_castStatusLabel; }
    EpisodePickerOverlay *episodePicker() const { return m_episodePicker; }
    QWidget *playlistRow() const { return m_playlistRow; }
    QPushButton *previousPill() const { return m_previousPill; }
    QPushButton *nextPill() const { return m_nextPill; }
    QPushButton *autoNextButton() const { return m_autoNextButton; }
    PlayPauseFlash *playPauseFlash() const { return m_playPauseFlash; }
    SeekSkipButton *skipBackButton() const { return m_skipBackButton; }
    SeekSkipButton *skipForwardButton() const { return m_skipForwardButton; }
    PlayerActionMenu *actionMenu() const { return m_actionMenu; }
    ResumeOverlay *resumeOverlay() const { return m_resumeOverlay; }
    PlayerEndedOverlay *endedOverlay() const { return m_endedOverlay; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildChrome();
    void buildCentreControls();
    void buildActionMenu();
    void buildResumeAndEndedCards();
    void wireControlBar();
    void layoutSkipButtons();
    void animateSettingsIcon(bool menuShown);
    void buildPointerPolls();
    void pollHiddenCursor();
    void pollPipCursor();
    void retranslateUi();
    void refreshCastStatusText();
    void updateIdleLogo();
    void refreshCloseButtonTip();
    void applyPillStyle();
    void setPill(QPushButton *pill, const std::optional<PlaylistEpisode> &episode);
    void selectNeighbour(int offset);
    void centerOverlayInContent(QWidget *widget);
    QRect contentRect() const;
    void cancelChromeHide();
    void hideChromeForModal();
    bool anyModalOverlayVisible() const;
    bool handleKey(QKeyEvent *event);
    bool handleMouse(QEvent *event);
    bool wakeOnPassive() const;
    void refreshStreamInfoStatus();
    // The on-request cards, built on their first use.
    VideoSettingsOverlay *ensureVideoSettingsOverlay();
    StreamInfoOverlay *ensureStreamInfoOverlay();

    Player *m_player = nullptr;
    TopChromeFrame *m_topChrome = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_badgeLabel = nullptr;
    xui::IconButton *m_closeButton = nullptr;
    QGraphicsOpacityEffect *m_topChromeEffect = nullptr;
    PlayerControlBar *m_controlBar = nullptr;
    KeptOverlayEffect *m_controlBarEffect = nullptr;
    PlayPauseFlash *m_playPauseFlash = nullptr;
    SeekSkipButton *m_skipBackButton = nullptr;
    SeekSkipButton *m_skipForwardButton = nullptr;
    QGraphicsOpacityEffect *m_skipBackEffect = nullptr;
    QGraphicsOpacityEffect *m_skipForwardEffect = nullptr;
    PlayerActionMenu *m_actionMenu = nullptr;
    QPropertyAnimation *m_settingsIconAnimation = nullptr;
    ResumeOverlay *m_resumeOverlay = nullptr;
    PlayerEndedOverlay *m_endedOverlay = nullptr;
    QLabel *m_seekTimeBubble = nullptr;
    BufferingOverlay *m_bufferingOverlay = nullptr;
    PlayerPosterOverlay *m_posterOverlay = nullptr;
    PlayerIdleLogo *m_idleLogo = nullptr;
    PlayerErrorOverlay *m_errorOverlay = nullptr;
    PlayerNoticeOverlay *m_noticeOverlay = nullptr;
    PlayerTrackOverlay *m_trackOverlay = nullptr;
    VideoSettingsOverlay *m_videoSettingsOverlay = nullptr;
    StreamInfoOverlay *m_streamInfoOverlay = nullptr;
    CastOverlay *m_castOverlay = nullptr;
    QWidget *m_castStatus = nullptr;
    QLabel *m_castStatusLabel = nullptr;
    EpisodePickerOverlay *m_episodePicker = nullptr;
    QWidget *m_playlistRow = nullptr;
    QPushButton *m_previousPill = nullptr;
    QPushButton *m_nextPill = nullptr;
    AutoNextButton *m_autoNextButton = nullptr;
    QGraphicsOpacityEffect *m_autoNextEffect = nullptr;
    QPropertyAnimation *m_autoNextFade = nullptr;
    QPropertyAnimation *m_autoNextSlide = nullptr;

    bool m_fullscreenLook = false;
    bool m_pipChrome = false;
    bool m_auxiliaryModalActive = false;
    bool m_lockedBySeek = false;
    bool m_layoutLocked = false;
    bool m_userActive = false;
    bool m_episodesRowAllowed = false;
    bool m_autoNextShown = false;
    bool m_autoAdvanceFired = false;
    bool m_autoPlayNext = false;
    bool m_returnToActionMenu = false;
    CursorMode m_cursorMode = CursorMode::Normal;
    bool m_overrideCursorActive = false;
    QPoint m_hiddenCursorPos;
    QPoint m_pipCursorPos;
    QTimer *m_hiddenCursorPoll = nullptr;
    QTimer *m_pipCursorPoll = nullptr;
    int m_autoNextLeadSeconds = 1;
    float m_bufferPercent = 100.0f;
    // The stream info card's identity, kept for when the card is built.
    struct StreamInfoIdentity
    {
        int mode = 0;
        QString title;
        QString url;
    };
    std::optional<StreamInfoIdentity> m_streamInfoIdentity;
    QString m_castDevice;
    QStringList m_castDevices;
};

} // namespace player
