/*
 * Declares the static entry points that turn series JSON into records. Callers supply the object,
 * a ParseContext to be used throughout the mapping, and the text path where the object sits; the
 * private helpers continue from there with a JsonPath.
 */
#pragma once

#include "xtreamcodes/parse/JsonPath.h"
#include "xtreamcodes/parse/ParseContext.h"
#include "xtreamcodes/records/SeriesInfo.h"
#include "xtreamcodes/records/SeriesItem.h"

#include <QJsonObject>
#include <QList>

namespace xtreamcodes {

class SeriesMapper
{
public:
    // All functions are static, so an instance would have no use.
    SeriesMapper() = delete;

    static SeriesItem itemFromMap(const QJsonObject &object, ParseContext &context, const QString &path);
    static QList<SeriesItem> itemsFromList(const QList<QJsonObject> &objects, ParseContext &context,
                                           const QString &path);
    static SeriesInfo infoFromMap(const QJsonObject &object, ParseContext &context, const QString &path);

private:
    static SeriesItem item(const QJsonObject &object, ParseContext &context, const JsonPath &path);
    static Episode episode(const QJsonObject &object, ParseContext &context, const JsonPath &path);
};

} // namespace xtreamcodes
