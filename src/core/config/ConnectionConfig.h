#pragma once

#include <QString>

// Connection settings of one playlist (group "connection"): stream format,
// host source, User-Agent overrides, time-outs and the certificate policy of
// the provider's hosts.
namespace iptv::connection_config {

struct Settings
{
    QString streamFormat = QStringLiteral("ts"); // "ts", "m3u8" or "compat"
    QString hostSource = QStringLiteral("input");
    QString uaXtream; // empty: no override
    QString uaEpg;
    QString uaImages;
    QString uaPlayer;
    int timeoutXtream = 0; // seconds; 0: built-in
    int timeoutEpg = 0;
    int timeoutImages = 0;
    // Accept invalid TLS certificates from this playlist's provider (API, guide
    // and artwork requests). Off unless the user turns it on for the playlist.
    bool allowInvalidCerts = false;
};

Settings load(const QString &publicId);
// Seeds only "stream_format" and "host_source"; the overrides, time-outs and
// the certificate switch read as load() reads them.
Settings loadOrSeed(const QString &publicId, const Settings &seed);
// Writes the stream format and host source as given; overrides, time-outs and
// the certificate switch are written when set and removed otherwise.
void save(const QString &publicId, const Settings &settings);
void clear(const QString &publicId);

} // namespace iptv::connection_config
