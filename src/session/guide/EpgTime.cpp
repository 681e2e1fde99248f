/*
 * Turns stored UTC seconds into the time shown in the guide, and a displayed day back into UTC.
 * The four conversions depend only on their arguments; callers pass in the offset, which
 * globalTzOffsetMinutes looks up for the playlist kept in one process-wide state.
 */
#include "session/guide/EpgTime.h"

#include "core/config/PlaylistKeys.h"
#include "core/config/SettingsReadCache.h"
#include "core/util/PublicId.h"

#include <QTime>

#include <climits>

namespace guide::epg_time {
namespace {

struct State
{
    QString activePlaylist;
};

State &state()
{
    static State s;
    return s;
}

} // namespace

void setActivePlaylist(const QString &publicId)
{
    State &s = state();
    s.activePlaylist = publicId;
}

void clearActivePlaylist()
{
    State &s = state();
    if (s.activePlaylist.isNull())
        return;
    s.activePlaylist = QString();
}

QString activePlaylist()
{
    return state().activePlaylist;
}

int globalTzOffsetMinutes()
{
    State &s = state();
    if (!util::isValidPublicId(s.activePlaylist))
        return INT_MIN;
    // Read at every call through the settings read cache, which sees every
    // save at once, so a saved offset shows on the next paint.
    const QVariant stored =
        config::cachedSetting(iptv::playlist_keys::key(s.activePlaylist, "epg", "tz_offset_minutes"));
    return stored.isValid() ? stored.value<int>() : INT_MIN;
}

QDateTime toDisplay(qint64 utcSecs, int shiftHours, int tzOffsetMinutes)
{
    const qint64 shifted = utcSecs + qint64(shiftHours) * 3600;
    // INT_MIN marks "follow the system zone", since 0 is a real offset.
    if (tzOffsetMinutes == INT_MIN)
        return QDateTime::fromSecsSinceEpoch(shifted, Qt::UTC).toLocalTime();
    // The result is labelled UTC but its clock already reads display time, so converting it again
    // would shift it twice. With shift 1 and offset 330, second 0 becomes 23400 and reads 06:30.
    return QDateTime::fromSecsSinceEpoch(shifted + qint64(tzOffsetMinutes) * 60, Qt::UTC);
}

QString formatHhMm(qint64 utcSecs, int shiftHours, int tzOffsetMinutes)
{
    if (utcSecs <= 0)
        return QString();
    return toDisplay(utcSecs, shiftHours, tzOffsetMinutes).toString(QStringLiteral("HH:mm"));
}

QDate dayFor(qint64 utcSecs, int shiftHours, int tzOffsetMinutes)
{
    return toDisplay(utcSecs, shiftHours, tzOffsetMinutes).date();
}

// With shift 1 and offset 330, 2 January 1970 begins at 86400 - 3600 - 19800 = 63000.
qint64 displayMidnightUtc(QDate day, int shiftHours, int tzOffsetMinutes)
{
    const qint64 shift = qint64(shiftHours) * 3600;
    if (tzOffsetMinutes == INT_MIN)
        return QDateTime(day, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch() - shift;
    return QDateTime(day, QTime(0, 0), Qt::UTC).toSecsSinceEpoch() - shift - qint64(tzOffsetMinutes) * 60;
}

} // namespace guide::epg_time
