/*
 * Entry points that build live channel records from JSON. Use fromList for whole answers, since it
 * leaves out channels with a refused id, while fromMap hands back its one record either way.
 */
#pragma once

#include "xtreamcodes/parse/JsonPath.h"
#include "xtreamcodes/parse/ParseContext.h"
#include "xtreamcodes/records/LiveStreamItem.h"

#include <QJsonObject>
#include <QList>

namespace xtreamcodes {

class LiveStreamMapper
{
public:
    LiveStreamMapper() = delete;

    static LiveStreamItem fromMap(const QJsonObject &object, ParseContext &context, const QString &path);
    static QList<LiveStreamItem> fromList(const QList<QJsonObject> &objects, ParseContext &context,
                                          const QString &path);

private:
    static LiveStreamItem map(const QJsonObject &object, ParseContext &context, const JsonPath &path);
};

} // namespace xtreamcodes
