#pragma once

#include <QString>

#include <optional>

namespace storage {

// When the playlist file at `path` last finished a full sync, in ms since the
// epoch (0: never), read on a read-only connection of its own that never
// waits for a writer's lock. Empty when the file cannot be read now (missing,
// locked, not a playlist file): the caller keeps what it knew.
std::optional<qint64> readLastFullSyncAt(const QString &path);

} // namespace storage
