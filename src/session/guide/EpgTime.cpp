#include "session/guide/EpgTime.h"

#include "core/config/EpgConfig.h"
#include "core/config/SettingsReadCache.h"

#include <QTime>

#include <climits>

namespace guide::epg_time {
namespace {

struct State
{
    QString activePlaylist;
    // Cached offset of the active playlist, valid while `cacheValid` is set
    // and the settings epoch has not moved.
    bool cacheValid = false;
    quint64 cacheEpoch = 0;
    int cachedOffset = INT_MIN;
};

State &state()
{
    static State s;
    return s;
}

void dropCache()
{
    state().cacheValid = false;
}

} // namespace

void setActivePlaylist(const QString &publicId)
{
    State &s = state();
    s.activePlaylist = publicId;
    dropCache();
}

void clearActivePlaylist()
{
    State &s = state();
    if (s.activePlaylist.isNull())
        return;
    s.activePlaylist = QString();
    dropCache();
}

QString activePlaylist()
{
    return state().activePlaylist;
}

int globalTzOffsetMinutes()
{
    State &s = state();
    if (s.activePlaylist.isEmpty())
        return INT_MIN;
    // The epoch moves when the settings file changed on disk or a writer
    // announced a change, so a saved offset shows on the next paint.
    const quint64 epoch = config::settingsEpoch();
    if (!s.cacheValid || s.cacheEpoch != epoch) {
        s.cachedOffset = guide::epg_config::load(s.activePlaylist).tzOffsetMinutes;
        s.cacheEpoch = epoch;
        s.cacheValid = true;
    }
    return s.cachedOffset;
}

void invalidateSettings()
{
    dropCache();
}

QDateTime toDisplay(qint64 utcSecs, int shiftHours, int tzOffsetMinutes)
{
    const qint64 shifted = utcSecs + qint64(shiftHours) * 3600;
    if (tzOffsetMinutes == INT_MIN)
        return QDateTime::fromSecsSinceEpoch(shifted, Qt::UTC).toLocalTime();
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

qint64 displayMidnightUtc(QDate day, int shiftHours, int tzOffsetMinutes)
{
    const qint64 shift = qint64(shiftHours) * 3600;
    if (tzOffsetMinutes == INT_MIN)
        return QDateTime(day, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch() - shift;
    return QDateTime(day, QTime(0, 0), Qt::UTC).toSecsSinceEpoch() - shift - qint64(tzOffsetMinutes) * 60;
}

} // namespace guide::epg_time
