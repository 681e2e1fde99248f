/*
 * Keeps one User-Agent per request role in the settings. store() cleans all four values and writes
 * or removes each key, and value() reads a single role through the shared read cache and cleans it
 * again.
 */
#include "core/config/ForcedUserAgents.h"

#include "core/config/SettingsReadCache.h"
#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/util/HeaderValue.h"
#include "core/util/LogValue.h"

#include <QSettings>

namespace iptv::forced_ua {
namespace {

QString roleKey(const QString &role)
{
    return QStringLiteral("lumivex/forced_ua/%1").arg(role);
}

} // namespace

void store(const Set &set)
{
    const std::pair<const char *, const QString *> roles[] = {
        {"api", &set.api}, {"epg", &set.epg}, {"images", &set.images}, {"player", &set.player}};
    QStringList summaries;
    {
        QSettings s;
        for (const auto &[role, field] : roles) {
            const QString name = QLatin1String(role);
            // The second trim is needed because cleaning can expose a blank, as when a control
            // character stood before a space.
            const QString v = util::sanitizeHeaderValue(field->trimmed()).trimmed();
            if (v.isEmpty()) {
                s.remove(roleKey(name));
                summaries << QStringLiteral("%1=<none>").arg(name);
            } else {
                s.setValue(roleKey(name), v);
                summaries << QStringLiteral("%1=%2").arg(name, util::logValue(v));
            }
        }
    }
    if (logger::backendTraceEnabled() && lcNetwork().isDebugEnabled()) {
        // Each pass of the loop adds exactly one summary, so the four indexes exist and follow the
        // order of the roles table. The single arg() call keeps a "%1" inside a value from being
        // substituted.
        qCDebug(lcNetwork).noquote() << QStringLiteral("forced user-agents stored %1 %2 %3 %4")
                                            .arg(summaries[0], summaries[1], summaries[2], summaries[3]);
    }
}

QString value(const QString &role)
{
    if (role.isEmpty())
        return {};
    // A value put into the settings by hand is cleaned as well: every reader
    // sends it as a header.
    return util::sanitizeHeaderValue(config::cachedSetting(roleKey(role)).toString());
}

void clear()
{
    {
        QSettings s;
        s.remove(QStringLiteral("lumivex/forced_ua"));
    }
}

} // namespace iptv::forced_ua
