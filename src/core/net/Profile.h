#pragma once

#include <QString>

namespace net {

namespace user_agent {

// The five kinds of HTTP traffic; each decides User-Agent, time-out and
// certificate checks of its requests.
enum class Kind : int {
    App = 0,    // the program's own services
    Xtream = 1, // the provider's Xtream Codes API and M3U downloads
    Epg = 2,    // programme-guide downloads
    Images = 3, // posters, thumbnails, backdrops, icons
    Player = 4, // media streams
};

} // namespace user_agent

// What a request of one kind is sent with; built anew for every request.
struct Profile
{
    user_agent::Kind kind = user_agent::Kind::App;
    QString userAgent;         // used when the request has no User-Agent of its own
    int timeoutMs = 30000;     // transfer time-out; 0 or less sets none
    int redirectPolicy = 1;    // QNetworkRequest::NoLessSafeRedirectPolicy
    const char *label = "net"; // name of the profile in log lines
    bool insecureTls = false;  // true switches certificate checks off
};

} // namespace net
