/*
 * Turns stored settings into what libVLC is started and fed with: an engine folder, a log
 * threshold, instance arguments and per-playlist media options. Option lists pass through
 * readParams and writeParams, and a "seeded" flag beside each list tells a saved one from one
 * never saved, for which the built-in list is used. The two build functions normalize each key,
 * drop what the option policy refuses, and format the rest. Settings are opened afresh on each
 * call; the state kept in memory is the log threshold, an atomic, and the engine root override,
 * guarded by a mutex.
 */
#include "engine/config/VlcEngineConfig.h"

#include "core/config/ForcedUserAgents.h"
#include "core/config/PlaylistKeys.h"
#include "core/log/LogCategories.h"
#include "core/net/UserAgent.h"
#include "core/util/HeaderValue.h"
#include "core/util/LogValue.h"
#include "core/util/PublicId.h"
#include "engine/config/MediaOptionPolicy.h"
#include "engine/config/SubtitleAppearanceConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <atomic>

namespace player {
namespace {

const QString kUserAgentKey = QStringLiteral("http-user-agent");
const QString kVersionKey = QStringLiteral("player/vlc_version");
const QString kLogLevelKey = QStringLiteral("player/vlc_log_level");
const QString kGlobalParamsKey = QStringLiteral("player/vlc_global_params");
// Tells a saved list from none at all: with the flag set, even an empty list replaces the built-in
// options.
const QString kGlobalSeededKey = QStringLiteral("player/vlc_global_seeded");
const QString kIpv4SeededKey = QStringLiteral("player/vlc_global_ipv4_seeded");
const QString kIpv4TimeoutKey = QStringLiteral("ipv4-timeout");

// The version text comes from the settings file and becomes part of a path:
// only a plain version number is accepted.
bool isPlainVersion(const QString &version)
{
    static const QRegularExpression pattern(QStringLiteral("^\\d+(\\.\\d+){1,3}$"));
    return pattern.match(version).hasMatch();
}

// -1 until first computed; libVLC's log threads read it.
std::atomic<int> g_logThreshold{-1};

// Maps verbosity to the lowest libVLC severity let through, where debug is 0, notice 2, warning 3
// and error 4. Level 1 gives 4, so errors only; level 2 adds warnings; level 0 gives 99, above
// them all, so nothing passes. Other values, 3 included, let everything through.
int thresholdForLevel(int level)
{
    switch (level) {
    case 0:
        return 99;
    case 1:
        return 4;
    case 2:
        return 3;
    default:
        return 0;
    }
}

// Guards g_rootsOverride; hold it for every read or write of the list.
QMutex g_rootsMutex;
QStringList g_rootsOverride;

// The engine's own "--intf=dummy" stays allowed in a saved list: it names the
// interface that shows nothing, which is what the built-in list asks for.
bool isAllowedEngineOption(const QString &key, const QString &value)
{
    if (key == QLatin1String("intf") && value.trimmed() == QLatin1String("dummy"))
        return true;
    return media_option_policy::isAllowedFromUser(key, value);
}

// A value of blanks alone counts as none: "no-osd" with "  " becomes "--no-osd", while
// "ipv4-timeout" with " 5000 " becomes "--ipv4-timeout=5000".
QString formatInstanceOption(const QString &key, const QString &rawValue)
{
    const QString value = rawValue.trimmed();
    return value.isEmpty() ? QStringLiteral("--") + key
                           : QStringLiteral("--") + key + QLatin1Char('=') + value;
}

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
    return value.isEmpty() ? QLatin1Char(':') + key : QLatin1Char(':') + key + QLatin1Char('=') + value;
}

// Entries whose key normalizes to nothing are skipped, so callers never get a blank key. The key
// itself is returned as stored, which is why callers normalize it again before comparing or
// formatting.
QList<VlcParam> readParams(QSettings &settings, const QString &arrayName)
{
    QList<VlcParam> out;
    const int n = settings.beginReadArray(arrayName);
    for (int i = 0; i < n; ++i) {
        settings.setArrayIndex(i);
        VlcParam p{settings.value(QStringLiteral("key")).toString(),
                   settings.value(QStringLiteral("value")).toString()};
        if (!media_option_policy::normalizedKey(p.key).isEmpty())
            out.append(p);
    }
    settings.endArray();
    return out;
}

void writeParams(QSettings &settings, const QString &arrayName, const QList<VlcParam> &params)
{
    // The old array goes first; otherwise entries of a longer earlier list would stay in the
    // settings behind a shorter new one.
    settings.remove(arrayName);
    settings.beginWriteArray(arrayName);
    int written = 0;
    for (const VlcParam &p : params) {
        if (media_option_policy::normalizedKey(p.key).isEmpty())
            continue;
        // Counts entries written, not entries seen, so blank keys use up no room. With 25 usable
        // entries, indexes 0 to 19 are stored and the last five are dropped.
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

QString VlcEngineConfig::selectedVersion()
{
    const QString stored = QSettings().value(kVersionKey, QString::fromLatin1(kDefaultVersion)).toString();
    // Only the 3.x engines are supported; a 4.x choice from an earlier build
    // falls back to the default.
    if (!isPlainVersion(stored) || stored.startsWith(QLatin1Char('4')))
        return QString::fromLatin1(kDefaultVersion);
    return stored;
}

// The text is stored as given. selectedVersion checks it on every read, so an unusable one leaves
// the default in force.
void VlcEngineConfig::setSelectedVersion(const QString &version)
{
    QSettings settings;
    settings.setValue(kVersionKey, version);
    settings.sync();
}

QStringList VlcEngineConfig::engineRoots()
{
    {
        // The lock covers only the copy of the override; the program's own folders are worked out
        // after it is released.
        QMutexLocker lock(&g_rootsMutex);
        if (!g_rootsOverride.isEmpty())
            return g_rootsOverride;
    }
    const QString exeDir = QCoreApplication::applicationDirPath();
    return {QDir::cleanPath(exeDir + QStringLiteral("/engine")),
            QDir::cleanPath(exeDir + QStringLiteral("/../lib/lumivex-player/engine"))};
}

void VlcEngineConfig::setEngineRootsOverride(const QStringList &roots)
{
    QMutexLocker lock(&g_rootsMutex);
    g_rootsOverride = roots;
}

// Root order does not matter here, since a version found under two roots is listed once; engineDir
// later takes the first root that holds it.
QStringList VlcEngineConfig::availableVersions()
{
    QStringList versions;
    for (const QString &root : engineRoots()) {
        const QStringList folders =
            QDir(root).entryList({QStringLiteral("vlc-*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
        for (const QString &folder : folders) {
            // Drops the four characters of "vlc-": "vlc-3.0.23" gives "3.0.23". A folder such as
            // "vlc-old" then fails the version check.
            const QString version = folder.mid(4);
            if (isPlainVersion(version) && !versions.contains(version))
                versions.append(version);
        }
    }
    // The selected version is listed even when no folder exists for it, so a chooser can still
    // show the current setting.
    const QString selected = selectedVersion();
    if (!versions.contains(selected))
        versions.append(selected);
    // The versions are compared as text, not as numbers, so "3.0.9" comes ahead of "3.0.23" in the
    // reversed list.
    std::sort(versions.begin(), versions.end());
    std::reverse(versions.begin(), versions.end());
    return versions;
}

QString VlcEngineConfig::engineDir(const QString &version)
{
    if (!isPlainVersion(version))
        return {};
    const QString folder = QStringLiteral("/vlc-") + version;
    const QStringList roots = engineRoots();
    for (const QString &root : roots) {
        if (QFileInfo(root + folder).isDir())
            return root + folder;
    }
    // No root holds the version. The path returned names a folder that does not exist, so callers
    // that need a real one must test it, as currentEngineDir does.
    return roots.value(0) + folder;
}

QString VlcEngineConfig::currentEngineDir()
{
    const QString dir = engineDir(selectedVersion());
    return !dir.isEmpty() && QFileInfo(dir).isDir() ? dir : QString();
}

// Unlike currentPluginPath, this does not require the folder to exist; it is empty only for a text
// that is not a plain version.
QString VlcEngineConfig::pluginPath(const QString &version)
{
    const QString dir = engineDir(version);
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/plugins");
}

QString VlcEngineConfig::currentPluginPath()
{
    const QString dir = currentEngineDir();
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/plugins");
}

int VlcEngineConfig::logLevel()
{
    return QSettings().value(kLogLevelKey, 2).toInt();
}

void VlcEngineConfig::setLogLevel(int level)
{
    const int clamped = std::clamp(level, 0, 3);
    QSettings settings;
    settings.setValue(kLogLevelKey, clamped);
    settings.sync();
    // Updates the cache as well as the settings, because logThreshold never goes back to the
    // settings once it has a value. Log threads thus follow the new level without a restart.
    g_logThreshold.store(thresholdForLevel(clamped), std::memory_order_relaxed);
}

int VlcEngineConfig::logThreshold()
{
    // Relaxed order is enough, as the number stands alone and publishes no other data. Every real
    // threshold is 0 or more, so a negative value can only mean not computed yet.
    const int cached = g_logThreshold.load(std::memory_order_relaxed);
    if (cached >= 0)
        return cached;
    const int threshold = thresholdForLevel(logLevel());
    g_logThreshold.store(threshold, std::memory_order_relaxed);
    return threshold;
}

// These options are not written to the settings by being returned; until the user saves a list, a
// changed entry here reaches the engine at its next start.
QList<VlcParam> VlcEngineConfig::defaultGlobalParams()
{
    return {
        {QStringLiteral("ignore-config"), QString()},
        {QStringLiteral("intf"), QStringLiteral("dummy")},
        {QStringLiteral("no-osd"), QString()},
        {QStringLiteral("no-video-title-show"), QString()},
        {QStringLiteral("no-sub-autodetect-file"), QString()},
        {QStringLiteral("no-lua"), QString()},
        {QStringLiteral("no-metadata-network-access"), QString()},
        {QStringLiteral("no-interact"), QString()},
        {QStringLiteral("no-snapshot-preview"), QString()},
        {QStringLiteral("no-http-reconnect"), QString()},
        {kIpv4TimeoutKey, QStringLiteral("5000")},
    };
}

QList<VlcParam> VlcEngineConfig::globalParams()
{
    QSettings settings;
    if (!settings.value(kGlobalSeededKey, false).toBool())
        return defaultGlobalParams();
    QList<VlcParam> params = readParams(settings, kGlobalParamsKey);
    if (!settings.value(kIpv4SeededKey, false).toBool()) {
        // Lists saved before the connect time-out joined the built-in options
        // get it once; a list that names it keeps its own value.
        const bool present = std::any_of(params.cbegin(), params.cend(), [](const VlcParam &p) {
            return media_option_policy::normalizedKey(p.key) == kIpv4TimeoutKey;
        });
        if (!present) {
            params.append({kIpv4TimeoutKey, QStringLiteral("5000")});
            writeParams(settings, kGlobalParamsKey, params);
            qCInfo(lcPlayer).noquote() << QStringLiteral("global params seeded ipv4-timeout=5000");
        }
        // Set whether or not the option had to be added, so a user who removes it later does not
        // get it back on the next read.
        settings.setValue(kIpv4SeededKey, true);
        settings.sync();
    }
    return params;
}

void VlcEngineConfig::setGlobalParams(const QList<VlcParam> &params)
{
    QSettings settings;
    writeParams(settings, kGlobalParamsKey, params);
    // From here on globalParams returns the saved list alone; built-in options missing from it are
    // not merged back in.
    settings.setValue(kGlobalSeededKey, true);
    settings.sync();
}

QStringList VlcEngineConfig::buildInstanceArgs()
{
    QStringList args;
    for (const VlcParam &p : globalParams()) {
        // The policy check and the finished argument use the same normalized key, so what was
        // checked is exactly what libVLC receives. A refused option is logged and skipped while
        // the others still apply.
        const QString key = media_option_policy::normalizedKey(p.key);
        if (!isAllowedEngineOption(key, p.value)) {
            qCWarning(lcPlayer).noquote() << QStringLiteral("engine option refused key=%1")
                                                 .arg(util::logValue(key, util::LogQuotes::WhenNeeded));
            continue;
        }
        args.append(formatInstanceOption(key, p.value));
    }
    args.append(
        SubtitleAppearanceConfig::buildOptions(SubtitleAppearanceConfig::load(), QStringLiteral("--")));
    return args;
}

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
    if (!settings.value(mediaKey(publicId, "seeded"), false).toBool())
        return defaultMediaParams();
    // A saved list stands by itself: if it leaves out "network-caching", no built-in value is
    // filled in.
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

// Builds a playlist's options in list order, but holds the User-Agent back so that it is settled
// once, after the loop, and appears as a single last entry.
QStringList VlcEngineConfig::buildMediaOptions(const QString &publicId)
{
    QStringList out;
    QString userParamAgent;
    for (const VlcParam &p : mediaParams(publicId)) {
        const QString key = media_option_policy::normalizedKey(p.key);
        if (key == kUserAgentKey) {
            // With several User-Agent entries the last one wins, even if it is blank, which then
            // counts as none.
            userParamAgent = optionValue(key, p.value);
            continue;
        }
        if (!media_option_policy::isAllowedFromUser(key, p.value)) {
            qCWarning(lcPlayer).noquote()
                << QStringLiteral("media option refused playlist=%1 key=%2")
                       .arg(publicId, util::logValue(key, util::LogQuotes::WhenNeeded));
            continue;
        }
        out.append(formatOption(key, p.value));
    }

    QString source;
    // The first non-empty agent wins: the forced one, then the playlist's own, then the player
    // default. With "A" forced and "B" saved, the result is ":http-user-agent=A" and the log names
    // the source "forced".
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
    out.append(QStringLiteral(":%1=%2").arg(kUserAgentKey, agent));
    qCDebug(lcNetwork).noquote() << QStringLiteral("user-agent resolved playlist=%1 source=%2 value=%3")
                                        .arg(publicId, source, util::logValue(agent));
    return out;
}

} // namespace player
