/*
 * Turns provider channel objects into LiveStreamItem records. map does the reading for both entry
 * points, and the reader chosen for a field decides whether a bad value is cut, left out, or costs
 * the whole entry.
 */
#include "xtreamcodes/records/LiveStreamMapper.h"

#include "xtreamcodes/parse/ValueParser.h"
#include "xtreamcodes/records/MapEach.h"

namespace xtreamcodes {

LiveStreamItem LiveStreamMapper::map(const QJsonObject &object, ParseContext &context, const JsonPath &path)
{
    using VP = ValueParser;
    LiveStreamItem item;
    item.num = VP::readInt(object, u"num", context, path);
    item.name = VP::readText(object, u"name", kMaxNameLength, context, path);
    item.streamType = VP::readText(object, u"stream_type", kMaxShortTextLength, context, path);
    // The channel's own id: 2147483648, one above the 32-bit maximum, marks the entry refused, and
    // mapEach then drops it and raises refusedIds by one.
    item.streamId = VP::readOwnId(object, u"stream_id", context, path);
    item.streamIcon = VP::readWhole(object, u"stream_icon", kMaxAddressLength, context, path);
    item.epgChannelId = VP::readWhole(object, u"epg_channel_id", kMaxIdTextLength, context, path);
    item.added = VP::readDateTimeUtc(object, u"added", context, path);
    item.customSid = VP::readInt(object, u"custom_sid", context, path);
    item.tvArchive = VP::readInt(object, u"tv_archive", context, path);
    item.directSource = VP::readWhole(object, u"direct_source", kMaxAddressLength, context, path);
    item.tvArchiveDuration = VP::readInt(object, u"tv_archive_duration", context, path);
    // Only a reference, so the same out-of-range number here leaves categoryId empty and the
    // channel stays in the list.
    item.categoryId = VP::readIdReference(object, u"category_id", context, path);
    item.categoryIds = VP::readIntList(object, u"category_ids", context, path);
    return item;
}

LiveStreamItem LiveStreamMapper::fromMap(const QJsonObject &object, ParseContext &context,
                                         const QString &path)
{
    // Returns the record even when its id was refused; a caller that cares has to check the
    // context or streamId.
    return map(object, context, JsonPath(path));
}

QList<LiveStreamItem> LiveStreamMapper::fromList(const QList<QJsonObject> &objects, ParseContext &context,
                                                 const QString &path)
{
    return mapEach(objects, context, path, &map);
}

} // namespace xtreamcodes
