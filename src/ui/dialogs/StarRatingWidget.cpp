/*
 * Draws a row of stars and turns mouse positions into ratings. Moves and left clicks both go
 * through ratingAtX, so the previewed rating is the one a click at the same spot chooses. A move
 * changes the hover value and a click the chosen value; a change of either asks for a repaint, and
 * painting prefers the hover value while it is at least 1.
 */
#include "ui/dialogs/StarRatingWidget.h"

#include "kit/KitTheme.h"

#include <QMouseEvent>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace xui {

namespace {

constexpr int kFirstCentre = 15;
constexpr double kOuterRadius = 14.4;
constexpr double kInnerRadius = kOuterRadius * 0.42;

// Ten points around the centre, outer and inner in turn, starting straight
// above it and turning clockwise.
QPainterPath starPath(const QPointF &centre)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 == 0) ? kOuterRadius : kInnerRadius;
        const double angle = (-90.0 + 36.0 * i) * M_PI / 180.0;
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

} // namespace

StarRatingWidget::StarRatingWidget(QWidget *parent)
    : QWidget(parent)
{
    // Without tracking, move events arrive only while a button is held, so there would be no
    // preview.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    theme::connectAppearance(this, [this] { update(); });
}

int StarRatingWidget::ratingAtX(int x)
{
    // With a pitch of 38, x 37 gives 1, x 38 gives 2 and x 190 or more gives 5. A negative x gives
    // 1, so the result stays within 1 to 5.
    if (x < kStarPitch)
        return 1;
    if (x >= kStarPitch * kMaximum)
        return kMaximum;
    return x / kStarPitch + 1;
}

void StarRatingWidget::setValue(int value)
{
    // The clamp comes before the comparison: 7 becomes 5, and if 5 is already set nothing is
    // repainted or signalled.
    value = std::clamp(value, 0, kMaximum);
    if (value == m_value)
        return;
    m_value = value;
    update();
    emit ratingChanged(m_value);
}

QSize StarRatingWidget::sizeHint() const
{
    return {182, 30};
}

void StarRatingWidget::setHover(int hover)
{
    if (hover == m_hover)
        return;
    m_hover = hover;
    update();
}

void StarRatingWidget::mouseMoveEvent(QMouseEvent *event)
{
    setHover(ratingAtX(qRound(event->position().x())));
    QWidget::mouseMoveEvent(event);
}

void StarRatingWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        setValue(ratingAtX(qRound(event->position().x())));
    QWidget::mousePressEvent(event);
}

void StarRatingWidget::leaveEvent(QEvent *event)
{
    // 0 means no star is hovered, so painting falls back to the chosen value.
    setHover(0);
    QWidget::leaveEvent(event);
}

void StarRatingWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    kit::setKitRenderHints(painter);
    painter.setPen(Qt::NoPen);
    const int filled = m_hover >= 1 ? m_hover : m_value;
    const QColor on = kit::color(kit::accent());
    // Unchosen stars take the pressed fill: the hover fill of inactive marks
    // vanishes on the dark dialog canvas.
    const QColor off = kit::color(theme::roles()->fillPressed);
    for (int i = 0; i < kMaximum; ++i)
        painter.fillPath(starPath(QPointF(kFirstCentre + kStarPitch * i, 15)), i < filled ? on : off);
}

} // namespace xui
