/*
 * Reads what one request kind needs of a playlist's connection settings in a single cached lookup.
 * The kind picks the setting names, the names become keys, and the values are taken back by their
 * position in the key list.
 */
#include "core/net/PlaylistConnection.h"

#include "core/config/PlaylistKeys.h"
#include "core/config/SettingsReadCache.h"
#include "core/util/PublicId.h"

namespace net::playlist_connection {
namespace {

const char *overrideName(user_agent::Kind kind)
{
    using user_agent::Kind;
    switch (kind) {
    case Kind::Xtream:
        return "ua_xtream";
    case Kind::Epg:
        return "ua_epg";
    case Kind::Images:
        return "ua_images";
    case Kind::Player:
        return "ua_player";
    // Null means the kind has no such setting; read() then asks for no key and keeps the default.
    default:
        return nullptr;
    }
}

const char *timeoutName(user_agent::Kind kind)
{
    using user_agent::Kind;
    switch (kind) {
    case Kind::Xtream:
        return "timeout_xtream";
    case Kind::Epg:
        return "timeout_epg";
    case Kind::Images:
        return "timeout_images";
    default:
        return nullptr;
    }
}

} // namespace

KindSettings read(user_agent::Kind kind, const QString &publicId)
{
    KindSettings out;
    if (publicId.isEmpty() || !util::acceptPublicId(publicId, "connection settings"))
        return out;
    const char *ua = overrideName(kind);
    const char *timeout = timeoutName(kind);
    QStringList keys;
    keys << iptv::playlist_keys::key(publicId, "connection", "allow_invalid_certs");
    if (ua)
        keys << iptv::playlist_keys::key(publicId, "connection", ua);
    if (timeout)
        keys << iptv::playlist_keys::key(publicId, "connection", timeout);
    const QList<QVariant> values = config::cachedSettings(keys);
    // Values are taken in the order the keys were added, under the same conditions, so both
    // sequences must change together. For Player the list holds the certificate key and ua_player:
    // index 1 is the override, and timeoutSeconds stays 0.
    qsizetype i = 0;
    out.allowInvalidCerts = values.at(i++).toBool();
    if (ua)
        out.userAgentOverride = values.at(i++).toString();
    if (timeout)
        out.timeoutSeconds = values.at(i++).toInt();
    return out;
}

} // namespace net::playlist_connection
