#pragma once

#include "engine/relay/ChunkedDecoder.h"
#include "core/net/HttpHead.h"
#include "core/net/http/Redirects.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTcpSocket>
#include <QUrl>

#include <functional>
#include <memory>

// The stream relay's side towards the provider (StreamRelay.h): one request
// on a connection of its own, TLS verified on the player's side, its
// redirects followed here (http and https only, a bounded number of hops,
// every answer with a Location whatever its status, none to another server
// on this computer or its local link), and the answer's head read within
// bounds, interim answers skipped. Blocking, on the relay thread that serves the engine's
// request; every wait is cut into short slices that end when `stopped` says so.
namespace net::relay_upstream {

using Headers = QList<QPair<QByteArray, QByteArray>>;

// The most redirects followed before the stream is refused.
inline constexpr int kMaxHops = http::kMaxRedirects;
// An answer's head: no real server sends more than a few dozen header lines
// of a few hundred bytes. An answer past these bounds is refused whole, never
// cut: a line dropped could be the one that decides (a Location).
inline constexpr int kMaxHeaderLines = http_head::kMaxHeaderLines;
inline constexpr int kMaxHeaderLineBytes = http_head::kMaxHeaderLineBytes;

// Interim answers (1xx) skipped before an answer: a server sends one or two
// (100 Continue, 103 Early Hints); more is a server that never answers.
inline constexpr int kMaxInterimAnswers = 8;

// How long an answer's head may take: for one hop, and for the whole chain.
struct Deadlines
{
    int perHopMs = 8000;
    int totalMs = 10000;
};

struct Answer
{
    std::unique_ptr<QTcpSocket> socket; // open, positioned after the head (and `body`)
    int status = 0;
    QByteArray reason;
    Headers headers; // as sent, Location never among them
    QByteArray body; // body bytes read with the head
    QUrl url;        // the address that answered
    int hops = 0;    // redirects followed
    // Not to be relayed: "scheme" (a hop off http and https), "loop" (too
    // many hops, or round in a circle), "loopback" or "link-local" (a
    // redirect to another server on this computer or its local link),
    // "timeout", "unreachable", "tls", "headers" (a head past the bounds),
    // "interim" (more interim answers than kMaxInterimAnswers), "error"
    // (anything else); empty when answered.
    QString refusal;
    QString error;        // a failed connection: the socket error's name
    bool stopped = false; // ended by `stopped`

    QByteArray header(const QByteArray &name) const;
};

// Asks for `url` (http or https) with the given request headers.
Answer fetch(const QUrl &url, const Headers &headers, Deadlines deadlines,
             const std::function<bool()> &stopped);

// Decodes a chunked body as it arrives; the chunk size lines are bounded.
using ChunkedDecoder = net::ChunkedDecoder;

} // namespace net::relay_upstream
