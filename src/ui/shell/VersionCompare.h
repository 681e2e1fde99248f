#pragma once

#include <QString>

namespace shell {

// Whether an offered application version is newer than the running one. Only
// the first three dot-separated parts count; a missing part, one that is not a
// decimal number or one outside the 32-bit range counts as 0.
bool isNewerVersion(const QString &offered, const QString &running);

} // namespace shell
