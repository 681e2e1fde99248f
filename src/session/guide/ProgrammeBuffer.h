#pragma once

#include "storage/EpgProgrammeRow.h"
#include "storage/GuideStore.h"

#include <QStringEncoder>

#include <memory>
#include <vector>

namespace guide {

// Parsed guide programmes packed into byte blocks (UTF-8 texts with lengths)
// between the parse and the database transaction. A guide of a million
// programmes held as a list of records would cost several times the size of
// the document; packed it stays below it. The blocks have a fixed size and a
// record never spans two, so the buffer grows without copying what it holds,
// and the filled blocks can be handed to another thread while parsing goes on.
class ProgrammeBuffer
{
public:
    static constexpr qsizetype kBlockBytes = qsizetype(1) << 20;

    ProgrammeBuffer() = default;
    ProgrammeBuffer(ProgrammeBuffer &&other) noexcept;
    ProgrammeBuffer &operator=(ProgrammeBuffer &&other) noexcept;

    void append(const storage::EpgProgrammeRow &row);
    qsizetype size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    // Bytes held by the blocks.
    qsizetype capacityBytes() const;
    void clear();
    // Moves every programme appended so far into the returned buffer; this
    // one is empty afterwards.
    ProgrammeBuffer takeAll();

    // Reads the programmes back in the order they were appended.
    class Reader
    {
    public:
        explicit Reader(const ProgrammeBuffer &buffer)
            : m_buffer(buffer)
        {}
        bool next(storage::EpgProgrammeRow &row);
        // The next programme as views of the buffer's own bytes: valid while
        // the buffer lives and is not cleared.
        bool next(storage::ProgrammeBytes &row);

    private:
        // Moves to the block holding the next record: its bytes and their
        // size, false at the end of the buffer.
        bool nextRecord(const char *&data, qsizetype &size);

        const ProgrammeBuffer &m_buffer;
        std::size_t m_block = 0;
        qsizetype m_pos = 0;
    };

private:
    struct Block
    {
        std::unique_ptr<char[]> data;
        qsizetype used = 0;
        qsizetype capacity = 0;
    };
    char *reserve(qsizetype bytes);
    char *putText(char *out, const QString &text);

    std::vector<Block> m_blocks;
    qsizetype m_count = 0;
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
};

} // namespace guide
