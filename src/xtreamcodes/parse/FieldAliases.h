#pragma once

#include "xtreamcodes/parse/JsonPath.h"
#include "xtreamcodes/parse/ParseContext.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace xtreamcodes {

// Picks one value among keys that providers use for the same field.
class FieldAliases
{
public:
    FieldAliases() = delete;

    // The value of the first alias present and not null, or JSON null. Every
    // other present alias whose value differs raises "alias_conflict" at
    // path.<alias>. `path` is the object's path.
    static QJsonValue resolve(const QJsonObject &object, const QList<QString> &aliases, ParseContext &context,
                              const QString &path);
    static QJsonValue resolve(const QJsonObject &object, const QList<QString> &aliases, ParseContext &context,
                              const JsonPath &path);

    // The alias lists the mappers use, in order of preference.
    static const QList<QString> &endAliases();         // "end", "stop", "stop_timestamp"
    static const QList<QString> &releaseDateAliases(); // "release_date", "releaseDate", "releasedate"
};

} // namespace xtreamcodes
