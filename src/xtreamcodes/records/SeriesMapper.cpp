/*
 * Turns the JSON objects of series answers into SeriesItem, Episode and SeriesInfo records. The
 * list entry points pass each object to item, while infoFromMap walks the seasons, info and
 * episodes branches in turn and uses episode for the innermost objects. Every read receives the
 * caller's ParseContext together with a JsonPath for the object being read, so object and path
 * must move down a level together. Nothing is kept between calls; the context is the only state
 * that the steps share.
 */
#include "xtreamcodes/records/SeriesMapper.h"

#include "xtreamcodes/parse/FieldAliases.h"
#include "xtreamcodes/parse/ResponseNormalizer.h"
#include "xtreamcodes/parse/ValueParser.h"
#include "xtreamcodes/records/MapEach.h"

namespace xtreamcodes {

using VP = ValueParser;

namespace {

// Returns the raw JSON value, not a date. Each caller converts it with asDateTimeUtc under a path
// ending in "releaseDate", whichever alias supplied the value.
QJsonValue releaseDateOf(const QJsonObject &o, ParseContext &context, const JsonPath &path)
{
    return FieldAliases::resolve(o, FieldAliases::releaseDateAliases(), context, path);
}

} // namespace

// Shared by itemFromMap and itemsFromList, so a single object and a list element follow the same
// rules. There is no early return: a record comes back whatever the fields hold.
SeriesItem SeriesMapper::item(const QJsonObject &o, ParseContext &context, const JsonPath &path)
{
    // The alias lookup gets the path of the whole object, because the key that holds the date is
    // not known yet; the conversion further down gets the path of the field.
    const QJsonValue releaseDate = releaseDateOf(o, context, path);
    SeriesItem s;
    s.num = VP::readInt(o, u"num", context, path);
    s.name = VP::readText(o, u"name", kMaxNameLength, context, path);
    s.title = VP::readText(o, u"title", kMaxNameLength, context, path);
    s.year = VP::readText(o, u"year", kMaxShortTextLength, context, path);
    s.streamType = VP::readText(o, u"stream_type", kMaxShortTextLength, context, path);
    // The record's own id goes through readOwnId and the category it points to through
    // readIdReference; other whole numbers use readInt. Keep to that split when adding a field.
    s.seriesId = VP::readOwnId(o, u"series_id", context, path);
    s.cover = VP::readWhole(o, u"cover", kMaxAddressLength, context, path);
    s.plot = VP::readText(o, u"plot", kMaxPlotLength, context, path);
    s.cast = VP::readText(o, u"cast", kMaxPlotLength, context, path);
    s.director = VP::readText(o, u"director", kMaxPlotLength, context, path);
    s.genre = VP::readText(o, u"genre", kMaxPlotLength, context, path);
    s.releaseDate = VP::asDateTimeUtc(releaseDate, context, JsonPath(path, u"releaseDate"));
    s.lastModified = VP::readDateTimeUtc(o, u"last_modified", context, path);
    s.rating = VP::readDouble(o, u"rating", context, path);
    s.rating5based = VP::readDouble(o, u"rating_5based", context, path);
    s.backdropPath = VP::readWholeList(o, u"backdrop_path", kMaxAddressLength, context, path);
    s.youtubeTrailer = VP::readWhole(o, u"youtube_trailer", kMaxAddressLength, context, path);
    s.episodeRunTime = VP::readInt(o, u"episode_run_time", context, path);
    s.categoryId = VP::readIdReference(o, u"category_id", context, path);
    s.categoryIds = VP::readIntList(o, u"category_ids", context, path);
    return s;
}

// Wraps the path text once, so that every field path made in item starts from it.
SeriesItem SeriesMapper::itemFromMap(const QJsonObject &object, ParseContext &context, const QString &path)
{
    return item(object, context, JsonPath(path));
}

// mapEach takes the path as text and calls item for the objects. item is private, but a member may
// still hand its address out.
QList<SeriesItem> SeriesMapper::itemsFromList(const QList<QJsonObject> &objects, ParseContext &context,
                                              const QString &path)
{
    return mapEach(objects, context, path, &item);
}

// Maps one element of a season's list for infoFromMap. Two levels are read side by side: o goes
// with path, the nested info object with ip. Swapping a pair would file a value under the wrong
// place.
Episode SeriesMapper::episode(const QJsonObject &o, ParseContext &context, const JsonPath &path)
{
    const JsonPath ip(path, u"info");
    // If asMap yields no object, an empty one stands in, so the reads below need no branch of
    // their own and simply find no keys.
    const QJsonObject info = VP::asMap(o.value(u"info"), context, ip).value_or(QJsonObject());

    Episode e;
    e.id = VP::readInt(o, u"id", context, path);
    e.episodeNum = VP::readInt(o, u"episode_num", context, path);
    e.title = VP::readText(o, u"title", kMaxNameLength, context, path);
    e.containerExtension = VP::readWhole(o, u"container_extension", kMaxExtensionLength, context, path);

    const QJsonValue releaseDate = releaseDateOf(info, context, ip);
    // A reference into e, so these assignments fill the record that is returned.
    Episode::Info &i = e.info;
    i.tmdbId = VP::readInt(info, u"tmdb_id", context, ip);
    i.releaseDate = VP::asDateTimeUtc(releaseDate, context, JsonPath(ip, u"releaseDate"));
    i.plot = VP::readText(info, u"plot", kMaxPlotLength, context, ip);
    i.durationSecs = VP::readInt(info, u"duration_secs", context, ip);
    i.duration = VP::readText(info, u"duration", kMaxShortTextLength, context, ip);
    i.movieImage = VP::readWhole(info, u"movie_image", kMaxAddressLength, context, ip);
    i.bitrate = VP::readInt(info, u"bitrate", context, ip);
    i.rating = VP::readDouble(info, u"rating", context, ip);
    i.season = VP::readInt(info, u"season", context, ip);
    const JsonPath vp(ip, u"video");
    // No empty object stands in here: without a video object the two reads are skipped, and width
    // and height stay unset.
    if (const std::optional<QJsonObject> video = VP::asMap(info.value(u"video"), context, vp)) {
        i.width = VP::readInt(*video, u"width", context, vp);
        i.height = VP::readInt(*video, u"height", context, vp);
    }

    e.subtitles = VP::readWholeList(o, u"subtitles", kMaxAddressLength, context, path);
    e.customSid = VP::readWhole(o, u"custom_sid", kMaxIdTextLength, context, path);
    e.added = VP::readDateTimeUtc(o, u"added", context, path);
    e.season = VP::readInt(o, u"season", context, path);
    e.directSource = VP::readWhole(o, u"direct_source", kMaxAddressLength, context, path);
    return e;
}

// Fills the three parts one after another; none of them ends the mapping early. Seasons and
// episodes are assigned in any case, so an absent branch shows as an empty container and not as an
// unset optional.
SeriesInfo SeriesMapper::infoFromMap(const QJsonObject &object, ParseContext &context, const QString &path)
{
    const JsonPath root(path);
    SeriesInfo result;

    // Seasons: indexes count the kept objects only.
    const JsonPath sp(root, u"seasons");
    const QList<QJsonObject> seasonObjects = VP::asMapList(object.value(u"seasons"), context, sp);
    QList<Season> seasons;
    seasons.reserve(seasonObjects.size());
    for (qsizetype k = 0; k < seasonObjects.size(); ++k) {
        const QJsonObject &o = seasonObjects.at(k);
        // If three elements are sent and the middle one is not kept, the last one has k = 1 here,
        // so its path carries 1 and not its position 2 in the answer.
        const JsonPath p(sp, k);
        Season s;
        s.airDate = VP::readDateTimeUtc(o, u"air_date", context, p);
        s.episodeCount = VP::readInt(o, u"episode_count", context, p);
        s.id = VP::readInt(o, u"id", context, p);
        s.name = VP::readText(o, u"name", kMaxNameLength, context, p);
        s.overview = VP::readText(o, u"overview", kMaxPlotLength, context, p);
        s.seasonNumber = VP::readInt(o, u"season_number", context, p);
        s.voteAverage = VP::readDouble(o, u"vote_average", context, p);
        s.cover = VP::readWhole(o, u"cover", kMaxAddressLength, context, p);
        s.coverBig = VP::readWhole(o, u"cover_big", kMaxAddressLength, context, p);
        // s is declared inside the loop, so moving it away is harmless and no value carries over
        // from one season to the next.
        seasons.append(std::move(s));
    }
    result.seasons = std::move(seasons);

    // Information block.
    const QJsonObject o = ResponseNormalizer::readObjectField(object, u"info", context, root);
    // readObjectField takes the parent path and the key, while the field reads below need the path
    // of the info object itself.
    const JsonPath ip(root, u"info");
    const QJsonValue releaseDate = releaseDateOf(o, context, ip);
    SeriesInfo::Info &i = result.info;
    i.name = VP::readText(o, u"name", kMaxNameLength, context, ip);
    i.title = VP::readText(o, u"title", kMaxNameLength, context, ip);
    i.year = VP::readText(o, u"year", kMaxShortTextLength, context, ip);
    i.cover = VP::readWhole(o, u"cover", kMaxAddressLength, context, ip);
    i.plot = VP::readText(o, u"plot", kMaxPlotLength, context, ip);
    i.cast = VP::readText(o, u"cast", kMaxPlotLength, context, ip);
    i.director = VP::readText(o, u"director", kMaxPlotLength, context, ip);
    i.genre = VP::readText(o, u"genre", kMaxPlotLength, context, ip);
    i.releaseDate = VP::asDateTimeUtc(releaseDate, context, JsonPath(ip, u"releaseDate"));
    i.lastModified = VP::readDateTimeUtc(o, u"last_modified", context, ip);
    i.rating = VP::readDouble(o, u"rating", context, ip);
    i.rating5based = VP::readDouble(o, u"rating_5based", context, ip);
    i.backdropPath = VP::readWholeList(o, u"backdrop_path", kMaxAddressLength, context, ip);
    i.youtubeTrailer = VP::readWhole(o, u"youtube_trailer", kMaxAddressLength, context, ip);
    i.episodeRunTime = VP::readInt(o, u"episode_run_time", context, ip);
    i.categoryId = VP::readIdReference(o, u"category_id", context, ip);
    i.categoryIds = VP::readIntList(o, u"category_ids", context, ip);

    // Episodes: an object keyed by season; every key is kept, even with no episodes.
    const JsonPath ep(root, u"episodes");
    QHash<QString, QList<Episode>> episodes;
    // Without an object here the loop is skipped and the hash stays empty.
    if (const std::optional<QJsonObject> bySeason = VP::asMap(object.value(u"episodes"), context, ep)) {
        episodes.reserve(bySeason->size());
        for (auto it = bySeason->begin(); it != bySeason->end(); ++it) {
            // The key stays text and QHash keeps no order. A reader who wants the seasons in
            // sequence has to sort by number, since as text "10" comes before "2".
            const QString key = it.key();
            const JsonPath kp(ep, key);
            const QList<QJsonObject> episodeObjects = VP::asMapList(it.value(), context, kp);
            QList<Episode> list;
            list.reserve(episodeObjects.size());
            // The path grows by one step per level: the first kept episode under key "2" is read
            // at episodes, then "2", then 0. As with seasons, j counts positions in the list from
            // asMapList.
            for (qsizetype j = 0; j < episodeObjects.size(); ++j)
                list.append(episode(episodeObjects.at(j), context, JsonPath(kp, j)));
            // Keys of a JSON object are unique, so this insert does not replace an earlier season.
            episodes.insert(key, std::move(list));
        }
    }
    result.episodes = std::move(episodes);
    return result;
}

} // namespace xtreamcodes
