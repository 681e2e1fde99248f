/*
 * Turns mouse input into a click signal and a short pulse, and paints the button from its current
 * state. The mouse handlers set the hover and press flags, and a left release inside the button
 * starts the animation, which feeds values from 0 to 1 into setPulse. Each change only requests a
 * repaint; paintEvent derives the disc, ring and chevrons from the flags and the pulse value.
 */
#include "player/ui/SeekSkipButton.h"

#include "kit/fonts/Fonts.h"
#include "kit/theme/ThemeNotifier.h"
#include "player/ui/PlayerTokens.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace player {

SeekSkipButton::SeekSkipButton(Direction direction, QWidget *parent)
    : QWidget(parent)
    , m_direction(direction)
{
    setObjectName(QStringLiteral("SeekSkipButton"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // The animation finds its target by name, so the string must match the Q_PROPERTY; its values
    // arrive through setPulse.
    m_pulseAnimation = new QPropertyAnimation(this, "pulse", this);
    m_pulseAnimation->setStartValue(0.0);
    m_pulseAnimation->setEndValue(1.0);
    m_pulseAnimation->setDuration(kPulseMs);
    m_pulseAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_pulseAnimation, &QPropertyAnimation::finished, this, [this] {
        // Returns from the end value 1 to the resting value 0. Both give a zero sine in
        // paintEvent, so the chevrons do not jump.
        m_pulse = 0.0;
        update();
    });
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, [this] { update(); });
}

int SeekSkipButton::labelPixelSize(double side)
{
    // A side of 60 gives 10 after truncation; a side of 40 would give 6 and is raised to 9.
    return std::max(static_cast<int>(0.17 * side), 9);
}

void SeekSkipButton::setSeconds(int seconds)
{
    if (seconds == m_seconds)
        return;
    m_seconds = seconds;
    update();
}

void SeekSkipButton::setPulse(double pulse)
{
    m_pulse = pulse;
    update();
}

void SeekSkipButton::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void SeekSkipButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    m_pressed = false;
    update();
}

void SeekSkipButton::mousePressEvent(QMouseEvent *event)
{
    // Other buttons go to the base class, which ignores the event so that it can reach the parent.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    update();
    event->accept();
}

void SeekSkipButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    update();
    // The widget that took the press also receives the release outside its area, so dragging off
    // the button before letting go cancels the click.
    if (rect().contains(event->position().toPoint())) {
        // start() does nothing on a running animation; stopping it first lets a quick second click
        // begin the pulse anew.
        m_pulseAnimation->stop();
        m_pulseAnimation->start();
        emit clicked();
    }
    event->accept();
}

void SeekSkipButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const double h = height();
    const double s = std::min(w, h);
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    const double d = m_direction == Forward ? 1.0 : -1.0;
    const double pulse = std::clamp(m_pulse, 0.0, 1.0);
    // Rises from 0 to 1 at the middle of the pulse and falls back to 0, which makes the movement
    // go out and return.
    const double g = std::sin(std::numbers::pi * pulse);

    // Disc.
    const double base = m_pressed ? 0.4 : (m_hovered ? 0.3 : 0.18);
    // The pulse lifts an idle disc from 0.18 to the hover level of 0.3 at its peak, but does not
    // dim a pressed one at 0.4.
    const double a = std::max(base, 0.3 * g);
    QColor disc = tok::c(tok::shade());
    disc.setAlphaF(static_cast<float>(a * 0.7));
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(QPointF(cx, cy), s / 2, s / 2);

    const QColor icon = tok::c(tok::icon());
    // Ring while pulsing.
    if (g > 0.01) {
        QColor ring = icon;
        // The ring fades steadily with the pulse while its radius follows the sine, so it is
        // fainter on the way back than on the way out.
        ring.setAlphaF(static_cast<float>((1.0 - m_pulse) * 0.35));
        p.setPen(QPen(ring, 2));
        p.setBrush(Qt::NoBrush);
        const double r = s / 2 + g * s * 0.1;
        p.drawEllipse(QPointF(cx, cy), r, r);
    }

    // Chevrons, above the centre, moving towards the skip direction while pulsing.
    QColor stroke = icon;
    stroke.setAlphaF(0.45f);
    QPen pen(stroke, std::max(0.038 * s, 1.6));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // For a shorter side of 100 the pair shifts by up to 10 pixels.
    const double x0 = cx + d * g * s * 0.1;
    for (const double x : {x0 - 0.055 * d * s, x0 + 0.055 * d * s}) {
        // The middle point is the tip. A negative d swaps tip and ends horizontally, so the same
        // numbers draw both directions.
        const QPointF points[] = {
            {x - 0.085 * d * s, cy - 0.24 * s}, {x + 0.085 * d * s, cy - 0.12 * s}, {x - 0.085 * d * s, cy}};
        p.drawPolyline(points, 3);
    }

    // Seconds label.
    p.setFont(ui::fonts::get(labelPixelSize(s), ui::fonts::Semibold, ui::fonts::None));
    p.setPen(stroke);
    p.drawText(QRectF(0, cy + 0.1 * s, w, 0.3 * s), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("%1s").arg(m_seconds));
}

} // namespace player
