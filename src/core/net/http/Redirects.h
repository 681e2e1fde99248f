#pragma once

#include <QByteArray>

#include <curl/curl.h>

// The one redirect rule of the client: http and https only, at most this
// many hops, never from https down to http when the request's policy is
// NoLessSafe (QNetworkRequest::RedirectPolicy); a ManualRedirectPolicy
// request gets the redirect answer itself. libcurl follows every 3xx answer
// that carries a Location (300, 305 and 306 as well as 301, 302, 303, 307
// and 308), and counts each as a hop (CURLINFO_REDIRECT_COUNT).
//
// The stream relay's road to a provider (engine/relay/RelayUpstream.h)
// follows the same rule, but lets an https stream lead on to http: a
// provider's secure address handing the stream to its plain-http edge is
// common, libVLC followed it, and the bytes still pass the relay's content
// check. The engine never sees a Location there (the relay passes none on),
// so a Location on an answer the rule does not follow leads nowhere. The check of MMS addresses
// (engine/relay/RedirectCheck.h) shares the limit but follows every answer with a Location, whatever its
// status: libVLC's MMS access reads the answers itself, and a check that
// followed fewer than libVLC would let a stream through unchecked.
namespace net::http {

inline constexpr int kMaxRedirects = 8;

// Sets the rule on a transfer: whether libcurl follows redirects at all, at
// most `maxHops` (never more than kMaxRedirects), and whether they may lead
// only to https (a secure request that must not lead anywhere less safe).
// Requests themselves go only to http and https.
void applyRedirectRule(CURL *easy, bool follow, int maxHops, bool httpsOnly);

// The redirects libcurl followed so far in the transfer: every 3xx with a
// Location counts, whatever its status. The one hop count of the client and
// the relay.
int redirectsFollowed(CURL *easy);

// Whether libcurl, following redirects, goes on from an answer of `status`
// with this Location: the answer's head is then not the final one.
bool followsRedirect(int status, const QByteArray &location);

} // namespace net::http
