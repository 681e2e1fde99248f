/*
 * Takes a table's index definitions out of SQLite's own catalogue and replays them as statements.
 * The order is of(), then dropAll(), then the rewrite, then rebuildAll(): once an index is
 * dropped, its CREATE text survives only in this object.
 */
#include "storage/TableIndexes.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace storage {

TableIndexes TableIndexes::of(const QSqlDatabase &db, const QString &table)
{
    TableIndexes indexes;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // SQLite stores no SQL text for the indexes it makes itself for unique keys, so the null test
    // leaves them out.
    q.prepare(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                             "AND tbl_name = ?"));
    q.addBindValue(table);
    if (q.exec()) {
        while (q.next())
            indexes.m_indexes.append({q.value(0).toString(), q.value(1).toString()});
    }
    return indexes;
}

bool TableIndexes::dropAll(const QSqlDatabase &db) const
{
    for (const auto &[name, sql] : m_indexes) {
        QSqlQuery drop(db);
        // The name is quoted because an identifier cannot be bound as a parameter.
        if (!drop.exec(QStringLiteral("DROP INDEX \"%1\"").arg(name))) {
            qCCritical(lcDatabase()).noquote() << QStringLiteral("index drop failed index=%1 error=%2")
                                                      .arg(name, util::logValue(drop.lastError().text()));
            return false;
        }
    }
    return true;
}

bool TableIndexes::rebuildAll(const QSqlDatabase &db) const
{
    for (const auto &[name, sql] : m_indexes) {
        QSqlQuery create(db);
        // Stops at the first failure, leaving the later indexes uncreated.
        if (!create.exec(sql)) {
            qCCritical(lcDatabase()).noquote() << QStringLiteral("index rebuild failed index=%1 error=%2")
                                                      .arg(name, util::logValue(create.lastError().text()));
            return false;
        }
    }
    return true;
}

} // namespace storage
