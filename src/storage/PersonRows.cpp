/*
 * Describes the three tables that hold the person's rows and builds SQL text from that
 * description; no statement is run here. The column order is what ties the builders together:
 * columnList() gives the same order to selectFromFile() and restoreInsert(), so a selected row can
 * be bound to the insert position by position.
 */
#include "storage/PersonRows.h"

namespace storage {
namespace person_rows {

const QList<Table> &tables()
{
    // Never destroyed: the person's last writes may run inside exit(), after
    // the static objects built since the writers' end was registered are gone.
    static const QList<Table> *const all = new QList<Table>{
        {"favorites",
         "kept_favorites",
         {"type", "xtream_id", "name", "icon_url", "added_at", "url"},
         2,
         {{}, {}, "''", "''", "0", "''"},
         {}},
        {"watch_progress",
         "kept_progress",
         {"type", "xtream_id", "series_id", "position_secs", "duration_secs", "updated_at"},
         2,
         {{}, {}, "0", "0", "0", "0"},
         {}},
        // The meta values that are the person's.
        {"meta",
         "kept_browsing",
         {"key", "value"},
         1,
         {{}, {}},
         "(%1.key = 'last_tab' OR %1.key LIKE 'last_category:%')"},
    };
    return *all;
}

QByteArray columnList(const Table &table, const QByteArray &prefix)
{
    QByteArray list;
    for (const QByteArray &column : table.columns) {
        if (!list.isEmpty())
            list += ", ";
        list += prefix + column;
    }
    return list;
}

QByteArray filterFor(const Table &table, const QByteArray &row)
{
    if (table.rowFilter.isEmpty())
        return "1";
    QByteArray filter = table.rowFilter;
    // Replaces each "%1", so for meta and the row "new" the result is "(new.key = 'last_tab' OR
    // new.key LIKE 'last_category:%')". The final % has no 1 after it and stays a LIKE wildcard.
    return filter.replace("%1", row);
}

QByteArray selectFromFile(const Table &table, const QByteArray &schema)
{
    const QByteArray name = schema.isEmpty() ? QByteArray(table.name) : schema + '.' + table.name;
    return "SELECT " + columnList(table) + " FROM " + name + " WHERE " + filterFor(table, table.name);
}

QByteArray restoreInsert(const Table &table)
{
    QByteArray values;
    for (int i = 0; i < table.columns.size(); ++i) {
        if (i > 0)
            values += ", ";
        // value() gives an empty array past the end of the list, so a short list of defaults means
        // a plain "?". For favorites the values become "?, ?, coalesce(?, ''), coalesce(?, ''),
        // coalesce(?, 0), coalesce(?, '')".
        const QByteArray fallback = table.restoreDefaults.value(i);
        values += fallback.isEmpty() ? QByteArray("?") : "coalesce(?, " + fallback + ')';
    }
    return "INSERT INTO " + QByteArray(table.name) + " (" + columnList(table) + ") VALUES (" + values +
           ") ON CONFLICT DO NOTHING";
}

} // namespace person_rows
} // namespace storage
