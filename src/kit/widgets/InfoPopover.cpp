/*
 * Opens a short help text as a popup bubble beside the button it belongs to. attachToButton()
 * keeps the text on the button itself, and each click builds a popover, which fits its label,
 * works out its place through placement() and shows itself. Whether the window can be translucent
 * is asked once in the constructor, and that answer picks the drawing path: paintEvent() lays soft
 * shadow rings under a see-through fill, or resizeEvent() cuts an opaque window to the bubble's
 * outline. Sizes and positions of the window include the shadow margin, so most of the arithmetic
 * converts between the window and the visible bubble.
 */
#include "kit/widgets/InfoPopover.h"

#include "kit/KitTheme.h"
#include "kit/platform/Compositing.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace xui {

namespace {

constexpr int kBubbleRadius = 12;
constexpr char kTextProperty[] = "_xuiInfoPopoverText";
constexpr char kHookProperty[] = "_xuiInfoPopoverHook";

} // namespace

InfoPopover::InfoPopover(QWidget *parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    setObjectName(QStringLiteral("InfoPopover"));
    // Asked once and kept, because resizeEvent() and paintEvent() must agree on the same answer
    // for the life of the window.
    m_translucent = win_compositing::translucentWindowsComposed();
    if (m_translucent)
        setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *layout = new QVBoxLayout(this);
    // Measured from the window edge, so the shadow margin of 10 is included: the text sits 16 px
    // in from the bubble's sides and 12 px from its top and bottom.
    layout->setContentsMargins(26, 22, 26, 22);
    layout->setSpacing(0);
    m_label = new QLabel(this);
    m_label->setWordWrap(true);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAttribute(Qt::WA_TranslucentBackground);
    m_label->setFont(ui::type::bodySmall());
    m_label->setMaximumWidth(m_maxWidth);
    theme::applyThemedStyleSheet(m_label, [] {
        return QStringLiteral("QLabel {  color: %1;  background: transparent;}")
            .arg(kit::qss(theme::roles()->textInverse));
    });
    layout->addWidget(m_label);
    theme::connectAppearance(this, [this] { update(); });
}

void InfoPopover::setText(const QString &text)
{
    m_label->setText(text.trimmed());
    fitLabel();
}

// Pins the label's width between its one-line width and the maximum. With a maximum of 320, a text
// 100 px wide gets a minimum of 101 and stays on one line, while one 500 px wide gets minimum and
// maximum 320 and wraps there. The popover is resized after the label, since its own size follows
// from it.
void InfoPopover::fitLabel()
{
    // A wrapping label would pick a narrow width of its own; a long text is
    // to fill the maximum width before it wraps.
    const int natural = m_label->fontMetrics().horizontalAdvance(m_label->text()) + 1;
    m_label->setMaximumWidth(m_maxWidth);
    m_label->setMinimumWidth(std::min(natural, m_maxWidth));
    m_label->adjustSize();
    adjustSize();
}

QString InfoPopover::text() const
{
    return m_label->text();
}

void InfoPopover::setMaxWidth(int width)
{
    m_maxWidth = width;
    fitLabel();
}

// The square makes the shadow fade quickly: ring 1 gives 22 x 0.81, rounded to 18, ring 5 gives 6,
// and rings 9 and 10 round to 0.
int InfoPopover::shadowAlpha(int ring)
{
    const double f = 1.0 - ring / 10.0;
    return int(std::lround(22 * f * f));
}

QPoint InfoPopover::placement(const QRect &anchorGlobal, const QSize &size, const QRect &available,
                              bool haveScreen)
{
    const int w = size.width();
    const int h = size.height();
    const int cx = anchorGlobal.left() + anchorGlobal.width() / 2;
    // Centres the visible bubble under the anchor and leaves 6 px between them. An anchor at (100,
    // 50) of 20 x 20 and a window of 200 x 100 give x = 110 - 90 - 10 = 10 and y = 50 + 20 + 6 -
    // 10 = 66, so the bubble itself starts at y = 76.
    int x = cx - (w - 2 * kShadowMargin) / 2 - kShadowMargin;
    int y = anchorGlobal.top() + anchorGlobal.height() + 6 - kShadowMargin;
    if (haveScreen) {
        // Both side checks keep the visible bubble 8 px from the screen edge; the outer 2 px of
        // the shadow margin may hang over it. The right check comes last and so wins when both
        // apply.
        if (x + kShadowMargin - 8 < available.left())
            x = available.left() - 2;
        if (available.right() < x + w - 2)
            x = available.right() - w + 2;
        // Too low for the screen: the bubble flips above the anchor. The window then ends 4 px
        // below the anchor's top, which puts the visible edge 6 px above it, the same gap as
        // below.
        if (available.bottom() - 8 < y + h)
            y = anchorGlobal.top() + 14 - h - kShadowMargin;
    }
    return {x, y};
}

void InfoPopover::showAt(QWidget *anchor)
{
    if (!anchor)
        return;
    // Must come before placement(), which works from the popover's current size.
    fitLabel();
    const QRect anchorGlobal(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    QScreen *screen = QGuiApplication::screenAt(anchorGlobal.topLeft());
    move(placement(anchorGlobal, size(), screen ? screen->availableGeometry() : QRect(), screen != nullptr));
    show();
}

// May be called again for the same button: the text is replaced, and the hook property keeps a
// second click handler from being connected, which would open two bubbles per click. The handler
// reads the text at click time, so an empty text turns the bubble off without disconnecting
// anything.
void InfoPopover::attachToButton(QPushButton *button, const QString &text)
{
    if (!button)
        return;
    button->setProperty(kTextProperty, text.trimmed());
    if (button->property(kHookProperty).toBool())
        return;
    button->setProperty(kHookProperty, true);
    QObject::connect(button, &QPushButton::clicked, button, [button] {
        const QString current = button->property(kTextProperty).toString();
        if (current.isEmpty())
            return;
        auto *popover = new InfoPopover(button);
        // Overrides the constructor's setting, because each click makes a new popover and closed
        // ones would otherwise pile up as children of the button.
        popover->setAttribute(Qt::WA_DeleteOnClose);
        popover->setText(current);
        popover->showAt(button);
    });
}

QRect InfoPopover::bubbleRect() const
{
    return rect().adjusted(kShadowMargin, kShadowMargin, -kShadowMargin, -kShadowMargin);
}

void InfoPopover::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (m_translucent)
        return;
    // Opaque: the window is cut to the bubble's rounded shape, so neither the
    // shadow margin nor the corners hide what lies below.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(bubbleRect()), kBubbleRadius, kBubbleRadius);
    // The mask has a fixed shape, so it has to be cut again at every new size.
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void InfoPopover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    const int w = width();
    const int h = height();
    painter.setPen(Qt::NoPen);
    // Filled rectangles, from the widest inwards: ring n reaches n px beyond the bubble, so ring
    // 10 would cover the whole window. They overlap, which makes the shadow densest at the
    // bubble's edge. An opaque window starts at 0 and draws none.
    for (int n = m_translucent ? 10 : 0; n >= 1; --n) {
        const int alpha = shadowAlpha(n);
        if (alpha <= 0)
            continue;
        painter.setBrush(theme::shadow::stamp(alpha));
        const double radius = 12 + n / 2.0;
        painter.drawRoundedRect(QRectF(kShadowMargin - n, kShadowMargin - n, w - 2 * kShadowMargin + 2 * n,
                                       h - 2 * kShadowMargin + 2 * n),
                                radius, radius);
    }
    const theme::Theme *t = theme::roles();
    QColor fill = kit::color(t->surfaceInverse);
    // Over a compositor the page shows faintly through; without one the
    // window has nothing below it to blend with.
    if (m_translucent)
        fill.setAlpha(200);
    QColor outline = kit::color(t->borderDefault);
    outline.setAlpha(26);
    painter.setBrush(fill);
    painter.setPen(QPen(outline, 1));
    painter.drawRoundedRect(
        QRectF(kShadowMargin, kShadowMargin, w - 2 * kShadowMargin, h - 2 * kShadowMargin), kBubbleRadius,
        kBubbleRadius);
}

} // namespace xui
