/*
 * Builds the list and table forms of the short guide from provider JSON. Both entry points run
 * readListings, which fetches the "epg_listings" objects, resolves each one's end time, fills the
 * shared fields and then calls a lambda for the fields of its own kind. All reads report into the
 * one ParseContext, so their order is also the order of the warnings, and in strict mode the first
 * warning throws.
 */
#include "xtreamcodes/records/EpgMapper.h"

#include "xtreamcodes/parse/FieldAliases.h"
#include "xtreamcodes/parse/ResponseNormalizer.h"
#include "xtreamcodes/parse/ValueParser.h"

namespace xtreamcodes {

namespace {

using VP = ValueParser;

// The first of "stop", "end", "stop_timestamp" that is present and not null.
QJsonValue pickStop(const QJsonObject &listing)
{
    // Presence alone decides: with "stop" null and "end" set, "end" is picked, but a blank "stop"
    // is still picked and yields no time.
    for (QStringView key : {QStringView(u"stop"), QStringView(u"end"), QStringView(u"stop_timestamp")}) {
        const QJsonValue value = listing.value(key);
        if (!value.isNull() && !value.isUndefined())
            return value;
    }
    // Null makes asDateTimeUtc give nothing without a warning.
    return QJsonValue(QJsonValue::Null);
}

// The ten fields both listing kinds share, in their order.
template <typename Listing>
void readCommonFields(Listing &l, const QJsonObject &o, const QJsonValue &endValue, ParseContext &context,
                      const JsonPath &path)
{
    l.id = VP::readInt(o, u"id", context, path);
    l.epgId = VP::readInt(o, u"epg_id", context, path);
    l.title = VP::readText(o, u"title", kMaxNameLength, context, path);
    l.lang = VP::readText(o, u"lang", kMaxShortTextLength, context, path);
    l.start = VP::readDateTimeUtc(o, u"start", context, path);
    // The value arrives already chosen among the end aliases, so the path names "end" even when
    // another key supplied it.
    l.end = VP::asDateTimeUtc(endValue, context, JsonPath(path, u"end"));
    l.description = VP::readText(o, u"description", kMaxPlotLength, context, path);
    l.channelId = VP::readWhole(o, u"channel_id", kMaxIdTextLength, context, path);
    l.startTimestamp = VP::readDateTimeUtc(o, u"start_timestamp", context, path);
    l.stopTimestamp = VP::readDateTimeUtc(o, u"stop_timestamp", context, path);
}

// The "epg_listings" list of an answer, each listing with the shared fields
// and then those readExtra(listing, object, path) adds for its kind.
template <typename Listing, typename ReadExtra>
QList<Listing> readListings(const QJsonObject &object, ParseContext &context, const QString &path,
                            ReadExtra readExtra)
{
    const JsonPath root(path);
    const QList<QJsonObject> objects =
        ResponseNormalizer::readObjectListField(object, u"epg_listings", context, root);
    const JsonPath listPath(root, u"epg_listings");
    QList<Listing> listings;
    listings.reserve(objects.size());
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const QJsonObject &o = objects.at(i);
        // Gives warnings the listing's own position, such as epg_listings[2].start for the third
        // one.
        const JsonPath lp(listPath, i);
        // Resolved before the other fields, so a warning about differing end aliases comes ahead
        // of the listing's field warnings.
        const QJsonValue endValue = FieldAliases::resolve(o, FieldAliases::endAliases(), context, lp);
        Listing l;
        readCommonFields(l, o, endValue, context, lp);
        readExtra(l, o, lp);
        listings.append(std::move(l));
    }
    return listings;
}

} // namespace

ChannelEpg EpgMapper::channelEpgFromMap(const QJsonObject &object, ParseContext &context, const QString &path)
{
    ChannelEpg result;
    result.epgListings = readListings<EpgListing>(
        object, context, path, [&](EpgListing &l, const QJsonObject &o, const JsonPath &lp) {
            // Chosen separately from `end`, which prefers the other key: with "stop" at 10:00 and
            // "end" at 10:30, `stop` holds 10:00 and `end` holds 10:30.
            l.stop = VP::asDateTimeUtc(pickStop(o), context, JsonPath(lp, u"stop"));
        });
    return result;
}

ChannelEpgTable EpgMapper::channelEpgTableFromMap(const QJsonObject &object, ParseContext &context,
                                                  const QString &path)
{
    ChannelEpgTable result;
    result.epgListings = readListings<EpgTableListing>(
        object, context, path, [&](EpgTableListing &l, const QJsonObject &o, const JsonPath &lp) {
            l.nowPlaying = VP::readBool(o, u"now_playing", context, lp);
            l.hasArchive = VP::readBool(o, u"has_archive", context, lp);
        });
    return result;
}

} // namespace xtreamcodes
