#pragma once

#include "engine/config/VlcParam.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace player {

// Where the libVLC engine lives, which version is in use, how verbose its log
// is, which options the engine instance is created with and which options
// every media of a playlist is opened with. Static functions only: everything
// lives in the settings store and is read anew on every call, so a change in
// the settings takes effect at the next engine start or the next play. The one
// piece of state is the cached log threshold, read on libVLC's log threads.
class VlcEngineConfig
{
public:
    VlcEngineConfig() = delete;

    // Most options kept per list; later ones are dropped on saving.
    static constexpr int kMaxParams = 20;
    static constexpr const char *kDefaultVersion = "3.0.23";

    // The selected engine version: the stored one when it is a plain version
    // number ("3.0.23": two to four dot-separated runs of digits) not of the
    // unsupported 4.x line, else the default.
    static QString selectedVersion();
    static void setSelectedVersion(const QString &version);
    // Versions of the "vlc-<version>" folders found in the engine roots, the
    // selected one always among them, in descending character order.
    static QStringList availableVersions();

    // The folder of an engine version ("vlc-<version>" under the engine root
    // that holds it, else under the first root); empty for a version text
    // that is not a plain version number.
    static QString engineDir(const QString &version);
    // The selected version's folder when it exists; empty otherwise, which
    // means the system's own libVLC, loaded by name.
    static QString currentEngineDir();
    static QString pluginPath(const QString &version);
    // The plug-in folder of currentEngineDir; empty with the system libVLC.
    static QString currentPluginPath();

    // The folders searched for engine versions: "engine" beside the program,
    // then "lib/lumivex-player/engine" of the installation prefix.
    static QStringList engineRoots();
    // Replaces the searched folders (tests, benchmarks); an empty list
    // restores the program's own.
    static void setEngineRootsOverride(const QStringList &roots);

    // Engine log verbosity 0..3 and the lowest libVLC severity passed on.
    static int logLevel();
    static void setLogLevel(int level);
    static int logThreshold();

    static QList<VlcParam> defaultGlobalParams();
    // The options the engine instance is created with: the built-in list
    // until the user saved one, then the saved list.
    static QList<VlcParam> globalParams();
    static void setGlobalParams(const QList<VlcParam> &params);
    // "--key[=value]" for each engine option the user may set, then the
    // subtitle appearance options.
    static QStringList buildInstanceArgs();

    // The built-in media options: network and live caching, the player User-Agent.
    static QList<VlcParam> defaultMediaParams();
    // The playlist's saved media options, or the built-in ones before the
    // user saved a list (and for an empty or refused identifier).
    static QList<VlcParam> mediaParams(const QString &publicId);
    static void setMediaParams(const QString &publicId, const QList<VlcParam> &params);

    // The option strings ":key=value" for a stream of the playlist, ending in
    // the resolved ":http-user-agent=…". Options that could make libVLC write
    // streams, run scripts or load interfaces are refused.
    static QStringList buildMediaOptions(const QString &publicId);
};

} // namespace player
