#pragma once

// The one redirect rule of the client: http and https only, at most this
// many hops, never from https down to http when the request's policy is
// NoLessSafe (QNetworkRequest::RedirectPolicy); a ManualRedirectPolicy
// request gets the redirect answer itself. libcurl follows 301, 302, 303,
// 307 and 308 answers that carry a Location.
namespace net::http {

inline constexpr int kMaxRedirects = 8;

} // namespace net::http
