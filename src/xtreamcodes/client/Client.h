#pragma once

#include "xtreamcodes/client/ApiResultTypes.h"
#include "xtreamcodes/client/EndpointConfig.h"
#include "xtreamcodes/client/RequestError.h"
#include "xtreamcodes/parse/ParseOptions.h"

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace xtreamcodes {

// The one object through which the program talks to one Xtream Codes account.
//
// Every API operation returns a running future at once. When the request is
// answered or fails, the future is finished first (one ApiResult, or a
// RequestError) and only then the ready signal or requestFailed is emitted,
// on the client's thread. A request whose client is destroyed ends in a
// cancelled future without any signal. Bodies from the inline limit of the
// parse options up are parsed on the global thread pool.
//
// Exceptions leave the client synchronously in two cases only: vodInfo,
// seriesInfo, channelEpg and channelEpgTable called with an item that lacks
// its id, and timeshiftUrl on a live base without credentials.
class Client : public QObject
{
    Q_OBJECT
public:
    struct ConnectionParams
    {
        QString server; // scheme and host, e.g. "http://host"
        QString port;   // empty for none
        QString username;
        QString password;
        QString profileKey; // the playlist's public identifier (request profile)
        ParseOptions parseOptions;
        EndpointConfig endpoints;
    };

    struct ResolvedUrlsParams
    {
        QString apiUrl;   // complete API URL, credentials in its query
        QString liveBase; // stream bases ending in user name and password
        QString movieBase;
        QString seriesBase;
        QString profileKey;
        ParseOptions parseOptions;
        EndpointConfig endpoints;
    };

    struct Impl;

    explicit Client(const ConnectionParams &params, QObject *parent = nullptr);
    static Client *fromResolvedUrls(const ResolvedUrlsParams &params, QObject *parent = nullptr);
    ~Client() override;

    QFuture<ApiResult<GeneralInformation>> serverInformation();
    QFuture<ApiResult<QList<Category>>> liveStreamCategories();
    QFuture<ApiResult<QList<Category>>> vodCategories();
    QFuture<ApiResult<QList<Category>>> seriesCategories();
    QFuture<ApiResult<QList<LiveStreamItem>>>
    liveStreamItems(const std::optional<Category> &category = std::nullopt);
    QFuture<ApiResult<QList<VodItem>>> vodItems(const std::optional<Category> &category = std::nullopt);
    QFuture<ApiResult<VodInfo>> vodInfo(const VodItem &item);
    QFuture<ApiResult<QList<SeriesItem>>> seriesItems(const std::optional<Category> &category = std::nullopt);
    QFuture<ApiResult<SeriesInfo>> seriesInfo(const SeriesItem &item);
    QFuture<ApiResult<ChannelEpg>> channelEpgViaStreamId(int streamId,
                                                         const std::optional<int> &limit = std::nullopt);
    QFuture<ApiResult<ChannelEpgTable>> channelEpgTable(const LiveStreamItem &item);
    QFuture<ApiResult<ChannelEpg>> channelEpg(const LiveStreamItem &item,
                                              const std::optional<int> &limit = std::nullopt);
    // The provider's XMLTV guide, read fully or lightly.
    QFuture<ApiResult<EPG>> epg();
    QFuture<ApiResult<EpgLite>> epgLite();

    // URLs built without a request.
    QString baseUrl() const;
    QString streamUrl(int streamId, const QList<QString> &formats) const;
    QString movieUrl(int streamId, const QString &extension) const;
    QString seriesUrl(int streamId, const QString &extension) const;
    QString timeshiftUrl(int streamId, const QDateTime &start, qint64 duration, const QString &extension,
                         qint64 offsetSeconds) const;
    QUrl m3uPlaylistUri(const QString &type, const QString &output,
                        const QMap<QString, QString> &extra = {}) const;
    QString m3uPlaylistUrl(const QString &type, const QString &output,
                           const QMap<QString, QString> &extra = {}) const;

    // Aborts every running request; each fails through requestFailed.
    void close();

Q_SIGNALS:
    void serverInformationReady(const xtreamcodes::ApiResult<xtreamcodes::GeneralInformation> &result);
    void liveStreamCategoriesReady(const xtreamcodes::ApiResult<QList<xtreamcodes::Category>> &result);
    void vodCategoriesReady(const xtreamcodes::ApiResult<QList<xtreamcodes::Category>> &result);
    void seriesCategoriesReady(const xtreamcodes::ApiResult<QList<xtreamcodes::Category>> &result);
    void liveStreamItemsReady(const xtreamcodes::ApiResult<QList<xtreamcodes::LiveStreamItem>> &result);
    void vodItemsReady(const xtreamcodes::ApiResult<QList<xtreamcodes::VodItem>> &result);
    void vodInfoReady(const xtreamcodes::ApiResult<xtreamcodes::VodInfo> &result);
    void seriesItemsReady(const xtreamcodes::ApiResult<QList<xtreamcodes::SeriesItem>> &result);
    void seriesInfoReady(const xtreamcodes::ApiResult<xtreamcodes::SeriesInfo> &result);
    void channelEpgReady(const xtreamcodes::ApiResult<xtreamcodes::ChannelEpg> &result);
    void channelEpgTableReady(const xtreamcodes::ApiResult<xtreamcodes::ChannelEpgTable> &result);
    void epgReady(const xtreamcodes::ApiResult<xtreamcodes::EPG> &result);
    void epgLiteReady(const xtreamcodes::ApiResult<xtreamcodes::EpgLite> &result);
    void requestFailed(const QString &endpoint, const QString &errorMessage);
    // The server's answer to a JSON request has arrived whole; reading it
    // follows (on the thread pool for a large one).
    void answerReceived(const QString &endpoint);

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace xtreamcodes
