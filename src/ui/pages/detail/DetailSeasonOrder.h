#pragma once

#include "xtreamcodes/records/SeriesInfo.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace xui::detail {

// A season key's number: its base-10 integer value, 0 when it is not one.
int seasonKeyNumber(const QString &key);

// The keys whose episode list is not empty, ascending by their number; keys
// of equal number keep the order of their text (so the result is stable).
QStringList orderedSeasonKeys(const QHash<QString, QList<xtreamcodes::Episode>> &episodes);

} // namespace xui::detail
