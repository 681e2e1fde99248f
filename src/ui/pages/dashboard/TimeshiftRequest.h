#pragma once

#include "xtreamcodes/records/GeneralInformation.h"

#include <QDateTime>

// The arithmetic of a timeshift request: how long an archive stream to ask for
// and the provider server's offset from UTC.
namespace xui::timeshift_request {

// Minutes from the target to now (0 for a target in the future), plus a 240
// minute margin so that the stream runs on past the live edge.
qint64 durationMinutes(qint64 nowUtcSec, qint64 targetUtcSec);

// The server's UTC offset in seconds: from its wall clock minus its UTC
// timestamp when both are valid, else from its named time zone at `now`, else 0.
qint64 serverOffsetSeconds(const xtreamcodes::ServerInfo &server, const QDateTime &now);

} // namespace xui::timeshift_request
