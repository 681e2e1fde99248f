/*
 * Picks where in a time span a sheet's pictures are taken, and later turns a decoded picture's
 * timestamp back into a time counted from the stream's start. The span is cut into equal slices,
 * and a draw without modulo bias places one position inside each. Nothing is kept between calls;
 * the only state that changes is the caller's generator.
 */
#include "engine/media/SceneSheetPositions.h"

#include <QRandomGenerator64>

#include <bit>

extern "C" {
#include <libavutil/avutil.h>
#include <libavutil/mathematics.h>
}

namespace media {

quint64 boundedDraw(QRandomGenerator64 &random, quint64 bound)
{
    if (bound <= 1)
        return 0;
    const quint64 highest = bound - 1;
    // The mask is the smallest run of low one bits covering bound - 1. For bound 10, highest is 9
    // and the mask 15; draws of 10 to 15 are thrown away, since folding them back would favour
    // some results.
    const quint64 mask = highest == 0 ? 0 : (~quint64(0) >> std::countl_zero(highest));
    for (;;) {
        const quint64 value = random.generate64() & mask;
        if (value < bound)
            return value;
    }
}

QList<qint64> sceneSheetPositions(qint64 spanMs, int count, QRandomGenerator64 &random)
{
    const int total = qMax(1, count);
    const qint64 span = qMax<qint64>(0, spanMs);
    const qint64 stratum = span / total;
    const quint64 bound = stratum < 1 ? 1 : quint64(stratum);

    QList<qint64> positions;
    positions.reserve(total);
    for (int i = 0; i < total; ++i) {
        // Multiplying before dividing spreads the remainder over the slices: a span of 10000 in 3
        // slices starts them at 0, 3333 and 6666, with offsets of 0 to 3332.
        const qint64 sliceStart = span * i / total;
        positions.append(sliceStart + qint64(boundedDraw(random, bound)));
    }
    return positions;
}

qint64 scenePictureTimeMs(qint64 bestEffortTimestamp, int timeBaseNum, int timeBaseDen, qint64 requestedMs,
                          qint64 startMs)
{
    if (bestEffortTimestamp == AV_NOPTS_VALUE || timeBaseDen < 1)
        return requestedMs;
    const qint64 ms =
        av_rescale_q(bestEffortTimestamp, AVRational{timeBaseNum, timeBaseDen}, AVRational{1, 1000});
    return qMax<qint64>(0, ms - startMs);
}

} // namespace media
