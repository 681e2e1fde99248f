#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// The main window's size rules as plain arithmetic, so that every screen size
// can be checked without a screen of that size.
namespace shell::fit {

// The smallest client size the window allows: 1200 x 680, less where the
// screen's available area (minus the frame) is smaller. No screen: 1200 x 680.
QSize minimumClientSize(const std::optional<QRect> &available, QSize frameMargins);

// The client size of a window opened without a stored geometry: about 78% of
// the primary screen's available width and 82% of its height (48 px kept
// free each way), at least 1200 x 680 and at most 1680 x 960, never more than
// the screen offers. No screen: as for a 1366 x 768 area.
QSize initialClientSize(const std::optional<QSize> &primaryAvailable);

// The top-left corner that centres a client of this size (and its frame) in
// the available area.
QPoint centredTopLeft(const QRect &available, QSize client, QSize frameMargins);

// A client size reduced (never enlarged) to fit the available area with its frame.
QSize fittedClientSize(QSize client, const QRect &available, QSize frameMargins);

// Whether a restored top-left corner lies outside the screen's available area,
// so that the window must be moved back onto the screen.
bool needsRecentre(const QRect &available, QPoint restoredTopLeft);

} // namespace shell::fit
