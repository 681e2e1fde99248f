#include "storage/GuideStore.h"

#include "storage/GuideOnAir.h"
#include "storage/ScopedTransaction.h"
#include "storage/SqliteStatement.h"
#include "storage/StagedTable.h"
#include "storage/TableIndexes.h"
#include "storage/WalCheckpoint.h"

#include <QSqlError>
#include <QSqlQuery>

namespace storage {

namespace {

const QString kProgrammes = QStringLiteral("epg_programmes");
const QString kOnAirSlots = QStringLiteral("epg_on_air_slots");
const QString kOnAirExact = QStringLiteral("epg_on_air_exact");

bool fail(const QSqlQuery &q, QString *error)
{
    if (error)
        *error = q.lastError().text();
    return false;
}

} // namespace

GuideStore::GuideStore(const QString &connectionName)
    : m_db(QSqlDatabase::database(connectionName, true))
    , m_transaction(std::make_unique<ScopedTransaction>(m_db))
{}

GuideStore::~GuideStore() = default;

bool GuideStore::readMeta(const QString &key, QString *value, QString *error)
{
    *value = QString();
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT value FROM meta WHERE key = ?"));
    q.addBindValue(key);
    if (!q.exec())
        return fail(q, error);
    if (q.next())
        *value = q.value(0).toString();
    return true;
}

bool GuideStore::writeMeta(const QString &key, const QString &value, QString *error)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral(
        "INSERT INTO meta (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value"));
    q.addBindValue(key);
    q.addBindValue(value.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value));
    return q.exec() || fail(q, error);
}

bool GuideStore::longestCatchUpDays(qint64 *days, QString *error)
{
    *days = 0;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral(
            "SELECT COALESCE(MAX(tv_archive_duration), 0) FROM live_streams WHERE tv_archive = 1")))
        return fail(q, error);
    if (q.next())
        *days = q.value(0).toLongLong();
    return true;
}

bool GuideStore::begin(QString *error)
{
    if (m_transaction->begin())
        return true;
    if (error)
        *error = m_transaction->error();
    return false;
}

bool GuideStore::commit(QString *error)
{
    // A guide is never committed without its indexes.
    if (m_droppedIndexes && !rebuildIndexes(error))
        return false;
    // A staged guide is committed only through its swap.
    if (m_staged && !m_swapped && !swapStaged(error))
        return false;
    if (!m_transaction->commit()) {
        if (error)
            *error = m_transaction->error();
        return false;
    }
    if (m_staged) {
        // The guide in place, the stored one's rows go in short steps of
        // their own; staging tables left unused go too.
        m_staged->dropRetired(*m_transaction);
        for (StagedTable *table : {m_stagedSlots.get(), m_stagedExact.get()}) {
            if (table && m_onAirSwapped)
                table->dropRetired(*m_transaction);
            else if (table)
                table->discard(*m_transaction);
        }
    }
    resetStaged();
    return true;
}

void GuideStore::rollback()
{
    dropInsertStatements();
    m_droppedIndexes.reset(); // the roll-back restores them
    m_transaction->rollback();
    // The staging tables' rows go in short steps; a cancel leaves them to
    // the next guide staged.
    for (StagedTable *table : {m_staged.get(), m_stagedSlots.get(), m_stagedExact.get()}) {
        if (table)
            table->discard(*m_transaction);
    }
    resetStaged();
}

void GuideStore::setStopCheck(std::function<bool()> stopped)
{
    m_transaction->setStopCheck(std::move(stopped));
}

void GuideStore::resetStaged()
{
    m_staged.reset();
    m_stagedSlots.reset();
    m_stagedExact.reset();
    m_swapped = false;
    m_onAirSwapped = false;
}

QString GuideStore::insertTable() const
{
    return m_staged && !m_swapped ? m_staged->stagingName() : kProgrammes;
}

void GuideStore::dropInsertStatements()
{
    m_insert.reset();
    m_insertMany.reset();
}

bool GuideStore::beginStaged(QString *error)
{
    dropInsertStatements();
    resetStaged();
    auto staged = std::make_unique<StagedTable>(m_db, kProgrammes);
    if (!staged->create(*m_transaction, error))
        return false;
    m_staged = std::move(staged);
    // The on-air tables are staged too, filled before the swap; a file
    // without them gets them rebuilt inside the swap instead.
    auto onAirSlots = std::make_unique<StagedTable>(m_db, kOnAirSlots);
    auto onAirExact = std::make_unique<StagedTable>(m_db, kOnAirExact);
    if (onAirSlots->create(*m_transaction) && onAirExact->create(*m_transaction)) {
        m_stagedSlots = std::move(onAirSlots);
        m_stagedExact = std::move(onAirExact);
    } else {
        onAirSlots->discard(*m_transaction);
        onAirExact->discard(*m_transaction);
    }
    // The first short transaction begins with the first insert: the parse
    // of the document's first programmes holds no lock.
    return true;
}

bool GuideStore::beginStep(QString *error)
{
    if (!m_staged || m_swapped || m_transaction->isOpen())
        return true;
    return begin(error);
}

bool GuideStore::endStep(QString *error)
{
    if (!m_staged || m_swapped || !m_transaction->isOpen())
        return true;
    if (!m_transaction->commit()) {
        if (error)
            *error = m_transaction->error();
        return false;
    }
    m_transaction->letWritesIn();
    return true;
}

bool GuideStore::stepIfDue(QString *error)
{
    if (!m_staged || m_swapped || !m_transaction->stepDue())
        return true;
    return endStep(error);
}

bool GuideStore::swapStaged(QString *error)
{
    if (!m_staged || m_swapped)
        return true;
    dropInsertStatements(); // no statement of this store stays open across the schema change
    if (!beginStep(error))
        return false;
    // The on-air rows of the new programmes, read back from the staged
    // programmes' index a few channels at a time and written in batches like
    // the programmes.
    const bool onAirStaged = m_stagedSlots && m_stagedExact;
    if (onAirStaged) {
        guide_on_air::Tables tables;
        tables.programmeTable = m_staged->stagingName().toUtf8();
        tables.slotTable = m_stagedSlots->stagingName().toUtf8();
        tables.exactTable = m_stagedExact->stagingName().toUtf8();
        if (!guide_on_air::writeRows(m_db, tables, m_transaction.get(), error))
            return false;
    }
    if (!m_transaction->step()) {
        if (error)
            *error = m_transaction->error();
        return false;
    }
    // From here one transaction: every step renames, whatever the guide's size.
    m_swapped = true;
    if (!m_staged->swapIn(error))
        return false;
    if (onAirStaged) {
        if (!m_stagedSlots->swapIn(error) || !m_stagedExact->swapIn(error) ||
            !guide_on_air::markCurrent(m_db, error))
            return false;
        m_onAirSwapped = true;
    }
    return true;
}

bool GuideStore::deleteProgrammes(QString *error)
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("DELETE FROM epg_programmes")))
        return fail(q, error);
    q.finish();
    if (!m_droppedIndexes) {
        auto indexes =
            std::make_unique<TableIndexes>(TableIndexes::of(m_db, QStringLiteral("epg_programmes")));
        if (!indexes->dropAll(m_db)) {
            if (error)
                *error = QStringLiteral("programme indexes not dropped");
            return false;
        }
        m_droppedIndexes = std::move(indexes);
    }
    return guide_on_air::clear(m_db, error);
}

bool GuideStore::prepareInsert()
{
    if (!m_insert) {
        m_insert = std::make_unique<SqliteStatement>(
            m_db, QStringLiteral("INSERT INTO \"%1\" (channel_id, start_utc, stop_utc, title, "
                                 "description) VALUES (?, ?, ?, ?, ?)")
                      .arg(insertTable()));
    }
    return m_insert->isValid();
}

bool GuideStore::finishInsert(bool inserted, QString *error)
{
    if (!inserted && error)
        *error = m_insert ? m_insert->lastError() : QString();
    return inserted;
}

bool GuideStore::insertProgramme(const EpgProgrammeRow &row, QString *error)
{
    if (!beginStep(error))
        return false;
    bool inserted = prepareInsert();
    if (inserted) {
        m_insert->add(row.channelId);
        m_insert->add(row.startUtc);
        m_insert->add(row.stopUtc);
        m_insert->add(row.title); // a null title stores NULL, a blank one ''
        m_insert->add(row.description);
        inserted = m_insert->exec();
    }
    return finishInsert(inserted, error);
}

void GuideStore::bind(SqliteStatement &statement, const ProgrammeBytes &row)
{
    statement.addBorrowedUtf8(row.channelId, row.channelIdSize);
    statement.add(row.startUtc);
    statement.add(row.stopUtc);
    if (row.titleNull)
        statement.addNull();
    else
        statement.addBorrowedUtf8(row.title, row.titleSize);
    if (row.hasDescription)
        statement.addBorrowedUtf8(row.description, row.descriptionSize);
    else
        statement.addNull();
}

bool GuideStore::insertProgramme(const ProgrammeBytes &row, QString *error)
{
    if (!beginStep(error))
        return false;
    bool inserted = prepareInsert();
    if (inserted) {
        bind(*m_insert, row);
        inserted = m_insert->exec();
    }
    return finishInsert(inserted, error);
}

bool GuideStore::prepareInsertMany()
{
    if (!prepareInsert())
        return false;
    if (!m_insertMany) {
        QString sql = QStringLiteral("INSERT INTO \"%1\" (channel_id, start_utc, stop_utc, title, "
                                     "description) VALUES (?, ?, ?, ?, ?)")
                          .arg(insertTable());
        for (qsizetype i = 1; i < kRowsPerStatement; ++i)
            sql += QStringLiteral(", (?, ?, ?, ?, ?)");
        m_insertMany = std::make_unique<SqliteStatement>(m_db, sql);
    }
    return m_insertMany->isValid();
}

bool GuideStore::insertProgrammes(const ProgrammeBytes *rows, qsizetype count, qsizetype *failedAt,
                                  QString *error)
{
    if (!beginStep(error)) {
        if (failedAt)
            *failedAt = 0;
        return false;
    }
    qsizetype at = 0;
    if (count >= kRowsPerStatement && prepareInsertMany()) {
        for (; count - at >= kRowsPerStatement; at += kRowsPerStatement) {
            for (qsizetype i = 0; i < kRowsPerStatement; ++i)
                bind(*m_insertMany, rows[at + i]);
            if (!m_insertMany->exec())
                break; // the statement left nothing behind: its rows go one by one, to name the failing one
        }
    }
    for (; at < count; ++at) {
        if (!insertProgramme(rows[at], error)) {
            if (failedAt)
                *failedAt = at;
            return false;
        }
    }
    if (!stepIfDue(error)) {
        if (failedAt)
            *failedAt = count;
        return false;
    }
    return true;
}

bool GuideStore::rebuildIndexes(QString *error)
{
    if (!m_droppedIndexes)
        return true;
    m_insert.reset(); // no statement of this store stays open across the schema change
    m_insertMany.reset();
    const std::unique_ptr<TableIndexes> indexes = std::move(m_droppedIndexes);
    if (indexes->rebuildAll(m_db))
        return true;
    if (error)
        *error = QStringLiteral("programme indexes not rebuilt");
    return false;
}

bool GuideStore::rebuildOnAir(QString *error)
{
    if (m_onAirSwapped)
        return true;  // staged with the programmes and in place already
    m_insert.reset(); // no statement of this store stays open across the rebuild
    m_insertMany.reset();
    // Read from the programme index, which programmes written after
    // deleteProgrammes() are still without.
    return rebuildIndexes(error) && guide_on_air::rebuild(m_db, error);
}

void GuideStore::checkpointAndOptimize()
{
    m_insert.reset();
    m_insertMany.reset();
    m_droppedIndexes.reset();
    if (!m_db.isOpen())
        return;
    checkpointBriefly(m_db);
    QSqlQuery q(m_db);
    q.exec(QStringLiteral("PRAGMA optimize"));
    q.finish();
}

} // namespace storage
