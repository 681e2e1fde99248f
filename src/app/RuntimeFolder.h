#pragma once

#include <QString>

namespace app {

// The user's private runtime folder: XDG_RUNTIME_DIR when it names a folder,
// else a folder of ours in the temporary folder, created with mode 0700 and
// owned by this user. Empty when no such folder can be had: a file, a link or
// a folder that is not ours, or one others could write into, sits at that
// name. The caller then goes without anything that lives there; it never falls
// back to a shared name that anyone could take first.
QString userRuntimeFolder();

} // namespace app
