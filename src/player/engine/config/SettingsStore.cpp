/*
 * Drops one playlist's video settings group from QSettings once the identifier is accepted, and
 * syncs so the removal is written at once.
 */
#include "player/engine/config/SettingsStore.h"

#include "core/config/PlaylistKeys.h"
#include "core/util/PublicId.h"

#include <QSettings>

namespace player::settingsstore {

void clear(const QString &publicId)
{
    if (!util::acceptPublicId(publicId, "settingsstore::clear"))
        return;
    QSettings settings;
    settings.remove(iptv::playlist_keys::group(publicId, "videosettings"));
    settings.sync();
}

} // namespace player::settingsstore
