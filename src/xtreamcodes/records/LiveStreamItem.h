/*
 * Plain data for one live channel, filled by LiveStreamMapper. Every field is optional, so an
 * empty one means that no usable value was read, which differs from zero or an empty list.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace xtreamcodes {

// One element of the live channel list.
struct LiveStreamItem
{
    std::optional<int> num;
    std::optional<QString> name;
    std::optional<QString> streamType;
    std::optional<int> streamId;
    std::optional<QString> streamIcon;
    std::optional<QString> epgChannelId;
    std::optional<QDateTime> added;
    std::optional<int> customSid;
    std::optional<int> tvArchive;
    std::optional<QString> directSource;
    std::optional<int> tvArchiveDuration;
    std::optional<int> categoryId;
    std::optional<QList<int>> categoryIds;
};

} // namespace xtreamcodes
