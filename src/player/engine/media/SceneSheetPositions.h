#pragma once

#include <QList>
#include <QtGlobal>

class QRandomGenerator64;

namespace media {

// Positions of the scene sheet: count pictures (at least 1) spread over span
// milliseconds by stratified sampling. Picture i falls at a random offset
// inside the slice that starts at span * i / count and is span / count long
// (at least 1 ms), so each run shows different scenes, every part of the
// movie is represented and the positions never decrease with i.
QList<qint64> sceneSheetPositions(qint64 spanMs, int count, QRandomGenerator64 &random);

// Uniform draw from 0 to bound - 1 (bound at least 1): 64-bit values masked
// to the bit width of bound - 1, redrawn until below bound.
quint64 boundedDraw(QRandomGenerator64 &random, quint64 bound);

} // namespace media
