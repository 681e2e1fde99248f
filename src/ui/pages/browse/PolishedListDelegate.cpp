/*
 * Draws the rows of a category list and dresses the list widget that shows them.
 * setupCategoryList() installs the delegate together with a style sheet that keeps item
 * backgrounds transparent, so the pill from paint() is the highlight the user sees. paint() works
 * from back to front: pill, icon, name, count, lock. The name gives way to the marks at the far
 * edge: rightReserve() narrows the rectangle before the style lays out icon and text, so a change
 * to the count or lock offsets needs a matching change there. Theme colours are read at each
 * paint, and the lock pixmaps are kept between paints.
 */
#include "ui/pages/browse/PolishedListDelegate.h"

#include "kit/KitTheme.h"
#include "kit/draw/LayoutBound.h"
#include "kit/widgets/SmoothScroller.h"

#include <QApplication>
#include <QListWidget>
#include <QLocale>
#include <QPainterPath>

#include <algorithm>

namespace xui::pane_chrome {

namespace {

constexpr int kLockSide = 13;

// The two lock marks (normal and selected row), remade when the theme record
// or the accent scheme they were drawn for is no longer the active one.
struct LockPixmaps
{
    // The null record never equals the active theme, so the first call to lockPixmaps() renders
    // both marks.
    const theme::Theme *theme = nullptr;
    int scheme = -1;
    QPixmap normal;
    QPixmap selected;
};

LockPixmaps &lockPixmaps()
{
    static LockPixmaps cache;
    // The record is compared by address, which is enough as long as another theme means another
    // record.
    const theme::Theme *active = theme::roles();
    const int scheme = int(theme::currentScheme());
    if (cache.theme != active || cache.scheme != scheme) {
        const QSize side(kLockSide, kLockSide);
        cache.normal =
            svg::tinted(QStringLiteral(":/icons/lock.svg"), theme::toColor(active->textSecondary), side);
        cache.selected =
            svg::tinted(QStringLiteral(":/icons/lock.svg"), theme::toColor(active->textOnAccent), side);
        cache.theme = active;
        cache.scheme = scheme;
    }
    return cache;
}

double baselineY(const QRect &rect, const QFontMetricsF &metrics)
{
    // Centres the capital letters, not the whole line box, on the rectangle's middle.
    // QRect::bottom() is inclusive, hence the + 1: for rows 0 to 39 and a cap height of 10 the
    // baseline is 20 + 5 = 25.
    return rect.top() + (rect.bottom() - rect.top() + 1) / 2 + metrics.capHeight() / 2.0;
}

} // namespace

PolishedListDelegate::PolishedListDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{}

int PolishedListDelegate::pillInset(int top, int bottom)
{
    // Aims at a pill about 34 px high and keeps at least 2 px free above and below. A 40 px row (0
    // to 39) gives (39 - 33) / 2 = 3 and a 34 px pill; a 34 px row gives 0, raised to 2, and a 30
    // px pill.
    return std::max(2, (bottom - top - 33) / 2);
}

QString PolishedListDelegate::countText(const QVariant &count)
{
    // A value that is not a number converts to 0 and would show as "0", so callers test isValid()
    // first.
    return QLocale().toString(count.toLongLong());
}

int PolishedListDelegate::rightReserve(const QVariant &count, bool locked)
{
    // The parts add up: a 30 px count with a lock reserves 30 + 16 + 22 = 68 px. The count must be
    // measured in the same font paint() draws it with.
    int reserve = 0;
    if (count.isValid())
        reserve = QFontMetrics(ui::type::labelSmall()).horizontalAdvance(countText(count)) + 16;
    if (locked)
        reserve += 22;
    return reserve;
}

void PolishedListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    const theme::Theme *t = theme::roles();
    const QVariant count = index.data(CategoryCountRole);
    const bool locked = index.data(CategoryLockRole).toInt() != 0;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    const QRect &r = option.rect;
    // Right to left: the count and lock sit at the left edge, the icon and
    // name at the right.
    const bool rtl = option.direction == Qt::RightToLeft;
    const auto mirrored = [&r, rtl](int left, int width) {
        // Reflects a span given for left-to-right rows. In a row from 0 to 299, a 13 px mark at
        // 272 moves to 300 - 272 - 13 = 15, the same distance from the opposite edge.
        return rtl ? r.left() + r.right() + 1 - left - width : left;
    };

    if (selected || hovered) {
        const int inset = pillInset(r.top(), r.bottom());
        // QRectF edges are exclusive while QRect's right and bottom are inclusive, so 1 is added
        // there to keep the margins equal on both sides.
        const QRectF pill(QPointF(r.left() + 4, r.top() + inset),
                          QPointF(r.right() - 4 + 1, r.bottom() - inset + 1));
        QColor fill;
        if (selected) {
            fill = theme::toColor(theme::accentPalette().accent());
            fill.setAlphaF(0.8f);
        } else {
            fill = theme::toColor(t->rowTint);
        }
        ui::RenderHintsGuard hints(painter);
        painter->save();
        ui::enableSmoothHints(*painter);
        QPainterPath path;
        const double radius = pill.height() / 2.0;
        path.addRoundedRect(pill, radius, radius);
        painter->fillPath(path, fill);
        painter->restore();
    }

    const QString countString = count.isValid() ? countText(count) : QString();
    const int reserve = rightReserve(count, locked);

    QStyleOptionViewItem copy(option);
    initStyleOption(&copy, index);
    // Set before the style is asked for the sub-rectangles, so that the layout is measured in the
    // font the name is drawn with.
    copy.font = ui::type::labelLarge();
    if (reserve > 0 && rtl)
        copy.rect.setLeft(copy.rect.left() + reserve);
    else if (reserve > 0)
        copy.rect.setRight(copy.rect.right() - reserve);

    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The base class paint() is not called; the style only supplies the geometry, including the
    // sheet's padding, inside the narrowed rectangle.
    const QRect decorationRect = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &copy, widget);
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &copy, widget);

    if (!copy.icon.isNull()) {
        copy.icon.paint(painter, decorationRect, copy.decorationAlignment,
                        selected ? QIcon::Selected : QIcon::Normal, QIcon::Off);
    }

    {
        ui::RenderHintsGuard hints(painter);
        painter->save();
        ui::enableSmoothHints(*painter);
        const QFont font = ui::type::labelLarge();
        painter->setFont(font);
        painter->setPen(theme::toColor(selected ? t->textOnAccent : t->textPrimary));
        const QFontMetricsF metrics(font);
        // The width is one pixel short of the text rectangle, matching the one-pixel shift of the
        // left-to-right start position below.
        const QString name = text_utils::elidedLine(metrics, copy.text, copy.textElideMode,
                                                    textRect.right() - textRect.left());
        // A provider's name reads in its own direction, whatever the interface's.
        painter->setLayoutDirection(Qt::LayoutDirectionAuto);
        const double x = rtl ? textRect.right() - metrics.horizontalAdvance(name) : textRect.left() + 1;
        painter->drawText(QPointF(x, baselineY(textRect, metrics)), name);
        painter->restore();
    }

    const QFont countFont = ui::type::labelSmall();
    if (count.isValid()) {
        ui::RenderHintsGuard hints(painter);
        painter->save();
        ui::enableSmoothHints(*painter);
        painter->setFont(countFont);
        QColor pen = theme::toColor(selected ? t->textOnAccent : t->textSecondary);
        pen.setAlphaF(selected ? 0.82f : 0.48f);
        painter->setPen(pen);
        const QFontMetricsF metrics(countFont);
        const double advance = metrics.horizontalAdvance(countString);
        const double x = rtl ? r.left() + 12 : r.right() - 12 - advance;
        painter->drawText(QPointF(x, baselineY(r, metrics)), countString);
        painter->restore();
    }

    if (locked) {
        const LockPixmaps &locks = lockPixmaps();
        const int countAdvance = count.isValid() ? QFontMetrics(countFont).horizontalAdvance(countString) : 0;
        // Leaves 8 px between lock and count. With the row's right at 299 and a 30 px count, the
        // lock covers 236 to 248 and the count starts at 257; without a count the lock starts at
        // 272.
        const int left = count.isValid() ? r.right() - countAdvance - 33 : r.right() - 27;
        const int top = (r.top() + r.bottom()) / 2 - 6;
        painter->drawPixmap(QRect(mirrored(left, kLockSide), top, kLockSide, kLockSide),
                            selected ? locks.selected : locks.normal);
    }
}

QString categoryListQss()
{
    const theme::Theme *t = theme::roles();
    // Each arg() fills the lowest marker left, so the calls must stay in the order of the numbers.
    return QStringLiteral(
               "QListWidget {  background: transparent;  border: none;  padding: 0;  outline: none;}"
               "QListWidget::item {  padding: %1px %2px;  color: %3;  border: none;  border-radius: %4px;"
               "  margin: 2px 2px;  background: transparent;}"
               "QListWidget::item:hover   { background: transparent; }"
               "QListWidget::item:selected {  background: transparent;  color: %5;}")
               .arg(8)
               .arg(12)
               .arg(QString::fromUtf8(t->textPrimary))
               .arg(4 * 2)
               .arg(QString::fromUtf8(t->textOnAccent)) +
           theme::subtleScrollbarQss();
}

PolishedListDelegate *setupCategoryList(QListWidget *list)
{
    // The delegate inherits sizeHint(), so row heights follow from this font, although paint()
    // draws the name in labelLarge.
    list->setFont(ui::type::bodyMedium());
    list->setFrameShape(QFrame::NoFrame);
    // The view may then measure one row and use its size for the rest, so rows must not differ in
    // height.
    list->setUniformItemSizes(true);
    // Takes the function itself, not its result, so that the sheet can be built again with new
    // colours.
    theme::applyThemedStyleSheet(list, categoryListQss);
    list->setFocusPolicy(Qt::NoFocus);
    list->setMouseTracking(true);
    list->setIconSize(QSize(16, 16));
    // setItemDelegate() does not take ownership; the list as parent deletes the delegate.
    auto *delegate = new PolishedListDelegate(list);
    list->setItemDelegate(delegate);
    list->viewport()->setAutoFillBackground(false);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    SmoothScroller::install(list);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    return delegate;
}

} // namespace xui::pane_chrome
