#include "engine/relay/AccountRetry.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>

namespace net::relay {

namespace {

// How long one wait lasts before the waiter looks whether it was stopped.
constexpr int kSliceMs = 50;

// Waits `ms`, in slices; false when stopped meanwhile.
bool pause(int ms, const std::function<bool()> &stopped)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (stopped())
            return false;
        QThread::msleep(ulong(std::clamp<qint64>(deadline.remainingTime(), 1, kSliceMs)));
    }
    return !stopped();
}

} // namespace

bool refusesBeyondTheAccountsConnections(int status)
{
    return status == 401 || status == 403 || status == 429 || status == 458 || status == 503;
}

relay_upstream::Answer askAgainWhileRefused(relay_upstream::Answer answer,
                                            const std::function<relay_upstream::Answer()> &ask,
                                            const std::function<bool()> &stopped)
{
    for (const int wait : kAskAgainAfterMs) {
        if (answer.stopped || answer.refused() || !refusesBeyondTheAccountsConnections(answer.status))
            break;
        // The refused connection is closed before the next one opens.
        answer.body.reset();
        if (!pause(wait, stopped)) {
            answer.stopped = true;
            break;
        }
        answer = ask();
    }
    return answer;
}

} // namespace net::relay
