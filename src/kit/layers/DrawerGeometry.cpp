/*
 * Computes the drawer's width and its horizontal travel as pure functions, with x measured from
 * the host's left edge.
 */
#include "kit/layers/DrawerGeometry.h"

#include <algorithm>

namespace xui::drawer_geometry {

double clampRatio(double ratio)
{
    return std::clamp(ratio, kMinimumRatio, kMaximumRatio);
}

int drawerWidth(double ratio, int minimumWidth, int hostWidth)
{
    return std::max(int(ratio * hostWidth), minimumWidth);
}

int restingX(bool fromLeft, int drawerWidth, int hostWidth)
{
    return fromLeft ? 0 : hostWidth - drawerWidth;
}

int startX(bool fromLeft, int drawerWidth, int hostWidth)
{
    return fromLeft ? -drawerWidth : hostWidth;
}

double revealedFraction(bool fromLeft, int x, int drawerWidth, int hostWidth)
{
    if (drawerWidth <= 0)
        return 1.0;
    // From the right, a 400 px drawer at x 900 on a 1000 px host shows 100 px, a fraction of 0.25.
    const int revealed = fromLeft ? x + drawerWidth : hostWidth - x;
    return std::clamp(double(revealed) / drawerWidth, 0.0, 1.0);
}

} // namespace xui::drawer_geometry
