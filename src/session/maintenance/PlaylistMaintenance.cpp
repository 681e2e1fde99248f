#include "session/maintenance/PlaylistMaintenance.h"

#include "core/cathide/CategoryHide.h"
#include "core/config/CacheConfig.h"
#include "core/config/ConnectionConfig.h"
#include "core/config/EpgConfig.h"
#include "core/log/LogCategories.h"
#include "core/parental/ParentalLocks.h"
#include "core/util/LogValue.h"
#include "engine/config/SettingsStore.h"
#include "storage/PlaylistDb.h"

namespace app::playlist_maintenance {
namespace {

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
        storage::PlaylistDb db;
        if (db.open(playlistId, publicId)) {
            const bool favourites = db.clearFavorites();
            const bool progress = db.clearAllWatchProgress();
            ok = favourites && progress;
            db.close();
        }
    }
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
