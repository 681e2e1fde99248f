/*
 * Makes a body readable as UTF-8 by re-encoding the bytes that break it. withRepairedUtf8 scans
 * for the first invalid byte and, with none found or another encoding declared, hands the body
 * back. Otherwise it copies the valid start in one piece and walks the rest sequence by sequence.
 * The scan and the walk both ask validSequenceLength, so they agree on what counts as invalid.
 */
#include "xtreamcodes/xmltv/Utf8Repair.h"

#include <cstring>

namespace xtreamcodes::xmltv_body {

// Reads p[0] unchecked, so p must lie before end.
int validSequenceLength(const unsigned char *p, const unsigned char *end)
{
    const unsigned char b = p[0];
    if (b < 0x80)
        return 1;
    const auto cont = [&](int i) { return p + i < end && (p[i] & 0xC0) == 0x80; };
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII characters, so two-byte leads start
    // at 0xC2.
    if (b >= 0xC2 && b <= 0xDF)
        return cont(1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        if (!cont(1) || !cont(2))
            return 0;
        if (b == 0xE0 && p[1] < 0xA0)
            return 0; // overlong
        if (b == 0xED && p[1] >= 0xA0)
            return 0; // surrogate
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3))
            return 0;
        if (b == 0xF0 && p[1] < 0x90)
            return 0; // overlong
        if (b == 0xF4 && p[1] >= 0x90)
            return 0; // above U+10FFFF
        return 4;
    }
    return 0;
}

namespace {

// Offset of the first invalid byte, or -1.
qsizetype firstInvalid(const QByteArray &body)
{
    const auto *begin = reinterpret_cast<const unsigned char *>(body.constData());
    const unsigned char *p = begin;
    const unsigned char *end = p + body.size();
    while (p < end) {
        // ASCII runs, eight bytes at a time.
        while (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            // The mask tests the top bit of all eight bytes at once, whatever the byte order. On a
            // hit p stays at the start of the word, and the sequence check below moves on from
            // there.
            if (word & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p >= end)
            break;
        const int n = validSequenceLength(p, end);
        if (n == 0)
            return p - begin;
        p += n;
    }
    return -1;
}

} // namespace

bool declaresOtherEncoding(const QByteArray &body)
{
    if (body.startsWith("\xFE\xFF") || body.startsWith("\xFF\xFE"))
        return true; // UTF-16 byte-order mark
    if (body.size() >= 2 && (body[0] == '\0' || body[1] == '\0'))
        return true; // UTF-16 or UTF-32 without a byte-order mark: "<" is a wide character
    if (!body.startsWith("<?xml"))
        return false;
    const qsizetype declEnd = body.indexOf("?>");
    // A declaration cut before its end counts as UTF-8, so a caller passing only the head must
    // include the closing mark.
    if (declEnd < 0)
        return false;
    const QByteArray declaration = body.left(declEnd).toLower();
    const qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return false;
    qsizetype q = at + 8;
    while (q < declaration.size() && declaration[q] != '"' && declaration[q] != '\'')
        ++q;
    if (q >= declaration.size())
        return false;
    const char quote = declaration[q];
    const qsizetype close = declaration.indexOf(quote, q + 1);
    const QByteArray name = declaration.mid(q + 1, close < 0 ? -1 : close - q - 1).trimmed();
    return name != "utf-8" && name != "utf8";
}

namespace {

// Windows-1252 for 0x80..0x9F (0 where the code page leaves a hole: kept as
// the Latin-1 control character), Latin-1 above.
char32_t windows1252(unsigned char b)
{
    static const char16_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (b >= 0x80 && b <= 0x9F && high[b - 0x80] != 0)
        return high[b - 0x80];
    return b;
}

// Three bytes are the longest form needed, as the code page table stays below U+10000. Byte 0x80
// becomes U+20AC and is written E2 82 AC.
void appendUtf8(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

} // namespace

void appendWindows1252AsUtf8(QByteArray &out, unsigned char byte)
{
    appendUtf8(out, windows1252(byte));
}

QByteArray withRepairedUtf8(const QByteArray &body)
{
    const qsizetype first = firstInvalid(body);
    if (first < 0 || declaresOtherEncoding(body))
        return body;

    QByteArray out;
    // A replaced byte grows to two or three, so a sixteenth is kept spare; beyond that the array
    // grows by itself.
    out.reserve(body.size() + body.size() / 16 + 16);
    out.append(body.constData(), first);
    const auto *p = reinterpret_cast<const unsigned char *>(body.constData()) + first;
    const auto *end = reinterpret_cast<const unsigned char *>(body.constData()) + body.size();
    while (p < end) {
        const int n = validSequenceLength(p, end);
        if (n > 0) {
            out.append(reinterpret_cast<const char *>(p), n);
            p += n;
        } else {
            appendWindows1252AsUtf8(out, *p);
            // Just one byte is passed over, because the next may begin a valid sequence: in E9 74
            // the first becomes C3 A9 and the t is copied unchanged.
            ++p;
        }
    }
    return out;
}

} // namespace xtreamcodes::xmltv_body
