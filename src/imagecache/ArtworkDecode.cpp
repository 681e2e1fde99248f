#include "imagecache/ArtworkDecode.h"

#include "imagecache/ArtworkFormat.h"
#include "imagecache/GifDecode.h"
#include "imagecache/JpegDecode.h"

#include <QBuffer>
#include <QImageReader>

namespace imagecache {
namespace {

// Qt's readers share one allocation limit for the whole process, so it is
// set once, to what the most generous kind needs (its pixel limit at four
// bytes a pixel), and never changed per decode: decodes of different kinds
// run at the same time. The size rule holds each picture lower still.
void setReaderAllocationLimit()
{
    static const bool done = [] {
        qint64 mostPixels = 0;
        for (Kind kind : kAllKinds)
            mostPixels = qMax(mostPixels, maxSourcePixels(kind));
        const qint64 mib = 1024 * 1024;
        QImageReader::setAllocationLimit(int((mostPixels * 4 + mib - 1) / mib));
        return true;
    }();
    Q_UNUSED(done);
}

// PNG, BMP and WebP: the size in their header is the one their decoder
// allocates. The scaled read lets a decoder skip work where it can; the
// result is scaled again here when a decoder ignored it.
QImage readWithQt(const QByteArray &body, const QByteArray &format, const SizeRule &sizeFor)
{
    setReaderAllocationLimit();
    QBuffer buffer;
    buffer.setData(body);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize source = reader.size();
    const QSize target = source.isValid() ? sizeFor(source) : QSize();
    if (!target.isValid() || target.isEmpty())
        return {};
    if (target != source)
        reader.setScaledSize(target);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

SizeRule sizeRuleFor(Kind kind)
{
    return [kind](const QSize &source) {
        if (!source.isValid() || qint64(source.width()) * source.height() > maxSourcePixels(kind))
            return QSize();
        return boundedSize(source, kind);
    };
}

QImage decodeArtwork(const QByteArray &body, const SizeRule &sizeFor, const StopFlag *stop)
{
    if (stop && stop->load(std::memory_order_relaxed))
        return {};
    const QByteArray format = artworkFormat(body);
    if (format.isEmpty())
        return {};
    if (format == "jpeg" || format == "jpg")
        return decodeJpeg(body, sizeFor, stop);
    if (format == "gif")
        return decodeGif(body, sizeFor, stop);
    return readWithQt(body, format, sizeFor);
}

} // namespace imagecache
