#pragma once

#include "storage/EpgProgrammeRow.h"

#include <QByteArray>

namespace guide {

// Parsed guide programmes packed into one byte buffer (UTF-8 texts with
// lengths) between the parse and the database transaction. A guide of a
// million programmes held as a list of records would cost several times the
// size of the document; packed it stays below it.
class ProgrammeBuffer
{
public:
    void append(const storage::EpgProgrammeRow &row);
    qsizetype size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    void clear();

    // Reads the programmes back in the order they were appended.
    class Reader
    {
    public:
        explicit Reader(const ProgrammeBuffer &buffer)
            : m_data(buffer.m_data)
        {}
        bool next(storage::EpgProgrammeRow &row);

    private:
        const QByteArray &m_data;
        qsizetype m_pos = 0;
    };

private:
    QByteArray m_data;
    qsizetype m_count = 0;
};

} // namespace guide
