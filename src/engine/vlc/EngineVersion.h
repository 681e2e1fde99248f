#pragma once

#include <QString>

namespace player {

// The version of the libVLC that plays for an engine folder ("3.0.24"; the
// first word of libvlc_get_version), or of the system's libVLC for an empty
// folder; empty when none loads. Each folder is loaded once per process (the
// libraries stay loaded, as they do for playing). Thread-safe.
QString engineVersion(const QString &engineDir);

} // namespace player
