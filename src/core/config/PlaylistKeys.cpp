#include "core/config/PlaylistKeys.h"

namespace iptv::playlist_keys {

QString group(const QString &publicId, const char *group)
{
    return QStringLiteral("lumivex/playlist/%1/%2").arg(publicId, QLatin1String(group));
}

QString key(const QString &publicId, const char *group, const char *name)
{
    // One pass, so an identifier that looked like a placeholder is never substituted again.
    return QStringLiteral("lumivex/playlist/%1/%2/%3")
        .arg(publicId, QLatin1String(group), QLatin1String(name));
}

} // namespace iptv::playlist_keys
