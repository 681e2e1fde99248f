/*
 * Works out layer sizes and positions from plain numbers, without touching a widget. A host first
 * takes the size, then feeds it into one of the two position functions, depending on whether the
 * user has moved the layer.
 */
#include "kit/layers/LayerGeometry.h"

#include <QWidget>

#include <algorithm>

namespace xui::layer_geometry {

namespace {

// QWIDGETSIZE_MAX marks "no maximum"; anything below it was set on purpose.
bool isSetMaximum(int maximumWidth)
{
    return maximumWidth >= 1 && maximumWidth < QWIDGETSIZE_MAX;
}

int availableLength(int hostLength)
{
    return std::max(0, hostLength - kHostMargin);
}

} // namespace

QSize layerSize(QSize sizeHint, QSize minimumSize, int maximumWidth, QSize hostSize)
{
    int width = sizeHint.width();
    if (isSetMaximum(maximumWidth))
        width = std::min(width, maximumWidth);
    // Applied after the maximum, so the minimum wins when the two conflict; the host limit comes
    // last and beats both.
    width = std::max(width, minimumSize.width());
    width = std::min(width, availableLength(hostSize.width()));

    int height = std::max(sizeHint.height(), minimumSize.height());
    height = std::min(height, availableLength(hostSize.height()));
    return QSize(width, height);
}

QPoint centeredPosition(QSize hostSize, QSize layerSize)
{
    const int freeX = hostSize.width() - layerSize.width();
    const int freeY = hostSize.height() - layerSize.height();
    return QPoint(std::max(kMinimumOffset, freeX / 2), std::max(kMinimumOffset, freeY / 2));
}

QPoint clampedPosition(QPoint position, QSize parentSize, QSize layerSize)
{
    // The floor of 0 keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    const int maxX = std::max(0, parentSize.width() - layerSize.width());
    const int maxY = std::max(0, parentSize.height() - layerSize.height());
    return QPoint(std::clamp(position.x(), 0, maxX), std::clamp(position.y(), 0, maxY));
}

} // namespace xui::layer_geometry
