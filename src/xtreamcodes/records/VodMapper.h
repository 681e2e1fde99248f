/*
 * Declares the static entry points that turn movie JSON into list items or a details record, all
 * reading through the ParseContext that the caller passes in.
 */
#pragma once

#include "xtreamcodes/parse/JsonPath.h"
#include "xtreamcodes/parse/ParseContext.h"
#include "xtreamcodes/records/VodInfo.h"
#include "xtreamcodes/records/VodItem.h"

#include <QJsonObject>
#include <QList>

namespace xtreamcodes {

class VodMapper
{
public:
    VodMapper() = delete;

    static VodItem itemFromMap(const QJsonObject &object, ParseContext &context, const QString &path);
    static QList<VodItem> itemsFromList(const QList<QJsonObject> &objects, ParseContext &context,
                                        const QString &path);
    static VodInfo infoFromMap(const QJsonObject &object, ParseContext &context, const QString &path);

private:
    // Does the work for both itemFromMap and itemsFromList, once the path is a JsonPath.
    static VodItem item(const QJsonObject &object, ParseContext &context, const JsonPath &path);
};

} // namespace xtreamcodes
