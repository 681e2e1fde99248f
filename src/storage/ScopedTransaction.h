#pragma once

#include "storage/SqliteFailures.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QString>

#include <functional>

struct sqlite3;

namespace storage {

// The only way a write transaction on a playlist file begins and ends, for
// every writer of the file (the catalogue stores, the guide import, the
// person's writer, the page's own writes).
//
// It begins IMMEDIATE: the file's write lock is taken at BEGIN, waiting for
// it as the connection's busy time-out allows. A deferred transaction takes
// the lock only at its first write, and when it has read before that and
// another connection committed since, SQLite refuses the lock at once
// (SQLITE_BUSY, without waiting): a store that reads its diff and then
// writes would fail whenever the person saved a favourite in between.
//
// A long write runs as a series of short transactions of one object:
// stepIfDue() commits once the transaction has run kStepMs, lets a waiting
// write of the person in and begins the next; letWritesIn() does the middle
// part alone, between steps that run outside a transaction. The person's
// writer says when it waits for the file's lock (waitsForLock), which is what
// the steps wait for, at most kLetWritesInMs.
//
// A transaction still open when the object goes is rolled back. One object
// per connection and thread; not shared.
class ScopedTransaction
{
public:
    // `db` is an open connection of the calling thread.
    explicit ScopedTransaction(const QSqlDatabase &db);
    ~ScopedTransaction();
    ScopedTransaction(const ScopedTransaction &) = delete;
    ScopedTransaction &operator=(const ScopedTransaction &) = delete;

    // BEGIN IMMEDIATE; false with error() when the lock was not had within
    // the busy time-out (isBusy()) or the statement failed.
    bool begin();
    // COMMIT; false with error(). A commit refused because the file is busy
    // leaves the transaction open (isBusy()); any other failure ends it.
    bool commit();
    // Ends an open transaction without its writes; nothing when none is open.
    void rollback();

    bool isOpen() const;
    // Why the last begin() or commit() failed.
    const QString &error() const { return m_error; }
    // Whether it failed because another connection held the file.
    bool isBusy() const { return m_busy; }
    // SQLite's result code of the last begin() or commit() (SQLITE_FULL,
    // SQLITE_READONLY, ...), for a caller that tells the causes apart.
    int resultCode() const { return m_resultCode; }
    // What the last failed begin() or commit() says about the file.
    SqliteFailure failure() const { return m_failure; }
    const QSqlDatabase &database() const { return m_db; }

    // Whether a long write is to stop between its steps (it was cancelled):
    // what `stopped` says, false without one.
    void setStopCheck(std::function<bool()> stopped);
    bool stopRequested() const { return m_stopped && m_stopped(); }

    // Inside a transaction: when it has run kStepMs, commits it, lets a
    // waiting write of the person in and begins the next. False with error()
    // when a statement failed (the transaction is then ended).
    bool stepIfDue();
    // The same whatever the transaction has run.
    bool step();
    // Whether the open transaction has run kStepMs (true when none is open).
    bool stepDue() const;
    // Outside a transaction, between two steps of a long write: returns once
    // no write of the person waits for the file (at most kLetWritesInMs).
    void letWritesIn();

    // How long one short transaction of a long write runs.
    static constexpr int kStepMs = 25;
    // How long a step waits at most for the person's writes; they take
    // milliseconds unless the file is stuck.
    static constexpr int kLetWritesInMs = 2000;

    // The person's writer of the file at `path` waits for its lock (true) or
    // no longer does (false); calls nest.
    static void waitsForLock(const QString &path, bool waiting);
    // Whether a write of the person waits for the file at `path` now.
    static bool isAwaited(const QString &path);

private:
    bool run(const char *sql);

    QSqlDatabase m_db;
    sqlite3 *m_handle = nullptr;
    std::function<bool()> m_stopped;
    QElapsedTimer m_started;
    QString m_error;
    int m_resultCode = 0;
    SqliteFailure m_failure = SqliteFailure::None;
    bool m_busy = false;
    bool m_began = false; // this object began the open transaction
};

} // namespace storage
