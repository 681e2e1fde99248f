#pragma once

#include <QObject>

namespace storage {

// What a failed SQLite statement says about the file it ran on.
enum class SqliteFailure {
    None,
    Busy,     // another connection held the lock past the busy time-out
    DiskFull, // the disk (or the file's allowed size) has no room left
    ReadOnly, // the file or its folder cannot be written
    Damaged,  // the file is not a database, or its pages are malformed
    Other,
};

// SQLite's own error log, kept per thread: every statement that fails on a
// connection to any file reports its result code here, on the thread that
// ran it. A store or an import that only answers "failed" can so be told
// apart by what SQLite said, without each of them carrying the code up.
//
// The log is installed before the first connection of the process opens
// (SQLite accepts it only then); installed() says whether that worked.
namespace sqlite_failures {

bool installed();
// The result code of the last failure on the calling thread since the last
// take, 0 when none; a damaged file, a full disk or a file that cannot be
// written stays on record over the lesser failures that follow it. The record
// is cleared.
int takeLast();
SqliteFailure kindOf(int resultCode);
// Damage reported on any thread so far: a count that only grows.
quint64 damageReports();

} // namespace sqlite_failures

// Tells the GUI thread that some connection met a damaged file. Created on
// the GUI thread (its first use); the signal arrives there, queued.
class DamageReports : public QObject
{
    Q_OBJECT
public:
    static DamageReports *instance();

Q_SIGNALS:
    void reported();

private:
    DamageReports() = default;
};

} // namespace storage
