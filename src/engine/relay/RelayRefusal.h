#pragma once

#include "core/net/LocalAddress.h"
#include "core/net/http/NetFailure.h"

#include <QString>
#include <QUrl>

namespace net::relay {

// Why the stream relay (StreamRelay.h) refused a stream: a cause of the
// network (the client's one vocabulary, http/NetFailure.h) when the road to
// the provider failed, or one of the relay's own reasons about what came.
enum class RefusalReason {
    Network,  // the road to the provider failed: `cause` says how
    Interim,  // interim answers without end instead of the stream
    Content,  // a body that is nothing the player plays (or a playlist or key that did not come whole)
    Playlist, // a playlist past the bounds the player reads
    Mms,      // the server turns the engine to MMS over HTTP
    // The provider refused the stream right after the account's earlier
    // connection closed, and again when asked after waiting (AccountRetry.h):
    // the account's connections are in use.
    AccountConnections,
    Packed,   // a stream inside a compressed file (other than a playlist in gzip)
};

struct Refusal
{
    RefusalReason reason = RefusalReason::Network;
    http::NetFailure cause = http::NetFailure::None;
    // Where a redirect refused as RedirectLocal led: this computer or its link.
    local_address::Reach reach = local_address::Reach::Network;
    QUrl url;      // the address the refusal is about (a redirect's target)
    int hops = 0;  // redirects followed
    QString error; // libcurl's own words for a failed transfer, for the log
};

// The word the log names the refusal by ("reason=<word>"), one per kind of
// sentence the person reads; empty for no refusal.
QString reasonWord(const Refusal &refusal);

// Whether the refusal is about where the provider sent the relay or how it
// answered (the road), rather than about the body it sent.
bool isAboutTheRoad(const Refusal &refusal);

} // namespace net::relay
