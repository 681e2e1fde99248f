#pragma once

#include "engine/relay/RelayRefusal.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// The player's own reader of an HTTP(S) stream server. The engine (libVLC,
// FFmpeg's readers) is handed only an address of the relay,
// "http://relay.invalid/<token>/...": a name reserved never to resolve, which
// no socket serves. The engine reads such an address only through the
// player's reader inside the process (engine/access_module/PlayerReader.h:
// libVLC's access module of the player's own, and FFmpeg's input through an
// AVIOContext of the player's, engine/media/FrameDecode.h). The relay asks
// the provider on a connection of its own (TLS verified on the player's
// side), follows the redirects itself (RelayUpstream.h) and passes on an
// answer's body only once its first bytes show something the player plays
// (RelayContent.h). So the engine never sees a Location, a header past the
// bounds, or a manifest it would parse to its harm: it reads only bytes the
// player has read and bounded first.
//
// The relay serves only the streams registered with it, each under a path
// made of a random token, and nothing once the registration is dropped: it is
// no open proxy. Every request of the engine (a seek's range, libVLC's second
// request for internet radio metadata, a reconnect) is one request to the
// provider, with the engine's request headers (User-Agent, Referer, Range,
// Icy-MetaData, Cookie) passed on; the provider sees the connections the
// engine would have made itself.
//
// The relay listens on no port and accepts no connection: no other local
// program can reach it. Each request of the engine's reader gets a thread
// while it is served, and at most 32 are served at once, each with its pipe
// to the reader and at most one provider's connection. Every thread ends
// within the program's exit bound (core/thread/ExitWork.h).
namespace net {
class RelayPipe;
}

namespace net::relay {

using RefusalHandler = std::function<void(const Refusal &)>;

// One stream served by the relay; dropping it ends its connections and makes
// its address unknown.
class Registration
{
public:
    virtual ~Registration() = default;
    // The address the engine is given.
    virtual QUrl localUrl() const = 0;
};

// Whether the address is one the relay reads (http and https).
bool isRelayed(const QUrl &url);

// Whether a stream registered under `upstream` was seen, in the bytes the
// relay passed on, to be a live channel of still pictures whose clock
// references ride on the stills (TsStillMarker.h). libVLC's clock of such a
// channel moves once per still, unless it takes the clock from the
// timestamps. Safe from any thread.
bool clockRidesOnStills(const QUrl &upstream);

// Registers a stream. `onRefused` runs on a relay thread, at most once per
// refusal and never after the registration is dropped. `reader`, when not 0,
// names the player that reads it: a registration of the same stream by the
// same reader opens it anew (the reopen on the timestamps' clock, the person
// choosing the channel again, a reconnect), and before each of its requests
// goes to the provider the connections of that reader's earlier
// registrations of the stream, or of another stream of the same provider
// account (ProviderAccount.h), are closed, and none of those asks again
// (RelayTurns.h): a provider that allows one connection sees one. A refusal
// right after such a close is asked again (AccountRetry.h). Other readers (a
// probe, another screen) read beside it. Null for an address the
// relay does not read (isRelayed()).
std::unique_ptr<Registration> registerStream(const QUrl &upstream, RefusalHandler onRefused = {},
                                             quintptr reader = 0);

// Why the player's reader got no answer for an address.
enum class InProcessRefusal {
    Unknown, // not an address of a stream registered with the relay
    Busy,    // the relay serves as many requests as it may already
};

// A request of the player's reader (engine/access_module/PlayerReader.h), made
// inside the process: `address` is an address the relay gave the engine
// (a stream's or one its playlists name), `headers` the engine's request
// headers. The pipe carries the relay's answer: its head as a value
// (RelayAnswerHead), then its body; null, with why, for any other address:
// the engine then asks nobody for it.
std::shared_ptr<RelayPipe> openInProcess(const QByteArray &address,
                                         const QList<QPair<QByteArray, QByteArray>> &headers,
                                         InProcessRefusal *why);

} // namespace net::relay
