/*
 * Turns provider items and parsed M3U entries into the row structs of the storage layer. Provider
 * fields stay optional all the way, so an unset one remains unset in the row, while M3U rows hold
 * plain values. Lists and maps become compact JSON texts through the helpers at the top, and dates
 * go through msecsOf(). The functions keep no state between calls and only build values; writing
 * the rows is left to the caller.
 */
#include "storage/CatalogueConverters.h"

#include "core/m3u/AttributeList.h"
#include "core/m3u/Channel.h"
#include "xtreamcodes/records/LiveStreamItem.h"
#include "xtreamcodes/records/SeriesItem.h"
#include "xtreamcodes/records/VodItem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace storage {

// The ids keep their order and duplicates: 7, 3, 7 becomes [7,3,7].
std::optional<QString> categoryIdsToJson(const std::optional<QList<int>> &ids)
{
    if (!ids || ids->isEmpty())
        return std::nullopt;
    QJsonArray array;
    for (int id : *ids)
        array.append(id);
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString stringMapToJson(const QHash<QString, QString> &map)
{
    // An empty map gives a null text rather than {}, so the row's field counts as absent.
    if (map.isEmpty())
        return QString();
    // QJsonObject keeps its members sorted by key.
    QJsonObject object;
    // QHash iterates in no fixed order; the sorted object makes equal maps give the same text.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString attributesToJson(const playlist::AttributeList &map)
{
    if (map.isEmpty())
        return QString();
    QJsonObject object;
    // insert() replaces a member of the same name, so of a repeated name the value visited last
    // would remain.
    map.forEach([&object](const QString &name, const QString &value) { object.insert(name, value); });
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Numbers outside 1 to 4, 0 included, give "unknown" instead of failing, so the text is never
// empty.
QString m3uKindText(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("live");
    case 2:
        return QStringLiteral("movie");
    case 3:
        return QStringLiteral("series");
    case 4:
        return QStringLiteral("radio");
    default:
        return QStringLiteral("unknown");
    }
}

namespace {

// An invalid date counts as unset, since its millisecond count would mean nothing. One minute
// after the epoch gives 60000.
std::optional<qint64> msecsOf(const std::optional<QDateTime> &when)
{
    if (!when || !when->isValid())
        return std::nullopt;
    return when->toMSecsSinceEpoch();
}

} // namespace

LiveStreamRow toLiveRow(const xtreamcodes::LiveStreamItem &item)
{
    LiveStreamRow row;
    // Items without an id all get the key 0, so they cannot be told apart by key.
    row.streamId = item.streamId.value_or(0);
    row.num = item.num;
    row.name = item.name;
    row.streamType = item.streamType;
    row.streamIcon = item.streamIcon;
    row.epgChannelId = item.epgChannelId;
    row.added = msecsOf(item.added);
    row.categoryId = item.categoryId;
    row.categoryIds = item.categoryIds;
    // An empty list leaves the JSON unset, but categoryIds above still tells an empty list from an
    // unset one.
    row.categoryIdsJson = categoryIdsToJson(item.categoryIds);
    row.customSid = item.customSid;
    row.tvArchive = item.tvArchive;
    row.directSource = item.directSource;
    row.tvArchiveDuration = item.tvArchiveDuration;
    return row;
}

VodStreamRow toVodRow(const xtreamcodes::VodItem &item)
{
    VodStreamRow row;
    row.streamId = item.streamId.value_or(0);
    row.num = item.num;
    row.name = item.name;
    row.title = item.title;
    row.year = item.year;
    row.streamType = item.streamType;
    row.streamIcon = item.streamIcon;
    row.rating = item.rating;
    row.rating5based = item.rating5based;
    row.added = msecsOf(item.added);
    row.categoryId = item.categoryId;
    row.categoryIds = item.categoryIds;
    row.categoryIdsJson = categoryIdsToJson(item.categoryIds);
    row.containerExtension = item.containerExtension;
    row.customSid = item.customSid;
    row.directSource = item.directSource;
    return row;
}

SeriesRow toSeriesRow(const xtreamcodes::SeriesItem &item)
{
    SeriesRow row;
    row.seriesId = item.seriesId.value_or(0);
    row.num = item.num;
    row.name = item.name;
    row.title = item.title;
    row.year = item.year;
    row.streamType = item.streamType;
    row.cover = item.cover;
    row.plot = item.plot;
    row.cast = item.cast;
    row.director = item.director;
    row.genre = item.genre;
    row.releaseDate = msecsOf(item.releaseDate);
    row.lastModified = msecsOf(item.lastModified);
    row.rating = item.rating;
    row.rating5based = item.rating5based;
    // Unset and empty lists both leave backdropPathsJson unset, so no empty array is stored.
    if (item.backdropPath && !item.backdropPath->isEmpty()) {
        QJsonArray array;
        for (const QString &path : *item.backdropPath)
            array.append(path);
        row.backdropPathsJson = QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
    }
    row.youtubeTrailer = item.youtubeTrailer;
    row.episodeRunTime = item.episodeRunTime;
    row.categoryId = item.categoryId;
    // Unlike the live and movie rows, SeriesRow has no JSON field for the ids; the list alone
    // carries them.
    row.categoryIds = item.categoryIds;
    return row;
}

M3uChannelRow toM3uRow(int categoryId, int sortIndex, const playlist::Channel &ch)
{
    M3uChannelRow row;
    // 0 marks the id as absent; the entry has no stored id at this point.
    row.id = 0;
    row.categoryId = categoryId;
    row.sortIndex = sortIndex;
    row.duration = ch.duration;
    row.name = ch.title;
    row.url = ch.url;
    // The parser's number becomes its stored text here, so an unrecognised kind still yields a
    // row, marked "unknown".
    row.kind = m3uKindText(ch.kind);
    row.seasonNumber = ch.seasonNumber;
    row.episodeNumber = ch.episodeNumber;
    row.tvgId = ch.tvgId;
    row.tvgName = ch.tvgName;
    row.tvgLogo = ch.tvgLogo;
    row.tvgChno = ch.tvgChno;
    row.tvgShift = ch.tvgShift;
    row.tvgLanguage = ch.tvgLanguage;
    row.tvgCountry = ch.tvgCountry;
    row.tvgUrl = ch.tvgUrl;
    row.groupTitle = ch.groupTitle;
    row.extGrp = ch.extGrp;
    // The extras, headers and properties each become one JSON text, null when there are none,
    // which the row treats as absent.
    row.extrasJson = attributesToJson(ch.extras);
    row.httpUserAgent = ch.httpUserAgent;
    row.httpReferrer = ch.httpReferrer;
    row.httpCookie = ch.httpCookie;
    row.httpHeadersJson = stringMapToJson(ch.httpHeaders);
    row.kodiPropsJson = stringMapToJson(ch.kodiProps);
    return row;
}

} // namespace storage
