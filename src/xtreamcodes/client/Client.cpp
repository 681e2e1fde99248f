/*
 * Turns each call on the client into a request URL, a parser and a ready signal, and hands these
 * to the Impl, whose run methods return the future. Object answers go through a shape check and
 * one mapper, list answers are decoded from the raw body element by element, and the two guide
 * requests use XML readers. The playback, timeshift and playlist URLs are computed directly from
 * the bases held in the Impl, without a request. Calls that need an id throw before any request
 * starts if the record has none.
 */
#include "xtreamcodes/client/Client.h"

#include "xtreamcodes/client/ClientImpl.h"
#include "xtreamcodes/client/ListAnswerShape.h"
#include "xtreamcodes/parse/ListDecoder.h"
#include "xtreamcodes/records/CategoryMapper.h"
#include "xtreamcodes/records/EpgMapper.h"
#include "xtreamcodes/records/GeneralInformationMapper.h"
#include "xtreamcodes/records/LiveStreamMapper.h"
#include "xtreamcodes/records/SeriesMapper.h"
#include "xtreamcodes/records/VodMapper.h"
#include "xtreamcodes/urls/UrlBuilder.h"
#include "xtreamcodes/xmltv/EpgLiteParser.h"
#include "xtreamcodes/xmltv/EpgParser.h"

namespace xtreamcodes {

namespace {

// The path given to the top-level value by both parser templates, so that object and list answers
// name their root alike.
const QString kRoot = QStringLiteral("$");

// The object answers' parser: the shape check of the top-level value, then the mapper.
template <typename Record, ListDecoder::MapOne<Record> FromMap> struct ObjectParser
{
    // The mapper is a template argument, so the parser holds no state and can be passed as a plain
    // temporary.
    Record operator()(const QJsonValue &value, ParseContext &context) const
    {
        return FromMap(ResponseNormalizer::expectObject(value, context, kRoot), context, kRoot);
    }
};

using GeneralInformationParser = ObjectParser<GeneralInformation, &GeneralInformationMapper::fromMap>;
using VodInfoParser = ObjectParser<VodInfo, &VodMapper::infoFromMap>;
using SeriesInfoParser = ObjectParser<SeriesInfo, &SeriesMapper::infoFromMap>;
using ChannelEpgParser = ObjectParser<ChannelEpg, &EpgMapper::channelEpgFromMap>;
using ChannelEpgTableParser = ObjectParser<ChannelEpgTable, &EpgMapper::channelEpgTableFromMap>;

// List answers are decoded and mapped one element at a time: one JSON
// document of a whole catalogue takes five to six times the size of its text.
// Records, warnings and the strict-mode outcome are those of the shape check
// and the list mapper on the whole document. An answer of another shape (an
// account or error object, a single value) fails the request first.
template <typename Record, ListDecoder::MapOne<Record> FromMap, ListDecoder::MapAll<Record> FromList>
struct ListParser
{
    // Marks a parser whose call operator takes the raw bytes of the body, where ObjectParser takes
    // a QJsonValue that has already been decoded.
    static constexpr bool kDecodesBody = true;

    QList<Record> operator()(const QByteArray &body, ParseContext &context) const
    {
        rejectNonListAnswer(body);
        return ListDecoder::decodeAndMap<Record>(body, context, kRoot, FromMap, FromList);
    }
};

// One parser for the three category lists.
using CategoryListParser = ListParser<Category, &CategoryMapper::fromMap, &CategoryMapper::fromList>;
using LiveStreamListParser =
    ListParser<LiveStreamItem, &LiveStreamMapper::fromMap, &LiveStreamMapper::fromList>;
using VodListParser = ListParser<VodItem, &VodMapper::itemFromMap, &VodMapper::itemsFromList>;
using SeriesListParser = ListParser<SeriesItem, &SeriesMapper::itemFromMap, &SeriesMapper::itemsFromList>;

// Creates a new parser for every body, so nothing carries over from one guide to the next.
struct FullGuideReader
{
    EPG operator()(const QByteArray &body) const { return EpgParser().parse(body); }
};

// Works on the same XMLTV address as FullGuideReader but yields the EpgLite form.
struct LightGuideReader
{
    EpgLite operator()(const QByteArray &body) const { return EpgLiteParser().parse(body); }
};

// Builds the optional filter of the list requests. A category with id 12 gives category_id=12; no
// category, or one without an id, gives an empty map, and the request then goes out without a
// filter.
QMap<QString, QString> categoryItem(const std::optional<Category> &category)
{
    if (category && category->categoryId)
        return {{QStringLiteral("category_id"), QString::number(*category->categoryId)}};
    return {};
}

// "<id>.<extension>" below a stream base, written fully encoded, so that
// credentials holding blanks or delimiters reach the player intact.
QString fileUrl(const QUrl &base, int streamId, const QString &extension)
{
    // Stream 42 with the extension "mp4" gives "42.mp4". The dot is added here, so an extension
    // must come without one: ".mp4" would give "42..mp4".
    const QString segment = QString::number(streamId) + QLatin1Char('.') + extension;
    return UrlBuilder::withSegments(base, UrlBuilder::pathSegments(base) << segment)
        .toString(QUrl::FullyEncoded);
}

void applyUrls(Client::Impl &impl, const ClientUrls &urls)
{
    // Assigns only the ClientUrls base part of the Impl. The context, the parse options and the
    // fetcher keep their values, which lets fromResolvedUrls replace the addresses of a finished
    // client.
    static_cast<ClientUrls &>(impl) = urls;
}

} // namespace

// Sets up all the state that the requests rely on: the addresses, the parse options and the
// fetcher. The fetcher is a child of the client, so Qt deletes it together with the client.
Client::Client(const ConnectionParams &params, QObject *parent)
    : QObject(parent)
    , m_impl(std::make_unique<Impl>())
{
    // Done first, so that the result types are registered before a ready signal can carry one.
    registerApiResultMetaTypes();
    m_impl->context = this;
    applyUrls(*m_impl, UrlBuilder::fromConnection(params.server, params.port, params.username,
                                                  params.password, params.endpoints));
    m_impl->parseOptions = params.parseOptions;
    m_impl->fetcher = new HttpFetcher(params.profileKey, this);
}

// Builds a client from finished addresses instead of server and credentials. The constructor runs
// with a connection that holds only the profile key, which the fetcher needs at creation; the
// addresses and parse options it derives from the empty fields are replaced before the client is
// returned. Without a parent the caller has to delete the client.
Client *Client::fromResolvedUrls(const ResolvedUrlsParams &params, QObject *parent)
{
    ConnectionParams connection;
    connection.profileKey = params.profileKey;
    auto *client = new Client(connection, parent);
    applyUrls(*client->m_impl, UrlBuilder::fromResolvedUrls(params.apiUrl, params.liveBase, params.movieBase,
                                                            params.seriesBase, params.endpoints));
    client->m_impl->parseOptions = params.parseOptions;
    return client;
}

// Running replies are not aborted; the fetcher (a child) ends their futures
// cancelled, and every pending step finds the client gone.
Client::~Client() = default;

// Requests the API address as it is, with no action added, unlike the other JSON requests.
QFuture<ApiResult<GeneralInformation>> Client::serverInformation()
{
    return m_impl->runJsonRequest<GeneralInformation>(
        m_impl->apiUrl, QStringLiteral("serverInformation"), &lcPlaylists, GeneralInformationParser{},
        &Client::serverInformationReady, net::DownloadKind::ProviderShort);
}

// The three category requests share one parser and differ only in the action, the request name and
// the signal. A change to how categories are parsed therefore affects all of them.
QFuture<ApiResult<QList<Category>>> Client::liveStreamCategories()
{
    return m_impl->runJsonRequest<QList<Category>>(
        UrlBuilder::actionUri(m_impl->apiUrl, QStringLiteral("get_live_categories"), {}),
        QStringLiteral("liveStreamCategories"), &lcPlaylists, CategoryListParser{},
        &Client::liveStreamCategoriesReady, net::DownloadKind::ProviderAnswer);
}

QFuture<ApiResult<QList<Category>>> Client::vodCategories()
{
    return m_impl->runJsonRequest<QList<Category>>(
        UrlBuilder::actionUri(m_impl->apiUrl, QStringLiteral("get_vod_categories"), {}),
        QStringLiteral("vodCategories"), &lcPlaylists, CategoryListParser{}, &Client::vodCategoriesReady,
        net::DownloadKind::ProviderAnswer);
}

QFuture<ApiResult<QList<Category>>> Client::seriesCategories()
{
    return m_impl->runJsonRequest<QList<Category>>(
        UrlBuilder::actionUri(m_impl->apiUrl, QStringLiteral("get_series_categories"), {}),
        QStringLiteral("seriesCategories"), &lcPlaylists, CategoryListParser{},
        &Client::seriesCategoriesReady, net::DownloadKind::ProviderAnswer);
}

// The category is optional. Without a usable id in it, the request names only the action.
QFuture<ApiResult<QList<LiveStreamItem>>> Client::liveStreamItems(const std::optional<Category> &category)
{
    return m_impl->runJsonRequest<QList<LiveStreamItem>>(
        UrlBuilder::actionUri(m_impl->apiUrl, QStringLiteral("get_live_streams"), categoryItem(category)),
        QStringLiteral("liveStreamItems"), &lcPlaylists, LiveStreamListParser{},
        &Client::liveStreamItemsReady, net::DownloadKind::ProviderAnswer);
}

QFuture<ApiResult<QList<VodItem>>> Client::vodItems(const std::optional<Category> &category)
{
    return m_impl->runJsonRequest<QList<VodItem>>(
        UrlBuilder::actionUri(m_impl->apiUrl, QStringLiteral("get_vod_streams"), categoryItem(category)),
        QStringLiteral("vodItems"), &lcPlaylists, VodListParser{}, &Client::vodItemsReady,
        net::DownloadKind::ProviderAnswer);
}

QFuture<ApiResult<VodInfo>> Client::vodInfo(const VodItem &item)
{
    // Thrown straight from the call, not delivered through the future, so callers must be ready
    // for an exception here. seriesInfo, channelEpgTable and channelEpg treat a missing id in the
    // same way.
    if (!item.streamId)
        throw RequestError(QStringLiteral("streamId is required for vodInfo requests."));
    return m_impl->runJsonRequest<VodInfo>(
        UrlBuilder::actionUri(m_impl->apiUrl, QStringLiteral("get_vod_info"),
                              {{QStringLiteral("vod_id"), QString::number(*item.streamId)}}),
        QStringLiteral("vodInfo"), &lcPlaylists, VodInfoParser{}, &Client::vodInfoReady,
        net::DownloadKind::ProviderInfo);
}

QFuture<ApiResult<QList<SeriesItem>>> Client::seriesItems(const std::optional<Category> &category)
{
    return m_impl->runJsonRequest<QList<SeriesItem>>(
        UrlBuilder::actionUri(m_impl->apiUrl, QStringLiteral("get_series"), categoryItem(category)),
        QStringLiteral("seriesItems"), &lcPlaylists, SeriesListParser{}, &Client::seriesItemsReady,
        net::DownloadKind::ProviderAnswer);
}

QFuture<ApiResult<SeriesInfo>> Client::seriesInfo(const SeriesItem &item)
{
    if (!item.seriesId)
        throw RequestError(QStringLiteral("seriesId is required for seriesInfo requests."));
    // The series id goes out as series_id, while vodInfo sends the stream id of its item as
    // vod_id.
    return m_impl->runJsonRequest<SeriesInfo>(
        UrlBuilder::actionUri(m_impl->apiUrl, QStringLiteral("get_series_info"),
                              {{QStringLiteral("series_id"), QString::number(*item.seriesId)}}),
        QStringLiteral("seriesInfo"), &lcPlaylists, SeriesInfoParser{}, &Client::seriesInfoReady,
        net::DownloadKind::ProviderInfo);
}

QFuture<ApiResult<ChannelEpg>> Client::channelEpgViaStreamId(int streamId, const std::optional<int> &limit)
{
    QMap<QString, QString> items{{QStringLiteral("stream_id"), QString::number(streamId)}};
    // Without a limit the key is left out altogether. A limit of 0 is still sent, as "0".
    if (limit)
        items.insert(QStringLiteral("limit"), QString::number(*limit));
    return m_impl->runJsonRequest<ChannelEpg>(
        UrlBuilder::actionUri(m_impl->apiUrl, QStringLiteral("get_short_epg"), items),
        QStringLiteral("channelEpg"), &lcEpg, ChannelEpgParser{}, &Client::channelEpgReady,
        net::DownloadKind::ProviderShort);
}

QFuture<ApiResult<ChannelEpgTable>> Client::channelEpgTable(const LiveStreamItem &item)
{
    if (!item.streamId)
        throw RequestError(QStringLiteral("streamId is required for channelEpgTable requests."));
    return m_impl->runJsonRequest<ChannelEpgTable>(
        UrlBuilder::actionUri(m_impl->apiUrl, QStringLiteral("get_simple_data_table"),
                              {{QStringLiteral("stream_id"), QString::number(*item.streamId)}}),
        QStringLiteral("channelEpgTable"), &lcEpg, ChannelEpgTableParser{}, &Client::channelEpgTableReady,
        net::DownloadKind::ProviderShort);
}

// Only checks the id and passes on to channelEpgViaStreamId, so both calls announce their result
// through channelEpgReady.
QFuture<ApiResult<ChannelEpg>> Client::channelEpg(const LiveStreamItem &item, const std::optional<int> &limit)
{
    if (!item.streamId)
        throw RequestError(QStringLiteral("streamId is required for channelEpg requests."));
    return channelEpgViaStreamId(*item.streamId, limit);
}

// Fetches the same address as epgLite. The reader passed along decides which of the two guide
// forms comes back.
QFuture<ApiResult<EPG>> Client::epg()
{
    return m_impl->runXmlRequest<EPG>(m_impl->xmltvUrl, QStringLiteral("epg"), FullGuideReader{},
                                      &Client::epgReady);
}

QFuture<ApiResult<EpgLite>> Client::epgLite()
{
    return m_impl->runXmlRequest<EpgLite>(m_impl->xmltvUrl, QStringLiteral("epgLite"), LightGuideReader{},
                                          &Client::epgLiteReady);
}

QString Client::baseUrl() const
{
    // Gives the whole API address, including any query it holds, in QUrl's default readable form
    // and not fully encoded as fileUrl does.
    return m_impl->apiUrl.toString();
}

QString Client::streamUrl(int streamId, const QList<QString> &formats) const
{
    // The caller passes a list of formats, and the extension is picked from it by
    // preferredOutputFormat. movieUrl and seriesUrl take their extension as given.
    return fileUrl(m_impl->liveBase, streamId, UrlBuilder::preferredOutputFormat(formats));
}

QString Client::movieUrl(int streamId, const QString &extension) const
{
    return fileUrl(m_impl->movieBase, streamId, extension);
}

QString Client::seriesUrl(int streamId, const QString &extension) const
{
    return fileUrl(m_impl->seriesBase, streamId, extension);
}

QString Client::timeshiftUrl(int streamId, const QDateTime &start, qint64 duration, const QString &extension,
                             qint64 offsetSeconds) const
{
    const QString url =
        UrlBuilder::timeshiftUrl(m_impl->liveBase, streamId, start, duration, extension, offsetSeconds);
    // The builder reports with an empty string that it could not read the credentials from the
    // live base. This becomes an exception, so a caller never receives an empty URL.
    if (url.isEmpty())
        throw RequestError(
            QStringLiteral("Unable to infer stream credentials for timeshift URL generation."));
    return url;
}

QUrl Client::m3uPlaylistUri(const QString &type, const QString &output,
                            const QMap<QString, QString> &extra) const
{
    // Starts from the items already in the playlist address, so these are kept, and appends type,
    // output and the extras in that order. Appending replaces nothing: an extra named "type"
    // stands in the list beside the first one.
    QList<QPair<QString, QString>> items = UrlBuilder::queryItems(m_impl->m3uUrl);
    items.append({QStringLiteral("type"), type});
    items.append({QStringLiteral("output"), output});
    // A QMap is walked in key order, so equal extras give the same order of items each time.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        items.append({it.key(), it.value()});
    return UrlBuilder::applyQueryItems(m_impl->m3uUrl, items);
}

QString Client::m3uPlaylistUrl(const QString &type, const QString &output,
                               const QMap<QString, QString> &extra) const
{
    return m3uPlaylistUri(type, output, extra).toString();
}

// Closes only the fetcher. The addresses stay in the Impl, so the methods that merely build URLs
// keep working afterwards.
void Client::close()
{
    m_impl->fetcher->close();
}

} // namespace xtreamcodes
