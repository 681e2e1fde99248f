#include "core/net/Profiles.h"

#include "core/net/PlaylistConnection.h"
#include "core/net/Timeout.h"
#include "core/net/UserAgent.h"

namespace net::profiles {
namespace {

// Provider traffic keeps certificate checks on unless the playlist's owner
// allowed invalid certificates for that playlist.
Profile provider(user_agent::Kind kind, const QString &publicId, const char *label)
{
    Profile p;
    p.kind = kind;
    p.userAgent = user_agent::resolve(kind, publicId);
    p.timeoutMs = timeout::resolve(kind, publicId);
    p.label = label;
    p.insecureTls = playlist_connection::allowInvalidCerts(publicId);
    return p;
}

} // namespace

Profile app()
{
    Profile p;
    p.kind = user_agent::Kind::App;
    p.userAgent = user_agent::resolve(user_agent::Kind::App, QString());
    p.timeoutMs = timeout::defaultMsFor(user_agent::Kind::App);
    p.label = "net.app";
    p.insecureTls = false;
    return p;
}

Profile xtream(const QString &publicId)
{
    return provider(user_agent::Kind::Xtream, publicId, "net.xtream");
}

Profile epg(const QString &publicId)
{
    return provider(user_agent::Kind::Epg, publicId, "net.epg");
}

Profile images(const QString &publicId)
{
    return provider(user_agent::Kind::Images, publicId, "net.images");
}

Profile player(const QString &publicId)
{
    Profile p;
    p.kind = user_agent::Kind::Player;
    p.userAgent = user_agent::resolve(user_agent::Kind::Player, publicId);
    p.timeoutMs = timeout::defaultMsFor(user_agent::Kind::Player);
    p.label = "net.player";
    p.insecureTls = false;
    return p;
}

} // namespace net::profiles
