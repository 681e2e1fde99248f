#pragma once

#include "engine/relay/RelayRequestHead.h"

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <future>

// The stream relay's listening port on 127.0.0.1 (StreamRelay.h). Any local
// program may connect to it, so a connection costs the player nothing beyond
// a small bound until it has shown a registered stream's token: the port is
// served by one thread's event loop, which reads each connection's request
// head itself, with at most kMaxWaitingHeads connections waiting for theirs
// (beyond that the oldest waiting one is closed, one that sent nothing
// first) and each for at most kHeadWaitMs. Only a head that names a
// registered stream is handed on, with its descriptor, to a thread of its
// own; the relay bounds those threads where it starts them.
namespace net::relay_listener {

// The engine connects and sends its request at once: a few connections at a
// time (a stream, its metadata request, a playlist and its segments), each
// head in well under a second even on a loaded machine.
inline constexpr int kMaxWaitingHeads = 32;
inline constexpr int kHeadWaitMs = 3000;

enum class Admission {
    Taken,   // the descriptor was handed on; the listener forgets it
    Unknown, // no registered stream: answered 404 and closed
    Busy,    // too many connections served already: answered 503 and closed
};

// Runs on the listening thread for each head read whole.
using Admit = std::function<Admission(qintptr descriptor, relay_request::Request request)>;

// Listens on 127.0.0.1 on the calling thread until `stopping` is set; sets
// `listening` to the port, or to 0 when it could not listen.
void run(std::promise<quint16> &listening, const std::atomic<bool> &stopping, const Admit &admit);

} // namespace net::relay_listener
