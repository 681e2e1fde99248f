/*
 * Keeps each image kind's height, folder and file format in one table, and derives cache keys,
 * disk paths and scaled sizes from it. The disk path joins the kind's folder, a hash of the
 * address and the kind's extension, so one address used for two kinds gives two files.
 */
#include "ui/kit/imagecache/Kind.h"

#include <QCryptographicHash>

namespace imagecache {
namespace {

struct KindInfo
{
    int height;
    const char *folder;
    bool png;
};

// Indexed by the kind's value.
constexpr KindInfo kKinds[] = {
    {352, "poster", false},
    {135, "thumb", false},
    {504, "backdrop", false},
    {96, "icon", true},
};

const KindInfo &info(Kind kind)
{
    const int index = int(kind);
    // A value outside the table reads as the first row, the poster.
    return index >= 0 && index < int(std::size(kKinds)) ? kKinds[index] : kKinds[0];
}

} // namespace

int targetHeight(Kind kind)
{
    return info(kind).height;
}

QString folderName(Kind kind)
{
    return QLatin1String(info(kind).folder);
}

bool isPngKind(Kind kind)
{
    return info(kind).png;
}

QString fileExtension(Kind kind)
{
    return isPngKind(kind) ? QStringLiteral(".png") : QStringLiteral(".jpg");
}

QString cacheKey(const QString &url, Kind kind)
{
    return QString::number(int(kind)) + QLatin1Char('|') + url;
}

QString diskPath(const QString &root, const QString &url, Kind kind)
{
    const QByteArray digest = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5).toHex();
    return root + QLatin1Char('/') + folderName(kind) + QLatin1Char('/') + QLatin1String(digest) +
           fileExtension(kind);
}

QSize scaledSize(const QSize &source, int targetHeight)
{
    if (!source.isValid() || source.isEmpty() || targetHeight <= 0 || source.height() <= targetHeight)
        return source;
    // width * target / height, halves rounded up (all values are positive).
    const qint64 w = source.width();
    const qint64 h = source.height();
    // Example: 1000x1500 at height 352 gives 705500 / 3000 = 235. The 64-bit type keeps the
    // products from overflowing.
    const qint64 width = (2 * w * targetHeight + h) / (2 * h);
    // A very narrow source still gets one pixel of width.
    return QSize(int(qMax<qint64>(1, width)), targetHeight);
}

} // namespace imagecache
