#pragma once

#include <QObject>
#include <QSize>
#include <QString>

namespace imagecache {
Q_NAMESPACE

// What an artwork request is for. The kind fixes the height the image is
// scaled to, the cache folder and the file type; the same URL asked for as two
// kinds is two separate entries.
enum class Kind : int {
    Poster = 0,   // 352 px high, JPEG
    Thumb = 1,    // 135 px high, JPEG
    Backdrop = 2, // 504 px high, JPEG
    Icon = 3,     // 96 px high, PNG with transparency kept
};
Q_ENUM_NS(Kind)

// Values outside the enumeration are treated as Poster.
int targetHeight(Kind kind);
// The widest a stored image of the kind may be: a strip of outside art
// thousands of pixels wide is narrowed (keeping its aspect ratio) rather than
// stored at full width.
int maxWidth(Kind kind);
// The most pixels a downloaded image of the kind may have before it is
// scaled; a larger one is refused without being decoded.
qint64 maxSourcePixels(Kind kind);
// The most bytes a download of the kind may bring.
qint64 maxDownloadBytes(Kind kind);
QString folderName(Kind kind);
bool isPngKind(Kind kind);
QString fileExtension(Kind kind); // ".jpg" or ".png"

// The four kinds, in the order of their values.
inline constexpr Kind kAllKinds[] = {Kind::Poster, Kind::Thumb, Kind::Backdrop, Kind::Icon};

// Memory and bookkeeping key: the kind's number, "|", the URL.
QString cacheKey(const QString &url, Kind kind);

// The cache file of a request: root/folder/<md5 of the URL, lower-case hex><ext>.
// Only the digest of the URL enters the path, never text of the URL itself.
QString diskPath(const QString &root, const QString &url, Kind kind);

// The size an image of `source` size is decoded at for a target height: the
// height becomes the target and the width keeps the aspect ratio (rounded to
// the nearest pixel, at least 1). Images not taller than the target, and
// invalid sizes, keep their size: nothing is enlarged.
QSize scaledSize(const QSize &source, int targetHeight);

// The size an image of `source` size is stored at as `kind`: the largest size
// of the same aspect ratio (rounded, at least 1 x 1) that fits both the kind's
// height and its maximum width. Nothing is enlarged; invalid sizes stay.
QSize boundedSize(const QSize &source, Kind kind);

} // namespace imagecache
