/*
 * Turns SVG files into pixmaps in a given colour by replacing colour words in the file's text
 * before it is parsed. Tinted and filled icons go through renderIcon, which looks in a shared
 * cache, renders on a miss with the lock released, and stores the result. The first such request
 * also connects the cache to the theme notifier, so a theme or accent change empties it.
 * renderToHeight goes its own way, without recolouring or cache.
 */
#include "kit/svg/TintedSvg.h"

#include "kit/theme/Theme.h"
#include "kit/theme/ThemeNotifier.h"
#include "kit/theme/ToColor.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace svg {

namespace {

// Part of the cache key, since the two modes can turn the same file into different pictures.
enum class Mode { Tinted = 0, Filled = 1 };

// A new input to render needs a field here, or icons that differ only in it would share one
// pixmap. The defaulted comparison picks up a new field by itself; qHash has to be extended by
// hand.
struct Key
{
    QString path;
    QRgb argb;
    int width;
    int height;
    Mode mode;
    int densityBucket;

    bool operator==(const Key &other) const = default;
};

size_t qHash(const Key &key, size_t seed = 0)
{
    return qHashMulti(seed, key.path, key.argb, key.width, key.height, int(key.mode), key.densityBucket);
}

constexpr int kCapacity = 256;

// Guards gCache and gHooked. It is not recursive, so nothing that locks it may be called while it
// is held.
QMutex gMutex;
std::unique_ptr<QHash<Key, QPixmap>> gCache; // absent until the first insertion
bool gHooked = false;

qreal applicationPixelRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

// Ratios within one quarter step share cache entries.
int densityBucket()
{
    if (!qGuiApp)
        return 4;
    // Ratio 1.25 gives 5 and 1.5 gives 6; 1.3 also rounds to 5. The value 4 returned above stands
    // for ratio 1.0.
    return std::clamp(int(std::lround(applicationPixelRatio() * 4.0)), 1, 255);
}

// The caller holds gMutex.
void dropCacheLocked()
{
    gCache.reset();
}

// Icons of an old theme or accent must never be handed out again.
void ensureThemeHook()
{
    QMutexLocker lock(&gMutex);
    if (gHooked)
        return;
    gHooked = true;
    theme::ThemeNotifier *notifier = theme::notifier();
    const auto drop = [] {
        QMutexLocker inner(&gMutex);
        dropCacheLocked();
    };
    // Direct connections empty the cache within the emission itself rather than in a later turn of
    // the event loop.
    QObject::connect(notifier, &theme::ThemeNotifier::modeChanged, notifier, drop, Qt::DirectConnection);
    QObject::connect(notifier, &theme::ThemeNotifier::schemeChanged, notifier, drop, Qt::DirectConnection);
}

QPixmap render(const QString &path, const QColor &color, const QSize &size, Mode mode)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // Has to come before the colour replacement below, which then also covers the fills added
    // here.
    if (mode == Mode::Filled)
        bytes.replace("fill=\"none\"", "fill=\"currentColor\"");
    // The "#rrggbb" name carries no alpha; that is applied as the painter's opacity.
    bytes.replace("currentColor", color.name(QColor::HexRgb).toLatin1());

    QSvgRenderer renderer(bytes);
    if (!renderer.isValid())
        return {};
    const qreal ratio = applicationPixelRatio();
    // Sized in device pixels: an 18 by 18 icon at ratio 1.5 gets a 27 by 27 pixmap. Drawing below
    // still uses logical units, because the pixmap carries the ratio.
    QPixmap pixmap(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    // The contents of a new pixmap are undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.setOpacity(color.alphaF());
    renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    return pixmap;
}

QPixmap renderIcon(const QString &path, const QColor &color, const QSize &size, Mode mode)
{
    if (size.width() < 1 || size.height() < 1)
        return {};
    ensureThemeHook();
    const Key key{path, color.rgba(), size.width(), size.height(), mode, densityBucket()};
    {
        QMutexLocker lock(&gMutex);
        if (gCache) {
            const auto it = gCache->constFind(key);
            if (it != gCache->constEnd())
                return it.value();
        }
    }

    const QPixmap pixmap = render(path, color, size, mode);
    // Failures are not cached, so a path that could not be rendered is tried again on the next
    // call.
    if (pixmap.isNull())
        return pixmap;

    QMutexLocker lock(&gMutex);
    // Bounded by count and emptied whole, so it never mixes old and new
    // themes and never grows past the bound.
    if (gCache && gCache->size() >= kCapacity)
        dropCacheLocked();
    if (!gCache)
        gCache = std::make_unique<QHash<Key, QPixmap>>();
    // Another caller may have added the same key while the lock was released; insert then replaces
    // that entry.
    gCache->insert(key, pixmap);
    return pixmap;
}

QColor token(const char *text)
{
    return theme::toColor(text);
}

} // namespace

QPixmap tinted(const QString &path, const QColor &color, const QSize &size)
{
    return renderIcon(path, color, size, Mode::Tinted);
}

QPixmap filled(const QString &path, const QColor &color, const QSize &size)
{
    return renderIcon(path, color, size, Mode::Filled);
}

void invalidateCache()
{
    QMutexLocker lock(&gMutex);
    dropCacheLocked();
}

int cacheSize()
{
    QMutexLocker lock(&gMutex);
    return gCache ? int(gCache->size()) : 0;
}

QPixmap favoriteHeartFilled(const QSize &size)
{
    return filled(QStringLiteral(":/icons/heart.svg"), token(theme::roles()->favorite), size);
}

QPixmap favoriteHeartOutline(const QSize &size)
{
    return tinted(QStringLiteral(":/icons/heart.svg"), token(theme::roles()->textSecondary), size);
}

QIcon listItemIcon(const QString &path, int size)
{
    const QSize logical(size, size);
    QIcon icon;
    // Both pixmaps are rendered now with the current tokens, so an icon already handed out keeps
    // its colours after a theme change and has to be requested again.
    icon.addPixmap(tinted(path, token(theme::roles()->textSecondary), logical), QIcon::Normal, QIcon::Off);
    icon.addPixmap(tinted(path, token(theme::roles()->textOnAccent), logical), QIcon::Selected, QIcon::Off);
    return icon;
}

QIcon listItemFolderIcon(int size)
{
    return listItemIcon(QStringLiteral(":/icons/folder.svg"), size);
}

QPixmap renderToHeight(const QString &path, int height)
{
    QSvgRenderer renderer(path);
    const QSize defaultSize = renderer.defaultSize();
    // A file that fails to load has no valid default size and ends here too.
    if (defaultSize.height() <= 0 || height < 1)
        return {};
    // A 100 by 50 file at height 25 gives width 50. The fraction is cut off, so a very narrow file
    // can come out at 0 and yields an empty pixmap.
    const int width = int(double(height) / defaultSize.height() * defaultSize.width());
    if (width < 1)
        return {};
    const qreal ratio = applicationPixelRatio();
    QPixmap pixmap(int(std::lround(width * ratio)), int(std::lround(height * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, width, height));
    return pixmap;
}

} // namespace svg
