#pragma once

#include "storage/EpgProgrammeRow.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace storage {

// One programme as UTF-8 bytes held by the caller (the packed form the guide
// import keeps between parse and insert), bound without a copy.
struct ProgrammeBytes
{
    const char *channelId = nullptr;
    qsizetype channelIdSize = 0;
    qint64 startUtc = 0;
    std::optional<qint64> stopUtc;
    bool titleNull = false; // no title element: NULL, unlike a blank title
    const char *title = nullptr;
    qsizetype titleSize = 0;
    bool hasDescription = false;
    const char *description = nullptr;
    qsizetype descriptionSize = 0;
};

class ScopedTransaction;
class SqliteStatement;
class StagedTable;
class TableIndexes;

// The guide worker's statements on its own connection to a playlist file:
// the guide's keys in the meta table, the transaction that replaces the
// programmes, the on-air tables rebuilt inside it, and the tidy-up before the
// connection closes. Failures return false with the driver's text in `error`;
// the worker decides what to log and to record.
class GuideStore
{
public:
    // `connectionName` is a connection opened on the calling thread with
    // storage::openConnection.
    explicit GuideStore(const QString &connectionName);
    ~GuideStore();
    GuideStore(const GuideStore &) = delete;
    GuideStore &operator=(const GuideStore &) = delete;

    bool isOpen() const { return m_db.isOpen(); }

    // The value of a meta key: a null QString when the key is absent or NULL.
    bool readMeta(const QString &key, QString *value, QString *error = nullptr);
    // Stores `value` under `key`; a null QString stores NULL.
    bool writeMeta(const QString &key, const QString &value, QString *error = nullptr);

    // The longest catch-up archive, in days, that a live channel of the
    // playlist offers: 0 when none does.
    bool longestCatchUpDays(qint64 *days, QString *error = nullptr);

    bool begin(QString *error = nullptr);
    bool commit(QString *error = nullptr);
    void rollback();

    // Inside the caller's transaction: every programme and the on-air tables.
    // The programme indexes are dropped with them: rebuilt in one pass after
    // the new programmes are in (rebuildIndexes), they cost far less than
    // updated row by row.
    bool deleteProgrammes(QString *error = nullptr);

    // Inside the caller's transaction: appends one programme (prepared once
    // per store, bound straight to SQLite: over a million programmes the
    // driver's binding would cost more than the insert).
    bool insertProgramme(const EpgProgrammeRow &row, QString *error = nullptr);
    // The same from UTF-8 bytes, without turning them into text and back.
    bool insertProgramme(const ProgrammeBytes &row, QString *error = nullptr);
    // Appends `count` programmes in order, several to a statement: each
    // statement costs SQLite a look-up and an update of the table's row
    // counter besides its rows. On a failure, `failedAt` is the index of the
    // programme that failed (the rows before it are in) and `error` says why.
    bool insertProgrammes(const ProgrammeBytes *rows, qsizetype count, qsizetype *failedAt,
                          QString *error = nullptr);
    static constexpr qsizetype kRowsPerStatement = 16;

    // Inside the caller's transaction, after the programmes are written: the
    // programme indexes deleteProgrammes() dropped, created again from their
    // own statements. Nothing to do when none were dropped.
    bool rebuildIndexes(QString *error = nullptr);

    // A new guide written beside the stored one, without holding the file's
    // write lock for more than a short step at a time. beginStaged() (outside
    // a transaction) creates staging tables of programmes (with their
    // indexes, kept up to date as the rows go in) and of the on-air tables:
    // from then on the inserts go to the staging table in short
    // transactions. An insert begins one when none is open; once it has run
    // ScopedTransaction::kStepMs the store commits what it wrote and lets a
    // waiting write of the person in, and the next insert begins the next.
    // endStep() ends the open one early: the caller does so before it waits
    // for more programmes (the parse of the document), so the lock is never
    // held while nothing is written. The stored guide stays whole and
    // readable throughout.
    // swapStaged() writes the on-air rows the same way, then opens the
    // transaction that puts the staged tables in place of the stored ones by
    // renaming them (storage::StagedTable); the caller adds the guide's keys
    // to it and commits. Once committed, the stored guide's rows are deleted
    // in short steps. rollback() at any point leaves the stored guide as it
    // was and drops the staging tables in steps.
    bool beginStaged(QString *error = nullptr);
    bool endStep(QString *error = nullptr);
    bool swapStaged(QString *error = nullptr);

    // Asked between the steps that drop staging or retired tables: true stops
    // them (the worker is cancelled), leaving the rest to the next guide
    // staged.
    void setStopCheck(std::function<bool()> stopped);

    // Inside the caller's transaction, after the programmes are written: the
    // tables the read of the programme on air on every channel relies on,
    // read back from the programme index (rebuilt first when
    // deleteProgrammes() dropped it). Nothing to do for a staged guide whose
    // on-air tables were swapped in with it.
    bool rebuildOnAir(QString *error = nullptr);

    // Before the connection closes: folds the write-ahead log back into the
    // file and lets SQLite refresh its statistics. Best effort.
    void checkpointAndOptimize();

private:
    bool prepareInsert();
    // Before an insert of a staged guide: a short transaction when none is open.
    bool beginStep(QString *error);
    // After an insert of a staged guide: the open transaction ended once it
    // has run its time.
    bool stepIfDue(QString *error);
    void resetStaged();
    void dropInsertStatements();
    // The table the inserts go to: the staging table while a guide is staged.
    QString insertTable() const;
    bool prepareInsertMany();
    void bind(SqliteStatement &statement, const ProgrammeBytes &row);
    bool finishInsert(bool inserted, QString *error);

    QSqlDatabase m_db;
    // Every transaction of the store, the short steps of a staged guide too.
    std::unique_ptr<ScopedTransaction> m_transaction;
    std::unique_ptr<SqliteStatement> m_insert;
    std::unique_ptr<SqliteStatement> m_insertMany; // kRowsPerStatement rows at once
    // The programme indexes dropped in this transaction, to be rebuilt.
    std::unique_ptr<TableIndexes> m_droppedIndexes;
    // The staging tables of the guide being written beside the stored one:
    // the programmes, and the on-air tables (absent when the file has none).
    std::unique_ptr<StagedTable> m_staged;
    std::unique_ptr<StagedTable> m_stagedSlots;
    std::unique_ptr<StagedTable> m_stagedExact;
    bool m_swapped = false;      // the open transaction puts the staged programmes in place
    bool m_onAirSwapped = false; // and the staged on-air tables with them
};

} // namespace storage
