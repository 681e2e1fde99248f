#pragma once

#include <QByteArray>
#include <QList>

namespace storage {

// The rows of a playlist file that are the person's own (favourites, watch
// positions, the last tab and the last category of each tab), described
// once: the copy kept beside the file (storage/KeptCopy.h), the salvage of a
// damaged file and its restore (storage/DamagedFile.h) are all made from
// this description, so a column added here reaches each of them.
namespace person_rows {

struct Table
{
    const char *name;     // in the playlist file
    const char *copyName; // in the copy: a name of its own, as a trigger names it unqualified
    // The columns kept, in the order every list of rows holds them. The
    // first `keyColumns` name a row (the table's unique key).
    QList<QByteArray> columns;
    int keyColumns;
    // What a restore writes for a NULL kept in a column (a column the file
    // declares NOT NULL), per column; empty: NULL stays NULL.
    QList<QByteArray> restoreDefaults;
    // Which rows of the table are the person's (`%1` stands for the row's
    // name: new, old or the table); empty: all of them.
    QByteArray rowFilter;
};

enum Kind { Favorites = 0, Progress = 1, Browsing = 2 };

// The three tables, by Kind.
const QList<Table> &tables();

// "a, b, c", each with `prefix` ("new." for a trigger's row).
QByteArray columnList(const Table &table, const QByteArray &prefix = {});
// The filter with `row` for its rows, or "1" when every row is the person's.
QByteArray filterFor(const Table &table, const QByteArray &row);
// "SELECT <columns> FROM <schema.>name WHERE <filter>" of the playlist file.
QByteArray selectFromFile(const Table &table, const QByteArray &schema = {});
// "INSERT INTO name (<columns>) VALUES (?, coalesce(?, default), ...) ON CONFLICT DO NOTHING".
QByteArray restoreInsert(const Table &table);

} // namespace person_rows
} // namespace storage
