/*
 * Decides whether a font's glyphs for Latin letters really are those letters, by reading glyph
 * names out of the raw font tables. drawsLatinSample asks namesFromCff first and falls back to
 * namesFromPost, then checks each sample letter's glyph with namedAsLetter. Both parsers go
 * through Reader, which turns a read past the end into an empty result, and they give up with an
 * empty list on malformed data. An empty list means "no names known", and then only the presence
 * of a glyph counts.
 */
#include "kit/fonts/LatinGlyphs.h"

#include <QRawFont>

#include <optional>

namespace util::fonts::latin_glyphs {

namespace {

// The first string id past the 391 standard strings every CFF font shares;
// ids from here on index the font's own String INDEX.
constexpr int kCffStandardStrings = 391;
// The first glyph name index past the 258 standard Macintosh names; indexes
// from here on count the names a "post" table carries itself.
constexpr int kMacStandardNames = 258;

// Reads big-endian numbers off a table, refusing any read past its end.
class Reader
{
public:
    explicit Reader(const QByteArray &data)
        : m_data(data)
    {}

    std::optional<quint32> number(qsizetype at, int bytes) const
    {
        if (at < 0 || bytes < 1 || bytes > 4 || at + bytes > m_data.size())
            return std::nullopt;
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | quint8(m_data.at(at + i));
        return value;
    }

    // An empty result stands for a refused read as well as for a length of 0; callers that care
    // compare the size with the length they asked for.
    QByteArray bytes(qsizetype at, qsizetype length) const
    {
        if (at < 0 || length < 0 || at + length > m_data.size())
            return {};
        return m_data.mid(at, length);
    }

    qsizetype size() const { return m_data.size(); }

private:
    // Held by reference, so the table has to outlive the reader.
    const QByteArray &m_data;
};

// A CFF INDEX: its entries and where the data after it begins.
struct Index
{
    QList<QByteArray> entries;
    // Position just past the INDEX, where the next structure of the table starts.
    qsizetype end = -1;
};

// Layout: a 2 byte count, a 1 byte offset size, count + 1 offsets, then the data. An empty INDEX
// is the count alone.
std::optional<Index> readIndex(const Reader &in, qsizetype at)
{
    const auto count = in.number(at, 2);
    if (!count)
        return std::nullopt;
    Index index;
    if (*count == 0) {
        index.end = at + 2;
        return index;
    }
    const auto offSize = in.number(at + 2, 1);
    if (!offSize || *offSize < 1 || *offSize > 4)
        return std::nullopt;
    const qsizetype offsets = at + 3;
    // Offsets count from 1, so the base lies one byte before the data. With at 4, two entries and
    // 1 byte offsets, the offsets start at 7, the base is 9 and offset 1 means byte 10.
    const qsizetype dataBase = offsets + qsizetype(*count + 1) * *offSize - 1;
    std::optional<quint32> previous = in.number(offsets, int(*offSize));
    for (quint32 i = 1; i <= *count; ++i) {
        const auto next = in.number(offsets + qsizetype(i) * *offSize, int(*offSize));
        // A falling offset would make the unsigned length below wrap around.
        if (!previous || !next || *next < *previous)
            return std::nullopt;
        index.entries.append(in.bytes(dataBase + *previous, *next - *previous));
        previous = next;
    }
    index.end = dataBase + *previous;
    // Offsets never fall, so the last one reaches furthest; this check also rejects an INDEX whose
    // entries came back empty for lying past the end.
    if (index.end > in.size())
        return std::nullopt;
    return index;
}

// The operators of a Top DICT this reading needs, with their last operand.
struct TopDict
{
    qint64 charset = 0; // 0: the ISOAdobe charset, 1 and 2: the expert ones
    qint64 charStrings = -1;
    bool cidKeyed = false;
};

// Operands come before their operator, so they are collected until an operator takes the last one
// and clears the list. Operators not listed here are skipped with their operands.
std::optional<TopDict> readTopDict(const QByteArray &dict)
{
    TopDict top;
    QList<qint64> operands;
    const Reader in(dict);
    qsizetype at = 0;
    while (at < dict.size()) {
        // The loop condition keeps the position inside the dict, so this read has a value.
        const quint32 b0 = *in.number(at, 1);
        if (b0 <= 21) {
            int op = int(b0);
            ++at;
            if (b0 == 12) {
                const auto b1 = in.number(at, 1);
                if (!b1)
                    return std::nullopt;
                // Two-byte operators start with 12 and are folded into one number: 12 30 becomes
                // 1230.
                op = 1200 + int(*b1);
                ++at;
            }
            const qint64 last = operands.isEmpty() ? 0 : operands.last();
            if (op == 15)
                top.charset = last;
            else if (op == 17)
                top.charStrings = last;
            else if (op == 1230) // ROS: glyphs are keyed by CID, not named
                top.cidKeyed = true;
            operands.clear();
        } else if (b0 >= 32 && b0 <= 246) {
            // One-byte integers: 32 is -107, 139 is 0 and 246 is 107.
            operands.append(qint64(b0) - 139);
            ++at;
        } else if (b0 >= 247 && b0 <= 254) {
            const auto b1 = in.number(at + 1, 1);
            if (!b1)
                return std::nullopt;
            // Two-byte integers continue that range: 247 0 is 108, and 254 255 is -(768 + 255 +
            // 108) = -1131.
            const qint64 magnitude = (qint64(b0 >= 251 ? b0 - 251 : b0 - 247) << 8) + *b1 + 108;
            operands.append(b0 >= 251 ? -magnitude : magnitude);
            at += 2;
        } else if (b0 == 28) {
            const auto v = in.number(at + 1, 2);
            if (!v)
                return std::nullopt;
            // The narrow cast restores the sign: 0xFFFF becomes -1.
            operands.append(qint16(quint16(*v)));
            at += 3;
        } else if (b0 == 29) {
            const auto v = in.number(at + 1, 4);
            if (!v)
                return std::nullopt;
            operands.append(qint32(*v));
            at += 5;
        } else if (b0 == 30) {
            // A real number: nibbles up to the one that ends it.
            ++at;
            bool ended = false;
            while (!ended && at < dict.size()) {
                const quint32 pair = *in.number(at++, 1);
                ended = (pair >> 4) == 0xf || (pair & 0xf) == 0xf;
            }
            if (!ended)
                return std::nullopt;
            // The value is dropped but its place is kept; the operators read here take integers.
            operands.append(0);
        } else {
            return std::nullopt;
        }
    }
    return top;
}

// The name of a letter's standard string (ids 34..59 and 66..91 are "A".."Z"
// and "a".."z"); other standard strings never name a letter.
QByteArray standardCffName(quint32 sid)
{
    // 34 + 31 is 65, "A", and 66 + 31 is 97, "a". Other ids get a placeholder such as "#17", which
    // namedAsLetter cannot match to a letter.
    if ((sid >= 34 && sid <= 59) || (sid >= 66 && sid <= 91))
        return QByteArray(1, char(sid + 31));
    return QByteArrayLiteral("#") + QByteArray::number(sid);
}

// Likewise for the standard Macintosh names: 36..61 and 68..93.
QByteArray standardMacName(quint32 index)
{
    if ((index >= 36 && index <= 61) || (index >= 68 && index <= 93))
        return QByteArray(1, char(index + 29));
    return QByteArrayLiteral("#") + QByteArray::number(index);
}

} // namespace

// Walks the header, then the name, Top DICT and string INDEXes, each found at the end of the one
// before. Charset and CharStrings are reached by offsets from the Top DICT, counted from the start
// of the table.
QList<QByteArray> namesFromCff(const QByteArray &cff)
{
    const Reader in(cff);
    const auto headerSize = in.number(2, 1);
    if (!headerSize)
        return {};
    const auto names = readIndex(in, *headerSize);
    if (!names)
        return {};
    const auto topDicts = readIndex(in, names->end);
    if (!topDicts || topDicts->entries.isEmpty())
        return {};
    const auto strings = readIndex(in, topDicts->end);
    if (!strings)
        return {};
    const auto top = readTopDict(topDicts->entries.first());
    // Without a CharStrings offset there is no glyph count, and the expert charsets are not
    // spelled out here.
    if (!top || top->cidKeyed || top->charStrings <= 0 || top->charset == 1 || top->charset == 2)
        return {};
    const auto charStrings = readIndex(in, top->charStrings);
    if (!charStrings || charStrings->entries.isEmpty())
        return {};
    const qsizetype glyphs = charStrings->entries.size();

    const auto nameOf = [&](quint32 sid) -> QByteArray {
        if (sid < quint32(kCffStandardStrings))
            return standardCffName(sid);
        // Id 391 is the font's first own string. An id past the last one gives an empty name,
        // which keeps later glyphs at their index.
        const qsizetype own = qsizetype(sid) - kCffStandardStrings;
        return own < strings->entries.size() ? strings->entries.at(own) : QByteArray();
    };

    // Charset data leaves out glyph 0, so its name is put in first and the list index equals the
    // glyph index.
    QList<QByteArray> result{QByteArrayLiteral(".notdef")};
    if (top->charset == 0) {
        // The ISOAdobe charset: glyph i has string id i.
        for (qsizetype gid = 1; gid < glyphs; ++gid)
            result.append(nameOf(quint32(gid)));
        return result;
    }
    const qsizetype at = top->charset;
    const auto format = in.number(at, 1);
    if (!format)
        return {};
    qsizetype cursor = at + 1;
    while (result.size() < glyphs) {
        if (*format == 0) {
            const auto sid = in.number(cursor, 2);
            if (!sid)
                return {};
            result.append(nameOf(*sid));
            cursor += 2;
        } else if (*format == 1 || *format == 2) {
            const int leftBytes = *format == 1 ? 1 : 2;
            const auto first = in.number(cursor, 2);
            const auto left = in.number(cursor + 2, leftBytes);
            if (!first || !left)
                return {};
            // A range names left + 1 glyphs: first 34 with left 25 covers ids 34 to 59, "A" to
            // "Z". The glyph count cuts off a range that runs too far.
            for (quint32 i = 0; i <= *left && result.size() < glyphs; ++i)
                result.append(nameOf(*first + i));
            cursor += 2 + leftBytes;
        } else {
            return {};
        }
    }
    return result;
}

// The header takes 32 bytes, the glyph count 2 more, and one 2 byte name index per glyph starts at
// 34.
QList<QByteArray> namesFromPost(const QByteArray &post)
{
    const Reader in(post);
    const auto version = in.number(0, 4);
    if (!version || *version != 0x00020000)
        return {};
    const auto glyphs = in.number(32, 2);
    if (!glyphs)
        return {};
    QList<quint32> indexes;
    indexes.reserve(*glyphs);
    for (quint32 i = 0; i < *glyphs; ++i) {
        const auto index = in.number(34 + qsizetype(i) * 2, 2);
        if (!index)
            return {};
        indexes.append(*index);
    }
    // The font's own names follow as Pascal strings, in index order.
    QList<QByteArray> own;
    qsizetype at = 34 + qsizetype(*glyphs) * 2;
    while (at < in.size()) {
        const auto length = *in.number(at, 1);
        const QByteArray name = in.bytes(at + 1, length);
        // Tells a string cut off by the end of the table from a genuine empty name.
        if (name.size() != qsizetype(length))
            return {};
        own.append(name);
        at += 1 + length;
    }
    QList<QByteArray> result;
    result.reserve(indexes.size());
    for (quint32 index : std::as_const(indexes)) {
        if (index < quint32(kMacStandardNames))
            result.append(standardMacName(index));
        else if (index - kMacStandardNames < quint32(own.size()))
            result.append(own.at(index - kMacStandardNames));
        else
            return {};
    }
    return result;
}

bool namedAsLetter(const QList<QByteArray> &names, quint32 glyph, QChar letter)
{
    if (names.isEmpty())
        return true;
    if (glyph >= quint32(names.size()))
        return false;
    const QByteArray &name = names.at(glyph);
    const QByteArray own(1, char(letter.unicode()));
    // The dot is required: "a.alt" is a variant of "a", while "alpha" is another glyph.
    if (name == own || name.startsWith(own + '.'))
        return true;
    // Names built from the code point: "uni0061", "u0061".
    const QByteArray hex = QByteArray::number(letter.unicode(), 16).toUpper().rightJustified(4, '0');
    return name == QByteArrayLiteral("uni") + hex || name == QByteArrayLiteral("u") + hex;
}

bool drawsLatinSample(const QRawFont &font)
{
    if (!font.isValid())
        return false;
    const QString sample = QString::fromLatin1(kSample);
    QList<QByteArray> names = namesFromCff(font.fontTable("CFF "));
    if (names.isEmpty())
        names = namesFromPost(font.fontTable("post"));
    for (const QChar letter : sample) {
        if (!letter.isLetter())
            continue;
        if (!font.supportsCharacter(letter))
            return false;
        const QList<quint32> glyphs = font.glyphIndexesForString(QString(letter));
        // Glyph 0 is the missing-glyph box, and a letter has to map to exactly one glyph for its
        // name to be looked up.
        if (glyphs.size() != 1 || glyphs.first() == 0 || !namedAsLetter(names, glyphs.first(), letter))
            return false;
    }
    return true;
}

} // namespace util::fonts::latin_glyphs
