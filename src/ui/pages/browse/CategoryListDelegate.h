#pragma once

#include <QStyledItemDelegate>

namespace xui::category_list {

// Paints a category row of the browser's category list: a pill highlight for
// the selected or hovered row, the icon, the name, the item count at the right
// and a lock mark for locked categories.
class PolishedListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // The vertical inset of the highlight pill of a row (at least 2).
    static int pillInset(const QRect &row);
};

} // namespace xui::category_list
