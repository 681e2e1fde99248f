#pragma once

#include <QNetworkReply>

namespace net {

// The network error an HTTP error status (400 and up) ends a reply with, as
// Qt's own reader maps it, so the sentences keyed on it read the same
// whichever reader fetched; NoError below 400.
QNetworkReply::NetworkError errorForStatus(int status);

} // namespace net
