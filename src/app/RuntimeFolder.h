#pragma once

#include <QString>

namespace app {

// The user's private runtime folder: XDG_RUNTIME_DIR when it names a folder,
// else a folder of ours in the temporary folder, created (or fixed) with mode
// 0700 and owned by this user. Empty when no such folder can be had.
QString userRuntimeFolder();

} // namespace app
