#pragma once

namespace storage {
class PlaylistDb;
class SyncWorker;
} // namespace storage

// Wipes what a playlist's database holds when it no longer belongs to the
// playlist being opened (its URL or kind changed): content, the programme
// guide with its cache state, favourites and the last-sync stamp.
namespace app::playlist_wipe {

// Runs the wipe as one transaction through the sync worker's connection and
// waits for it; the worker is attached to the database's file and released
// afterwards. True when the transaction committed.
bool wipeContentGuideAndFavorites(storage::PlaylistDb *db, storage::SyncWorker *worker);

} // namespace app::playlist_wipe
