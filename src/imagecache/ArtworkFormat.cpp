#include "imagecache/ArtworkFormat.h"

#include <QBuffer>
#include <QImageReader>

namespace imagecache {
namespace {

// Formats that decode pixels from the bytes alone, each by a decoder whose
// cost is bounded (ArtworkDecode.h).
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
    return isRasterFormat(format) ? format : QByteArray();
}

} // namespace imagecache
