#pragma once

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
// because the file is busy, only when its own statement fails. Each write is
// one immediate transaction, so it either lands whole or not at all.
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

    explicit UserWriter(const QString &dbPath);
    ~UserWriter();
    UserWriter(const UserWriter &) = delete;
    UserWriter &operator=(const UserWriter &) = delete;

    // Queues a write; returns its number in the order of writes (from 1).
    // `op` names it in the log.
    quint64 post(const char *op, Write write);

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
    static bool waitForAllWriters(int timeoutMs);

    static constexpr int kDrainWaitMs = 5000;

    struct State; // shared with the writer's thread

private:
    std::shared_ptr<State> m_state;
    QThread *m_thread = nullptr;
};

} // namespace storage
