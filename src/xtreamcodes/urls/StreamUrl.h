#pragma once

#include "xtreamcodes/records/GeneralInformation.h"

#include <QString>

// The URLs the player opens for a provider playlist (live channels, movies,
// series episodes), built from the playlist's own URL and, optionally, the
// base host the provider announces in its account information.
namespace iptv::stream_url {

// The provider endpoint read from a playlist URL.
struct Endpoint
{
    QString base;       // "scheme://host[:port]", scheme in lower case, no trailing slash
    QString username;   // the playlist URL's "username" query value
    QString password;   // the playlist URL's "password" query value
    bool valid = false; // base, username and password all non-empty
};

// "scheme://host[:port]"; the port is left out below 1 and when it is the
// scheme's default (80 for http, 443 for https). Empty without scheme or host.
QString formatBase(const QString &scheme, const QString &host, int port);
// Trimmed; empty gives "mp4", one leading dot is removed.
QString normalizeExtension(const QString &extension);

// Endpoint of a playlist URL; an unusable URL gives an invalid endpoint and one warning line.
Endpoint endpointFromPlaylistUrl(const QString &playlistUrl);
// The playlist URL's host and port as http or https, whatever its own scheme.
QString inputBaseHttp(const QString &playlistUrl);
QString inputBaseHttps(const QString &playlistUrl);
QString inputScheme(const QString &playlistUrl);
// Bases announced by the provider's server information (its url is a bare host name).
QString apiBaseHttp(const xtreamcodes::ServerInfo &serverInfo);
QString apiBaseHttps(const xtreamcodes::ServerInfo &serverInfo);
bool hostsEqual(const QString &a, const QString &b);
// The base chosen by a host mode ("api", "api_http", "api_https", "input_http",
// "input_https"), falling back to the playlist's own base, then the API bases.
QString resolveBaseHost(const QString &mode, const QString &playlistUrl,
                        const xtreamcodes::ServerInfo &serverInfo);

// Stream URLs; empty for an id of 0 or below or an invalid endpoint. User name
// and password are percent-encoded as path segments, so any character in them
// keeps the URL playable.
QString buildLive(const Endpoint &endpoint, const QString &format, int streamId);
QString buildMovie(const Endpoint &endpoint, int streamId, const QString &extension);
QString buildEpisode(const Endpoint &endpoint, int episodeId, const QString &extension);

} // namespace iptv::stream_url
