/*
 * Copies the names, ids and category links of one table into flat arrays, so that a search can
 * scan memory instead of the database. kind() compares the file's current stamp with the one
 * stored beside the copy and calls load() when they differ. All per-item arrays are filled in the
 * same row order, so one index addresses an item in each of them. categoryNameOf() then resolves a
 * result's category from the sorted links and the name table.
 */
#include "storage/SearchNameCache.h"

#include "core/log/LogCategories.h"
#include "storage/RawStatement.h"

#include <sqlite3.h>

#include <QElapsedTimer>

#include <algorithm>

namespace storage {

namespace {

bool load(sqlite3 *db, const char *table, const char *idColumn, const QString &linkType,
          const QString &categoryType, SearchNameCache::Kind &kind)
{
    kind = SearchNameCache::Kind();
    // The listing order of search: the (num, name) order index, whose ties
    // fall to the provider id it carries next.
    RawStatement items(db, QByteArray("SELECT rowid, ") + idColumn + ", folded_name FROM " + table +
                               " ORDER BY num, name, " + idColumn);
    if (!items.get())
        return false;
    int rc;
    while ((rc = sqlite3_step(items.get())) == SQLITE_ROW) {
        kind.rowids.push_back(sqlite3_column_int64(items.get(), 0));
        kind.itemIds.push_back(sqlite3_column_int64(items.get(), 1));
        // LIKE reads a text up to its first zero byte, and compares ASCII
        // letters without case: the copy is cut and lower-cased the same way.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(items.get(), 2));
        // Where this name starts; only the bytes from here on are lower-cased below. A NULL name
        // adds nothing but still gets its end and zero byte, which keeps the arrays aligned.
        const qsizetype at = kind.names.size();
        if (text)
            kind.names.append(text, qsizetype(std::strlen(text)));
        for (char *c = kind.names.data() + at, *end = kind.names.data() + kind.names.size(); c < end; ++c) {
            if (*c >= 'A' && *c <= 'Z')
                *c = char(*c + ('a' - 'A'));
        }
        // The end excludes the zero byte: "abc" and "de" are stored as abc\0de\0 with ends 3 and
        // 6, so a match at offset 4 lies past the first end and belongs to the second item.
        kind.ends.push_back(quint32(kind.names.size()));
        kind.names.append('\0');
    }
    // Ends are 32-bit offsets; a larger buffer would have wrapped them, so the whole copy is
    // refused.
    if (rc != SQLITE_DONE || kind.names.size() > qsizetype(std::numeric_limits<quint32>::max()))
        return false;

    {
        RawStatement categories(
            db, "SELECT xtream_id, name FROM categories WHERE type = ?1 AND xtream_id IS NOT NULL");
        if (!categories.get())
            return false;
        const QByteArray type = categoryType.toUtf8();
        // SQLITE_STATIC makes SQLite read the buffer in place, so `type` has to stay alive and
        // unchanged while the rows are stepped.
        sqlite3_bind_text(categories.get(), 1, type.constData(), int(type.size()), SQLITE_STATIC);
        while ((rc = sqlite3_step(categories.get())) == SQLITE_ROW) {
            const auto *name = reinterpret_cast<const char *>(sqlite3_column_text(categories.get(), 1));
            kind.categoryNames.insert(
                sqlite3_column_int64(categories.get(), 0),
                name ? QString::fromUtf8(name, sqlite3_column_bytes(categories.get(), 1)) : QString());
        }
        if (rc != SQLITE_DONE)
            return false;
    }
    // The order does two jobs: an item's lowest usable category comes first, and linkedCategory
    // ends up sorted for the binary search in categoryNameOf().
    RawStatement links(db, "SELECT xtream_id, category_id FROM content_categories WHERE type = ?1 "
                           "ORDER BY xtream_id, category_id");
    if (!links.get())
        return false;
    const QByteArray type = linkType.toUtf8();
    sqlite3_bind_text(links.get(), 1, type.constData(), int(type.size()), SQLITE_STATIC);
    qint64 lastItem = 0;
    // Needed because 0 could itself be an item id.
    bool haveLast = false;
    while ((rc = sqlite3_step(links.get())) == SQLITE_ROW) {
        const qint64 item = sqlite3_column_int64(links.get(), 0);
        if (haveLast && item == lastItem)
            continue; // this item is named by an earlier link already
        const qint64 category = sqlite3_column_int64(links.get(), 1);
        // lastItem stays unset here, so the item's next link gets its chance: with links 3 and 5
        // and only 5 a known category, item 7 is stored as (7, 5).
        if (!kind.categoryNames.contains(category))
            continue;
        kind.linkedCategory.emplace_back(item, category);
        lastItem = item;
        haveLast = true;
    }
    return rc == SQLITE_DONE;
}

} // namespace

// The result points into m_kinds, so use it before the next call, which may reload or move the
// entry. Entries are keyed by table alone: a table must always come with the same id column and
// types.
const SearchNameCache::Kind *SearchNameCache::kind(sqlite3 *db, const char *table, const char *idColumn,
                                                   const QString &linkType, const QString &categoryType)
{
    // Taken before the rows are read: a commit that lands during the load leaves the older stamp
    // on the copy, and the next call reads again.
    const std::optional<DataStamp> stamp = dataStampOf(db);
    if (!stamp)
        return nullptr;
    Entry &entry = m_kinds[QString::fromLatin1(table)];
    if (entry.loaded && entry.stamp == *stamp)
        return &entry.kind;
    QElapsedTimer clock;
    clock.start();
    entry.loaded = load(db, table, idColumn, linkType, categoryType, entry.kind);
    if (!entry.loaded) {
        // Drops a half-filled copy; with `loaded` false, the next call tries again.
        entry.kind = Kind();
        return nullptr;
    }
    entry.stamp = *stamp;
    qCDebug(lcDatabase()).noquote() << QStringLiteral("search names copied table=%1 items=%2 elapsed=%3ms")
                                           .arg(QLatin1String(table))
                                           .arg(entry.kind.rowids.size())
                                           .arg(clock.elapsed());
    return &entry.kind;
}

QString SearchNameCache::categoryNameOf(const Kind &kind, qint64 itemId, const qint64 *ownCategory)
{
    // The smallest possible category id makes the search land on the item's own pair if it has
    // one: (7, min) sorts before (7, 5) and after any pair of item 6.
    const auto linked =
        std::lower_bound(kind.linkedCategory.cbegin(), kind.linkedCategory.cend(),
                         std::pair<qint64, qint64>(itemId, std::numeric_limits<qint64>::min()));
    if (linked != kind.linkedCategory.cend() && linked->first == itemId)
        return kind.categoryNames.value(linked->second);
    // Without a usable link the item's own category decides; an unknown id or a null pointer gives
    // an empty name.
    return ownCategory ? kind.categoryNames.value(*ownCategory) : QString();
}

} // namespace storage
