#pragma once

#include "session/m3u/Playlist.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

namespace playlist {

// The longest name an entry keeps: its title, its name beside the title and
// its group (the bound of a provider's names and a guide's titles). A line
// may hold a megabyte; a longer name is cut as it is read, with a warning.
inline constexpr qsizetype kMaxNameLength = 2048;

// Reads extended M3U playlists. Lenient: an irregular line leaves a warning
// and the parse goes on; the only failure is a text without any "#" line and
// without entries. Stateless, so parses may run on several threads at once.
class Parser
{
public:
    // The whole text at once; logs its size, the entry count and the time taken.
    static Playlist parseString(const QString &text);
    // A file read as UTF-8.
    static Playlist parseFile(const QString &path);
    // An open device read as UTF-8, line by line; writes no log line. Keeps
    // only one line decoded at a time, so a large body is not held twice.
    static Playlist parseDevice(QIODevice &device);
    // UTF-8 bytes in consecutive pieces (a download as it arrived), read line
    // by line; each piece is let go as soon as its lines are read, so the body
    // and the parsed entries are never both held in full. Logs like
    // parseString. Pass the pieces by move: a copy kept elsewhere keeps them alive.
    static Playlist parseUtf8Chunks(QList<QByteArray> chunks);
};

} // namespace playlist
