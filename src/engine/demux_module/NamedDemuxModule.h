#pragma once

#include <QByteArrayView>
#include <QString>

namespace player::demux_module {

// The player's own demux module for libVLC 3.0 (NamedDemux.c), built with the
// program and carried in it; the engine folder writes it among its plug-ins
// (network_engine::prepare). A stream named for it (mediaOption()) is read
// only with the demuxer of the container the player's check finds.
QByteArrayView bytes();
// The plug-in folder it belongs in, and the file name libVLC loads it by.
QString category();
QString fileName();
// The media option that names it.
QString mediaOption();
// The name it writes its lines under in libVLC's log.
const char *logName();
// Whether its error line (its format) says the demuxers named for the
// stream's container could not read it, rather than that the stream is
// nothing the player plays.
bool saysUnreadable(const char *format);

} // namespace player::demux_module
