/*
 * Each call parses the head again from its first byte and keeps nothing between calls, so `bytes`
 * must hold all that was received so far.
 */
#include "engine/relay/RelayRequestHead.h"

namespace net::relay_request {

Parsed parse(const QByteArray &bytes)
{
    Parsed parsed;
    qsizetype at = 0;
    int lines = 0;
    for (;;) {
        const qsizetype end = bytes.indexOf('\n', at);
        // `end` counts from the start of the head, not of the line. Without a line feed, 16383
        // bytes are Incomplete and 16384 are Refused.
        if (end < 0 || end >= kMaxHeadBytes) {
            parsed.progress = bytes.size() >= kMaxHeadBytes ? Progress::Refused : Progress::Incomplete;
            return parsed;
        }
        const QByteArray line = bytes.mid(at, end - at).trimmed();
        at = end + 1;
        if (++lines > kMaxHeadLines) {
            parsed.progress = Progress::Refused;
            return parsed;
        }
        if (lines == 1) {
            const QList<QByteArray> parts = line.split(' ');
            // Splitting keeps empty parts, so a doubled space gives four and is refused.
            if (parts.size() != 3 || parts.at(0) != "GET") {
                parsed.progress = Progress::Refused;
                return parsed;
            }
            parsed.request.target = parts.at(1);
            continue;
        }
        if (line.isEmpty()) {
            parsed.progress = Progress::Complete;
            return parsed;
        }
        const qsizetype colon = line.indexOf(':');
        // A line with no colon, or with nothing before it, is skipped without refusing the head.
        if (colon > 0)
            parsed.request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
}

} // namespace net::relay_request
