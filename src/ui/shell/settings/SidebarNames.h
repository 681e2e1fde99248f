#pragma once

class QListWidget;

namespace xui::sidebar_names {

// The pixels the name of the list's item `row` lacks to be drawn whole
// (without "…") in an item `itemWidth` wide, as the list's style lays out
// the item's icon, padding and text; 0 when it fits.
int lacking(const QListWidget *list, int row, int itemWidth);

} // namespace xui::sidebar_names
