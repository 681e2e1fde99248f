#pragma once

#include <QString>

// Content-cache settings of one playlist (group "cache").
namespace iptv::cache_config {

struct Settings
{
    int refreshHours = 24;
    bool refreshOnEveryOpen = false;
    bool silentSync = false;
};

Settings load(const QString &publicId);
Settings loadOrSeed(const QString &publicId, const Settings &seed);
void save(const QString &publicId, const Settings &settings);
void clear(const QString &publicId);

} // namespace iptv::cache_config
