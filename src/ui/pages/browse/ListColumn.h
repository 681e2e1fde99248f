#pragma once

#include <QString>

#include <functional>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace xui {

class IconButton;
class Text;

// The titled, scrolling columns of the three-column pages (search, favourites
// and the hidden-categories panel): a header with icon, title and optional
// clear-all button, a scrolling list of entries, a count line under it and
// an empty-state block. A Column is a plain value holding pointers into the
// Qt parent tree; it owns nothing. GUI thread only.
namespace list_column {

struct Column
{
    QWidget *root = nullptr;
    Text *title = nullptr;
    Text *countLabel = nullptr;
    QScrollArea *scroll = nullptr;
    QVBoxLayout *list = nullptr;
    IconButton *clearButton = nullptr;
    IconButton *actionButton = nullptr;
    QWidget *emptyWidget = nullptr;
    QLabel *emptyIcon = nullptr;
    Text *emptyText = nullptr;
};

inline constexpr int kWidth = 300;
// Height of the vertical dividers the pages put between their columns: the
// kit's divider is a short mark, too small to part two tall lists.
inline constexpr int kDividerHeight = 360;

// Builds a hidden column under the parent; the owner shows its root.
Column build(QWidget *parent, const QString &title, const QString &iconPath, const QString &countText,
             bool centred);
// Shows the clear-all button and connects it when onClear is set; hides it
// otherwise. Each call adds a connection: owners call it once.
void setClearable(Column &column, std::function<void()> onClear);
// Creates the empty-state block on the first call, updates it later.
void setEmptyState(Column &column, const QString &iconPath, const QString &text);
void setEmptyStateVisible(Column &column, bool visible);
// Deletes every entry widget of the list but the empty-state block.
void clear(Column &column);
// The dividers between columns laid out as a, first, b, second, c. A column
// counts as shown when its root exists and is not hidden, so the rule holds
// while the page itself is off screen.
void updateDividerVisibility(QWidget *first, QWidget *second, const Column &a, const Column &b,
                             const Column &c);
// The place before the list's closing stretch where the next entry goes.
int insertionIndex(const Column &column);

} // namespace list_column

namespace list_column_styles {
// A transparent scroll area with the thin themed scroll bar.
QString thinScrollbar();
// The column title's label sheet in the tertiary text colour.
QString columnTitle();
} // namespace list_column_styles

} // namespace xui
