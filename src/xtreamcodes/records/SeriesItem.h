/*
 * Value record for one series of the list answer, filled field by field in SeriesMapper::item.
 * Every member is optional, so a default-constructed record holds no values and a reader must test
 * a member before using it.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace xtreamcodes {

// One element of the series list (get_series).
struct SeriesItem
{
    std::optional<int> num;
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> year;
    std::optional<QString> streamType;
    std::optional<int> seriesId;
    std::optional<QString> cover;
    std::optional<QString> plot;
    std::optional<QString> cast;
    std::optional<QString> director;
    std::optional<QString> genre;
    std::optional<QDateTime> releaseDate; // "release_date", "releaseDate" or "releasedate"
    std::optional<QDateTime> lastModified;
    std::optional<double> rating;
    std::optional<double> rating5based;
    std::optional<QList<QString>> backdropPath;
    std::optional<QString> youtubeTrailer;
    std::optional<int> episodeRunTime;
    // Read from its own key, apart from categoryIds; neither one is derived from the other.
    std::optional<int> categoryId;
    std::optional<QList<int>> categoryIds;
};

} // namespace xtreamcodes
