#pragma once

#include <QString>

namespace fmt {

// "0 B", "%1 B", "%1 KB" / "%1 MB" with one decimal, "%1 GB" with two (units of 1024).
QString formatBytes(qint64 bytes);
// "HH:MM:SS" with at least two digits each; negative counts as 0; hours unbounded.
QString formatClock(qint64 seconds);

} // namespace fmt
