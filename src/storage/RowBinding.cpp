/*
 * Moves catalogue row records in and out of SQL queries by column position. A write takes its
 * column order from one of the lists here, wraps the query in a QtBinder and hands it to the bind
 * template for that row type, which adds one value per column. A read goes the other way, picking
 * each field by a fixed index from the current record. Nothing checks that list, bind order and
 * read index agree, so a new, removed or moved column has to change in all three places together.
 * The functions neither run a query nor step it; that stays with the caller.
 */
#include "storage/RowBinding.h"

#include "storage/FoldName.h"

#include <QSqlQuery>

namespace storage::rowsql {

// Fourteen columns; position 0 to 12 is also the index readLiveRow uses, so custom_sid sits at 9
// in both. The last, folded_name, is computed from the name while binding and is not read back.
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

// Sixteen columns, read back by readVodRow at 0 to 14. custom_sid is text here but an integer for
// live rows, so the two lists and their readers are not interchangeable even where the names
// match.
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

// Twenty columns, read back by readSeriesRow at 0 to 18. The key is series_id, and there is no
// category_ids_json as in the live and movie lists.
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

// Twenty-five columns without id, which SQLite assigns on insert. readM3uRow expects id in front,
// so its indexes are one higher: category_id is 0 here and 1 there, kodi_props_json 23 here and 24
// there.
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

// Builds the text once, on the first call, and returns a reference that stays valid for the rest
// of the program. It reads kM3uColumns, so it must not be called from a static initialiser of
// another unit, which may run before that list is constructed.
const QString &m3uInsertSql()
{
    static const QString sql = [] {
        QStringList placeholders;
        // One placeholder per column, so the count follows the list by itself; bindM3uRow still
        // has to add exactly as many values, now 25.
        for (qsizetype i = 0; i < kM3uColumns.size(); ++i)
            placeholders << QStringLiteral("?");
        return QStringLiteral("INSERT INTO m3u_channels (%1) VALUES (%2)")
            .arg(kM3uColumns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
    }();
    return sql;
}

namespace {

// The null test has to come first: toInt() on a null variant gives 0, which would make an absent
// number look like a stored 0.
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

// Keeps NULL and empty text apart: NULL becomes an unset optional, while '' becomes a set optional
// holding an empty string.
std::optional<QString> readOptText(const QVariant &v)
{
    return v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
}

} // namespace

// Each add fills the next free placeholder, so the order of the calls is the only link between a
// value and its column.
void QtBinder::add(int v)
{
    m_query.addBindValue(v);
}

void QtBinder::add(qint64 v)
{
    m_query.addBindValue(v);
}

void QtBinder::add(double v)
{
    m_query.addBindValue(v);
}

void QtBinder::add(const QString &text)
{
    // The driver binds a null QString as NULL and an empty one as ''.
    m_query.addBindValue(text);
}

void QtBinder::addNull()
{
    // The variant has a text type but no value. It also stands in for unset integers and doubles,
    // since a NULL in SQLite carries no column type.
    m_query.addBindValue(QVariant(QMetaType::fromType<QString>()));
}

// The inner call passes a QtBinder, which matches only the template of the same name, so this
// overload does not call itself. The query must already be prepared with 14 placeholders in
// kLiveColumns order.
void bindLiveRow(QSqlQuery &query, const LiveStreamRow &row)
{
    QtBinder binder(query);
    bindLiveRow(binder, row);
}

// Needs a prepared query with 16 placeholders in kVodColumns order.
void bindVodRow(QSqlQuery &query, const VodStreamRow &row)
{
    QtBinder binder(query);
    bindVodRow(binder, row);
}

// Needs a prepared query with 20 placeholders in kSeriesColumns order.
void bindSeriesRow(QSqlQuery &query, const SeriesRow &row)
{
    QtBinder binder(query);
    bindSeriesRow(binder, row);
}

// Pairs with the statement from m3uInsertSql(), whose placeholders follow the same list.
void bindM3uRow(QSqlQuery &query, const M3uChannelRow &row)
{
    QtBinder binder(query);
    bindM3uRow(binder, row);
}

QList<int> categoryLinkIds(const std::optional<QList<int>> &ids, const std::optional<int> &categoryId)
{
    QList<int> chosen;
    // A list that is set and not empty wins even if none of its ids is usable: {0} with category 7
    // gives an empty result, not {7}. An empty list with category 7 gives {7}.
    if (ids && !ids->isEmpty())
        chosen = *ids;
    else if (categoryId && *categoryId >= 1)
        chosen = {*categoryId};
    // Filters the copy, so the caller's list is unchanged: {5, 0, 9} becomes {5, 9}. Order and
    // duplicates are kept.
    chosen.removeIf([](int id) { return id < 1; });
    return chosen;
}

// The query must stand on a valid record. Only the id is read as a plain number, because stream_id
// is NOT NULL; the other columns may be NULL and stay unset in that case.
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
    // rating and rating_5based are neighbours of the same type, so swapping their indexes would
    // compile and quietly exchange the values.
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
    // release_date comes before last_modified, both as 64-bit integers; the order must match
    // kSeriesColumns.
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

// Uses plain conversions instead of optionals, the counterpart of bindM3uRow: a 0 or empty text is
// stored as NULL there, and NULL turns back into 0 or empty text here.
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
