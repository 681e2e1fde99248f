#pragma once

#include <QString>

extern "C" {
struct AVFormatContext;
}

namespace media {

// The plain-text technical report of an opened stream that the stream
// information dialog shows and lets the user copy: the container first, then
// one block per elementary stream. Lines end with "\n"; labels are English,
// padded so every value starts in column 16. The URL appears masked, the way
// the log writes it.
QString buildStreamReport(const AVFormatContext *format, const QString &url);

// The report's duration text for a container duration in microseconds:
// hours (at least two digits), minutes and seconds with milliseconds, or
// "live / unknown" when there is none.
QString reportDuration(qint64 durationUs);

} // namespace media
