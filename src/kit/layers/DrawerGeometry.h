#pragma once

// Width rules of the slide-over drawer, apart from the widget.
namespace xui::drawer_geometry {

inline constexpr double kMinimumRatio = 0.1;
inline constexpr double kMaximumRatio = 1.0;

// A width ratio as the drawer keeps it: clamped to 0.1..1.0.
double clampRatio(double ratio);

// The drawer width on a host of that width: ratio x host width (truncated),
// but never below the minimum; it may overhang the host.
int drawerWidth(double ratio, int minimumWidth, int hostWidth);

// The x of the drawer's resting place and of its start just outside the edge.
int restingX(bool fromLeft, int drawerWidth, int hostWidth);
int startX(bool fromLeft, int drawerWidth, int hostWidth);

// How much of the drawer shows at x, as a fraction 0..1 of its width; the
// scrim fades in by it.
double revealedFraction(bool fromLeft, int x, int drawerWidth, int hostWidth);

} // namespace xui::drawer_geometry
