/*
 * Keeps a bounded integer, its label and its two step buttons in agreement. Every new value passes
 * through clampValue, after which the label is rewritten and the buttons are switched on or off
 * for the ends of the range. Clicks go through step, which reports a change, while setValue and
 * setRange stay silent. The colours come from small style builders, chosen by surface and handed
 * to the theme helper for each part.
 */
#include "kit/widgets/StepperField.h"

#include "kit/KitTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace xui {

namespace {

// The selector goes by object name, so the box and border stay on the outer widget and do not
// spread to its children. It matches only while the constructor sets that same name.
QString fieldStyle(StepperField::Surface surface)
{
    const theme::Theme *t = theme::roles();
    using kit::qss;
    if (surface == StepperField::Surface::Overlay)
        return QStringLiteral("QWidget#StepperField {  background: transparent; border: 1px solid %1; "
                              "border-radius: %2px;}")
            .arg(qss(t->overlayFillHover))
            .arg(8);
    return QStringLiteral(
               "QWidget#StepperField {  background: %1; border: 1px solid %2; border-radius: %3px;}")
        .arg(qss(t->surfaceCard), qss(t->borderDefault))
        .arg(8);
}

// The disabled rule stands after the hover rule because the later of two equally specific rules
// wins: a button at its limit keeps the disabled colour under the pointer.
QString buttonStyle(StepperField::Surface surface)
{
    const theme::Theme *t = theme::roles();
    using kit::qss;
    const bool overlay = surface == StepperField::Surface::Overlay;
    return QStringLiteral("QPushButton { background: transparent; border: none; color: %1; }"
                          "QPushButton:hover { color: %2; }QPushButton:disabled { color: %3; }")
        .arg(qss(overlay ? t->overlayTextStrong : t->textPrimary), qss(kit::accent()),
             qss(overlay ? t->overlayTextFaint : t->textDisabled));
}

QString labelStyle(StepperField::Surface surface)
{
    const theme::Theme *t = theme::roles();
    return QStringLiteral("QLabel { color: %1; background: transparent; }")
        .arg(kit::qss(surface == StepperField::Surface::Overlay ? t->overlayTextStrong : t->textPrimary));
}

} // namespace

QPushButton *StepperField::makeStepButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFixedSize(28, 28);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(ui::type::titleMedium());
    return button;
}

StepperField::StepperField(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StepperField"));
    // A QWidget subclass does not draw a style sheet background or border by default; without this
    // attribute the box from fieldStyle would not show.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(32);
    setMinimumWidth(140);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(0);
    m_minus = makeStepButton(QStringLiteral("-"), this);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFont(ui::type::labelLarge());
    m_plus = makeStepButton(QStringLiteral("+"), this);
    layout->addWidget(m_minus, 0);
    layout->addWidget(m_label, 1, Qt::AlignCenter);
    layout->addWidget(m_plus, 0);
    // Needs the label and both buttons to exist, since it styles each of them.
    applyStyles();
    connect(m_minus, &QPushButton::clicked, this, [this] { step(-1); });
    connect(m_plus, &QPushButton::clicked, this, [this] { step(1); });
    refreshLabel();
    refreshButtons();
}

int StepperField::clampValue(int value, int minimum, int maximum)
{
    return std::max(minimum, std::min(maximum, value));
}

void StepperField::applyStyles()
{
    // The builders capture the surface by value, so a later change of m_surface does not reach
    // them and setSurface has to run this again.
    const Surface surface = m_surface;
    theme::applyThemedStyleSheet(this, [surface] { return fieldStyle(surface); });
    theme::applyThemedStyleSheet(m_minus, [surface] { return buttonStyle(surface); });
    theme::applyThemedStyleSheet(m_plus, [surface] { return buttonStyle(surface); });
    theme::applyThemedStyleSheet(m_label, [surface] { return labelStyle(surface); });
}

void StepperField::setSurface(Surface surface)
{
    if (surface == m_surface)
        return;
    m_surface = surface;
    applyStyles();
}

void StepperField::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    // A narrower range can move the value here without a valueChanged, so a caller that mirrors
    // the value must read it back.
    m_value = clampValue(m_value, m_minimum, m_maximum);
    refreshLabel();
    refreshButtons();
}

void StepperField::setStep(int step)
{
    // Zero and negative steps become 1 too, so the direction alone decides which way a click
    // moves.
    m_step = step < 2 ? 1 : step;
}

void StepperField::setContentWidth(int width)
{
    setMinimumWidth(width);
}

void StepperField::setFormatter(Formatter formatter)
{
    m_formatter = std::move(formatter);
    refreshLabel();
}

void StepperField::setValue(int value)
{
    m_value = clampValue(value, m_minimum, m_maximum);
    refreshLabel();
    refreshButtons();
}

void StepperField::step(int direction)
{
    // The last step may be shorter: from 95 with step 10 and maximum 100, 105 is clamped to 100. A
    // further step up changes nothing and emits nothing.
    const int candidate = clampValue(m_value + direction * m_step, m_minimum, m_maximum);
    if (candidate == m_value)
        return;
    m_value = candidate;
    refreshLabel();
    refreshButtons();
    // Emitted last, so a slot finds the value, label and buttons already updated.
    emit valueChanged(m_value);
}

void StepperField::refreshLabel()
{
    // An empty formatter falls back to the plain number.
    m_label->setText(m_formatter ? m_formatter(m_value) : QString::number(m_value));
    updateGeometry();
}

void StepperField::refreshButtons()
{
    // With minimum equal to maximum both buttons are off.
    m_minus->setEnabled(m_minimum < m_value);
    m_plus->setEnabled(m_value < m_maximum);
}

} // namespace xui
