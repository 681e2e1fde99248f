#include "storage/CatalogueConverters.h"

#include "session/m3u/Channel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace storage {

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
    if (map.isEmpty())
        return QString();
    // QJsonObject keeps its members sorted by key.
    QJsonObject object;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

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

M3uChannelRow toM3uRow(int categoryId, int sortIndex, const playlist::Channel &ch)
{
    M3uChannelRow row;
    row.id = 0;
    row.categoryId = categoryId;
    row.sortIndex = sortIndex;
    row.duration = ch.duration;
    row.name = ch.title;
    row.url = ch.url;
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
    row.extrasJson = stringMapToJson(ch.extras);
    row.httpUserAgent = ch.httpUserAgent;
    row.httpReferrer = ch.httpReferrer;
    row.httpCookie = ch.httpCookie;
    row.httpHeadersJson = stringMapToJson(ch.httpHeaders);
    row.kodiPropsJson = stringMapToJson(ch.kodiProps);
    return row;
}

} // namespace storage
