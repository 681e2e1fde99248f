// Content search of storage::PlaylistDb.
#include "storage/PlaylistDb.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "storage/FoldName.h"

#include <QSqlError>
#include <QSqlQuery>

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
    // the row and its category name only for a match; no sort is needed.
    QString sql =
        QStringLiteral("SELECT t.%4, t.name, t.%5, COALESCE("
                       "(SELECT cat.name FROM content_categories cc INNER JOIN categories cat "
                       "ON cat.xtream_id = cc.category_id AND cat.type = '%1' "
                       "WHERE cc.type = '%2' AND cc.xtream_id = t.%4 LIMIT 1), "
                       "(SELECT name FROM categories WHERE xtream_id = t.category_id AND type = '%1' LIMIT 1)"
                       ") AS cat_name FROM %6 t WHERE %3 LIKE ? ESCAPE '\\'")
            .arg(categoryType, type, column, idColumn, iconColumn, table);
    const QString cond = pageHiddenCondition(filter, type, QStringLiteral("t.") + idColumn);
    if (!cond.isEmpty())
        sql += QStringLiteral(" AND ") + cond;
    sql += QStringLiteral(" ORDER BY t.num, t.name LIMIT ?");

    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(sql);
    q.addBindValue(pattern);
    q.addBindValue(limit);
    if (!q.exec()) {
        qCWarning(lcDatabase()).noquote()
            << QStringLiteral("searchContent failed error=%1").arg(util::logValue(q.lastError().text()));
        return rows;
    }
    const bool series = type == QLatin1String("series");
    while (q.next()) {
        ContentRow row;
        row.num = int(rows.size()) + 1;
        row.kind = type;
        row.id = q.value(0).toInt();
        row.seriesId = series ? row.id : 0;
        row.name = q.value(1).toString();
        row.icon = q.value(2).toString();
        row.categoryName = q.value(3).toString();
        rows.append(row);
    }
    q.finish();
    return rows;
}

} // namespace storage
