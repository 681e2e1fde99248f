#pragma once

#include "storage/EpgProgrammeRow.h"

#include <QHash>
#include <QString>

#include <optional>

class QSqlDatabase;

namespace storage::guide_spans {

// A small table beside the guide, one row per guide channel: the longest
// programme with a stop and the earliest start of a programme without one.
// With it, the programme on air on every channel is found by looking only at
// the programmes that started within each channel's longest programme before
// now, instead of at every programme that started before now.
//
// Opening a file creates it (storage::schema::supplementaryTables) and
// rebuilds it when it does not fit the programmes; the guide import rebuilds
// it inside its own transaction. It records the highest
// programme id it has seen (meta key "epg_spans_top_id"); programme ids only
// grow, so rows written since without a rebuild show as a higher id, and the
// read then uses the plain statement over the programmes. Programmes are only
// ever deleted all at once, which at most leaves the bounds wider than needed.

// Fills the table from the programmes; false with `error` set when a
// statement fails (the caller's transaction decides what stays).
bool rebuild(const QSqlDatabase &db, QString *error = nullptr);

// Whether the table describes the programmes as they are now.
bool isCurrent(const QSqlDatabase &db);

// For every guide channel, the programme on air at `nowUtc` with the latest
// start (the rule every view of the programme on air follows); among
// programmes of that start, the one the plain statement (epg_programmes
// joined with the latest covering start per channel) lists last: the latest stop, an open end counting as the
// earliest, then the latest written. Empty when the table does not fit the programmes or a statement fails;
// the caller then uses the plain statement.
std::optional<QHash<QString, EpgProgrammeRow>> currentProgrammes(const QSqlDatabase &db, qint64 nowUtc);

} // namespace storage::guide_spans
