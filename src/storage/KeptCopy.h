#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

struct sqlite3;

namespace storage {

// The copy of the person's rows (favourites, watch positions, the last tab
// and categories) in a small SQLite file beside the playlist's file, which a
// repair falls back on when the damage took the pages of those rows.
//
// It is kept in step row by row: a connection that changes those rows has
// the copy attached, and temporary triggers on its tables change the copy in
// the same transaction as each change of the file. So the copy never holds a
// row the person removed, nor lacks one the file took, and a write costs the
// rows it changes, never all of them. Where the two could part (a process
// ended between the file's commit and the copy's, a write made by a
// connection without the copy), bringInStep() makes the copy the file's again
// inside the next write transaction.
namespace kept_copy {

// The copy's rows, as a repair reads them.
struct Rows
{
    QList<QVariantList> favorites; // type, xtream_id, name, icon_url, added_at, url
    QList<QVariantList> progress;  // type, xtream_id, series_id, position_secs, duration_secs, updated_at
    QList<QVariantList> browsing;  // key, value
};

// The file of the copy beside the playlist file at `path`.
QString fileOf(const QString &path);
// The files the copy leaves beside the playlist file (itself and its log).
QStringList filesOf(const QString &path);

// Attaches the copy of the playlist file `db` has open (made when missing;
// replaced when it is not one) and sets up the triggers that keep it in step
// with every change of the person's rows made through `db` from now on.
// Outside any transaction; once per connection (again: true at once). False
// when it could not be attached (logged): the connection's writes then leave
// the copy as it is, and the next write through an attached connection
// brings it in step.
bool attach(sqlite3 *db);

// Whether `db` has the copy attached.
bool isAttached(sqlite3 *db);

// Inside a write transaction of `db`, with the copy attached: makes the copy
// hold exactly the file's rows when it does not. Reads every row of the
// person's once (a few milliseconds for thousands), rewrites only when they
// differ. False when the file's rows could not be read (then the copy is
// left as it is: the damage may have taken them).
bool bringInStep(sqlite3 *db);

// The copy beside the playlist file at `path`; nothing when there is none
// or it cannot be read.
std::optional<Rows> read(const QString &path);

} // namespace kept_copy
} // namespace storage
