#pragma once

#include "core/net/http/NetFailure.h"
#include "engine/relay/RelayRefusal.h"

#include <QByteArray>

#include <functional>

namespace net::relay_upstream {
class Transfer;
}

// A stream whose body is a gzip file (behind ID3 tags or not): the relay
// inflates it itself, within the bound of a playlist, because the engine has
// no module that unwraps a provider's bytes. What it holds is checked by the
// same rule as any body (ContainerSniff.h): an HLS playlist is passed on
// inflated, to be written anew and bounded as any other; anything else is
// refused, since no stream the player plays comes so packed.
namespace net::gzip_playlist {

struct Unwrapped
{
    bool stopped = false;  // the stream ended (the engine went on) first
    bool playlist = false; // `text` is the whole inflated playlist
    QByteArray text;
    // Why it was refused, when neither.
    relay::RefusalReason reason = relay::RefusalReason::Content;
    http::NetFailure cause = http::NetFailure::None;
};

// Reads and inflates `body`, whose first bytes are `head`, waiting at most
// `waitMs` for the whole of it and `sliceMs` at a time.
Unwrapped read(relay_upstream::Transfer &body, const QByteArray &head, const std::function<bool()> &stopped,
               int waitMs, int sliceMs);

} // namespace net::gzip_playlist
