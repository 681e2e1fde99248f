#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace svg {

// Single-colour icons from the resource bundle (":/icons/..."), drawn in a
// colour at a logical size for the application's pixel density. Results are
// kept in one process-wide cache of at most 256 pixmaps that is dropped
// whole on every theme or accent change. GUI thread; the cache itself is
// guarded by a mutex and rendering happens outside the lock.

// Every "currentColor" of the file painted in `color` (its alpha becomes the
// painting opacity). Empty for a missing file or a size below 1.
QPixmap tinted(const QString &path, const QColor &color, const QSize &size);
// As tinted, after turning fill="none" into fill="currentColor" so outline
// icons come out solid.
QPixmap filled(const QString &path, const QColor &color, const QSize &size);
// Empties the cache; the theme switch calls it before notifying listeners.
void invalidateCache();

// The favourite heart: solid in the `favorite` token, or its outline in
// `textSecondary`.
QPixmap favoriteHeartFilled(const QSize &size);
QPixmap favoriteHeartOutline(const QSize &size);

// A list-row icon: `textSecondary` in normal mode, `textOnAccent` selected.
QIcon listItemIcon(const QString &path, int size);
QIcon listItemFolderIcon(int size);

// The file in its own colours at a logical height, width from its aspect
// ratio; not tinted, not cached. Empty when the file has no height.
QPixmap renderToHeight(const QString &path, int height);

// Number of pixmaps now cached (for checks and diagnostics).
int cacheSize();

} // namespace svg
