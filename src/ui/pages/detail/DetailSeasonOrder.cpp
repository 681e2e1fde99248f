/*
 * Puts the season keys of an episode map, which a QHash yields in no fixed order, into the order
 * shown to the user: "2" comes before "10", which plain text order would reverse.
 */
#include "ui/pages/detail/DetailSeasonOrder.h"

#include <algorithm>

namespace xui::detail {

int seasonKeyNumber(const QString &key)
{
    bool ok = false;
    const int n = key.toInt(&ok, 10);
    return ok ? n : 0;
}

QStringList orderedSeasonKeys(const QHash<QString, QList<xtreamcodes::Episode>> &episodes)
{
    QStringList keys;
    keys.reserve(episodes.size());
    for (auto it = episodes.cbegin(); it != episodes.cend(); ++it) {
        if (!it.value().isEmpty())
            keys << it.key();
    }
    std::sort(keys.begin(), keys.end(), [](const QString &a, const QString &b) {
        const int na = seasonKeyNumber(a);
        const int nb = seasonKeyNumber(b);
        // "01" and "1" both give 1, so their text decides and "01" comes first. A key that is no
        // number counts as 0 and sorts among the lowest seasons.
        return na != nb ? na < nb : a < b;
    });
    return keys;
}

} // namespace xui::detail
