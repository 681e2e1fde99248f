#pragma once

#include "core/log/Logger.h"

#include <QList>
#include <QString>

// The log text attached to an issue report.
namespace xui::report_log {

// The most the report carries, in bytes of UTF-8.
inline constexpr qint64 kLimitBytes = 3145728;
// Characters reserved per entry when the text is built.
inline constexpr int kReservePerEntry = 96;
inline constexpr char kTruncatedMarker[] = "[log truncated to last 3 MB]";

// "DEBUG", "INFO", "WARN", "ERROR"; any other value "INFO".
QString severityWord(logger::Severity severity);

// One line per entry, oldest first, each ended by a line feed:
// "yyyy-MM-dd HH:mm:ss.zzz [WORD] category: message". Every message is
// masked again (credentials in URLs and query items) before it leaves, in
// case a line was logged without going through the log's own masking.
QString format(const QList<logger::Entry> &entries);

// The text unchanged when its UTF-8 fits `limitBytes`; otherwise the marker
// line followed by the newest whole lines that fit.
QString capToLimit(const QString &text, qint64 limitBytes = kLimitBytes);

} // namespace xui::report_log
