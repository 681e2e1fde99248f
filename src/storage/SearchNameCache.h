#pragma once

#include "storage/DataStamp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <cstring>
#include <vector>

struct sqlite3;

namespace storage {

// What content search of one provider kind needs of every item, kept in
// memory between searches: the folded names in the order the listing shows
// the items, packed back to back, and which category names each item.
// A search then finds its matches with one substring scan of a few
// megabytes instead of testing a LIKE pattern on every index entry, and
// names the categories of tens of thousands of results without a pass over
// the category links. The copy is taken again when the file has changed
// since (any commit by another connection, any change by this one).
class SearchNameCache
{
public:
    struct Kind
    {
        QByteArray names;            // folded names, each followed by '\0'
        std::vector<quint32> ends;   // per item: where its name ends in `names`
        std::vector<qint64> rowids;  // per item, for reading its row
        std::vector<qint64> itemIds; // per item: its provider id
        // The category that names an item: the first of its links, by
        // provider category id, that reaches a category of the type.
        std::vector<std::pair<qint64, qint64>> linkedCategory; // (item id, category id), by item id
        QHash<qint64, QString> categoryNames;                  // provider category id -> name
    };

    // The kind's copy, taken when missing or out of date; null when a
    // statement fails. `table` and `idColumn` are fixed words of the caller.
    const Kind *kind(sqlite3 *db, const char *table, const char *idColumn, const QString &linkType,
                     const QString &categoryType);

    // Calls visit(item index) for every item whose name contains `needle`
    // (ASCII letters compared without case, as LIKE does), in listing order,
    // until visit returns false. `needle` must be non-empty and hold no zero byte.
    template <typename Visit> static void forEachMatch(const Kind &kind, QByteArrayView needle, Visit visit);

    // The category name of item `itemId` whose own category id is
    // `ownCategory` (absent when NULL), as the listing names it.
    static QString categoryNameOf(const Kind &kind, qint64 itemId, const qint64 *ownCategory);

private:
    struct Entry
    {
        Kind kind;
        DataStamp stamp;
        bool loaded = false;
    };
    QHash<QString, Entry> m_kinds;
};

template <typename Visit>
void SearchNameCache::forEachMatch(const Kind &kind, QByteArrayView needle, Visit visit)
{
    const char *begin = kind.names.constData();
    const size_t size = size_t(kind.names.size());
    size_t from = 0;
    size_t item = 0;
    while (from < size) {
        const void *found = memmem(begin + from, size - from, needle.data(), size_t(needle.size()));
        if (!found)
            return;
        const size_t at = size_t(static_cast<const char *>(found) - begin);
        // The item whose name holds the match; names never hold '\0', so a
        // match never spans two names.
        while (kind.ends[item] <= quint32(at))
            ++item;
        if (!visit(item))
            return;
        from = size_t(kind.ends[item]) + 1;
        ++item;
    }
}

} // namespace storage
