#include "engine/vlc/VlcInstanceStart.h"

#include "engine/config/VlcEngineConfig.h"

#include <QByteArray>

#include <algorithm>
#include <mutex>
#include <vector>

namespace player::vlc_instance {

void setPluginPathOnce(const QString &pluginPath)
{
    static std::once_flag once;
    if (pluginPath.isEmpty())
        return;
    std::call_once(once, [&] { qputenv("VLC_PLUGIN_PATH", pluginPath.toUtf8()); });
}

QStringList arguments()
{
    QStringList args = VlcEngineConfig::buildInstanceArgs();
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
    return args;
}

libvlc_instance_t *create(const VlcApi &api, const QStringList &args)
{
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
