#pragma once

#include "xtreamcodes/parse/JsonPath.h"
#include "xtreamcodes/parse/ParseContext.h"

#include <QJsonObject>
#include <QList>

namespace xtreamcodes {

// The records of a list of objects, each mapped with its own path "<path>[i]".
// An entry the mapper refused (an id the program cannot keep) is left out and
// counted in the context.
template <typename Record>
QList<Record> mapEach(const QList<QJsonObject> &objects, ParseContext &context, const QString &path,
                      Record (*map)(const QJsonObject &, ParseContext &, const JsonPath &))
{
    const JsonPath listPath(path);
    QList<Record> out;
    out.reserve(objects.size());
    for (qsizetype i = 0; i < objects.size(); ++i) {
        context.entryRefused = false;
        Record record = map(objects.at(i), context, JsonPath(listPath, i));
        if (context.entryRefused)
            ++context.refusedIds;
        else
            out.append(std::move(record));
    }
    context.entryRefused = false;
    return out;
}

} // namespace xtreamcodes
