#pragma once

#include "storage/CatalogueRows.h"
#include "storage/FoldName.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

#include <QSqlQuery>

// Shared between the GUI-thread batch inserts, the page reads and the sync
// worker's stores: how a row record is bound to, and read back from, the
// columns of its table. Column lists are written out once here so the three
// users cannot drift apart.
namespace storage::rowsql {

// Column lists in table order, without the id column; the provider lists end
// with folded_name.
extern const QStringList kLiveColumns;
extern const QStringList kVodColumns;
extern const QStringList kSeriesColumns;
extern const QStringList kM3uColumns;

// "INSERT INTO m3u_channels (...) VALUES (?, ...)" over kM3uColumns, for
// bindM3uRow.
const QString &m3uInsertSql();

// The id of a provider row: the value of the first column of its list.
inline int keyOf(const LiveStreamRow &r)
{
    return r.streamId;
}
inline int keyOf(const VodStreamRow &r)
{
    return r.streamId;
}
inline int keyOf(const SeriesRow &r)
{
    return r.seriesId;
}

// Adapts a QSqlQuery to the binder interface of the bind functions below
// (positional add, NULL for unset values and null texts).
class QtBinder
{
public:
    explicit QtBinder(QSqlQuery &query)
        : m_query(query)
    {}
    void add(int v);
    void add(qint64 v);
    void add(double v);
    void add(const QString &text);
    void addNull();
    template <typename T> void add(const std::optional<T> &value)
    {
        if (value)
            add(*value);
        else
            addNull();
    }

private:
    QSqlQuery &m_query;
};

// Binds a row positionally in the order of the column lists, folded_name last.
// `Binder` is QtBinder or SqliteStatement.
template <typename Binder> void bindLiveRow(Binder &b, const LiveStreamRow &r)
{
    b.add(r.streamId);
    b.add(r.num);
    b.add(r.name);
    b.add(r.streamType);
    b.add(r.streamIcon);
    b.add(r.epgChannelId);
    b.add(r.added);
    b.add(r.categoryId);
    b.add(r.categoryIdsJson);
    b.add(r.customSid);
    b.add(r.tvArchive);
    b.add(r.directSource);
    b.add(r.tvArchiveDuration);
    b.add(foldName(r.name ? *r.name : QString()));
}

template <typename Binder> void bindVodRow(Binder &b, const VodStreamRow &r)
{
    b.add(r.streamId);
    b.add(r.num);
    b.add(r.name);
    b.add(r.title);
    b.add(r.year);
    b.add(r.streamType);
    b.add(r.streamIcon);
    b.add(r.rating);
    b.add(r.rating5based);
    b.add(r.added);
    b.add(r.categoryId);
    b.add(r.categoryIdsJson);
    b.add(r.containerExtension);
    b.add(r.customSid);
    b.add(r.directSource);
    b.add(foldName(r.name ? *r.name : QString()));
}

template <typename Binder> void bindSeriesRow(Binder &b, const SeriesRow &r)
{
    b.add(r.seriesId);
    b.add(r.num);
    b.add(r.name);
    b.add(r.title);
    b.add(r.year);
    b.add(r.streamType);
    b.add(r.cover);
    b.add(r.plot);
    b.add(r.cast);
    b.add(r.director);
    b.add(r.genre);
    b.add(r.releaseDate);
    b.add(r.lastModified);
    b.add(r.rating);
    b.add(r.rating5based);
    b.add(r.backdropPathsJson);
    b.add(r.youtubeTrailer);
    b.add(r.episodeRunTime);
    b.add(r.categoryId);
    b.add(foldName(r.name ? *r.name : QString()));
}

// M3U rows: 0 and empty texts are absent values and bind NULL; sort_index and
// duration always bind their value.
template <typename Binder> void bindM3uRow(Binder &b, const M3uChannelRow &r)
{
    const auto intOr = [&b](int v) {
        if (v == 0)
            b.addNull();
        else
            b.add(v);
    };
    const auto textOr = [&b](const QString &t) {
        if (t.isEmpty())
            b.addNull();
        else
            b.add(t);
    };
    intOr(r.categoryId);
    b.add(r.sortIndex);
    b.add(r.duration);
    textOr(r.name);
    textOr(r.url);
    textOr(r.kind);
    intOr(r.seasonNumber);
    intOr(r.episodeNumber);
    textOr(r.tvgId);
    textOr(r.tvgName);
    textOr(r.tvgLogo);
    textOr(r.tvgChno);
    textOr(r.tvgShift);
    textOr(r.tvgLanguage);
    textOr(r.tvgCountry);
    textOr(r.tvgUrl);
    textOr(r.groupTitle);
    textOr(r.extGrp);
    textOr(r.extrasJson);
    textOr(r.httpUserAgent);
    textOr(r.httpReferrer);
    textOr(r.httpCookie);
    textOr(r.httpHeadersJson);
    textOr(r.kodiPropsJson);
    b.add(foldName(r.name));
}

// The same bindings straight onto a QSqlQuery (addBindValue order).
void bindLiveRow(QSqlQuery &query, const LiveStreamRow &row);
void bindVodRow(QSqlQuery &query, const VodStreamRow &row);
void bindSeriesRow(QSqlQuery &query, const SeriesRow &row);
void bindM3uRow(QSqlQuery &query, const M3uChannelRow &row);

// Category links of a provider row: the id list when set and not empty, else
// the single category id when set and at least 1; ids below 1 are dropped.
QList<int> categoryLinkIds(const std::optional<QList<int>> &ids, const std::optional<int> &categoryId);

// Read a row from the current record of a query whose columns start at 0 in
// table order (without folded_name; the M3U list starts with id).
LiveStreamRow readLiveRow(const QSqlQuery &query);
VodStreamRow readVodRow(const QSqlQuery &query);
SeriesRow readSeriesRow(const QSqlQuery &query);
M3uChannelRow readM3uRow(const QSqlQuery &query);

} // namespace storage::rowsql
