#pragma once

#include <QString>

namespace imagecache {

// What one prune did; for callers that want figures (benchmarks, tests).
struct PruneResult
{
    int filesListed = 0;
    qint64 usedBefore = 0; // bytes of every file below the root
    int filesDeleted = 0;
    qint64 bytesFreed = 0;
    qint64 usedAfter = 0;
};

// Deletes the oldest files (by modification time) below `root` until their
// total size is at most `maxBytes`. Every file below the root counts, in every
// subfolder and whatever its name; links to folders are not followed. A file
// that cannot be deleted is skipped and its size stays counted. Nothing
// happens for an empty root or a budget of 0 or less. Uses only its arguments
// and the file system, so it runs on any thread; it is slow on a big cache and
// belongs on a worker thread.
PruneResult pruneDiskCacheAt(const QString &root, qint64 maxBytes);

} // namespace imagecache
