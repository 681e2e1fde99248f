/*
 * Turns the JSON objects of movie answers into VodItem and VodInfo records. A list element goes
 * through item, by way of either itemFromMap or itemsFromList, while infoFromMap reads the two
 * blocks of the details answer itself. Each read is given the caller's ParseContext and the path
 * of the object it reads from. No state remains after a call, and no field makes a function return
 * early.
 */
#include "xtreamcodes/records/VodMapper.h"

#include "xtreamcodes/parse/FieldAliases.h"
#include "xtreamcodes/parse/ResponseNormalizer.h"
#include "xtreamcodes/parse/ValueParser.h"
#include "xtreamcodes/records/MapEach.h"

namespace xtreamcodes {

using VP = ValueParser;

// Common to the single and the list entry point, so a change here affects both.
VodItem VodMapper::item(const QJsonObject &o, ParseContext &context, const JsonPath &path)
{
    VodItem v;
    // The movie's own id uses readOwnId, the category id readIdReference and plain numbers such as
    // num use readInt; infoFromMap keeps the same split.
    v.streamId = VP::readOwnId(o, u"stream_id", context, path);
    v.num = VP::readInt(o, u"num", context, path);
    v.name = VP::readText(o, u"name", kMaxNameLength, context, path);
    v.title = VP::readText(o, u"title", kMaxNameLength, context, path);
    v.year = VP::readText(o, u"year", kMaxShortTextLength, context, path);
    v.streamType = VP::readText(o, u"stream_type", kMaxShortTextLength, context, path);
    v.streamIcon = VP::readWhole(o, u"stream_icon", kMaxAddressLength, context, path);
    v.rating = VP::readDouble(o, u"rating", context, path);
    v.rating5based = VP::readDouble(o, u"rating_5based", context, path);
    v.added = VP::readDateTimeUtc(o, u"added", context, path);
    v.categoryId = VP::readIdReference(o, u"category_id", context, path);
    v.categoryIds = VP::readIntList(o, u"category_ids", context, path);
    v.containerExtension = VP::readWhole(o, u"container_extension", kMaxExtensionLength, context, path);
    v.customSid = VP::readWhole(o, u"custom_sid", kMaxIdTextLength, context, path);
    v.directSource = VP::readWhole(o, u"direct_source", kMaxAddressLength, context, path);
    return v;
}

// Turns the text path into the JsonPath that item extends for its fields.
VodItem VodMapper::itemFromMap(const QJsonObject &object, ParseContext &context, const QString &path)
{
    return item(object, context, JsonPath(path));
}

// Hands the private item to mapEach, which gets the path of the list as text and not as a
// JsonPath.
QList<VodItem> VodMapper::itemsFromList(const QList<QJsonObject> &objects, ParseContext &context,
                                        const QString &path)
{
    return mapEach(objects, context, path, &item);
}

// Reads both blocks into one result. The info fields come from o with path ip, the stream fields
// from m with path mp. Object and path have to stay paired, or a value would be filed under the
// wrong block.
VodInfo VodMapper::infoFromMap(const QJsonObject &object, ParseContext &context, const QString &path)
{
    const JsonPath root(path);
    // Both lookups get the root path and the key, because the blocks are direct children of the
    // answer. The paths ip and mp are built further down for the reads inside them.
    const QJsonObject o = ResponseNormalizer::readObjectField(object, u"info", context, root);
    const QJsonObject m = ResponseNormalizer::readObjectField(object, u"movie_data", context, root);

    VodInfo result;
    const JsonPath ip(root, u"info");
    // The date may sit under one of several keys, so the raw value is found first, with the path
    // of the whole block. It is converted below under the fixed name "releaseDate", whichever key
    // supplied it.
    const QJsonValue releaseDate = FieldAliases::resolve(o, FieldAliases::releaseDateAliases(), context, ip);
    // A reference into result, so the assignments need no copy back at the end; d does the same
    // for the stream block.
    VodInfo::Info &i = result.info;
    i.kinopoiskUrl = VP::readWhole(o, u"kinopoisk_url", kMaxAddressLength, context, ip);
    i.tmdbId = VP::readInt(o, u"tmdb_id", context, ip);
    i.name = VP::readText(o, u"name", kMaxNameLength, context, ip);
    i.oName = VP::readText(o, u"o_name", kMaxNameLength, context, ip);
    i.coverBig = VP::readWhole(o, u"cover_big", kMaxAddressLength, context, ip);
    i.movieImage = VP::readWhole(o, u"movie_image", kMaxAddressLength, context, ip);
    i.releaseDate = VP::asDateTimeUtc(releaseDate, context, JsonPath(ip, u"releaseDate"));
    i.episodeRunTime = VP::readInt(o, u"episode_run_time", context, ip);
    i.youtubeTrailer = VP::readWhole(o, u"youtube_trailer", kMaxAddressLength, context, ip);
    i.director = VP::readText(o, u"director", kMaxPlotLength, context, ip);
    i.actors = VP::readText(o, u"actors", kMaxPlotLength, context, ip);
    i.cast = VP::readText(o, u"cast", kMaxPlotLength, context, ip);
    i.description = VP::readText(o, u"description", kMaxPlotLength, context, ip);
    i.plot = VP::readText(o, u"plot", kMaxPlotLength, context, ip);
    i.age = VP::readText(o, u"age", kMaxShortTextLength, context, ip);
    i.mpaaRating = VP::readText(o, u"mpaa_rating", kMaxShortTextLength, context, ip);
    i.ratingCountKinopoisk = VP::readInt(o, u"rating_count_kinopoisk", context, ip);
    i.country = VP::readText(o, u"country", kMaxNameLength, context, ip);
    i.genre = VP::readText(o, u"genre", kMaxPlotLength, context, ip);
    i.backdropPath = VP::readWholeList(o, u"backdrop_path", kMaxAddressLength, context, ip);
    i.durationSecs = VP::readInt(o, u"duration_secs", context, ip);
    i.duration = VP::readText(o, u"duration", kMaxShortTextLength, context, ip);
    i.bitrate = VP::readInt(o, u"bitrate", context, ip);
    i.rating = VP::readDouble(o, u"rating", context, ip);
    i.subtitles = VP::readWholeList(o, u"subtitles", kMaxAddressLength, context, ip);

    const JsonPath mp(root, u"movie_data");
    VodInfo::MovieData &d = result.movieData;
    // The stream id exists only in this block; the info block has tmdbId, which is read as a plain
    // number and does not replace it.
    d.streamId = VP::readOwnId(m, u"stream_id", context, mp);
    d.name = VP::readText(m, u"name", kMaxNameLength, context, mp);
    d.title = VP::readText(m, u"title", kMaxNameLength, context, mp);
    d.year = VP::readText(m, u"year", kMaxShortTextLength, context, mp);
    d.added = VP::readDateTimeUtc(m, u"added", context, mp);
    d.categoryId = VP::readIdReference(m, u"category_id", context, mp);
    d.categoryIds = VP::readIntList(m, u"category_ids", context, mp);
    d.containerExtension = VP::readWhole(m, u"container_extension", kMaxExtensionLength, context, mp);
    d.customSid = VP::readWhole(m, u"custom_sid", kMaxIdTextLength, context, mp);
    d.directSource = VP::readWhole(m, u"direct_source", kMaxAddressLength, context, mp);
    return result;
}

} // namespace xtreamcodes
