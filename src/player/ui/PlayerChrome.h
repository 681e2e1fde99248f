#pragma once

#include "engine/vlc/VlcTrackTypes.h"
#include "player/ui/ControlBarOptions.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace player {

// Everything the player shows over the video besides the picture: the top
// bar, the control bar and the cards. The player decides what shows when and
// tells its chrome through these calls; the chrome owns the widgets and
// their look. This base has no widgets at all (every query answers "absent",
// every call does nothing), so a player without chrome still plays.
//
// The card signals come back as the player's public slots (onResumeContinue,
// onEndedReplay, onSeekReleased, the video settings reactions, ...).
class PlayerChrome
{
public:
    enum class Card {
        Buffering,
        Poster,
        IdleLogo,
        Error,
        Notice,
        Resume,
        Ended,
        Tracks,
        StreamInfo,
        Cast,
        CastStatus,
        ActionMenu,
        VideoSettings,
        EpisodePicker,
        SkipButtons,
        AutoNext,
    };

    virtual ~PlayerChrome() = default;

    // Cards: whether one was built, whether it shows; showing also raises it.
    virtual bool hasCard(Card) const { return false; }
    virtual bool isCardVisible(Card) const { return false; }
    virtual void setCardVisible(Card, bool) {}
    // Sizes and centres a card in the player's content area.
    virtual void placeCard(Card) {}
    // Closes every card but the one given.
    virtual void closeOtherCards(Card) {}
    // A card that keeps the chrome hidden while it shows.
    virtual bool chromeBlockingCardVisible() const { return false; }
    virtual void layoutChildren() {}
    // Showing the chrome (the pointer comes back with it): false when the
    // chrome is to stay as it is because a card holds the video.
    virtual bool prepareChromeShow() { return true; }
    // What the end of the hide delay does: hide the chrome, nothing (it is
    // not to hide now), or keep it and wait another delay (the pointer rests
    // on it).
    enum class HideDecision { Hide, Skip, Rearm };
    virtual HideDecision decideChromeHide() const { return HideDecision::Hide; }
    // The chrome starts fading out (the fullscreen look takes the pointer with it).
    virtual void chromeFadingOut() {}
    // The chrome follows the player's chrome opacity (every animation frame)
    // and its fullscreen look (each change of display mode).
    virtual void applyChromeOpacity(double /*opacity*/) {}
    virtual void setFullscreenAppearance(bool /*on*/) {}

    // Top bar.
    virtual void setTitle(const QString &) {}
    virtual void setTopBadgeText(const QString &) {}

    // Control bar.
    virtual bool hasControlBar() const { return false; }
    virtual void setVolume(int) {}
    virtual void setMuted(bool) {}
    virtual void setPaused(bool) {}
    virtual void setPlayPauseRestartMode(bool) {}
    virtual void setAudioTracksAvailable(bool) {}
    virtual void setSubtitleTracksAvailable(bool) {}
    virtual void resetSeek() {}
    virtual void setSeekMode(SeekMode) {}
    virtual void setSeekDuration(double) {}
    virtual void setSeekPosition(double) {}
    virtual void setLiveElapsed(qint64) {}
    virtual void setDvr(double /*windowSeconds*/, double /*behindSeconds*/, qint64 /*elapsedSeconds*/) {}
    virtual void hideSeekTimeBubble() {}

    // Status cards.
    virtual void resetBufferingSpin() {}
    virtual void setPosterBackdrop(const QImage &) {}
    virtual void setPosterActivated(bool) {}
    virtual void showError(const QString & /*title*/, const QString & /*detail*/) {}
    virtual void clearError() {}
    virtual void showNotice(const QString & /*iconPath*/, const QString & /*title*/, const QString & /*body*/,
                            const QColor & /*accent*/)
    {}
    virtual void clearNotice() {}
    virtual void showResumeOffer(double /*positionSeconds*/, double /*durationSeconds*/) {}
    virtual void setResumeDuration(double) {}
    virtual void setSkipSeconds(int /*direction*/, int /*seconds*/) {}

    // Stream information, tracks and the action menu.
    virtual void setStreamInfoIdentity(int /*mode*/, const QString & /*title*/, const QString & /*url*/) {}
    virtual void clearStreamInfoDynamic() {}
    virtual void resetStreamInfo() {}
    virtual void setStreamInfoBufferPercent(float) {}
    virtual void setStreamInfoStats(const StatsSnapshot &) {}
    virtual void setStreamInfoTracks(const StreamTracks &) {}
    virtual void setTrackLists(const QList<AudioTrack> &, const QList<SubtitleTrack> &) {}
    virtual void setMenuRate(float) {}
    virtual void setSpeedAvailable(bool) {}
    virtual void setTrackDelayAvailable(bool) {}
    virtual void clearActionMenuReturn() {}

    // Video settings card.
    virtual void setAspectValue(const QString &) {}
    virtual void setAdjustValues(const QHash<int, double> &) {}
    virtual void setDeinterlace(int /*state*/, const QString & /*mode*/) {}
    virtual void setEqualizerPresets(const QStringList &) {}
    virtual void setEqualizerBandFrequencies(const QList<float> &) {}
    virtual void syncEqualizerState(bool /*enabled*/, float /*preamp*/, const QList<float> & /*bands*/) {}
    virtual void setEqualizerPresetIndex(int) {}
    virtual void reflectEqualizerEnabled(bool) {}
    virtual void flashSaved() {}
};

} // namespace player
