#pragma once

#include <QObject>

struct sqlite3;

namespace storage {

// What a failed SQLite statement says about the file it ran on: the one
// vocabulary of the person's writer, the stores, the guide import and the
// sentences the person reads.
enum class SqliteFailure {
    None,
    Busy,        // another connection held the lock past the busy time-out
    DiskFull,    // the disk (or the file's allowed size) has no room left
    CannotWrite, // the file or its folder is read-only, or the disk fails to write
    Damaged,     // the file is not a database, or its pages are malformed
    Other,       // the statement itself failed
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
// The last failure on the calling thread since the last take, None when
// none; a damaged file, a full disk or a file that cannot be written stays on
// record over the lesser failures that follow it. The record is cleared.
SqliteFailure takeLast();
// Puts a failure on the calling thread's record that SQLite's log does not
// carry: a failed commit (the write-ahead log's write) reaches no log.
void note(SqliteFailure failure);
// The one classifier of SQLite's result codes. `systemErrno` is what the
// operating system said on the failing call (sqlite3_system_errno), 0 when
// unknown: SQLite reports a write the disk has no room for as an I/O error
// when the system says "file too large" or "quota exceeded".
SqliteFailure kindOf(int resultCode, int systemErrno = 0);
// The failure of the last call on `handle` (a sqlite3 connection).
SqliteFailure kindOfLast(sqlite3 *handle);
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
