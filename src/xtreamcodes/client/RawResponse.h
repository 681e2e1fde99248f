#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>

namespace xtreamcodes {

// The outcome of a successful provider GET (no network error, status 200).
struct RawResponse
{
    QByteArray body;
    int bodySize = 0;
    QUrl url; // the URL given to the fetcher, not a redirect target
    int statusCode = 0;
    QHash<QString, QString> headers; // raw header pairs; a repeated name keeps its last value
    qint64 elapsedMs = 0;            // from the call of get to the reply's end
};

} // namespace xtreamcodes
