#include "core/config/EpgConfig.h"

#include "core/config/PlaylistKeys.h"
#include "core/config/SettingsReadCache.h"
#include "core/util/PublicId.h"

#include <QSettings>

namespace guide::epg_config {
namespace {

QString key(const QString &publicId, const char *name)
{
    return iptv::playlist_keys::key(publicId, "epg", name);
}

Settings read(QSettings &s, const QString &id, const Settings &fallback)
{
    Settings out;
    out.source = s.value(key(id, "source"), fallback.source).toString();
    out.url = s.value(key(id, "url"), fallback.url).toString();
    out.refreshHours = s.value(key(id, "refresh_hours"), fallback.refreshHours).toInt();
    out.shiftHours = s.value(key(id, "shift_hours"), fallback.shiftHours).toInt();
    out.enabled = s.value(key(id, "enabled"), fallback.enabled).toBool();
    out.showOnCards = s.value(key(id, "show_on_cards"), fallback.showOnCards).toBool();
    out.tzOffsetMinutes = s.value(key(id, "tz_offset_minutes"), fallback.tzOffsetMinutes).toInt();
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
    if (!util::acceptPublicId(publicId, "epg_config::load"))
        return {};
    QSettings s;
    return read(s, publicId, Settings{});
}

Settings loadOrSeed(const QString &publicId, const Settings &seed)
{
    if (!util::acceptPublicId(publicId, "epg_config::loadOrSeed"))
        return seed;
    Settings out;
    bool wrote = false;
    {
        QSettings s;
        out = read(s, publicId, seed);
        wrote |= seedKey(s, key(publicId, "source"), out.source);
        wrote |= seedKey(s, key(publicId, "url"), out.url);
        wrote |= seedKey(s, key(publicId, "refresh_hours"), out.refreshHours);
        wrote |= seedKey(s, key(publicId, "shift_hours"), out.shiftHours);
        wrote |= seedKey(s, key(publicId, "enabled"), out.enabled);
        wrote |= seedKey(s, key(publicId, "show_on_cards"), out.showOnCards);
        wrote |= seedKey(s, key(publicId, "tz_offset_minutes"), out.tzOffsetMinutes);
    }
    if (wrote)
        config::bumpSettingsGeneration();
    return out;
}

void save(const QString &publicId, const Settings &settings)
{
    if (!util::acceptPublicId(publicId, "epg_config::save"))
        return;
    {
        QSettings s;
        s.setValue(key(publicId, "source"), settings.source);
        s.setValue(key(publicId, "url"), settings.url);
        s.setValue(key(publicId, "refresh_hours"), settings.refreshHours);
        s.setValue(key(publicId, "shift_hours"), settings.shiftHours);
        s.setValue(key(publicId, "enabled"), settings.enabled);
        s.setValue(key(publicId, "show_on_cards"), settings.showOnCards);
        s.setValue(key(publicId, "tz_offset_minutes"), settings.tzOffsetMinutes);
    }
    config::bumpSettingsGeneration();
}

void clear(const QString &publicId)
{
    if (!util::acceptPublicId(publicId, "epg_config::clear"))
        return;
    {
        QSettings s;
        s.remove(iptv::playlist_keys::group(publicId, "epg"));
    }
    config::bumpSettingsGeneration();
}

} // namespace guide::epg_config
