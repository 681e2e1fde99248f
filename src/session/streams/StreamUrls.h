#pragma once

#include "session/streams/StreamKind.h"
#include "storage/CatalogueRows.h"
#include "storage/ContentRecords.h"
#include "xtreamcodes/records/GeneralInformation.h"
#include "xtreamcodes/urls/StreamUrl.h"

#include <QString>
#include <QStringList>

// Playable addresses of stored rows. The session answers the pages with these;
// they read the playlist's connection settings on every call, so a change of
// host source or stream format applies to the next URL at once.
namespace app::stream_urls {

// What the open playlist is, for building its URLs.
struct PlaylistContext
{
    QString playlistUrl;
    QString publicId;
    xtreamcodes::ServerInfo serverInfo; // the provider's advertised server, may be empty
};

// The endpoint of the playlist URL with its base chosen by the host-source setting.
iptv::stream_url::Endpoint resolvedEndpoint(const PlaylistContext &playlist);

// The row's own URL, else its trimmed direct source, else the provider URL
// built for the kind. Empty when nothing can be built or when the result is
// not a network address (see isNetworkUrl).
QString buildStreamUrl(const PlaylistContext &playlist, const storage::ContentRow &row, StreamKind kind);

// The media options the playlist gave this entry (M3U option lines, "|"
// suffixes): its User-Agent, Referer, cookie and other request headers as
// libVLC options. Only the HTTP request options the player allows from a
// playlist pass; other keys are dropped.
QStringList entryOptions(const storage::M3uChannelRow &entry);

// Whether the player may open the URL: its scheme is one of the network
// stream schemes (net::stream_schemes: http, https, rtsp, rtmp, rtmps, rtp,
// udp, mms or mmsh).
bool isNetworkUrl(const QString &url);

} // namespace app::stream_urls
