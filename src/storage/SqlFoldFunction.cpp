/*
 * Exposes foldName() to SQL on one connection, so the function has to be registered again on every
 * connection whose statements call it.
 */
#include "storage/SqlFoldFunction.h"

#include "storage/FoldName.h"
#include "storage/SqliteStatement.h"

#include <QSqlDatabase>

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
        // Text before bytes: the first call may convert the value to UTF-8, and the length must be
        // that of the converted text.
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
        text = QString::fromUtf8(bytes, sqlite3_value_bytes(argv[0]));
    }
    const QByteArray folded = foldName(text).toUtf8();
    // SQLITE_TRANSIENT has SQLite copy the result, since `folded` is gone on return.
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

} // namespace

bool registerFoldFunction(QSqlDatabase &db)
{
    sqlite3 *connection = sqliteHandleOf(db);
    if (!connection)
        return false;
    // SQLITE_DETERMINISTIC promises the same output for the same input, so foldName() must depend
    // on nothing but its text.
    return sqlite3_create_function_v2(connection, "fold_name", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      foldNameSql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace storage
