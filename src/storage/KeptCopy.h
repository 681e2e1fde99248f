#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

struct sqlite3;

namespace storage {

// The copy of the person's rows (favourites, watch positions, the last tab
// and categories: storage/PersonRows.h) in a small SQLite file beside the
// playlist's file, which a repair falls back on when the damage took the
// pages of those rows.
//
// It is kept in step row by row: a connection that changes those rows has
// the copy attached, and temporary triggers on its tables change the copy in
// the same transaction as each change of the file. SQLite commits the two
// files one after the other, so they can part (a process ended between the
// commits, the copy's commit failed, a write went without the copy); what
// tells that is a stamp both carry: an identity made with the file's first
// copy and a count of the changes of the person's rows, which the same
// triggers raise in both (and a write without the copy raises in the file
// alone). A repair uses the copy only where its stamp is the file's, and the
// next write or open of the file makes a copy that parted its own again.
//
// The copy never costs a write: one SQLite cannot read whole, of an older
// shape, or that fails under a write is removed and made anew from the file.
namespace kept_copy {

// What ties a copy to its file and to the file's last change.
struct Stamp
{
    QString identity; // made with the first copy of the file, kept in both
    qint64 changes = -1;
    QString fileName; // the playlist file's name, as the copy was made for it
};

// The copy's rows, as a repair reads them (columns as storage/PersonRows.h).
struct Rows
{
    QList<QVariantList> favorites;
    QList<QVariantList> progress;
    QList<QVariantList> browsing;
    Stamp stamp;
};

// The meta keys of the playlist file that hold its side of the stamp.
extern const char kIdentityKey[];
extern const char kChangesKey[];

// The file of the copy beside the playlist file at `path`.
QString fileOf(const QString &path);
// The files the copy leaves beside the playlist file (itself and its log).
QStringList filesOf(const QString &path);

// Attaches the copy of the playlist file `db` has open (made when missing;
// made anew when SQLite cannot read it whole or it has an older shape) and
// sets up the triggers that keep it in step with every change of the
// person's rows made through `db` from now on. Outside any transaction;
// once per connection (again: true at once). False when it could not be
// attached (logged): the connection's writes then go without it, and raise
// the file's count of changes (noteChangeWithoutCopy), so the copy is known
// to have parted.
bool attach(sqlite3 *db);

// Whether `db` has the copy attached.
bool isAttached(sqlite3 *db);

// Lets go of the copy on `db` (outside any transaction): the triggers go too.
void detach(sqlite3 *db);

// Removes the copy beside the file `db` has open (it failed under a write)
// and attaches one made anew; the caller brings it in step in its next write
// transaction. Outside any transaction.
bool remake(sqlite3 *db);

// Inside a write transaction of `db`, with the copy attached: makes the copy
// hold exactly the file's rows and the file's stamp when its stamp is not the
// file's (or, with `compareRows`, when any row differs: a write made outside
// any copy). Gives the file its identity when it has none. False when it
// failed (the file's or the copy's rows could not be read or written).
// `changes`, when given, gets the file's count of changes.
bool bringInStep(sqlite3 *db, bool compareRows, qint64 *changes = nullptr);

// Inside a write transaction of `db` that changed the person's rows without
// the copy attached: raises the file's count of changes, so that the copy is
// known to have parted from it.
void noteChangeWithoutCopy(sqlite3 *db);

// The file's count of changes, as `db` reads it now; nothing when it has none.
std::optional<qint64> fileChanges(sqlite3 *db);

// The copy beside the playlist file at `path`; nothing when there is none
// or it cannot be read.
std::optional<Rows> read(const QString &path);

// Whether the copy `rows` was read from belongs to the playlist file at
// `path` whose stamp is `fileStamp` (nothing: the damage took it) and shows
// its last change.
bool belongsTo(const Rows &rows, const QString &path, const std::optional<Stamp> &fileStamp);

} // namespace kept_copy
} // namespace storage
