#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace storage {

// Stored rows of the four content tables. Fields follow the table columns in
// lower camel case; in the provider records every field but the key is
// optional and an unset field is written as NULL.

struct LiveStreamRow
{
    int streamId = 0;
    std::optional<int> num;
    std::optional<QString> name;
    std::optional<QString> streamType;
    std::optional<QString> streamIcon;
    std::optional<QString> epgChannelId;
    std::optional<qint64> added;
    std::optional<int> categoryId;
    std::optional<QString> categoryIdsJson;
    std::optional<QList<int>> categoryIds; // not stored; decides the category links
    std::optional<int> customSid;
    std::optional<int> tvArchive;
    std::optional<QString> directSource;
    std::optional<int> tvArchiveDuration;
};

struct VodStreamRow
{
    int streamId = 0;
    std::optional<int> num;
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> year;
    std::optional<QString> streamType;
    std::optional<QString> streamIcon;
    std::optional<double> rating;
    std::optional<double> rating5based;
    std::optional<qint64> added;
    std::optional<int> categoryId;
    std::optional<QString> categoryIdsJson;
    std::optional<QList<int>> categoryIds; // not stored
    std::optional<QString> containerExtension;
    std::optional<QString> customSid;
    std::optional<QString> directSource;
};

struct SeriesRow
{
    int seriesId = 0;
    std::optional<int> num;
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> year;
    std::optional<QString> streamType;
    std::optional<QString> cover;
    std::optional<QString> plot;
    std::optional<QString> cast;
    std::optional<QString> director;
    std::optional<QString> genre;
    std::optional<qint64> releaseDate;
    std::optional<qint64> lastModified;
    std::optional<double> rating;
    std::optional<double> rating5based;
    std::optional<QString> backdropPathsJson;
    std::optional<QString> youtubeTrailer;
    std::optional<int> episodeRunTime;
    std::optional<int> categoryId;
    std::optional<QList<int>> categoryIds; // not stored
};

// Plain values: 0 and empty texts mean "absent" and are written as NULL
// (except sortIndex and duration, which are always written).
struct M3uChannelRow
{
    int id = 0;
    int categoryId = 0;
    int sortIndex = 0;
    double duration = 0.0;
    QString name;
    QString url;
    QString kind;
    int seasonNumber = 0;
    int episodeNumber = 0;
    QString tvgId;
    QString tvgName;
    QString tvgLogo;
    QString tvgChno;
    QString tvgShift;
    QString tvgLanguage;
    QString tvgCountry;
    QString tvgUrl;
    QString groupTitle;
    QString extGrp;
    QString extrasJson;
    QString httpUserAgent;
    QString httpReferrer;
    QString httpCookie;
    QString httpHeadersJson;
    QString kodiPropsJson;
};

} // namespace storage
