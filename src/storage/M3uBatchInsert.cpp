/*
 * Collects values row by row and writes them with multi-row INSERT statements. Texts are encoded
 * to UTF-8 as they are added, into buffers that later batches reuse, and flush() binds the
 * collected values in the order they came. A full batch uses the statement prepared in the
 * constructor, a shorter one a second statement kept for its row count.
 */
#include "storage/M3uBatchInsert.h"

namespace storage {

// A batchRows below 1 counts as 1. A failed prepare shows only in m_error, as the constructor
// returns nothing.
M3uBatchInsert::M3uBatchInsert(const QSqlDatabase &db, QString head, int columns, int batchRows)
    : m_db(db)
    , m_head(std::move(head))
    , m_columns(columns)
    , m_batchRows(std::max(1, batchRows))
{
    m_full = prepare(m_batchRows);
    if (!m_full->isValid())
        m_error = m_full->lastError();
    m_values.reserve(size_t(m_columns) * size_t(m_batchRows));
}

M3uBatchInsert::~M3uBatchInsert() = default;

void M3uBatchInsert::add(const QString &text)
{
    if (text.isNull()) {
        addNull();
        return;
    }
    if (m_textsUsed == m_texts.size())
        m_texts.emplace_back();
    QByteArray &buffer = m_texts[m_textsUsed];
    // Sized for the encoder's upper bound, then cut to the bytes really written.
    buffer.resize(m_encoder.requiredSpace(text.size()));
    const char *end = m_encoder.appendToBuffer(buffer.data(), text);
    buffer.truncate(end - buffer.constData());
    if (m_encoder.hasError()) {
        // Unpaired surrogates: written the way toUtf8() writes them.
        buffer = text.toUtf8();
        // Without the reset the error would carry over to the next text.
        m_encoder.resetState();
    }
    // Holds the buffer's index, not its address, so it stays right while m_texts grows.
    m_values.push_back({Value::Text, qint64(m_textsUsed), 0.0});
    ++m_textsUsed;
}

bool M3uBatchInsert::flush()
{
    if (m_rows == 0)
        return true;
    SqliteStatement *statement = statementFor(m_rows);
    bool ok = false;
    if (statement->isValid()) {
        // The buffers stay unchanged until the statement has run.
        for (const Value &v : m_values) {
            switch (v.kind) {
            case Value::Int:
                statement->add(v.i);
                break;
            case Value::Real:
                statement->add(v.d);
                break;
            case Value::Text: {
                const QByteArray &text = m_texts[size_t(v.i)];
                statement->addBorrowedUtf8(text.constData(), text.size());
                break;
            }
            case Value::Null:
                statement->addNull();
                break;
            }
        }
        ok = statement->exec();
    }
    if (!ok)
        m_error = statement->lastError();
    // Cleared after a failure too: a failed batch is dropped, not retried.
    m_values.clear();
    m_textsUsed = 0;
    m_rows = 0;
    return ok;
}

// The statement for `rows` rows: the full batch's, or the tail's, prepared
// again when the tail's length changes.
SqliteStatement *M3uBatchInsert::statementFor(int rows)
{
    if (rows == m_batchRows)
        return m_full.get();
    if (!m_tail || m_tailRows != rows) {
        m_tail = prepare(rows);
        m_tailRows = rows;
    }
    return m_tail.get();
}

// With 3 columns and 2 rows the head is followed by VALUES (?, ?, ?), (?, ?, ?).
std::unique_ptr<SqliteStatement> M3uBatchInsert::prepare(int rows) const
{
    QString row = QStringLiteral("(");
    for (int c = 0; c < m_columns; ++c)
        row += c == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    row += QLatin1Char(')');
    QString sql = m_head + QStringLiteral(" VALUES ");
    sql.reserve(sql.size() + rows * (row.size() + 2));
    for (int i = 0; i < rows; ++i) {
        if (i > 0)
            sql += QStringLiteral(", ");
        sql += row;
    }
    return std::make_unique<SqliteStatement>(m_db, sql);
}

} // namespace storage
