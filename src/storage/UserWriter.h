#pragma once

#include "storage/SqliteFailures.h"
#include "storage/UserChange.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>

class QThread;

namespace storage {

// The writes a person makes in one playlist's database (favourites, watch
// positions, the last tab and category), run in order on a thread of their
// own with a connection of their own, so the window never waits for them.
// Owned by the GUI-thread PlaylistDb that posts to it.
//
// A write waits as long as another writer (a guide import, a catalogue store)
// holds the file's lock and runs once it is free: a write is never dropped
// because the file is busy. Each write is one immediate transaction, so it
// either lands whole or not at all, with the change of the copy of the
// person's rows kept beside the file (storage/KeptCopy.h).
//
// A write the file cannot take now (the disk is full, the file or its folder
// cannot be written, the disk fails to write) stays first in the queue and
// is tried again every few seconds, and at once when the person writes
// again, with a new connection when the old one can only read: the writes
// behind it keep their order, and the page goes on showing them. It waits
// so for as long as the program runs, also after its owner is gone (the
// person left the playlist); only the program's end drops it, once the
// person chose to quit without it (dropKeptWrites). A write that fails for
// any other reason is dropped. The owner is told of both
// (setFailureHandler), so the person hears of it.
//
// A write that finds its file set aside (a repair, in this process or
// another) goes into the file put in its place, waiting while there is none
// with every table yet; it is no failure, and no one is told of it.
//
// A writer made for a file whose earlier writers (the person left the
// playlist and opened it again) still hold writes runs none of its own
// before those have ended, so the person's writes land in the order made
// however long the earlier ones wait for room; meanwhile its writes count
// as waiting for that room too (keptWrites).
//
// Destroying the writer never blocks the caller: its thread goes on with what
// is queued and ends by itself, handed to core::retireThread, so the
// application's end waits for it (bounded). Once stopped it gives up on a
// busy file after kDrainWaitMs and logs what it left unwritten.
class UserWriter
{
public:
    // A write on the writer's connection; false when it failed (logged by it).
    using Write = std::function<bool(const QSqlDatabase &db)>;

    struct Failure
    {
        // Why the write did not land: DiskFull and CannotWrite keep it, any
        // other cause drops it.
        SqliteFailure cause = SqliteFailure::Other;
        // True: the write stays queued and is tried again; false: it was
        // dropped, and the file holds what it held before it.
        bool kept = false;
    };
    // Told on the writer's thread, never while the owner's destructor runs
    // or after it: the first write that is kept after the last one that
    // landed, and every write that is dropped.
    using FailureHandler = std::function<void(const Failure &failure)>;

    explicit UserWriter(const QString &dbPath);
    ~UserWriter();
    UserWriter(const UserWriter &) = delete;
    UserWriter &operator=(const UserWriter &) = delete;

    // Queues a write; returns its number in the order of writes (from 1).
    // `op` names it in the log; `change` says what it changes for the
    // person, as the quit's question counts it.
    quint64 post(const char *op, UserChange change, Write write);

    void setFailureHandler(FailureHandler handler);

    // The number of the last write that has ended (landed or failed); every
    // write up to it is in the file, visible to a read that starts now.
    quint64 settled() const;

    // Waits at most `timeoutMs` until every write posted so far has ended;
    // true when they all have. For tests and benchmarks; the interface never
    // waits for its writes.
    bool waitForSettled(int timeoutMs) const;

    // Waits at most `timeoutMs` until the writers of the file at `path` that
    // earlier owners left behind have ended their writes; true when they
    // have. A new owner of the file calls it before its first read, so it
    // reads what the person did before (normally at once: the writes take
    // milliseconds).
    static bool waitForEarlierWriters(const QString &path, int timeoutMs);

    // Waits at most `timeoutMs` until every writer of every file has ended
    // the writes posted to it; true when they have. The program's end calls
    // it before it bounds the rest of the background work, so a quit never
    // cuts off what the person saved.
    // When the process ends without that wait (Qt ends it with exit() when
    // the display goes away), the same wait runs inside exit(), before the
    // static objects the writers use are destroyed.
    static bool waitForAllWriters(int timeoutMs);

    // The writes that wait for room (the file cannot take them now) in every
    // writer, whether or not their playlist is still open, and why the first
    // of them waits. `count` is every write (the log's figure); the person's
    // own changes among them are counted once per item, without the
    // program's notes of where the person was.
    struct KeptWrites
    {
        quint64 count = 0;
        SqliteFailure cause = SqliteFailure::Other;
        quint64 favorites = 0;
        quint64 watchPositions = 0;
        bool holdsPersonsChanges() const { return favorites + watchPositions > 0; }
    };
    static KeptWrites keptWrites();
    // As waitForAllWriters, but it also ends once every writer that has
    // writes left waits for room for them: the person's quit then asks
    // whether to try again or to quit without them. Returns those writes.
    static KeptWrites waitForAllWritersOrRoom(int timeoutMs);
    // Tries every kept write again at once (the person made room).
    static void retryKeptWrites();
    // Drops every kept write, each with its line in the log, and waits
    // (bounded) until they are gone; `why` says in the log who decided.
    // Only the end of the program calls it: while the program runs, a kept
    // write waits for room however long it takes.
    static void dropKeptWrites(const char *why);

    static constexpr int kDrainWaitMs = 5000;
    // How long a write the file cannot take waits before it is tried again:
    // the first wait, doubled after each failure up to the last.
    static constexpr int kFirstRetryMs = 500;
    static constexpr int kLongestRetryMs = 4000;

    struct State; // shared with the writer's thread

private:
    static void waitForWritersAtExit();

    std::shared_ptr<State> m_state;
    QThread *m_thread = nullptr;
};

} // namespace storage
