#pragma once

#include "engine/relay/RelayUpstream.h"

#include <functional>
#include <iterator>

// Asking again, after a short wait, when a provider refuses a stream right
// after the relay closed the account's earlier connection (RelayTurns.h).
//
// A provider counts an account's connections as its streaming process sees
// them: a client's close reaches it only when its next write to that
// connection fails, or a set time after the close. The relay's next request
// comes a few milliseconds after its close, often before, and is refused as
// one connection too many. Such a refusal is asked again a few times, within
// kAskAgainWithinMs in all; a request that was not right after a close is
// never asked again.
namespace net::relay {

// The statuses providers refuse a connection beyond the account's limit with:
// 403 (most panels), 401, 429 (too many requests), 458 (a panel's own "max
// connections reached") and 503.
bool refusesBeyondTheAccountsConnections(int status);

// The waits before each new request: soon at first (a streaming server
// writes every few tens of milliseconds), then every quarter of a second
// (one that counts a set time after the close), 3 s in all.
inline constexpr int kAskAgainAfterMs[] = {100, 150, 250, 250, 250, 250, 250, 250, 250, 250, 250, 250, 250};
inline constexpr int kAskAgainWithinMs = [] {
    int sum = 0;
    for (int wait : kAskAgainAfterMs)
        sum += wait;
    return sum;
}();
inline constexpr int kAskAgainTimes = int(std::size(kAskAgainAfterMs));

// `answer`, or, while it refuses as above, the answer of `ask` after the next
// wait; returns at once once `stopped` says so (the answer then is stopped).
relay_upstream::Answer askAgainWhileRefused(relay_upstream::Answer answer,
                                            const std::function<relay_upstream::Answer()> &ask,
                                            const std::function<bool()> &stopped);

} // namespace net::relay
