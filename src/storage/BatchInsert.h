#pragma once

#include "storage/SqliteStatement.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringEncoder>

#include <memory>
#include <optional>
#include <vector>

namespace storage {

// A multi-row insert for the stores that write a whole table anew (the Xtream
// rewrite of a kind, the M3U import): rows are bound one after the other (the
// binder interface of the row bindings) and written `batchRows` at a time,
// which saves most of the per-statement cost of one-row inserts (on an
// AUTOINCREMENT table each statement reads and writes the table's sequence
// besides its row). Texts are converted to UTF-8 into buffers kept with their
// capacity from batch to batch and handed to SQLite as they are, so a row
// costs no allocation once the first batch has sized them.
class BatchInsert
{
public:
    // `head` is the statement up to and with VALUES, `rowPlaceholders` the
    // parenthesised placeholders of one row (see placeholders()).
    BatchInsert(const QSqlDatabase &db, QString head, QString rowPlaceholders, int batchRows);
    ~BatchInsert();
    BatchInsert(const BatchInsert &) = delete;
    BatchInsert &operator=(const BatchInsert &) = delete;

    // The placeholders of a row of `columns` bound values: "(?, ?, ?)".
    static QString placeholders(qsizetype columns);

    bool isValid() const { return m_full->isValid(); }

    void add(int v) { m_values.push_back({Value::Int, v, 0.0}); }
    void add(qint64 v) { m_values.push_back({Value::Int, v, 0.0}); }
    void add(double v) { m_values.push_back({Value::Real, 0, v}); }
    void addNull() { m_values.push_back({Value::Null, 0, 0.0}); }
    // As SqliteStatement::add: a null text binds NULL, an empty one '', and
    // the stored bytes are those of toUtf8().
    void add(const QString &text);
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
        qint64 i; // for a text, its buffer
        double d;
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
    std::vector<QByteArray> m_texts; // reused: only the first batch allocates
    size_t m_textsUsed = 0;
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    QString m_error;
};

} // namespace storage
