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

// The time reported with a scene picture, in milliseconds from the stream's
// start: its best-effort timestamp (in the stream's time base) less the
// container's start time, never below 0; the requested position when the
// picture carries no timestamp or the time base is unusable. A transport
// stream that starts 1.4 s or hours in thus reports times a player can seek to.
qint64 scenePictureTimeMs(qint64 bestEffortTimestamp, int timeBaseNum, int timeBaseDen, qint64 requestedMs,
                          qint64 startMs);

} // namespace media
