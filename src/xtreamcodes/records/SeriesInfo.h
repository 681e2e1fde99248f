#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace xtreamcodes {

// One element of a series answer's "seasons".
struct Season
{
    std::optional<QDateTime> airDate;
    std::optional<int> episodeCount;
    std::optional<int> id;
    std::optional<QString> name;
    std::optional<QString> overview;
    std::optional<int> seasonNumber;
    std::optional<double> voteAverage;
    std::optional<QString> cover;
    std::optional<QString> coverBig;
};

// One episode of a season's list.
struct Episode
{
    // The episode's own "info" object; width and height come from its "video".
    struct Info
    {
        std::optional<int> tmdbId;
        std::optional<QDateTime> releaseDate;
        std::optional<QString> plot;
        std::optional<int> durationSecs;
        std::optional<QString> duration;
        std::optional<QString> movieImage;
        std::optional<int> bitrate;
        std::optional<double> rating;
        std::optional<int> season;
        std::optional<int> width;
        std::optional<int> height;
    };

    std::optional<int> id;
    std::optional<int> episodeNum;
    std::optional<QString> title;
    std::optional<QString> containerExtension;
    Info info;
    std::optional<QList<QString>> subtitles;
    std::optional<QString> customSid;
    std::optional<QDateTime> added;
    std::optional<int> season; // from the episode object, independent of info.season
    std::optional<QString> directSource;
};

// The details of one series (get_series_info).
struct SeriesInfo
{
    struct Info
    {
        std::optional<QString> name;
        std::optional<QString> title;
        std::optional<QString> year;
        std::optional<QString> cover;
        std::optional<QString> plot;
        std::optional<QString> cast;
        std::optional<QString> director;
        std::optional<QString> genre;
        std::optional<QDateTime> releaseDate;
        std::optional<QDateTime> lastModified;
        std::optional<double> rating;
        std::optional<double> rating5based;
        std::optional<QList<QString>> backdropPath;
        std::optional<QString> youtubeTrailer;
        std::optional<int> episodeRunTime;
        std::optional<int> categoryId;
        std::optional<QList<int>> categoryIds;
    };

    std::optional<QList<Season>> seasons; // always set by the mapper
    Info info;
    std::optional<QHash<QString, QList<Episode>>> episodes; // season key as sent -> episodes
};

} // namespace xtreamcodes
