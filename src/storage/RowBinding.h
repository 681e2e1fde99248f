#pragma once

#include "storage/CatalogueRows.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class QSqlQuery;

// Shared between the GUI-thread batch inserts, the page reads and the sync
// worker's stores: how a row record is bound to, and read back from, the
// columns of its table. Column lists are written out once here so the three
// users cannot drift apart.
namespace storage::rowsql {

// Column lists in table order, without the id column; the provider lists end
// with folded_name.
extern const QStringList kLiveColumns;
extern const QStringList kVodColumns;
extern const QStringList kSeriesColumns;
extern const QStringList kM3uColumns;

template <typename T> QVariant optionalValue(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant(QMetaType::fromType<T>());
}

QVariant textOrNull(const QString &text);
QVariant intOrNull(int value);

// Binds a row positionally (addBindValue) in the order of the column lists,
// folded_name last.
void bindLiveRow(QSqlQuery &query, const LiveStreamRow &row);
void bindVodRow(QSqlQuery &query, const VodStreamRow &row);
void bindSeriesRow(QSqlQuery &query, const SeriesRow &row);
void bindM3uRow(QSqlQuery &query, const M3uChannelRow &row);

// Category links of a provider row: the id list when set and not empty, else
// the single category id when set and at least 1; ids below 1 are dropped.
QList<int> categoryLinkIds(const std::optional<QList<int>> &ids, const std::optional<int> &categoryId);

// Read a row from the current record of a query whose columns start at 0 in
// table order (without folded_name; the M3U list starts with id).
LiveStreamRow readLiveRow(const QSqlQuery &query);
VodStreamRow readVodRow(const QSqlQuery &query);
SeriesRow readSeriesRow(const QSqlQuery &query);
M3uChannelRow readM3uRow(const QSqlQuery &query);

} // namespace storage::rowsql
