#pragma once

#include <QStyledItemDelegate>

class QListWidget;

namespace xui::pane_chrome {

// Item roles the category rows carry besides their name and icon.
inline constexpr int CategoryCountRole = Qt::UserRole + 2; // item count; shown when valid
inline constexpr int CategoryLockRole = Qt::UserRole + 3;  // non-zero: draw the lock mark

// Paints a category row: a pill highlight when selected or hovered, the
// item icon, the name, the item count at the right and a lock mark. Stateless;
// the two lock pixmaps are shared by every instance and remade when the theme
// or accent scheme changes.
class PolishedListDelegate : public QStyledItemDelegate
{
public:
    explicit PolishedListDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // Vertical inset of the highlight pill in a row of that height (from the
    // row's inclusive top and bottom).
    static int pillInset(int top, int bottom);
    // Space reserved at the right for the count text (in labelSmall) and the
    // lock mark; 0 for no count and no lock.
    static int rightReserve(const QVariant &count, bool locked);
    // The count text: the number with the default locale's digit grouping.
    static QString countText(const QVariant &count);
};

// The category list's style sheet (themed; rebuilt on appearance changes).
QString categoryListQss();

// The look of a category list, as the browser sets its list up: font, style
// sheet, no focus, mouse tracking, 16 px icons, the row painter, per-pixel
// smooth scrolling and a custom context menu. The caller connects
// currentRowChanged and customContextMenuRequested itself.
PolishedListDelegate *setupCategoryList(QListWidget *list);

} // namespace xui::pane_chrome
