/*
 * Animates three bars whose heights follow one sine wave at different offsets. A timer advances
 * m_phase and asks for a repaint; paintEvent() passes the phase to the static paintBars(), which
 * gets each bar from barRect() and needs no widget. m_animating holds the wish to animate, while
 * showEvent() and hideEvent() start and stop the timer to match visibility.
 */
#include "kit/widgets/NowPlayingIndicator.h"

#include "kit/KitTheme.h"

#include <QPainter>
#include <QTimer>

#include <cmath>
#include <numbers>

namespace xui {

NowPlayingIndicator::NowPlayingIndicator(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("NowPlayingIndicator"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timer = new QTimer(this);
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_phase += kPhaseStep;
        // Subtracting a full turn, not resetting to 0, keeps the motion smooth across the wrap. At
        // 0.055 pi per 33 ms tick a turn takes about 36 ticks, or 1.2 seconds.
        if (m_phase > 2 * std::numbers::pi)
            m_phase -= 2 * std::numbers::pi;
        update();
    });
    theme::connectAppearance(this, [this] { update(); });
}

void NowPlayingIndicator::setBarColor(const QColor &color)
{
    if (color == m_barColor)
        return;
    m_barColor = color;
    update();
}

// On a hidden widget only the flag changes; showEvent() starts the timer later.
void NowPlayingIndicator::setAnimating(bool animating)
{
    if (animating == m_animating)
        return;
    m_animating = animating;
    if (animating && isVisible()) {
        if (!m_timer->isActive())
            m_timer->start();
    } else {
        m_timer->stop();
    }
    update();
}

void NowPlayingIndicator::startAnimation()
{
    if (!m_timer->isActive())
        m_timer->start();
}

// Leaves m_animating alone, so a later showEvent() starts the timer again if the flag is still
// set.
void NowPlayingIndicator::stopAnimation()
{
    if (m_timer->isActive())
        m_timer->stop();
}

bool NowPlayingIndicator::isTimerRunning() const
{
    return m_timer->isActive();
}

QRectF NowPlayingIndicator::barRect(const QRectF &rect, double phase, int index)
{
    // Bars start 1.62 widths apart, so three of them span 2 x 1.62 + 1 = 4.24 widths and fill the
    // rectangle exactly. Heights run from 30% to 100%: in a 16 x 11 rectangle at phase 0, bar 0 is
    // 3.3 + 7.7 x 0.5 = 7.15 high. The other two are a third and two thirds of a turn ahead.
    const double b = rect.width() / 4.24;
    const double m = 0.3 * rect.height();
    const double height =
        m + (rect.height() - m) * (0.5 + 0.5 * std::sin(phase + index * 2 * std::numbers::pi / 3));
    const double left = rect.left() + index * 1.62 * b;
    return {left, rect.bottom() - height, b, height};
}

void NowPlayingIndicator::paintBars(QPainter *painter, const QRectF &rect, double phase, const QColor &color)
{
    // Written as negated comparisons so that a NaN size is turned away too.
    if (!painter || !(rect.width() > 0) || !(rect.height() > 0))
        return;
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    for (int i = 0; i < 3; ++i) {
        const QRectF bar = barRect(rect, phase, i);
        painter->drawRoundedRect(bar, bar.width() / 2, bar.width() / 2);
    }
}

void NowPlayingIndicator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_animating && !m_timer->isActive())
        m_timer->start();
}

void NowPlayingIndicator::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer->stop();
}

void NowPlayingIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    paintBars(&painter, QRectF(0, 0, width(), height()), m_phase,
              m_barColor.isValid() ? m_barColor : kit::color(kit::accent()));
}

} // namespace xui
