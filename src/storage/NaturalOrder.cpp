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
    NaturalSortKey out;
    out.key.reserve(size_t(text.size()) + 4);
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        const bool digit = c.unicode() < 128 ? isAsciiDigit(c.unicode()) : c.isDigit();
        if (digit) {
            qsizetype zeros = 0;
            while (i < n && text.at(i).isDigit() && text.at(i).digitValue() == 0) {
                ++zeros;
                ++i;
            }
            qsizetype start = i;
            while (i < n && text.at(i).isDigit())
                ++i;
            out.key.push_back(kDigitRun);
            out.key.push_back(kLengthBase + char32_t(i - start));
            for (qsizetype k = start; k < i; ++k)
                out.key.push_back(char32_t(U'0' + text.at(k).digitValue()));
            out.zeros.push_back(char32_t(zeros));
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
            out.key.push_back(ucs >= U'A' && ucs <= U'Z' ? ucs + 32 : ucs);
        else
            out.key.push_back(QChar::toCaseFolded(ucs));
    }
    return out;
}

int naturalCompare(const QString &a, const QString &b)
{
    const NaturalSortKey ka = naturalSortKey(a);
    const NaturalSortKey kb = naturalSortKey(b);
    if (const int c = ka.key.compare(kb.key))
        return sign(c);
    if (const int c = ka.zeros.compare(kb.zeros))
        return sign(c);
    return sign(QString::compare(a, b, Qt::CaseSensitive));
}

} // namespace storage
