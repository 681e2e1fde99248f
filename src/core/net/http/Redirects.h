#pragma once

// The one redirect rule of the client: http and https only, at most this
// many hops, never from https down to http when the request's policy is
// NoLessSafe (QNetworkRequest::RedirectPolicy); a ManualRedirectPolicy
// request gets the redirect answer itself. libcurl follows 301, 302, 303,
// 307 and 308 answers that carry a Location.
//
// The stream relay's road to a provider (engine/relay/RelayUpstream.h)
// follows the same rule: the engine never sees a Location there (the relay
// passes none on), so a Location on an answer the rule does not follow
// leads nowhere. The check of MMS addresses (engine/relay/RedirectCheck.h)
// shares the limit but follows every answer with a Location, whatever its
// status: libVLC's MMS access reads the answers itself, and a check that
// followed fewer than libVLC would let a stream through unchecked.
namespace net::http {

inline constexpr int kMaxRedirects = 8;

} // namespace net::http
