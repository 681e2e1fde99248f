/*
 * Lets requests of one opening share a stream while a later opening waits for the earlier ones to
 * let go. take() records the opening in the stream's slot, waits, adds it to the holders and
 * returns a Turn; destroying that Turn calls release(), which removes the holder and wakes the
 * waiters. The mutex guards the slots, but `latest` is atomic so that superseded() can read it
 * without locking. A Turn points back to its RelayTurns, which must outlive it.
 */
#include "engine/relay/RelayTurns.h"

#include <QDeadlineTimer>

#include <algorithm>

namespace net::relay {

namespace {

// How long one wait lasts before the waiter looks whether it was stopped.
constexpr std::chrono::milliseconds kSlice{100};
// Streams whose latest opening is kept once no request holds them: the
// person zaps through a few dozen, and an opening older than those left
// long ago.
constexpr qsizetype kIdleStreamsKept = 64;

} // namespace

std::shared_ptr<RelayTurns::Slot> RelayTurns::slotFor(const Stream &stream)
{
    std::shared_ptr<Slot> &slot = m_slots[stream];
    if (!slot) {
        slot = std::make_shared<Slot>();
        dropIdle();
    }
    return slot;
}

void RelayTurns::dropIdle()
{
    if (m_slots.size() <= kIdleStreamsKept)
        return;
    for (auto it = m_slots.begin(); it != m_slots.end();)
        it = it.value()->holders.empty() && it.value()->waiting == 0 ? m_slots.erase(it) : std::next(it);
}

std::optional<RelayTurns::Turn> RelayTurns::take(const Stream &stream, quint64 opening,
                                                 const std::function<bool()> &stopped, int waitMs)
{
    std::unique_lock lock(m_mutex);
    const std::shared_ptr<Slot> slot = slotFor(stream);
    if (opening < slot->latest.load())
        return std::nullopt;
    if (opening > slot->latest.load()) {
        slot->latest.store(opening);
        // Waiters of earlier openings give up at once.
        m_changed.notify_all();
    }
    // Strictly less: requests of the same opening never block each other.
    const auto earlierHolds = [&] {
        return std::any_of(slot->holders.begin(), slot->holders.end(),
                           [opening](quint64 held) { return held < opening; });
    };
    // Noted before the wait, because afterwards the earlier holders are gone.
    const bool waitsForAClose = earlierHolds();
    // Keeps dropIdle() from erasing the slot while the lock is released below.
    ++slot->waiting;
    const QDeadlineTimer deadline(waitMs);
    while (earlierHolds() && slot->latest.load() == opening && !deadline.hasExpired()) {
        // The callback runs unlocked so it cannot hold up other streams. A notification arriving
        // meanwhile is missed, which delays the next look by one slice at most.
        lock.unlock();
        const bool stop = stopped();
        lock.lock();
        if (stop)
            break;
        m_changed.wait_for(lock, kSlice);
    }
    --slot->waiting;
    // The loop has several exits, so the state itself decides here, under the lock.
    if (earlierHolds() || slot->latest.load() != opening)
        return std::nullopt;
    slot->holders.push_back(opening);
    // With opening 6 closed 3 seconds ago, opening 7 gets true; after 6 seconds, or if 7 itself
    // closed last, false.
    const bool closedLately =
        slot->closedAt && slot->closedOpening < opening &&
        std::chrono::steady_clock::now() - *slot->closedAt < std::chrono::milliseconds(Turn::kRecentCloseMs);
    return Turn(*this, slot, opening, waitsForAClose || closedLately);
}

void RelayTurns::release(const std::shared_ptr<Slot> &slot, quint64 opening)
{
    {
        std::lock_guard lock(m_mutex);
        // Erases a single entry, since an opening is listed once for each request holding a
        // connection.
        const auto held = std::find(slot->holders.begin(), slot->holders.end(), opening);
        if (held != slot->holders.end())
            slot->holders.erase(held);
        slot->closedAt = std::chrono::steady_clock::now();
        slot->closedOpening = opening;
    }
    m_changed.notify_all();
}

RelayTurns::Turn::Turn(RelayTurns &turns, std::shared_ptr<Slot> slot, quint64 opening, bool followsAClose)
    : m_turns(&turns)
    , m_slot(std::move(slot))
    , m_opening(opening)
    , m_followsAClose(followsAClose)
{}

// Moving empties the other's slot pointer, so its destructor releases nothing.
RelayTurns::Turn::Turn(Turn &&other) noexcept
    : m_turns(other.m_turns)
    , m_slot(std::move(other.m_slot))
    , m_opening(other.m_opening)
    , m_followsAClose(other.m_followsAClose)
{}

RelayTurns::Turn &RelayTurns::Turn::operator=(Turn &&other) noexcept
{
    if (this != &other) {
        // The turn held until now is let go first, or its entry would block later openings for
        // good.
        if (m_slot)
            m_turns->release(m_slot, m_opening);
        m_turns = other.m_turns;
        m_slot = std::move(other.m_slot);
        m_opening = other.m_opening;
        m_followsAClose = other.m_followsAClose;
    }
    return *this;
}

RelayTurns::Turn::~Turn()
{
    if (m_slot)
        m_turns->release(m_slot, m_opening);
}

bool RelayTurns::Turn::superseded() const
{
    return m_slot && m_slot->latest.load() > m_opening;
}

} // namespace net::relay
