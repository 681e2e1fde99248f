#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The headless FFmpeg self-test: probes one stream, grabs frames spread over
// it, writes the frames as PNG and a text report into the temporary folder
// and every report line to the log. Selected by the environment variable
// "LUMIVEX_FFMPEG_SELFTEST"; configured by "LUMIVEX_FFMPEG_URL",
// "LUMIVEX_FFMPEG_COUNT" and "LUMIVEX_FFMPEG_WIDTH".
namespace app::ffmpeg_selftest {

inline constexpr char kSelectVariable[] = "LUMIVEX_FFMPEG_SELFTEST";
inline constexpr char kReportFileName[] = "lumivex_ffmpeg_selftest.txt";

// Whether this process should run the self-test (any value, empty included).
bool isRequested();

// A decimal 32-bit integer; anything else (not a number, out of range) is 0.
int parseCount(const QString &text);

// The span to sample: the duration, or ten minutes when there is none (< 1).
qint64 samplingSpanMs(qint64 durationMs);

// One position per frame: span × j / count (64-bit) plus a random offset in
// [0, max(span / count, 1)). No positions for a count of 0 or less.
QList<qint64> samplingPositions(qint64 durationMs, int count);

// "lumivex_ffmpeg_selftest_%1.png" with the index zero-padded to two digits.
QString frameFileName(int index);

// Runs the whole self-test and returns the report lines. Never fails: a
// failed probe or grab only changes the lines.
QStringList run();

} // namespace app::ffmpeg_selftest
