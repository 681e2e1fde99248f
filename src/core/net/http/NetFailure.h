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

// The one sentence for a cause, in the interface's language (translation
// context "human"): the reply's error text, and what every road that reads
// outside data tells the person. Empty for None.
QString sentenceFor(NetFailure failure);

// The cause a finished reply failed of: the one the client recorded for its
// own replies; for a reply of Qt's reader (the requests still sent through
// it), its network error read once here. None for a reply that ended with an
// answer, whatever its status: an HTTP status is no network failure.
NetFailure failureOf(const QNetworkReply *reply);

// The cause behind a network error of Qt's reader; None for the errors that
// stand for an HTTP status, Other for those the causes have no name for.
NetFailure failureOfQtError(QNetworkReply::NetworkError error);

} // namespace net::http
