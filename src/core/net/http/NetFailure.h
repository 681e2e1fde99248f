#pragma once

#include <QNetworkReply>
#include <QString>

#include <curl/curl.h>

namespace net::http {

// Why a transfer of the client ended without an answer: one cause each, one
// sentence each, whatever the code libcurl or the system gave.
enum class NetFailure {
    None,
    Refused,          // nothing listens at the address
    HostNotFound,     // the name did not resolve
    Stalled,          // nothing came within the transfer time-out
    Deadline,         // the transfer's whole time ran out
    ConnectionLost,   // the connection ended before the answer was whole
    Tls,              // the secure connection failed (certificate or handshake)
    RedirectScheme,   // a redirect led off http and https
    InsecureRedirect, // a redirect led from https down to http
    RedirectLocal,    // a redirect led to this computer or its local link
    TooManyRedirects, // more redirects than the client follows
    HeadTooLarge,     // header lines or interim answers past the answer's bound
    FramingTooLarge,  // chunk sizes, extensions and trailers past their bound
    Malformed,        // an answer HTTP cannot read (or a coding that does not inflate)
    Canceled,         // the consumer aborted
    Other,
};

// What a transfer that libcurl ended with `code` failed of. `redirectUrl`
// is where a refused redirect led (CURLINFO_REDIRECT_URL), `startedSecure`
// whether the request's URL was https, `pastDeadline` whether the transfer's
// whole time had run out.
NetFailure classify(CURLcode code, const QByteArray &redirectUrl, bool startedSecure, bool pastDeadline);

// The error a QNetworkReply consumer sees for a cause, as Qt's own reader
// would give it.
QNetworkReply::NetworkError replyErrorFor(NetFailure failure);

// The one sentence for a cause, for the reply's error text and the log
// (the person reads the translated sentence of the reply's error).
QString sentenceFor(NetFailure failure);

} // namespace net::http
