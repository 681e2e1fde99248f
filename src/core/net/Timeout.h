#pragma once

#include "core/net/PlaylistConnection.h"
#include "core/net/Profile.h"

#include <QString>

namespace net::timeout {

// Built-in transfer time-out of a kind in milliseconds (0 for the player).
int defaultMsFor(user_agent::Kind kind);
// The playlist's own time-out (stored in seconds) or the built-in value.
int resolve(user_agent::Kind kind, const QString &publicId);
// resolve() with the playlist's connection settings already read.
int resolveWith(user_agent::Kind kind, const QString &publicId,
                const playlist_connection::KindSettings &settings);

} // namespace net::timeout
