/*
 * Entry points that build Category records from JSON, with no instance to create. fromList may
 * return fewer records than it was given objects, so positions in the two lists need not match.
 */
#pragma once

#include "xtreamcodes/parse/JsonPath.h"
#include "xtreamcodes/parse/ParseContext.h"
#include "xtreamcodes/records/Category.h"

#include <QJsonObject>
#include <QList>

namespace xtreamcodes {

class CategoryMapper
{
public:
    CategoryMapper() = delete;

    static Category fromMap(const QJsonObject &object, ParseContext &context, const QString &path);
    static QList<Category> fromList(const QList<QJsonObject> &objects, ParseContext &context,
                                    const QString &path);

private:
    static Category map(const QJsonObject &object, ParseContext &context, const JsonPath &path);
};

} // namespace xtreamcodes
