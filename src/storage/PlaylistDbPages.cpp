// Category lists, content pages, counts and the hidden-category conditions of
// storage::PlaylistDb.
#include "storage/PlaylistDb.h"

#include "storage/DataStamp.h"
#include "storage/HiddenCategories.h"
#include "storage/SqliteStatement.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "storage/RowBinding.h"
#include "storage/SqlHiddenItemFunction.h"

#include <QSqlError>
#include <QSqlQuery>

namespace storage {

namespace {

// Joins the ids with commas for an SQL IN list. A QSet has no fixed order, so {3, 7} may come out
// as "3,7" or "7,3", which makes no difference to IN. An empty set gives an empty text; both
// callers return before this point when they have no ids.
QString idList(const QSet<int> &ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (int id : ids)
        parts.append(QString::number(id));
    return parts.join(QLatin1Char(','));
}

// Builds the select list from a column list in its given order, leaving out folded_name. With
// alias "ls", the columns num, name, folded_name become "ls.num, ls.name"; with an empty alias the
// names stay bare, as the M3U statements need them.
QString selectColumns(const QStringList &columns, const QString &alias)
{
    QStringList prefixed;
    prefixed.reserve(columns.size());
    for (const QString &column : columns) {
        if (column == QLatin1String("folded_name"))
            continue;
        prefixed.append(alias.isEmpty() ? column : alias + QLatin1Char('.') + column);
    }
    return prefixed.join(QStringLiteral(", "));
}

// Limits a listing to one category through the link table. The page readers get the local
// categories.id, while content_categories stores provider ids, so the sub-select translates one
// into the other. An id without a category row makes the sub-select NULL, and then no item
// matches. The clause brings its own WHERE and exactly one placeholder. The kind must be the link
// table's word, which is "movie" for films and not the "vod" of the categories table.
QString categoryClause(const QString &kind, const QString &alias, const QString &idColumn)
{
    return QStringLiteral(" INNER JOIN content_categories cc ON cc.type = '%1' AND cc.xtream_id = %2.%3"
                          " WHERE cc.category_id = (SELECT xtream_id FROM categories WHERE id = ?)")
        .arg(kind, alias, idColumn);
}

// The leading space matters, as the text is appended directly to the statement. A missing added
// date or rating counts as 0, so such films come after those with positive values in the
// descending orders and before them in the ascending ones. Ties fall back to num and then name. An
// unlisted sort value gets the default order.
QString movieOrder(ContentSort sort)
{
    switch (sort) {
    case ContentSort::AddedNewest:
        return QStringLiteral(" ORDER BY COALESCE(vs.added, 0) DESC, vs.num, vs.name");
    case ContentSort::AddedOldest:
        return QStringLiteral(" ORDER BY COALESCE(vs.added, 0) ASC, vs.num, vs.name");
    case ContentSort::RatingHigh:
        return QStringLiteral(" ORDER BY COALESCE(vs.rating, 0) DESC, vs.num, vs.name");
    case ContentSort::RatingLow:
        return QStringLiteral(" ORDER BY COALESCE(vs.rating, 0) ASC, vs.num, vs.name");
    case ContentSort::NameAsc:
        return QStringLiteral(" ORDER BY vs.name ASC, vs.num");
    case ContentSort::NameDesc:
        return QStringLiteral(" ORDER BY vs.name DESC, vs.num");
    case ContentSort::Default:
    default:
        return QStringLiteral(" ORDER BY vs.num, vs.name");
    }
}

// Same scheme as movieOrder, but the date is last_modified, else release_date, else 0. contentFor
// fills the row's added field by the same fallback, so the value shown agrees with the order;
// change both together.
QString seriesOrder(ContentSort sort)
{
    switch (sort) {
    case ContentSort::AddedNewest:
        return QStringLiteral(" ORDER BY COALESCE(s.last_modified, s.release_date, 0) DESC, s.num, s.name");
    case ContentSort::AddedOldest:
        return QStringLiteral(" ORDER BY COALESCE(s.last_modified, s.release_date, 0) ASC, s.num, s.name");
    case ContentSort::RatingHigh:
        return QStringLiteral(" ORDER BY COALESCE(s.rating, 0) DESC, s.num, s.name");
    case ContentSort::RatingLow:
        return QStringLiteral(" ORDER BY COALESCE(s.rating, 0) ASC, s.num, s.name");
    case ContentSort::NameAsc:
        return QStringLiteral(" ORDER BY s.name ASC, s.num");
    case ContentSort::NameDesc:
        return QStringLiteral(" ORDER BY s.name DESC, s.num");
    case ContentSort::Default:
    default:
        return QStringLiteral(" ORDER BY s.num, s.name");
    }
}

// The shared procedure of the four page readers. The statement is finished
// before returning, so no read keeps a statement open on the GUI connection.
template <typename Row, typename Read>
QList<Row> runPage(const QSqlDatabase &db, QString sql, const QString &condition, const QString &category,
                   const QString &order, int categoryId, int offset, int limit, Read read,
                   const char *failText)
{
    // An id below 1 stands for all categories. Only then is the hidden condition used, and it
    // needs a WHERE put in front because it is a bare expression. For a single category the clause
    // already carries its WHERE, and the condition is ignored: a category asked for by id is
    // listed whole, even if it is in the hidden set.
    if (categoryId < 1) {
        if (!condition.isEmpty())
            sql += QStringLiteral(" WHERE ") + condition;
    } else {
        sql += category;
    }
    sql += order;
    // A limit of 0 or less reads the whole listing, and the offset then has no effect.
    if (limit > 0)
        sql += QStringLiteral(" LIMIT ? OFFSET ?");

    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(sql);
    // Values are bound by position, so they must follow the order of the placeholders in the text:
    // category id first, then limit, then offset. The hidden condition must therefore bring no
    // placeholder of its own.
    if (categoryId > 0)
        q.addBindValue(categoryId);
    if (limit > 0) {
        q.addBindValue(limit);
        q.addBindValue(offset < 0 ? 0 : offset);
    }
    QList<Row> rows;
    // The result of prepare is not looked at; a statement that could not be prepared fails here as
    // well. The caller gets an empty list, which it can't tell from an empty page except by the
    // log.
    if (!q.exec()) {
        qCWarning(lcDatabase()).noquote()
            << QString::fromLatin1(failText).arg(util::logValue(q.lastError().text()));
        return rows;
    }
    while (q.next())
        rows.append(read(q));
    q.finish();
    return rows;
}

} // namespace

// Hidden-category conditions ------------------------------------------------

namespace {

// The locked and hidden provider categories of a kind and the fixed kind
// word of the link table; no ids when nothing is to be left out.

// The provider ids of the items in locked or hidden categories of a kind, as a
// sub-select; empty when nothing is to be left out. Only decimal numbers and
// one of three fixed kind words go into the text.
QString hiddenItemsSelect(const PlaylistDb::ParentalHidden &hidden, const QString &type)
{
    QString kind;
    // This call also sets kind, which the text below needs, so it has to come first.
    const QSet<int> ids = hiddenCategoriesOf(hidden, type, kind);
    if (ids.isEmpty())
        return QString();
    return QStringLiteral(
               "SELECT xtream_id FROM content_categories WHERE type = '%1' AND category_id IN (%2)")
        .arg(kind, idList(ids));
}

} // namespace

// Returns the union of the locked and the hidden provider category ids of one kind: locked {3} and
// hidden {3, 7} give {3, 7}. The kind word is set on every path, even when the set is empty. A
// type other than "live" and "movie" is taken as series. When the filter is not of the Xtream
// kind, the set is empty whatever the id sets hold.
QSet<int> hiddenCategoriesOf(const PlaylistDb::ParentalHidden &hidden, const QString &type, QString &kind)
{
    if (type == QLatin1String("live")) {
        kind = QStringLiteral("live");
        return hidden.xtreamKind ? hidden.lockedLive | hidden.hiddenLive : QSet<int>();
    }
    if (type == QLatin1String("movie")) {
        kind = QStringLiteral("movie");
        return hidden.xtreamKind ? hidden.lockedMovie | hidden.hiddenMovie : QSet<int>();
    }
    kind = QStringLiteral("series");
    return hidden.xtreamKind ? hidden.lockedSeries | hidden.hiddenSeries : QSet<int>();
}

// Condition that keeps the items with no link to a locked or hidden category. One such link is
// enough to drop an item, even if it is also linked to a visible category. An empty result means
// there is nothing to filter, so callers must test for it before adding WHERE or AND.
QString PlaylistDb::xtreamHiddenExprFor(const ParentalHidden &hidden, const QString &type,
                                        const QString &column)
{
    const QString select = hiddenItemsSelect(hidden, type);
    if (select.isEmpty())
        return QString();
    return QStringLiteral("%1 NOT IN (%2)").arg(column, select);
}

QString PlaylistDb::m3uHiddenExprFor(const ParentalHidden &hidden, const QString &column)
{
    if (hidden.xtreamKind)
        return QString();
    // Unlike the Xtream sets, these ids are compared directly with m3u_channels.category_id, which
    // refers to categories.id. No link table is involved.
    const QSet<int> ids = hidden.lockedM3u | hidden.hiddenM3u;
    if (ids.isEmpty())
        return QString();
    // Channels without a group stay visible: NOT IN alone would drop them.
    return QStringLiteral("(%1 IS NULL OR %1 NOT IN (%2))").arg(column, idList(ids));
}

QString PlaylistDb::m3uHiddenExpr(const QString &column) const
{
    return m3uHiddenExprFor(m_hidden, column);
}

QString PlaylistDb::pageHiddenCondition(const QString &type, const QString &column) const
{
    return pageHiddenCondition(m_hidden, type, column);
}

QString PlaylistDb::pageHiddenCondition(const ParentalHidden &filter, const QString &type,
                                        const QString &column) const
{
    // Without the SQL function on this connection, the filter falls back to the plain sub-select.
    if (!m_hiddenItemFunction)
        return xtreamHiddenExprFor(filter, type, column);
    // Same rows as the NOT IN condition; a page far into the listing tests
    // every row it skips, and the in-memory lookup is several times cheaper.
    QString kind;
    const QSet<int> ids = hiddenCategoriesOf(filter, type, kind);
    return hiddenItemFunctionCondition(kind, ids, column);
}

void PlaylistDb::setParentalHidden(const ParentalHidden &hidden)
{
    // Reads that follow use the new filter: the all-categories pages, contentCountFor and the
    // searchContent overload without a filter argument. The kept per-category counts need no
    // reset, because they are counted without regard to hidden categories.
    m_hidden = hidden;
}

// Categories ------------------------------------------------------------------

QList<CategoryRow> PlaylistDb::categoriesFor(const QString &type)
{
    QList<CategoryRow> rows;
    if (!isOpen())
        return rows;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // The type is matched against the categories table, where films are filed under "vod", while
    // the content readers and the link table call them "movie".
    q.prepare(QStringLiteral("SELECT id, xtream_id, type, name, sort_index FROM categories WHERE type = ? "
                             "ORDER BY sort_index, name"));
    q.addBindValue(type);
    if (!q.exec()) {
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("categoriesFor failed error=%1").arg(util::logValue(q.lastError().text()));
        return rows;
    }
    while (q.next()) {
        CategoryRow row;
        // The two ids are not interchangeable: id is what the page and count methods take as
        // categoryId, while xtreamId is what the link table and the Xtream hidden sets refer to.
        row.id = q.value(0).toInt();
        row.xtreamId = q.value(1).toInt();
        row.type = q.value(2).toString();
        row.name = q.value(3).toString();
        row.sortIndex = q.value(4).toInt();
        rows.append(row);
    }
    q.finish();
    return rows;
}

// Pages -------------------------------------------------------------------------

QList<LiveStreamRow> PlaylistDb::liveStreamsFor(int categoryId, int offset, int limit)
{
    if (!isOpen())
        return {};
    const QString base = QStringLiteral("SELECT %1 FROM live_streams ls")
                             .arg(selectColumns(rowsql::kLiveColumns, QStringLiteral("ls")));
    // The hidden condition is built only for the listing of all categories, the one case in which
    // runPage uses it.
    return runPage<LiveStreamRow>(
        m_db, base,
        categoryId < 1 ? pageHiddenCondition(QStringLiteral("live"), QStringLiteral("ls.stream_id"))
                       : QString(),
        categoryClause(QStringLiteral("live"), QStringLiteral("ls"), QStringLiteral("stream_id")),
        QStringLiteral(" ORDER BY ls.num, ls.name"), categoryId, offset, limit, rowsql::readLiveRow,
        "liveStreamsFor failed error=%1");
}

QList<VodStreamRow> PlaylistDb::vodStreamsFor(int categoryId, ContentSort sort, int offset, int limit)
{
    if (!isOpen())
        return {};
    const QString base = QStringLiteral("SELECT %1 FROM vod_streams vs")
                             .arg(selectColumns(rowsql::kVodColumns, QStringLiteral("vs")));
    // The hidden condition and the category clause both use "movie", the link table's word,
    // although the table read is vod_streams.
    return runPage<VodStreamRow>(
        m_db, base,
        categoryId < 1 ? pageHiddenCondition(QStringLiteral("movie"), QStringLiteral("vs.stream_id"))
                       : QString(),
        categoryClause(QStringLiteral("movie"), QStringLiteral("vs"), QStringLiteral("stream_id")),
        movieOrder(sort), categoryId, offset, limit, rowsql::readVodRow, "vodStreamsFor failed error=%1");
}

QList<SeriesRow> PlaylistDb::seriesFor(int categoryId, ContentSort sort, int offset, int limit)
{
    if (!isOpen())
        return {};
    const QString base = QStringLiteral("SELECT %1 FROM series s")
                             .arg(selectColumns(rowsql::kSeriesColumns, QStringLiteral("s")));
    // Series are linked by series_id, not stream_id, so both the condition and the clause name
    // that column.
    return runPage<SeriesRow>(
        m_db, base,
        categoryId < 1 ? pageHiddenCondition(QStringLiteral("series"), QStringLiteral("s.series_id"))
                       : QString(),
        categoryClause(QStringLiteral("series"), QStringLiteral("s"), QStringLiteral("series_id")),
        seriesOrder(sort), categoryId, offset, limit, rowsql::readSeriesRow, "seriesFor failed error=%1");
}

QList<M3uChannelRow> PlaylistDb::m3uChannelsFor(int categoryId, int offset, int limit)
{
    if (!isOpen())
        return {};
    // The id goes in front of the shared columns here and in m3uChannel. Both pass their rows to
    // readM3uRow, so the two select lists have to keep the same layout.
    const QString base =
        QStringLiteral("SELECT id, %1 FROM m3u_channels").arg(selectColumns(rowsql::kM3uColumns, QString()));
    // A channel holds its category in its own row, so a plain comparison replaces the join that
    // the other three readers use.
    return runPage<M3uChannelRow>(
        m_db, base, categoryId < 1 ? m3uHiddenExpr(QStringLiteral("category_id")) : QString(),
        QStringLiteral(" WHERE category_id = ?"), QStringLiteral(" ORDER BY sort_index, name"), categoryId,
        offset, limit, rowsql::readM3uRow, "m3uChannelsFor failed error=%1");
}

// Looks up one channel by its row id without applying the hidden-category filter. An id below 1, a
// failed statement and a missing row all give nullopt, and no failure is logged.
std::optional<M3uChannelRow> PlaylistDb::m3uChannel(int id)
{
    if (!isOpen() || id < 1)
        return std::nullopt;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT id, %1 FROM m3u_channels WHERE id = ?")
                      .arg(selectColumns(rowsql::kM3uColumns, QString())));
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return rowsql::readM3uRow(query);
}

QList<ContentRow> PlaylistDb::contentFor(int categoryId, const QString &type, ContentSort sort, int offset,
                                         int limit)
{
    QList<ContentRow> rows;
    if (!isOpen())
        return rows;

    // An M3U playlist has only channels, so type and sort play no part here, and every row comes
    // back as "live".
    if (isM3uPlaylist()) {
        const auto channels = m3uChannelsFor(categoryId, offset, limit);
        rows.reserve(channels.size());
        for (const auto &ch : channels) {
            ContentRow row;
            // The number is the channel's row id, not its place in the listing as in the branches
            // below.
            row.num = ch.id;
            row.id = ch.id;
            row.categoryId = ch.categoryId;
            row.kind = QStringLiteral("live");
            row.name = ch.name;
            row.url = ch.url;
            row.icon = ch.tvgLogo;
            row.epgChannelId = ch.tvgId;
            rows.append(row);
        }
        return rows;
    }

    // Rows are numbered from offset + 1, the offset taken as passed.
    const int numBase = offset + 1;
    if (type == QLatin1String("live")) {
        const auto list = liveStreamsFor(categoryId, offset, limit);
        rows.reserve(list.size());
        for (int i = 0; i < list.size(); ++i) {
            const auto &r = list.at(i);
            ContentRow row;
            // With offset 100, numBase is 101, so the third row of the page (i = 2) gets 103 and
            // numbering runs on from page to page.
            row.num = numBase + i;
            // This is the category asked for, not the item's own: in the listing of all categories
            // each row carries the value below 1 that was passed in. The film and series branches
            // do the same.
            row.categoryId = categoryId;
            row.kind = QStringLiteral("live");
            row.id = r.streamId;
            row.name = r.name.value_or(QString());
            row.icon = r.streamIcon.value_or(QString());
            row.epgChannelId = r.epgChannelId.value_or(QString());
            // A missing archive flag counts as no archive, just like 0.
            row.tvArchive = r.tvArchive && *r.tvArchive > 0;
            row.tvArchiveDuration = r.tvArchiveDuration.value_or(0);
            row.directSource = r.directSource;
            rows.append(row);
        }
    } else if (type == QLatin1String("movie")) {
        const auto list = vodStreamsFor(categoryId, sort, offset, limit);
        rows.reserve(list.size());
        for (int i = 0; i < list.size(); ++i) {
            const auto &r = list.at(i);
            ContentRow row;
            row.num = numBase + i;
            row.categoryId = categoryId;
            row.kind = QStringLiteral("movie");
            row.id = r.streamId;
            row.name = r.name.value_or(QString());
            row.icon = r.streamIcon.value_or(QString());
            row.containerExtension = r.containerExtension.value_or(QString());
            row.rating = r.rating.value_or(0.0);
            row.added = r.added.value_or(0);
            row.directSource = r.directSource;
            rows.append(row);
        }
    } else if (type == QLatin1String("series")) {
        const auto list = seriesFor(categoryId, sort, offset, limit);
        rows.reserve(list.size());
        for (int i = 0; i < list.size(); ++i) {
            const auto &r = list.at(i);
            ContentRow row;
            row.num = numBase + i;
            row.categoryId = categoryId;
            row.kind = QStringLiteral("series");
            row.id = r.seriesId;
            row.seriesId = r.seriesId;
            row.name = r.name.value_or(QString());
            row.icon = r.cover.value_or(QString());
            row.rating = r.rating.value_or(0.0);
            // Must match the date fallback of seriesOrder, or the rows would seem out of order
            // when sorted by date.
            row.added = r.lastModified ? *r.lastModified : r.releaseDate.value_or(0);
            rows.append(row);
        }
    }
    return rows;
}

// Counts ------------------------------------------------------------------------

int PlaylistDb::contentCountFor(int categoryId, const QString &type)
{
    // A closed database, an unknown type and a failed statement all give 0, but only the failed
    // statement is logged.
    if (!isOpen())
        return 0;

    QString sql;
    if (isM3uPlaylist()) {
        sql = QStringLiteral("SELECT COUNT(*) FROM m3u_channels");
        if (categoryId < 1) {
            const QString cond = m3uHiddenExpr(QStringLiteral("category_id"));
            if (!cond.isEmpty())
                sql += QStringLiteral(" WHERE ") + cond;
        } else {
            sql += QStringLiteral(" WHERE category_id = ?");
        }
    } else {
        QString table, alias, idColumn;
        if (type == QLatin1String("live")) {
            table = QStringLiteral("live_streams"), alias = QStringLiteral("ls"),
            idColumn = QStringLiteral("stream_id");
        } else if (type == QLatin1String("movie")) {
            table = QStringLiteral("vod_streams"), alias = QStringLiteral("vs"),
            idColumn = QStringLiteral("stream_id");
        } else if (type == QLatin1String("series")) {
            table = QStringLiteral("series"), alias = QStringLiteral("s"),
            idColumn = QStringLiteral("series_id");
        } else {
            return 0;
        }
        // This count of the whole table stands when nothing is hidden. Otherwise it is replaced
        // below, or a category clause is added to it.
        sql = QStringLiteral("SELECT COUNT(*) FROM %1 %2").arg(table, alias);
        if (categoryId < 1) {
            // Same number as counting the rows outside the hidden set, but
            // probes the few hidden ids instead of testing every row.
            const QString hiddenSelect = hiddenItemsSelect(m_hidden, type);
            // The second count runs over the content table, not over the links, so a link to an
            // item that isn't in the table takes nothing off, and an item with two hidden links is
            // taken off once. With 1000 films and 30 hidden ids of which 28 are in vod_streams,
            // the result is 1000 - 28 = 972.
            if (!hiddenSelect.isEmpty()) {
                sql =
                    QStringLiteral(
                        "SELECT (SELECT COUNT(*) FROM %1) - (SELECT COUNT(*) FROM %1 %2 WHERE %2.%3 IN (%4))")
                        .arg(table, alias, idColumn, hiddenSelect);
            }
        } else {
            // The type can serve as the link table's kind word because the branches above let only
            // "live", "movie" and "series" through.
            sql += categoryClause(type, alias, idColumn);
        }
    }

    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(sql);
    // Only the single-category statements contain a placeholder, so the bind has to follow the
    // same test on categoryId as the text did.
    if (categoryId > 0)
        q.addBindValue(categoryId);
    if (!q.exec() || !q.next()) {
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("contentCountFor failed error=%1").arg(util::logValue(q.lastError().text()));
        return 0;
    }
    const int count = q.value(0).toInt();
    q.finish();
    return count;
}

QHash<int, int> PlaylistDb::categoryContentCountsFor(const QString &type)
{
    QHash<int, int> counts;
    if (!isOpen() || type.isEmpty())
        return counts;
    // Counting a kind's links visits every one of them; the counts are kept
    // until the file changes, as the category lists ask again on every visit.
    const std::optional<DataStamp> stamp = dataStampOf(sqliteHandleOf(m_db));
    // Without a stamp there is no way to tell whether the file has changed, so the counts are read
    // anew and not kept.
    if (stamp) {
        const auto kept = m_categoryCounts.constFind(type);
        // The kept counts are used only if their stamp equals the current one; otherwise the
        // insert below replaces them.
        if (kept != m_categoryCounts.cend() && kept->first == *stamp)
            return kept->second;
    }
    counts = readCategoryContentCounts(type);
    // The stamp from before the read: a change made meanwhile reads again.
    if (stamp)
        m_categoryCounts.insert(type, {*stamp, counts});
    return counts;
}

// Returns the item count per categories.id. Categories without items have no entry, so a lookup
// should default to 0. For an M3U playlist the type is ignored, and channels without a group are
// collected under key 0, because their NULL category reads as 0.
QHash<int, int> PlaylistDb::readCategoryContentCounts(const QString &type)
{
    QHash<int, int> counts;

    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (isM3uPlaylist()) {
        if (!q.exec(QStringLiteral("SELECT category_id, COUNT(*) FROM m3u_channels GROUP BY category_id"))) {
            qCWarning(lcDatabase()).noquote()
                << QStringLiteral("categoryContentCountsFor(m3u) failed error=%1")
                       .arg(util::logValue(q.lastError().text()));
            return counts;
        }
    } else {
        QString kind;
        // The type is a word of the categories table here, so "vod" is the accepted name for films
        // and "movie" gives an empty result.
        if (type == QLatin1String("live"))
            kind = QStringLiteral("live");
        else if (type == QLatin1String("vod"))
            kind = QStringLiteral("movie");
        else if (type == QLatin1String("series"))
            kind = QStringLiteral("series");
        else
            return counts;
        // The links are counted per provider category on the (type,
        // category_id) index first and the few category rows joined after:
        // the same count per categories.id as joining every link to its
        // category before grouping, without a category probe per link.
        q.prepare(QStringLiteral("SELECT c.id, x.n FROM (SELECT category_id, COUNT(*) AS n FROM "
                                 "content_categories WHERE type = ? GROUP BY category_id) x "
                                 "INNER JOIN categories c ON c.xtream_id = x.category_id AND c.type = ?"));
        // The order matters, as the two words differ for films: the inner count needs the link
        // table's "movie", the join the categories table's "vod".
        q.addBindValue(kind);
        q.addBindValue(type);
        if (!q.exec()) {
            qCWarning(lcDatabase()).noquote() << QStringLiteral("categoryContentCountsFor failed error=%1")
                                                     .arg(util::logValue(q.lastError().text()));
            return counts;
        }
    }
    while (q.next())
        counts.insert(q.value(0).toInt(), q.value(1).toInt());
    q.finish();
    return counts;
}

namespace {

// Runs a statement that yields a single number. The optional text is bound only when it is not
// null, so the statement must have one placeholder if a text is given and none otherwise. A
// failure gives 0 and is not logged.
int countOf(const QSqlDatabase &db, const QString &sql, const QString &bound = QString())
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(sql);
    if (!bound.isNull())
        q.addBindValue(bound);
    if (!q.exec() || !q.next())
        return 0;
    const int count = q.value(0).toInt();
    q.finish();
    return count;
}

} // namespace

int PlaylistDb::contentCount()
{
    if (!isOpen())
        return 0;
    int total = 0;
    // Table names can't be bound as values, so they are put into the text, which is fine for this
    // fixed list. All four tables are summed whatever the playlist kind, and hidden items are
    // included.
    for (const char *table : {"live_streams", "vod_streams", "series", "m3u_channels"})
        total += countOf(m_db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
    return total;
}

PlaylistDb::ContentCountsByType PlaylistDb::contentCountsByType()
{
    ContentCountsByType counts;
    if (!isOpen())
        return counts;
    // These totals cover the full tables; the parental filter does not apply, so they can exceed
    // what contentCountFor reports.
    counts.live = countOf(m_db, QStringLiteral("SELECT COUNT(*) FROM live_streams"));
    counts.vod = countOf(m_db, QStringLiteral("SELECT COUNT(*) FROM vod_streams"));
    counts.series = countOf(m_db, QStringLiteral("SELECT COUNT(*) FROM series"));
    counts.m3u = countOf(m_db, QStringLiteral("SELECT COUNT(*) FROM m3u_channels"));
    const QString byType = QStringLiteral("SELECT COUNT(*) FROM categories WHERE type = ?");
    counts.liveCategories = countOf(m_db, byType, QStringLiteral("live"));
    // Film categories are stored as "vod"; "movie" occurs only as a content type and in the link
    // table.
    counts.vodCategories = countOf(m_db, byType, QStringLiteral("vod"));
    counts.seriesCategories = countOf(m_db, byType, QStringLiteral("series"));
    return counts;
}

} // namespace storage
