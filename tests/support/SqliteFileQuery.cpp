#include "SqliteFileQuery.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace testsupport {

qint64 sqliteFileScalar(const QString &path, const QString &sql)
{
    const QString name = QStringLiteral("testsupport_sqlite_file_probe");
    qint64 value = -1;
    {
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

} // namespace testsupport
