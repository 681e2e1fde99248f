#include "engine/vlc/NetworkEngineFolder.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "engine/access_module/RelayAccessModule.h"
#include "engine/demux_module/NamedDemuxModule.h"
#include "engine/vlc/ChosenPlugins.h"
#include "engine/vlc/VlcLibraryLoader.h"
#include "engine/vout_module/DirectOutputModule.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>

#include <dlfcn.h>

namespace player::network_engine {
namespace {

// Raised whenever the rules below change, so a folder made by older rules is
// never reused.
constexpr int kRulesVersion = 3;
// Tests only: every plug-in kept (keepEveryPluginForTesting).
std::atomic<bool> g_keepEveryPlugin{false};
// Tests only: the output module written in place of the built one
// (useOwnOutputForTesting); empty for the built one. Guarded by its mutex.
QMutex g_ownOutputMutex;
QByteArray g_ownOutputForTesting;

QByteArray ownOutputBytes()
{
    QMutexLocker lock(&g_ownOutputMutex);
    return g_ownOutputForTesting.isEmpty() ? vout_module::bytes().toByteArray() : g_ownOutputForTesting;
}

QString baseName(const QString &fileName)
{
    for (const char *suffix : {".so", ".dylib", ".dll"}) {
        const QLatin1String s(suffix);
        if (fileName.endsWith(s))
            return fileName.chopped(s.size());
    }
    return fileName;
}

struct Source
{
    QString core;    // the core library, symbolic links followed
    QString vlc;     // libVLC itself, symbolic links followed
    QString plugins; // the plug-in folder
};

// The folder of a library the loader finds by name, without keeping it:
// the system's core library is asked where it is, then let go again, before
// the copy of it is loaded.
QString systemLibraryFolder(const char *name, const char *symbol)
{
    void *handle = ::dlopen(name, RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        return {};
    QString folder;
    Dl_info info{};
    if (void *address = ::dlsym(handle, symbol); address && ::dladdr(address, &info) && info.dli_fname)
        folder = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalPath();
    ::dlclose(handle);
    return folder;
}

Source sourceOf(const QString &engineDir)
{
    QString folder = engineDir;
    QString plugins = engineDir + QStringLiteral("/plugins");
    if (engineDir.isEmpty()) {
        // Asked once, before any copy is loaded: a copy loaded answers to
        // the same name.
        static const QString system =
            systemLibraryFolder(vlc_loader::coreLibraryName(), "libvlc_InternalCreate");
        folder = system;
        // libVLC looks for its plug-ins in "vlc/plugins" beside its core.
        plugins = folder + QStringLiteral("/vlc/plugins");
    }
    if (folder.isEmpty())
        return {};
    const QString core = QFileInfo(folder + QLatin1Char('/') + QLatin1String(vlc_loader::coreLibraryName()))
                             .canonicalFilePath();
    const QString vlc = QFileInfo(folder + QLatin1Char('/') + QLatin1String(vlc_loader::vlcLibraryName()))
                            .canonicalFilePath();
    return {core, vlc, QFileInfo(plugins).isDir() ? QFileInfo(plugins).canonicalFilePath() : QString()};
}

// The player's own video output is built for libVLC 3.0's plug-in interface,
// whose core library is libvlccore.so.9; another engine gets none.
bool takesOwnOutput(const Source &source)
{
    return QFileInfo(source.core).fileName().startsWith(QLatin1String("libvlccore.so.9"));
}

// The name of the folder made from a source: it changes when the source's
// core library does (an update), the rules do or the player's own output
// module does.
QString folderKey(const Source &source)
{
    const QFileInfo core(source.core);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QStringLiteral("%1\n%2\n%3\n%4\n%5\n%6")
                     .arg(g_keepEveryPlugin.load() ? QStringLiteral("all") : QString::number(kRulesVersion))
                     .arg(source.core, source.vlc, source.plugins)
                     .arg(core.size())
                     .arg(core.lastModified().toMSecsSinceEpoch())
                     .toUtf8());
    if (takesOwnOutput(source)) {
        hash.addData(QCryptographicHash::hash(ownOutputBytes(), QCryptographicHash::Sha256));
        hash.addData(QCryptographicHash::hash(demux_module::bytes(), QCryptographicHash::Sha256));
        hash.addData(QCryptographicHash::hash(access_module::bytes(), QCryptographicHash::Sha256));
    }
    return QString::fromLatin1(hash.result().toHex().left(24));
}

bool writeOwnPlugin(const QString &categoryFolder, const QString &fileName, QByteArrayView bytes)
{
    if (!QDir().mkpath(categoryFolder))
        return false;
    QFile file(categoryFolder + QLatin1Char('/') + fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush();
}

// Mirrors one plug-in category: a folder of links to its chosen plug-ins,
// never a link to the whole folder, which would bring along any plug-in an
// update of the engine adds to it. A category of which nothing is chosen
// (and to which nothing is added) is left out whole.
bool mirrorCategory(const QFileInfo &category, const QString &target, bool addsPlugins, bool ownModules)
{
    const QFileInfoList files =
        QDir(category.filePath()).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    const bool keepsAny = std::any_of(files.cbegin(), files.cend(), [&](const QFileInfo &f) {
        return !f.isDir() && keepsPlugin(category.fileName(), f.fileName(), ownModules);
    });
    if (!keepsAny && !addsPlugins)
        return true;
    if (!QDir().mkdir(target))
        return false;
    for (const QFileInfo &f : files) {
        // Plug-ins lie one level down; a deeper folder is left out rather
        // than trusted, as libVLC would look into it too.
        if (f.isDir() || !keepsPlugin(category.fileName(), f.fileName(), ownModules))
            continue;
        if (!QFile::link(f.canonicalFilePath(), target + QLatin1Char('/') + f.fileName()))
            return false;
    }
    return true;
}

bool build(const Source &source, const QString &target, QString *error)
{
    if (!QDir().mkpath(target + QStringLiteral("/plugins"))) {
        *error = QStringLiteral("cannot create %1").arg(target);
        return false;
    }
    // A copy, not a link: libVLC finds its plug-in folder from the file its
    // core library was mapped from, which a link would lead back to.
    if (!QFile::copy(source.core, target + QLatin1Char('/') + QLatin1String(vlc_loader::coreLibraryName())) ||
        !QFile::link(source.vlc, target + QLatin1Char('/') + QLatin1String(vlc_loader::vlcLibraryName()))) {
        *error = QStringLiteral("cannot place the engine's libraries");
        return false;
    }
    const bool ownOutput = takesOwnOutput(source);
    const QFileInfoList entries =
        QDir(source.plugins).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString to = target + QStringLiteral("/plugins/") + entry.fileName();
        bool placed = true;
        if (entry.isDir())
            placed = mirrorCategory(entry, to,
                                    ownOutput && (entry.fileName() == vout_module::category() ||
                                                  entry.fileName() == demux_module::category() ||
                                                  entry.fileName() == access_module::category()),
                                    ownOutput);
        // The system's plug-in cache names files this folder may lack; the
        // folder's own is written by its first engine start
        // (vlc_instance::create).
        else if (keepsPlugin(QString(), entry.fileName(), ownOutput) &&
                 entry.fileName() != QLatin1String("plugins.dat"))
            placed = QFile::link(entry.canonicalFilePath(), to);
        if (!placed) {
            *error = QStringLiteral("cannot place plug-in %1").arg(entry.fileName());
            return false;
        }
    }
    // libVLC's own "vmem" output stays beside it and runs whenever the
    // player's refuses a picture format.
    if (ownOutput && !writeOwnPlugin(target + QStringLiteral("/plugins/") + vout_module::category(),
                                     vout_module::fileName(), ownOutputBytes())) {
        *error = QStringLiteral("cannot place plug-in %1").arg(vout_module::fileName());
        return false;
    }
    // The player's own demux module, which the streams it relays are named
    // for: libVLC probes no demuxer on a provider's bytes for them.
    if (ownOutput && !writeOwnPlugin(target + QStringLiteral("/plugins/") + demux_module::category(),
                                     demux_module::fileName(), demux_module::bytes())) {
        *error = QStringLiteral("cannot place plug-in %1").arg(demux_module::fileName());
        return false;
    }
    // The player's own access module for http and https, in place of
    // libVLC's: the engine reads the web only through the player's reader.
    if (ownOutput && !writeOwnPlugin(target + QStringLiteral("/plugins/") + access_module::category(),
                                     access_module::fileName(), access_module::bytes())) {
        *error = QStringLiteral("cannot place plug-in %1").arg(access_module::fileName());
        return false;
    }
    return true;
}

} // namespace

void keepEveryPluginForTesting(bool keep)
{
    g_keepEveryPlugin.store(keep);
}

void useOwnOutputForTesting(const QByteArray &bytes)
{
    QMutexLocker lock(&g_ownOutputMutex);
    g_ownOutputForTesting = bytes;
}

bool keepsPlugin(const QString &category, const QString &fileName, bool ownModules)
{
    if (g_keepEveryPlugin.load())
        return true;
    return chosen_plugins::chosen(category, baseName(fileName), ownModules);
}

QString prepare(const QString &engineDir, const QString &root, QString *error)
{
    const Source source = sourceOf(engineDir);
    if (source.core.isEmpty() || source.vlc.isEmpty() || source.plugins.isEmpty()) {
        *error = QStringLiteral("engine libraries or plug-ins not found");
        return {};
    }
    const QString folder = root + QLatin1Char('/') + folderKey(source);
    if (QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(vlc_loader::coreLibraryName())))
        return folder;
    // Made aside and moved in place at once: another start of the player
    // never sees half a folder.
    const QString part = folder + QStringLiteral(".part-%1").arg(QCoreApplication::applicationPid());
    QDir(part).removeRecursively();
    if (!build(source, part, error)) {
        QDir(part).removeRecursively();
        return {};
    }
    if (!QDir().rename(part, folder)) {
        QDir(part).removeRecursively();
        if (!QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(vlc_loader::coreLibraryName()))) {
            *error = QStringLiteral("cannot move %1 in place").arg(folder);
            return {};
        }
    }
    return folder;
}

QString folderFor(const QString &engineDir, QString *error)
{
    static QMutex mutex;
    static QHash<QString, QString> made;
    // Where the first folder was made: libVLC looks for its plug-ins where
    // its core library was loaded from, for the life of the process, so the
    // folders of this process stay there (the same engine, under another
    // name, is the same folder), and one removed meanwhile (a cache cleared)
    // is made again in the same place.
    static QString root;
    QMutexLocker lock(&mutex);
    if (const auto it = made.constFind(engineDir);
        it != made.constEnd() &&
        QFileInfo::exists(*it + QLatin1Char('/') + QLatin1String(vlc_loader::coreLibraryName())))
        return *it;
    if (root.isEmpty()) {
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        if (cache.isEmpty()) {
            *error = QStringLiteral("no cache folder");
            return {};
        }
        root = cache + QStringLiteral("/engine");
    }
    const QString folder = prepare(engineDir, root, error);
    if (!folder.isEmpty()) {
        qCInfo(lcPlayer).noquote() << QStringLiteral("network engine folder=%1 source=%2")
                                          .arg(util::logValue(folder), engineDir.isEmpty()
                                                                           ? QStringLiteral("system")
                                                                           : util::logValue(engineDir));
        made.insert(engineDir, folder);
    }
    return folder;
}

} // namespace player::network_engine
