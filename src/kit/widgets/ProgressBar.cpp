/*
 * Paints a thin horizontal bar that shows either a known fraction or a segment sweeping across for
 * work of unknown length. In the indeterminate mode m_timer advances m_elapsed, and sweepSegment()
 * turns that time into a position at each paint; otherwise the width comes from m_progress.
 * Setters store a value and request a repaint, and the show and hide events keep a hidden bar from
 * ticking.
 */
#include "kit/widgets/ProgressBar.h"

#include "kit/KitTheme.h"

#include <QEasingCurve>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace xui {

ProgressBar::ProgressBar(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(m_barHeight);
    m_timer = new QTimer(this);
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_elapsed = (m_elapsed + kTickMs) % m_cycle;
        update();
    });
    // Colours are looked up while painting, so a repaint is all a theme change needs.
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, qOverload<>(&QWidget::update));
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, qOverload<>(&QWidget::update));
    m_elapsed = 0;
    m_timer->start();
}

// A hidden bar only stores the mode, and showEvent() starts the sweep. The elapsed time is reset
// so that a sweep begins at the left edge.
void ProgressBar::setIndeterminate(bool indeterminate)
{
    if (indeterminate == m_indeterminate)
        return;
    m_indeterminate = indeterminate;
    if (indeterminate) {
        if (isVisible() && !m_timer->isActive()) {
            m_elapsed = 0;
            m_timer->start();
        }
    } else {
        m_timer->stop();
    }
    update();
}

void ProgressBar::setProgress(double progress)
{
    // Out-of-range values are clamped, not refused: 1.7 counts as 1.0, and -0.2 as 0.
    const double clamped = std::clamp(progress, 0.0, 1.0);
    // Shifted by one so that 0 compares fuzzily too.
    if (qFuzzyCompare(clamped + 1.0, m_progress + 1.0))
        return;
    m_progress = clamped;
    update();
}

void ProgressBar::setBarHeight(int height)
{
    if (height == m_barHeight)
        return;
    // Never below 1, so a height of 0 still leaves a bar one pixel high.
    m_barHeight = std::max(height, 1);
    setFixedHeight(m_barHeight);
    update();
}

void ProgressBar::setTrackVisible(bool visible)
{
    if (visible == m_trackVisible)
        return;
    m_trackVisible = visible;
    update();
}

void ProgressBar::setChunkColor(const QColor &color)
{
    if (color == m_chunkColor)
        return;
    m_chunkColor = color;
    update();
}

// An invalid colour stands for the theme's accent, which paintEvent() then looks up itself.
void ProgressBar::resetChunkColor()
{
    if (!m_chunkColor.isValid())
        return;
    m_chunkColor = QColor();
    update();
}

// Has no effect on a bar that shows a fraction, and a sweep already running isn't thrown back to
// its start.
void ProgressBar::startAnimation()
{
    if (m_indeterminate && !m_timer->isActive()) {
        m_elapsed = 0;
        m_timer->start();
    }
}

void ProgressBar::stopAnimation()
{
    if (m_timer->isActive())
        m_timer->stop();
}

bool ProgressBar::isAnimating() const
{
    return m_timer->isActive();
}

QSize ProgressBar::sizeHint() const
{
    return {160, m_barHeight};
}

// Half the height for thin bars, capped at 2: a height of 3 gives 1.5, a height of 8 gives 2.
double ProgressBar::cornerRadius(int height)
{
    return std::min(height / 2.0, 2.0);
}

QRectF ProgressBar::sweepSegment(int elapsed, int width, int height)
{
    const double t = double(elapsed) / kCycleMs;
    const double e = QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(t);
    // The segment is 30% of the width and starts and ends just outside the bar, so the loop has no
    // visible jump. At a width of 200 it is 60 wide and x runs from -60 to 200; halfway through
    // the cycle x is 260 x 0.5 - 60 = 70, which is centred.
    const double s = 0.3 * width;
    const double x = (s + width) * e - s;
    return {x, 0, s, double(height)};
}

void ProgressBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_indeterminate && !m_timer->isActive()) {
        m_elapsed = 0;
        m_timer->start();
    }
}

void ProgressBar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer->stop();
}

void ProgressBar::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    if (w < 1 || h < 1)
        return;
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    const double r = cornerRadius(h);
    painter.setPen(Qt::NoPen);
    if (m_trackVisible) {
        painter.setBrush(kit::color(theme::roles()->track));
        painter.drawRoundedRect(QRectF(0, 0, w, h), r, r);
    }
    painter.setBrush(m_chunkColor.isValid() ? m_chunkColor : kit::color(kit::accent()));
    if (m_indeterminate) {
        painter.drawRoundedRect(sweepSegment(m_elapsed, w, h), r, r);
        // m_progress is ignored here but kept, so the last fraction shows again when the
        // indeterminate mode ends.
        return;
    }
    // At 0 nothing is drawn over the track; 0.25 of a width of 200 fills 50.
    const double filled = m_progress * w;
    if (filled > 0)
        painter.drawRoundedRect(QRectF(0, 0, filled, h), r, r);
}

} // namespace xui
