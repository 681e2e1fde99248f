#include "storage/RowBinding.h"

#include "storage/FoldName.h"

#include <QSqlQuery>

namespace storage::rowsql {

const QStringList kLiveColumns = {QStringLiteral("stream_id"),
                                  QStringLiteral("num"),
                                  QStringLiteral("name"),
                                  QStringLiteral("stream_type"),
                                  QStringLiteral("stream_icon"),
                                  QStringLiteral("epg_channel_id"),
                                  QStringLiteral("added"),
                                  QStringLiteral("category_id"),
                                  QStringLiteral("category_ids_json"),
                                  QStringLiteral("custom_sid"),
                                  QStringLiteral("tv_archive"),
                                  QStringLiteral("direct_source"),
                                  QStringLiteral("tv_archive_duration"),
                                  QStringLiteral("folded_name")};

const QStringList kVodColumns = {QStringLiteral("stream_id"),
                                 QStringLiteral("num"),
                                 QStringLiteral("name"),
                                 QStringLiteral("title"),
                                 QStringLiteral("year"),
                                 QStringLiteral("stream_type"),
                                 QStringLiteral("stream_icon"),
                                 QStringLiteral("rating"),
                                 QStringLiteral("rating_5based"),
                                 QStringLiteral("added"),
                                 QStringLiteral("category_id"),
                                 QStringLiteral("category_ids_json"),
                                 QStringLiteral("container_extension"),
                                 QStringLiteral("custom_sid"),
                                 QStringLiteral("direct_source"),
                                 QStringLiteral("folded_name")};

const QStringList kSeriesColumns = {QStringLiteral("series_id"),
                                    QStringLiteral("num"),
                                    QStringLiteral("name"),
                                    QStringLiteral("title"),
                                    QStringLiteral("year"),
                                    QStringLiteral("stream_type"),
                                    QStringLiteral("cover"),
                                    QStringLiteral("plot"),
                                    QStringLiteral("cast"),
                                    QStringLiteral("director"),
                                    QStringLiteral("genre"),
                                    QStringLiteral("release_date"),
                                    QStringLiteral("last_modified"),
                                    QStringLiteral("rating"),
                                    QStringLiteral("rating_5based"),
                                    QStringLiteral("backdrop_paths_json"),
                                    QStringLiteral("youtube_trailer"),
                                    QStringLiteral("episode_run_time"),
                                    QStringLiteral("category_id"),
                                    QStringLiteral("folded_name")};

const QStringList kM3uColumns = {QStringLiteral("category_id"),
                                 QStringLiteral("sort_index"),
                                 QStringLiteral("duration"),
                                 QStringLiteral("name"),
                                 QStringLiteral("url"),
                                 QStringLiteral("kind"),
                                 QStringLiteral("season_number"),
                                 QStringLiteral("episode_number"),
                                 QStringLiteral("tvg_id"),
                                 QStringLiteral("tvg_name"),
                                 QStringLiteral("tvg_logo"),
                                 QStringLiteral("tvg_chno"),
                                 QStringLiteral("tvg_shift"),
                                 QStringLiteral("tvg_language"),
                                 QStringLiteral("tvg_country"),
                                 QStringLiteral("tvg_url"),
                                 QStringLiteral("group_title"),
                                 QStringLiteral("ext_grp"),
                                 QStringLiteral("extras_json"),
                                 QStringLiteral("http_user_agent"),
                                 QStringLiteral("http_referrer"),
                                 QStringLiteral("http_cookie"),
                                 QStringLiteral("http_headers_json"),
                                 QStringLiteral("kodi_props_json"),
                                 QStringLiteral("folded_name")};

namespace {

QString foldedOf(const std::optional<QString> &name)
{
    return foldName(name ? *name : QString());
}

std::optional<int> readOptInt(const QVariant &v)
{
    return v.isNull() ? std::nullopt : std::optional<int>(v.toInt());
}

std::optional<qint64> readOptInt64(const QVariant &v)
{
    return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
}

std::optional<double> readOptDouble(const QVariant &v)
{
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

std::optional<QString> readOptText(const QVariant &v)
{
    return v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
}

} // namespace

QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

QVariant intOrNull(int value)
{
    return value == 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(value);
}

void bindLiveRow(QSqlQuery &q, const LiveStreamRow &r)
{
    q.addBindValue(r.streamId);
    q.addBindValue(optionalValue(r.num));
    q.addBindValue(optionalValue(r.name));
    q.addBindValue(optionalValue(r.streamType));
    q.addBindValue(optionalValue(r.streamIcon));
    q.addBindValue(optionalValue(r.epgChannelId));
    q.addBindValue(optionalValue(r.added));
    q.addBindValue(optionalValue(r.categoryId));
    q.addBindValue(optionalValue(r.categoryIdsJson));
    q.addBindValue(optionalValue(r.customSid));
    q.addBindValue(optionalValue(r.tvArchive));
    q.addBindValue(optionalValue(r.directSource));
    q.addBindValue(optionalValue(r.tvArchiveDuration));
    q.addBindValue(foldedOf(r.name));
}

void bindVodRow(QSqlQuery &q, const VodStreamRow &r)
{
    q.addBindValue(r.streamId);
    q.addBindValue(optionalValue(r.num));
    q.addBindValue(optionalValue(r.name));
    q.addBindValue(optionalValue(r.title));
    q.addBindValue(optionalValue(r.year));
    q.addBindValue(optionalValue(r.streamType));
    q.addBindValue(optionalValue(r.streamIcon));
    q.addBindValue(optionalValue(r.rating));
    q.addBindValue(optionalValue(r.rating5based));
    q.addBindValue(optionalValue(r.added));
    q.addBindValue(optionalValue(r.categoryId));
    q.addBindValue(optionalValue(r.categoryIdsJson));
    q.addBindValue(optionalValue(r.containerExtension));
    q.addBindValue(optionalValue(r.customSid));
    q.addBindValue(optionalValue(r.directSource));
    q.addBindValue(foldedOf(r.name));
}

void bindSeriesRow(QSqlQuery &q, const SeriesRow &r)
{
    q.addBindValue(r.seriesId);
    q.addBindValue(optionalValue(r.num));
    q.addBindValue(optionalValue(r.name));
    q.addBindValue(optionalValue(r.title));
    q.addBindValue(optionalValue(r.year));
    q.addBindValue(optionalValue(r.streamType));
    q.addBindValue(optionalValue(r.cover));
    q.addBindValue(optionalValue(r.plot));
    q.addBindValue(optionalValue(r.cast));
    q.addBindValue(optionalValue(r.director));
    q.addBindValue(optionalValue(r.genre));
    q.addBindValue(optionalValue(r.releaseDate));
    q.addBindValue(optionalValue(r.lastModified));
    q.addBindValue(optionalValue(r.rating));
    q.addBindValue(optionalValue(r.rating5based));
    q.addBindValue(optionalValue(r.backdropPathsJson));
    q.addBindValue(optionalValue(r.youtubeTrailer));
    q.addBindValue(optionalValue(r.episodeRunTime));
    q.addBindValue(optionalValue(r.categoryId));
    q.addBindValue(foldedOf(r.name));
}

void bindM3uRow(QSqlQuery &q, const M3uChannelRow &r)
{
    q.addBindValue(intOrNull(r.categoryId));
    q.addBindValue(r.sortIndex);
    q.addBindValue(r.duration);
    q.addBindValue(textOrNull(r.name));
    q.addBindValue(textOrNull(r.url));
    q.addBindValue(textOrNull(r.kind));
    q.addBindValue(intOrNull(r.seasonNumber));
    q.addBindValue(intOrNull(r.episodeNumber));
    q.addBindValue(textOrNull(r.tvgId));
    q.addBindValue(textOrNull(r.tvgName));
    q.addBindValue(textOrNull(r.tvgLogo));
    q.addBindValue(textOrNull(r.tvgChno));
    q.addBindValue(textOrNull(r.tvgShift));
    q.addBindValue(textOrNull(r.tvgLanguage));
    q.addBindValue(textOrNull(r.tvgCountry));
    q.addBindValue(textOrNull(r.tvgUrl));
    q.addBindValue(textOrNull(r.groupTitle));
    q.addBindValue(textOrNull(r.extGrp));
    q.addBindValue(textOrNull(r.extrasJson));
    q.addBindValue(textOrNull(r.httpUserAgent));
    q.addBindValue(textOrNull(r.httpReferrer));
    q.addBindValue(textOrNull(r.httpCookie));
    q.addBindValue(textOrNull(r.httpHeadersJson));
    q.addBindValue(textOrNull(r.kodiPropsJson));
    q.addBindValue(foldName(r.name));
}

QList<int> categoryLinkIds(const std::optional<QList<int>> &ids, const std::optional<int> &categoryId)
{
    QList<int> chosen;
    if (ids && !ids->isEmpty())
        chosen = *ids;
    else if (categoryId && *categoryId >= 1)
        chosen = {*categoryId};
    chosen.removeIf([](int id) { return id < 1; });
    return chosen;
}

LiveStreamRow readLiveRow(const QSqlQuery &q)
{
    LiveStreamRow r;
    r.streamId = q.value(0).toInt();
    r.num = readOptInt(q.value(1));
    r.name = readOptText(q.value(2));
    r.streamType = readOptText(q.value(3));
    r.streamIcon = readOptText(q.value(4));
    r.epgChannelId = readOptText(q.value(5));
    r.added = readOptInt64(q.value(6));
    r.categoryId = readOptInt(q.value(7));
    r.categoryIdsJson = readOptText(q.value(8));
    r.customSid = readOptInt(q.value(9));
    r.tvArchive = readOptInt(q.value(10));
    r.directSource = readOptText(q.value(11));
    r.tvArchiveDuration = readOptInt(q.value(12));
    return r;
}

VodStreamRow readVodRow(const QSqlQuery &q)
{
    VodStreamRow r;
    r.streamId = q.value(0).toInt();
    r.num = readOptInt(q.value(1));
    r.name = readOptText(q.value(2));
    r.title = readOptText(q.value(3));
    r.year = readOptText(q.value(4));
    r.streamType = readOptText(q.value(5));
    r.streamIcon = readOptText(q.value(6));
    r.rating = readOptDouble(q.value(7));
    r.rating5based = readOptDouble(q.value(8));
    r.added = readOptInt64(q.value(9));
    r.categoryId = readOptInt(q.value(10));
    r.categoryIdsJson = readOptText(q.value(11));
    r.containerExtension = readOptText(q.value(12));
    r.customSid = readOptText(q.value(13));
    r.directSource = readOptText(q.value(14));
    return r;
}

SeriesRow readSeriesRow(const QSqlQuery &q)
{
    SeriesRow r;
    r.seriesId = q.value(0).toInt();
    r.num = readOptInt(q.value(1));
    r.name = readOptText(q.value(2));
    r.title = readOptText(q.value(3));
    r.year = readOptText(q.value(4));
    r.streamType = readOptText(q.value(5));
    r.cover = readOptText(q.value(6));
    r.plot = readOptText(q.value(7));
    r.cast = readOptText(q.value(8));
    r.director = readOptText(q.value(9));
    r.genre = readOptText(q.value(10));
    r.releaseDate = readOptInt64(q.value(11));
    r.lastModified = readOptInt64(q.value(12));
    r.rating = readOptDouble(q.value(13));
    r.rating5based = readOptDouble(q.value(14));
    r.backdropPathsJson = readOptText(q.value(15));
    r.youtubeTrailer = readOptText(q.value(16));
    r.episodeRunTime = readOptInt(q.value(17));
    r.categoryId = readOptInt(q.value(18));
    return r;
}

M3uChannelRow readM3uRow(const QSqlQuery &q)
{
    M3uChannelRow r;
    r.id = q.value(0).toInt();
    r.categoryId = q.value(1).toInt();
    r.sortIndex = q.value(2).toInt();
    r.duration = q.value(3).toDouble();
    r.name = q.value(4).toString();
    r.url = q.value(5).toString();
    r.kind = q.value(6).toString();
    r.seasonNumber = q.value(7).toInt();
    r.episodeNumber = q.value(8).toInt();
    r.tvgId = q.value(9).toString();
    r.tvgName = q.value(10).toString();
    r.tvgLogo = q.value(11).toString();
    r.tvgChno = q.value(12).toString();
    r.tvgShift = q.value(13).toString();
    r.tvgLanguage = q.value(14).toString();
    r.tvgCountry = q.value(15).toString();
    r.tvgUrl = q.value(16).toString();
    r.groupTitle = q.value(17).toString();
    r.extGrp = q.value(18).toString();
    r.extrasJson = q.value(19).toString();
    r.httpUserAgent = q.value(20).toString();
    r.httpReferrer = q.value(21).toString();
    r.httpCookie = q.value(22).toString();
    r.httpHeadersJson = q.value(23).toString();
    r.kodiPropsJson = q.value(24).toString();
    return r;
}

} // namespace storage::rowsql
