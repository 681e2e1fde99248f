/*
 * Draws pill-shaped labels: a general badge with variant colours and an optional icon, and a
 * rating badge with a star and two colours of its own. contentSize and the paint methods use
 * matching paddings, so a badge given its size hint has room for its text. Setters store a value,
 * then refresh the tinted icon or the layout where the value affects them; the other colours are
 * looked up at each paint.
 */
#include "kit/widgets/Badge.h"

#include "kit/KitTheme.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace xui {

namespace {

constexpr int kIconSide = 14;
constexpr int kSidePadding = 10;
// 10 of padding, 14 of icon and a gap of 4.
constexpr int kIconTextStart = 28;

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(alpha);
    return color;
}

} // namespace

// Gives fill, border and text in that order from the current theme, so a result goes stale when
// the theme changes. Neutral breaks out to the last return, which also serves a value outside the
// enum.
Badge::Colors Badge::colorsFor(Variant variant)
{
    const theme::Theme *t = theme::roles();
    using kit::color;
    switch (variant) {
    case Variant::Neutral:
        break;
    case Variant::Accent:
        return {color(kit::accent()), color(kit::accent()), color(t->textOnAccent)};
    case Variant::AccentSoft:
        return {color(kit::accentSoft()), color(kit::accentSoftStrong()), color(kit::accent())};
    case Variant::Success:
        return {color(t->successBg), color(t->successBorder), color(t->successText)};
    case Variant::Warning:
        return {color(t->warningBg), color(t->warningBorder), color(t->warningText)};
    case Variant::Danger:
        return {color(t->dangerBg), color(t->dangerBorder), color(t->dangerText)};
    case Variant::Info:
        return {color(t->infoBg), color(t->infoBorder), color(t->infoText)};
    case Variant::Contrast:
        return {color(t->surfaceTint), QColor(Qt::transparent), withAlpha(color(t->textPrimary), 0.85)};
    }
    return {color(t->fillHover), color(t->borderDefault), color(t->textSecondary)};
}

Badge::Badge(const QString &text, Variant variant, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_variant(variant)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFont(ui::type::labelSmall());
    // Maximum lets a layout squeeze the badge but not stretch it past its size hint.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    retintIcon();
    auto refresh = [this] {
        retintIcon();
        update();
    };
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, refresh);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, refresh);
}

void Badge::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    // The size hint depends on the text, so the layout must ask again; setVariant can skip this
    // because contentSize ignores the variant.
    updateGeometry();
    update();
}

void Badge::setVariant(Variant variant)
{
    if (variant == m_variant)
        return;
    m_variant = variant;
    retintIcon();
    update();
}

void Badge::setIcon(const QString &iconPath)
{
    if (iconPath == m_iconPath)
        return;
    m_iconPath = iconPath;
    retintIcon();
    updateGeometry();
    update();
}

// The pill's own colours follow the theme at paint time, but the icon's tint is fixed in its
// pixmap, so this must run after a change of path, variant or theme. An empty path leaves a null
// pixmap, which paintEvent passes on as no icon.
void Badge::retintIcon()
{
    m_icon = m_iconPath.isEmpty()
                 ? QPixmap()
                 : svg::tinted(m_iconPath, colorsFor(m_variant).text, QSize(kIconSide, kIconSide));
}

QSizeF Badge::contentSize(const QString &text, Variant, const QFont &font, bool withIcon)
{
    const QFontMetricsF metrics(font);
    // 38 is kIconTextStart plus the trailing padding, and 20 is the padding twice. A text 40 wide
    // needs 78 with an icon and 60 without.
    const double width = metrics.horizontalAdvance(text) + (withIcon ? 38 : 20);
    const double height = std::max(metrics.height(), withIcon ? double(kIconSide) : 0.0) + 8;
    return {width, height};
}

QSize Badge::sizeHint() const
{
    const QSizeF size = contentSize(m_text, m_variant, font(), !m_iconPath.isEmpty());
    return {int(std::lround(size.width())), int(std::lround(size.height()))};
}

void Badge::paintContent(QPainter *painter, const QRectF &rect, const QString &text, Variant variant,
                         const QFont &font, const QPixmap *icon)
{
    if (!painter)
        return;
    // The painter is the caller's, so the font and pen set below are undone by restore.
    painter->save();
    painter->setFont(font);
    const Colors colors = colorsFor(variant);
    const double radius = rect.height() / 2;
    QPainterPath path;
    // Inset by half a pixel because the 1 px outline is centred on the path; it then stays inside
    // rect and, for whole coordinates, covers whole pixels.
    path.addRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter->fillPath(path, colors.fill);
    QPen pen(colors.border, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->strokePath(path, pen);

    // Laid out from the leading edge: icon then text, mirrored right to left
    // (where Qt::AlignLeft already means the right edge).
    const bool mirrored = painter->layoutDirection() == Qt::RightToLeft;
    const int x0 = int(std::lround(rect.left()));
    const int x1 = int(std::lround(rect.right()));
    int textInset = kSidePadding;
    if (icon && !icon->isNull()) {
        const int y = int(std::lround(rect.top() + (rect.height() - kIconSide) / 2));
        // In a rect from 0 to 78 the icon starts at 10, or at 78 - 10 - 14 = 54 when mirrored.
        const int x = mirrored ? x1 - kSidePadding - kIconSide : x0 + kSidePadding;
        painter->drawPixmap(QRect(x, y, kIconSide, kIconSide), *icon);
        textInset = kIconTextStart;
    }
    painter->setPen(colors.text);
    // For the same rect with an icon, 78 - 10 - 28 = 40 is the measured text width again.
    // Mirrored, the text spans 10 to 50 and keeps the gap of 4 before the icon at 54.
    const double textWidth = rect.width() - kSidePadding - textInset;
    const double textLeft = mirrored ? rect.left() + kSidePadding : rect.left() + textInset;
    const QRectF textRect(textLeft, rect.top(), textWidth, rect.height());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}

void Badge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    // paintContent reads the direction from the painter, so the widget's own has to be handed over
    // first.
    painter.setLayoutDirection(layoutDirection());
    paintContent(&painter, QRectF(rect()), m_text, m_variant, font(), m_icon.isNull() ? nullptr : &m_icon);
}

RatingBadge::RatingBadge(QWidget *parent)
    : Badge(QString(), Variant::Neutral, parent)
{}

// Zero, negative and NaN ratings fail this test and so count as no rating.
bool RatingBadge::shouldShow(double rating)
{
    return rating > 0.0;
}

QString RatingBadge::format(double rating)
{
    return QStringLiteral("\u2605 %1").arg(rating, 0, 'f', 1);
}

// A rating above 0 wins over the fallback: 0 with a fallback of 7.5 shows 7.5, and when neither is
// above 0 the badge hides. Since it also calls show(), a hide() from outside lasts only until the
// next call with a usable value.
void RatingBadge::setRating(double rating, double fallback)
{
    const double value = rating > 0.0 ? rating : fallback;
    if (!shouldShow(value)) {
        hide();
        return;
    }
    setText(format(value));
    show();
}

// The negative size is an invalid QSizeF, which lets a caller tell "nothing to draw" from a real
// size.
QSizeF RatingBadge::sizeFor(double rating, const QFont &font)
{
    if (!shouldShow(rating))
        return {-1, -1};
    return contentSize(format(rating), Variant::Neutral, font, false);
}

// Measures the text with the same font it paints with, so the pill fits. sizeFor agrees with the
// painted size only when it is given this labelSmall font too.
void RatingBadge::paintAt(QPainter *painter, const QPointF &topLeft, double rating)
{
    if (!painter || !shouldShow(rating))
        return;
    const QFont font = ui::type::labelSmall();
    const QString text = format(rating);
    paintPill(painter, QRectF(topLeft, contentSize(text, Variant::Neutral, font, false)), text, font);
}

// Shared by paintAt and the widget's paintEvent, so both look alike. The painter must not be null,
// as it is dereferenced at once; paintAt checks that before calling.
void RatingBadge::paintPill(QPainter *painter, const QRectF &rect, const QString &text, const QFont &font)
{
    ui::RenderHintsGuard guard(painter);
    kit::setKitRenderHints(*painter);
    painter->save();
    painter->setFont(font);
    const double radius = rect.height() / 2;
    painter->setPen(Qt::NoPen);
    painter->setBrush(kit::color(theme::roles()->ratingBadgeBg));
    painter->drawRoundedRect(rect, radius, radius);
    painter->setPen(kit::color(theme::roles()->ratingBadgeText));
    painter->drawText(rect.adjusted(kSidePadding, 0, -kSidePadding, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      text);
    painter->restore();
}

void RatingBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPill(&painter, QRectF(rect()), text(), font());
}

} // namespace xui
