/*
 * Turns pointer and wheel input into a gain and paints it, with valueToY and yToValue as inverse
 * maps over one geometry: a groove inset by 9 pixels at the top and bottom. Presses and drags go
 * through setFromY, while the wheel steps the value itself; both store the value and request a
 * repaint before they emit. setRange and setValue write the same m_value silently, so an owner can
 * echo a value back without a loop.
 */
#include "player/ui/EqBandSlider.h"

#include "kit/theme/ThemedStyleSheet.h"
#include "player/ui/PlayerTokens.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace player {

namespace {

// Relative float comparison; treats two zeros as equal.
bool sameDb(float a, float b)
{
    // The tolerance scales with the smaller magnitude: 10 and 10.00005 count as the same, while
    // next to 0 only an exact 0 does.
    return std::abs(a - b) * 100000.0f <= std::min(std::abs(a), std::abs(b)) || a == b;
}

} // namespace

EqBandSlider::EqBandSlider(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    theme::connectAppearance(this, [this] { update(); });
}

float EqBandSlider::clamped(float value) const
{
    return std::max(m_minimum, std::min(m_maximum, value));
}

void EqBandSlider::setRange(float minimum, float maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    m_value = clamped(m_value);
    update();
}

void EqBandSlider::setValue(float value)
{
    const float v = clamped(value);
    if (sameDb(v, m_value))
        return;
    m_value = v;
    update();
}

QRect EqBandSlider::grooveRect() const
{
    return QRect((width() - 4) / 2, 9, 4, height() - 18);
}

int EqBandSlider::valueToY(float value) const
{
    const int h = height();
    // An empty range would divide by zero below, so the knob rests at mid-height.
    if (m_minimum >= m_maximum)
        return (h - 1) / 2;
    const double span = h - 18;
    const double t = (value - m_minimum) / static_cast<double>(m_maximum - m_minimum);
    // y grows downwards, so the offset is taken from the bottom: at height 120 with -20 to 20, 0
    // dB gives 120 - 10 - 51 = 59 and 20 dB gives 8.
    return h - 10 - static_cast<int>(std::round(t * span));
}

float EqBandSlider::yToValue(int y) const
{
    const int h = height();
    const double span = h - 18;
    if (span < 1)
        return 0.0f;
    // Qt keeps sending moves to the pressed widget after the pointer leaves it; the clamp pins
    // those to the ends of the range.
    const double t = std::clamp((h - 10 - y) / span, 0.0, 1.0);
    return static_cast<float>(m_minimum + t * (m_maximum - m_minimum));
}

void EqBandSlider::setFromY(int y)
{
    const float v = yToValue(y);
    if (sameDb(v, m_value))
        return;
    m_value = v;
    update();
    emit valueChanged(v);
}

void EqBandSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFromY(static_cast<int>(std::round(event->position().y())));
    event->accept();
}

void EqBandSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    setFromY(static_cast<int>(std::round(event->position().y())));
    event->accept();
}

void EqBandSlider::wheelEvent(QWheelEvent *event)
{
    event->accept();
    // A sideways swipe carries no vertical delta and leaves the gain alone.
    const int dy = event->angleDelta().y();
    if (dy == 0)
        return;
    // Only the sign of the delta counts. At the maximum a step up clamps back to the same value,
    // so nothing is emitted.
    const float v = clamped(m_value + (dy > 0 ? 1.0f : -1.0f));
    if (sameDb(v, m_value))
        return;
    m_value = v;
    update();
    emit valueChanged(v);
}

void EqBandSlider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    const int gx = (w - 4) / 2;
    const int cx = gx + 1;
    const int yK = valueToY(m_value);
    const int yZ = valueToY(0.0f);

    QColor groove = tok::c(tok::track());
    groove.setAlpha(38);
    p.setPen(Qt::NoPen);
    p.setBrush(groove);
    p.drawRoundedRect(QRectF(gx, 9, 4, h - 18), 2, 2);

    // A boost puts the knob above the zero line and a cut below it, hence min and abs: at height
    // 120, +10 dB fills y 33 to 59.
    if (yZ != yK) {
        p.setBrush(tok::accent());
        p.drawRoundedRect(QRectF(gx, std::min(yZ, yK), 4, std::abs(yZ - yK)), 2, 2);
    }

    QColor tick = tok::c(tok::track());
    tick.setAlpha(70);
    p.setPen(tick);
    p.drawLine(QPointF(cx - 5, yZ), QPointF(cx + 5, yZ));

    p.setPen(Qt::NoPen);
    p.setBrush(tok::c(tok::handleShadow()));
    p.drawEllipse(QRectF(cx - 6, yK - 5, 12, 12));
    p.setBrush(tok::c(tok::handle()));
    p.drawEllipse(QRectF(cx - 6, yK - 6, 12, 12));
}

} // namespace player
