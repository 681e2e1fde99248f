/*
 * Both functions work only from the times passed in and do not read the clock.
 */
#include "ui/pages/dashboard/TimeshiftRequest.h"

#include <QTimeZone>

#include <algorithm>

namespace xui::timeshift_request {

qint64 durationMinutes(qint64 nowUtcSec, qint64 targetUtcSec)
{
    // Division drops part minutes: a target 3659 seconds back gives 60 + 240 = 300.
    return std::max<qint64>(0, nowUtcSec - targetUtcSec) / 60 + 240;
}

qint64 serverOffsetSeconds(const xtreamcodes::ServerInfo &server, const QDateTime &now)
{
    if (server.timestampNow && server.timeNow && server.timestampNow->isValid() && server.timeNow->isValid())
        return server.timestampNow->secsTo(*server.timeNow);
    if (server.timezone && !server.timezone->isEmpty()) {
        // An unknown name gives an invalid zone and falls through to 0.
        const QTimeZone zone(server.timezone->toUtf8());
        if (zone.isValid())
            return zone.offsetFromUtc(now);
    }
    return 0;
}

} // namespace xui::timeshift_request
