/*
 * Value record for the movie details, filled by VodMapper::infoFromMap. The descriptive fields and
 * the stream fields come from two separate JSON objects and are stored apart, so a value that
 * occurs in both, such as the name, is not merged. The members of both blocks are optional and
 * have to be tested before use.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace xtreamcodes {

// The details of one movie (get_vod_info), in its two blocks.
struct VodInfo
{
    // The descriptive block "info".
    struct Info
    {
        std::optional<QString> kinopoiskUrl;
        std::optional<int> tmdbId;
        std::optional<QString> name;
        std::optional<QString> oName;
        std::optional<QString> coverBig;
        std::optional<QString> movieImage;
        std::optional<QDateTime> releaseDate; // "release_date", "releaseDate" or "releasedate"
        std::optional<int> episodeRunTime;
        std::optional<QString> youtubeTrailer;
        std::optional<QString> director;
        // Read from its own key, as cast is; neither fills in for the other.
        std::optional<QString> actors;
        std::optional<QString> cast;
        std::optional<QString> description;
        std::optional<QString> plot;
        std::optional<QString> age;
        std::optional<QString> mpaaRating;
        std::optional<int> ratingCountKinopoisk;
        std::optional<QString> country;
        std::optional<QString> genre;
        std::optional<QList<QString>> backdropPath;
        std::optional<int> durationSecs;
        // Text as sent, not computed from durationSecs.
        std::optional<QString> duration;
        std::optional<int> bitrate;
        std::optional<double> rating;
        std::optional<QList<QString>> subtitles;
    };

    // The stream block "movie_data".
    struct MovieData
    {
        std::optional<int> streamId;
        std::optional<QString> name;
        std::optional<QString> title;
        std::optional<QString> year;
        std::optional<QDateTime> added;
        std::optional<int> categoryId;
        std::optional<QList<int>> categoryIds;
        std::optional<QString> containerExtension;
        std::optional<QString> customSid;
        std::optional<QString> directSource;
    };

    // The blocks themselves are not optional, so what was received can only be seen field by
    // field.
    Info info;
    MovieData movieData;
};

} // namespace xtreamcodes
