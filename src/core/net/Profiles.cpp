#include "core/net/Profiles.h"

#include "core/net/PlaylistConnection.h"
#include "core/net/Timeout.h"
#include "core/net/UserAgent.h"

namespace net::profiles {
namespace {

// Provider traffic keeps certificate checks on unless the playlist's owner
// allowed invalid certificates for that playlist. Built anew for every request
// from the settings as they are now (read through the settings read cache), so
// a change applies to the next request.
Profile provider(user_agent::Kind kind, const QString &publicId, const char *label)
{
    const playlist_connection::KindSettings settings = playlist_connection::read(kind, publicId);
    Profile p;
    p.kind = kind;
    p.userAgent = user_agent::resolveWith(kind, publicId, settings);
    p.timeoutMs = timeout::resolveWith(kind, publicId, settings);
    p.label = label;
    p.insecureTls = settings.allowInvalidCerts;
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
