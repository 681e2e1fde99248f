#include "core/net/Profiles.h"

#include "core/config/SettingsReadCache.h"
#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/net/PlaylistConnection.h"
#include "core/net/Timeout.h"
#include "core/net/UserAgent.h"

#include <QHash>
#include <QMutex>
#include <QPair>

namespace net::profiles {
namespace {

// Profiles as built for the current settings epoch. The image cache asks for
// the same profile for every image of a scrolling grid; anything that may have
// changed the settings starts a new epoch, so a change still applies to the
// next request. Skipped while resolution traces are on, which are written per
// resolution.
struct ProfileCache
{
    QMutex mutex;
    quint64 epoch = 0;
    QHash<QPair<int, QString>, Profile> profiles;
};

ProfileCache &profileCache()
{
    static ProfileCache c;
    return c;
}

bool tracing()
{
    return logger::backendTraceEnabled() && lcNetwork().isDebugEnabled();
}

template <typename Build> Profile cached(user_agent::Kind kind, const QString &publicId, Build build)
{
    if (tracing())
        return build();
    const quint64 epoch = config::settingsEpoch();
    const QPair<int, QString> key(int(kind), publicId);
    ProfileCache &c = profileCache();
    {
        QMutexLocker lock(&c.mutex);
        if (c.epoch == epoch) {
            const auto it = c.profiles.constFind(key);
            if (it != c.profiles.constEnd())
                return it.value();
        }
    }
    const Profile p = build();
    QMutexLocker lock(&c.mutex);
    if (c.epoch != epoch) {
        c.profiles.clear();
        c.epoch = epoch;
    }
    c.profiles.insert(key, p);
    return p;
}

// Provider traffic keeps certificate checks on unless the playlist's owner
// allowed invalid certificates for that playlist.
Profile buildProvider(user_agent::Kind kind, const QString &publicId, const char *label)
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

Profile provider(user_agent::Kind kind, const QString &publicId, const char *label)
{
    return cached(kind, publicId, [&] { return buildProvider(kind, publicId, label); });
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
    return cached(user_agent::Kind::Player, publicId, [&] {
        Profile p;
        p.kind = user_agent::Kind::Player;
        p.userAgent = user_agent::resolve(user_agent::Kind::Player, publicId);
        p.timeoutMs = timeout::defaultMsFor(user_agent::Kind::Player);
        p.label = "net.player";
        p.insecureTls = false;
        return p;
    });
}

} // namespace net::profiles
