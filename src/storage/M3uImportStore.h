#pragma once

#include "core/m3u/Channel.h"
#include "storage/SyncResults.h"

#include <QList>

namespace storage {

class SyncWorker;

// The M3U import, run on the sync worker's thread with its connection: the
// whole catalogue is replaced by one live category per group (in order of
// first appearance) and the parsed channels, and the user's live favourites
// follow their channels by URL. The channels are written beside the stored
// ones in short transactions (the person's writes get in between) and swapped
// in with the rest in one; the stored catalogue stays whole until then. The
// change summary is computed before anything is written.
M3uImportResult importM3uOnWorker(SyncWorker &worker, const QList<playlist::Channel> &channels);

} // namespace storage
