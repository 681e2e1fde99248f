#pragma once

#include <QString>

namespace testsupport {

// The player's engine opens network streams only: a clip made for a test is
// played from a loopback server, as a stream. The address of `path` on one
// server the whole test program shares (started at the first call, with
// ranges answered so a player can seek); the same path gives the same
// address.
QString clipUrl(const QString &path);

} // namespace testsupport
