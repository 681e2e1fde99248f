/*
 * Keeps each playlist's media options in QSettings and turns them into option strings for libVLC.
 * setMediaParams writes the list and then a "seeded" flag; mediaParams reads the list back if that
 * flag is set and otherwise gives the built-in one. buildMediaOptions starts from mediaParams,
 * drops refused keys and adds the User-Agent it resolved as the last entry. Values are stored as
 * typed, and keys with their prefixes; both are cleaned when the strings are built.
 */
#include "player/engine/config/VlcEngineConfig.h"

#include "core/config/ForcedUserAgents.h"
#include "core/config/PlaylistKeys.h"
#include "core/log/LogCategories.h"
#include "core/net/UserAgent.h"
#include "core/util/HeaderValue.h"
#include "core/util/LogValue.h"
#include "core/util/PublicId.h"
#include "player/engine/config/MediaOptionPolicy.h"

#include <QSettings>

namespace player {
namespace {

const QString kUserAgentKey = QStringLiteral("http-user-agent");

// A header value typed by the user could otherwise end its header line and
// add another one to every request of the stream.
QString optionValue(const QString &key, const QString &value)
{
    return media_option_policy::isHeaderOption(key) ? util::sanitizeHeaderValue(value).trimmed()
                                                    : value.trimmed();
}

// ":key" or ":key=value" for libVLC.
QString formatOption(const QString &key, const QString &rawValue)
{
    const QString value = optionValue(key, rawValue);
    // The key must come normalized, as the colon is added here. An empty value leaves the bare
    // switch: "no-audio" gives ":no-audio", while "live-caching" with 1500 gives
    // ":live-caching=1500".
    return value.isEmpty() ? QLatin1Char(':') + key : QLatin1Char(':') + key + QLatin1Char('=') + value;
}

QList<VlcParam> readParams(QSettings &settings, const QString &arrayName)
{
    QList<VlcParam> out;
    const int n = settings.beginReadArray(arrayName);
    for (int i = 0; i < n; ++i) {
        settings.setArrayIndex(i);
        VlcParam p{settings.value(QStringLiteral("key")).toString(),
                   settings.value(QStringLiteral("value")).toString()};
        // A key of blanks or prefixes alone, such as "--", names no option.
        if (!media_option_policy::normalizedKey(p.key).isEmpty())
            out.append(p);
    }
    settings.endArray();
    return out;
}

void writeParams(QSettings &settings, const QString &arrayName, const QList<VlcParam> &params)
{
    // Without this, entries of a longer old list would stay in the store behind a shorter new one.
    settings.remove(arrayName);
    settings.beginWriteArray(arrayName);
    int written = 0;
    for (const VlcParam &p : params) {
        if (media_option_policy::normalizedKey(p.key).isEmpty())
            continue;
        // Counts the entries written, so skipped ones use up no place and the indexes run without
        // gaps from 0 to at most 19.
        if (written >= VlcEngineConfig::kMaxParams)
            break;
        settings.setArrayIndex(written++);
        settings.setValue(QStringLiteral("key"), p.key.trimmed());
        settings.setValue(QStringLiteral("value"), p.value);
    }
    settings.endArray();
}

QString mediaKey(const QString &publicId, const char *name)
{
    return iptv::playlist_keys::key(publicId, "media", name);
}

} // namespace

QList<VlcParam> VlcEngineConfig::defaultMediaParams()
{
    return {
        {QStringLiteral("network-caching"), QStringLiteral("1500")},
        {QStringLiteral("live-caching"), QStringLiteral("1500")},
        {kUserAgentKey, net::user_agent::defaultFor(net::user_agent::Kind::Player)},
    };
}

QList<VlcParam> VlcEngineConfig::mediaParams(const QString &publicId)
{
    if (!util::acceptPublicId(publicId, "VlcEngineConfig::mediaParams"))
        return defaultMediaParams();
    QSettings settings;
    // Tells a list the user saved empty, which stays empty, from one never saved.
    if (!settings.value(mediaKey(publicId, "seeded"), false).toBool())
        return defaultMediaParams();
    return readParams(settings, mediaKey(publicId, "params"));
}

void VlcEngineConfig::setMediaParams(const QString &publicId, const QList<VlcParam> &params)
{
    if (!util::acceptPublicId(publicId, "VlcEngineConfig::setMediaParams"))
        return;
    QSettings settings;
    writeParams(settings, mediaKey(publicId, "params"), params);
    settings.setValue(mediaKey(publicId, "seeded"), true);
    settings.sync();
}

QStringList VlcEngineConfig::buildMediaOptions(const QString &publicId)
{
    QStringList out;
    QString userParamAgent;
    for (const VlcParam &p : mediaParams(publicId)) {
        const QString key = media_option_policy::normalizedKey(p.key);
        if (key == kUserAgentKey) {
            // Held back from the list to be weighed against the forced agent below; of several
            // such entries the last one counts.
            userParamAgent = optionValue(key, p.value);
            continue;
        }
        if (!media_option_policy::isAllowedFromUser(key)) {
            qCWarning(lcPlayer).noquote() << QStringLiteral("media option refused playlist=%1 key=%2")
                                                 .arg(publicId, util::logValue(key));
            continue;
        }
        out.append(formatOption(key, p.value));
    }

    QString source;
    // The forced agent wins over the user's, and the built-in one serves when both are empty after
    // trimming.
    QString agent = optionValue(kUserAgentKey, iptv::forced_ua::value(QStringLiteral("player")));
    if (!agent.isEmpty()) {
        source = QStringLiteral("forced");
    } else if (!userParamAgent.isEmpty()) {
        agent = userParamAgent;
        source = QStringLiteral("user-param");
    } else {
        agent = net::user_agent::defaultFor(net::user_agent::Kind::Player);
        source = QStringLiteral("default");
    }
    // Both texts go in by one arg call, so a "%1" or "%2" inside the agent is left as it is.
    out.append(QStringLiteral(":%1=%2").arg(kUserAgentKey, agent));
    qCDebug(lcNetwork).noquote() << QStringLiteral("user-agent resolved playlist=%1 source=%2 value=\"%3\"")
                                        .arg(publicId, source, agent);
    return out;
}

} // namespace player
