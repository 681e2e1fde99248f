#include "core/net/Timeout.h"

#include "core/net/PlaylistConnection.h"

#include <climits>

namespace net::timeout {

int defaultMsFor(user_agent::Kind kind)
{
    using user_agent::Kind;
    switch (kind) {
    case Kind::Xtream:
    case Kind::Epg:
        return 20000;
    case Kind::Images:
        return 10000;
    case Kind::Player:
        return 0;
    default:
        return 30000;
    }
}

int resolve(user_agent::Kind kind, const QString &publicId)
{
    if (publicId.isEmpty())
        return defaultMsFor(kind);
    return resolveWith(kind, publicId, playlist_connection::read(kind, publicId));
}

int resolveWith(user_agent::Kind kind, const QString &publicId,
                const playlist_connection::KindSettings &settings)
{
    using user_agent::Kind;
    // Only provider traffic has a stored time-out; every other kind keeps its default.
    const bool stored = kind == Kind::Xtream || kind == Kind::Epg || kind == Kind::Images;
    const int seconds = settings.timeoutSeconds;
    if (publicId.isEmpty() || !stored || seconds < 1)
        return defaultMsFor(kind);
    // A value too large for a millisecond count in an int is clamped.
    if (seconds > INT_MAX / 1000)
        return (INT_MAX / 1000) * 1000;
    return seconds * 1000;
}

} // namespace net::timeout
