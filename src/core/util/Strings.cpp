/*
 * Joins only parts that still hold text after trimming, so dropped ones leave no doubled
 * separator: "a", " " and "b" give "a, b" with ", ".
 */
#include "core/util/Strings.h"

#include <QStringList>

namespace strings {

QString joinNonEmpty(std::initializer_list<QString> parts, const QString &separator)
{
    QStringList kept;
    for (const QString &part : parts) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            kept << trimmed;
    }
    return kept.join(separator);
}

} // namespace strings
