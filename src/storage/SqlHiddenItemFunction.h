#pragma once

#include <QSet>
#include <QString>

class QSqlDatabase;

namespace storage {

// Registers the SQL function hidden_item(kind, categoryIds, id) on an open
// SQLite connection of Qt's driver. It answers whether the provider item `id`
// of a content kind ("live", "movie", "series") is linked in
// content_categories to one of the provider categories listed in `categoryIds`
// (decimal numbers joined by ','): 1 or 0, NULL for a NULL id when some item is
// linked. The linked items are read once per execution of the calling
// statement, in the statement's own read snapshot, and kept in memory; each
// row then costs a hash lookup instead of a probe into a temporary b-tree,
// which matters when a page read skips a large offset.
// False when the handle is not an SQLite handle or registration fails.
bool registerHiddenItemFunction(QSqlDatabase &db);

// The WHERE condition that keeps the rows of `column` not linked to any of
// `categoryIds` of the kind, through hidden_item. Only the fixed kind word
// and decimal numbers enter the text. Empty for an empty set.
QString hiddenItemFunctionCondition(const QString &kind, const QSet<int> &categoryIds, const QString &column);

} // namespace storage
