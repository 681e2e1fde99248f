/*
 * Writes rows into a real SQLite table through a single-row prepared statement and through a
 * multi-row insert, then reads them back with separate queries. QTest calls init() before every
 * test function and again for every data row, so each run starts with an empty table t. The CHECK
 * on column s is the switch for the failure tests: the text 'bad' makes a write fail while the
 * statement itself stays valid. Statements are locals that borrow m_side's connection, so they are
 * gone before cleanup() drops it.
 */
#include "StorageTestUtil.h"

#include "storage/BatchInsert.h"
#include "storage/SqliteStatement.h"

#include <QTemporaryDir>
#include <QTest>

using storage::BatchInsert;
using storage::SqliteStatement;
using storagetest::SideConnection;

// The statement wrapper of the sync stores and the multi-row insert built on
// it, on a real SQLite file.
class SqliteStatementTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_side.reset(new SideConnection(m_dir.filePath(QStringLiteral("statement.sqlite"))));
        // The temporary directory lives as long as the test object, so the file and the table of
        // the run before are still there and have to go first.
        QVERIFY(m_side->exec(QStringLiteral("DROP TABLE IF EXISTS t")));
        // For a NULL s the check evaluates to NULL, which SQLite accepts, so rows with a null text
        // pass and 'bad' alone is refused.
        QVERIFY(m_side->exec(QStringLiteral(
            "CREATE TABLE t (id INTEGER PRIMARY KEY, n INTEGER, r REAL, s TEXT CHECK (s <> 'bad'))")));
    }
    void cleanup() { m_side.reset(); }

    void execBindsEachKindOfValue()
    {
        SqliteStatement insert(m_side->db(),
                               QStringLiteral("INSERT INTO t (id, n, r, s) VALUES (?, ?, ?, ?)"));
        QVERIFY(insert.isValid());
        insert.add(1);
        // 2 to the power of 40 does not fit in 32 bits, so a bind that narrowed the value would
        // show up in rows[0].
        insert.add(qint64(1) << 40);
        insert.add(2.5);
        insert.add(QStringLiteral("ä text"));
        QVERIFY(insert.exec());
        QCOMPARE(insert.changes(), 1);
        // Rearmed: the next row binds from the first placeholder again.
        insert.add(2);
        // Row 2 reaches NULL in three ways: an empty optional, addNull() and a null QString.
        insert.add(std::optional<int>());
        insert.addNull();
        insert.add(QString());
        QVERIFY(insert.exec());
        insert.add(3);
        insert.add(std::optional<int>(7));
        insert.add(0.0);
        insert.add(QStringLiteral(""));
        QVERIFY(insert.exec());

        // The fifth column lets SQL itself tell NULL from '', which look the same once the value
        // is read as a QString.
        const auto rows = m_side->rows(QStringLiteral("SELECT id, n, r, s, s IS NULL FROM t ORDER BY id"));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0], (QVariantList{1, qint64(1) << 40, 2.5, QStringLiteral("ä text"), 0}));
        QVERIFY(rows[1][1].isNull());
        QVERIFY(rows[1][2].isNull());
        QCOMPARE(rows[1][4].toInt(), 1); // a null QString is NULL
        QCOMPARE(rows[2][1].toInt(), 7);
        QCOMPARE(rows[2][4].toInt(), 0); // an empty one is ''
    }

    void borrowedTextBindsTextOrNull()
    {
        SqliteStatement insert(m_side->db(), QStringLiteral("INSERT INTO t (id, s) VALUES (?, ?)"));
        // A named local that outlives exec(). The one temporary lent below is a null QString,
        // which has no characters to keep alive.
        const QString name = QStringLiteral("Ünïcode ✓ name");
        insert.add(1);
        insert.addBorrowed(name);
        QVERIFY(insert.exec());
        insert.add(2);
        insert.addBorrowed(QString());
        QVERIFY(insert.exec());
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT s FROM t WHERE id = 1")).toString(), name);
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT s IS NULL FROM t WHERE id = 2")).toInt(), 1);
    }

    // UTF-8 bytes bound as they are: text, and '' (never NULL) for no bytes.
    void borrowedUtf8BindsTextEvenWhenEmpty()
    {
        SqliteStatement insert(m_side->db(), QStringLiteral("INSERT INTO t (id, s) VALUES (?, ?)"));
        const QByteArray name = QStringLiteral("Ünïcode ✓ 東京").toUtf8();
        insert.add(1);
        // The length is in bytes, not characters: the 12 characters of this name take 20 bytes in
        // UTF-8.
        insert.addBorrowedUtf8(name.constData(), name.size());
        QVERIFY(insert.exec());
        insert.add(2);
        insert.addBorrowedUtf8(nullptr, 0);
        QVERIFY(insert.exec());
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT s FROM t WHERE id = 1")).toString(),
                 QStringLiteral("Ünïcode ✓ 東京"));
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT s IS NULL FROM t WHERE id = 2")).toInt(), 0);
        // Not NULL and length 0 together pin the stored value to ''.
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT length(s) FROM t WHERE id = 2")).toInt(), 0);
    }

    void failedExecReportsAndStaysUsable()
    {
        SqliteStatement insert(m_side->db(), QStringLiteral("INSERT INTO t (id, s) VALUES (?, ?)"));
        insert.add(1);
        insert.add(QStringLiteral("bad"));
        QVERIFY(!insert.exec());
        QVERIFY2(insert.lastError().contains(QStringLiteral("CHECK")), qPrintable(insert.lastError()));
        QCOMPARE(insert.changes(), 0);
        // Id 1 can be used again because the refused row was never stored; otherwise the primary
        // key would reject this one.
        insert.add(1);
        insert.add(QStringLiteral("good"));
        QVERIFY(insert.exec());
        // A successful run clears the message of the failed one.
        QVERIFY(insert.lastError().isEmpty());
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 1);
    }

    void nextReadsRowsWithABoundParameter()
    {
        QVERIFY(m_side->exec(
            QStringLiteral("INSERT INTO t (id, n, s) VALUES (1, 10, 'a'), (2, 20, 'b'), (3, 30, 'a')")));
        SqliteStatement read(m_side->db(), QStringLiteral("SELECT id, n FROM t WHERE s = ?1 ORDER BY id"));
        QList<std::pair<int, int>> seen;
        for (int round = 0; round < 2; ++round) { // rearmed after the last row
            read.add(QStringLiteral("a"));
            // Emptied before each round, so a second round that returned no rows could not pass on
            // the results of the first.
            seen.clear();
            while (read.next())
                seen.append({read.intAt(0), read.intAt(1)});
            // next() returns false at the end of the rows and on an error alike, so the loop alone
            // cannot tell a complete read from a broken one.
            QVERIFY(read.lastError().isEmpty());
            QCOMPARE(seen, (QList<std::pair<int, int>>{{1, 10}, {3, 30}}));
        }
    }

    void badStatementIsInvalid()
    {
        SqliteStatement read(m_side->db(), QStringLiteral("SELECT nope FROM missing"));
        QVERIFY(!read.isValid());
        // SQLite's own message names the table it could not find.
        QVERIFY(read.lastError().contains(QStringLiteral("missing")));
        read.add(1); // binding an invalid statement is harmless
        QVERIFY(!read.next());
        QVERIFY(!read.exec());
    }

    void closedConnectionIsInvalid()
    {
        // A default-constructed QSqlDatabase has no SQLite handle to prepare on, so the expected
        // message is the wrapper's own text.
        QSqlDatabase closed;
        SqliteStatement read(closed, QStringLiteral("SELECT 1"));
        QVERIFY(!read.isValid());
        QCOMPARE(read.lastError(), QStringLiteral("no SQLite connection"));
    }

    // The sizes cover where the last row can fall. With 11 rows and batches of 4, rows 4 and 8
    // complete a batch and flush() writes the other 3; with 8 rows nothing is left for flush();
    // with batches of 1 every endRow() writes.
    void batchInsertWritesFullBatchesAndTails_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("batch");
        QTest::newRow("none") << 0 << 4;
        QTest::newRow("one short batch") << 3 << 4;
        QTest::newRow("whole batches") << 8 << 4;
        QTest::newRow("batches and a tail") << 11 << 4;
        QTest::newRow("one row a batch") << 5 << 1;
    }
    void batchInsertWritesFullBatchesAndTails()
    {
        QFETCH(int, rows);
        QFETCH(int, batch);
        BatchInsert insert(m_side->db(), QStringLiteral("INSERT INTO t (id, n, r, s) VALUES "),
                           QStringLiteral("(?, ?, ?, ?)"), batch);
        for (int i = 1; i <= rows; ++i) {
            insert.add(i);
            // Odd rows carry a number and even rows NULL, so one batch mixes both in the same
            // column.
            if (i % 2)
                insert.add(qint64(i * 100));
            else
                insert.addNull();
            insert.add(i / 2.0);
            // A temporary: the insert keeps its own copy until the batch runs.
            insert.add(QStringLiteral("row %1").arg(i));
            QVERIFY(insert.endRow());
            // The count drops to 0 when a row completes its batch: with batches of 4, row 3 gives
            // 3, row 4 gives 0 and row 5 gives 1.
            QCOMPARE(insert.pending(), i % batch);
        }
        // Must also succeed with nothing pending, as in the "none" and "whole batches" rows.
        QVERIFY(insert.flush());
        QCOMPARE(insert.pending(), 0);
        const auto stored = m_side->rows(QStringLiteral("SELECT id, n, r, s FROM t ORDER BY id"));
        QCOMPARE(stored.size(), rows);
        // Ids start at 1 and the result is ordered by id, so row i sits at index i - 1; the size
        // check above keeps that index in range.
        for (int i = 1; i <= rows; ++i) {
            const QVariantList &row = stored.at(i - 1);
            QCOMPARE(row[0].toInt(), i);
            QCOMPARE(row[1].isNull(), i % 2 == 0);
            if (i % 2)
                QCOMPARE(row[1].toLongLong(), qint64(i * 100));
            QCOMPARE(row[2].toDouble(), i / 2.0);
            QCOMPARE(row[3].toString(), QStringLiteral("row %1").arg(i));
        }
    }

    // A failing batch is not written at all, says why, and leaves the insert
    // ready for the next rows.
    void batchInsertFailureDropsTheBatch()
    {
        // Batches of 3: the first two endRow() calls just collect, the third runs the batch and
        // fails on 'bad', and rows 4 and 5 start a new batch.
        BatchInsert insert(m_side->db(), QStringLiteral("INSERT INTO t (id, s) VALUES "),
                           QStringLiteral("(?, ?)"), 3);
        const QStringList texts = {QStringLiteral("a"), QStringLiteral("bad"), QStringLiteral("c"),
                                   QStringLiteral("d"), QStringLiteral("e")};
        QList<bool> written;
        for (int i = 0; i < texts.size(); ++i) {
            insert.add(i + 1);
            insert.add(texts.at(i));
            written << insert.endRow();
        }
        QCOMPARE(written, (QList<bool>{true, true, false, true, true}));
        // Read after two more rows were accepted: collecting rows does not wipe the message of the
        // failed batch.
        QVERIFY2(insert.lastError().contains(QStringLiteral("CHECK")), qPrintable(insert.lastError()));
        QCOMPARE(insert.pending(), 2);
        QVERIFY(insert.flush());
        // Ids 1 and 3 had acceptable texts but were lost along with id 2, since the batch is one
        // INSERT statement.
        QCOMPARE(m_side->rows(QStringLiteral("SELECT id FROM t ORDER BY id")),
                 (QList<QVariantList>{{4}, {5}}));
    }

    // The insert writes a text as the same bytes as SqliteStatement::add
    // (those of toUtf8()), NULL for a null text and '' for an empty one, also
    // when a buffer of an earlier batch held a longer text.
    void batchInsertStoresTheBytesOfAdd_data()
    {
        // Comes first because it also sets up the text column, which the rows below need.
        storagetest::addTextBytesRows();
        QTest::newRow("plain") << QStringLiteral("Channel 1");
        QTest::newRow("empty") << QStringLiteral("");
        QTest::newRow("null") << QString();
    }
    void batchInsertStoresTheBytesOfAdd()
    {
        QFETCH(QString, text);
        SqliteStatement one(m_side->db(), QStringLiteral("INSERT INTO t (id, s) VALUES (?, ?)"));
        // Row 1 goes through SqliteStatement and is the reference for the batch rows.
        one.add(1);
        one.add(text);
        QVERIFY(one.exec());
        BatchInsert insert(m_side->db(), QStringLiteral("INSERT INTO t (id, s) VALUES "),
                           BatchInsert::placeholders(2), 2);
        const QString longer = QStringLiteral("a longer text than any of the table's: %1").arg(text);
        // With batches of 2, rows 2 and 3 form the first batch and row 4 is flushed alone. Row 4
        // therefore takes the first place in the batch, which held the longer text before.
        const QList<std::pair<int, QString>> rows = {{2, longer}, {3, text}, {4, text}};
        for (const auto &[id, value] : rows) {
            insert.add(id);
            insert.add(value);
            QVERIFY(insert.endRow());
        }
        QVERIFY(insert.flush());
        // typeof() is needed beside hex(), because hex() gives an empty string for both NULL and
        // ''.
        const QString bytesOf = QStringLiteral("SELECT hex(s), typeof(s) FROM t WHERE id = ?");
        const QVariantList expected = m_side->rows(bytesOf, {1}).value(0);
        // Checks the reference itself too, so both ways of writing cannot agree on the same wrong
        // bytes.
        QCOMPARE(expected, storagetest::storedBytesOf(text));
        QCOMPARE(m_side->rows(bytesOf, {3}).value(0), expected);
        QCOMPARE(m_side->rows(bytesOf, {4}).value(0), expected);
    }

    void batchInsertOnABadStatementFails()
    {
        BatchInsert insert(m_side->db(), QStringLiteral("INSERT INTO missing (id) VALUES "),
                           QStringLiteral("(?)"), 2);
        insert.add(1);
        // One row of two is merely collected, so the bad table name comes to light at flush() and
        // not here.
        QVERIFY(insert.endRow());
        QVERIFY(!insert.flush());
        QVERIFY(insert.lastError().contains(QStringLiteral("missing")));
        // Rows of a failed flush are dropped, not kept for another try.
        QCOMPARE(insert.pending(), 0);
    }

private:
    // Declared before m_side and so destroyed after it: the connection closes before the directory
    // is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<SideConnection> m_side;
};

QTEST_GUILESS_MAIN(SqliteStatementTest)
#include "tst_sqlitestatement.moc"
