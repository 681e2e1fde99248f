// The pointer, the wheel and the keys over the player, the chrome's buttons
// and which card may be open.
#include "core/log/LogCategories.h"
#include "engine/config/PlayerSettingsKeys.h"
#include "player/ui/CastOverlay.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerActionMenu.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/PlayerControlBar.h"
#include "player/ui/PlayerEndedOverlay.h"
#include "player/ui/PlayerTokens.h"
#include "player/ui/PlayerTrackOverlay.h"
#include "player/ui/ResumeOverlay.h"
#include "player/ui/SeekSkipButton.h"
#include "player/ui/StatusOverlays.h"
#include "player/ui/StreamInfoOverlay.h"
#include "player/ui/VideoSettingsOverlay.h"
#include "player/ui/VlcSeekBar.h"
#include "player/video/VideoSurface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSettings>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace player {

// Turns the pointer, wheel and key events of the player and its chrome, and the clicks on the
// chrome's buttons, into calls and signals of the player. Events enter through eventFilter, which
// passes the player's own to handleKey and handleMouse and uses those of the cards and bars to
// show or hide the chrome; returning true consumes an event. The handlers that open a card close
// the others first and hide the chrome last. m_userActive records that the pointer was really
// used, and without it a mere Enter on a bar does not bring the chrome back.
bool PlayerChromeWidgets::wakeOnPassive() const
{
    // While the pointer is hidden, only a real movement wakes the chrome: a
    // move event at the same place (a repaint under the pointer, a window
    // raised over it) does not.
    return !(m_cursorMode == CursorMode::Hidden && QCursor::pos() == m_hiddenCursorPos);
}

// Closes every card listed here except keep; a null keep spares none. The cards end in different
// ways: most are closed, the resume and ended cards are only hidden, and the notice is cleared.
// The signal at the end lets listeners close whatever they show themselves.
void PlayerChromeWidgets::closeOtherOverlays(QWidget *keep)
{
    for (OverlayCard *card :
         {static_cast<OverlayCard *>(m_trackOverlay), static_cast<OverlayCard *>(m_streamInfoOverlay),
          static_cast<OverlayCard *>(m_castOverlay), static_cast<OverlayCard *>(m_videoSettingsOverlay),
          static_cast<OverlayCard *>(m_episodePicker)}) {
        // A card that has not been built yet is null and is passed over.
        if (card && card != keep)
            card->close();
    }
    if (m_resumeOverlay != keep)
        m_resumeOverlay->hide();
    if (m_noticeOverlay != keep)
        m_noticeOverlay->clearNotice();
    if (m_endedOverlay && m_endedOverlay != keep)
        m_endedOverlay->hide();
    if (m_actionMenu != keep)
        m_actionMenu->close();
    emit m_player->auxiliaryOverlaysShouldClose();
}

void PlayerChromeWidgets::onPlayPauseClicked()
{
    const Player::PlaybackState s = m_player->state();
    // After an error the button always asks for a restart. After a stop or the end it does so only
    // with restartOnEnd; otherwise the click goes to togglePause. The Space and K keys come
    // through here too.
    if (s == Player::Error ||
        (m_player->config().controlBar.restartOnEnd && (s == Player::Stopped || s == Player::Ended))) {
        qCInfo(lcPlayer).noquote() << QStringLiteral("restart requested");
        emit m_player->restartRequested();
        return;
    }
    flashPlayPause();
    m_player->togglePause();
}

void PlayerChromeWidgets::onAudioTracksClicked()
{
    // Checked before anything is closed, so a click without audio tracks leaves an open card
    // alone.
    if (m_trackOverlay->audioTracks().isEmpty())
        return;
    closeOtherOverlays(m_trackOverlay);
    placeCard(Card::Tracks);
    m_trackOverlay->showFor(PlayerTrackOverlay::Audio);
    hideChromeForModal();
}

void PlayerChromeWidgets::onSubtitleTracksClicked()
{
    if (m_trackOverlay->subtitleTracks().isEmpty())
        return;
    closeOtherOverlays(m_trackOverlay);
    placeCard(Card::Tracks);
    m_trackOverlay->showFor(PlayerTrackOverlay::Subtitles);
    hideChromeForModal();
}

void PlayerChromeWidgets::onInfoClicked()
{
    if (m_streamInfoOverlay && m_streamInfoOverlay->isVisible()) {
        m_streamInfoOverlay->close();
        return;
    }
    // The pointer may still be null above; from here on it is used without a check, so this call
    // has to come first.
    ensureStreamInfoOverlay();
    qCDebug(lcPlayer).noquote() << QStringLiteral("stream info shown");
    closeOtherOverlays(m_streamInfoOverlay);
    if (!m_player->isShutDown())
        m_player->surface()->refreshStreamStats();
    const int state = m_player->state();
    m_streamInfoOverlay->updatePlaybackStatus(state);
    // m_bufferPercent counts only while buffering. In any other state the card shows 100, not a
    // leftover value such as 40.
    m_streamInfoOverlay->updateBufferPercent(state == Player::Buffering ? m_bufferPercent : 100.0f);
    m_streamInfoOverlay->showOverlay();
    placeCard(Card::StreamInfo);
    hideChromeForModal();
}

void PlayerChromeWidgets::onSettingsClicked()
{
    if (m_videoSettingsOverlay && m_videoSettingsOverlay->isVisible()) {
        m_videoSettingsOverlay->close();
        return;
    }
    ensureVideoSettingsOverlay();
    closeOtherOverlays(m_videoSettingsOverlay);
    // The card is filled from the current media settings on each opening, before it shows, so it
    // does not come up with the values of an earlier opening.
    const MediaSettings settings = m_player->currentMediaSettings();
    m_videoSettingsOverlay->setAspectValue(settings.aspect);
    m_videoSettingsOverlay->setAdjustValues(settings.adjust);
    m_videoSettingsOverlay->setDeinterlace(settings.deinterlaceState, settings.deinterlace);
    m_player->syncEqualizerUi();
    placeCard(Card::VideoSettings);
    m_videoSettingsOverlay->show();
    m_videoSettingsOverlay->raise();
    qCDebug(lcPlayer).noquote() << QStringLiteral("settings overlay shown");
    hideChromeForModal();
}

// Leaves one level at a time: picture-in-picture comes first, then fullscreen, and only a plain
// player is really closed.
void PlayerChromeWidgets::performContextualClose()
{
    if (m_pipChrome)
        emit m_player->pipRequested();
    else if (m_fullscreenLook)
        emit m_player->fullscreenToggleRequested();
    else
        closePlayer();
}

void PlayerChromeWidgets::closePlayer()
{
    if (m_player->isShutDown())
        return;
    qCInfo(lcPlayer).noquote() << QStringLiteral("close requested");
    m_errorOverlay->clear();
    m_player->blackOut();
    // A closed player holds nothing: it goes back to Idle, cards cleared.
    m_player->resetToIdle();
    cancelChromeHide();
    if (m_player->displayMode() != Player::Hidden)
        m_player->setDisplayMode(Player::Hidden);
    // Emitted last, so listeners find the player already reset and in the Hidden display mode.
    // After a shutdown the method returns early and this signal is not sent.
    emit m_player->closeRequested();
}

bool PlayerChromeWidgets::handleKey(QKeyEvent *event)
{
    // In fullscreen the keys work whatever the configuration says; elsewhere they need
    // keyboardShortcuts.
    if (!m_fullscreenLook && !m_player->config().keyboardShortcuts)
        return false;
    const int key = event->key();
    const bool repeatable = key == Qt::Key_Space || key == Qt::Key_F || key == Qt::Key_K || key == Qt::Key_M;
    // Holding a toggle key would switch back and forth, so its repeats are swallowed. The arrow
    // keys are not in the list and do repeat, for seeking and volume.
    if (event->isAutoRepeat() && repeatable)
        return true;
    if (key == Qt::Key_F) {
        emit m_player->fullscreenToggleRequested();
        return true;
    }
    if (key == Qt::Key_Escape) {
        if (m_fullscreenLook)
            emit m_player->fullscreenToggleRequested();
        else
            closePlayer();
        return true;
    }
    // F and Escape are handled above and so work with a card open; the remaining keys are left
    // alone while a modal card shows.
    if (anyModalOverlayVisible())
        return false;
    const int volume = m_player->volume();
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_K:
        onPlayPauseClicked();
        return true;
    case Qt::Key_M:
        m_player->onMuteToggleClicked();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!m_player->isSeekFinite())
            return false;
        m_player->performChainedSeek(key == Qt::Key_Left ? -1 : +1);
        return true;
    case Qt::Key_Up:
        // Limiting before adding keeps the volume within 125: 118 becomes 123, and 123 becomes
        // 125. The Down key mirrors this, so 3 becomes 0.
        m_player->onVolumeSliderChanged(std::min(volume, 120) + 5);
        return true;
    case Qt::Key_Down:
        m_player->onVolumeSliderChanged(std::max(volume, 5) - 5);
        return true;
    default:
        return false;
    }
}

bool PlayerChromeWidgets::handleMouse(QEvent *event)
{
    const bool autoHide = m_fullscreenLook || m_player->config().autoHide;
    switch (event->type()) {
    case QEvent::MouseMove:
        if (autoHide && wakeOnPassive()) {
            m_userActive = true;
            // showChrome is called only if the chrome is not fully opaque, since moves arrive in
            // quick succession. The hide delay is scheduled on every accepted move.
            if (std::abs(m_player->chromeOpacity() - 1.0) > 1e-9)
                m_player->showChrome();
            m_player->scheduleChromeHide();
        }
        return false;
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::LeftButton) {
            if (m_pipChrome || anyModalOverlayVisible())
                return false;
            // The surface's geometry is in the player's coordinates, as is the event position,
            // because only events of the player itself are passed to this method.
            if (m_player->surface()->geometry().contains(me->position().toPoint())) {
                if (autoHide) {
                    m_player->showChrome();
                    m_player->scheduleChromeHide();
                }
                return true;
            }
            return false;
        }
        // In fullscreen the right button opens the list that fits the stream: channels for a live
        // one, if configured, and episodes for anything else with seasons. If neither applies, the
        // press is not consumed.
        if (me->button() == Qt::RightButton && m_fullscreenLook) {
            if (m_player->isLiveStream() && m_player->config().controlBar.showChannelList) {
                emit m_player->channelListRequested();
                return true;
            }
            if (!m_player->isLiveStream() && m_episodePicker && !m_episodePicker->seasons().isEmpty()) {
                toggleEpisodePicker();
                return true;
            }
        }
        return false;
    }
    case QEvent::MouseButtonDblClick: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (m_player->config().doubleClickFullscreen && me->button() == Qt::LeftButton &&
            !anyModalOverlayVisible() && m_player->surface()->geometry().contains(me->position().toPoint())) {
            emit m_player->fullscreenToggleRequested();
            return true;
        }
        return false;
    }
    case QEvent::Wheel: {
        auto *we = static_cast<QWheelEvent *>(event);
        // A purely horizontal scroll has a vertical delta of 0 and is not taken as a volume
        // change.
        if (!m_player->config().wheelVolume || anyModalOverlayVisible() || we->angleDelta().y() == 0)
            return false;
        // Only the direction counts, so each wheel event is one step of 5 however large its delta.
        // The clamp below turns 123 plus 5 into 125 and 2 minus 5 into 0.
        const int step = we->angleDelta().y() > 0 ? 5 : -5;
        m_player->onVolumeSliderChanged(std::clamp(m_player->volume() + step, 0, 125));
        if (autoHide) {
            m_player->showChrome();
            m_player->scheduleChromeHide();
        }
        return true;
    }
    default:
        return false;
    }
}

bool PlayerChromeWidgets::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_player) {
        if (event->type() == QEvent::KeyPress)
            return handleKey(static_cast<QKeyEvent *>(event));
        return handleMouse(event);
    }
    if (watched == m_playlistRow && event->type() == QEvent::Resize) {
        layoutPlaylistPills();
        return false;
    }
    // While this card shows, the chrome is held at opacity 0 with no hide delay pending. When it
    // hides, the chrome comes back before the possible return to the action menu, whose own Show
    // event then hides it again.
    if (watched == m_streamInfoOverlay) {
        if (event->type() == QEvent::Show) {
            cancelChromeHide();
            m_player->setChromeOpacity(0.0);
        } else if (event->type() == QEvent::Hide) {
            m_player->showChrome();
            m_player->scheduleChromeHide();
            maybeReturnToActionMenu();
        }
        return false;
    }
    if (watched == m_videoSettingsOverlay) {
        if (event->type() == QEvent::Hide)
            maybeReturnToActionMenu();
        return false;
    }
    if (watched == m_actionMenu) {
        if (event->type() == QEvent::Show) {
            animateSettingsIcon(true);
            cancelChromeHide();
            m_player->hideChromeNow();
        } else if (event->type() == QEvent::Hide) {
            animateSettingsIcon(false);
        }
        return false;
    }
    const bool autoHide = m_fullscreenLook || m_player->config().autoHide;
    // The cards above are handled in either mode. What follows only drives automatic hiding, so it
    // is skipped for a chrome that stays up.
    if (!autoHide)
        return false;
    const bool isBar = watched == m_topChrome || watched == m_controlBar || watched == m_skipBackButton ||
                       watched == m_skipForwardButton;
    if (isBar) {
        auto *w = static_cast<QWidget *>(watched);
        // Leave starts the hide delay only if the pointer is truly outside the bar, no seek holds
        // the chrome and the action menu is closed. Enter stops the delay, so the chrome stays
        // while the pointer rests on it.
        if (event->type() == QEvent::Leave && !m_lockedBySeek && !m_actionMenu->isVisible() &&
            !w->rect().contains(w->mapFromGlobal(QCursor::pos())))
            m_player->scheduleChromeHide();
        else if (event->type() == QEvent::Enter && m_userActive) {
            cancelChromeHide();
            m_player->showChrome();
        }
        return false;
    }
    if (m_controlBar && watched == m_controlBar->seekBar()) {
        const QEvent::Type t = event->type();
        // Using the seek bar cancels the delay without starting a new one, so the chrome does not
        // vanish under a drag.
        if (t == QEvent::MouseMove || t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
            (t == QEvent::Enter && m_userActive)) {
            m_userActive = true;
            cancelChromeHide();
            m_player->showChrome();
        }
        return false;
    }
    if (watched == m_player->surface()) {
        const QEvent::Type t = event->type();
        // Unlike on the bars, an Enter here counts as activity by itself. The event is not
        // consumed, so the surface still receives it.
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::Enter) {
            m_userActive = true;
            m_player->showChrome();
            m_player->scheduleChromeHide();
        }
    }
    return false;
}

void PlayerChromeWidgets::onCastClicked()
{
    const QColor accent = tok::accent();
    const QString icon = QStringLiteral(":/icons/cast.svg");
    // A setting that was never stored reads as off.
    const bool castEnabled =
        QSettings().value(QLatin1String(player::settings_keys::kCastEnabled), false).toBool();
    if (m_player->surface()->engineSupportsCast() && castEnabled) {
        // Devices can be chosen only during playback; a stopped player gets a notice instead. A
        // second click closes the open card.
        if (!m_player->isStoppedState()) {
            if (!m_castOverlay)
                return;
            if (m_castOverlay->isVisible()) {
                m_castOverlay->close();
                return;
            }
            closeOtherOverlays(m_castOverlay);
            // The card gets the list and the connected device on opening, because
            // onRenderersChanged passes new lists on only while it is visible.
            m_castOverlay->setDevices(m_castDevices);
            m_castOverlay->setConnectedDevice(m_castDevice);
            placeCard(Card::Cast);
            m_castOverlay->showOverlay();
            hideChromeForModal();
            return;
        }
        m_player->showNotice(
            icon, Player::tr("Start playback first"),
            Player::tr("Casting sends what you're watching to your TV. Open a channel or video "
                       "first, then cast it. Devices on your network are discovered once playback "
                       "starts."),
            accent);
        return;
    }
    // Reached with an engine that can cast only if the setting is off, so the notice points to the
    // setting. Below this, the engine itself cannot cast, and kUseVlc4 merely picks which
    // explanation is shown.
    if (m_player->surface()->engineSupportsCast()) {
        m_player->showNotice(icon, Player::tr("Casting is off"),
                             Player::tr("Turn on Chromecast in Settings, then restart the app."), accent);
        return;
    }
    if (QSettings().value(QLatin1String(player::settings_keys::kUseVlc4), false).toBool()) {
        m_player->showNotice(
            icon, Player::tr("Casting unavailable"),
            Player::tr("Chromecast is turned off on the VLC 4.0 engine because that build is not "
                       "yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in "
                       "Settings; VLC 4.0 support will return with its stable release."),
            accent);
        return;
    }
    m_player->showNotice(
        icon, Player::tr("Casting unavailable"),
        Player::tr("Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 "
                   "engine in Settings to cast."),
        accent);
}

} // namespace player
