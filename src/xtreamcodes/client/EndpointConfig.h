#pragma once

#include <QMap>
#include <QString>

namespace xtreamcodes {

// File names of a provider's three entry points, and query items that every
// API, XMLTV and M3U URL of the account carries in addition to the credentials.
struct EndpointConfig
{
    QString apiPath = QStringLiteral("player_api.php");
    QString xmltvPath = QStringLiteral("xmltv.php");
    QString m3uPath = QStringLiteral("get.php");
    QMap<QString, QString> extraQuery;
};

} // namespace xtreamcodes
