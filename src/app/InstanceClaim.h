#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace app {

// Decides which of several starts of the same user is the one instance. The
// decision is a per-user lock file beside the single-instance socket: taking
// it is atomic, so two starts at the same moment can never both win, and the
// holder keeps it until the process ends (a crashed holder's lock is taken
// over). Only the holder removes a left-over server name and listens.
class InstanceClaim
{
public:
    enum class Outcome {
        Claimed,     // this process is the instance
        Forwarded,   // a running instance took "show"; this process ends
        Unanswered,  // the holder never answered in time; this process runs alone
        Unavailable, // no private runtime folder, or no lock file can be made there
    };

    // How long a start that lost the claim keeps trying to reach the winner,
    // which listens only once its window is built.
    static constexpr int kDefaultPatienceMs = 30000;

    InstanceClaim();
    ~InstanceClaim();
    InstanceClaim(const InstanceClaim &) = delete;
    InstanceClaim &operator=(const InstanceClaim &) = delete;

    // Forwards "show" to an instance that answers, else takes the claim; while
    // the claim is held by another process that does not answer yet, retries
    // both until patienceMs have passed.
    Outcome claimOrForward(int patienceMs = kDefaultPatienceMs);

    // What a restarted start found when it took the claim.
    enum class Handover {
        TookOver,    // the previous instance held it and has ended
        Free,        // nobody held it
        StillHeld,   // the holder did not end within the time given
        Unavailable, // no private runtime folder, or no lock file can be made there
    };

    // How long a restarted start waits for the previous instance to end. An
    // instance that is quitting stops its players, closes its windows and
    // writes its state first, which can take many seconds on a busy
    // machine; one that has not ended after this long is stuck.
    static constexpr int kRestartPatienceMs = 60000;

    // After a restart: waits up to timeoutMs for the previous instance to let
    // go of the claim (it does when its process ends) and takes it. The
    // restarted start never runs beside the previous one: on StillHeld it
    // must end.
    Handover claimAfterRestart(int timeoutMs = kRestartPatienceMs);

    bool isHeld() const;

private:
    bool tryTake(int timeoutMs);

    std::unique_ptr<QLockFile> m_lock;
};

} // namespace app
