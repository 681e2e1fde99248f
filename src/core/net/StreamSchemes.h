#pragma once

#include <QString>
#include <QUrl>

// The network schemes a stream address may use, and for each what libVLC 3
// may do with a server's redirect from it. libVLC follows a redirect to any
// address it can open, a local file included. An http or https stream is
// read by the player's own relay (StreamRelay.h), which follows the redirects
// itself, so the engine never meets one; an address of another scheme whose
// access follows redirects (mms, mmsh) is opened only after the redirect
// check (RedirectCheck.h) has followed them, and an address of a scheme not
// listed here is not opened at all. The one list the playlist rules and the
// player read.
namespace net::stream_schemes {

enum class Redirects {
    // libVLC may follow a redirect from it: the check follows them first,
    // asking as HTTP does.
    Checked,
    // libVLC follows no redirect from it off the network.
    None,
};

struct Scheme
{
    const char *name;
    Redirects redirects;
};

// The table, with why each scheme sits where it does.
inline constexpr Scheme kSchemes[] = {
    // libVLC's http and https accesses follow every 3xx answer with a
    // Location, to any scheme.
    {"http", Redirects::Checked},
    {"https", Redirects::Checked},
    // Microsoft Media over HTTP: libVLC's MMS access sends an HTTP GET and
    // follows the answer's redirect like the http access does.
    {"mmsh", Redirects::Checked},
    // libVLC tries MMS over TCP and UDP first, then MMS over HTTP at the same
    // address, redirects followed: checked as HTTP, and opened as mmsh, the
    // one way that was checked.
    {"mms", Redirects::Checked},
    // libVLC 3's RTSP accesses follow no redirect (Real RTSP refuses one,
    // SAT>IP has none); live555, where built in, only to another rtsp address.
    {"rtsp", Redirects::None},
    // RTMP's connect answers name no other address to open.
    {"rtmp", Redirects::None},
    {"rtmps", Redirects::None},
    // Datagrams received: nothing is asked, nothing answers.
    {"rtp", Redirects::None},
    {"udp", Redirects::None},
};

// The table's entry for a scheme (any case), or null when it is not a
// network stream scheme.
const Scheme *find(const QString &scheme);

// Whether the address is valid and its scheme is in the table.
bool isNetworkStream(const QUrl &url);

// Whether the address names one of MMS's schemes (mms, mmsh, mmst, mmsu),
// which a playlist may name but the engine does not play.
bool isMms(const QUrl &url);

// Whether the check follows the redirects of the address's scheme.
bool isChecked(const QUrl &url);

// The address the check asks for a checked address: an mms or mmsh address
// as the HTTP request libVLC's MMS access sends; http and https as they are.
QUrl checkRequestUrl(const QUrl &url);

// The address libVLC is handed once the check has settled `url`: an mms
// address opens as mmsh (its HTTP form was checked, not MMS over TCP).
QUrl engineUrl(const QUrl &url);

} // namespace net::stream_schemes
