#include "core/net/PlaylistConnection.h"

#include "core/config/PlaylistKeys.h"
#include "core/config/SettingsReadCache.h"
#include "core/util/PublicId.h"

namespace net::playlist_connection {
namespace {

QVariant stored(const QString &publicId, const char *name)
{
    if (!util::acceptPublicId(publicId, "connection settings"))
        return {};
    return config::cachedSetting(iptv::playlist_keys::key(publicId, "connection", name));
}

} // namespace

QString userAgentOverride(user_agent::Kind kind, const QString &publicId)
{
    using user_agent::Kind;
    switch (kind) {
    case Kind::Xtream:
        return stored(publicId, "ua_xtream").toString();
    case Kind::Epg:
        return stored(publicId, "ua_epg").toString();
    case Kind::Images:
        return stored(publicId, "ua_images").toString();
    case Kind::Player:
        return stored(publicId, "ua_player").toString();
    default:
        return {};
    }
}

int timeoutSeconds(user_agent::Kind kind, const QString &publicId)
{
    using user_agent::Kind;
    switch (kind) {
    case Kind::Xtream:
        return stored(publicId, "timeout_xtream").toInt();
    case Kind::Epg:
        return stored(publicId, "timeout_epg").toInt();
    case Kind::Images:
        return stored(publicId, "timeout_images").toInt();
    default:
        return 0;
    }
}

bool allowInvalidCerts(const QString &publicId)
{
    if (publicId.isEmpty())
        return false;
    return stored(publicId, "allow_invalid_certs").toBool();
}

} // namespace net::playlist_connection
