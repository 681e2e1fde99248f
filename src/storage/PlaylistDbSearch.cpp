// Content search of storage::PlaylistDb.
#include "storage/PlaylistDb.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "storage/FoldName.h"
#include "storage/HiddenCategories.h"
#include "storage/RawStatement.h"
#include "storage/ReadTransaction.h"
#include "storage/SearchNameCache.h"
#include "storage/SqliteStatement.h"

#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace storage {

namespace {

// LIKE pattern that matches names containing `term` literally: the escape
// character and the two wildcards of the term are escaped with '\'.
QString containsPattern(const QString &term)
{
    QString escaped = term;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QStringLiteral("%%%1%%").arg(escaped);
}

QString columnText(sqlite3_stmt *stmt, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(stmt, column)) : QString();
}

// The columns of a live channel that its row in the list needs beside its
// name: the guide's channel id (the programme on air, "Program guide") and
// the archive, as the listing of a category reads them. A channel found by a
// search is the same channel as in its category.
const QByteArray kLiveGuideColumns =
    QByteArrayLiteral(", epg_channel_id, tv_archive, tv_archive_duration, direct_source");
constexpr char kLiveGuideColumnsOfT[] =
    ", t.epg_channel_id, t.tv_archive, t.tv_archive_duration, t.direct_source";

// Reads the columns above, from `first` on, into the row.
void readLiveGuideColumns(sqlite3_stmt *stmt, int first, ContentRow &row)
{
    row.epgChannelId = columnText(stmt, first);
    row.tvArchive = sqlite3_column_int(stmt, first + 1) > 0;
    row.tvArchiveDuration = sqlite3_column_int(stmt, first + 2);
    if (sqlite3_column_type(stmt, first + 3) != SQLITE_NULL)
        row.directSource = columnText(stmt, first + 3);
}

// Above this many results the category links of the kind are read in one
// pass instead of one look-up per result.
constexpr qsizetype kLinkPassFrom = 2000;

// Gives every search result its category name: the name of the first of its
// category links, in the order of the linked provider ids, that reaches a
// category of the type; else that of the category whose provider id is the
// item's own category id; else none. This is the choice the plain statement
// makes with two sub-selects per row, made here with the type's category
// names read once and the links read either per result (few results) or in
// one pass over the kind's links (many), which is several times cheaper when
// a search has tens of thousands of results.
bool nameCategories(sqlite3 *db, QList<ContentRow> &rows, const QList<std::optional<qint64>> &ownCategories,
                    const QString &kind, const QString &categoryType)
{
    if (rows.isEmpty())
        return true;
    QHash<qint64, QString> names;
    {
        RawStatement categories(
            db, "SELECT xtream_id, name FROM categories WHERE type = ?1 AND xtream_id IS NOT NULL");
        if (!categories.get())
            return false;
        const QByteArray type = categoryType.toUtf8();
        sqlite3_bind_text(categories.get(), 1, type.constData(), int(type.size()), SQLITE_STATIC);
        int rc;
        while ((rc = sqlite3_step(categories.get())) == SQLITE_ROW)
            names.insert(sqlite3_column_int64(categories.get(), 0), columnText(categories.get(), 1));
        if (rc != SQLITE_DONE)
            return false;
    }
    const QByteArray kindUtf8 = kind.toUtf8();
    QList<bool> linked(rows.size(), false);
    if (rows.size() < kLinkPassFrom) {
        RawStatement links(db,
                           "SELECT category_id FROM content_categories WHERE type = ?1 AND xtream_id = ?2 "
                           "ORDER BY category_id");
        if (!links.get())
            return false;
        sqlite3_bind_text(links.get(), 1, kindUtf8.constData(), int(kindUtf8.size()), SQLITE_STATIC);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            sqlite3_reset(links.get());
            sqlite3_bind_int64(links.get(), 2, rows[i].id);
            int rc;
            while ((rc = sqlite3_step(links.get())) == SQLITE_ROW) {
                const auto found = names.constFind(sqlite3_column_int64(links.get(), 0));
                if (found != names.cend()) {
                    rows[i].categoryName = *found;
                    linked[i] = true;
                    break;
                }
            }
            if (rc != SQLITE_ROW && rc != SQLITE_DONE)
                return false;
        }
    } else {
        QHash<qint64, qsizetype> indexOfId;
        indexOfId.reserve(rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i)
            indexOfId.insert(rows[i].id, i);
        RawStatement links(db, "SELECT xtream_id, category_id FROM content_categories WHERE type = ?1 "
                               "ORDER BY xtream_id, category_id");
        if (!links.get())
            return false;
        sqlite3_bind_text(links.get(), 1, kindUtf8.constData(), int(kindUtf8.size()), SQLITE_STATIC);
        int rc;
        while ((rc = sqlite3_step(links.get())) == SQLITE_ROW) {
            const auto at = indexOfId.constFind(sqlite3_column_int64(links.get(), 0));
            if (at == indexOfId.cend() || linked[*at])
                continue;
            const auto found = names.constFind(sqlite3_column_int64(links.get(), 1));
            if (found != names.cend()) {
                rows[*at].categoryName = *found;
                linked[*at] = true;
            }
        }
        if (rc != SQLITE_DONE)
            return false;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!linked[i] && ownCategories[i])
            rows[i].categoryName = names.value(*ownCategories[i]);
    }
    return true;
}

// The fixed words of one provider kind's table, as search reads it.
struct KindTable
{
    const char *table = nullptr;
    const char *idColumn = nullptr;
    const char *iconColumn = nullptr;
    QString categoryType;
};

std::optional<KindTable> kindTableOf(const QString &type)
{
    if (type == QLatin1String("live"))
        return KindTable{"live_streams", "stream_id", "stream_icon", QStringLiteral("live")};
    if (type == QLatin1String("movie"))
        return KindTable{"vod_streams", "stream_id", "stream_icon", QStringLiteral("vod")};
    if (type == QLatin1String("series"))
        return KindTable{"series", "series_id", "cover", QStringLiteral("series")};
    return std::nullopt;
}

} // namespace

void PlaylistDb::prepareSearch()
{
    // An M3U playlist is searched by its statement alone.
    if (!isOpen() || isM3uPlaylist())
        return;
    sqlite3 *handle = sqliteHandleOf(m_db);
    const ReadTransaction snapshot(handle);
    if (!m_searchNames)
        m_searchNames = std::make_unique<SearchNameCache>();
    for (const QString &type : {QStringLiteral("live"), QStringLiteral("movie"), QStringLiteral("series")}) {
        const std::optional<KindTable> names = kindTableOf(type);
        m_searchNames->kind(handle, names->table, names->idColumn, type, names->categoryType);
    }
}

std::optional<QList<ContentRow>> PlaylistDb::searchFoldedNames(const QByteArray &term, const QString &type,
                                                               int limit, const ParentalHidden &filter)
{
    const std::optional<KindTable> names = kindTableOf(type);
    if (!names)
        return QList<ContentRow>();
    const char *table = names->table;
    const char *idColumn = names->idColumn;
    const char *iconColumn = names->iconColumn;
    sqlite3 *handle = sqliteHandleOf(m_db);
    const ReadTransaction snapshot(handle); // one state of the file, one read lock
    if (!m_searchNames)
        m_searchNames = std::make_unique<SearchNameCache>();
    const SearchNameCache::Kind *kind =
        m_searchNames->kind(handle, table, idColumn, type, names->categoryType);
    if (!kind)
        return std::nullopt;

    // The items of locked and hidden categories, which search leaves out as
    // the listing of all categories does.
    QSet<qint64> hiddenItems;
    {
        QString linkKind;
        const QSet<int> hiddenCategories = hiddenCategoriesOf(filter, type, linkKind);
        if (!hiddenCategories.isEmpty()) {
            QStringList ids;
            for (const int id : hiddenCategories)
                ids << QString::number(id);
            // Only decimal numbers and the fixed kind word enter the text.
            RawStatement linked(handle,
                                QStringLiteral("SELECT xtream_id FROM content_categories WHERE type = "
                                               "'%1' AND category_id IN (%2)")
                                    .arg(linkKind, ids.join(QLatin1Char(',')))
                                    .toUtf8());
            if (!linked.get())
                return std::nullopt;
            int rc;
            while ((rc = sqlite3_step(linked.get())) == SQLITE_ROW)
                hiddenItems.insert(sqlite3_column_int64(linked.get(), 0));
            if (rc != SQLITE_DONE)
                return std::nullopt;
        }
    }

    // LIKE compares ASCII letters without case; the copy is lower-cased so.
    QByteArray needle = term;
    for (char &c : needle) {
        if (c >= 'A' && c <= 'Z')
            c = char(c + ('a' - 'A'));
    }
    std::vector<size_t> matches;
    if (limit != 0) {
        SearchNameCache::forEachMatch(*kind, needle, [&](size_t item) {
            if (!hiddenItems.contains(kind->itemIds[item]))
                matches.push_back(item);
            return limit < 0 || matches.size() < size_t(limit);
        });
    }

    QList<ContentRow> rows;
    rows.reserve(qsizetype(matches.size()));
    const bool live = type == QLatin1String("live");
    RawStatement byRow(handle, QByteArray("SELECT ") + idColumn + ", name, " + iconColumn + ", category_id" +
                                   (live ? kLiveGuideColumns : QByteArray()) + " FROM " + table +
                                   " WHERE rowid = ?1");
    if (!byRow.get())
        return std::nullopt;
    const bool series = type == QLatin1String("series");
    for (const size_t item : matches) {
        sqlite3_bind_int64(byRow.get(), 1, kind->rowids[item]);
        if (sqlite3_step(byRow.get()) != SQLITE_ROW)
            return std::nullopt; // the copy no longer fits the file
        ContentRow row;
        row.num = int(rows.size()) + 1;
        row.kind = type;
        row.id = sqlite3_column_int(byRow.get(), 0);
        row.seriesId = series ? row.id : 0;
        row.name = columnText(byRow.get(), 1);
        row.icon = columnText(byRow.get(), 2);
        const bool hasOwn = sqlite3_column_type(byRow.get(), 3) == SQLITE_INTEGER;
        const qint64 own = sqlite3_column_int64(byRow.get(), 3);
        row.categoryName =
            SearchNameCache::categoryNameOf(*kind, kind->itemIds[item], hasOwn ? &own : nullptr);
        if (live)
            readLiveGuideColumns(byRow.get(), 4, row);
        sqlite3_reset(byRow.get());
        rows.append(std::move(row));
    }
    return rows;
}

QList<ContentRow> PlaylistDb::searchContent(const QString &query, const QString &type, int limit)
{
    return searchContent(query, type, limit, m_hidden);
}

QList<ContentRow> PlaylistDb::searchContent(const QString &query, const QString &type, int limit,
                                            const ParentalHidden &filter)
{
    QList<ContentRow> rows;
    const QString trimmed = query.trimmed();
    if (!isOpen() || trimmed.isEmpty())
        return rows;

    // A text in straight or curly double quotes is searched as typed against
    // the plain name; anything else folded against the folded name.
    QString quoted = trimmed;
    quoted.replace(QChar(0x201C), QLatin1Char('"'));
    quoted.replace(QChar(0x201D), QLatin1Char('"'));
    QString term;
    QString column;
    if (quoted.size() >= 2 && quoted.startsWith(QLatin1Char('"')) && quoted.endsWith(QLatin1Char('"'))) {
        const QString inner = quoted.mid(1, quoted.size() - 2).trimmed();
        if (!inner.isEmpty()) {
            term = inner;
            column = QStringLiteral("t.name");
        }
    }
    if (column.isEmpty()) {
        term = foldName(trimmed);
        column = QStringLiteral("t.folded_name");
    }
    const QString pattern = containsPattern(term);

    if (isM3uPlaylist()) {
        if (type != QLatin1String("live"))
            return rows;
        QString sql =
            QStringLiteral("SELECT t.id, t.category_id, t.name, t.url, t.tvg_logo, c.name, t.tvg_id "
                           "FROM m3u_channels t "
                           "LEFT JOIN categories c ON c.id = t.category_id WHERE %1 LIKE ? ESCAPE '\\'")
                .arg(column);
        const QString cond = m3uHiddenExprFor(filter, QStringLiteral("t.category_id"));
        if (!cond.isEmpty())
            sql += QStringLiteral(" AND ") + cond;
        sql += QStringLiteral(" ORDER BY t.sort_index, t.name LIMIT ?");
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        q.prepare(sql);
        q.addBindValue(pattern);
        q.addBindValue(limit);
        if (!q.exec()) {
            qCWarning(lcDatabase()).noquote() << QStringLiteral("searchContent(m3u) failed error=%1")
                                                     .arg(util::logValue(q.lastError().text()));
            return rows;
        }
        while (q.next()) {
            ContentRow row;
            row.num = q.value(0).toInt();
            row.id = row.num;
            row.categoryId = q.value(1).toInt();
            row.kind = QStringLiteral("live");
            row.name = q.value(2).toString();
            row.url = q.value(3).toString();
            row.icon = q.value(4).toString();
            row.categoryName = q.value(5).toString();
            row.epgChannelId = q.value(6).toString();
            rows.append(row);
        }
        q.finish();
        return rows;
    }

    QString table, idColumn, iconColumn, categoryType;
    if (type == QLatin1String("live")) {
        table = QStringLiteral("live_streams"), idColumn = QStringLiteral("stream_id");
        iconColumn = QStringLiteral("stream_icon"), categoryType = QStringLiteral("live");
    } else if (type == QLatin1String("movie")) {
        table = QStringLiteral("vod_streams"), idColumn = QStringLiteral("stream_id");
        iconColumn = QStringLiteral("stream_icon"), categoryType = QStringLiteral("vod");
    } else if (type == QLatin1String("series")) {
        table = QStringLiteral("series"), idColumn = QStringLiteral("series_id");
        iconColumn = QStringLiteral("cover"), categoryType = QStringLiteral("series");
    } else {
        return rows;
    }
    // A folded search runs over the in-memory copy of the kind's folded names;
    // the statement below stays for a search of the plain name, and for when
    // the copy cannot be taken.
    const QByteArray needle = term.toUtf8();
    if (column == QLatin1String("t.folded_name") && !needle.contains('\0')) {
        if (std::optional<QList<ContentRow>> found = searchFoldedNames(needle, type, limit, filter))
            return std::move(*found);
    }

    // Only fixed words of this function go into the text; the pattern and the
    // limit are bound. SQLite walks the (num, name) order index, which also
    // carries the folded name, tests the pattern on the index entry and reads
    // the row only for a match; no sort is needed.
    const bool live = type == QLatin1String("live");
    QString sql =
        QStringLiteral("SELECT t.%2, t.name, t.%3, t.category_id%5 FROM %4 t WHERE %1 LIKE ?1 ESCAPE '\\'")
            .arg(column, idColumn, iconColumn, table,
                 live ? QString::fromLatin1(kLiveGuideColumnsOfT) : QString());
    const QString cond = pageHiddenCondition(filter, type, QStringLiteral("t.") + idColumn);
    if (!cond.isEmpty())
        sql += QStringLiteral(" AND ") + cond;
    sql += QStringLiteral(" ORDER BY t.num, t.name LIMIT ?2");

    sqlite3 *handle = sqliteHandleOf(m_db);
    const ReadTransaction snapshot(handle); // the category look-ups share one read lock
    RawStatement matches(handle, sql.toUtf8());
    if (!matches.get()) {
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("searchContent failed error=%1")
                   .arg(util::logValue(handle ? QString::fromUtf8(sqlite3_errmsg(handle))
                                              : QStringLiteral("no SQLite connection")));
        return rows;
    }
    const QByteArray patternUtf8 = pattern.toUtf8();
    sqlite3_bind_text(matches.get(), 1, patternUtf8.constData(), int(patternUtf8.size()), SQLITE_STATIC);
    sqlite3_bind_int(matches.get(), 2, limit);
    const bool series = type == QLatin1String("series");
    QList<std::optional<qint64>> ownCategories;
    int rc;
    while ((rc = sqlite3_step(matches.get())) == SQLITE_ROW) {
        ContentRow row;
        row.num = int(rows.size()) + 1;
        row.kind = type;
        row.id = sqlite3_column_int(matches.get(), 0);
        row.seriesId = series ? row.id : 0;
        row.name = columnText(matches.get(), 1);
        row.icon = columnText(matches.get(), 2);
        if (live)
            readLiveGuideColumns(matches.get(), 4, row);
        rows.append(std::move(row));
        ownCategories.append(sqlite3_column_type(matches.get(), 3) == SQLITE_INTEGER
                                 ? std::optional<qint64>(sqlite3_column_int64(matches.get(), 3))
                                 : std::nullopt);
    }
    if (rc != SQLITE_DONE) {
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("searchContent failed error=%1")
                   .arg(util::logValue(QString::fromUtf8(sqlite3_errmsg(handle))));
        return {};
    }
    if (!nameCategories(handle, rows, ownCategories, type, categoryType)) {
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("searchContent failed error=%1")
                   .arg(util::logValue(QString::fromUtf8(sqlite3_errmsg(handle))));
        return {};
    }
    return rows;
}

} // namespace storage
