#pragma once

#include <QPoint>
#include <QSize>

// Size and placement rules of the in-window layers, kept apart from the
// widgets so they can be checked with plain numbers.
namespace xui::layer_geometry {

// Space kept free around a layer inside its host (16 px on each side).
inline constexpr int kHostMargin = 32;
// A layer is never placed closer than this to the host's left and top edge.
inline constexpr int kMinimumOffset = 16;

// The size a host gives a layer: the size hint, narrowed to a set maximum
// width (1..16777214), widened to the minimum width, then limited to the host
// less the margin. The height is the larger of hint and minimum, limited the
// same way; the maximum height is not consulted.
QSize layerSize(QSize sizeHint, QSize minimumSize, int maximumWidth, QSize hostSize);

// Where a layer of the given size sits in the host when the user has not
// moved it: centred, but at least 16 px from the left and top edges.
QPoint centeredPosition(QSize hostSize, QSize layerSize);

// A position clamped per axis so the layer stays inside the parent; a layer
// larger than its parent is kept at 0 on that axis.
QPoint clampedPosition(QPoint position, QSize parentSize, QSize layerSize);

} // namespace xui::layer_geometry
