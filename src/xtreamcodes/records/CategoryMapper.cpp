/*
 * Turns a provider's category objects into Category records. Single objects and lists both end in
 * map, so they follow the same field rules; the list form goes through mapEach, which drops
 * entries whose own id was refused.
 */
#include "xtreamcodes/records/CategoryMapper.h"

#include "xtreamcodes/parse/ValueParser.h"
#include "xtreamcodes/records/MapEach.h"

namespace xtreamcodes {

Category CategoryMapper::map(const QJsonObject &object, ParseContext &context, const JsonPath &path)
{
    using VP = ValueParser;
    Category c;
    c.categoryId = VP::readOwnId(object, u"category_id", context, path);
    c.categoryName = VP::readText(object, u"category_name", kMaxNameLength, context, path);
    c.parentId = VP::readInt(object, u"parent_id", context, path);
    return c;
}

Category CategoryMapper::fromMap(const QJsonObject &object, ParseContext &context, const QString &path)
{
    // A refused id is not filtered here: the record comes back without categoryId, and the context
    // keeps the refusal mark.
    return map(object, context, JsonPath(path));
}

QList<Category> CategoryMapper::fromList(const QList<QJsonObject> &objects, ParseContext &context,
                                         const QString &path)
{
    return mapEach(objects, context, path, &map);
}

} // namespace xtreamcodes
