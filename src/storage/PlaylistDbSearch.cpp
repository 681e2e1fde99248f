// Content search of storage::PlaylistDb.
#include "storage/PlaylistDb.h"

#include "core/log/LogCategories.h"
#include "storage/FoldName.h"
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

// A statement on the raw handle that finalizes itself.
class RawStatement
{
public:
    RawStatement(sqlite3 *db, const QByteArray &sql)
    {
        if (db && sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_stmt, nullptr) != SQLITE_OK)
            m_stmt = nullptr;
    }
    ~RawStatement()
    {
        if (m_stmt)
            sqlite3_finalize(m_stmt);
    }
    RawStatement(const RawStatement &) = delete;
    RawStatement &operator=(const RawStatement &) = delete;
    sqlite3_stmt *get() const { return m_stmt; }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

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

} // namespace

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
        QString sql = QStringLiteral(
                          "SELECT t.id, t.category_id, t.name, t.url, t.tvg_logo, c.name FROM m3u_channels t "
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
            qCWarning(lcDatabase()).noquote()
                << QStringLiteral("searchContent(m3u) failed error=\"%1\"").arg(q.lastError().text());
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
    // Only fixed words of this function go into the text; the pattern and the
    // limit are bound. SQLite walks the (num, name) order index, which also
    // carries the folded name, tests the pattern on the index entry and reads
    // the row only for a match; no sort is needed.
    QString sql =
        QStringLiteral("SELECT t.%2, t.name, t.%3, t.category_id FROM %4 t WHERE %1 LIKE ?1 ESCAPE '\\'")
            .arg(column, idColumn, iconColumn, table);
    const QString cond = pageHiddenCondition(filter, type, QStringLiteral("t.") + idColumn);
    if (!cond.isEmpty())
        sql += QStringLiteral(" AND ") + cond;
    sql += QStringLiteral(" ORDER BY t.num, t.name LIMIT ?2");

    sqlite3 *handle = sqliteHandleOf(m_db);
    RawStatement matches(handle, sql.toUtf8());
    if (!matches.get()) {
        qCWarning(lcDatabase()).noquote() << QStringLiteral("searchContent failed error=\"%1\"")
                                                 .arg(handle ? QString::fromUtf8(sqlite3_errmsg(handle))
                                                             : QStringLiteral("no SQLite connection"));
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
        rows.append(std::move(row));
        ownCategories.append(sqlite3_column_type(matches.get(), 3) == SQLITE_INTEGER
                                 ? std::optional<qint64>(sqlite3_column_int64(matches.get(), 3))
                                 : std::nullopt);
    }
    if (rc != SQLITE_DONE) {
        qCWarning(lcDatabase()).noquote() << QStringLiteral("searchContent failed error=\"%1\"")
                                                 .arg(QString::fromUtf8(sqlite3_errmsg(handle)));
        return {};
    }
    if (!nameCategories(handle, rows, ownCategories, type, categoryType)) {
        qCWarning(lcDatabase()).noquote() << QStringLiteral("searchContent failed error=\"%1\"")
                                                 .arg(QString::fromUtf8(sqlite3_errmsg(handle)));
        return {};
    }
    return rows;
}

} // namespace storage
