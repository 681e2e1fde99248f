/*
 * Draws popup menus and their rows by hand and opens them at a place computed by menu_place. A
 * menu collects rows in a vertical layout, sizes itself to them, moves and then shows; the show
 * event checks the position once more. Rows derive their colours from kind and state at paint
 * time, but keep the icon as a tinted pixmap that is rendered again when its colour may change.
 * Whether the desktop composes translucent windows is asked once, at construction, and decides
 * between a painted shadow and a window mask.
 */
#include "kit/layers/PopupMenuBase.h"

#include "kit/KitTheme.h"
#include "kit/draw/LayoutBound.h"
#include "kit/layers/MenuPlacement.h"
#include "kit/platform/Compositing.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace xui {

namespace {

constexpr int kCardRadius = 8;
constexpr int kItemRadius = 4;
constexpr int kIconSide = 16;
constexpr int kIconX = 8;
constexpr int kTextX = 28;
// The text leaves 36 px of the item free: 28 before it and 8 after it.
constexpr int kTextReserve = 36;
constexpr int kItemHeight = 34;

// The work area of the screen showing `point`, else of `fallback`'s screen.
QRect availableAt(const QPoint &point, const QWidget *fallback)
{
    QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen && fallback)
        screen = fallback->screen();
    // Without a screen the rectangle is invalid, which menu_place takes as no bounds at all.
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

MenuItemButton::MenuItemButton(const QString &iconPath, const QString &text, Kind kind, QWidget *parent)
    : QPushButton(text, parent)
    , m_iconPath(iconPath)
    , m_kind(kind)
{
    setFocusPolicy(Qt::NoFocus);
    setMinimumHeight(kItemHeight);
    // Makes the layout use the widget's real rectangle instead of one adjusted by the style, so
    // rows line up with their painted fill.
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setFont(ui::type::bodyMedium());
    if (kind != Current)
        setCursor(Qt::PointingHandCursor);
    renderIcon();
    // The pixmap holds the old theme's colour, so a repaint alone would not be enough.
    theme::connectAppearance(this, [this] {
        renderIcon();
        update();
    });
}

QSize MenuItemButton::sizeHint() const
{
    // The whole label beside the icon; the style's button margins do not
    // leave room for the icon, so its hint would cut the label.
    // Measured on the label already cut to the widest row, so an outside
    // text of any length costs no more than one row's width to measure.
    const QFontMetrics metrics(font());
    const int widest = kMaximumWidth - kTextReserve;
    // A 100 px label asks for 36 + 100 + 1 = 137 px, a pixel more than shownText() needs to leave
    // it whole. A label elided at 384 px would come to 421 and is capped at 420.
    const int needed =
        kTextReserve +
        metrics.horizontalAdvance(text_utils::elidedLine(metrics, text(), Qt::ElideRight, widest)) + 1;
    return {std::min(needed, kMaximumWidth), kItemHeight};
}

QSize MenuItemButton::minimumSizeHint() const
{
    // Equal to the hint, so the layout does not count on squeezing a row below its label.
    return sizeHint();
}

QString MenuItemButton::shownText() const
{
    return text_utils::elidedLine(QFontMetrics(font()), text(), Qt::ElideRight, width() - kTextReserve);
}

// Disabled is tested before Current here, while backgroundColor() tests Current first: a disabled
// current row keeps its soft fill under disabled text.
QColor MenuItemButton::foregroundColor() const
{
    const theme::Theme *t = theme::roles();
    if (!isEnabled())
        return kit::color(t->textDisabled);
    if (m_kind == Current)
        return kit::color(kit::accent());
    return kit::color(m_kind == Destructive ? t->danger : t->textPrimary);
}

QColor MenuItemButton::backgroundColor() const
{
    const theme::Theme *t = theme::roles();
    if (m_kind == Current)
        return kit::color(kit::accentSoft());
    if (!isEnabled())
        return Qt::transparent;
    if (isDown())
        return kit::color(m_kind == Destructive ? t->dangerBg : t->statePressed);
    if (underMouse())
        return kit::color(m_kind == Destructive ? t->dangerBg : t->stateHover);
    return Qt::transparent;
}

// Bakes in the foreground colour of this moment, so it has to run again after a change of theme or
// enabled state. Hover and press alter only the background and need no new pixmap.
void MenuItemButton::renderIcon()
{
    m_iconPixmap = m_iconPath.isEmpty()
                       ? QPixmap()
                       : svg::tinted(m_iconPath, foregroundColor(), QSize(kIconSide, kIconSide));
}

void MenuItemButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    // backgroundColor() asks underMouse(), so entering and leaving each need a repaint.
    update();
}

void MenuItemButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    update();
}

void MenuItemButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        renderIcon();
        update();
    }
}

void MenuItemButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    const QColor background = backgroundColor();
    if (background.alpha() > 0) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), kItemRadius, kItemRadius);
        painter.fillPath(path, background);
    }
    // Laid out from the left, then mirrored in a right-to-left layout: the
    // icon at the item's start and the text after it, on either side.
    const bool mirrored = isRightToLeft();
    if (!m_iconPixmap.isNull()) {
        const int iconX = mirrored ? width() - kIconX - kIconSide : kIconX;
        painter.drawPixmap(iconX, (height() - kIconSide) / 2, m_iconPixmap);
    }
    const QFontMetrics metrics(font());
    const QString shown = shownText();
    // Centres the text on the mean of capital and x-height, half of which lies below the middle.
    // At height 34 with heights 10 and 8 the baseline is 17 + 18 / 4 = 21.
    const int baseline = height() / 2 + (metrics.capHeight() + metrics.xHeight()) / 4;
    // Mirrored, the text ends 28 px before the right edge: width 200 and a 100 px label give x 72.
    // The elided text is measured, as that is what gets drawn.
    const int textX = mirrored ? width() - kTextX - metrics.horizontalAdvance(shown) : kTextX;
    painter.setFont(font());
    painter.setPen(foregroundColor());
    painter.drawText(textX, baseline, shown);
}

PopupMenuBase::PopupMenuBase(const QString &objectName, int minimumContentWidth, QWidget *parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    setObjectName(objectName);
    m_translucent = win_compositing::translucentWindowsComposed();
    if (m_translucent)
        setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The window is larger than the card by the shadow margin on both sides: a content width of
    // 200 makes a window of at least 216.
    setMinimumWidth(minimumContentWidth + 2 * kShadowMargin);
    m_layout = new QVBoxLayout(this);
    // 8 px of shadow margin plus 4 px of padding inside the card; a change to kShadowMargin has to
    // be carried over here.
    m_layout->setContentsMargins(12, 12, 12, 12);
    m_layout->setSpacing(2);
}

// The menu owns the row. It is returned so that the caller can connect its click, since nothing is
// connected here.
MenuItemButton *PopupMenuBase::addItem(const QString &iconPath, const QString &text, bool destructive)
{
    auto *item = new MenuItemButton(iconPath, text,
                                    destructive ? MenuItemButton::Destructive : MenuItemButton::Normal, this);
    m_layout->addWidget(item);
    return item;
}

MenuItemButton *PopupMenuBase::addCurrentItem(const QString &iconPath, const QString &text)
{
    auto *item = new MenuItemButton(iconPath, text, MenuItemButton::Current, this);
    m_layout->addWidget(item);
    return item;
}

void PopupMenuBase::addDivider()
{
    auto *divider = new QWidget(this);
    divider->setObjectName(QStringLiteral("PopupMenuDivider"));
    divider->setFixedHeight(1);
    divider->setAttribute(Qt::WA_StyledBackground);
    theme::applyThemedStyleSheet(divider, [] {
        return QStringLiteral("QWidget#PopupMenuDivider { background-color: %1; }")
            .arg(kit::qss(theme::roles()->borderDefault));
    });
    m_layout->addWidget(divider);
}

void PopupMenuBase::addSpacer()
{
    m_layout->addSpacing(4);
}

void PopupMenuBase::popUpUnder(const QWidget *anchor, int gap)
{
    // Comes before the placing, which needs the final size to align edges and to choose a side.
    adjustSize();
    const QRect button(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    move(menu_place::underAnchor(button, size(), availableAt(button.center(), anchor),
                                 anchor->layoutDirection(), gap));
    show();
    raise();
}

void PopupMenuBase::popUpAt(const QPoint &globalPos)
{
    adjustSize();
    move(menu_place::atPoint(globalPos, size(), availableAt(globalPos, parentWidget()), layoutDirection()));
    show();
    raise();
}

void PopupMenuBase::showEvent(QShowEvent *event)
{
    // The event comes before the window is mapped: a menu placed by hand
    // (or grown since it was placed) is still brought inside its screen.
    const QRect placed = geometry();
    // The screen is chosen by the menu's centre, so a menu straddling two screens is moved wholly
    // onto the one holding its middle.
    const QPoint kept = menu_place::inside(placed, availableAt(placed.center(), parentWidget()));
    if (kept != placed.topLeft())
        move(kept);
    QFrame::showEvent(event);
}

QRect PopupMenuBase::cardRect() const
{
    return QRect(kShadowMargin, kShadowMargin, width() - 2 * kShadowMargin, height() - 2 * kShadowMargin);
}

// Fades with the square of the distance: ring 1 gives 14, ring 4 gives 5, ring 6 gives 1, and
// rings 7 and 8 round to 0.
int PopupMenuBase::shadowAlpha(int ring)
{
    const double t = 1.0 - double(ring) / kShadowMargin;
    return int(std::lround(18.0 * t * t));
}

void PopupMenuBase::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (m_translucent)
        return;
    // Opaque: the window is cut to the card's rounded shape, so neither the
    // shadow margin nor the corners hide what lies below.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(cardRect()), kCardRadius, kCardRadius);
    // The mask is a fixed shape in window coordinates, so it is cut anew at each resize.
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void PopupMenuBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    const QRectF card(cardRect());
    painter.setPen(Qt::NoPen);
    // Each ring is a whole filled rectangle, not an outline, so the fills overlap and the shadow
    // deepens toward the card. An opaque menu starts at 0 and draws none.
    for (int n = m_translucent ? kShadowMargin : 0; n >= 1; --n) {
        const int alpha = shadowAlpha(n);
        if (alpha < 1)
            continue;
        painter.setBrush(theme::shadow::stamp(alpha));
        const double radius = kCardRadius + n / 2.0;
        painter.drawRoundedRect(card.adjusted(-n, -n, n, n), radius, radius);
    }
    const theme::Theme *t = theme::roles();
    // Painted after the rings to cover their filled middle, with the border last so that the fill
    // does not overlap it.
    painter.setBrush(kit::color(t->surfaceCard));
    painter.drawRoundedRect(card, kCardRadius, kCardRadius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kit::color(t->borderDefault), 1));
    painter.drawRoundedRect(card, kCardRadius, kCardRadius);
}

} // namespace xui
