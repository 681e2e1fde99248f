/*
 * Gathers bound values in one flat list and writes them as multi-row statements. The add()
 * overloads append to m_values, endRow() counts a row, and flush() picks the statement with that
 * many rows, binds the whole list in order and runs it. The batch does not compare values with
 * placeholders, so a caller adds one value per placeholder before each endRow(), and calls flush()
 * after the last row to write a short batch.
 */
#include "storage/BatchInsert.h"

#include <algorithm>

namespace storage {

BatchInsert::BatchInsert(const QSqlDatabase &db, QString head, QString rowPlaceholders, int batchRows)
    : m_db(db)
    , m_head(std::move(head))
    , m_rowPlaceholders(std::move(rowPlaceholders))
    , m_batchRows(std::max(1, batchRows))
{
    // m_full is set even when preparing fails, since isValid() dereferences it.
    m_full = prepare(m_batchRows);
    if (!m_full->isValid())
        m_error = m_full->lastError();
}

BatchInsert::~BatchInsert() = default;

QString BatchInsert::placeholders(qsizetype columns)
{
    QString row = QStringLiteral("(");
    for (qsizetype c = 0; c < columns; ++c)
        row += c == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    row += QLatin1Char(')');
    return row;
}

void BatchInsert::add(const QString &text)
{
    if (text.isNull()) {
        addNull();
        return;
    }
    if (m_textsUsed == m_texts.size())
        m_texts.emplace_back();
    QByteArray &buffer = m_texts[m_textsUsed];
    // Sized for the encoder's worst case, then cut to the bytes really written.
    buffer.resize(m_encoder.requiredSpace(text.size()));
    const char *end = m_encoder.appendToBuffer(buffer.data(), text);
    buffer.truncate(end - buffer.constData());
    if (m_encoder.hasError()) {
        // Unpaired surrogates: written the way toUtf8() writes them.
        buffer = text.toUtf8();
        m_encoder.resetState();
    }
    // The value holds the buffer's index, which stays right when m_texts grows.
    m_values.push_back({Value::Text, qint64(m_textsUsed), 0.0});
    ++m_textsUsed;
}

bool BatchInsert::flush()
{
    if (m_rows == 0)
        return true;
    SqliteStatement *statement = statementFor(m_rows);
    bool ok = false;
    if (statement->isValid()) {
        bindValues(*statement);
        ok = statement->exec();
    }
    if (!ok)
        m_error = statement->lastError();
    // Cleared only after exec(), because the statement borrows the text buffers.
    m_values.clear();
    m_textsUsed = 0;
    m_rows = 0;
    return ok;
}

// The statement for `rows` rows: the full batch's, or the tail's, prepared
// again when the tail's length changes.
SqliteStatement *BatchInsert::statementFor(int rows)
{
    // With batches of 100, 250 rows run the full statement twice and the tail, prepared for 50,
    // once.
    if (rows == m_batchRows)
        return m_full.get();
    if (!m_tail || m_tailRows != rows) {
        m_tail = prepare(rows);
        m_tailRows = rows;
    }
    return m_tail.get();
}

std::unique_ptr<SqliteStatement> BatchInsert::prepare(int rows) const
{
    QString sql = m_head;
    // The 2 is the length of the separator between two rows.
    sql.reserve(m_head.size() + rows * (m_rowPlaceholders.size() + 2));
    for (int i = 0; i < rows; ++i) {
        if (i > 0)
            sql += QLatin1String(", ");
        sql += m_rowPlaceholders;
    }
    return std::make_unique<SqliteStatement>(m_db, sql);
}

// Texts are borrowed: their buffers stay unchanged until the statement has run.
void BatchInsert::bindValues(SqliteStatement &statement) const
{
    for (const Value &v : m_values) {
        switch (v.kind) {
        case Value::Int:
            statement.add(v.i);
            break;
        case Value::Real:
            statement.add(v.d);
            break;
        case Value::Text: {
            const QByteArray &text = m_texts[size_t(v.i)];
            statement.addBorrowedUtf8(text.constData(), text.size());
            break;
        }
        case Value::Null:
            statement.addNull();
            break;
        }
    }
}

} // namespace storage
