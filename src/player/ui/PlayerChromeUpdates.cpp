// The calls through which the player drives its chrome: which cards show,
// the title, volume, seek bar, stream info, tracks and equalizer.
#include "player/ui/PlayerChromeWidgets.h"

#include "kit/widgets/Text.h"
#include "player/ui/CastOverlay.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerActionMenu.h"
#include "player/ui/PlayerControlBar.h"
#include "player/ui/PlayerEndedOverlay.h"
#include "player/ui/PlayerTrackOverlay.h"
#include "player/ui/ResumeOverlay.h"
#include "player/ui/SeekSkipButton.h"
#include "player/ui/StatusOverlays.h"
#include "player/ui/StreamInfoOverlay.h"
#include "player/ui/VideoSettingsOverlay.h"
#include "player/ui/VlcSeekBar.h"

#include <QLabel>

#include <cmath>

namespace player {

// ---- What the player tells its chrome ---------------------------------------------------------

bool PlayerChromeWidgets::hasCard(Card card) const
{
    // Pointers convert to bool here, so an optional card that was not built reports false. Stream
    // info and video settings report true before they exist, because setCardVisible() creates them
    // on demand.
    switch (card) {
    case Card::Buffering:
        return m_bufferingOverlay;
    case Card::Poster:
        return m_posterOverlay;
    case Card::IdleLogo:
        return m_idleLogo;
    case Card::Error:
        return m_errorOverlay;
    case Card::Notice:
        return m_noticeOverlay;
    case Card::Tracks:
        return m_trackOverlay;
    case Card::StreamInfo:
        return true; // built on first use
    case Card::Cast:
        return m_castOverlay;
    case Card::CastStatus:
        return m_castStatus;
    case Card::VideoSettings:
        return true; // built on first use
    case Card::EpisodePicker:
        return m_episodePicker;
    case Card::AutoNext:
        return m_autoNextButton;
    case Card::Resume:
        return m_resumeOverlay;
    case Card::Ended:
        return m_endedOverlay;
    case Card::ActionMenu:
        return m_actionMenu;
    case Card::SkipButtons:
        return m_skipBackButton && m_skipForwardButton;
    }
    return false;
}

namespace {

// Maps a card to its widget and returns null for one that is not built yet. Callers must test the
// result, and for the skip buttons they must handle the second button themselves.
QWidget *cardWidget(const PlayerChromeWidgets &c, PlayerChrome::Card card)
{
    using Card = PlayerChrome::Card;
    switch (card) {
    case Card::Buffering:
        return c.bufferingOverlay();
    case Card::Poster:
        return c.posterOverlay();
    case Card::IdleLogo:
        return c.idleLogo();
    case Card::Error:
        return c.errorOverlay();
    case Card::Notice:
        return c.noticeOverlay();
    case Card::Tracks:
        return c.trackOverlay();
    case Card::StreamInfo:
        return c.streamInfoOverlay();
    case Card::Cast:
        return c.castOverlay();
    case Card::CastStatus:
        return c.castStatus();
    case Card::VideoSettings:
        return c.videoSettingsOverlay();
    case Card::EpisodePicker:
        return c.episodePicker();
    case Card::AutoNext:
        return c.autoNextButton();
    case Card::Resume:
        return c.resumeOverlay();
    case Card::Ended:
        return c.endedOverlay();
    case Card::ActionMenu:
        return c.actionMenu();
    case Card::SkipButtons:
        // The back button stands for the pair.
        return c.skipBackButton();
    }
    return nullptr;
}

} // namespace

bool PlayerChromeWidgets::isCardVisible(Card card) const
{
    // Whether the card is shown within the player, also while the player
    // itself is not on screen yet (a page that prepares it before showing).
    QWidget *w = cardWidget(*this, card);
    // isHidden() is false for a widget that was shown inside a parent that is itself off screen,
    // where isVisible() would also be false. A card that does not exist counts as not visible.
    return w && !w->isHidden();
}

// Central switch for showing and hiding a card. Showing places the card first, so it does not
// appear at an old position, and raises it last.
void PlayerChromeWidgets::setCardVisible(Card card, bool visible)
{
    // The two late cards are built only when they are to be shown; hiding one that was never built
    // ends at the null test below.
    if (visible && card == Card::StreamInfo)
        ensureStreamInfoOverlay();
    else if (visible && card == Card::VideoSettings)
        ensureVideoSettingsOverlay();
    QWidget *w = cardWidget(*this, card);
    if (!w)
        return;
    // The pair needs its own branch because cardWidget() returns only the back button.
    // layoutSkipButtons(), reached through placeCard(), has already raised both.
    if (card == Card::SkipButtons) {
        if (visible)
            placeCard(card);
        m_skipBackButton->setVisible(visible);
        m_skipForwardButton->setVisible(visible);
        return;
    }
    if (visible) {
        placeCard(card);
        w->show();
        w->raise();
        return;
    }
    // The resume and ended cards are hidden directly: closing them is the
    // user's answer to their offer, hiding is the player's.
    if (card == Card::Resume || card == Card::Ended) {
        w->hide();
        return;
    }
    // Cards derived from OverlayCard go through their own close(), plain widgets such as the
    // poster are just hidden. The cast picks the path at run time, so a new OverlayCard type needs
    // no change here.
    if (auto *overlayCard = dynamic_cast<OverlayCard *>(w))
        overlayCard->close();
    else
        w->hide();
}

// If the card to keep is not built yet, a null pointer is passed on as the overlay to keep.
void PlayerChromeWidgets::closeOtherCards(Card keep)
{
    closeOtherOverlays(cardWidget(*this, keep));
}

void PlayerChromeWidgets::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

void PlayerChromeWidgets::setTopBadgeText(const QString &text)
{
    m_badgeLabel->setText(text);
    // An empty text hides the badge, so no empty label is left in the top bar.
    m_badgeLabel->setVisible(!text.isEmpty());
}

// The control bar is optional. Like the other setters that forward to it, this one does nothing
// without a bar and does not store the value for later.
void PlayerChromeWidgets::setVolume(int percent)
{
    if (m_controlBar)
        m_controlBar->setVolume(percent);
}

void PlayerChromeWidgets::setMuted(bool muted)
{
    if (m_controlBar)
        m_controlBar->setMuted(muted);
}

void PlayerChromeWidgets::setPaused(bool paused)
{
    if (m_controlBar)
        m_controlBar->setPaused(paused);
}

void PlayerChromeWidgets::setPlayPauseRestartMode(bool on)
{
    if (m_controlBar)
        m_controlBar->setPlayPauseRestartMode(on);
}

void PlayerChromeWidgets::setAudioTracksAvailable(bool available)
{
    if (m_controlBar)
        m_controlBar->setAudioTracksAvailable(available);
}

void PlayerChromeWidgets::setSubtitleTracksAvailable(bool available)
{
    if (m_controlBar)
        m_controlBar->setSubtitleTracksAvailable(available);
}

void PlayerChromeWidgets::resetSeek()
{
    if (m_controlBar)
        m_controlBar->resetSeek();
}

void PlayerChromeWidgets::setSeekMode(SeekMode mode)
{
    if (m_controlBar)
        m_controlBar->setSeekMode(mode);
}

void PlayerChromeWidgets::setSeekDuration(double seconds)
{
    if (m_controlBar)
        m_controlBar->setDuration(seconds);
}

void PlayerChromeWidgets::setSeekPosition(double seconds)
{
    if (m_controlBar)
        m_controlBar->setPosition(seconds);
}

// The player counts whole seconds, while the control bar takes a double.
void PlayerChromeWidgets::setLiveElapsed(qint64 seconds)
{
    if (m_controlBar)
        m_controlBar->setLiveElapsed(static_cast<double>(seconds));
}

// The window and the distance behind live arrive as doubles; only the elapsed time has to be
// converted.
void PlayerChromeWidgets::setDvr(double windowSeconds, double behindSeconds, qint64 elapsedSeconds)
{
    if (m_controlBar)
        m_controlBar->setDvr(windowSeconds, behindSeconds, static_cast<double>(elapsedSeconds));
}

void PlayerChromeWidgets::resetBufferingSpin()
{
    if (m_bufferingOverlay)
        m_bufferingOverlay->resetSpin();
}

// The poster is used without a null test, so it must be built before the player sends a backdrop
// or an activation.
void PlayerChromeWidgets::setPosterBackdrop(const QImage &image)
{
    m_posterOverlay->setBackdrop(image);
}

void PlayerChromeWidgets::setPosterActivated(bool activated)
{
    m_posterOverlay->setActivated(activated);
}

void PlayerChromeWidgets::showError(const QString &title, const QString &detail)
{
    m_errorOverlay->showError(title, detail);
    // Placed after the text is set, since the card is sized to its contents before it is centred.
    placeCard(Card::Error);
}

void PlayerChromeWidgets::clearError()
{
    m_errorOverlay->clear();
}

// As with showError(), the contents go in before the placement, so a longer body is centred with
// its real size.
void PlayerChromeWidgets::showNotice(const QString &iconPath, const QString &title, const QString &body,
                                     const QColor &accent)
{
    m_noticeOverlay->showNotice(iconPath, title, body, accent);
    placeCard(Card::Notice);
}

void PlayerChromeWidgets::clearNotice()
{
    m_noticeOverlay->clearNotice();
}

// The identity is stored even while the overlay does not exist, so it is still at hand when the
// overlay is built on first use.
void PlayerChromeWidgets::setStreamInfoIdentity(int mode, const QString &title, const QString &url)
{
    m_streamInfoIdentity = StreamInfoIdentity{mode, title, url};
    if (m_streamInfoOverlay)
        m_streamInfoOverlay->setIdentity(mode, title, url);
}

void PlayerChromeWidgets::clearStreamInfoDynamic()
{
    if (m_streamInfoOverlay)
        m_streamInfoOverlay->clearDynamic();
}

// Forgets the stored identity even if the overlay was never built; otherwise an old title and url
// would remain stored after the reset.
void PlayerChromeWidgets::resetStreamInfo()
{
    m_streamInfoIdentity.reset();
    if (!m_streamInfoOverlay)
        return;
    m_streamInfoOverlay->reset();
    // Hidden directly, not through the close() path that setCardVisible() takes for overlay cards.
    m_streamInfoOverlay->hide();
}

// Replaces both lists together. The track card is used without a null test and must exist.
void PlayerChromeWidgets::setTrackLists(const QList<AudioTrack> &audio, const QList<SubtitleTrack> &subtitles)
{
    m_trackOverlay->setAudioTracks(audio);
    m_trackOverlay->setSubtitleTracks(subtitles);
}

// Dropped when the video settings card is not built yet. Unlike the stream identity, nothing is
// kept here, and the same holds for the other video and equalizer setters below.
void PlayerChromeWidgets::setAspectValue(const QString &value)
{
    if (m_videoSettingsOverlay)
        m_videoSettingsOverlay->setAspectValue(value);
}

void PlayerChromeWidgets::setAdjustValues(const QHash<int, double> &values)
{
    if (m_videoSettingsOverlay)
        m_videoSettingsOverlay->setAdjustValues(values);
}

void PlayerChromeWidgets::setDeinterlace(int state, const QString &mode)
{
    if (m_videoSettingsOverlay)
        m_videoSettingsOverlay->setDeinterlace(state, mode);
}

void PlayerChromeWidgets::setEqualizerPresets(const QStringList &names)
{
    if (m_videoSettingsOverlay)
        m_videoSettingsOverlay->setEqualizerPresets(names);
}

// The card takes whole hertz, so the frequencies are rounded and not cut off: 31.25 becomes 31 and
// 62.5 becomes 63. The order of the bands is preserved, so an index means the same band in both
// lists.
void PlayerChromeWidgets::setEqualizerBandFrequencies(const QList<float> &frequencies)
{
    QList<int> hz;
    for (float f : frequencies)
        hz.append(static_cast<int>(std::round(f)));
    if (m_videoSettingsOverlay)
        m_videoSettingsOverlay->setEqualizerBandFrequencies(hz);
}

// Passes the switch, the preamp and the band values in one call, so the card receives them as one
// consistent state.
void PlayerChromeWidgets::syncEqualizerState(bool enabled, float preamp, const QList<float> &bands)
{
    if (m_videoSettingsOverlay)
        m_videoSettingsOverlay->syncEqualizerState(enabled, preamp, bands);
}

void PlayerChromeWidgets::setEqualizerPresetIndex(int index)
{
    if (m_videoSettingsOverlay)
        m_videoSettingsOverlay->setEqualizerPresetIndex(index);
}

void PlayerChromeWidgets::reflectEqualizerEnabled(bool enabled)
{
    if (m_videoSettingsOverlay)
        m_videoSettingsOverlay->reflectEqualizerEnabled(enabled);
}

void PlayerChromeWidgets::flashSaved()
{
    if (m_videoSettingsOverlay)
        m_videoSettingsOverlay->flashSaved();
}

// Updates the stream info only while it is on screen. Changes that happen while it is hidden are
// not pushed, so the status has to be refreshed again once the card is shown.
void PlayerChromeWidgets::refreshStreamInfoStatus()
{
    if (!m_streamInfoOverlay || !m_streamInfoOverlay->isVisible())
        return;
    const int state = m_player->state();
    m_streamInfoOverlay->updatePlaybackStatus(state);
    // The stored percentage is used only while buffering. In any other state 100 is reported, so a
    // leftover value such as 40 does not stay on the card after playback resumes.
    m_streamInfoOverlay->updateBufferPercent(state == Player::Buffering ? m_bufferPercent : 100.0f);
}

} // namespace player
