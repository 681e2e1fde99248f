/*
 * Reads the limit from QSettings afresh on each call; a value that is no integer gives the
 * default.
 */
#include "ui/pages/browse/SearchResultLimit.h"

#include <QSettings>

namespace xui {

int searchResultLimit()
{
    bool ok = false;
    const int value =
        QSettings().value(QLatin1String(kSearchResultLimitKey), kDefaultSearchResultLimit).toInt(&ok);
    return ok ? value : kDefaultSearchResultLimit;
}

} // namespace xui
