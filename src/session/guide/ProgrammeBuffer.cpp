/*
 * Packs programmes into byte blocks and reads them back in order. append() reserves an upper bound
 * in the last block, writes flags, channel id and start, then the stop, title and description that
 * are present, and advances the block only by what was written. Both Reader::next() overloads must
 * take the fields in that same order, since a record carries no field tags and no total length.
 * Moving a buffer or calling takeAll() passes the blocks on and leaves the source empty and
 * reusable.
 */
#include "session/guide/ProgrammeBuffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace guide {
namespace {

// The byte that opens a record. A set TitleNull, or a clear HasStop or HasDescription, means that
// the field takes no bytes at all, so a reader must test the flag before it takes the field.
enum Flags : quint8 { HasStop = 1, TitleNull = 2, HasDescription = 4 };

template <typename T> char *put(char *out, T value)
{
    // Copied bytewise because fields follow each other without padding, so a number may lie at an
    // unaligned address.
    std::memcpy(out, &value, sizeof(T));
    return out + sizeof(T);
}

template <typename T> T take(const char *data, qsizetype size, qsizetype &pos)
{
    T value{};
    if (pos + qsizetype(sizeof(T)) > size)
        return value; // never happens for a block written by append()
    std::memcpy(&value, data + pos, sizeof(T));
    pos += sizeof(T);
    return value;
}

QString takeText(const char *data, qsizetype size, qsizetype &pos)
{
    const quint32 len = take<quint32>(data, size, pos);
    if (pos + qsizetype(len) > size)
        return QString();
    QString text = QString::fromUtf8(data + pos, len);
    pos += len;
    return text;
}

// The most bytes a text takes: its length and three UTF-8 bytes per UTF-16
// unit (a surrogate pair, two units, makes four).
qsizetype textBound(const QString &text)
{
    // A text of 10 units is given 4 + 30 = 34 bytes, whatever it holds.
    return qsizetype(sizeof(quint32)) + 3 * text.size();
}

// The bytes of the next text, without turning them into a QString.
const char *takeBytes(const char *data, qsizetype size, qsizetype &pos, qsizetype &length)
{
    const quint32 len = take<quint32>(data, size, pos);
    if (pos + qsizetype(len) > size) {
        length = 0;
        return data + pos;
    }
    const char *bytes = data + pos;
    length = len;
    pos += len;
    return bytes;
}

} // namespace

ProgrammeBuffer::ProgrammeBuffer(ProgrammeBuffer &&other) noexcept
    : m_blocks(std::move(other.m_blocks))
    , m_count(std::exchange(other.m_count, 0))
{
    other.m_blocks.clear();
}

ProgrammeBuffer &ProgrammeBuffer::operator=(ProgrammeBuffer &&other) noexcept
{
    if (this != &other) {
        m_blocks = std::move(other.m_blocks);
        // Move assignment leaves the source vector valid but unspecified; clearing it keeps its
        // blocks in step with its count of 0.
        other.m_blocks.clear();
        m_count = std::exchange(other.m_count, 0);
    }
    return *this;
}

// Returns the write position without advancing it; the caller adds what it wrote to the block's
// used count. With 76 bytes left in the last block, a bound of 100 opens a new one and the 76 stay
// unused. A record larger than kBlockBytes gets a block of its own size.
char *ProgrammeBuffer::reserve(qsizetype bytes)
{
    if (m_blocks.empty() || m_blocks.back().capacity - m_blocks.back().used < bytes) {
        Block block;
        block.capacity = std::max(kBlockBytes, bytes);
        // Plain new leaves the bytes uninitialised; std::make_unique would zero the whole block
        // first.
        block.data.reset(new char[std::size_t(block.capacity)]);
        m_blocks.push_back(std::move(block));
    }
    Block &last = m_blocks.back();
    return last.data.get() + last.used;
}

char *ProgrammeBuffer::putText(char *out, const QString &text)
{
    // The length is known only after encoding, so the text goes in four bytes further on and its
    // length is filled in before it: a two-byte text returns out + 6.
    char *bytes = out + sizeof(quint32);
    char *end = m_encoder.appendToBuffer(bytes, text);
    put<quint32>(out, quint32(end - bytes));
    return end;
}

void ProgrammeBuffer::append(const storage::EpgProgrammeRow &row)
{
    quint8 flags = 0;
    if (row.stopUtc.has_value())
        flags |= HasStop;
    if (row.title.isNull())
        flags |= TitleNull;
    if (row.description.has_value())
        flags |= HasDescription;
    qsizetype bound = 1 + textBound(row.channelId) + 2 * qsizetype(sizeof(qint64));
    if (!(flags & TitleNull))
        bound += textBound(row.title);
    if (flags & HasDescription)
        bound += textBound(*row.description);

    char *const start = reserve(bound);
    char *out = put<quint8>(start, flags);
    out = putText(out, row.channelId);
    out = put<qint64>(out, row.startUtc);
    if (flags & HasStop)
        out = put<qint64>(out, *row.stopUtc);
    if (!(flags & TitleNull))
        out = putText(out, row.title);
    if (flags & HasDescription)
        out = putText(out, *row.description);
    // The bound is usually larger than the record, and the excess stays free for the next one. A
    // three-letter ASCII id with no title, stop or description reserves 1 + 13 + 16 = 30 bytes and
    // uses 1 + 7 + 8 = 16.
    m_blocks.back().used += out - start;
    ++m_count;
}

qsizetype ProgrammeBuffer::capacityBytes() const
{
    qsizetype bytes = 0;
    for (const Block &block : m_blocks)
        bytes += block.capacity;
    return bytes;
}

void ProgrammeBuffer::clear()
{
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    m_count = 0;
}

ProgrammeBuffer ProgrammeBuffer::takeAll()
{
    ProgrammeBuffer taken;
    taken.m_blocks = std::move(m_blocks);
    m_blocks.clear();
    taken.m_count = std::exchange(m_count, 0);
    return taken;
}

bool ProgrammeBuffer::Reader::nextRecord(const char *&data, qsizetype &size)
{
    const std::vector<Block> &blocks = m_buffer.m_blocks;
    // The end of a block is its used count, not its capacity: the bytes after it were never
    // written.
    while (m_block < blocks.size() && m_pos >= blocks[m_block].used) {
        ++m_block;
        m_pos = 0;
    }
    if (m_block >= blocks.size())
        return false;
    data = blocks[m_block].data.get();
    size = blocks[m_block].used;
    return true;
}

bool ProgrammeBuffer::Reader::next(storage::EpgProgrammeRow &row)
{
    const char *data = nullptr;
    qsizetype size = 0;
    if (!nextRecord(data, size))
        return false;
    const quint8 flags = take<quint8>(data, size, m_pos);
    row.channelId = takeText(data, size, m_pos);
    row.startUtc = take<qint64>(data, size, m_pos);
    row.stopUtc = (flags & HasStop) ? std::optional<qint64>(take<qint64>(data, size, m_pos)) : std::nullopt;
    if (flags & TitleNull) {
        row.title = QString();
    } else {
        row.title = takeText(data, size, m_pos);
        if (row.title.isNull())
            row.title = QStringLiteral(""); // keep an empty title distinct from an absent one
    }
    row.description =
        (flags & HasDescription) ? std::optional<QString>(takeText(data, size, m_pos)) : std::nullopt;
    return true;
}

bool ProgrammeBuffer::Reader::next(storage::ProgrammeBytes &row)
{
    const char *data = nullptr;
    qsizetype size = 0;
    if (!nextRecord(data, size))
        return false;
    const quint8 flags = take<quint8>(data, size, m_pos);
    row.channelId = takeBytes(data, size, m_pos, row.channelIdSize);
    row.startUtc = take<qint64>(data, size, m_pos);
    row.stopUtc = (flags & HasStop) ? std::optional<qint64>(take<qint64>(data, size, m_pos)) : std::nullopt;
    row.titleNull = flags & TitleNull;
    // The caller may pass the same row each time, so an absent text is reset here instead of still
    // pointing at the previous programme's bytes.
    row.title = nullptr;
    row.titleSize = 0;
    if (!row.titleNull)
        row.title = takeBytes(data, size, m_pos, row.titleSize);
    row.hasDescription = flags & HasDescription;
    row.description = nullptr;
    row.descriptionSize = 0;
    if (row.hasDescription)
        row.description = takeBytes(data, size, m_pos, row.descriptionSize);
    return true;
}

} // namespace guide
