/*
 * Reads and writes one playlist's connection settings field by field, because the fields follow
 * different storage rules. Stream format and host source are stored as values and can be seeded,
 * while overrides, time-outs and the certificate switch exist in the store only when set. Each
 * public function checks the identifier before it builds a key, and read() is the shared path of
 * load() and loadOrSeed().
 */
#include "core/config/ConnectionConfig.h"

#include "core/config/PlaylistKeys.h"
#include "core/util/PublicId.h"

#include <QSettings>

namespace iptv::connection_config {
namespace {

QString key(const QString &publicId, const char *name)
{
    return iptv::playlist_keys::key(publicId, "connection", name);
}

// The fallback serves only the first two fields; the others ignore it, so a caller's seed cannot
// bring in an override or switch the certificate check off.
Settings read(QSettings &s, const QString &id, const Settings &fallback)
{
    Settings out;
    out.streamFormat = s.value(key(id, "stream_format"), fallback.streamFormat).toString();
    out.hostSource = s.value(key(id, "host_source"), fallback.hostSource).toString();
    out.uaXtream = s.value(key(id, "ua_xtream")).toString();
    out.uaEpg = s.value(key(id, "ua_epg")).toString();
    out.uaImages = s.value(key(id, "ua_images")).toString();
    out.uaPlayer = s.value(key(id, "ua_player")).toString();
    // A missing key, or text that is not a number, converts to 0, which selects the built-in
    // time-out.
    out.timeoutXtream = s.value(key(id, "timeout_xtream")).toInt();
    out.timeoutEpg = s.value(key(id, "timeout_epg")).toInt();
    out.timeoutImages = s.value(key(id, "timeout_images")).toInt();
    out.allowInvalidCerts = s.value(key(id, "allow_invalid_certs"), false).toBool();
    return out;
}

void writeText(QSettings &s, const QString &k, const QString &value)
{
    // Removing the key is equivalent to storing an empty text here, since read() turns a missing
    // key into an empty string.
    if (value.isEmpty())
        s.remove(k);
    else
        s.setValue(k, value);
}

void writeSeconds(QSettings &s, const QString &k, int seconds)
{
    // 15 is stored, while 0 and -3 both remove the key and so read back as 0.
    if (seconds >= 1)
        s.setValue(k, seconds);
    else
        s.remove(k);
}

} // namespace

Settings load(const QString &publicId)
{
    if (!util::acceptPublicId(publicId, "connection_config::load"))
        return {};
    QSettings s;
    return read(s, publicId, Settings{});
}

Settings loadOrSeed(const QString &publicId, const Settings &seed)
{
    // A refused identifier returns the whole seed, overrides included, and writes nothing.
    if (!util::acceptPublicId(publicId, "connection_config::loadOrSeed"))
        return seed;
    QSettings s;
    const Settings out = read(s, publicId, seed);
    const QString formatKey = key(publicId, "stream_format");
    // Existing keys stay untouched: with "m3u8" stored and a seed of "ts", the result is "m3u8"
    // and no write happens for that key.
    if (!s.contains(formatKey))
        s.setValue(formatKey, out.streamFormat);
    const QString hostKey = key(publicId, "host_source");
    if (!s.contains(hostKey))
        s.setValue(hostKey, out.hostSource);
    return out;
}

void save(const QString &publicId, const Settings &settings)
{
    if (!util::acceptPublicId(publicId, "connection_config::save"))
        return;
    {
        QSettings s;
        s.setValue(key(publicId, "stream_format"), settings.streamFormat);
        s.setValue(key(publicId, "host_source"), settings.hostSource);
        writeText(s, key(publicId, "ua_xtream"), settings.uaXtream);
        writeText(s, key(publicId, "ua_epg"), settings.uaEpg);
        writeText(s, key(publicId, "ua_images"), settings.uaImages);
        writeText(s, key(publicId, "ua_player"), settings.uaPlayer);
        writeSeconds(s, key(publicId, "timeout_xtream"), settings.timeoutXtream);
        writeSeconds(s, key(publicId, "timeout_epg"), settings.timeoutEpg);
        writeSeconds(s, key(publicId, "timeout_images"), settings.timeoutImages);
        // Off is kept as a missing key, which read() takes as false.
        if (settings.allowInvalidCerts)
            s.setValue(key(publicId, "allow_invalid_certs"), true);
        else
            s.remove(key(publicId, "allow_invalid_certs"));
    }
}

void clear(const QString &publicId)
{
    if (!util::acceptPublicId(publicId, "connection_config::clear"))
        return;
    {
        QSettings s;
        // Removing the group's key removes every key beneath it as well.
        s.remove(iptv::playlist_keys::group(publicId, "connection"));
    }
}

} // namespace iptv::connection_config
