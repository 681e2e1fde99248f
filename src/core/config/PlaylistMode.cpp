/*
 * Keeps one flag per playlist that the first read settles: without a stored value, the caller's
 * fallback becomes the stored one.
 */
#include "core/config/PlaylistMode.h"

#include "core/config/PlaylistKeys.h"
#include "core/util/PublicId.h"

#include <QSettings>

namespace iptv::playlist_mode {

bool apiSupport(const QString &publicId, bool fallback)
{
    // A refused identifier gets the fallback back, but nothing is stored.
    if (!util::acceptPublicId(publicId, "playlist_mode::apiSupport"))
        return fallback;
    const QString k = iptv::playlist_keys::key(publicId, "mode", "api_support");
    {
        QSettings s;
        // Once true is stored, a later call with a false fallback still returns true.
        if (s.contains(k))
            return s.value(k).toBool();
        s.setValue(k, fallback);
    }
    return fallback;
}

void setApiSupport(const QString &publicId, bool apiSupport)
{
    if (!util::acceptPublicId(publicId, "playlist_mode::setApiSupport"))
        return;
    {
        QSettings s;
        s.setValue(iptv::playlist_keys::key(publicId, "mode", "api_support"), apiSupport);
    }
}

} // namespace iptv::playlist_mode
