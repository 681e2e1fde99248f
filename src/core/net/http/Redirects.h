#pragma once

// The one redirect rule of the client: http and https only, at most this
// many hops, never from https down to http when the request's policy is
// NoLessSafe (QNetworkRequest::RedirectPolicy); a ManualRedirectPolicy
// request gets the redirect answer itself. libcurl follows 301, 302, 303,
// 307 and 308 answers that carry a Location.
//
// The engine's roads (the stream check of RedirectCheck.h and the relay's
// upstream) share the limit but follow every answer with a Location,
// whatever its status: libVLC follows one on a 201 as on a 3xx, and a check
// that followed fewer than libVLC would let a stream through unchecked.
namespace net::http {

inline constexpr int kMaxRedirects = 8;

} // namespace net::http
