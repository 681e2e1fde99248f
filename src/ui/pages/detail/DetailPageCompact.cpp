// The compact pill: a 64 px bar with the cover, the title, the time and a
// progress line that keeps playing in the background; and the minimise
// button that is revealed while something plays.
#include "ui/pages/detail/DetailImages.h"
#include "ui/pages/detail/DetailPage.h"

#include "core/util/Format.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/NowPlayingIndicator.h"
#include "kit/widgets/ProgressBar.h"
#include "kit/widgets/Text.h"
#include "ui/pages/detail/DetailContentPanel.h"
#include "ui/pages/detail/DetailGeometry.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace xui {

// Switches the page between its full layout and the pill, keeps the pill's contents current, and
// slides the minimise button in and out. m_compact is the state the parts share: setCompact() sets
// it before calling the update methods, which hide their widgets when it is false. While compact,
// a timer runs and the mouse handler turns presses into either a drag of the whole page or a
// request to restore it. The minimise button has its own flag, m_minimizeActive, and has to be
// reset with hideMinimizeButton() before its entrance can be replayed.
void DetailPage::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    if (compact) {
        // Set before the update calls below: updateCompactProgress() would hide the progress line
        // again if it still read false.
        m_compact = true;
        m_player->setEndedOverlaySuppressed(true);
        applyPageBackground();
        m_headerRow->hide();
        m_stack->hide();
        m_compactHeader->show();
        layout()->setContentsMargins(0, 0, 0, 0);
        // The player may still be running a title other than the one shown on the page, so the
        // playing title wins while playback is active.
        if (isPlaybackActive() && !m_lastTitle.isEmpty())
            m_compactTitle->setText(m_lastTitle);
        else
            m_compactTitle->setText(m_contentPanel ? m_contentPanel->row().name : QString());
        refreshMiniCover();
        // Rendering is suspended only for a player inside this page; one in a fullscreen or
        // picture-in-picture window still has a visible picture.
        if (playerInHost())
            m_player->setRenderSuspended(true);
        updateCompactProgress();
        updateCompactNowPlaying();
        m_compactProgressTimer->start();
        return;
    }
    m_compact = false;
    m_player->setEndedOverlaySuppressed(false);
    applyPageBackground();
    m_headerRow->show();
    m_stack->show();
    m_compactHeader->hide();
    layout()->setContentsMargins(16, 12, 16, 16);
    m_compactProgressTimer->stop();
    m_compactProgress->hide();
    m_nowPlayingIndicator->hide();
    if (playerInHost()) {
        m_player->setRenderSuspended(false);
        m_player->reattachRenderSurface();
        m_player->primeVideoFrames(2);
        m_player->resyncBufferingAfterResume();
    }
    updateDetailPlayerSize();
    if (isPlaybackActive()) {
        // Deferred by one turn of the event loop so that the restored layout can settle first.
        // Playback may have stopped by then, hence the second check. Hiding first makes the
        // entrance run from its start even if the button was already active.
        QTimer::singleShot(0, this, [this] {
            if (!isPlaybackActive())
                return;
            hideMinimizeButton();
            m_minimizeActive = true;
            showMinimizeButtonAnimated();
        });
    }
}

void DetailPage::updateCompactProgress()
{
    if (!m_compactProgress || !m_player)
        return;
    if (!m_compact) {
        m_compactProgress->hide();
        m_compactSubtitle->hide();
        return;
    }
    // An ended title gets a full line whatever position the player reports.
    if (m_player->state() == player::Player::Ended) {
        m_compactProgress->setProgress(1.0);
        m_compactSubtitle->setText(tr("Finished"));
    } else {
        const double dur = m_player->duration();
        const double pos = m_player->position();
        // A duration of zero, not known yet, gives an empty line instead of a division by zero.
        // Position 45 of 180 gives 0.25; the clamp covers a position slightly past the end.
        m_compactProgress->setProgress(dur > 0 ? std::clamp(pos / dur, 0.0, 1.0) : 0.0);
        m_compactSubtitle->setText(fmt::formatClock(qint64(std::trunc(pos))));
    }
    m_compactProgress->show();
    m_compactSubtitle->show();
}

void DetailPage::updateCompactNowPlaying()
{
    if (!m_nowPlayingIndicator)
        return;
    const bool visible = m_compact && isPlaybackActive();
    m_nowPlayingIndicator->setVisible(visible);
    if (visible) {
        // Pausing freezes the indicator but doesn't hide it.
        m_nowPlayingIndicator->setAnimating(m_player->state() != player::Player::Paused);
        m_nowPlayingIndicator->raise();
    }
}

void DetailPage::refreshMiniCover()
{
    if (!m_contentPanel) {
        updateMiniCover();
        return;
    }
    applyCoverFromUrl(m_kind == Series ? m_contentPanel->seriesCoverUrl() : m_contentPanel->movieCoverUrl());
}

void DetailPage::updateMiniCover()
{
    if (!m_miniCover)
        return;
    const QImage source = m_coverImage.isNull() ? detail::placeholderPoster() : m_coverImage;
    const double dpr = devicePixelRatioF();
    // The pixmap is sized in device pixels and then tagged with the ratio, so painting below stays
    // in 38 x 52 logical units. At a ratio of 1.5 it holds 57 x 78 pixels.
    QPixmap pm(QSize(qRound(38 * dpr), qRound(52 * dpr)));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    if (!source.isNull()) {
        QPainter p(&pm);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(0, 0, 38, 52), 6, 6);
        p.setClipPath(clip);
        const QImage scaled = source.scaled(QSize(qRound(38 * dpr), qRound(52 * dpr)),
                                            Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        const QRectF target(0, 0, 38, 52);
        // The scaled image covers the target and overflows on one axis at most; the overflow is
        // cropped equally from both sides. At ratio 1, a 100 x 200 cover scales to 38 x 76 and the
        // crop starts at y = 12.
        const QRectF sourceRect((scaled.width() - 38 * dpr) / 2.0, (scaled.height() - 52 * dpr) / 2.0,
                                38 * dpr, 52 * dpr);
        p.drawImage(target, scaled, sourceRect);
    }
    m_miniCover->setPixmap(pm);
    m_miniCover->show();
}

// Returns true for an event it has consumed. A press is only recorded and passed on; whether it
// was a click or a drag is decided by the moves that follow.
bool DetailPage::handlePillEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton)
            return false;
        m_pillDragging = false;
        m_pressPos = pos();
        // Global coordinates are needed because the widget moves under the cursor, which would
        // shift local ones during the drag.
        m_pressGlobalPos = me->globalPosition().toPoint();
        return false;
    }
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (!(me->buttons() & Qt::LeftButton) || !parentWidget())
            return false;
        const QPoint delta = me->globalPosition().toPoint() - m_pressGlobalPos;
        if (!m_pillDragging) {
            // Small movements are swallowed without moving the pill, so a slightly shaky click
            // still counts as a click on release.
            if (!detail_geometry::pillDragStarts(delta.x(), delta.y()))
                return true;
            m_pillDragging = true;
        }
        // The target is the position at the press plus the whole distance since then, so clamping
        // at an edge adds no drift. From (100, 100), a cursor moved by (30, -10) asks for (130,
        // 90) before the clamp.
        move(detail_geometry::clampPill(m_pressPos + delta, parentWidget()->size(), size()));
        emit pillMoved();
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!m_pillDragging)
            emit restoreRequested();
        m_pillDragging = false;
        return true;
    default:
        return false;
    }
}

// Stops both animations before resetting, or a running one would overwrite these values. The
// button returns to its resting place at full opacity, and only the slot around it is hidden and
// collapsed to zero height.
void DetailPage::hideMinimizeButton()
{
    m_minimizeActive = false;
    if (m_minimizeSlideAnimation)
        m_minimizeSlideAnimation->stop();
    if (m_minimizeFadeAnimation)
        m_minimizeFadeAnimation->stop();
    if (!m_minimizeButton || !m_minimizeSlot)
        return;
    m_minimizeButton->move(0, 0);
    m_minimizeButton->show();
    if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_minimizeButton->graphicsEffect()))
        effect->setOpacity(1.0);
    m_minimizeSlot->hide();
    m_minimizeSlot->setFixedHeight(0);
}

void DetailPage::showMinimizeButtonAnimated()
{
    if (!m_minimizeSlot || !m_minimizeButton)
        return;
    if (m_minimizeSlideAnimation)
        m_minimizeSlideAnimation->stop();
    if (m_minimizeFadeAnimation)
        m_minimizeFadeAnimation->stop();
    m_minimizeSlot->setFixedHeight(0);
    m_minimizeSlot->show();
    // Starts 48 px above its resting place, matching the first step of the slide.
    m_minimizeButton->move(0, -48);
    m_minimizeButton->show();
    m_minimizeButton->raise();
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_minimizeButton->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(m_minimizeButton);
        m_minimizeButton->setGraphicsEffect(effect);
    }
    effect->setOpacity(0.0);
    // Both animations are created on first use and then reused, so the valueChanged handler is
    // connected just once.
    if (!m_minimizeSlideAnimation) {
        m_minimizeSlideAnimation = new QVariantAnimation(this);
        m_minimizeSlideAnimation->setDuration(200);
        m_minimizeSlideAnimation->setEasingCurve(QEasingCurve::OutCubic);
        m_minimizeSlideAnimation->setStartValue(0.0);
        m_minimizeSlideAnimation->setEndValue(1.0);
        connect(m_minimizeSlideAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            const double t = v.toDouble();
            // The slot grows as the button drops into it: halfway, at t = 0.5, the slot is 18 px
            // high and the button sits at y = -24.
            m_minimizeSlot->setFixedHeight(qRound(36 * t));
            m_minimizeButton->move(0, qRound((t - 1.0) * 48));
            m_minimizeSlot->updateGeometry();
            if (m_headerRow->layout())
                m_headerRow->layout()->invalidate();
        });
    }
    if (!m_minimizeFadeAnimation) {
        m_minimizeFadeAnimation = new QPropertyAnimation(this);
        m_minimizeFadeAnimation->setPropertyName("opacity");
        m_minimizeFadeAnimation->setDuration(200);
        m_minimizeFadeAnimation->setEasingCurve(QEasingCurve::OutCubic);
        m_minimizeFadeAnimation->setStartValue(0.0);
        m_minimizeFadeAnimation->setEndValue(1.0);
    }
    // Set on each run because the effect may have been created just above.
    m_minimizeFadeAnimation->setTargetObject(effect);
    m_minimizeSlideAnimation->start();
    m_minimizeFadeAnimation->start();
}

void DetailPage::setMinimizeButtonActive(bool active)
{
    if (!active) {
        hideMinimizeButton();
        return;
    }
    // A repeated request leaves a shown button alone; replayMinimizeButtonAnimation() is the way
    // to run the entrance again.
    if (m_minimizeActive)
        return;
    m_minimizeActive = true;
    showMinimizeButtonAnimated();
}

void DetailPage::replayMinimizeButtonAnimation()
{
    if (!isPlaybackActive())
        return;
    hideMinimizeButton();
    m_minimizeActive = true;
    showMinimizeButtonAnimated();
}

} // namespace xui
