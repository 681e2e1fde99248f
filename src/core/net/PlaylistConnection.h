#pragma once

#include "core/net/Profile.h"

#include <QString>

// Cached reads of a playlist's connection settings for the request profiles.
// They see exactly what iptv::connection_config::load sees, without opening a
// settings object for every request (see config/SettingsReadCache.h).
namespace net::playlist_connection {

// What one request kind takes from a playlist's connection settings.
struct KindSettings
{
    QString userAgentOverride; // empty: none
    int timeoutSeconds = 0;    // as stored; 0 when absent
    bool allowInvalidCerts = false;
};

// Empty or refused identifiers give the defaults without reading anything.
KindSettings read(user_agent::Kind kind, const QString &publicId);

} // namespace net::playlist_connection
