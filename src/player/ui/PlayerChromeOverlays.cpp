// The chrome's centre controls (play/pause flash, skip buttons) and the
// cards that sit over the video besides the pickers: the action menu, the
// resume offer and the ended card. Construction, wiring and placement.
#include "core/log/LogCategories.h"
#include "engine/config/TrackDelayStore.h"
#include "kit/widgets/IconButton.h"
#include "player/ui/PlayPauseFlash.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerActionMenu.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/PlayerControlBar.h"
#include "player/ui/PlayerEndedOverlay.h"
#include "player/ui/ResumeOverlay.h"
#include "player/ui/SeekSkipButton.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>

#include <algorithm>

namespace player {

// Builds the centre controls, the action menu and the resume and ended cards as hidden children of
// the player, and connects their signals to it. buildActionMenu() expects the control bar to exist
// already if the settings icon is to be animated. The menu's delay values pass through
// TrackDelayStore under the stream's url: its signals write them and openActionMenu() reads them
// back. Opening the stats or settings from the menu sets m_returnToActionMenu, which
// maybeReturnToActionMenu() uses up to bring the menu back.
void PlayerChromeWidgets::buildCentreControls()
{
    Player *p = m_player;
    m_playPauseFlash = new PlayPauseFlash(p);
    m_playPauseFlash->hide();

    m_skipBackButton = new SeekSkipButton(SeekSkipButton::Back, p);
    m_skipForwardButton = new SeekSkipButton(SeekSkipButton::Forward, p);
    // The loop stores each effect through a pointer to its member, because applyChromeOpacity()
    // later fades the buttons through these members.
    for (auto [button, effect] : {std::pair{m_skipBackButton, &m_skipBackEffect},
                                  std::pair{m_skipForwardButton, &m_skipForwardEffect}}) {
        *effect = new QGraphicsOpacityEffect(button);
        (*effect)->setOpacity(1.0);
        // The button takes ownership of its effect, so the effect must not be deleted separately.
        button->setGraphicsEffect(*effect);
        button->hide();
        button->installEventFilter(this);
    }
    connect(m_skipBackButton, &SeekSkipButton::clicked, p, [p] { p->performChainedSeek(-1); });
    connect(m_skipForwardButton, &SeekSkipButton::clicked, p, [p] { p->performChainedSeek(+1); });
}

void PlayerChromeWidgets::buildActionMenu()
{
    Player *p = m_player;
    m_actionMenu = new PlayerActionMenu(p);
    m_actionMenu->hide();
    m_actionMenu->installEventFilter(this);
    connect(m_actionMenu, &PlayerActionMenu::statsRequested, this, [this] {
        // Remembers that the card was reached from the menu; maybeReturnToActionMenu() consumes
        // the flag.
        m_returnToActionMenu = true;
        onInfoClicked();
    });
    connect(m_actionMenu, &PlayerActionMenu::settingsRequested, this, [this] {
        m_returnToActionMenu = true;
        onSettingsClicked();
    });
    connect(m_actionMenu, &PlayerActionMenu::rateSelected, p, &Player::setPlaybackRate);
    // The lambda captures the player and not the url, so a change is saved for the stream that is
    // current when the signal arrives.
    connect(m_actionMenu, &PlayerActionMenu::audioDelayChanged, this,
            [p](int ms) { TrackDelayStore::instance().setAudioMs(p->context().url, ms); });
    connect(m_actionMenu, &PlayerActionMenu::subtitleDelayChanged, this,
            [p](int ms) { TrackDelayStore::instance().setSubtitleMs(p->context().url, ms); });
    // Without a settings button no animation is created, and animateSettingsIcon() then returns
    // early.
    if (m_controlBar && m_controlBar->settingsButton()) {
        m_settingsIconAnimation =
            new QPropertyAnimation(m_controlBar->settingsButton(), "iconRotation", this);
        m_settingsIconAnimation->setDuration(220);
        // OutBack runs slightly past the end value and swings back.
        m_settingsIconAnimation->setEasingCurve(QEasingCurve::OutBack);
    }
}

void PlayerChromeWidgets::buildResumeAndEndedCards()
{
    Player *p = m_player;
    m_resumeOverlay = new ResumeOverlay(p);
    m_resumeOverlay->hide();
    connect(m_resumeOverlay, &ResumeOverlay::continueRequested, p, &Player::onResumeContinue);
    connect(m_resumeOverlay, &ResumeOverlay::dismissed, p, &Player::onResumeDismissed);
    // The ended card is optional, which is why its users test the pointer, while the resume card
    // is always built here.
    if (p->config().endedOverlay) {
        m_endedOverlay = new PlayerEndedOverlay(p);
        m_endedOverlay->hide();
        connect(m_endedOverlay, &PlayerEndedOverlay::replayRequested, p, &Player::onEndedReplay);
        connect(m_endedOverlay, &PlayerEndedOverlay::dismissed, p, &Player::onEndedDismissed);
    }
}

// Sizes and places the pair symmetrically, a little above the vertical middle. The left margin
// also serves as the top margin, which holds because contentRect() uses the same value for both.
void PlayerChromeWidgets::layoutSkipButtons()
{
    const QRect c = contentRect();
    const int m = c.x();
    const int cw = c.width();
    const int ch = c.height();
    // The side is 14 percent of the shorter edge, kept between 56 and 96: a 1280 x 720 area gives
    // 100 and is cut to 96, a 480 x 300 area gives 42 and is lifted to 56.
    const int side = std::clamp(static_cast<int>(std::min(cw, ch) * 0.14), 56, 96);
    // The distance to the edge is 5 percent of the width but at least 8 px more than the margin. A
    // width of 1280 without margin gives 64.
    const int gap = std::max(m + 8, static_cast<int>(cw * 0.05));
    // For a height of 720 and a side of 96 this is 312 - 57 = 255, so the buttons sit 57 px above
    // the centre.
    const int y = m + (ch - side) / 2 - static_cast<int>(ch * 0.08);
    m_skipBackButton->setFixedSize(side, side);
    m_skipForwardButton->setFixedSize(side, side);
    m_skipBackButton->move(m + gap, y);
    m_skipForwardButton->move(m + cw - gap - side, y);
    m_skipBackButton->raise();
    m_skipForwardButton->raise();
}

void PlayerChromeWidgets::flashPlayPause()
{
    const Player::PlaybackState s = m_player->state();
    // No flash in picture-in-picture, under an open card, or in states other than playing and
    // paused, where the symbol would have nothing to confirm.
    if (!m_playPauseFlash || m_pipChrome || chromeBlockingCardVisible() || isCardVisible(Card::Resume) ||
        (s != Player::Playing && s != Player::Paused))
        return;
    // The size is chosen before the move, since centring uses the widget's width and height.
    m_playPauseFlash->setLarge(m_fullscreenLook);
    const QRect c = contentRect();
    m_playPauseFlash->move(c.x() + (c.width() - m_playPauseFlash->width()) / 2,
                           c.y() + (c.height() - m_playPauseFlash->height()) / 2);
    m_playPauseFlash->raise();
    m_playPauseFlash->flash(s == Player::Playing);
}

// Refreshes the menu from the player and the delay store at each opening, so values changed while
// it was closed are picked up. Contents are set before placeCard(), which sizes the menu to them.
void PlayerChromeWidgets::openActionMenu()
{
    if (!m_actionMenu || m_player->isStoppedState() || m_player->displayMode() == Player::Hidden)
        return;
    // The menu is passed as the one to keep, so only the other overlays are closed.
    closeOtherOverlays(m_actionMenu);
    const Player::PlaybackState s = m_player->state();
    m_actionMenu->setRate(m_player->rate());
    m_actionMenu->setSpeedAvailable(m_player->isSeekFinite());
    // Delays can be set only in the states listed here.
    m_actionMenu->setTrackDelayAvailable(s == Player::Connecting || s == Player::Playing ||
                                         s == Player::Paused || s == Player::Buffering);
    const QString key = m_player->context().url;
    const TrackDelayStore &store = TrackDelayStore::instance();
    m_actionMenu->setTrackDelay(store.audioMs(key), store.subtitleMs(key));
    placeCard(Card::ActionMenu);
    m_actionMenu->showOverlay();
}

// Reopens the menu at most once per request, because the flag is cleared before the reopening is
// scheduled.
void PlayerChromeWidgets::maybeReturnToActionMenu()
{
    if (!m_returnToActionMenu)
        return;
    m_returnToActionMenu = false;
    // The zero timer defers the opening to the event loop, after the current handler has finished.
    // openActionMenu() then checks the player's state afresh, and the call is dropped if this
    // object is gone by then.
    QTimer::singleShot(0, this, [this] { openActionMenu(); });
}

void PlayerChromeWidgets::animateSettingsIcon(bool menuShown)
{
    if (!m_settingsIconAnimation || !m_controlBar || !m_controlBar->settingsButton())
        return;
    m_settingsIconAnimation->stop();
    // Starting from the current angle avoids a jump when a turn is interrupted: closing at 20
    // degrees runs from 20 to 0, not from 38.
    m_settingsIconAnimation->setStartValue(m_controlBar->settingsButton()->iconRotation());
    m_settingsIconAnimation->setEndValue(menuShown ? 38.0 : 0.0);
    m_settingsIconAnimation->start();
}

void PlayerChromeWidgets::showResumeOffer(double positionSeconds, double durationSeconds)
{
    m_resumeOverlay->showFor(positionSeconds, durationSeconds);
}

void PlayerChromeWidgets::setResumeDuration(double seconds)
{
    // A duration that becomes known while the offer is on screen updates it; otherwise the value
    // is discarded.
    if (m_resumeOverlay->isVisible())
        m_resumeOverlay->setDuration(seconds);
}

// Only a negative direction selects the back button; zero and positive values go to the forward
// one.
void PlayerChromeWidgets::setSkipSeconds(int direction, int seconds)
{
    (direction < 0 ? m_skipBackButton : m_skipForwardButton)->setSeconds(seconds);
}

// Keeps the menu's rate in step between openings; openActionMenu() also sets it from the player.
void PlayerChromeWidgets::setMenuRate(float rate)
{
    m_actionMenu->setRate(rate);
}

void PlayerChromeWidgets::setSpeedAvailable(bool available)
{
    m_actionMenu->setSpeedAvailable(available);
}

void PlayerChromeWidgets::setTrackDelayAvailable(bool available)
{
    m_actionMenu->setTrackDelayAvailable(available);
}

} // namespace player
