#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Guide display time: programmes are stored in UTC seconds; the user sees them
// shifted by the playlist's whole-hour shift and shown either in the system's
// time zone (offset INT_MIN) or at a fixed offset in minutes from UTC.
// GUI thread only.
namespace guide::epg_time {

// The playlist whose offset `globalTzOffsetMinutes` returns; set by the
// session when a playlist opens, cleared when it resets.
void setActivePlaylist(const QString &publicId);
void clearActivePlaylist();
QString activePlaylist();

// The active playlist's time-zone offset in minutes, INT_MIN when no playlist
// is active or it follows the system zone. Called while painting, so it is
// read through the settings read cache; every save shows at once.
int globalTzOffsetMinutes();

QDateTime toDisplay(qint64 utcSecs, int shiftHours, int tzOffsetMinutes);
// "HH:mm" on the display clock; empty for 0 or a negative time.
QString formatHhMm(qint64 utcSecs, int shiftHours, int tzOffsetMinutes);
QDate dayFor(qint64 utcSecs, int shiftHours, int tzOffsetMinutes);
// The UTC second at which the display day begins (inverse of dayFor at midnight).
qint64 displayMidnightUtc(QDate day, int shiftHours, int tzOffsetMinutes);

} // namespace guide::epg_time
