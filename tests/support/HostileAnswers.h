#pragma once

#include "HostileServer.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace testsupport::hostile_answers {

// Pieces of the answers that a HostileServer writes for every road's table,
// so each table states only its own head and body.

// `count` header lines "X-Line-<i>: x", each ended by CRLF.
QByteArray manyHeaderLines(int count);

// `first` and `second`, each in a gzip member of its own, one after the other.
QByteArray twoGzipMembers(const QByteArray &first, const QByteArray &second);

// `data` as raw deflate, with no zlib wrapping (what many servers send as
// "deflate").
QByteArray rawDeflate(const QByteArray &data);

// `bytes` of zeros in gzip: a few kilobytes on the wire.
QByteArray gzipBomb(qint64 bytes);

// After `head` (a chunked answer's head), `body` as one chunk, then a
// one-byte chunk of `filler` every 100 ms without end: never too slow for a
// transfer time-out, ended only by a deadline.
HostileScript dripAfter(const QByteArray &head, const QByteArray &body, char filler = ' ');

// "<prefix>/0" redirects to "<prefix>/1" and so on: `hops` redirects, then
// `last` at "<prefix>/<hops>".
void routeRedirectChain(HostileServer &server, const QString &prefix, int hops, const HostileScript &last);

// Redirects off http and to places a provider's answer may not lead, by the
// path a table routes them at: "/to-file", "/to-ftp", "/to-data",
// "/to-other-port" (another loopback server; by a 302, and by 300, 305, 306
// and 308 at "/to-other-port-<status>"), "/to-ipv6-loopback" and
// "/to-unspecified" (both back to `server`'s port) and "/to-link-local".
// Each leads to "/whole", which both servers answer with `whole` if asked;
// `otherPort` must live as long as `server` answers.
QHash<QString, HostileScript> forbiddenRedirects(HostileServer &server, HostileServer &otherPort,
                                                 const HostileScript &whole);

} // namespace testsupport::hostile_answers
