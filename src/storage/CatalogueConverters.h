#pragma once

#include "storage/CatalogueRows.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace playlist {
struct Channel;
}

namespace storage {

// Compact JSON array of category ids, every id kept; unset for an unset or
// empty list.
std::optional<QString> categoryIdsToJson(const std::optional<QList<int>> &ids);

// Compact JSON object, members in ascending key order; empty for an empty map.
QString stringMapToJson(const QHash<QString, QString> &map);

// The text stored in m3u_channels.kind for a parsed entry's kind.
QString m3uKindText(int kind);

M3uChannelRow toM3uRow(int categoryId, int sortIndex, const playlist::Channel &channel);

} // namespace storage
