#include "imagecache/ImageJobs.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "imagecache/ArtworkFormat.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace imagecache::jobs {
namespace {

// JPEG has no transparency: draw the image over an opaque black canvas so that
// transparent areas come out as a clean colour rather than whatever colour
// values the transparent pixels happened to carry.
QImage flattened(const QImage &image)
{
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::black);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    painter.end();
    return opaque;
}

bool writeImage(const QImage &image, const QString &path, const char *format, int quality)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// The decoders' allocation limit is one setting for the whole process, so
// it is set once, to what the most generous kind needs (its pixel limit at
// four bytes a pixel), and never changed per decode: decodes of different
// kinds run at the same time. Each kind's own, lower limit is checked against
// the size in the image's header before anything is decoded.
void setProcessAllocationLimit()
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

// Reads through `reader` at the kind's bounded size. The scaled read lets the
// JPEG decoder skip most of the work for large images; other formats are
// scaled as they are read, and scaled again here when a decoder ignored it.
QImage readBounded(QImageReader &reader, Kind kind)
{
    setProcessAllocationLimit();
    reader.setAutoDetectImageFormat(false);
    // A picture whose header states no size cannot be held to the kind's
    // limit before it is decoded.
    const QSize source = reader.size();
    if (!source.isValid() || qint64(source.width()) * source.height() > maxSourcePixels(kind))
        return {};
    const QSize target = boundedSize(source, kind);
    if (target != source)
        reader.setScaledSize(target);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    const QSize bounded = boundedSize(image.size(), kind);
    if (bounded != image.size())
        image = image.scaled(bounded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

QImage readCacheFile(const QString &path, Kind kind)
{
    QImageReader reader(path, isPngKind(kind) ? "png" : "jpeg");
    return readBounded(reader, kind);
}

Stored decodeAndStore(const QByteArray &body, const QString &path, Kind kind)
{
    const QByteArray format = artworkFormat(body);
    if (format.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(body);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, format);
    QImage image = readBounded(reader, kind);
    if (image.isNull())
        return {};
    const bool png = isPngKind(kind);

    if (!png && image.hasAlphaChannel())
        image = flattened(image);
    if (path.isEmpty()) // no disk cache
        return {image, 0};
    bool saved = false;
    if (png) {
        saved = writeImage(image, path, "PNG", -1);
    } else {
        saved = writeImage(image, path, "JPEG", kJpegQuality);
    }
    if (!saved) {
        qCWarning(lcNetwork).noquote() << QStringLiteral("save failed path=%1").arg(util::logValue(path));
        return {image, 0};
    }
    return {image, QFileInfo(path).size()};
}

} // namespace imagecache::jobs
