/*
 * Opens SQLite files through named Qt connections separate from the default one, either for a
 * single query or for a probe's lifetime.
 */
#include "SqliteFileQuery.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace testsupport {

qint64 sqliteFileScalar(const QString &path, const QString &sql)
{
    const QString name = QStringLiteral("testsupport_sqlite_file_probe");
    qint64 value = -1;
    {
        // The inner block destroys the handle and the query before removeDatabase(), which needs
        // the connection to be out of use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                value = q.value(0).toLongLong();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

// The object's address makes the name unique among living probes, so several can be open together.
FileProbe::FileProbe(const QString &path)
    : m_name(QStringLiteral("testsupport_file_probe_%1").arg(quintptr(this)))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    db.open();
    QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = 60000"));
}

FileProbe::~FileProbe()
{
    // The false keeps the lookup from opening the connection only to close it.
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

qint64 FileProbe::scalar(const QString &sql) const
{
    QSqlQuery q(QSqlDatabase::database(m_name));
    // A query that yields no row also gives -1.
    return q.exec(sql) && q.next() ? q.value(0).toLongLong() : -1;
}

bool FileProbe::exec(const QString &sql) const
{
    return QSqlQuery(QSqlDatabase::database(m_name)).exec(sql);
}

} // namespace testsupport
