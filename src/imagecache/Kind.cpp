#include "imagecache/Kind.h"

#include <QCryptographicHash>

namespace imagecache {
namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kMegaPixel = 1000 * 1000;

struct KindInfo
{
    int height;
    int maxWidth;
    qint64 maxSourcePixels;
    qint64 maxDownloadBytes;
    const char *folder;
    bool png;
};

// Indexed by the kind's value. The widths leave room for every usual shape
// (2:3 posters, 16:9 stills and backdrops, wide channel logos); the source
// limits for any real camera picture or rendered artwork.
constexpr KindInfo kKinds[] = {
    {352, 704, 40 * kMegaPixel, 8 * kMiB, "poster", false},
    {135, 480, 40 * kMegaPixel, 4 * kMiB, "thumb", false},
    {504, 1344, 60 * kMegaPixel, 16 * kMiB, "backdrop", false},
    {96, 384, 16 * kMegaPixel, 2 * kMiB, "icon", true},
};

const KindInfo &info(Kind kind)
{
    const int index = int(kind);
    return index >= 0 && index < int(std::size(kKinds)) ? kKinds[index] : kKinds[0];
}

} // namespace

int targetHeight(Kind kind)
{
    return info(kind).height;
}

int maxWidth(Kind kind)
{
    return info(kind).maxWidth;
}

qint64 maxSourcePixels(Kind kind)
{
    return info(kind).maxSourcePixels;
}

qint64 maxDownloadBytes(Kind kind)
{
    return info(kind).maxDownloadBytes;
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
    const qint64 width = (2 * w * targetHeight + h) / (2 * h);
    return QSize(int(qMax<qint64>(1, width)), targetHeight);
}

QSize boundedSize(const QSize &source, Kind kind)
{
    const QSize byHeight = scaledSize(source, targetHeight(kind));
    const int widest = maxWidth(kind);
    if (!byHeight.isValid() || byHeight.isEmpty() || byHeight.width() <= widest)
        return byHeight;
    // Narrowed to the width: height * widest / width, halves rounded up.
    const qint64 w = source.width();
    const qint64 h = source.height();
    const qint64 height = (2 * h * widest + w) / (2 * w);
    return QSize(widest, int(qMax<qint64>(1, height)));
}

} // namespace imagecache
