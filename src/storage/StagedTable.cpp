#include "storage/StagedTable.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "storage/TableIndexes.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace storage {

namespace {

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

bool run(const QSqlDatabase &db, const QString &sql, QString *error)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    if (error)
        *error = q.lastError().text();
    qCWarning(lcDatabase()).noquote() << QStringLiteral("staged table statement failed error=%1 sql=%2")
                                             .arg(util::logValue(q.lastError().text()), util::logValue(sql));
    return false;
}

// `sql` (a CREATE statement naming `from` after `keyword`) naming `to` instead.
QString renamedAfter(const QString &sql, const QString &keyword, const QString &from, const QString &to)
{
    const QRegularExpression pattern(
        QStringLiteral("(\\b%1\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?)\"?%2\"?(?=[\\s(]|$)")
            .arg(keyword, QRegularExpression::escape(from)),
        QRegularExpression::CaseInsensitiveOption);
    QString out = sql;
    const QRegularExpressionMatch match = pattern.match(out);
    if (match.hasMatch())
        out.replace(match.capturedStart(), match.capturedLength(), match.captured(1) + quoted(to));
    return out;
}

} // namespace

StagedTable::StagedTable(const QSqlDatabase &db, const QString &table)
    : m_db(db)
    , m_table(table)
    , m_staging(table + QStringLiteral("_staged"))
{}

StagedTable::Statements StagedTable::triggersOf(const QString &table) const
{
    Statements out;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND sql IS NOT NULL AND tbl_name = ?"));
    q.addBindValue(table);
    if (q.exec()) {
        while (q.next())
            out.append({q.value(0).toString(), q.value(1).toString()});
    }
    return out;
}

bool StagedTable::create(QString *error)
{
    m_stagedTriggers.clear();
    QString tableSql;
    {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"));
        q.addBindValue(m_table);
        if (!q.exec() || !q.next()) {
            if (error)
                *error = QStringLiteral("table %1 not found").arg(m_table);
            return false;
        }
        tableSql = renamedAfter(q.value(0).toString(), QStringLiteral("TABLE"), m_table, m_staging);
    }
    if (!m_db.transaction()) {
        if (error)
            *error = m_db.lastError().text();
        return false;
    }
    bool ok = run(m_db, QStringLiteral("DROP TABLE IF EXISTS %1").arg(quoted(m_staging)), error) &&
              run(m_db, tableSql, error);
    if (ok) {
        // The staged rows continue the live table's ids: a reader that keeps
        // rows by id never meets an old id with a new row.
        QSqlQuery seed(m_db);
        seed.prepare(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) "
                                    "SELECT ?, seq FROM sqlite_sequence WHERE name = ?"));
        seed.addBindValue(m_staging);
        seed.addBindValue(m_table);
        seed.exec(); // no counter yet: the ids start afresh, as the live table's would
    }
    for (const auto &[name, sql] : triggersOf(m_table)) {
        if (!ok)
            break;
        const QString copyName = name + QStringLiteral("_staged");
        const QString copy = renamedAfter(renamedAfter(sql, QStringLiteral("TRIGGER"), name, copyName),
                                          QStringLiteral("ON"), m_table, m_staging);
        ok = run(m_db, copy, error);
        if (ok)
            m_stagedTriggers.append(copyName);
    }
    if (ok && m_db.commit())
        return true;
    if (ok && error)
        *error = m_db.lastError().text();
    m_db.rollback();
    m_stagedTriggers.clear();
    return false;
}

bool StagedTable::swapIn(QString *error)
{
    const TableIndexes indexes = TableIndexes::of(m_db, m_table);
    const Statements triggers = triggersOf(m_table);
    if (!run(m_db, QStringLiteral("DROP TABLE %1").arg(quoted(m_table)), error))
        return false;
    // The rename in the legacy way: what other statements of the schema name
    // (a trigger or view reading the table) is left as written, so it reads
    // the staged rows under the live name, and the rename does not refuse a
    // schema that names the table it just dropped.
    run(m_db, QStringLiteral("PRAGMA legacy_alter_table = ON"), nullptr);
    const bool renamed = run(
        m_db, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(m_staging), quoted(m_table)), error);
    run(m_db, QStringLiteral("PRAGMA legacy_alter_table = OFF"), nullptr);
    if (!renamed)
        return false;
    for (const QString &name : std::as_const(m_stagedTriggers)) {
        if (!run(m_db, QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(quoted(name)), error))
            return false;
    }
    for (const auto &[name, sql] : triggers) {
        if (!run(m_db, sql, error))
            return false;
    }
    if (!indexes.rebuildAll(m_db)) {
        if (error)
            *error = QStringLiteral("indexes of %1 not rebuilt").arg(m_table);
        return false;
    }
    m_stagedTriggers.clear();
    return true;
}

void StagedTable::discard()
{
    run(m_db, QStringLiteral("DROP TABLE IF EXISTS %1").arg(quoted(m_staging)), nullptr);
    m_stagedTriggers.clear();
}

} // namespace storage
