#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace xtreamcodes::xmltv_dates {

// XMLTV time stamp "yyyyMMddHHmmss [+-]hhmm" as the full reader keeps it: the
// zone offset stays on the value. Falls back to ISO 8601.
std::optional<QDateTime> parseXmltvDate(const QString &text);

// Attributes that are normally ISO 8601 ("date", "pdc-start", "vps-start"),
// with the XMLTV form as a fallback.
std::optional<QDateTime> parseDateAttribute(const QString &text);

// The light reader's rule: the same forms, always converted to UTC, and a
// suffix that is no zone makes the digit form unreadable.
std::optional<QDateTime> parseLiteDate(QStringView text);

// The canonical XMLTV form "yyyyMMddHHmmss +hhmm" (exactly that shape, hours
// 0-23, offsets up to 14 h) as UTC seconds, read without the general date
// parser because a guide holds millions of them; anything else is empty and
// left to the caller's own rule.
std::optional<qint64> parseCanonicalUtcSeconds(QStringView text);

// "+0530" -> "+05:30", "+05:30" as is, "z"/"Z" -> "Z", anything else empty.
QString normalizeZoneSuffix(QStringView rest);

} // namespace xtreamcodes::xmltv_dates
