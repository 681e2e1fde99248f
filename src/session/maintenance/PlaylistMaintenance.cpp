#include "session/maintenance/PlaylistMaintenance.h"

#include "core/cathide/CategoryHide.h"
#include "core/config/CacheConfig.h"
#include "core/config/ConnectionConfig.h"
#include "core/config/EpgConfig.h"
#include "core/log/LogCategories.h"
#include "core/parental/ParentalLocks.h"
#include "core/util/LogValue.h"
#include "engine/config/SettingsStore.h"
#include "storage/DamagedFile.h"
#include "storage/PlaylistDb.h"

namespace app::playlist_maintenance {
namespace {

// How long "Delete settings" waits for the writer to put the deletions in the
// file: milliseconds, unless an import holds the file.
constexpr int kWritesWaitMs = 10000;

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

bool clearCache(int playlistId, const QString &publicId, bool keepEpg)
{
    if (publicId.isEmpty())
        return false;
    bool ok = false;
    {
        storage::PlaylistDb db;
        if (db.open(playlistId, publicId)) {
            ok = db.clearAllContent(!keepEpg);
            db.close();
        }
    }
    iptv::cache_config::clear(publicId);
    if (ok) {
        qCInfo(lcDatabase).noquote() << QStringLiteral("cache cleared publicId=%1 keepEpg=%2")
                                            .arg(util::logValue(publicId), boolText(keepEpg));
    } else {
        qCWarning(lcDatabase).noquote() << QStringLiteral("cache clear failed publicId=%1 keepEpg=%2")
                                               .arg(util::logValue(publicId), boolText(keepEpg));
    }
    return ok;
}

bool clearSettings(int playlistId, const QString &publicId)
{
    if (publicId.isEmpty())
        return false;
    bool ok = false;
    {
        // Through the person's writer, as every change of their rows: after
        // the writes a page of the playlist still has queued, and with the
        // copy of the rows kept beside the file, which a repair falls back on.
        storage::PlaylistDb db;
        db.setBackgroundWrites(true);
        if (db.open(playlistId, publicId)) {
            ok = db.clearFavorites() && db.clearAllWatchProgress() && db.waitForWrites(kWritesWaitMs);
            // A write the file refused is dropped (the person is told by the
            // writer's notice) or kept for later: the file says which.
            for (const QString &kind :
                 {QStringLiteral("live"), QStringLiteral("movie"), QStringLiteral("series")})
                ok = ok && db.favoriteKeys(kind).isEmpty();
            db.close();
        }
    }
    // A repair that ended before its restore owes the rows it read: what the
    // person deletes now never comes back with it.
    const bool owedForgotten =
        storage::damaged_file::forgetOwedFavoritesAndPositions(storage::PlaylistDb::dbPathFor(publicId));
    ok = ok && owedForgotten;
    iptv::connection_config::clear(publicId);
    guide::epg_config::clear(publicId);
    player::settingsstore::clear(publicId);
    parental::clearForPlaylist(publicId);
    cathide::clearForPlaylist(publicId);
    if (ok)
        qCInfo(lcDatabase).noquote()
            << QStringLiteral("settings cleared publicId=%1").arg(util::logValue(publicId));
    else
        qCWarning(lcDatabase).noquote()
            << QStringLiteral("settings clear failed publicId=%1").arg(util::logValue(publicId));
    return ok;
}

} // namespace app::playlist_maintenance
