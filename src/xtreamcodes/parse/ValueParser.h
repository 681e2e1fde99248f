#pragma once

#include "xtreamcodes/parse/JsonPath.h"
#include "xtreamcodes/parse/ParseContext.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace xtreamcodes {

// Lenient coercions of provider JSON values. Each gives a value, or nothing
// silently (absent key, JSON null, blank text), or nothing with one warning in
// the context (which throws in strict mode).
//
// The QString overloads take the value's path as text; the JsonPath overloads
// do the same work but write the path out only when a warning is raised.
class ValueParser
{
public:
    ValueParser() = delete;

    static std::optional<int> asInt(const QJsonValue &value, ParseContext &context, const QString &path);
    static std::optional<double> asDouble(const QJsonValue &value, ParseContext &context,
                                          const QString &path);
    static std::optional<bool> asBool(const QJsonValue &value, ParseContext &context, const QString &path);
    static std::optional<QString> asString(const QJsonValue &value, ParseContext &context,
                                           const QString &path);
    static std::optional<QDateTime> asDateTimeUtc(const QJsonValue &value, ParseContext &context,
                                                  const QString &path);
    static std::optional<QList<QString>> asStringList(const QJsonValue &value, ParseContext &context,
                                                      const QString &path);
    static std::optional<QList<int>> asIntList(const QJsonValue &value, ParseContext &context,
                                               const QString &path);
    static std::optional<QJsonObject> asMap(const QJsonValue &value, ParseContext &context,
                                            const QString &path);
    static QList<QJsonObject> asMapList(const QJsonValue &value, ParseContext &context, const QString &path);

    // Member readers: `path` is the object's path, the member's is path.key.
    static std::optional<int> readInt(const QJsonObject &object, const QString &key, ParseContext &context,
                                      const QString &path);
    static std::optional<double> readDouble(const QJsonObject &object, const QString &key,
                                            ParseContext &context, const QString &path);
    static std::optional<bool> readBool(const QJsonObject &object, const QString &key, ParseContext &context,
                                        const QString &path);
    static std::optional<QString> readString(const QJsonObject &object, const QString &key,
                                             ParseContext &context, const QString &path);
    static std::optional<QDateTime> readDateTimeUtc(const QJsonObject &object, const QString &key,
                                                    ParseContext &context, const QString &path);
    static std::optional<QList<QString>> readStringList(const QJsonObject &object, const QString &key,
                                                        ParseContext &context, const QString &path);
    static std::optional<QList<int>> readIntList(const QJsonObject &object, const QString &key,
                                                 ParseContext &context, const QString &path);

    // Lazy-path forms used by the mappers.
    static std::optional<int> asInt(const QJsonValue &value, ParseContext &context, const JsonPath &path);
    static std::optional<double> asDouble(const QJsonValue &value, ParseContext &context,
                                          const JsonPath &path);
    static std::optional<bool> asBool(const QJsonValue &value, ParseContext &context, const JsonPath &path);
    static std::optional<QString> asString(const QJsonValue &value, ParseContext &context,
                                           const JsonPath &path);
    static std::optional<QDateTime> asDateTimeUtc(const QJsonValue &value, ParseContext &context,
                                                  const JsonPath &path);
    static std::optional<QList<QString>> asStringList(const QJsonValue &value, ParseContext &context,
                                                      const JsonPath &path);
    static std::optional<QList<int>> asIntList(const QJsonValue &value, ParseContext &context,
                                               const JsonPath &path);
    static std::optional<QJsonObject> asMap(const QJsonValue &value, ParseContext &context,
                                            const JsonPath &path);
    static QList<QJsonObject> asMapList(const QJsonValue &value, ParseContext &context, const JsonPath &path);

    static std::optional<int> readInt(const QJsonObject &object, QStringView key, ParseContext &context,
                                      const JsonPath &path);
    static std::optional<double> readDouble(const QJsonObject &object, QStringView key, ParseContext &context,
                                            const JsonPath &path);
    static std::optional<bool> readBool(const QJsonObject &object, QStringView key, ParseContext &context,
                                        const JsonPath &path);
    static std::optional<QString> readString(const QJsonObject &object, QStringView key,
                                             ParseContext &context, const JsonPath &path);
    static std::optional<QDateTime> readDateTimeUtc(const QJsonObject &object, QStringView key,
                                                    ParseContext &context, const JsonPath &path);
    static std::optional<QList<QString>> readStringList(const QJsonObject &object, QStringView key,
                                                        ParseContext &context, const JsonPath &path);
    static std::optional<QList<int>> readIntList(const QJsonObject &object, QStringView key,
                                                 ParseContext &context, const JsonPath &path);
};

} // namespace xtreamcodes
