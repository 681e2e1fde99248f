/*
 * Builds the URLs for playing a provider's streams. endpointFromPlaylistUrl splits a playlist URL
 * into base, user name and password, and the build functions join these with a stream id.
 * resolveBaseHost picks a base from the playlist URL or the server information, but returns it as
 * text only; it takes effect once it is stored in Endpoint::base. Failure shows as an empty string
 * or an invalid Endpoint, so callers must test the result.
 */
#include "xtreamcodes/urls/StreamUrl.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/util/LogValue.h"
#include "xtreamcodes/urls/UrlBuilder.h"

#include <QUrl>
#include <QUrlQuery>

namespace iptv::stream_url {

namespace {

QString segment(const QString &value)
{
    return xtreamcodes::UrlBuilder::encodeSegment(value);
}

QString buildFile(const Endpoint &endpoint, const QString &kind, int id, const QString &extension)
{
    if (id <= 0 || !endpoint.valid)
        return {};
    // One pass over every placeholder: a "%1" inside a value stays as it is.
    return QStringLiteral("%1/%2/%3/%4/%5.%6")
        .arg(endpoint.base, kind, segment(endpoint.username), segment(endpoint.password), QString::number(id),
             extension);
}

// An absent url and a blank one both come out empty, so the callers need a single test.
QString trimmedServerUrl(const xtreamcodes::ServerInfo &serverInfo)
{
    return serverInfo.url ? serverInfo.url->trimmed() : QString();
}

// The playlist URL's host and port with the given scheme; empty without a host.
QString inputBase(const QString &scheme, const QString &playlistUrl)
{
    const QUrl url(playlistUrl, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    return formatBase(scheme, url.host(QUrl::FullyDecoded), url.port(-1));
}

} // namespace

QString formatBase(const QString &scheme, const QString &host, int port)
{
    if (scheme.isEmpty() || host.isEmpty())
        return {};
    const QString lower = scheme.toLower();
    // Compared against the lowered scheme, so that "HTTP" with port 80 counts as the default too.
    const bool defaultPort =
        (port == 80 && lower == QLatin1String("http")) || (port == 443 && lower == QLatin1String("https"));
    // An IPv6 address goes in brackets, or its colons would read as a port.
    const QString authority = host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['))
                                  ? QLatin1Char('[') + host + QLatin1Char(']')
                                  : host;
    if (port < 1 || defaultPort)
        return QStringLiteral("%1://%2").arg(lower, authority);
    return QStringLiteral("%1://%2:%3").arg(lower, authority, QString::number(port));
}

// Trimming comes before the empty test, so a text of spaces also gives "mp4". ".mkv" becomes
// "mkv"; upper and lower case are kept.
QString normalizeExtension(const QString &extension)
{
    QString ext = extension.trimmed();
    if (ext.isEmpty())
        return QStringLiteral("mp4");
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    return ext;
}

// A malformed URL or one without a host gives a blank Endpoint. If only the user name or password
// is missing, the base is still filled in although valid is false, and resolveBaseHost relies on
// that.
Endpoint endpointFromPlaylistUrl(const QString &playlistUrl)
{
    const QUrl url(playlistUrl, QUrl::TolerantMode);
    if (!url.isValid()) {
        qCWarning(lcPlaylists).noquote() << "playlist endpoint invalid reason=malformed_url";
        return {};
    }
    const QString host = url.host(QUrl::FullyDecoded);
    if (host.isEmpty()) {
        qCWarning(lcPlaylists).noquote() << "playlist endpoint invalid reason=missing_host";
        return {};
    }

    Endpoint endpoint;
    endpoint.base = formatBase(url.scheme(), host, url.port(-1));
    const QUrlQuery query(url);
    // Decoded here because the build functions encode again for the path. "a%2Fb" is held as
    // "a/b"; kept in its encoded form, its percent sign would be escaped a second time.
    endpoint.username = query.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded);
    endpoint.password = query.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded);

    // Names the first missing part only. The host was checked above, so an empty base here means
    // that the URL has no scheme.
    QString reason;
    if (endpoint.base.isEmpty())
        reason = QStringLiteral("missing base host");
    else if (endpoint.username.isEmpty())
        reason = QStringLiteral("missing username");
    else if (endpoint.password.isEmpty())
        reason = QStringLiteral("missing password");
    endpoint.valid = reason.isEmpty();
    if (!endpoint.valid && lcPlaylists().isWarningEnabled()) {
        // The query holds the user name and password, so the URL goes through safeUrl before it is
        // logged.
        qCWarning(lcPlaylists).noquote()
            << QStringLiteral("playlist endpoint invalid reason=%1 url=%2")
                   .arg(util::logValue(reason), util::logValue(logger::safeUrl(url)));
    }
    return endpoint;
}

QString inputBaseHttp(const QString &playlistUrl)
{
    return inputBase(QStringLiteral("http"), playlistUrl);
}

QString inputBaseHttps(const QString &playlistUrl)
{
    return inputBase(QStringLiteral("https"), playlistUrl);
}

QString inputScheme(const QString &playlistUrl)
{
    return QUrl(playlistUrl, QUrl::TolerantMode).scheme().toLower();
}

// Without an announced port the -1 makes formatBase leave the port out, which means the http
// default.
QString apiBaseHttp(const xtreamcodes::ServerInfo &serverInfo)
{
    const QString host = trimmedServerUrl(serverInfo);
    if (host.isEmpty())
        return {};
    return formatBase(QStringLiteral("http"), host, serverInfo.port.value_or(-1));
}

// Stricter than the http form: https counts as offered only if a port above 0 is announced, so a
// missing one gives an empty base.
QString apiBaseHttps(const xtreamcodes::ServerInfo &serverInfo)
{
    const QString host = trimmedServerUrl(serverInfo);
    if (host.isEmpty() || !serverInfo.httpsPort || *serverInfo.httpsPort <= 0)
        return {};
    return formatBase(QStringLiteral("https"), host, *serverInfo.httpsPort);
}

// Compares scheme, host and port; path and query play no part. Ports are compared as written,
// which suits bases from formatBase, where a default port is left out. An empty text equals
// nothing, not even another empty one.
bool hostsEqual(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QUrl left(a, QUrl::TolerantMode);
    const QUrl right(b, QUrl::TolerantMode);
    if (!left.isValid() || !right.isValid())
        return false;
    return left.scheme().toLower() == right.scheme().toLower() &&
           left.host(QUrl::FullyDecoded).toLower() == right.host(QUrl::FullyDecoded).toLower() &&
           left.port(-1) == right.port(-1);
}

// Computes every candidate first, then applies the mode, then the fallbacks. Only the base of the
// endpoint is used, so a playlist URL without credentials still counts, though parsing it may log
// the warning.
QString resolveBaseHost(const QString &mode, const QString &playlistUrl,
                        const xtreamcodes::ServerInfo &serverInfo)
{
    const QString endpointBase = endpointFromPlaylistUrl(playlistUrl).base;
    const QString inputHttp = inputBaseHttp(playlistUrl);
    const QString inputHttps = inputBaseHttps(playlistUrl);
    const QString apiHttp = apiBaseHttp(serverInfo);
    const QString apiHttps = apiBaseHttps(serverInfo);

    QString chosen;
    if (mode == QLatin1String("api"))
        chosen = !apiHttp.isEmpty() ? apiHttp : apiHttps;
    else if (mode == QLatin1String("api_http"))
        chosen = apiHttp;
    else if (mode == QLatin1String("api_https"))
        chosen = apiHttps;
    else if (mode == QLatin1String("input_http"))
        chosen = inputHttp;
    else if (mode == QLatin1String("input_https"))
        chosen = inputHttps;
    // An unknown mode, or one whose candidate is empty, falls through. With "api_https" and no
    // https port announced, the playlist's own base is tried next, before the http API base.
    if (!chosen.isEmpty())
        return chosen;

    if (!endpointBase.isEmpty())
        return endpointBase;
    if (!apiHttp.isEmpty())
        return apiHttp;
    // Last resort, and itself empty if no https port was announced.
    return apiHttps;
}

// For id 7, "compat" gives base/u/p/7 with neither kind nor extension, and "m3u8" gives
// base/live/u/p/7.m3u8. Any other format, including an empty one, gives the same form ending in
// .ts.
QString buildLive(const Endpoint &endpoint, const QString &format, int streamId)
{
    if (streamId <= 0 || !endpoint.valid)
        return {};
    if (format == QLatin1String("compat")) {
        return QStringLiteral("%1/%2/%3/%4")
            .arg(endpoint.base, segment(endpoint.username), segment(endpoint.password),
                 QString::number(streamId));
    }
    const QString extension = format == QLatin1String("m3u8") ? QStringLiteral("m3u8") : QStringLiteral("ts");
    return buildFile(endpoint, QStringLiteral("live"), streamId, extension);
}

QString buildMovie(const Endpoint &endpoint, int streamId, const QString &extension)
{
    return buildFile(endpoint, QStringLiteral("movie"), streamId, normalizeExtension(extension));
}

// The path says "series", but the id is that of the episode, not of the series. An empty extension
// becomes "mp4", as for movies.
QString buildEpisode(const Endpoint &endpoint, int episodeId, const QString &extension)
{
    return buildFile(endpoint, QStringLiteral("series"), episodeId, normalizeExtension(extension));
}

} // namespace iptv::stream_url
