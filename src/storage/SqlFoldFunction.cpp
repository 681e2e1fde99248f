#include "storage/SqlFoldFunction.h"

#include "storage/FoldName.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace storage {

namespace {

void foldNameSql(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (argc != 1) {
        sqlite3_result_error(context, "fold_name takes one argument", -1);
        return;
    }
    QString text;
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL) {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
        text = QString::fromUtf8(bytes, sqlite3_value_bytes(argv[0]));
    }
    const QByteArray folded = foldName(text).toUtf8();
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

} // namespace

bool registerFoldFunction(QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        return false;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
    if (!connection)
        return false;
    return sqlite3_create_function_v2(connection, "fold_name", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      foldNameSql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace storage
