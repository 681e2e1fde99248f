#pragma once

#include <QtGlobal>

class QSqlDatabase;

namespace storage {

// Folds the write-ahead log back into the file without holding off the
// other writers of the file for long: the frames are copied by a passive
// checkpoint, which takes no write lock. The log is then truncated only when
// it is small (at most kBriefTruncateBytes), by a checkpoint that does not
// wait for the lock or for readers: truncating the log holds the write lock,
// and after a large import the log is large enough for its truncation alone
// to keep the person's writes waiting a second. A larger log is reused from
// its start by the next writes and goes when the file's last connection
// closes. Best effort.
void checkpointBriefly(const QSqlDatabase &db);
constexpr qint64 kBriefTruncateBytes = 64ll << 20;

} // namespace storage
