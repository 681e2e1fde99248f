/*
 * Draws a dial whose arc and number glide towards the latest reading. setReading stores targets
 * and starts a 16 ms timer; animate moves the shown pair towards them and stops the timer on
 * arrival, and paintEvent draws only the shown pair. showDone freezes the movement and switches
 * the painting to a full arc with a check mark, until reset or a new setReading clears that state.
 */
#include "ui/dialogs/SpeedGauge.h"

#include "kit/KitTheme.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace xui {

namespace {

// This must stay above half of kPenWidth, because the arc's stroke reaches 7 px outside the dial
// rectangle.
constexpr int kInset = 13; // dial rectangle inside the centred square
constexpr double kPenWidth = 14.0;
constexpr int kStartDeg = 225; // dial starts at lower left …
constexpr int kSweepDeg = 270; // … and runs clockwise to lower right
constexpr double kEase = 0.12; // share of the remaining distance per frame
// Also the limit up to which a value counts as empty and is shown as a dash.
constexpr double kValueSnap = 0.05;
constexpr double kFractionSnap = 0.002;

QPen arcPen(const QColor &color)
{
    QPen pen(color, kPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    return pen;
}

} // namespace

SpeedGauge::SpeedGauge(QWidget *parent)
    : QWidget(parent)
    , m_arcColor(kit::color(kit::accent()))
    , m_animation(new QTimer(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_animation->setInterval(16);
    connect(m_animation, &QTimer::timeout, this, &SpeedGauge::animate);
}

bool SpeedGauge::isAnimating() const
{
    return m_animation->isActive();
}

void SpeedGauge::setAccent(const QColor &color)
{
    m_arcColor = color;
    update();
}

void SpeedGauge::reset()
{
    // Targets and shown values drop together, so the dial jumps to empty and the next reading
    // glides up from zero. The unit stays stored but is not painted while the value is empty.
    m_targetValue = m_shownValue = 0.0;
    m_targetFraction = m_shownFraction = 0.0;
    m_done = false;
    m_animation->stop();
    update();
}

void SpeedGauge::setReading(double value, double fraction, const QString &unit)
{
    m_done = false;
    m_targetValue = value;
    // Only the arc is limited: a value beyond the scale keeps its true number beside a full dial.
    m_targetFraction = std::clamp(fraction, 0.0, 1.0);
    m_unit = unit;
    // A running timer is left alone, so a new reading during a glide just bends it towards the new
    // target.
    if (!m_animation->isActive())
        m_animation->start();
}

void SpeedGauge::showDone(const QColor &color)
{
    m_animation->stop();
    m_done = true;
    m_arcColor = color;
    update();
}

QString SpeedGauge::valueText(double value)
{
    if (value <= kValueSnap)
        return QStringLiteral("—");
    return value < 100.0 ? QString::number(value, 'f', 1) : QString::number(value, 'f', 0);
}

void SpeedGauge::animate()
{
    // Easing alone comes ever closer without landing, so the timer needs this snap to stop. Both
    // values must be near, or the arc could jump at the end. A glide from 0 to 100 shows 12, then
    // 22.56, and is within 0.05 after about 60 frames, roughly a second.
    if (std::abs(m_shownValue - m_targetValue) <= kValueSnap &&
        std::abs(m_shownFraction - m_targetFraction) <= kFractionSnap) {
        m_shownValue = m_targetValue;
        m_shownFraction = m_targetFraction;
        m_animation->stop();
    } else {
        m_shownValue += (m_targetValue - m_shownValue) * kEase;
        m_shownFraction += (m_targetFraction - m_shownFraction) * kEase;
    }
    update();
}

void SpeedGauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    painter.setRenderHint(QPainter::Antialiasing);

    const int side = std::min(width(), height());
    const QRectF square((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    const QRectF dial = square.adjusted(kInset, kInset, -kInset, -kInset);
    const double dialSide = dial.width();
    const theme::Theme *t = theme::roles();

    painter.setBrush(Qt::NoBrush);
    // The track uses the theme's track colour: the sunken surface matches the
    // dialog's own background in both built-in themes and would vanish.
    painter.setPen(arcPen(kit::color(t->track)));
    // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock; the
    // negative span therefore runs clockwise, from 225 down to -45 degrees.
    painter.drawArc(dial, kStartDeg * 16, -kSweepDeg * 16);

    if (m_done) {
        painter.setPen(arcPen(m_arcColor));
        painter.drawArc(dial, kStartDeg * 16, -kSweepDeg * 16);
        const QPointF c = dial.center();
        // The corners are shares of the dial's side, so the check mark grows with the widget,
        // while its pen width stays fixed.
        const QPointF check[3] = {
            {c.x() - 0.17 * dialSide, c.y() + 0.02 * dialSide},
            {c.x() - 0.04 * dialSide, c.y() + 0.15 * dialSide},
            {c.x() + 0.20 * dialSide, c.y() - 0.16 * dialSide},
        };
        painter.setPen(QPen(m_arcColor, 11.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(check, 3);
        return;
    }

    const double fraction = std::clamp(m_shownFraction, 0.0, 1.0);
    if (fraction > 0.0) {
        painter.setPen(arcPen(m_arcColor));
        // A fraction of 0.5 gives a span of -2160, which is 135 degrees and ends at the top of the
        // dial.
        painter.drawArc(dial, kStartDeg * 16, -int(fraction * kSweepDeg * 16));
    }

    const QRectF valueRect(dial.left(), dial.top() + 0.26 * dialSide, dialSide, 0.44 * dialSide);
    QFont valueFont = font();
    valueFont.setPointSizeF(34);
    valueFont.setWeight(QFont::DemiBold);
    painter.setFont(valueFont);
    // The same limit as in valueText, so the dash is always the faded one and has no unit under
    // it.
    const bool empty = m_shownValue <= kValueSnap;
    QColor valueColor = kit::color(empty ? t->textTertiary : t->textPrimary);
    if (empty)
        valueColor.setAlpha(150);
    painter.setPen(valueColor);
    painter.drawText(valueRect, Qt::AlignCenter, valueText(m_shownValue));

    if (!m_unit.isEmpty() && !empty) {
        QFont unitFont = font();
        unitFont.setPointSizeF(12);
        painter.setFont(unitFont);
        painter.setPen(kit::color(t->textSecondary));
        const QRectF unitRect(dial.left(), valueRect.bottom() + 2, dialSide, 22);
        painter.drawText(unitRect, Qt::AlignHCenter | Qt::AlignTop, m_unit);
    }
}

} // namespace xui
