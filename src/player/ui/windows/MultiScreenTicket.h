#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace player {

// A request to play one live channel in the multi-screen window, filled by the
// playlist page and copied freely. `url` is also the key by which the window
// refuses a second tile for the same stream (exact, case-sensitive).
struct MultiScreenTicket
{
    QString url;
    QString name;          // the player's title and the name in every log line
    QString playlist;      // the text of the player's top-bar badge
    QString settingsScope; // public id of the playlist whose media settings apply
    QList<QString> mediaOptions;
};

} // namespace player

Q_DECLARE_METATYPE(player::MultiScreenTicket)
