/*
 * Chooses the address a playlist row is played from and collects the player options its entry
 * carries. A candidate comes from the row's own address, then its direct source, and only then is
 * one built from the playlist's endpoint, the row id and the connection settings. Whatever the
 * source, buildStreamUrl() lets the candidate out only if its scheme counts as a network stream.
 */
#include "session/streams/StreamUrls.h"

#include "core/config/ConnectionConfig.h"
#include "core/log/LogCategories.h"
#include "core/net/StreamSchemes.h"
#include "core/util/LogValue.h"
#include "engine/config/MediaOptionPolicy.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <QStringList>
#include <QUrl>

namespace app::stream_urls {
namespace {

// The host is resolved only for a playlist address that gave a valid endpoint; an invalid one is
// returned untouched, and its `valid` flag tells the caller.
iptv::stream_url::Endpoint endpointFor(const PlaylistContext &playlist,
                                       const iptv::connection_config::Settings &connection)
{
    iptv::stream_url::Endpoint endpoint = iptv::stream_url::endpointFromPlaylistUrl(playlist.playlistUrl);
    if (!endpoint.valid)
        return endpoint;
    endpoint.base =
        iptv::stream_url::resolveBaseHost(connection.hostSource, playlist.playlistUrl, playlist.serverInfo);
    return endpoint;
}

QString pickCandidate(const PlaylistContext &playlist, const storage::ContentRow &row, StreamKind kind)
{
    if (!row.url.isEmpty()) {
        qCDebug(lcPlayer).noquote()
            << QStringLiteral("stream url using m3u url name=%1").arg(util::logValue(row.name));
        return row.url;
    }
    // A direct source of nothing but spaces counts as absent and falls through to the built
    // address.
    if (row.directSource.has_value()) {
        const QString direct = row.directSource->trimmed();
        if (!direct.isEmpty()) {
            qCDebug(lcPlayer).noquote()
                << QStringLiteral("stream url using direct_source name=%1").arg(util::logValue(row.name));
            return direct;
        }
    }

    // One read of the connection settings serves both the host and the live stream format.
    const auto connection = iptv::connection_config::load(playlist.publicId);
    const iptv::stream_url::Endpoint endpoint = endpointFor(playlist, connection);
    switch (kind) {
    case StreamKind::Episode:
        return iptv::stream_url::buildEpisode(endpoint, row.id, row.containerExtension);
    case StreamKind::Movie:
        return iptv::stream_url::buildMovie(endpoint, row.id, row.containerExtension);
    case StreamKind::Live:
    // Values outside the enum are built as live streams too.
    default:
        break;
    }
    // Live streams take their format from the connection settings, whereas movies and episodes use
    // the container extension of the row.
    return iptv::stream_url::buildLive(endpoint, connection.streamFormat, row.id);
}

} // namespace

iptv::stream_url::Endpoint resolvedEndpoint(const PlaylistContext &playlist)
{
    return endpointFor(playlist, iptv::connection_config::load(playlist.publicId));
}

QString buildStreamUrl(const PlaylistContext &playlist, const storage::ContentRow &row, StreamKind kind)
{
    const QString url = pickCandidate(playlist, row, kind);
    // An empty candidate goes back without a warning, since nothing was refused.
    if (url.isEmpty() || isNetworkUrl(url))
        return url;
    const QString scheme = QUrl(url).scheme();
    // Logs the scheme, cut to 32 characters, and the name, but not the address itself.
    qCWarning(lcPlayer).noquote() << QStringLiteral("stream url refused scheme=%1 name=%2")
                                         .arg(util::logValue(scheme.left(32), util::LogQuotes::WhenNeeded),
                                              util::logValue(row.name, util::LogQuotes::WhenNeeded));
    return {};
}

QStringList entryOptions(const storage::M3uChannelRow &row)
{
    QList<QPair<QString, QString>> options;
    if (!row.httpUserAgent.isEmpty())
        options.append({QStringLiteral("http-user-agent"), row.httpUserAgent});
    if (!row.httpReferrer.isEmpty())
        options.append({QStringLiteral("http-referrer"), row.httpReferrer});
    if (!row.httpCookie.isEmpty())
        options.append({QStringLiteral("http-cookie"), row.httpCookie});
    if (!row.httpHeadersJson.isEmpty()) {
        // Text that is not a JSON object gives no headers, and a value that is not a string
        // becomes an empty one.
        const QJsonObject headers = QJsonDocument::fromJson(row.httpHeadersJson.toUtf8()).object();
        for (auto it = headers.constBegin(); it != headers.constEnd(); ++it)
            options.append({it.key(), it.value().toString()});
    }
    // The three dedicated fields stand before the headers in the list. The policy turns the pairs
    // into player options and is not asked when there are none.
    return options.isEmpty() ? QStringList() : player::media_option_policy::optionsFromPlaylist(options);
}

bool isNetworkUrl(const QString &url)
{
    return net::stream_schemes::isNetworkStream(QUrl(url.trimmed()));
}

} // namespace app::stream_urls
