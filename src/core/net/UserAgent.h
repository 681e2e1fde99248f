#pragma once

#include "core/net/PlaylistConnection.h"
#include "core/net/Profile.h"

#include <QString>

namespace net::user_agent {

// "<application name>/<version> (<os>; <device>)", computed once per process.
QString defaultApp();
// The product User-Agent for the provider and player kinds; the application
// User-Agent for any other value.
QString defaultFor(Kind kind);
// Forced value, then the playlist's override, then the built-in value. The
// result never holds control characters.
QString resolve(Kind kind, const QString &publicId);

// resolve() with the playlist's connection settings already read (the
// profile factories read them once for User-Agent, time-out and certificates).
QString resolveWith(Kind kind, const QString &publicId, const playlist_connection::KindSettings &settings);

// Label of a kind in trace lines: "api", "epg", "images", "player" or "app".
const char *kindLabel(Kind kind);

} // namespace net::user_agent
