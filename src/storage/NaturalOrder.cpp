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

} // namespace

NaturalSortKey naturalSortKey(const QString &text)
{
    // Code points as big-endian 4-byte units, so that byte order is code-point
    // order; then a zero unit (below every key unit) and the leading-zero
    // counts of the digit runs, which only break ties between equal keys.
    NaturalSortKey out;
    std::string &bytes = out.bytes;
    bytes.reserve(size_t(text.size()) * 4 + 8);
    std::string zeros;
    const auto put = [](std::string &to, char32_t unit) {
        to.push_back(char((unit >> 24) & 0xFF));
        to.push_back(char((unit >> 16) & 0xFF));
        to.push_back(char((unit >> 8) & 0xFF));
        to.push_back(char(unit & 0xFF));
    };
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        const bool digit = c.unicode() < 128 ? isAsciiDigit(c.unicode()) : c.isDigit();
        if (digit) {
            qsizetype zeroCount = 0;
            while (i < n && text.at(i).isDigit() && text.at(i).digitValue() == 0) {
                ++zeroCount;
                ++i;
            }
            const qsizetype start = i;
            while (i < n && text.at(i).isDigit())
                ++i;
            put(bytes, kDigitRun);
            put(bytes, kLengthBase + char32_t(i - start));
            for (qsizetype k = start; k < i; ++k)
                put(bytes, char32_t(U'0' + text.at(k).digitValue()));
            put(zeros, char32_t(zeroCount));
            continue;
        }
        char32_t ucs = c.unicode();
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            ucs = QChar::surrogateToUcs4(c, text.at(i + 1));
            i += 2;
        } else {
            ++i;
        }
        if (ucs < 128)
            put(bytes, ucs >= U'A' && ucs <= U'Z' ? ucs + 32 : ucs);
        else
            put(bytes, QChar::toCaseFolded(ucs));
    }
    put(bytes, 0);
    bytes += zeros;
    return out;
}

int naturalCompare(const QString &a, const QString &b)
{
    if (const int c = naturalSortKey(a).bytes.compare(naturalSortKey(b).bytes))
        return sign(c);
    return sign(QString::compare(a, b, Qt::CaseSensitive));
}

} // namespace storage
