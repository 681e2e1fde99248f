#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The image work the cache hands to the global thread pool. Each function uses
// only its arguments and the file system, so it runs on any thread.
namespace imagecache::jobs {

// The JPEG quality of the scaled poster, thumbnail and backdrop files.
inline constexpr int kJpegQuality = 85;

// Loads a cache file, the format taken from its content; a null image when
// the file is missing, unreadable or not an image.
QImage readCacheFile(const QString &path);

// Decodes a downloaded body directly at the target height (never enlarging),
// then stores the result at `path`: as PNG with its transparency when `png`,
// otherwise as JPEG, transparent areas first flattened onto black. A body that
// does not decode gives a null image and writes nothing. A failed save is
// logged and the decoded image is returned all the same. The file is replaced
// whole, so a reader never meets a half-written image.
QImage decodeAndStore(const QByteArray &body, const QString &path, int targetHeight, bool png);

} // namespace imagecache::jobs
