/*
 * Stateless helpers that M3uLoader calls around one transfer. The stored address is rewritten
 * first and the result is then checked for scheme and host, so a refused URL never reaches the
 * network client. While bytes arrive the progress line is built here, and a reply that ends in a
 * network error gets its detail text here.
 */
#include "session/m3u/M3uDownload.h"

#include "core/log/SafeUrl.h"
#include "core/net/ReplyError.h"
#include "core/util/Format.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QUrlQuery>

#include <cmath>

namespace playlist::m3u_download {

QUrl downloadUrl(const QString &playlistUrl)
{
    QUrl url(playlistUrl);
    QUrlQuery query(url);
    // An absent item and an empty one both read as empty, so "username=" leaves the URL as it is.
    if (query.queryItemValue(QStringLiteral("username")).isEmpty())
        return url;
    const QString path = url.path(QUrl::FullyDecoded);
    if (path.contains(QStringLiteral("player_api.php"))) {
        QString replaced = path;
        replaced.replace(QStringLiteral("player_api.php"), QStringLiteral("get.php"));
        // The path was read fully decoded, so it is set in decoded mode; otherwise a literal "%"
        // in it could be taken for an escape.
        url.setPath(replaced, QUrl::DecodedMode);
    }
    if (query.queryItemValue(QStringLiteral("type")).isEmpty())
        query.addQueryItem(QStringLiteral("type"), QStringLiteral("m3u_plus"));
    if (query.queryItemValue(QStringLiteral("output")).isEmpty())
        query.addQueryItem(QStringLiteral("output"), QStringLiteral("ts"));
    url.setQuery(query);
    return url;
}

bool isNetworkUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

QString progressText(qint64 received, qint64 total)
{
    // A total of zero or less gives 0 instead of a division by zero; 1 of 8 bytes gives 12.5,
    // shown as 13.
    const double percent = total > 0 ? double(received) * 100.0 / double(total) : 0.0;
    const qint64 rounded = qint64(std::round(percent)); // std::round rounds half away from zero
    return QCoreApplication::translate("app::PlaylistSession", "%1 / %2  \u00B7  %3%")
        .arg(fmt::formatBytes(received), fmt::formatBytes(total))
        .arg(rounded);
}

QString technicalText(const QNetworkReply *reply)
{
    // A status that was fine says nothing of a transfer that failed after it.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() >= 400) {
        const QString reason =
            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
        return reason.isEmpty() ? QStringLiteral("HTTP %1").arg(status.toInt())
                                : QStringLiteral("HTTP %1 %2").arg(status.toInt()).arg(reason);
    }
    const QString error = net::maskedErrorString(reply);
    const qsizetype sep = error.indexOf(QStringLiteral(" - "));
    // The 3 is the separator's length: "Error - timed out" gives "timed out", while a text that
    // begins with the separator stays whole.
    if (sep > 0)
        return error.mid(sep + 3).trimmed();
    return error;
}

} // namespace playlist::m3u_download
