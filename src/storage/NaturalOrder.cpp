#include "storage/NaturalOrder.h"

namespace storage {

namespace {

int sign(int v)
{
    return (v > 0) - (v < 0);
}

} // namespace

int naturalCompare(const QString &a, const QString &b)
{
    const qsizetype na = a.size();
    const qsizetype nb = b.size();
    qsizetype i = 0;
    qsizetype j = 0;
    int zeroTieBreak = 0; // the first difference in leading zeros, used last

    while (i < na && j < nb) {
        const QChar ca = a.at(i);
        const QChar cb = b.at(j);
        if (ca.isDigit() && cb.isDigit()) {
            // Skip leading zeros, then the longer run of significant digits is
            // the larger number; equal lengths compare digit by digit.
            qsizetype za = i;
            while (za < na && a.at(za).isDigit() && a.at(za).digitValue() == 0)
                ++za;
            qsizetype zb = j;
            while (zb < nb && b.at(zb).isDigit() && b.at(zb).digitValue() == 0)
                ++zb;
            qsizetype ea = za;
            while (ea < na && a.at(ea).isDigit())
                ++ea;
            qsizetype eb = zb;
            while (eb < nb && b.at(eb).isDigit())
                ++eb;
            const qsizetype lenA = ea - za;
            const qsizetype lenB = eb - zb;
            if (lenA != lenB)
                return lenA < lenB ? -1 : 1;
            for (qsizetype k = 0; k < lenA; ++k) {
                const int da = a.at(za + k).digitValue();
                const int db = b.at(zb + k).digitValue();
                if (da != db)
                    return da < db ? -1 : 1;
            }
            if (zeroTieBreak == 0 && (za - i) != (zb - j))
                zeroTieBreak = (za - i) < (zb - j) ? -1 : 1;
            i = ea;
            j = eb;
            continue;
        }
        // Compare one character case-folded; surrogate pairs fold as a whole.
        const uint ua =
            (ca.isHighSurrogate() && i + 1 < na) ? QChar::surrogateToUcs4(ca, a.at(i + 1)) : ca.unicode();
        const uint ub =
            (cb.isHighSurrogate() && j + 1 < nb) ? QChar::surrogateToUcs4(cb, b.at(j + 1)) : cb.unicode();
        const uint fa = QChar::toCaseFolded(ua);
        const uint fb = QChar::toCaseFolded(ub);
        if (fa != fb)
            return fa < fb ? -1 : 1;
        i += ua > 0xFFFF ? 2 : 1;
        j += ub > 0xFFFF ? 2 : 1;
    }
    if (i < na || j < nb)
        return i < na ? 1 : -1; // the shorter name first
    if (zeroTieBreak != 0)
        return zeroTieBreak;
    return sign(QString::compare(a, b, Qt::CaseSensitive));
}

} // namespace storage
