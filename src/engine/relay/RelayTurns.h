#pragma once

#include <QHash>
#include <QPair>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// One provider connection per account and reader at a time, across the
// openings of the account's streams by that reader.
//
// Many providers allow an account one connection at a time and refuse a
// second while the first is open. The player opens a stream while its
// earlier opening still reads (the next channel of the same account, the
// reopen on the timestamps' clock, the person choosing the channel again,
// the reconnect): the engine of the earlier opening stops in the background,
// and its connection to the provider would still be open when the new one
// asks. So each request of an opening waits, before it goes to the provider,
// until every request of an earlier opening of the same account (the same
// stream, for an address that names no account: ProviderAccount.h) by the
// same player has let go of its connection; those see that a later opening
// came (superseded()) and end within one of the relay's sliced waits. A
// request of an earlier opening that comes after a later one asked is not
// made at all. Requests of one opening (a seek's range, a playlist's
// segments) are the engine's own business and never wait for each other.
namespace net::relay {

class RelayTurns
{
public:
    class Turn;
    // The player that reads the stream, and the provider's account it reads
    // from (or the stream's address, for one that names no account).
    using Stream = QPair<quintptr, QString>;

    // The stream's turn for a request of `opening` (later openings have
    // larger numbers). Waits while a request of an earlier opening holds its
    // connection; nothing when a later opening asked meanwhile, `stopped`
    // turned true, or the earlier ones did not let go within `waitMs`.
    std::optional<Turn> take(const Stream &stream, quint64 opening, const std::function<bool()> &stopped,
                             int waitMs);

    struct Slot
    {
        std::atomic<quint64> latest{0}; // the latest opening that asked
        std::vector<quint64> holders;   // the openings of the requests holding a connection
        int waiting = 0;
        // When a request last let go of its connection, and of which opening.
        std::optional<std::chrono::steady_clock::time_point> closedAt;
        quint64 closedOpening = 0;
    };

private:
    std::shared_ptr<Slot> slotFor(const Stream &stream);
    void dropIdle();
    void release(const std::shared_ptr<Slot> &slot, quint64 opening);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    // The streams asked for lately, each with the latest opening that asked
    // (so an earlier one asking again later is still refused).
    QHash<Stream, std::shared_ptr<Slot>> m_slots;
};

// Held while the request's connection to the provider is open; let go when
// destroyed.
class RelayTurns::Turn
{
public:
    Turn(RelayTurns &turns, std::shared_ptr<Slot> slot, quint64 opening, bool followsAClose);
    Turn(Turn &&other) noexcept;
    Turn(const Turn &) = delete;
    Turn &operator=(const Turn &) = delete;
    Turn &operator=(Turn &&other) noexcept;
    ~Turn();

    // A later opening of the stream asked: this request ends and lets go.
    bool superseded() const;
    // Whether the request comes right after a connection of an earlier
    // opening was closed (it waited for it, or the close came within
    // kRecentCloseMs): a provider may not have seen that close yet.
    bool followsAClose() const { return m_followsAClose; }
    static constexpr int kRecentCloseMs = 5000;

private:
    RelayTurns *m_turns;
    std::shared_ptr<Slot> m_slot;
    quint64 m_opening;
    bool m_followsAClose = false;
};

} // namespace net::relay
