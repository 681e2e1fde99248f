#include "imagecache/AvatarCache.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"

#include <QCache>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace avatarCache {
namespace {

QCache<QString, QImage> &cache()
{
    static QCache<QString, QImage> c(kMaxCostKb);
    return c;
}

void trace(const QString &line)
{
    if (logger::backendTraceEnabled() && lcNetwork().isDebugEnabled())
        qCDebug(lcNetwork).noquote() << line;
}

} // namespace

int costOf(const QImage &image)
{
    return int(std::clamp<qsizetype>(image.sizeInBytes() / 1024, 1, std::numeric_limits<int>::max()));
}

QImage get(const QString &url)
{
    if (url.isEmpty())
        return {};
    const QImage *hit = cache().object(url);
    trace(
        QStringLiteral("%1 url=%2")
            .arg(hit ? QLatin1String("cache hit") : QLatin1String("cache miss"), logger::safeUrl(QUrl(url))));
    return hit ? *hit : QImage();
}

void put(const QString &url, const QImage &image)
{
    if (url.isEmpty() || image.isNull())
        return;
    const int cost = costOf(image);
    // An image dearer than the whole cache is refused; a former entry for the
    // URL goes all the same, so get() never answers with a stale avatar.
    cache().remove(url);
    cache().insert(url, new QImage(image), cost);
    trace(QStringLiteral("cached url=%1 size=%2KB").arg(logger::safeUrl(QUrl(url)), QString::number(cost)));
}

} // namespace avatarCache
