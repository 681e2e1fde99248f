/*
 * Binds the "cache" group to the shared group templates, which check the identifier and open the
 * store. One field list drives reading, seeding and writing, so a field added there takes part in
 * all three.
 */
#include "core/config/CacheConfig.h"

#include "core/config/PlaylistSettingsGroup.h"

namespace iptv::cache_config {
namespace {

constexpr const char *kGroup = "cache";

// Every stored field of the group, by key name.
constexpr auto kFields = [](auto &settings, auto &&visit) {
    visit("refresh_hours", settings.refreshHours);
    visit("refresh_on_every_open", settings.refreshOnEveryOpen);
    visit("silent_sync", settings.silentSync);
};

namespace group = iptv::playlist_settings_group;

} // namespace

Settings load(const QString &publicId)
{
    return group::load<Settings>(publicId, kGroup, "cache_config::load", kFields);
}

Settings loadOrSeed(const QString &publicId, const Settings &seed)
{
    // With "refresh_hours" missing and a seed of 12, 12 is returned and stored; a later seed of 48
    // then has no effect.
    return group::loadOrSeed(publicId, seed, kGroup, "cache_config::loadOrSeed", kFields);
}

void save(const QString &publicId, const Settings &settings)
{
    group::save(publicId, settings, kGroup, "cache_config::save", kFields);
}

void clear(const QString &publicId)
{
    group::clear(publicId, kGroup, "cache_config::clear");
}

} // namespace iptv::cache_config
