#pragma once

#include "storage/SyncDiff.h"

namespace storage {

// Result of one content store of the sync worker.
struct SyncWriteResult
{
    bool ok = false;
    SyncTypeDiff diff;
};

// Result of an M3U import.
struct M3uImportResult
{
    bool ok = false;
    SyncTypeDiff channels;
    SyncTypeDiff categories;
};

} // namespace storage
