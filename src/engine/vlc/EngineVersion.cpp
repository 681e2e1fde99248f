#include "engine/vlc/EngineVersion.h"

#include "engine/vlc/NetworkEngineFolder.h"
#include "engine/vlc/VlcLibraryLoader.h"

#include <QHash>
#include <QMutex>

#include <memory>

namespace player {

QString engineVersion(const QString &engineDir)
{
    static QMutex mutex;
    static QHash<QString, QString> known;
    QMutexLocker lock(&mutex);
    const auto it = known.constFind(engineDir);
    if (it != known.constEnd())
        return *it;
    QString version;
    // Read from the folder the player loads, never from the engine's own
    // files: a process holds one copy of the core library.
    QString error;
    const QString folder = network_engine::folderFor(engineDir, &error);
    auto api = std::make_unique<VlcApi>();
    if (!folder.isEmpty() && vlc_loader::loadVlcApi(*api, folder.toUtf8()) && api->libvlc_get_version) {
        const char *text = api->libvlc_get_version();
        version = QString::fromUtf8(text ? text : "").section(QLatin1Char(' '), 0, 0);
    }
    known.insert(engineDir, version);
    return version;
}

} // namespace player
