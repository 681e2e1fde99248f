#include "storage/SqlHiddenItemFunction.h"

#include "storage/SqliteStatement.h"

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

namespace storage {

namespace {

using ItemIds = std::unordered_set<sqlite3_int64>;

void deleteItemIds(void *p)
{
    delete static_cast<ItemIds *>(p);
}

// Reads the items of `kind` linked to any of the listed categories. The list
// is parsed here and every value is bound; nothing of it enters SQL text.
bool loadLinkedItems(sqlite3 *db, const QByteArray &kind, const QByteArray &list, ItemIds &out,
                     QByteArray &error)
{
    std::vector<sqlite3_int64> categories;
    for (const QByteArray &part : list.split(',')) {
        bool ok = false;
        const qlonglong value = part.trimmed().toLongLong(&ok);
        if (!ok) {
            error = QByteArrayLiteral("hidden_item: malformed category list");
            return false;
        }
        categories.push_back(value);
    }
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT xtream_id FROM content_categories WHERE type = ?1 AND category_id = ?2",
                           -1, &stmt, nullptr) != SQLITE_OK) {
        error = QByteArray(sqlite3_errmsg(db));
        return false;
    }
    sqlite3_bind_text(stmt, 1, kind.constData(), int(kind.size()), SQLITE_TRANSIENT);
    bool ok = true;
    for (sqlite3_int64 category : categories) {
        sqlite3_bind_int64(stmt, 2, category);
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            out.insert(sqlite3_column_int64(stmt, 0));
        if (rc != SQLITE_DONE) {
            error = QByteArray(sqlite3_errmsg(db));
            ok = false;
            break;
        }
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    return ok;
}

void hiddenItemSql(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (argc != 3) {
        sqlite3_result_error(context, "hidden_item takes three arguments", -1);
        return;
    }
    // The category list is a constant of the statement, so SQLite keeps the
    // loaded items with it for every further row of this execution.
    auto *ids = static_cast<ItemIds *>(sqlite3_get_auxdata(context, 1));
    std::unique_ptr<ItemIds> loaded;
    if (!ids) {
        loaded = std::make_unique<ItemIds>();
        const QByteArray kind(reinterpret_cast<const char *>(sqlite3_value_text(argv[0])),
                              sqlite3_value_bytes(argv[0]));
        const QByteArray list(reinterpret_cast<const char *>(sqlite3_value_text(argv[1])),
                              sqlite3_value_bytes(argv[1]));
        QByteArray error;
        if (!loadLinkedItems(sqlite3_context_db_handle(context), kind, list, *loaded, error)) {
            sqlite3_result_error(context, error.constData(), int(error.size()));
            return;
        }
        ids = loaded.get();
    }

    // Mirrors "id NOT IN (linked items)": a NULL id is unknown unless no item is linked.
    int answer = -1;
    if (ids->empty())
        answer = 0;
    else if (sqlite3_value_type(argv[2]) != SQLITE_NULL)
        answer = ids->count(sqlite3_value_int64(argv[2])) ? 1 : 0;
    if (answer < 0)
        sqlite3_result_null(context);
    else
        sqlite3_result_int(context, answer);

    // Handed over after the last use: SQLite may free it at once.
    if (loaded)
        sqlite3_set_auxdata(context, 1, loaded.release(), deleteItemIds);
}

} // namespace

bool registerHiddenItemFunction(QSqlDatabase &db)
{
    sqlite3 *connection = sqliteHandleOf(db);
    if (!connection)
        return false;
    // Not deterministic: the answer depends on the table's content. Direct
    // only: statements of this program may call it, triggers and views of a
    // file may not.
    return sqlite3_create_function_v2(connection, "hidden_item", 3, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr,
                                      hiddenItemSql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString hiddenItemFunctionCondition(const QString &kind, const QSet<int> &categoryIds, const QString &column)
{
    if (categoryIds.isEmpty())
        return QString();
    QList<int> sorted(categoryIds.cbegin(), categoryIds.cend());
    std::sort(sorted.begin(), sorted.end());
    QStringList parts;
    parts.reserve(sorted.size());
    for (int id : sorted)
        parts << QString::number(id);
    return QStringLiteral("NOT hidden_item('%1', '%2', %3)").arg(kind, parts.join(QLatin1Char(',')), column);
}

} // namespace storage
