#pragma once

#include <QByteArrayView>
#include <QString>

namespace player::access_module {

// The player's own access module for http and https in libVLC 3.0
// (RelayAccess.c), built with the program and carried in it; the engine
// folder writes it among its plug-ins (network_engine::prepare) in place of
// libVLC's own http and https modules.
QByteArrayView bytes();
// The plug-in folder it belongs in, and the file name libVLC loads it by.
QString category();
QString fileName();
// The name it writes its lines under in libVLC's log.
const char *logName();
// Hands the player's reader to the module in the plug-in folder
// `pluginPath`, once its engine has started (the module's libVLC core is the
// engine's own then). False when the folder holds no such module.
bool attachReader(const QString &pluginPath);

} // namespace player::access_module
