#include "storage/FoldName.h"

#include <QChar>

namespace storage {

namespace {

// Letters that canonical decomposition leaves alone (or splits differently
// from what users type) and that search should treat as plain Latin letters.
const char16_t *replacementFor(char16_t unit)
{
    switch (unit) {
    case 0x00C6:
    case 0x00E6:
        return u"ae";
    case 0x00C7:
    case 0x00E7:
        return u"c";
    case 0x00D1:
    case 0x00F1:
        return u"n";
    case 0x00D6:
    case 0x00D8:
    case 0x00F6:
    case 0x00F8:
        return u"o";
    case 0x00DC:
    case 0x00FC:
        return u"u";
    case 0x00DF:
        return u"ss";
    case 0x0110:
    case 0x0111:
        return u"d";
    case 0x011E:
    case 0x011F:
        return u"g";
    case 0x0130:
    case 0x0131:
        return u"i";
    case 0x0141:
    case 0x0142:
        return u"l";
    case 0x0152:
    case 0x0153:
        return u"oe";
    case 0x015E:
    case 0x015F:
        return u"s";
    case 0x0401:
        return u"\u0415";
    case 0x0451:
        return u"\u0435";
    default:
        return nullptr;
    }
}

bool isMark(QChar c)
{
    const auto cat = c.category();
    return cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining ||
           cat == QChar::Mark_Enclosing;
}

} // namespace

QString foldName(const QString &text)
{
    // Never a null string: a folded empty name is stored as '' rather than NULL.
    if (text.isEmpty())
        return QStringLiteral("");

    QString mapped;
    mapped.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (const char16_t *rep = replacementFor(c.unicode()))
            mapped.append(QString::fromUtf16(rep));
        else
            mapped.append(c);
    }

    const QString decomposed = mapped.normalized(QString::NormalizationForm_D);
    QString stripped;
    stripped.reserve(decomposed.size());
    // Per code unit on purpose: the two halves of a surrogate pair are
    // category Cs and therefore always kept.
    for (const QChar c : decomposed) {
        if (!isMark(c))
            stripped.append(c);
    }
    const QString folded = stripped.toLower();
    return folded.isNull() ? QStringLiteral("") : folded;
}

} // namespace storage
