#include "app/InstanceClaim.h"

#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QLockFile>
#include <QThread>

namespace app {

namespace {

// Pause between two rounds of a start that lost the claim.
constexpr int kRetryPauseMs = 100;

} // namespace

InstanceClaim::InstanceClaim() = default;

InstanceClaim::~InstanceClaim() = default;

bool InstanceClaim::isHeld() const
{
    return m_lock && m_lock->isLocked();
}

bool InstanceClaim::tryTake(int timeoutMs)
{
    if (isHeld())
        return true;
    const QString path = single_instance::claimLockPath();
    if (path.isEmpty())
        return false;
    if (!m_lock) {
        m_lock = std::make_unique<QLockFile>(path);
        // A live holder never goes stale by age; a dead one is recognised by
        // its process id and taken over.
        m_lock->setStaleLockTime(0);
    }
    return m_lock->tryLock(timeoutMs);
}

InstanceClaim::Outcome InstanceClaim::claimOrForward(int patienceMs)
{
    if (single_instance::serverPath().isEmpty())
        return Outcome::Unavailable;
    const QDeadlineTimer deadline(patienceMs);
    for (;;) {
        // An instance that answers is the one instance, whoever holds the lock.
        if (single_instance::forwardActivation())
            return Outcome::Forwarded;
        if (tryTake(0))
            return Outcome::Claimed;
        // A lock file that cannot be made at all decides nothing.
        if (m_lock && m_lock->error() != QLockFile::LockFailedError)
            return Outcome::Unavailable;
        if (deadline.hasExpired())
            return Outcome::Unanswered;
        QThread::msleep(kRetryPauseMs);
    }
}

InstanceClaim::Handover InstanceClaim::claimAfterRestart(int timeoutMs)
{
    if (single_instance::serverPath().isEmpty())
        return Handover::Unavailable;
    if (tryTake(0))
        return Handover::Free;
    if (!m_lock || m_lock->error() != QLockFile::LockFailedError)
        return Handover::Unavailable;
    // The lock goes when the previous process ends (a crashed one is seen
    // by its process id): QLockFile polls it until then.
    if (tryTake(timeoutMs))
        return Handover::TookOver;
    return m_lock->error() == QLockFile::LockFailedError ? Handover::StillHeld : Handover::Unavailable;
}

} // namespace app
