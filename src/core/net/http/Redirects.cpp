/*
 * Puts the client's redirect limits on a curl handle, and tells from the handle or an answer's
 * head how redirects went.
 */
#include "core/net/http/Redirects.h"

#include <algorithm>

namespace net::http {

void applyRedirectRule(CURL *easy, bool follow, int maxHops, bool httpsOnly)
{
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, httpsOnly ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, follow ? 1L : 0L);
    // Clamped to 0..kMaxRedirects: 20 becomes 8, and -1, which libcurl would read as no limit,
    // becomes 0.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, long(std::clamp(maxHops, 0, kMaxRedirects)));
}

int redirectsFollowed(CURL *easy)
{
    long count = 0;
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_COUNT, &count);
    return int(count);
}

bool followsRedirect(int status, const QByteArray &location)
{
    return status >= 300 && status < 400 && !location.trimmed().isEmpty();
}

} // namespace net::http
