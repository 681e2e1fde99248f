/*
 * Paints an accent halo that breathes and three rings that travel outwards from it. One looping
 * animation writes the phase property from 0 to 1; setPhase stores the value and asks for a
 * repaint, and paintEvent derives the picture from the phase, the core and ring sizes and the
 * current accent.
 */
#include "kit/widgets/AttentionBeacon.h"

#include "kit/KitTheme.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPropertyAnimation>

#include <cmath>
#include <numbers>

namespace xui {

AttentionBeacon::AttentionBeacon(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    // Room for the core plus one ring width on both sides: 52 + 2 * 29 = 110 pixels by default.
    setFixedSize(m_core + 2 * m_ring, m_core + 2 * m_ring);
    m_animation = new QPropertyAnimation(this, "phase", this);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(2200);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    m_animation->setLoopCount(-1);
    theme::connectAppearance(this, [this] { update(); });
}

// Adding 0.5 before the cut to int rounds to the nearest pixel: 52 * 0.55 is 28.6, so 29, which
// matches the member defaults. This holds for non-negative input, which setCoreDiameter ensures.
int AttentionBeacon::ringWidthFor(int coreDiameter)
{
    return int(coreDiameter * 0.55 + 0.5);
}

void AttentionBeacon::setCoreDiameter(int diameter)
{
    m_core = std::max(diameter, 0);
    m_ring = ringWidthFor(m_core);
    setFixedSize(m_core + 2 * m_ring, m_core + 2 * m_ring);
    update();
}

void AttentionBeacon::start()
{
    if (m_animation->state() != QAbstractAnimation::Running)
        m_animation->start();
}

void AttentionBeacon::stop()
{
    m_animation->stop();
    m_phase = 0.0;
}

bool AttentionBeacon::isRunning() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void AttentionBeacon::setPhase(double phase)
{
    // Shifted by one so that a phase of 0 compares fuzzily too.
    if (qFuzzyCompare(phase + 1.0, m_phase + 1.0))
        return;
    m_phase = phase;
    update();
}

void AttentionBeacon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    const QPointF c(width() / 2.0, height() / 2.0);
    const QColor accent = kit::color(kit::accent());

    QColor halo = accent;
    // Alpha swings between 0 and 0.18: phase 0 gives 0.09, phase 0.25 gives 0.18 and phase 0.75
    // gives 0.
    halo.setAlphaF(0.18 * (0.5 + 0.5 * std::sin(2 * std::numbers::pi * m_phase)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    const double haloRadius = m_core / 2.0 + 4;
    painter.drawEllipse(c, haloRadius, haloRadius);

    const QEasingCurve outCubic(QEasingCurve::OutCubic);
    painter.setBrush(Qt::NoBrush);
    // The rings run a third of a cycle apart. fmod wraps each one, so phases 0 and 1 draw the same
    // picture and the loop restarts without a jump.
    for (double k : {0.0, 1.0 / 3.0, 2.0 / 3.0}) {
        const double t = std::fmod(m_phase + k, 1.0);
        // The easing shapes the radius only; alpha falls linearly with t, so a ring has faded out
        // by the time it reaches the widget's edge.
        const double e = outCubic.valueForProgress(t);
        const double radius = m_core / 2.0 + e * m_ring;
        QColor ring = accent;
        ring.setAlphaF(std::clamp((1.0 - t) * 0.42, 0.0, 1.0));
        QPen pen(ring, 2);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawEllipse(c, radius, radius);
    }
}

} // namespace xui
