#pragma once

#include "core/m3u/Channel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace playlist {

// The result of reading one M3U text: the header attributes, the entries in
// file order and one warning per irregular line. `ok` is false only when the
// text is no playlist at all or the file could not be opened.
struct Playlist
{
    QHash<QString, QString> attributes;
    QList<Channel> channels;
    bool ok = true;
    QString error;
    QStringList warnings;
};

} // namespace playlist
