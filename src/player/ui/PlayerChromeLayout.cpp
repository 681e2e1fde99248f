// Visibility and geometry of the player's chrome: the opacity the chrome
// follows, the looks, the seek bubble and where every child goes.
#include "core/log/LogCategories.h"
#include "kit/fonts/TypeScale.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "player/ui/CastOverlay.h"
#include "player/ui/KeptOverlayEffect.h"
#include "player/ui/PlayPauseFlash.h"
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

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace player {

namespace {

// Places the player's child widgets inside one content rectangle and turns the chrome's opacity
// into effect strengths and widget visibility. Geometry starts from contentRect(): placeCard()
// positions a single card, while layoutChildren() positions them together and sets the stacking
// order by the order of its raise() calls. The fullscreen look, the picture-in-picture flag and
// the layout lock are shared state that the other methods read. A change of look restyles first,
// then sets the opacity, then applies card metrics and lays out, and the last two wait for the
// unlock while the layout is locked.
QFont scaledBy(QFont font, double factor)
{
    // A font sized in points reports a pixel size of -1, so it is returned unscaled. A 13 px font
    // with factor 1.25 gives 16.25 and becomes 16 px.
    if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(std::round(font.pixelSize() * factor)));
    return font;
}

} // namespace

// Every position in the chrome that respects the margin starts here. With a margin of 10 an 800 x
// 600 player yields a 780 x 580 rectangle at (10, 10); the fullscreen look drops the margin and
// uses the whole player.
QRect PlayerChromeWidgets::contentRect() const
{
    const int m = m_fullscreenLook ? 0 : m_player->config().contentMarginPx;
    return QRect(m, m, m_player->width() - 2 * m, m_player->height() - 2 * m);
}

// Tells whether something is open that must keep the top and control bars hidden. The resume card
// is left out on purpose of the list and is added by anyModalOverlayVisible(), so an open resume
// offer does not hide the bars. The error card does not count either.
bool PlayerChromeWidgets::chromeBlockingCardVisible() const
{
    for (QWidget *w : {static_cast<QWidget *>(m_streamInfoOverlay), static_cast<QWidget *>(m_trackOverlay),
                       static_cast<QWidget *>(m_castOverlay), static_cast<QWidget *>(m_videoSettingsOverlay),
                       static_cast<QWidget *>(m_episodePicker), static_cast<QWidget *>(m_posterOverlay),
                       static_cast<QWidget *>(m_noticeOverlay), static_cast<QWidget *>(m_endedOverlay),
                       static_cast<QWidget *>(m_actionMenu)}) {
        // Null entries are skipped because some cards exist only by configuration or after first
        // use. isVisible() also needs the player itself to be on screen, which is stricter than
        // the test in isCardVisible().
        if (w && w->isVisible())
            return true;
    }
    return m_auxiliaryModalActive;
}

bool PlayerChromeWidgets::anyModalOverlayVisible() const
{
    // The resume card is tested through isCardVisible(), so it counts even while the player is not
    // yet on screen.
    return chromeBlockingCardVisible() || isCardVisible(Card::Resume);
}

void PlayerChromeWidgets::cancelChromeHide()
{
    // The timer is found by its object name among the player's children. If the name here and the
    // one given to the timer ever differ, nothing is stopped and a pending hide still fires.
    if (auto *timer = m_player->findChild<QTimer *>(QStringLiteral("chromeHideTimer")))
        timer->stop();
}

// Takes the chrome away at once, without a fade. The timer and any running fade are stopped before
// the opacity is written, because a live animation would overwrite the zero with its next step.
void PlayerChromeWidgets::hideChromeForModal()
{
    cancelChromeHide();
    for (auto *animation : m_player->findChildren<QPropertyAnimation *>(Qt::FindDirectChildrenOnly)) {
        // Both target and property are compared so that other animations owned by the player keep
        // running.
        if (animation->targetObject() == m_player && animation->propertyName() == "chromeOpacity")
            animation->stop();
    }
    m_player->setChromeOpacity(0.0);
}

// Applies one opacity value to all chrome parts and derives their visibility from it. It can be
// called again with an unchanged opacity to re-evaluate the blocking cards and the top bar rule,
// as setPipChrome() does.
void PlayerChromeWidgets::applyChromeOpacity(double opacity)
{
    // At full opacity these effects step aside: an enabled opacity effect
    // paints its widget through an offscreen pixmap on every repaint.
    for (QGraphicsOpacityEffect *effect : {m_topChromeEffect, m_skipBackEffect, m_skipForwardEffect}) {
        if (!effect)
            continue;
        effect->setOpacity(opacity);
        // The threshold is slightly below 1 so that rounding in an animation's last value, such as
        // 0.9995, still counts as full opacity.
        effect->setEnabled(opacity < 0.999);
    }
    // The bar's effect stays on at any opacity: it draws the bar from what it
    // kept until the bar changes.
    if (m_controlBarEffect)
        m_controlBarEffect->setOpacity(opacity);
    // Any one of the three conditions is enough: picture-in-picture shows the top bar even where
    // the configuration leaves it out.
    const bool topAllowed = m_fullscreenLook || m_player->config().top || m_pipChrome;
    // Widgets are shown as soon as the opacity leaves zero, so a fade-in is seen from its start.
    // At or below 0.001 they are really hidden, since a transparent but visible widget would still
    // take mouse clicks.
    if (opacity > 0.001) {
        const bool blocked = chromeBlockingCardVisible();
        m_topChrome->setVisible(!blocked && topAllowed);
        if (m_controlBar)
            m_controlBar->setVisible(!blocked);
    } else {
        m_topChrome->hide();
        if (m_controlBar)
            m_controlBar->hide();
    }
    updateAutoNextButton();
}

void PlayerChromeWidgets::applyOverlayMetrics()
{
    // The fullscreen look enlarges the cards by a tenth. The callers run this before
    // layoutChildren(), because centring depends on the sizes that result.
    const OverlayMetrics metrics{m_fullscreenLook ? 1.1 : 1.0};
    for (OverlayCard *card :
         {static_cast<OverlayCard *>(m_trackOverlay), static_cast<OverlayCard *>(m_streamInfoOverlay),
          static_cast<OverlayCard *>(m_castOverlay), static_cast<OverlayCard *>(m_videoSettingsOverlay),
          static_cast<OverlayCard *>(m_resumeOverlay), static_cast<OverlayCard *>(m_endedOverlay),
          static_cast<OverlayCard *>(m_noticeOverlay)}) {
        if (card)
            card->applyMetrics(metrics);
    }
    // The error card is used without a null test, so it must be built before metrics are first
    // applied.
    m_errorOverlay->applyMetrics(metrics);
    if (m_actionMenu)
        m_actionMenu->applyMetrics(metrics);
    if (m_episodePicker)
        m_episodePicker->applyMetrics(metrics);
}

// Sizes the widget to its contents first, because the centre is computed from the final width and
// height. A 400 x 300 card in a 1280 x 720 area at (0, 0) lands at (440, 210). The raise puts it
// above its siblings, so of several cards placed in a row the last one ends on top.
void PlayerChromeWidgets::centerOverlayInContent(QWidget *widget)
{
    const QRect c = contentRect();
    widget->adjustSize();
    widget->move(c.x() + (c.width() - widget->width()) / 2, c.y() + (c.height() - widget->height()) / 2);
    widget->raise();
}

// Sets a card's geometry without showing it. Cards with contents are told the available area
// before they are centred, so that the size used for centring already respects it. Callers that
// change a card's contents should do so first and place it afterwards.
void PlayerChromeWidgets::placeCard(Card card)
{
    const QRect c = contentRect();
    const QSize area = c.size();
    switch (card) {
    case Card::Tracks:
        m_trackOverlay->fitToContainer(area);
        centerOverlayInContent(m_trackOverlay);
        break;
    case Card::StreamInfo:
        if (m_streamInfoOverlay) {
            m_streamInfoOverlay->fitToContainer(area);
            centerOverlayInContent(m_streamInfoOverlay);
        }
        break;
    case Card::Cast:
        if (m_castOverlay) {
            m_castOverlay->fitToContainer(area);
            centerOverlayInContent(m_castOverlay);
        }
        break;
    case Card::VideoSettings:
        if (m_videoSettingsOverlay) {
            m_videoSettingsOverlay->fitToContainer(area);
            centerOverlayInContent(m_videoSettingsOverlay);
        }
        break;
    case Card::Error:
        m_errorOverlay->fitToContainer(area);
        m_errorOverlay->adjustSize();
        m_errorOverlay->move(c.x() + (c.width() - m_errorOverlay->width()) / 2,
                             c.y() + (c.height() - m_errorOverlay->height()) / 2);
        m_errorOverlay->raise();
        break;
    case Card::Notice:
        m_noticeOverlay->fitToContainer(area);
        centerOverlayInContent(m_noticeOverlay);
        break;
    case Card::Poster:
        // The poster fills the content area and is not raised here; layoutChildren() and
        // setCardVisible() take care of its stacking.
        m_posterOverlay->setGeometry(c);
        break;
    case Card::IdleLogo:
        m_idleLogo->setGeometry(c);
        break;
    case Card::Buffering:
        if (m_bufferingOverlay) {
            m_bufferingOverlay->setFixedSize(50, 50);
            // The size is fixed at 50, so in a 1280 x 720 area at (0, 0) the spinner sits at (615,
            // 335).
            m_bufferingOverlay->move(c.x() + (c.width() - 50) / 2, c.y() + (c.height() - 50) / 2);
            m_bufferingOverlay->raise();
        }
        break;
    case Card::CastStatus:
        if (m_castStatus) {
            // The rectangle comes from the video surface and begins at (0, 0), unlike
            // contentRect(), whose origin is shifted by the margin.
            m_castStatus->setGeometry(m_player->surface()->rect());
            m_castStatus->raise();
        }
        break;
    case Card::AutoNext:
        layoutAutoNextButton();
        break;
    case Card::ActionMenu:
        m_actionMenu->fitToContainer(area);
        centerOverlayInContent(m_actionMenu);
        break;
    case Card::Resume:
        m_resumeOverlay->fitToContainer(area);
        centerOverlayInContent(m_resumeOverlay);
        break;
    case Card::Ended:
        if (m_endedOverlay) {
            m_endedOverlay->fitToContainer(area);
            centerOverlayInContent(m_endedOverlay);
        }
        break;
    case Card::SkipButtons:
        layoutSkipButtons();
        break;
    // Cards without a case, such as the episode picker, keep whatever geometry they have.
    default:
        break;
    }
}

// Lays out everything in one pass. The order of the calls is the stacking order: the video goes to
// the bottom, then poster and logo, skip buttons, the bars and finally the cards. Moving a call
// changes what covers what.
void PlayerChromeWidgets::layoutChildren()
{
    // Requests made while the layout is locked are dropped, not queued; setLayoutLocked(false)
    // makes up for them with one full pass.
    if (!m_player->surface() || m_layoutLocked)
        return;
    const QRect c = contentRect();
    m_player->surface()->setGeometry(c);
    m_player->surface()->lower();
    m_posterOverlay->setGeometry(c);
    // Only a visible poster or logo is raised; setCardVisible() raises a card itself when it shows
    // it later.
    if (m_posterOverlay->isVisible())
        m_posterOverlay->raise();
    m_idleLogo->setGeometry(c);
    if (m_idleLogo->isVisible())
        m_idleLogo->raise();
    layoutSkipButtons();
    if (m_actionMenu->isVisible())
        placeCard(Card::ActionMenu);
    m_topChrome->setGeometry(c.x(), c.y(), c.width(), 164);
    m_topChrome->raise();
    if (m_controlBar) {
        const int h = PlayerControlBar::barHeight(m_player->config().controlBar, m_fullscreenLook);
        // QRect::bottom() is y + height - 1, hence the added 1. For a content area 720 high at y =
        // 0 and a bar of 60, the bar starts at 719 + 1 - 60 = 660 and ends flush with the area.
        m_controlBar->setGeometry(c.x(), c.bottom() + 1 - h, c.width(), h);
        m_controlBar->raise();
    }
    placeCard(Card::Buffering);
    m_playPauseFlash->move(c.x() + (c.width() - m_playPauseFlash->width()) / 2,
                           c.y() + (c.height() - m_playPauseFlash->height()) / 2);
    placeCard(Card::Error);
    placeCard(Card::Notice);
    layoutAutoNextButton();
    placeCard(Card::Tracks);
    placeCard(Card::StreamInfo);
    placeCard(Card::Cast);
    placeCard(Card::VideoSettings);
    placeCard(Card::Resume);
    placeCard(Card::Ended);
    if (m_endedOverlay && m_endedOverlay->isVisible())
        m_endedOverlay->raise();
    placeCard(Card::CastStatus);
    // The cards placed above were each raised in turn, so an open picker has to be lifted over
    // them again.
    if (m_episodePicker && m_episodePicker->isVisible())
        m_episodePicker->raise();
    // Raised last so that a visible notice ends above all the other children handled here.
    if (m_noticeOverlay->isVisible())
        m_noticeOverlay->raise();
}

// Lets a caller hold back relayouts while sizes are in flux. Repeating the current state does
// nothing, so calls do not nest: one unlock ends any number of locks.
void PlayerChromeWidgets::setLayoutLocked(bool locked)
{
    if (locked == m_layoutLocked)
        return;
    m_layoutLocked = locked;
    if (!locked) {
        // setFullscreenAppearance() skips the metrics as well as the layout while locked, so both
        // are caught up here, metrics first.
        applyOverlayMetrics();
        layoutChildren();
    }
}

// Shows the time label above the seek bar at the given position. The text and font are set before
// any measuring, because the horizontal clamp and the height above the bar use the label's final
// size.
void PlayerChromeWidgets::showSeekTimeBubble(double seconds)
{
    if (!m_seekTimeBubble || !m_controlBar || !m_controlBar->seekBar())
        return;
    VlcSeekBar *seek = m_controlBar->seekBar();
    // Without a positive duration a time has no place on the bar.
    if (!seek->isVisible() || seek->duration() <= 0)
        return;
    QFont font = ui::type::caption();
    if (m_fullscreenLook)
        font = scaledBy(font, 1.1);
    m_seekTimeBubble->setFont(font);
    m_seekTimeBubble->setText(m_controlBar->scrubLabel(seconds));
    m_seekTimeBubble->adjustSize();
    // The playhead position is in the seek bar's own coordinates and has to be converted to the
    // player's, in which the label is moved.
    const QPoint anchor = seek->mapTo(m_player, QPoint(seek->playheadPixelX(seconds), 0));
    const int W = m_player->width();
    int x = anchor.x() - m_seekTimeBubble->width() / 2;
    // Keeps the label 4 px from the right edge: with a player 800 wide and a label 60 wide, x is
    // at most 740 - 4 = 736. The lower bound of 8 keeps this limit from falling below 4 in a
    // player narrower than the label, where the label then starts at 4.
    x = std::min(x, std::max(8, W - m_seekTimeBubble->width()) - 4);
    x = std::max(x, 4);
    const int y = anchor.y() - m_seekTimeBubble->height() - 8;
    m_seekTimeBubble->move(x, y);
    m_seekTimeBubble->show();
    m_seekTimeBubble->raise();
}

void PlayerChromeWidgets::hideSeekTimeBubble()
{
    if (m_seekTimeBubble)
        m_seekTimeBubble->hide();
}

// Switches fonts, icon sizes, bar visibility and card metrics between the inline and the
// fullscreen look. The flag is stored first because contentRect() and the update methods called
// below depend on it.
void PlayerChromeWidgets::setFullscreenAppearance(bool on)
{
    if (on == m_fullscreenLook)
        return;
    m_fullscreenLook = on;
    QFont title = ui::type::titleStrong();
    if (on) {
        title = scaledBy(title, 1.25);
    } else {
        // Leaving the fullscreen look asks the auxiliary overlays to close and hides the episode
        // picker.
        emit m_player->auxiliaryOverlaysShouldClose();
        if (m_episodePicker)
            m_episodePicker->hide();
    }
    m_titleLabel->setFont(title);
    m_closeButton->setFixedSide(on ? 45 : 36);
    m_closeButton->setSvgIcon(QStringLiteral(":/icons/x.svg"), on ? 25 : 20,
                              [] { return tok::c(tok::icon()); });
    const QFont pill = on ? scaledBy(ui::type::labelSmall(), 1.25) : ui::type::labelSmall();
    for (QPushButton *b : {m_previousPill, m_nextPill, static_cast<QPushButton *>(m_autoNextButton)}) {
        if (b)
            b->setFont(pill);
    }
    // The episode row needs both the fullscreen look and permission from m_episodesRowAllowed.
    if (m_playlistRow)
        m_playlistRow->setVisible(on && m_episodesRowAllowed);
    updateEpisodeNav();
    updateAutoNextButton();
    applyTopChromeStyle();
    if (m_controlBar)
        m_controlBar->setFullscreen(on);
    // A pending hide or a half-finished fade from the old look would override the full opacity set
    // below.
    cancelChromeHide();
    for (auto *animation : m_player->findChildren<QPropertyAnimation *>(Qt::FindDirectChildrenOnly)) {
        if (animation->targetObject() == m_player && animation->propertyName() == "chromeOpacity")
            animation->stop();
    }
    applyCursor(CursorMode::Normal, Qt::ArrowCursor);
    // Cleared so that a pointer merely resting on a bar does not hold the chrome:
    // decideChromeHide() re-arms only after real pointer activity.
    m_userActive = false;
    m_player->setChromeOpacity(1.0);
    if (on) {
        m_topChrome->show();
        if (m_controlBar)
            m_controlBar->show();
        m_player->scheduleChromeHide();
    } else {
        // Inline, the configuration alone decides about the bars, and no hide is scheduled here.
        m_topChrome->setVisible(m_player->config().top);
        if (m_controlBar)
            m_controlBar->setVisible(m_player->config().bar);
    }
    // While locked, the unlock performs both steps instead.
    if (!m_layoutLocked) {
        applyOverlayMetrics();
        layoutChildren();
    }
    m_player->update();
}

// Applies the compact look in either direction. There is no early return, so calling it with the
// current value runs the whole sequence again.
void PlayerChromeWidgets::setPipChrome(bool on)
{
    m_pipChrome = on;
    applyCursor(CursorMode::Normal, Qt::ArrowCursor);
    if (m_controlBar) {
        m_controlBar->setCompact(on);
        m_controlBar->setPipActive(on);
    }
    if (m_playlistRow)
        m_playlistRow->setVisible(m_episodesRowAllowed && m_fullscreenLook);
    updateAutoNextButton();
    refreshCloseButtonTip();
    // The top bar belongs to the picture-in-picture look: back inline, the
    // player's own look decides again even when the chrome is already shown
    // (showChrome then changes nothing).
    applyChromeOpacity(m_player->chromeOpacity());
    m_player->showChrome();
    if (on)
        m_player->scheduleChromeHide();
    // The picture-in-picture window sits over other programs: the poll
    // notices the pointer over it even when no mouse event reaches the player.
    m_pipCursorPos = QCursor::pos();
    if (on)
        m_pipCursorPoll->start();
    else
        m_pipCursorPoll->stop();
}

// Covers modal surfaces that are not in the list of chromeBlockingCardVisible(). Repeated calls
// with the same value are ignored, so they neither hide nor reveal the chrome again.
void PlayerChromeWidgets::setAuxiliaryModalActive(bool active)
{
    if (active == m_auxiliaryModalActive)
        return;
    // Set before the branches, because the visibility checks read this flag and would otherwise
    // still see the old state.
    m_auxiliaryModalActive = active;
    if (active) {
        hideChromeForModal();
    } else {
        m_player->showChrome();
        m_player->scheduleChromeHide();
    }
}

} // namespace player
