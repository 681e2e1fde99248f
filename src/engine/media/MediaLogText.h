#pragma once

#include <QString>

namespace media {

// A media URL as it may appear in a log line (parsed tolerantly, credentials masked).
QString logSafeUrl(const QString &url);

// Free text from FFmpeg (error descriptions, its own log lines) with any
// credentials it quotes masked, fit for the log.
QString logSafeText(const QString &text);

} // namespace media
