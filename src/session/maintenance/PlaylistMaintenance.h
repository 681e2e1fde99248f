#pragma once

#include <QString>

// The two clean-ups the user can run on one playlist from the playlist list.
// Both work on a short-lived database object of their own and close it before
// they touch the settings store. GUI thread only.
namespace app::playlist_maintenance {

// Empties the downloaded content (and the guide unless keepEpg) and removes
// the playlist's cache-freshness settings. True when the database part
// succeeded; the settings group is removed either way.
bool clearCache(int playlistId, const QString &publicId, bool keepEpg);

// Empties favourites and watch progress (through the person's writer of the
// file, waiting for it; and in a restore a repair still owes) and removes the
// playlist's connection, guide, player, parental-lock and hidden-category
// settings. True when the database part succeeded; the settings are removed
// either way.
bool clearSettings(int playlistId, const QString &publicId);

} // namespace app::playlist_maintenance
