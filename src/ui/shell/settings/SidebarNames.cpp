/*
 * Measures by how many pixels the name of a list item is too wide for an item of a given width. It
 * fills a style option by hand from the list's font, icon and icon size, then lets the list's own
 * style work out the text rectangle, so the result follows that style. The list itself is not
 * changed.
 */
#include "ui/shell/settings/SidebarNames.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace xui::sidebar_names {

int lacking(const QListWidget *list, int row, int itemWidth)
{
    const QListWidgetItem *item = list->item(row);
    if (!item)
        return 0;
    const QModelIndex index = list->model()->index(row, 0);
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.widget = list;
    option.index = index;
    option.font = list->font();
    option.fontMetrics = QFontMetrics(list->font());
    option.text = item->text();
    option.icon = item->icon();
    option.decorationSize = list->iconSize();
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.features = QStyleOptionViewItem::HasDisplay;
    if (!option.icon.isNull())
        option.features |= QStyleOptionViewItem::HasDecoration;
    option.rect = QRect(0, 0, itemWidth, list->sizeHintForIndex(index).height());
    QStyle *style = list->style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, list);
    // The style keeps a margin at each side of the text inside its place.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    // With an advance of 120, a margin of 3 and a text rectangle 110 wide, 120 + 6 - 110 gives 16
    // missing pixels.
    return std::max(0, option.fontMetrics.horizontalAdvance(option.text) + 2 * margin - text.width());
}

} // namespace xui::sidebar_names
