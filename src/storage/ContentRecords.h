#pragma once

#include <QString>

#include <optional>

namespace storage {

// One browsable item as every list, grid, search result and favourite shows it.
struct ContentRow
{
    int num = 0;
    int categoryId = 0;
    QString categoryName;
    QString kind;
    int id = 0;
    int seriesId = 0;
    QString name;
    QString url;
    QString icon;
    QString epgChannelId;
    QString containerExtension;
    double rating = 0.0;
    qint64 added = 0;
    bool tvArchive = false;
    int tvArchiveDuration = 0;
    std::optional<QString> directSource;
};

// One row of the table "categories". Rows built for writing leave id at 0.
struct CategoryRow
{
    int id = 0;
    int xtreamId = 0;
    QString type;
    QString name;
    int sortIndex = 0;
};

// Order of a page of movies or series; live and M3U channels have a fixed order.
enum class ContentSort : int {
    Default = 0,
    AddedNewest = 1,
    AddedOldest = 2,
    RatingHigh = 3,
    RatingLow = 4,
    NameAsc = 5,
    NameDesc = 6,
};

} // namespace storage
