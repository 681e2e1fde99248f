#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace xtreamcodes {

// One element of the movie list (get_vod_streams).
struct VodItem
{
    std::optional<int> streamId;
    std::optional<int> num;
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> year; // text, as providers send "2019" or "2019-2020"
    std::optional<QString> streamType;
    std::optional<QString> streamIcon;
    std::optional<double> rating;
    std::optional<double> rating5based;
    std::optional<QDateTime> added;
    std::optional<int> categoryId;
    std::optional<QList<int>> categoryIds;
    std::optional<QString> containerExtension;
    std::optional<QString> customSid; // text here, an int in the live record
    std::optional<QString> directSource;
};

} // namespace xtreamcodes
