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

#include <exception>
#include <type_traits>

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

// Logs a task that threw; a log line that cannot be made either is dropped.
void logThrown(const char *what, const std::exception_ptr &thrown)
{
    try {
        QString reason = QStringLiteral("unknown");
        try {
            std::rethrow_exception(thrown);
        } catch (const std::exception &e) {
            reason = QString::fromLocal8Bit(e.what());
        } catch (...) {
        }
        qCWarning(lcNetwork).noquote()
            << QStringLiteral("%1 failed error=%2").arg(QLatin1String(what), util::logValue(reason));
    } catch (...) {
    }
}

// Runs one image task so that nothing it throws (an allocation that failed,
// say) leaves it: the task runs on the cache's pool, and an exception there
// would reach the window's thread with its result and end the process. The
// task is logged and gives its failed result instead.
template <typename Task, typename Result = std::invoke_result_t<Task>>
Result contained(const char *what, Task &&task)
{
    try {
        return task();
    } catch (...) {
        logThrown(what, std::current_exception());
    }
    return Result{};
}

QImage readCacheFileUnguarded(const QString &path, Kind kind)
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

Stored decodeAndStoreUnguarded(const QByteArray &body, const QString &path, Kind kind,
                               const DecodeBudget &budget)
{
    QImage image = decodeArtwork(body, sizeRuleFor(kind), budget);
    if (image.isNull())
        return {QImage(), 0, budget.deferred()};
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

} // namespace

QImage readCacheFile(const QString &path, Kind kind)
{
    return contained("cache read", [&] { return readCacheFileUnguarded(path, kind); });
}

Stored decodeAndStore(const QByteArray &body, const QString &path, Kind kind, const DecodeBudget &budget)
{
    return contained("decode", [&] { return decodeAndStoreUnguarded(body, path, kind, budget); });
}

} // namespace imagecache::jobs
