#pragma once

#include <QRect>
#include <QSize>

// Size rules of the live pane and its channel switcher, kept as pure
// functions so the widgets only apply them.
namespace xui::live_sizing {

// The inline player in a column of `column` size with `reservedInfo` px kept
// for the title, strip, badges and buttons: as wide as the column (at least
// 320), 16:9 but at least 280 high and at most the height limit (640, or
// what the column leaves). An empty size for a column narrower than 1 px.
QSize inlinePlayerSize(const QSize &column, int reservedInfo);

// Width of the pane's left column for a pane `paneWidth` wide: 308 px,
// growing by a tenth of the width above 880 up to 358 px.
int leftColumnWidth(int paneWidth);

// The channel switcher's open rectangle in a parent of that size: 30 % of
// the width within [360, 460], 12 px from the top, right and bottom.
QRect switcherRail(const QSize &parent);

} // namespace xui::live_sizing
