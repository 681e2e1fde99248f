#pragma once

#include <QImage>
#include <QString>

// The account avatars the side menu has downloaded, kept in memory for the
// rest of the run so that showing the signed-in user again needs no download.
// No disk, no network, no signals. One process-wide cache of at most 16 MB,
// counted in kilobytes, least recently used entries evicted first. GUI thread
// only: it has no lock.
namespace avatarCache {

inline constexpr int kMaxCostKb = 16384;

// The cached image for the URL (which becomes the most recent entry), or a
// null image on a miss or for an empty URL.
QImage get(const QString &url);

// Stores a copy, replacing an existing entry for the URL. Empty URLs and null
// images are ignored; an image dearer than the whole cache is not kept.
void put(const QString &url, const QImage &image);

// The cost of an image in the cache: its size in kilobytes, at least 1.
int costOf(const QImage &image);

} // namespace avatarCache
