#pragma once

#include "storage/EpgProgrammeRow.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QSqlDatabase;

namespace storage {
class ScopedTransaction;
}

namespace storage::guide_on_air {

// Two small tables beside the guide that answer "what is on air on every
// channel" without a look into the programme index per channel.
//
// epg_on_air_slots cuts time into fixed slots of kSlotSecs. For each slot and
// channel one row lists, packed in one blob and ordered by start, the start,
// length and id of every programme of the channel that overlaps the slot.
// The rows of the slot holding "now" are one range of the table: reading them
// is a short sequential scan, and the programmes on air are chosen from the
// blobs in memory; only the chosen rows are then read by id.
//
// Programmes without a stop, or longer than kLongestSlotted, are not put in
// slots; epg_on_air_exact records, per channel that has one, the earliest
// start of such a programme. From that time on the channel is answered by a
// statement of its own over the programme index (few channels have one).
//
// Opening a file creates the tables (storage::schema::supplementaryTables)
// and rebuilds them when they do not fit the programmes; the guide import
// fills staged ones from its staged programmes and swaps them in with them.
// They record the highest programme id they have seen (meta key
// "epg_on_air_top_id"); programme ids
// only grow, so rows written since without a rebuild show as a higher id, and
// the read then uses the plain statement over the programmes. Programmes are
// only ever deleted all at once, which leaves no id and so also reads as
// stale until the next rebuild.

constexpr qint64 kSlotSecs = 12 * 3600;
constexpr qint64 kLongestSlotted = 2 * 86400;

// The statements that create the two tables (IF NOT EXISTS).
const QStringList &createStatements();

// The tables one build reads and fills: the stored ones, or those of a
// guide staged beside them.
struct Tables
{
    QByteArray programmeTable = "epg_programmes";
    QByteArray slotTable = "epg_on_air_slots";
    QByteArray exactTable = "epg_on_air_exact";
};

// Writes the rows of the programmes in `tables.programmeTable` into its
// empty on-air tables, without the marker (markCurrent, once they are in
// place). The programmes are read channel by channel from the programme
// index, which carries the id; the rows of a few channels at a time are
// kept, up to kBatchBytes or one channel's when it alone takes more, and
// written in the order of the tables' keys. False with `error` set when a
// statement fails (the caller's transaction decides what stays).
//
// With `steps` (the open transaction of a long write on `db`), the rows go
// in its short transactions, and each read of programmes runs outside them:
// the transaction is committed before the read and begun again after it, so
// a read never holds the write lock.
bool writeRows(const QSqlDatabase &db, const Tables &tables, ScopedTransaction *steps = nullptr,
               QString *error = nullptr);
constexpr qsizetype kBatchBytes = 4 * 1024 * 1024;

// Fills both tables from the programmes in the file; false with `error` set
// when a statement fails (the caller's transaction decides what stays).
bool rebuild(const QSqlDatabase &db, QString *error = nullptr);

// Records that the tables describe the programmes in the file now (the
// highest programme id, as every read checks).
bool markCurrent(const QSqlDatabase &db, QString *error = nullptr);

// Empties both tables and drops their marker (the programmes were deleted).
bool clear(const QSqlDatabase &db, QString *error = nullptr);

// Whether the tables describe the programmes as they are now.
bool isCurrent(const QSqlDatabase &db);

// What a reader keeps between two reads of the programmes on air: the
// programme rows of its last answer by id (a programme row never changes once
// written, and from one minute to the next most channels keep theirs), and
// that answer itself for when the same programmes are chosen again.
struct ReadCache
{
    std::optional<qint64> topId;
    std::vector<qint64> chosenIds; // sorted
    QHash<qint64, EpgProgrammeRow> rowsById;
    QHash<QString, EpgProgrammeRow> slotAnswer;
};

// For every guide channel, the programme on air at `nowUtc` with the latest
// start (the rule every view of the programme on air follows); among the
// programmes of that start, the one the plain statement (epg_programmes
// joined with the latest covering start per channel) lists last: the latest
// stop, an open end counting as the earliest, then the latest written. Empty
// when the tables do not fit the programmes or a statement fails; the caller
// then uses the plain statement. With `cache`, only programmes not in the
// last answer are read.
std::optional<QHash<QString, EpgProgrammeRow>> currentProgrammes(const QSqlDatabase &db, qint64 nowUtc,
                                                                 ReadCache *cache = nullptr);

} // namespace storage::guide_on_air
