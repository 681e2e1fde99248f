#pragma once

#include "engine/vlc/VlcApi.h"

#include <QString>
#include <QStringList>

// The steps every libVLC instance of this process is made with: the plug-in
// folder set once, the instance arguments, and the call itself.
namespace player::vlc_instance {

// libVLC reads the plug-in folder from the environment when its first
// instance is made. Changing the environment while other threads may read it
// is unsafe, so it is set once per process, before the first instance of an
// engine that loaded. The system's own engine finds its plug-ins itself.
void setPluginPathOnce(const QString &pluginPath);

// The configured options, then the fixed ones.
QStringList arguments();

// libvlc_new with the given arguments; null when the engine refuses them.
libvlc_instance_t *create(const VlcApi &api, const QStringList &args);

} // namespace player::vlc_instance
