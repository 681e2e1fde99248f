/*
 * Draws thin separator lines: a solid one that can change direction, inset and tone, and two
 * gradient ones with a fixed direction. They let mouse events through to what lies beneath and
 * look up their colour on each paint, so a theme change needs only an update(). On the solid line,
 * inset and tone affect just the painting, while the direction also changes size limits and
 * policy.
 */
#include "kit/widgets/Divider.h"

#include "kit/KitTheme.h"

#include <QLinearGradient>
#include <QPainter>

namespace xui {

namespace {

// Keeps red, green and blue, so only the opacity changes along a fade to this colour.
QColor transparentOf(QColor color)
{
    color.setAlpha(0);
    return color;
}

} // namespace

Divider::Divider(QWidget *parent)
    : Divider(Orientation::Horizontal, parent)
{}

Divider::Divider(Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A new widget has no size limits yet, so this needs none of the resets that applyOrientation
    // makes.
    if (orientation == Orientation::Horizontal) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    // The overload without arguments has to be picked explicitly, because QWidget::update also
    // takes rectangles and regions.
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, qOverload<>(&QWidget::update));
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, qOverload<>(&QWidget::update));
}

void Divider::setOrientation(Orientation orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    applyOrientation();
}

void Divider::applyOrientation()
{
    if (m_orientation == Orientation::Horizontal) {
        // The vertical form fixed both minimum and maximum width at 1. Without lifting them the
        // line would become a 1 x 1 dot instead of filling its row; the other branch does the same
        // for the height.
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    updateGeometry();
    update();
}

void Divider::setInset(int inset)
{
    if (inset == m_inset)
        return;
    m_inset = inset;
    update();
}

void Divider::setTone(Tone tone)
{
    if (tone == m_tone)
        return;
    m_tone = tone;
    update();
}

// The text comes from the theme active at the call, so paintEvent asks again each time instead of
// keeping it.
const char *Divider::tokenFor(Tone tone)
{
    switch (tone) {
    case Tone::Strong:
        return theme::roles()->borderDefault;
    case Tone::Subtle:
        return theme::roles()->borderSubtle;
    case Tone::Standard:
    default:
        return theme::roles()->borderDivider;
    }
}

QSize Divider::sizeHint() const
{
    // Only the thickness matters here; the length comes from the Expanding policy.
    return QSize(1, 1);
}

void Divider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    // A QRect built from two points includes both, hence the - 1. A width of 100 with inset 10
    // runs from x 10 to 89, which is 80 px.
    const QRect line = m_orientation == Orientation::Horizontal
                           ? QRect(QPoint(m_inset, 0), QPoint(width() - 1 - m_inset, height() - 1))
                           : QRect(QPoint(0, m_inset), QPoint(width() - 1, height() - 1 - m_inset));
    // Insets that meet leave nothing to draw: a width of 100 with inset 50 would run from 50 to
    // 49, which is not a valid rectangle.
    if (line.isValid())
        painter.fillRect(line, kit::color(tokenFor(m_tone)));
}

GradientDivider::GradientDivider(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    theme::connectAppearance(this, [this] { update(); });
}

void GradientDivider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    const QColor line = kit::color(theme::roles()->borderDefault);
    // Gradient points are in widget pixels, so it is built anew for the current width. At 200 px
    // the line is at full strength from x 30 to 170.
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0.0, transparentOf(line));
    gradient.setColorAt(0.15, line);
    gradient.setColorAt(0.85, line);
    gradient.setColorAt(1.0, transparentOf(line));
    painter.fillRect(rect(), gradient);
}

VerticalGradientDivider::VerticalGradientDivider(QWidget *parent)
    : QWidget(parent)
{
    setFixedWidth(1);
    // With both directions fixed, a layout keeps the line at the 20 px height of sizeHint instead
    // of stretching it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    theme::connectAppearance(this, [this] { update(); });
}

QSize VerticalGradientDivider::sizeHint() const
{
    return QSize(1, 20);
}

void VerticalGradientDivider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    const QColor line = kit::color(theme::roles()->borderDefault);
    // There is no flat stretch here: at 20 px high, only y 10 has the full colour.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0.0, transparentOf(line));
    gradient.setColorAt(0.5, line);
    gradient.setColorAt(1.0, transparentOf(line));
    painter.fillRect(rect(), gradient);
}

} // namespace xui
