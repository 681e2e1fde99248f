#pragma once

#include <QString>

#include <climits>

// Programme-guide settings of one playlist (group "epg").
namespace guide::epg_config {

struct Settings
{
    QString source = QStringLiteral("internal"); // "internal" or "external"
    QString url;                                 // XMLTV URL of an external guide
    int refreshHours = 6;
    int shiftHours = 0;
    bool enabled = true;
    bool showOnCards = true;
    int tzOffsetMinutes = INT_MIN; // INT_MIN follows the system's zone
};

Settings load(const QString &publicId);
Settings loadOrSeed(const QString &publicId, const Settings &seed);
void save(const QString &publicId, const Settings &settings);
void clear(const QString &publicId);

} // namespace guide::epg_config
