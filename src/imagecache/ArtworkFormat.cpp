#include "imagecache/ArtworkFormat.h"

#include "imagecache/JpegCost.h"

#include <QBuffer>
#include <QImageReader>

namespace imagecache {
namespace {

// Formats that decode pixels from the bytes alone and state their size in a
// header read before any pixel is decoded.
bool isRasterFormat(const QByteArray &format)
{
    static const QByteArray kRaster[] = {"jpeg", "jpg", "png", "gif", "bmp", "webp"};
    for (const QByteArray &allowed : kRaster)
        if (format == allowed)
            return true;
    return false;
}

QByteArray sniffedFormat(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    return QImageReader::imageFormat(&buffer).toLower();
}

} // namespace

QByteArray artworkFormat(const QByteArray &body)
{
    const QByteArray format = sniffedFormat(body);
    if (!isRasterFormat(format))
        return {};
    // A JPEG's cost is not in its pixel count alone: how it was sent decides
    // whether the decoder holds the whole picture's coefficients.
    if ((format == "jpeg" || format == "jpg") && !jpegCostIsBounded(body))
        return {};
    return format;
}

} // namespace imagecache
