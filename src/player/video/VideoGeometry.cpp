/*
 * Turns aspect ratio texts into numbers, centres a picture inside a target and judges whether a
 * picture size matches a decoder's buffer. The functions keep no state between calls and depend
 * only on their arguments.
 */
#include "player/video/VideoGeometry.h"

#include <QStringList>

namespace player {

float parseAspectRatio(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return 0.0f;
    bool okW = false;
    bool okH = false;
    const double w = parts[0].toDouble(&okW);
    const double h = parts[1].toDouble(&okH);
    if (!okW || !okH || !(h > 0.0))
        return 0.0f;
    return static_cast<float>(w / h);
}

namespace {

bool sideFits(int picture, int buffer)
{
    if (picture == buffer)
        return true;
    for (const int align : {8, 16, 32, 64}) {
        // For 242 and a step of 16 this gives 256, so buffer sides of 256 and 258 both pass.
        const int padded = (picture + align - 1) / align * align;
        if (buffer == padded || buffer == padded + 2)
            return true;
    }
    return false;
}

} // namespace

bool pictureFitsBuffer(const QSize &picture, const QSize &buffer)
{
    return picture.width() > 0 && picture.height() > 0 && sideFits(picture.width(), buffer.width()) &&
           sideFits(picture.height(), buffer.height());
}

QRect letterboxViewport(const QSize &target, float aspect, const QSize &picture)
{
    const int tw = target.width();
    const int th = target.height();
    if (tw <= 0 || th <= 0 || picture.width() <= 0 || picture.height() <= 0)
        return {};
    const double a = aspect > 0.0f ? double(aspect) : double(picture.width()) / picture.height();
    int w = tw;
    int h = th;
    // A 1920x1080 target is wider than 4:3, so its height limits: w becomes 1440, with bars of 240
    // on both sides.
    if (double(tw) / th > a)
        w = int(th * a + 0.5);
    else
        h = int(tw / a + 0.5);
    return QRect((tw - w) / 2, (th - h) / 2, w, h);
}

} // namespace player
