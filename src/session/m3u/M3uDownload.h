#pragma once

#include <QString>
#include <QUrl>

class QNetworkReply;

// The pieces of an M3U playlist download that do not depend on the session:
// the address actually fetched, the progress text and the technical text of
// a failure.
namespace playlist::m3u_download {

// A provider account's URL (one with a "username" item) is turned into its
// M3U export: "player_api.php" in the path becomes "get.php", and missing
// "type" and "output" items are appended as "m3u_plus" and "ts". Any other
// URL is fetched as stored.
QUrl downloadUrl(const QString &playlistUrl);

// Whether the playlist may be downloaded from this URL: http and https with a
// host. Any other scheme ("file:", "data:", …) is refused.
bool isNetworkUrl(const QUrl &url);

// "%1 / %2  ·  %3%" with both sizes formatted and the percentage rounded half
// away from zero (translated in the context of the playlist session).
QString progressText(qint64 received, qint64 total);

// "HTTP <status> <reason>" (or "HTTP <status>" without a reason) when the
// reply carries a status of 400 or more; otherwise the part of the error string after its
// first " - ", or the whole string. Credentials in it are masked.
QString technicalText(const QNetworkReply *reply);

} // namespace playlist::m3u_download
