#pragma once

#include "storage/CatalogueRows.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace playlist {
struct Channel;
class AttributeList;
} // namespace playlist

namespace xtreamcodes {
struct LiveStreamItem;
struct VodItem;
struct SeriesItem;
} // namespace xtreamcodes

namespace storage {

// Compact JSON array of category ids, every id kept; unset for an unset or
// empty list.
std::optional<QString> categoryIdsToJson(const std::optional<QList<int>> &ids);

// Compact JSON object, members in ascending key order; empty for an empty map.
QString stringMapToJson(const QHash<QString, QString> &map);
// The same for the extra attributes of an M3U entry.
QString attributesToJson(const playlist::AttributeList &map);

// The text stored in m3u_channels.kind for a parsed entry's kind.
QString m3uKindText(int kind);

// Provider items to stored rows: every field copied set or unset, times in
// milliseconds since the epoch, the key 0 when the item had none.
LiveStreamRow toLiveRow(const xtreamcodes::LiveStreamItem &item);
VodStreamRow toVodRow(const xtreamcodes::VodItem &item);
SeriesRow toSeriesRow(const xtreamcodes::SeriesItem &item);

M3uChannelRow toM3uRow(int categoryId, int sortIndex, const playlist::Channel &channel);

} // namespace storage
