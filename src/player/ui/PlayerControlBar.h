/*
 * Presents playback state to the user and reports what the user does, without acting on playback
 * itself. State comes in through the setters, and user actions leave through the signals, so the
 * owner has to connect the two. The flag getters answer from members kept in the bar and never ask
 * an engine, which makes them only as current as the last update. Time display depends on the seek
 * mode, and each mode has its own setters for the values it shows.
 */
#pragma once

#include "player/ui/ControlBarOptions.h"

#include <QFrame>
#include <QHash>

// Forward declarations are enough because this header only holds and returns pointers to these
// classes. Code that calls a method on a returned child must include that child's own header.
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace xui {
class IconButton;
}

namespace player {

class VlcSeekBar;

// The bottom chrome of every player: a frame over the lower part of the
// video with a dark gradient, an optional time row (elapsed time, seek bar,
// total time, "Go Live") and a row of icon buttons. It has no playback logic:
// buttons emit signals, the seek bar's drag is reported as seekMoved and
// seekReleased, the volume slider as volumeChanged. Two looks (inline and
// fullscreen) and a compact variant; three seek modes. Owned by the player;
// GUI thread only.
class PlayerControlBar : public QFrame
{
    Q_OBJECT

public:
    using Config = ControlBarOptions;
    using SeekMode = player::SeekMode;

    explicit PlayerControlBar(QWidget *parent = nullptr);
    PlayerControlBar(const Config &config, QWidget *parent);

    // Height the player reserves for the bar in a look.
    static int barHeight(const Config &config, bool fullscreen);
    static constexpr int visibleTopInset() { return 118; }

    // The reference points into the bar itself, so it must not be kept beyond the bar's lifetime.
    const Config &config() const { return m_config; }

    void setPaused(bool paused);
    void setPlayPauseRestartMode(bool on);
    void setMuted(bool muted);
    void setVolume(int percent);
    void setFullscreen(bool on);
    void setCompact(bool on);
    void setPipActive(bool active);
    void setCasting(bool casting);
    void setSpeedActive(bool active);
    void setAudioTracksAvailable(bool available);
    void setSubtitleTracksAvailable(bool available);
    void setEpisodesAvailable(bool available);
    void setAccessory(QWidget *widget);

    // Player picks the mode before it sends the values that go with it: duration and position for
    // Finite, elapsed seconds for Live, and the window triple for Dvr. Keep that order when adding
    // a mode.
    void setSeekMode(SeekMode mode);
    void setPosition(double seconds);
    void setDuration(double seconds);
    // Player resets the seek display for a new stream before it chooses a mode, so that times from
    // the previous stream do not carry over.
    void resetSeek();
    void setLiveElapsed(double seconds);
    // Player::updateDvrBar works out such a triple, with the distance behind live clamped to
    // between 0 and the window. For example, at clock second 10000, a timeshift begun at 9000 and
    // played for 400 seconds is 10000 - 9400 = 600 seconds behind live.
    void setDvr(double windowSeconds, double behindLiveSeconds, double elapsedSeconds);

    bool isPaused() const { return m_paused; }
    bool isMuted() const { return m_muted; }
    int volume() const { return m_volume; }
    bool isFullscreen() const { return m_fullscreen; }
    bool isCompact() const { return m_compact; }
    SeekMode seekMode() const { return m_seekMode; }
    int scrimAlpha() const { return m_scrimAlpha; }

    // These getters return the member as it stands, so a caller gets null for a child that has not
    // been created.
    xui::IconButton *audioButton() const { return m_audioTrackButton; }
    xui::IconButton *subtitleButton() const { return m_subtitleTrackButton; }
    xui::IconButton *speedButton() const { return m_rateButton; }
    xui::IconButton *settingsButton() const { return m_menuButton; }
    // The other children, for the player's layout, its tests and the gallery.
    xui::IconButton *previousButton() const { return m_prevButton; }
    xui::IconButton *nextButton() const { return m_nextButton; }
    xui::IconButton *playButton() const { return m_playButton; }
    xui::IconButton *restartButton() const { return m_restartButton; }
    xui::IconButton *stopButton() const { return m_stopButton; }
    xui::IconButton *muteButton() const { return m_muteButton; }
    xui::IconButton *castButton() const { return m_castButton; }
    xui::IconButton *infoButton() const { return m_infoButton; }
    xui::IconButton *listButton() const { return m_listButton; }
    xui::IconButton *pipButton() const { return m_pipButton; }
    xui::IconButton *fullscreenButton() const { return m_fullscreenButton; }
    VlcSeekBar *seekBar() const { return m_seekBar; }
    VlcSeekBar *volumeSlider() const { return m_volumeSlider; }
    QLabel *elapsedLabel() const { return m_elapsedLabel; }
    QLabel *durationLabel() const { return m_durationLabel; }
    QLabel *volumeLabel() const { return m_volumeLabel; }
    QPushButton *goLiveButton() const { return m_goLiveButton; }
    QWidget *seekRow() const { return m_seekRow; }
    QWidget *buttonRow() const { return m_buttonRow; }
    QWidget *topArea() const { return m_topArea; }

    void retranslateUi();
    void updateAllIcons();
    void refreshButtonIcon(xui::IconButton *button);
    QString scrubLabel(double seconds) const;
    // Static because it needs nothing but the seconds, so a time can be formatted without a bar;
    // scrubLabel is a member and can take the bar's state into account.
    static QString formatTime(double seconds);
    void updateChannelListVisibility();
    void updateButtonRowInset();

signals:
    void playPauseClicked();
    void restartClicked();
    void stopClicked();
    void previousClicked();
    void nextClicked();
    void volumeChanged(int percent);
    void muteToggled();
    void audioTracksClicked();
    void subtitleTracksClicked();
    void castClicked();
    void speedClicked();
    void infoClicked();
    void settingsClicked();
    void channelListClicked();
    void pipClicked();
    void fullscreenToggled();
    void seekMoved(double seconds);
    // What the value means depends on the mode. Player::onSeekReleased takes it as a media
    // position for finite streams, but as an offset from the start of the window in DVR. With a
    // window of 86400, a release at 82800 is 3600 seconds behind live and asks for a timeshift,
    // while 86380 is only 20 behind and returns to the live edge.
    void seekReleased(double seconds);
    void goLiveClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    xui::IconButton *makeIconButton(const QString &iconPath, const QString &toolTip, bool isPrimary);
    void setButtonIcon(xui::IconButton *button, const QString &iconPath);
    void updatePlayIcon();
    void updateMuteIcon();
    void updateFullscreenIcon();
    void updatePipIcon();
    void applyTimeLabelFont();
    void styleGoLive();

    // Plain pointers that start as null. The class declares no destructor to delete them, so their
    // lifetime rests on Qt's parent ownership.
    QWidget *m_topArea = nullptr;
    QHBoxLayout *m_topLayout = nullptr;
    QWidget *m_seekRow = nullptr;
    QLabel *m_elapsedLabel = nullptr;
    VlcSeekBar *m_seekBar = nullptr;
    QLabel *m_durationLabel = nullptr;
    QPushButton *m_goLiveButton = nullptr;
    xui::IconButton *m_prevButton = nullptr;
    xui::IconButton *m_restartButton = nullptr;
    xui::IconButton *m_playButton = nullptr;
    xui::IconButton *m_stopButton = nullptr;
    xui::IconButton *m_nextButton = nullptr;
    xui::IconButton *m_muteButton = nullptr;
    VlcSeekBar *m_volumeSlider = nullptr;
    QLabel *m_volumeLabel = nullptr;
    xui::IconButton *m_audioTrackButton = nullptr;
    xui::IconButton *m_subtitleTrackButton = nullptr;
    xui::IconButton *m_castButton = nullptr;
    xui::IconButton *m_rateButton = nullptr;
    xui::IconButton *m_infoButton = nullptr;
    xui::IconButton *m_menuButton = nullptr;
    xui::IconButton *m_listButton = nullptr;
    xui::IconButton *m_pipButton = nullptr;
    xui::IconButton *m_fullscreenButton = nullptr;
    QWidget *m_buttonRow = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_buttonRowLayout = nullptr;
    // Held by value, which needs the complete type; that is why the options header is included
    // instead of forward declared.
    Config m_config;
    int m_scrimAlpha = 255;
    // Until a setter runs, the bar counts as paused, unmuted, inline and at volume 100, with a
    // finite seek mode.
    bool m_paused = true;
    bool m_restartMode = false;
    bool m_muted = false;
    bool m_fullscreen = false;
    bool m_episodesAvailable = true;
    int m_volume = 100;
    SeekMode m_seekMode = SeekMode::Finite;
    bool m_casting = false;
    bool m_speedActive = false;
    bool m_compact = false;
    bool m_pipActive = false;
    // The keys are raw pointers, and the hash does not notice when a widget is destroyed, so an
    // entry must not be followed after its widget has gone.
    QHash<QWidget *, bool> m_compactSaved;
};

// Side margins of the bar: 48 in the fullscreen look, 16 inline.
int controlBarSideMargin(bool fullscreen);

} // namespace player
