/*
 * Ties the "epg" group's fields to the shared group templates, passing each call its own name for
 * the identifier check. Values are stored unchanged, without any range check here.
 */
#include "core/config/EpgConfig.h"

#include "core/config/PlaylistSettingsGroup.h"

namespace guide::epg_config {
namespace {

constexpr const char *kGroup = "epg";

// Every stored field of the group, by key name.
constexpr auto kFields = [](auto &settings, auto &&visit) {
    // These names are the stored keys: renaming one makes existing values unreachable, and the
    // field reads as its fallback.
    visit("source", settings.source);
    visit("url", settings.url);
    visit("refresh_hours", settings.refreshHours);
    visit("shift_hours", settings.shiftHours);
    visit("enabled", settings.enabled);
    visit("show_on_cards", settings.showOnCards);
    // INT_MIN is stored like any other number, which keeps "follow the system" distinct from a
    // real offset of 0.
    visit("tz_offset_minutes", settings.tzOffsetMinutes);
};

namespace group = iptv::playlist_settings_group;

} // namespace

Settings load(const QString &publicId)
{
    return group::load<Settings>(publicId, kGroup, "epg_config::load", kFields);
}

Settings loadOrSeed(const QString &publicId, const Settings &seed)
{
    return group::loadOrSeed(publicId, seed, kGroup, "epg_config::loadOrSeed", kFields);
}

void save(const QString &publicId, const Settings &settings)
{
    group::save(publicId, settings, kGroup, "epg_config::save", kFields);
}

void clear(const QString &publicId)
{
    group::clear(publicId, kGroup, "epg_config::clear");
}

} // namespace guide::epg_config
