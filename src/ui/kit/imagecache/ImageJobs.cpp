#include "ui/kit/imagecache/ImageJobs.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "ui/kit/imagecache/Kind.h"

#include <QBuffer>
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

} // namespace

QImage readCacheFile(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QImage decodeAndStore(const QByteArray &body, const QString &path, int targetHeight, bool png)
{
    QBuffer buffer;
    buffer.setData(body);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize source = reader.size();
    const QSize target = scaledSize(source, targetHeight);
    // Scaled reading lets the JPEG decoder skip most of the work for large
    // images; other formats are scaled as they are read.
    if (source.isValid() && target != source)
        reader.setScaledSize(target);
    QImage image = reader.read();
    if (image.isNull())
        return {};

    if (!png && image.hasAlphaChannel())
        image = flattened(image);
    if (path.isEmpty()) // no disk cache
        return image;
    bool saved = false;
    if (png) {
        saved = writeImage(image, path, "PNG", -1);
    } else {
        saved = writeImage(image, path, "JPEG", kJpegQuality);
    }
    if (!saved)
        qCWarning(lcNetwork).noquote() << QStringLiteral("save failed path=%1").arg(util::logValue(path));
    return image;
}

} // namespace imagecache::jobs
