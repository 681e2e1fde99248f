#include "imagecache/ImageJobs.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "imagecache/ArtworkDecode.h"
#include "imagecache/ArtworkFormat.h"

#include <QFile>
#include <QFileInfo>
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

QImage readCacheFile(const QString &path, Kind kind)
{
    // The cache's own files, read only as the kind's own file type and held
    // to the kind's rule like any download.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxDownloadBytes(kind))
        return {};
    const QByteArray bytes = file.readAll();
    const QByteArray format = artworkFormat(bytes);
    if (format != (isPngKind(kind) ? QByteArrayLiteral("png") : QByteArrayLiteral("jpeg")))
        return {};
    return decodeArtwork(bytes, sizeRuleFor(kind));
}

Stored decodeAndStore(const QByteArray &body, const QString &path, Kind kind,
                      const std::shared_ptr<const StopFlag> &stop)
{
    QImage image = decodeArtwork(body, sizeRuleFor(kind), stop.get());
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
