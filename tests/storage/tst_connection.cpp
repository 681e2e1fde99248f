#include "storage/Connection.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using storage::ConnectionRole;

// Lets a role travel through a test data column and QFETCH.
Q_DECLARE_METATYPE(storage::ConnectionRole)

namespace {

QVariant pragmaValue(const QSqlDatabase &db, const QString &name)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA %1").arg(name)) || !q.next())
        return QVariant();
    return q.value(0);
}

} // namespace

class TestConnection : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { storage::setBusyTimeoutMs(5000); }

    void everyRoleGetsTheSharedSettings_data()
    {
        QTest::addColumn<ConnectionRole>("role");
        QTest::addColumn<QString>("rolePragma");
        QTest::addColumn<qint64>("roleValue");
        QTest::newRow("reader") << ConnectionRole::Reader << QStringLiteral("mmap_size") << qint64(2147418112);
        // SQLite reads a negative cache_size as KiB, not pages: -131072 is 128 MiB.
        QTest::newRow("sync writer") << ConnectionRole::SyncWriter << QStringLiteral("cache_size")
                                     << qint64(-131072);
        QTest::newRow("guide writer")
            << ConnectionRole::GuideWriter << QStringLiteral("cache_size") << qint64(-2000);
    }
    void everyRoleGetsTheSharedSettings()
    {
        QFETCH(ConnectionRole, role);
        QFETCH(QString, rolePragma);
        QFETCH(qint64, roleValue);
        QTemporaryDir dir;
        storage::setBusyTimeoutMs(250);
        const QString name = QStringLiteral("tst_connection");
        const storage::ConnectionOpenResult opened =
            storage::openConnection(name, dir.filePath(QStringLiteral("p.sqlite")), role);
        QVERIFY2(opened.ok, qPrintable(opened.error));
        {
            // The handle must go out of scope before removeDatabase(), or Qt warns that the
            // connection is still in use.
            QSqlDatabase db = QSqlDatabase::database(name, false);
            QVERIFY(db.isOpen());
            QCOMPARE(pragmaValue(db, QStringLiteral("foreign_keys")).toInt(), 1);
            QCOMPARE(pragmaValue(db, QStringLiteral("journal_mode")).toString(), QStringLiteral("wal"));
            QCOMPARE(pragmaValue(db, QStringLiteral("busy_timeout")).toInt(), 250);
            QCOMPARE(pragmaValue(db, QStringLiteral("synchronous")).toInt(), 1); // NORMAL
            QCOMPARE(pragmaValue(db, QStringLiteral("temp_store")).toInt(), 2);  // MEMORY
            QCOMPARE(pragmaValue(db, rolePragma).toLongLong(), roleValue);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    void unopenableFileLeavesNoConnection()
    {
        QTemporaryDir dir;
        const QString name = QStringLiteral("tst_connection_missing");
        const storage::ConnectionOpenResult opened = storage::openConnection(
            name, dir.filePath(QStringLiteral("no/such/dir/p.sqlite")), ConnectionRole::Reader);
        QVERIFY(!opened.ok);
        QVERIFY(opened.failedPragma.isEmpty());
        QVERIFY(!opened.error.isEmpty());
        QVERIFY(!QSqlDatabase::contains(name));
    }

    void fileThatIsNotADatabaseIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.sqlite"));
        QFile junk(path);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        const QString name = QStringLiteral("tst_connection_junk");
        const storage::ConnectionOpenResult opened =
            storage::openConnection(name, path, ConnectionRole::SyncWriter);
        QVERIFY(!opened.ok);
        QVERIFY(!opened.failedPragma.isEmpty());
        QVERIFY(!QSqlDatabase::contains(name));
    }
};

QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
