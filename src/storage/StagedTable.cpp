#include "storage/StagedTable.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "storage/ScopedTransaction.h"
#include "storage/TableIndexes.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace storage {

namespace {

// Rows the first step of a drop deletes; later steps scale it to a step's
// length (ScopedTransaction::kStepMs).
constexpr qint64 kFirstDropRows = 512;
constexpr qint64 kFewestDropRows = 64;
constexpr qint64 kMostDropRows = 1 << 20;

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// A name as SQL: bare when it is a plain identifier (as the schema writes
// its own), else quoted.
QString sqlName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch() ? name : quoted(name);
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

// `sql` (a CREATE statement naming `from` after `keyword`) naming `to`
// instead; empty when it does not name `from` there.
QString renamedAfter(const QString &sql, const QString &keyword, const QString &from, const QString &to)
{
    const QRegularExpression pattern(
        QStringLiteral("(\\b%1\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?)\"?%2\"?(?=[\\s(]|$)")
            .arg(keyword, QRegularExpression::escape(from)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(sql);
    if (!match.hasMatch())
        return QString();
    QString out = sql;
    out.replace(match.capturedStart(), match.capturedLength(), match.captured(1) + sqlName(to));
    return out;
}

// `sql` (a CREATE INDEX or CREATE TRIGGER statement of `table`) for the
// object `copyName` of `copyTable`; empty when the statement does not read
// as expected, so that no copy lands on the live table.
QString copyStatement(const QString &sql, const QString &keyword, const QString &name,
                      const QString &copyName, const QString &table, const QString &copyTable)
{
    const QString named = renamedAfter(sql, keyword, name, copyName);
    return named.isEmpty() ? QString() : renamedAfter(named, QStringLiteral("ON"), table, copyTable);
}

bool tableExists(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    q.addBindValue(table);
    return q.exec() && q.next();
}

// What names a row of `table` in a DELETE: its rowid, or the columns of its
// primary key for a table without one.
QString rowKeyOf(const QSqlDatabase &db, const QString &table)
{
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"));
        q.addBindValue(table);
        static const QRegularExpression withoutRowid(QStringLiteral("\\bWITHOUT\\s+ROWID\\b"),
                                                     QRegularExpression::CaseInsensitiveOption);
        if (!q.exec() || !q.next() || !withoutRowid.match(q.value(0).toString()).hasMatch())
            return QStringLiteral("rowid");
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    QList<std::pair<int, QString>> key;
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)))) {
        while (q.next()) {
            if (q.value(5).toInt() > 0)
                key.append({q.value(5).toInt(), quoted(q.value(1).toString())});
        }
    }
    std::sort(key.begin(), key.end());
    QStringList columns;
    for (const auto &[position, column] : std::as_const(key))
        columns << column;
    return columns.join(u", ");
}

} // namespace

bool dropTableInSteps(ScopedTransaction &steps, const QString &table)
{
    QSqlDatabase db = steps.database();
    if (!tableExists(db, table))
        return true;
    const QString key = rowKeyOf(db, table);
    if (key.isEmpty())
        return false;
    qCInfo(lcDatabase()).noquote() << QStringLiteral("dropping table in steps table=%1").arg(table);
    // Its triggers first: they would fire on every row the steps delete.
    {
        QStringList triggers;
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ?"));
        q.addBindValue(table);
        if (q.exec()) {
            while (q.next())
                triggers << q.value(0).toString();
        }
        q.finish();
        for (const QString &trigger : std::as_const(triggers)) {
            if (!run(db, QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(quoted(trigger)), nullptr))
                return false;
        }
    }
    // Each step a transaction of its own: the rows of a large table, and the
    // entries of its indexes, go a few thousand at a time, and a waiting
    // write of the person gets in between.
    const QString deleteSql =
        QStringLiteral("DELETE FROM %1 WHERE (%2) IN (SELECT %2 FROM %1 LIMIT ?)").arg(quoted(table), key);
    qint64 rows = kFirstDropRows;
    QElapsedTimer step;
    while (true) {
        step.start();
        if (!steps.begin())
            return false;
        QSqlQuery q(db);
        q.prepare(deleteSql);
        q.addBindValue(rows);
        const bool deleted = q.exec();
        const int count = q.numRowsAffected();
        if (!deleted)
            qCWarning(lcDatabase()).noquote()
                << QStringLiteral("staged table rows not deleted table=%1 error=%2")
                       .arg(table, util::logValue(q.lastError().text()));
        q.finish();
        if (!deleted || !steps.commit()) {
            steps.rollback();
            return false;
        }
        if (count <= 0)
            break;
        // The next step sized to take about a step's length, changing by at
        // most twice: rows cost more where their index entries lie far apart.
        const qint64 ms = std::max<qint64>(1, step.elapsed());
        rows = std::clamp(rows * ScopedTransaction::kStepMs / ms, std::max(kFewestDropRows, rows / 2),
                          std::min(kMostDropRows, rows * 2));
        steps.letWritesIn();
        if (steps.stopRequested())
            return false;
    }
    if (!steps.begin())
        return false;
    if (!run(db, QStringLiteral("DROP TABLE IF EXISTS %1").arg(quoted(table)), nullptr) || !steps.commit()) {
        steps.rollback();
        return false;
    }
    return true;
}

StagedTable::StagedTable(const QSqlDatabase &db, const QString &table)
    : m_db(db)
    , m_table(table)
    , m_staging(table + QStringLiteral("_staged"))
    , m_retired(table + QStringLiteral("_retired"))
{}

QString StagedTable::otherIndexName(const QString &name)
{
    const QLatin1StringView suffix(kOtherIndexSuffix);
    return name.endsWith(suffix) ? name.chopped(suffix.size()) : name + suffix;
}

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

bool StagedTable::create(ScopedTransaction &steps, QString *error)
{
    m_stagedTriggers.clear();
    // A staging table an earlier run gave up on, and a retired table whose
    // drop was cut short, hold the names this run's tables and indexes take.
    if (!dropTableInSteps(steps, m_staging) || !dropTableInSteps(steps, m_retired)) {
        if (error)
            *error = QStringLiteral("staging tables of an earlier run of %1 not dropped").arg(m_table);
        return false;
    }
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
    if (tableSql.isEmpty()) {
        if (error)
            *error = QStringLiteral("statement of table %1 not understood").arg(m_table);
        return false;
    }
    if (!steps.begin()) {
        if (error)
            *error = steps.error();
        return false;
    }
    bool ok = run(m_db, tableSql, error);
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
        const QString copy =
            copyStatement(sql, QStringLiteral("TRIGGER"), name, copyName, m_table, m_staging);
        ok = !copy.isEmpty() && run(m_db, copy, error);
        if (ok)
            m_stagedTriggers.append(copyName);
        else if (copy.isEmpty() && error)
            *error = QStringLiteral("statement of trigger %1 not understood").arg(name);
    }
    // The indexes while the table is empty: created now they cost nothing,
    // and each batch of rows then keeps them up to date.
    const TableIndexes indexes = TableIndexes::of(m_db, m_table);
    for (const auto &[name, sql] : indexes.statements()) {
        if (!ok)
            break;
        const QString copy =
            copyStatement(sql, QStringLiteral("INDEX"), name, otherIndexName(name), m_table, m_staging);
        ok = !copy.isEmpty() && run(m_db, copy, error);
        if (copy.isEmpty() && error)
            *error = QStringLiteral("statement of index %1 not understood").arg(name);
    }
    if (ok && steps.commit())
        return true;
    if (ok && error)
        *error = steps.error();
    steps.rollback();
    m_stagedTriggers.clear();
    return false;
}

bool StagedTable::swapIn(QString *error)
{
    const Statements triggers = triggersOf(m_table);
    // The live table's triggers go with its rows: a retired table's rows are
    // deleted in steps, and its triggers would fire on each.
    for (const auto &[name, sql] : triggers) {
        if (!run(m_db, QStringLiteral("DROP TRIGGER %1").arg(quoted(name)), error))
            return false;
    }
    // The renames in the legacy way: what other statements of the schema name
    // (a trigger or view reading the table) is left as written, so it reads
    // the staged rows under the live name.
    run(m_db, QStringLiteral("PRAGMA legacy_alter_table = ON"), nullptr);
    const bool renamed =
        run(m_db, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(m_table), quoted(m_retired)),
            error) &&
        run(m_db, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(m_staging), quoted(m_table)),
            error);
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
    m_stagedTriggers.clear();
    return true;
}

bool StagedTable::dropRetired(ScopedTransaction &steps)
{
    return dropTableInSteps(steps, m_retired);
}

bool StagedTable::discard(ScopedTransaction &steps)
{
    m_stagedTriggers.clear();
    return dropTableInSteps(steps, m_staging);
}

} // namespace storage
