#pragma once

#include <QUrl>

namespace xtreamcodes {

// The six URLs of one provider account: the JSON API, the XMLTV guide and the
// M3U playlist (credentials in the query), and the live, movie and series
// stream bases (credentials as the last two path segments).
struct ClientUrls
{
    QUrl apiUrl;
    QUrl xmltvUrl;
    QUrl m3uUrl;
    QUrl liveBase;
    QUrl movieBase;
    QUrl seriesBase;
};

} // namespace xtreamcodes
