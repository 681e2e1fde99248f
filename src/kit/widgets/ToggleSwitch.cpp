/*
 * Draws a switch from one number, m_progress, which runs from 0 (off) to 1 (on) and sets both the
 * knob's place and the track colour. setChecked changes m_checked at once and lets the animation
 * carry m_progress after it; setCheckedSilent moves both together. Colours are looked up in
 * paintEvent, so a repaint is enough after a theme change.
 */
#include "kit/widgets/ToggleSwitch.h"

#include "kit/KitTheme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace xui {

namespace {

constexpr int kWidth = 36;
constexpr int kHeight = 20;
constexpr int kKnob = 16;
constexpr int kKnobInset = 2;

double target(bool checked)
{
    return checked ? 1.0 : 0.0;
}

} // namespace

ToggleSwitch::ToggleSwitch(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kWidth, kHeight);
    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(180);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_progress = value.toDouble();
        update();
    });
    theme::connectAppearance(this, [this] { update(); });
}

bool ToggleSwitch::isAnimating() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void ToggleSwitch::setChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    m_animation->stop();
    // Starts from where the knob is now, so a click in mid-slide turns it round without a jump.
    m_animation->setStartValue(m_progress);
    m_animation->setEndValue(target(checked));
    m_animation->start();
    // Sent while the knob still slides; isChecked() already gives the new value.
    emit toggled(checked);
}

void ToggleSwitch::setCheckedSilent(bool checked)
{
    // The state alone is not enough, as the knob may still be sliding towards it. Both sides are
    // shifted by 1 because qFuzzyCompare's tolerance shrinks with the values and is nothing at 0.
    if (checked == m_checked && qFuzzyCompare(m_progress + 1.0, target(checked) + 1.0))
        return;
    // Stopped first, or its next step would overwrite m_progress.
    m_animation->stop();
    m_checked = checked;
    m_progress = target(checked);
    update();
}

QColor ToggleSwitch::trackColorAt(const QColor &off, const QColor &on, double progress)
{
    const auto mix = [progress](double a, double b) { return a + (b - a) * progress; };
    QColor color;
    color.setRgbF(float(mix(off.redF(), on.redF())), float(mix(off.greenF(), on.greenF())),
                  float(mix(off.blueF(), on.blueF())), 1.0f);
    return color;
}

QSize ToggleSwitch::sizeHint() const
{
    return QSize(kWidth, kHeight);
}

void ToggleSwitch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isEnabled()) {
        setChecked(!m_checked);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void ToggleSwitch::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    QWidget::changeEvent(event);
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    painter.setPen(Qt::NoPen);
    if (!isEnabled())
        painter.setOpacity(0.4);
    const theme::Theme *t = theme::roles();
    painter.setBrush(trackColorAt(kit::color(t->toggleTrack), kit::color(kit::accent()), m_progress));
    painter.drawRoundedRect(QRectF(0, 0, kWidth, kHeight), 10, 10);
    painter.setBrush(kit::color(t->textOnAccent));
    // The knob travels 36 - 16 - 2 * 2 = 16 px: its left edge goes from 2 to 18 and stands at 10
    // when progress is 0.5.
    painter.drawEllipse(
        QRectF(kKnobInset + (kWidth - kKnob - 2 * kKnobInset) * m_progress, kKnobInset, kKnob, kKnob));
}

} // namespace xui
