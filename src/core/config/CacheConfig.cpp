#include "core/config/CacheConfig.h"

#include "core/config/PlaylistKeys.h"
#include "core/config/SettingsReadCache.h"
#include "core/util/PublicId.h"

#include <QSettings>

namespace iptv::cache_config {
namespace {

QString key(const QString &publicId, const char *name)
{
    return iptv::playlist_keys::key(publicId, "cache", name);
}

Settings read(QSettings &s, const QString &id, const Settings &fallback)
{
    Settings out;
    out.refreshHours = s.value(key(id, "refresh_hours"), fallback.refreshHours).toInt();
    out.refreshOnEveryOpen = s.value(key(id, "refresh_on_every_open"), fallback.refreshOnEveryOpen).toBool();
    out.silentSync = s.value(key(id, "silent_sync"), fallback.silentSync).toBool();
    return out;
}

// Writes the key only when the store lacks it; true when it wrote.
template <typename T> bool seedKey(QSettings &s, const QString &k, const T &value)
{
    if (s.contains(k))
        return false;
    s.setValue(k, value);
    return true;
}

} // namespace

Settings load(const QString &publicId)
{
    if (!util::acceptPublicId(publicId, "cache_config::load"))
        return {};
    QSettings s;
    return read(s, publicId, Settings{});
}

Settings loadOrSeed(const QString &publicId, const Settings &seed)
{
    if (!util::acceptPublicId(publicId, "cache_config::loadOrSeed"))
        return seed;
    Settings out;
    bool wrote = false;
    {
        QSettings s;
        out = read(s, publicId, seed);
        wrote |= seedKey(s, key(publicId, "refresh_hours"), out.refreshHours);
        wrote |= seedKey(s, key(publicId, "refresh_on_every_open"), out.refreshOnEveryOpen);
        wrote |= seedKey(s, key(publicId, "silent_sync"), out.silentSync);
    }
    if (wrote)
        config::bumpSettingsGeneration();
    return out;
}

void save(const QString &publicId, const Settings &settings)
{
    if (!util::acceptPublicId(publicId, "cache_config::save"))
        return;
    {
        QSettings s;
        s.setValue(key(publicId, "refresh_hours"), settings.refreshHours);
        s.setValue(key(publicId, "refresh_on_every_open"), settings.refreshOnEveryOpen);
        s.setValue(key(publicId, "silent_sync"), settings.silentSync);
    }
    config::bumpSettingsGeneration();
}

void clear(const QString &publicId)
{
    if (!util::acceptPublicId(publicId, "cache_config::clear"))
        return;
    {
        QSettings s;
        s.remove(iptv::playlist_keys::group(publicId, "cache"));
    }
    config::bumpSettingsGeneration();
}

} // namespace iptv::cache_config
