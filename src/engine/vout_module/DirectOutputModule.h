#pragma once

#include <QByteArrayView>
#include <QString>

namespace player::vout_module {

// The player's own video output module for libVLC 3.0 (DirectPictureOutput.c),
// built with the program and carried in it; the engine folder writes it among
// its plug-ins (network_engine::prepare).
QByteArrayView bytes();
// The plug-in folder it belongs in, and the file name libVLC loads it by.
QString category();
QString fileName();

} // namespace player::vout_module
