#pragma once

#include "imagecache/ArtworkDecode.h"
#include "imagecache/Kind.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// The image work the cache hands to its thread pool. Each function uses only
// its arguments and the file system, so it runs on any thread, and nothing
// thrown inside one leaves it: a failure there is logged and gives the
// function's failed result (a null image).
namespace imagecache::jobs {

// The JPEG quality of the scaled poster, thumbnail and backdrop files.
inline constexpr int kJpegQuality = 85;

// Loads a cache file of the kind, read only as the kind's own file type; a
// null image when the file is missing, unreadable, not of that type or larger
// than the kind allows.
QImage readCacheFile(const QString &path, Kind kind);

// What decodeAndStore gives back: the image (null when the body was refused
// or did not decode) and the bytes of the file written (0 when none).
struct Stored
{
    QImage image;
    qint64 fileBytes = 0;
    // The decode gave up at the end of its first pass (DecodeBudget::deferred).
    bool deferred = false;
};

// Decodes a downloaded body directly at the kind's bounded size (its height
// and maximum width, never enlarging), then stores the result at `path`: as
// PNG with its transparency for the icon kind, otherwise as JPEG, transparent
// areas first flattened onto black. Only the formats artworkFormat() allows
// are decoded, and a source with more pixels than the kind allows is refused
// undecoded. A body that does not decode gives a null image and writes
// nothing. A failed save is logged and the decoded image is returned all the
// same. The file is replaced whole, so a reader never meets a half-written
// image.
// `budget` is made on the calling thread.
Stored decodeAndStore(const QByteArray &body, const QString &path, Kind kind, const DecodeBudget &budget);

} // namespace imagecache::jobs
