#pragma once

#include "xtreamcodes/client/EndpointConfig.h"
#include "xtreamcodes/urls/ClientUrls.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace xtreamcodes {

// Every URL of an Xtream Codes account, computed from its connection data.
//
// Credentials travel in two places: as the query items "username" and
// "password" of the API, XMLTV and M3U URLs, and as the last two path segments
// of the stream bases. Paths are handled as segments: each segment is kept
// decoded and percent-encoded on its own when written back, so a credential
// holding "/", "#", "?" or a blank stays one segment of a working URL.
// All functions are pure; only timeshiftUrl writes a warning line.
class UrlBuilder
{
public:
    // Blanks trimmed from both ends, then every leading "/" removed.
    static QString normalizePath(const QString &text);
    // The base with the non-empty pieces of the normalised path appended as segments.
    static QUrl appendPath(const QUrl &base, const QString &path);
    // The base with one query made of its own items, "action" and the items given, sorted by key.
    static QUrl actionUri(const QUrl &base, const QString &action, const QMap<QString, QString> &items);
    // "ts" when the list is empty or holds "ts"; otherwise its first entry.
    static QString preferredOutputFormat(const QList<QString> &formats);
    // Catch-up URL of a live stream, fully encoded; empty (after a warning line)
    // when the live base carries no user name and password segments.
    static QString timeshiftUrl(const QUrl &liveBase, int streamId, const QDateTime &start, qint64 duration,
                                const QString &extension, qint64 offsetSeconds);
    static bool isSensitiveQueryKey(const QString &key);
    // The URL with its credentials masked as "***" (query values of sensitive keys,
    // path segments equal to the query credentials or following a stream kind
    // segment, user-info): the form that failure messages show.
    static QUrl redactedForError(const QUrl &url);
    // The last two segments (user name, password) when the URL has at least two.
    static std::optional<QPair<QString, QString>> pathCredentials(const QUrl &url);

    static ClientUrls fromConnection(const QString &server, const QString &port, const QString &username,
                                     const QString &password, const EndpointConfig &endpoints);
    static ClientUrls fromResolvedUrls(const QString &apiUrl, const QString &liveBase,
                                       const QString &movieBase, const QString &seriesBase,
                                       const EndpointConfig &endpoints);

    // The decoded, non-empty segments of the URL's path.
    static QStringList pathSegments(const QUrl &url);
    // "/" followed by the segments, each percent-encoded, joined with "/"; "/" for none.
    static QString joinSegments(const QStringList &segments);
    // The URL with its path replaced by the segments.
    static QUrl withSegments(const QUrl &url, const QStringList &segments);
    // The URL with its query replaced by the items in key order; an empty map removes the query.
    static QUrl applyQuery(const QUrl &url, const QMap<QString, QString> &items);
    // The URL with its query replaced by the items in the order given.
    static QUrl applyQueryItems(const QUrl &url, const QList<QPair<QString, QString>> &items);
    // The query items of the URL, fully decoded, in their order.
    static QList<QPair<QString, QString>> queryItems(const QUrl &url);
    // One path segment percent-encoded (everything outside the characters a
    // segment may hold as they are).
    static QString encodeSegment(const QString &segment);
};

} // namespace xtreamcodes
