#pragma once

#include "storage/SqliteStatement.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace storage {

// A multi-row insert for the rewrite of a whole catalogue: rows are bound one
// after the other (the binder interface of the row bindings) and written
// `batchRows` at a time, which saves most of the per-statement cost of one-row
// inserts. The values are kept until their batch is written, so texts go to
// SQLite as they are, without a copy.
class BatchInsert
{
public:
    // `head` is the statement up to VALUES, `rowPlaceholders` the
    // parenthesised placeholders of one row.
    BatchInsert(const QSqlDatabase &db, QString head, QString rowPlaceholders, int batchRows);
    ~BatchInsert();
    BatchInsert(const BatchInsert &) = delete;
    BatchInsert &operator=(const BatchInsert &) = delete;

    void add(int v) { m_values.push_back({Value::Int, v, 0.0, {}}); }
    void add(qint64 v) { m_values.push_back({Value::Int, v, 0.0, {}}); }
    void add(double v) { m_values.push_back({Value::Real, 0, v, {}}); }
    void add(const QString &t)
    {
        if (t.isNull())
            addNull();
        else
            m_values.push_back({Value::Text, 0, 0.0, t});
    }
    void addNull() { m_values.push_back({Value::Null, 0, 0.0, {}}); }
    template <typename T> void add(const std::optional<T> &value)
    {
        if (value)
            add(*value);
        else
            addNull();
    }

    // Rows bound and not written yet.
    int pending() const { return m_rows; }
    // Ends one bound row; writes the batch when it is full.
    bool endRow() { return ++m_rows < m_batchRows ? true : flush(); }
    // Writes the rows bound since the last write (none: nothing to do). The
    // rows are gone afterwards either way.
    bool flush();
    QString lastError() const { return m_error; }

private:
    struct Value
    {
        enum Kind : quint8 { Int, Real, Text, Null } kind;
        qint64 i;
        double d;
        QString text;
    };

    std::unique_ptr<SqliteStatement> prepare(int rows) const;
    SqliteStatement *statementFor(int rows);
    void bindValues(SqliteStatement &statement) const;

    QSqlDatabase m_db;
    QString m_head;
    QString m_rowPlaceholders;
    int m_batchRows = 1;
    std::unique_ptr<SqliteStatement> m_full; // for a whole batch
    std::unique_ptr<SqliteStatement> m_tail; // for the last, shorter one
    int m_tailRows = 0;
    int m_rows = 0;
    std::vector<Value> m_values;
    QString m_error;
};

} // namespace storage
