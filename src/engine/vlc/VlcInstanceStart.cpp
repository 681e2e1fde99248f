#include "engine/vlc/VlcInstanceStart.h"

#include "engine/config/VlcEngineConfig.h"
#include "engine/vlc/NetworkEngineFolder.h"

#include <QByteArray>
#include <QFileInfo>
#include <QMutex>

#include <algorithm>
#include <mutex>
#include <vector>

namespace player::vlc_instance {
namespace {

// FFmpeg's protocols, which libVLC's "avio" module opens RTMP streams with,
// limited to RTMP's own: FFmpeg would otherwise open any address it knows, a
// local file included.
constexpr const char *kAvioProtocols = "--avio-options={protocol_whitelist=rtmp,rtmps,tcp,tls}";
// libVLC's adaptive module (HLS, DASH) fetches a playlist's parts with an
// HTTP client of its own unless told to use the access modules: told so, its
// every request goes to the player's own access module
// (engine/access_module), like every other module's.
constexpr const char *kAdaptiveThroughAccess = "--adaptive-use-access";

// The plug-in folder set for this process; empty for the system's engine.
QMutex g_pluginPathMutex;
QString g_pluginPath;

QString processPluginPath()
{
    QMutexLocker lock(&g_pluginPathMutex);
    return g_pluginPath;
}

} // namespace

QString engineFolder(QString *error)
{
    QString reason;
    const QString folder = network_engine::folderFor(VlcEngineConfig::currentEngineDir(), &reason);
    if (error)
        *error = reason;
    return folder;
}

QString pluginPath(const QString &engineFolder)
{
    return engineFolder.isEmpty() ? QString() : engineFolder + QStringLiteral("/plugins");
}

void setPluginPathOnce(const QString &pluginPath)
{
    static std::once_flag once;
    if (pluginPath.isEmpty())
        return;
    std::call_once(once, [&] {
        qputenv("VLC_PLUGIN_PATH", pluginPath.toUtf8());
        QMutexLocker lock(&g_pluginPathMutex);
        g_pluginPath = pluginPath;
    });
}

QStringList arguments()
{
    QStringList args = VlcEngineConfig::buildInstanceArgs();
    // No saved option replaces the limit on FFmpeg's protocols.
    args.erase(std::remove_if(args.begin(), args.end(),
                              [](const QString &a) { return a.contains(QLatin1String("avio-options")); }),
               args.end());
    const bool hasHwChoice = std::any_of(args.cbegin(), args.cend(), [](const QString &a) {
        return a.startsWith(QLatin1String("--avcodec-hw"));
    });
    if (!hasHwChoice)
        args.append(QStringLiteral("--avcodec-hw=none"));
    // A picture that reaches the video output after its time is shown, not
    // dropped. A channel of sparse stills (a radio channel with a picture
    // every few seconds) has clock references as far apart, and every still
    // after the first reaches the output seconds after its time: dropped,
    // the channel showed its first still only.
    const bool hasLateChoice = std::any_of(args.cbegin(), args.cend(), [](const QString &a) {
        return a.contains(QLatin1String("drop-late-frames"));
    });
    if (!hasLateChoice)
        args.append(QStringLiteral("--no-drop-late-frames"));
#ifdef Q_OS_MACOS
    // Only the macOS engine knows this option; others refuse the whole list.
    args.append(QStringLiteral("--no-videotoolbox"));
#endif
    args.append(QString::fromLatin1(kAvioProtocols));
    args.append(QString::fromLatin1(kAdaptiveThroughAccess));
    return args;
}

QStringList minimalArguments()
{
    return {QStringLiteral("--intf=dummy"), QString::fromLatin1(kAvioProtocols),
            QString::fromLatin1(kAdaptiveThroughAccess)};
}

QString pluginCacheFile(const QString &pluginPath)
{
    return pluginPath + QStringLiteral("/plugins.dat");
}

libvlc_instance_t *create(const VlcApi &api, const QStringList &givenArgs)
{
    QStringList args = givenArgs;
    // Without a cache of its plug-ins, libVLC opens every one of them (over
    // 300, with their libraries) to read what it offers when its first
    // instance of a process is made, and keeps most of them mapped: about
    // 40 MiB and a third of a second at every start. The engine folder is
    // this program's own, so the first start writes the cache there (libVLC
    // writes it aside and renames it in place) and every later start reads
    // it and opens only the plug-ins it uses. libVLC takes a cached plug-in
    // only while its file keeps the size and time the cache names, and only
    // for files the folder holds.
    const QString pluginPath = processPluginPath();
    if (!pluginPath.isEmpty() && !QFileInfo::exists(pluginCacheFile(pluginPath)))
        args.append(QStringLiteral("--reset-plugins-cache"));
    std::vector<QByteArray> utf8;
    utf8.reserve(args.size());
    std::vector<const char *> argv;
    for (const QString &a : args) {
        utf8.push_back(a.toUtf8());
        argv.push_back(utf8.back().constData());
    }
    return api.libvlc_new(int(argv.size()), argv.empty() ? nullptr : argv.data());
}

} // namespace player::vlc_instance
