/*
 * Draws a category row by hand, without calling the base class's paint, so the style adds no
 * highlight of its own under the pill. paint reads the count and lock state from the index, then
 * works from back to front: pill, icon, name, count, lock mark. Count and lock are placed from the
 * right edge of the row, and the space reserved for them is taken off the rectangle from which the
 * style places icon and name, so a long name is elided earlier on rows that have them.
 */
#include "ui/pages/browse/CategoryListDelegate.h"

#include "ui/kit/KitTheme.h"
#include "ui/pages/browse/CategoryBrowserView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace xui::category_list {

namespace {

// The two lock marks, shared by every row and made again when the theme or
// the accent scheme changes.
struct LockPixmaps
{
    const theme::Theme *theme = nullptr;
    int scheme = -1;
    QPixmap normal;
    QPixmap selected;
};

// The cache starts with a null theme and null pixmaps, so the first call fills it. The returned
// reference points into the cache, and a call after a theme change replaces the pixmap behind it,
// so use it at once.
const QPixmap &lockPixmap(bool selected)
{
    static LockPixmaps cache;
    const theme::Theme *active = theme::roles();
    const int scheme = int(theme::currentScheme());
    // The scheme is compared as well, since the accent can change while the theme object stays the
    // same. A null pixmap also counts as stale, so a mark that failed to load is tried again.
    if (cache.theme != active || cache.scheme != scheme || cache.normal.isNull()) {
        cache.theme = active;
        cache.scheme = scheme;
        const QString path = QStringLiteral(":/icons/lock.svg");
        cache.normal = svg::tinted(path, kit::color(active->textSecondary), QSize(13, 13));
        cache.selected = svg::tinted(path, kit::color(active->textOnAccent), QSize(13, 13));
    }
    return selected ? cache.selected : cache.normal;
}

} // namespace

int PolishedListDelegate::pillInset(const QRect &row)
{
    // bottom() - top() is one less than the height. A 40 px row gives (39 - 33) / 2 = 3 and a 34
    // px pill; a 36 px row gives 1, raised to 2, and a 32 px pill.
    return std::max(2, (row.bottom() - row.top() - 33) / 2);
}

void PolishedListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    const QVariant count = index.data(CategoryBrowserView::CategoryCountRole);
    const bool locked = index.data(CategoryBrowserView::CategoryLockRole).toInt() != 0;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    const QRect r = option.rect;

    if (selected || hovered) {
        const int inset = pillInset(r);
        // right() and bottom() name the last pixel inside the row, so the + 1 turns them into
        // outer edges for the floating-point rectangle.
        const QRectF pill(QPointF(r.left() + 4, r.top() + inset),
                          QPointF(r.right() - 4 + 1, r.bottom() - inset + 1));
        QColor fill;
        if (selected) {
            fill = kit::color(kit::accent());
            fill.setAlphaF(0.8f);
        } else {
            fill = kit::color(theme::roles()->rowTint);
        }
        painter->save();
        ui::RenderHintsGuard hints(painter);
        kit::setKitRenderHints(*painter);
        QPainterPath path;
        path.addRoundedRect(pill, pill.height() / 2.0, pill.height() / 2.0);
        painter->fillPath(path, fill);
        painter->restore();
    }

    const QFont countFont = ui::type::labelSmall();
    const QString countText = count.isValid() ? QLocale().toString(count.toInt()) : QString();
    // With a count text 20 px wide and a lock, the name's side loses 20 + 16 + 22 = 58 px.
    int reserve = count.isValid() ? QFontMetrics(countFont).horizontalAdvance(countText) + 16 : 0;
    if (locked)
        reserve += 22;

    QStyleOptionViewItem copy(option);
    initStyleOption(&copy, index);
    // Set after initStyleOption, which may install a font from the model, and before the style is
    // asked for the rectangles.
    copy.font = ui::type::labelLarge();
    if (reserve > 0)
        copy.rect.setRight(copy.rect.right() - reserve);
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    const QRect decoration = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &copy, option.widget);
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &copy, option.widget);

    if (!copy.icon.isNull())
        copy.icon.paint(painter, decoration, copy.decorationAlignment,
                        selected ? QIcon::Selected : QIcon::Normal, QIcon::Off);

    const theme::Theme *t = theme::roles();
    {
        painter->save();
        kit::setKitRenderHints(*painter);
        painter->setFont(copy.font);
        painter->setPen(kit::color(selected ? t->textOnAccent : t->textPrimary));
        const QFontMetricsF metrics(copy.font);
        const QString elided = metrics.elidedText(copy.text, copy.textElideMode, text.right() - text.left());
        // Centres the capitals rather than the whole line: with a top of 0, a height of 40 and a
        // cap height of 10 the baseline is 20 + 5 = 25.
        const double baseline =
            text.top() + (text.bottom() - text.top() + 1) / 2.0 + metrics.capHeight() / 2.0;
        painter->drawText(QPointF(text.left() + 1, baseline), elided);
        painter->restore();
    }

    const int countAdvance = QFontMetrics(countFont).horizontalAdvance(countText);
    if (count.isValid()) {
        painter->save();
        kit::setKitRenderHints(*painter);
        painter->setFont(countFont);
        QColor pen = kit::color(selected ? t->textOnAccent : t->textSecondary);
        pen.setAlphaF(selected ? 0.82f : 0.48f);
        painter->setPen(pen);
        const QFontMetricsF metrics(countFont);
        const double baseline = r.top() + (r.bottom() - r.top() + 1) / 2.0 + metrics.capHeight() / 2.0;
        painter->drawText(QPointF(r.right() - 12 - metrics.horizontalAdvance(countText), baseline),
                          countText);
        painter->restore();
    }

    if (locked) {
        // Leaves 8 px between mark and count: for a 20 px count the mark spans right - 53 to right
        // - 40, and the count starts at right - 32.
        const int left = count.isValid() ? r.right() - countAdvance - 33 : r.right() - 27;
        const int top = (r.top() + r.bottom()) / 2 - 6;
        painter->drawPixmap(QRect(left, top, 13, 13), lockPixmap(selected));
    }
}

} // namespace xui::category_list
