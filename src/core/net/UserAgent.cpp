/*
 * Chooses the User-Agent text for a request from its kind and playlist. The App kind gets the
 * application's own string at once; for the others the first source that is not empty after
 * sanitising wins. Each choice past that shortcut is traced with its source when tracing is on.
 */
#include "core/net/UserAgent.h"

#include "core/config/ForcedUserAgents.h"
#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/net/ClientInfo.h"
#include "core/net/PlaylistConnection.h"
#include "core/util/HeaderValue.h"
#include "core/util/LogValue.h"

#include <QCoreApplication>

namespace net::user_agent {
namespace {

QString productUserAgent()
{
    return QStringLiteral("Lumivex Player (%1)").arg(QLatin1String(logger::kAccountServiceDomain));
}

// The role a forced agent is stored under is the kind's label; the program's own services
// (and anything unknown) have none.
const char *forcedRole(Kind kind)
{
    const char *label = kindLabel(kind);
    // kindLabel answers "app" for any kind outside its four cases, so this one comparison covers
    // them all; a new kind given its own label there would get a role of that name.
    return qstrcmp(label, "app") == 0 ? "" : label;
}

bool tracing()
{
    return logger::backendTraceEnabled() && lcNetwork().isDebugEnabled();
}

void traceResolved(Kind kind, const QString &publicId, const char *source, const QString &value)
{
    // Tested before the line is built, so quoting and formatting cost nothing while tracing is
    // off.
    if (!tracing())
        return;
    // All four values go into one arg() call: a "%1" inside a playlist id or a User-Agent is then
    // left as text and not taken for a placeholder.
    qCDebug(lcNetwork).noquote() << QStringLiteral(
                                        "user-agent resolved kind=%1 playlist=%2 source=%3 value=%4")
                                        .arg(QLatin1String(kindLabel(kind)),
                                             publicId.isEmpty()
                                                 ? QStringLiteral("none")
                                                 : util::logValue(publicId, util::LogQuotes::WhenNeeded),
                                             QLatin1String(source), util::logValue(value));
}

} // namespace

const char *kindLabel(Kind kind)
{
    switch (kind) {
    case Kind::Xtream:
        return "api";
    case Kind::Epg:
        return "epg";
    case Kind::Images:
        return "images";
    case Kind::Player:
        return "player";
    default:
        return "app";
    }
}

QString defaultApp()
{
    // Filled once, thread-safely, by the first caller; later changes of the
    // application name or version do not reach it.
    static const QString value = [] {
        QString name = QCoreApplication::applicationName();
        if (name.isEmpty())
            name = QStringLiteral("LumivexPlayer");
        QString version = QCoreApplication::applicationVersion();
        if (version.isEmpty())
            version = QStringLiteral("1.0.0");
        return util::sanitizeHeaderValue(
            QStringLiteral("%1/%2 (%3; %4)")
                .arg(name, version, QLatin1String(client::osName()), QLatin1String(client::deviceType())));
    }();
    return value;
}

QString defaultFor(Kind kind)
{
    switch (kind) {
    case Kind::Xtream:
    case Kind::Epg:
    case Kind::Images:
    case Kind::Player:
        return productUserAgent();
    default:
        return defaultApp();
    }
}

QString resolve(Kind kind, const QString &publicId)
{
    // Returns before the playlist's settings are read, as they have no bearing on this kind.
    if (kind == Kind::App)
        return defaultApp();
    return resolveWith(kind, publicId, playlist_connection::read(kind, publicId));
}

QString resolveWith(Kind kind, const QString &publicId, const playlist_connection::KindSettings &settings)
{
    if (kind == Kind::App)
        return defaultApp();

    // Sanitised before the test for empty, so a forced value with nothing left after it falls
    // through to the next source instead of being sent blank.
    const QString forced = util::sanitizeHeaderValue(iptv::forced_ua::value(QLatin1String(forcedRole(kind))));
    if (!forced.isEmpty()) {
        traceResolved(kind, publicId, "forced", forced);
        return forced;
    }

    // Without a playlist id the settings belong to no playlist, so an override in them is ignored.
    if (!publicId.isEmpty()) {
        const QString override = util::sanitizeHeaderValue(settings.userAgentOverride);
        if (!override.isEmpty()) {
            traceResolved(kind, publicId, "user-override", override);
            return override;
        }
    }

    const QString builtIn = defaultFor(kind);
    traceResolved(kind, publicId, "default", builtIn);
    return builtIn;
}

} // namespace net::user_agent
