#pragma once

#include "core/net/http/Redirects.h"
#include "engine/relay/RelayRefusal.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <atomic>
#include <memory>

// Where a stream address really leads. A media engine follows a server's
// redirect to any scheme it knows, a local file included; so before a stream
// address from outside data is handed over, its redirects are followed here
// and every hop must stay on a scheme the check follows (StreamSchemes.h).
// Only an address whose check settled is handed over: a check that could not
// follow the chain to an answer (no answer in time, a failed request) refuses
// it, as the engine would follow what the check could not see.
namespace net::redirects {

struct Resolution
{
    QUrl url;             // the address that answered without a redirect (or the one given)
    bool refused = false; // not to be opened: see refusal
    // Why, for the log and the message: the network's cause (a hop off the
    // schemes the check follows, too many hops or round in a circle, no
    // answer within the deadlines, no connection, the secure connection
    // failed, an answer that cannot be read).
    relay::Refusal refusal;
    int hops = 0;           // redirects followed
    bool cancelled = false; // ended by Cancel::cancel before an answer settled it
};

// The most redirects followed before the address is refused: the client's
// one limit (http/Redirects.h).
inline constexpr int kMaxHops = http::kMaxRedirects;

// How long a check may wait: for one answer, and for the whole chain. A
// server slower than that is refused.
struct Deadlines
{
    int perHopMs = 3000;
    int totalMs = 5000;
};

// Ends a check that is under way, from any thread: the request in flight is
// dropped within one of its short waits and no further hop is asked for. One
// token per check; a token cancelled before its check starts makes the check
// return at once.
class Cancel
{
public:
    void cancel() { m_cancelled.store(true); }
    bool isCancelled() const { return m_cancelled.load(); }

private:
    std::atomic<bool> m_cancelled{false};
};

// Follows the redirects of an address of a checked scheme (http, https, and
// the MMS schemes asked as HTTP) by asking for it with the headers given (the
// engine's User-Agent and Referer), reading only the answer's headers: the
// body is never taken. Every answer with a Location is a redirect, whatever
// its status (libVLC follows one on a 201 as on a 3xx). Addresses of other
// schemes come back as they are. A server that does not answer within the
// deadlines, or a failed request, refuses the address; a cancelled check
// comes back marked `cancelled`. An answer whose status line is "ICY 200" (an
// internet radio server), which libVLC reads as a final answer, settles the
// address as it is; another ICY status is refused. The requests go through
// the stream relay's road to providers (RelayUpstream.h), one hop at a time.
// Blocks the calling thread: never the GUI thread.
Resolution resolve(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers, Deadlines deadlines,
                   const std::shared_ptr<Cancel> &cancel = {});

} // namespace net::redirects
