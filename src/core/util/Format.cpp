/*
 * Turns byte counts and seconds into short display text that does not depend on the locale.
 */
#include "core/util/Format.h"

namespace fmt {

QString formatBytes(qint64 bytes)
{
    constexpr qint64 kKiB = 1024;
    constexpr qint64 kMiB = 1024 * kKiB;
    constexpr qint64 kGiB = 1024 * kMiB;
    if (bytes < 1)
        return QStringLiteral("0 B");
    if (bytes < kKiB)
        return QStringLiteral("%1 B").arg(bytes);
    // QString::number always writes the point, whatever the locale.
    if (bytes < kMiB)
        return QStringLiteral("%1 KB").arg(QString::number(double(bytes) / double(kKiB), 'f', 1));
    // The division is done in floating point to keep the fraction: 5767168 bytes / 1048576 gives
    // "5.5 MB".
    if (bytes < kGiB)
        return QStringLiteral("%1 MB").arg(QString::number(double(bytes) / double(kMiB), 'f', 1));
    return QStringLiteral("%1 GB").arg(QString::number(double(bytes) / double(kGiB), 'f', 2));
}

QString formatClock(qint64 seconds)
{
    const qint64 s = seconds < 0 ? 0 : seconds;
    // The width of 2 is a minimum: 3725 seconds gives 1, 2 and 5, so "01:02:05", while 360000
    // gives "100:00:00".
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace fmt
