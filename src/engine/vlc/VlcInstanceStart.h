#pragma once

#include "engine/vlc/VlcApi.h"

#include <QString>
#include <QStringList>

// The steps every libVLC instance of this process is made with: the plug-in
// folder set once, the instance arguments, and the call itself.
namespace player::vlc_instance {

// The folder every libVLC of this process is loaded from: the chosen
// engine's, made able to open network streams only (NetworkEngineFolder.h).
// Empty when it cannot be made, with the reason in `error`.
QString engineFolder(QString *error = nullptr);

// The plug-in folder of `engineFolder`.
QString pluginPath(const QString &engineFolder);

// libVLC reads the plug-in folder from the environment when its first
// instance is made. Changing the environment while other threads may read it
// is unsafe, so it is set once per process, before the first instance of an
// engine that loaded. The system's own engine finds its plug-ins itself.
void setPluginPathOnce(const QString &pluginPath);

// The configured options, then the fixed ones.
QStringList arguments();

// The fewest arguments, for an engine that refuses the full list: still
// with the limit on FFmpeg's protocols.
QStringList minimalArguments();

// The file libVLC keeps its list of the plug-ins of `pluginPath` in.
QString pluginCacheFile(const QString &pluginPath);

// libvlc_new with the given arguments; null when the engine refuses them.
// The first instance made with the engine folder's plug-ins writes their
// cache into it when it has none yet.
libvlc_instance_t *create(const VlcApi &api, const QStringList &args);

} // namespace player::vlc_instance
