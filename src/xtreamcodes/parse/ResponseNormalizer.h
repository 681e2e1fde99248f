#pragma once

#include "xtreamcodes/parse/JsonPath.h"
#include "xtreamcodes/parse/ParseContext.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>

namespace xtreamcodes {

// First step of every JSON answer and the access to nested objects.
class ResponseNormalizer
{
public:
    ResponseNormalizer() = delete;

    // An object, an array, or the undefined value. A body that is no JSON
    // document (HTML error page, cut body, a bare scalar) logs a line, raises
    // "invalid_json" at `path` and gives the undefined value; callers that must
    // treat that as a failed request check context.hasWarning(u"invalid_json")
    // (collecting mode) or catch the ParseError (strict mode).
    static QJsonValue decodeJsonBody(const QByteArray &body, ParseContext &context, const QString &path);

    static QJsonObject expectObject(const QJsonValue &value, ParseContext &context, const QString &path);
    static QList<QJsonObject> expectObjectList(const QJsonValue &value, ParseContext &context,
                                               const QString &path);

    // `path` is the object's path; the member's is path.key.
    static QJsonObject readObjectField(const QJsonObject &object, const QString &key, ParseContext &context,
                                       const QString &path);
    static QList<QJsonObject> readObjectListField(const QJsonObject &object, const QString &key,
                                                  ParseContext &context, const QString &path);

    // Lazy-path forms used by the mappers.
    static QJsonObject readObjectField(const QJsonObject &object, QStringView key, ParseContext &context,
                                       const JsonPath &path);
    static QList<QJsonObject> readObjectListField(const QJsonObject &object, QStringView key,
                                                  ParseContext &context, const JsonPath &path);
};

} // namespace xtreamcodes
