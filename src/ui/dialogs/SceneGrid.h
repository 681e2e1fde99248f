#pragma once

#include <QSize>
#include <QString>

// The numbers of the scene preview's grid, kept pure for tables.
namespace xui::scene_grid {

inline constexpr int kMaxFrameWidth = 480;
inline constexpr int kSpacing = 8;
inline constexpr int kMaxAreaHeight = 540;

// Up to 16 scenes: 4 columns of 208 x 117; more: 6 columns of 148 x 83.
int columns(int count);
QSize tileSize(int count);
int gridWidth(int count);
// The scroll area's minimum height: all rows, at most 540.
int areaMinimumHeight(int count);
int dialogWidth(int count);
// "HH:MM:SS" of a position in milliseconds.
QString timestamp(qint64 positionMs);

} // namespace xui::scene_grid
