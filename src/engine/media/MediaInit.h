#pragma once

#include <QString>

namespace media {

// One-time FFmpeg set-up for the whole process: FFmpeg's log level becomes
// "warning", its log lines are routed into the "player" category and the
// network layer is initialised. The first call does the work; later calls,
// from any thread, return at once. Every media entry point calls it first.
void ensureInitialized();

// FFmpeg's description of an error code (av_strerror), as text.
QString ffmpegErrorText(int errorCode);

} // namespace media
