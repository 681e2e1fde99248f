#include "storage/NaturalOrder.h"

namespace storage {

namespace {

// Marks the start of a digit run in a key. It is the code of '0', so against
// any other character (never a digit) it compares like the run's first digit.
constexpr char32_t kDigitRun = U'0';
// Length of a run's significant digits, stored beyond the Unicode range; it is
// only ever compared with another run's length.
constexpr char32_t kLengthBase = 0x110000;

int sign(int v)
{
    return (v > 0) - (v < 0);
}

bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Appends one key unit in the UTF-8 scheme extended to 31 bits: the byte
// order of encoded sequences is the numeric order of the units, and ASCII
// takes one byte, so keys stay short and compare with memcmp.
inline void put(std::string &to, char32_t unit)
{
    if (unit < 0x80) {
        to.push_back(char(unit));
    } else if (unit < 0x800) {
        to.push_back(char(0xC0 | (unit >> 6)));
        to.push_back(char(0x80 | (unit & 0x3F)));
    } else if (unit < 0x10000) {
        to.push_back(char(0xE0 | (unit >> 12)));
        to.push_back(char(0x80 | ((unit >> 6) & 0x3F)));
        to.push_back(char(0x80 | (unit & 0x3F)));
    } else if (unit < 0x200000) {
        to.push_back(char(0xF0 | (unit >> 18)));
        to.push_back(char(0x80 | ((unit >> 12) & 0x3F)));
        to.push_back(char(0x80 | ((unit >> 6) & 0x3F)));
        to.push_back(char(0x80 | (unit & 0x3F)));
    } else if (unit < 0x4000000) {
        to.push_back(char(0xF8 | (unit >> 24)));
        to.push_back(char(0x80 | ((unit >> 18) & 0x3F)));
        to.push_back(char(0x80 | ((unit >> 12) & 0x3F)));
        to.push_back(char(0x80 | ((unit >> 6) & 0x3F)));
        to.push_back(char(0x80 | (unit & 0x3F)));
    } else {
        to.push_back(char(0xFC | ((unit >> 30) & 0x01)));
        to.push_back(char(0x80 | ((unit >> 24) & 0x3F)));
        to.push_back(char(0x80 | ((unit >> 18) & 0x3F)));
        to.push_back(char(0x80 | ((unit >> 12) & 0x3F)));
        to.push_back(char(0x80 | ((unit >> 6) & 0x3F)));
        to.push_back(char(0x80 | (unit & 0x3F)));
    }
}

char32_t clampedUnit(qsizetype value)
{
    return value > 0x7FFFFFFF - qsizetype(kLengthBase) ? char32_t(0x7FFFFFFF) : char32_t(value);
}

} // namespace

void appendNaturalSortKey(const QString &text, std::string &bytes)
{
    // The case-folded code points with each digit run as its marker, its
    // length and its significant digits; then a zero unit (below every other
    // unit) and the leading-zero counts of the runs, which only break ties
    // between equal keys.
    const qsizetype n = text.size();
    const QChar *chars = text.constData();
    std::string zeros;
    qsizetype i = 0;
    while (i < n) {
        const char16_t u = chars[i].unicode();
        if (u < 128 && !isAsciiDigit(u)) {
            bytes.push_back(char(u >= u'A' && u <= u'Z' ? u + 32 : u));
            ++i;
            continue;
        }
        const QChar c = chars[i];
        const bool digit = u < 128 ? true : c.isDigit();
        if (digit) {
            qsizetype zeroCount = 0;
            while (i < n && chars[i].isDigit() && chars[i].digitValue() == 0) {
                ++zeroCount;
                ++i;
            }
            const qsizetype start = i;
            while (i < n && chars[i].isDigit())
                ++i;
            put(bytes, kDigitRun);
            put(bytes, kLengthBase + clampedUnit(i - start));
            for (qsizetype k = start; k < i; ++k)
                bytes.push_back(char('0' + chars[k].digitValue()));
            put(zeros, clampedUnit(zeroCount));
            continue;
        }
        char32_t ucs = u;
        if (c.isHighSurrogate() && i + 1 < n && chars[i + 1].isLowSurrogate()) {
            ucs = QChar::surrogateToUcs4(c, chars[i + 1]);
            i += 2;
        } else {
            ++i;
        }
        put(bytes, QChar::toCaseFolded(ucs));
    }
    bytes.push_back('\0');
    bytes += zeros;
}

NaturalSortKey naturalSortKey(const QString &text)
{
    NaturalSortKey out;
    out.bytes.reserve(size_t(text.size()) + 8);
    appendNaturalSortKey(text, out.bytes);
    return out;
}

int naturalCompare(const QString &a, const QString &b)
{
    if (const int c = naturalSortKey(a).bytes.compare(naturalSortKey(b).bytes))
        return sign(c);
    return sign(QString::compare(a, b, Qt::CaseSensitive));
}

} // namespace storage
