/*
 * Builds and takes apart account URLs by treating a path as a list of decoded segments and a query
 * as a list of decoded items. Reading splits first and decodes afterwards, and writing encodes
 * each part before joining, so a separator inside a user name or password never becomes structure.
 * Both factory functions end in the same steps: appendPath for the endpoint, then applyQuery for
 * the items. The stream bases they return end in user name and password, which is the layout
 * timeshiftUrl and pathCredentials read back from the end of the path. No state is kept between
 * calls.
 */
#include "xtreamcodes/urls/UrlBuilder.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/util/LogValue.h"

#include <QUrlQuery>

#include <algorithm>

namespace xtreamcodes {

namespace {

// Characters a path segment may carry unencoded (RFC 3986 pchar without the
// unreserved ones, which are never encoded).
const QByteArray kSegmentSafe = QByteArrayLiteral("!$&'()*+,;=:@");
// Characters a query key or value may carry unencoded. "&", "=", "+" and "#"
// are encoded: they would split the item, turn into a blank on the server or
// end the query.
const QByteArray kQuerySafe = QByteArrayLiteral("!$'()*,;:@/?");

QString encodeQueryPart(const QString &text)
{
    // Percent-encoded output is pure ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, kQuerySafe));
}

QString twoDigits(int value)
{
    // Pads to a width of two with zeros: 7 gives "07" and 12 stays "12".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Segments of the raw path, decoded one by one, empty pieces kept.
QStringList decodedPieces(const QUrl &url)
{
    // The path must be split while still encoded. "/a%2Fb/c" gives "", "a/b" and "c"; decoding
    // first would turn the credential "a/b" into two segments.
    const QStringList raw = url.path(QUrl::FullyEncoded).split(QLatin1Char('/'));
    QStringList pieces;
    pieces.reserve(raw.size());
    for (const QString &piece : raw)
        pieces.append(QUrl::fromPercentEncoding(piece.toUtf8()));
    return pieces;
}

bool isStreamKindSegment(const QString &segment)
{
    // The comparison is case-sensitive and covers the whole segment, so "live.php" does not count
    // as a kind.
    return segment == QLatin1String("live") || segment == QLatin1String("movie") ||
           segment == QLatin1String("series") || segment == QLatin1String("timeshift");
}

} // namespace

QString UrlBuilder::encodeSegment(const QString &segment)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(segment, kSegmentSafe));
}

QStringList UrlBuilder::pathSegments(const QUrl &url)
{
    QStringList segments = decodedPieces(url);
    // Drops what leading, trailing and doubled slashes leave behind, so "/x//y/" becomes "x", "y"
    // and positions counted from the end are reliable.
    segments.removeAll(QString());
    return segments;
}

QString UrlBuilder::joinSegments(const QStringList &segments)
{
    QString path;
    for (const QString &segment : segments) {
        path += QLatin1Char('/');
        // Encoding happens per segment, before joining: "live" and "a/b" give "/live/a%2Fb".
        path += encodeSegment(segment);
    }
    return path.isEmpty() ? QStringLiteral("/") : path;
}

QUrl UrlBuilder::withSegments(const QUrl &url, const QStringList &segments)
{
    QUrl result = url;
    // The path arrives already encoded. TolerantMode keeps its escapes, whereas the default
    // decoded mode would encode each "%" again and turn "%2F" into "%252F".
    result.setPath(joinSegments(segments), QUrl::TolerantMode);
    return result;
}

QList<QPair<QString, QString>> UrlBuilder::queryItems(const QUrl &url)
{
    return QUrlQuery(url).queryItems(QUrl::FullyDecoded);
}

QUrl UrlBuilder::applyQueryItems(const QUrl &url, const QList<QPair<QString, QString>> &items)
{
    QUrl result = url;
    if (items.isEmpty()) {
        // A null string removes the query together with its "?"; an empty but non-null one would
        // leave a bare "?" at the end.
        result.setQuery(QString());
        return result;
    }
    QString query;
    for (const auto &item : items) {
        if (!query.isEmpty())
            query += QLatin1Char('&');
        query += encodeQueryPart(item.first);
        // The "=" is written even for an empty value, so the item "a" with no value becomes "a=".
        query += QLatin1Char('=');
        query += encodeQueryPart(item.second);
    }
    // The text is already encoded, so it is set in the mode that leaves valid escapes alone.
    result.setQuery(query, QUrl::TolerantMode);
    return result;
}

QUrl UrlBuilder::applyQuery(const QUrl &url, const QMap<QString, QString> &items)
{
    QList<QPair<QString, QString>> ordered;
    ordered.reserve(items.size());
    // QMap iterates in key order, which makes the resulting query the same however the items were
    // inserted.
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        ordered.append({it.key(), it.value()});
    return applyQueryItems(url, ordered);
}

QString UrlBuilder::normalizePath(const QString &text)
{
    QString path = text.trimmed();
    qsizetype leading = 0;
    while (leading < path.size() && path.at(leading) == QLatin1Char('/'))
        ++leading;
    return path.mid(leading);
}

QUrl UrlBuilder::appendPath(const QUrl &base, const QString &path)
{
    QStringList segments = pathSegments(base);
    // The given path is split as plain text and not decoded, so a "%" in it is encoded as "%25".
    // The base's query and fragment stay on the result.
    const QStringList pieces = normalizePath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    segments.append(pieces);
    return withSegments(base, segments);
}

QUrl UrlBuilder::actionUri(const QUrl &base, const QString &action, const QMap<QString, QString> &items)
{
    // Insertion order decides who wins, because a later insert replaces the value under the same
    // key: the base's own items come first, then the action, then the caller's items. A caller
    // item named "action" therefore overrides the argument, and of duplicate keys in the base the
    // last one stays.
    QMap<QString, QString> query;
    for (const auto &item : queryItems(base))
        query.insert(item.first, item.second);
    query.insert(QStringLiteral("action"), action);
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        query.insert(it.key(), it.value());
    return applyQuery(base, query);
}

QString UrlBuilder::preferredOutputFormat(const QList<QString> &formats)
{
    // The match is case-sensitive: a list holding only "TS" returns "TS" through the last line.
    if (formats.isEmpty() || formats.contains(QStringLiteral("ts")))
        return QStringLiteral("ts");
    return formats.first();
}

QString UrlBuilder::timeshiftUrl(const QUrl &liveBase, int streamId, const QDateTime &start, qint64 duration,
                                 const QString &extension, qint64 offsetSeconds)
{
    const QStringList segments = pathSegments(liveBase);
    if (segments.size() < 2) {
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("timeshift url empty stream base path too short url= %1")
                   .arg(util::logValue(logger::safeUrl(liveBase)));
        return {};
    }
    // Credentials are counted from the end, so a server path in front of them does not matter:
    // "/x/u/p" gives the prefix "x", user "u" and password "p".
    const QString username = segments.at(segments.size() - 2);
    const QString password = segments.at(segments.size() - 1);
    const QStringList prefix = segments.mid(0, segments.size() - 2);

    QUrl root = liveBase;
    // withSegments replaces the path alone, so a query or fragment on the live base would
    // otherwise end up in the catch-up URL.
    root.setQuery(QString());
    root.setFragment(QString());

    // The offset is added to the UTC clock, whatever time zone the start came in. A start of 23:30
    // UTC on 5 March 2024 with 3600 seconds gives "2024-03-06:00-30": the date rolls over too, and
    // seconds are dropped.
    const QDateTime t = start.toUTC().addSecs(offsetSeconds);
    const QDate date = t.date();
    const QTime time = t.time();
    const QString stamp = QStringLiteral("%1-%2-%3:%4-%5")
                              .arg(date.year(), 4, 10, QLatin1Char('0'))
                              .arg(twoDigits(date.month()), twoDigits(date.day()), twoDigits(time.hour()),
                                   twoDigits(time.minute()));

    // Each value is its own segment: nothing inside a credential is taken for a
    // placeholder or a separator.
    QStringList path = prefix;
    // A duration of zero or less is sent as 1. With user "u", password "p", duration 60, stream 12
    // and "ts", the path is "/timeshift/u/p/60/2024-03-06:00-30/12.ts".
    path << QStringLiteral("timeshift") << username << password
         << QString::number(std::max<qint64>(duration, 1)) << stamp
         << QString::number(streamId) + QLatin1Char('.') + extension;
    return withSegments(root, path).toString(QUrl::FullyEncoded);
}

bool UrlBuilder::isSensitiveQueryKey(const QString &key)
{
    static const QStringList exact = {
        QStringLiteral("pwd"),      QStringLiteral("user"),     QStringLiteral("pass"),
        QStringLiteral("auth"),     QStringLiteral("apikey"),   QStringLiteral("api_key"),
        QStringLiteral("username"), QStringLiteral("password"), QStringLiteral("authorization"),
    };
    // These match anywhere in the key, so "access_token" is caught, while the exact list keeps
    // short words such as "user" from matching "user_agent".
    static const QStringList parts = {QStringLiteral("token"), QStringLiteral("secret"),
                                      QStringLiteral("password")};
    const QString lower = key.toLower();
    if (exact.contains(lower))
        return true;
    return std::any_of(parts.cbegin(), parts.cend(),
                       [&](const QString &part) { return lower.contains(part); });
}

QUrl UrlBuilder::redactedForError(const QUrl &url)
{
    static const QString kMask = QStringLiteral("***");
    const QUrlQuery query(url);
    const QString user = query.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded);
    const QString password = query.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded);

    // Credentials in the path: segments equal to the query credentials, and the
    // two segments after a stream kind (live, movie, series, timeshift), which
    // carry them in stream URLs whatever the query holds.
    QStringList pieces = decodedPieces(url);
    int maskNext = 0;
    for (QString &piece : pieces) {
        // Empty pieces are kept so the slashes come back as they were. Skipping them also means
        // that a missing query credential, which reads as empty, matches nothing.
        if (piece.isEmpty())
            continue;
        // Must be evaluated before the piece is overwritten by the mask.
        const bool kind = isStreamKindSegment(piece);
        if (maskNext > 0) {
            piece = kMask;
            --maskNext;
        } else if (piece == user || piece == password) {
            piece = kMask;
        }
        // A masked piece never starts a new count, so a user named "live" does not cause the
        // stream id to be masked as well.
        if (kind && maskNext == 0 && piece != kMask)
            maskNext = 2;
    }
    QString path;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            path += QLatin1Char('/');
        // The "*" is among the characters left unencoded, so the mask stays readable as "***".
        path += encodeSegment(pieces.at(i));
    }

    QUrl result = url;
    result.setPath(path, QUrl::TolerantMode);
    if (url.hasQuery()) {
        QList<QPair<QString, QString>> items = queryItems(url);
        for (auto &item : items) {
            if (isSensitiveQueryKey(item.first))
                item.second = kMask;
        }
        result = applyQueryItems(result, items);
        // Without items applyQueryItems has removed the query, so the original text is put back
        // and a URL ending in a bare "?" keeps it.
        if (items.isEmpty())
            result.setQuery(url.query(QUrl::FullyEncoded), QUrl::TolerantMode);
    }
    if (!url.userInfo().isEmpty())
        result.setUserInfo(kMask);
    return result;
}

std::optional<QPair<QString, QString>> UrlBuilder::pathCredentials(const QUrl &url)
{
    const QStringList segments = pathSegments(url);
    // Only the number of segments is checked: any path with two or more yields a pair, so callers
    // must pass a URL that ends in credentials.
    if (segments.size() < 2)
        return std::nullopt;
    return QPair<QString, QString>(segments.at(segments.size() - 2), segments.at(segments.size() - 1));
}

ClientUrls UrlBuilder::fromConnection(const QString &server, const QString &port, const QString &username,
                                      const QString &password, const EndpointConfig &endpoints)
{
    QString host = server.trimmed();
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    const QUrl base(port.isEmpty() ? host : host + QLatin1Char(':') + port);

    QMap<QString, QString> query = endpoints.extraQuery;
    // Inserted after the extra items, so the account's credentials replace extra items of the same
    // name.
    query.insert(QStringLiteral("username"), username);
    query.insert(QStringLiteral("password"), password);

    // The stream bases take each credential as one segment, so that a "/" inside
    // one does not split it.
    auto streamBase = [&](const QString &kind) {
        // With user "u" and password "p" the live base is "/u/p" and the movie base "/movie/u/p".
        // Empty credentials add no segment.
        QStringList segments = pathSegments(base);
        if (!kind.isEmpty())
            segments << kind;
        if (!username.isEmpty())
            segments << username;
        if (!password.isEmpty())
            segments << password;
        return withSegments(base, segments);
    };

    ClientUrls urls;
    urls.apiUrl = applyQuery(appendPath(base, endpoints.apiPath), query);
    urls.xmltvUrl = applyQuery(appendPath(base, endpoints.xmltvPath), query);
    urls.m3uUrl = applyQuery(appendPath(base, endpoints.m3uPath), query);
    urls.liveBase = streamBase(QString());
    urls.movieBase = streamBase(QStringLiteral("movie"));
    urls.seriesBase = streamBase(QStringLiteral("series"));
    return urls;
}

ClientUrls UrlBuilder::fromResolvedUrls(const QString &apiUrl, const QString &liveBase,
                                        const QString &movieBase, const QString &seriesBase,
                                        const EndpointConfig &endpoints)
{
    const QUrl api(apiUrl);
    const QUrl live(liveBase);
    const QUrl movie(movieBase);
    const QUrl series(seriesBase);

    QString username;
    QString password;
    const QUrlQuery apiQuery(api);
    const QString queryUser = apiQuery.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded);
    const QString queryPassword = apiQuery.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded);
    // Both values must be present; otherwise the pair is taken whole from the first of live, movie
    // and series with at least two segments, so a user name is never combined with a password from
    // another URL.
    if (!queryUser.isEmpty() && !queryPassword.isEmpty()) {
        username = queryUser;
        password = queryPassword;
    } else {
        for (const QUrl *candidate : {&live, &movie, &series}) {
            if (const auto credentials = pathCredentials(*candidate)) {
                username = credentials->first;
                password = credentials->second;
                break;
            }
        }
    }

    QMap<QString, QString> query = endpoints.extraQuery;
    if (!username.isEmpty())
        query.insert(QStringLiteral("username"), username);
    if (!password.isEmpty())
        query.insert(QStringLiteral("password"), password);

    QStringList rootSegments = pathSegments(api);
    // The last segment is the API endpoint itself: "/x/player_api.php" leaves "/x", under which
    // the XMLTV and M3U paths are placed.
    if (!rootSegments.isEmpty())
        rootSegments.removeLast();
    QUrl root = withSegments(api, rootSegments);
    root.setQuery(QString());
    root.setFragment(QString());

    ClientUrls urls;
    // The API URL and the three stream bases are passed on as given; only the XMLTV and M3U URLs
    // are computed.
    urls.apiUrl = api;
    urls.xmltvUrl = applyQuery(appendPath(root, endpoints.xmltvPath), query);
    urls.m3uUrl = applyQuery(appendPath(root, endpoints.m3uPath), query);
    urls.liveBase = live;
    urls.movieBase = movie;
    urls.seriesBase = series;
    return urls;
}

} // namespace xtreamcodes
