/*
 * Decodes a response body into a JSON value and fetches nested objects and lists from it. Shape
 * checks are left to ValueParser, and problems go to the ParseContext. Results are empty instead
 * of absent, so callers that must tell a failure from an empty answer have to look at the
 * warnings.
 */
#include "xtreamcodes/parse/ResponseNormalizer.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "xtreamcodes/parse/ValueParser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace xtreamcodes {

QJsonValue ResponseNormalizer::decodeJsonBody(const QByteArray &body, ParseContext &context,
                                              const QString &path)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        const QString errorText = error.errorString();
        qCWarning(lcPlaylists).noquote() << QStringLiteral("json decode failed path=%1 error=%2")
                                                .arg(util::logValue(path), util::logValue(errorText));
        // The warning carries the whole body as its value. In strict mode this call throws, so the
        // return below is reached in collecting mode.
        context.addWarning(QStringLiteral("invalid_json"), path, QVariant(QString::fromUtf8(body)),
                           QStringLiteral("Failed to decode JSON body: ") + errorText);
        // asMap and asMapList pass over an undefined value silently, so a failed decode is not
        // followed by a second warning about the shape.
        return QJsonValue(QJsonValue::Undefined);
    }
    if (document.isObject())
        return document.object();
    if (document.isArray())
        return document.array();
    return QJsonValue(QJsonValue::Undefined);
}

QJsonObject ResponseNormalizer::expectObject(const QJsonValue &value, ParseContext &context,
                                             const QString &path)
{
    return ValueParser::asMap(value, context, path).value_or(QJsonObject());
}

QList<QJsonObject> ResponseNormalizer::expectObjectList(const QJsonValue &value, ParseContext &context,
                                                        const QString &path)
{
    return ValueParser::asMapList(value, context, path);
}

QJsonObject ResponseNormalizer::readObjectField(const QJsonObject &object, QStringView key,
                                                ParseContext &context, const JsonPath &path)
{
    const JsonPath memberPath(path, key);
    const QJsonValue value = object.value(key);
    // A null or absent member is reported as missing, while one of another type is reported by
    // asMap: {"info": 5} gives "invalid_map" for info. Both end in an empty object.
    if (!value.isNull() && !value.isUndefined())
        return ValueParser::asMap(value, context, memberPath).value_or(QJsonObject());
    context.addWarning(QStringLiteral("missing_object_field"), memberPath.toString(), QVariant(),
                       QStringLiteral("Expected object field is missing."));
    return QJsonObject();
}

QList<QJsonObject> ResponseNormalizer::readObjectListField(const QJsonObject &object, QStringView key,
                                                           ParseContext &context, const JsonPath &path)
{
    const QJsonValue value = object.value(key);
    // Unlike an object field, an absent list is taken as empty without a warning.
    if (value.isNull() || value.isUndefined())
        return {};
    return ValueParser::asMapList(value, context, JsonPath(path, key));
}

QJsonObject ResponseNormalizer::readObjectField(const QJsonObject &object, const QString &key,
                                                ParseContext &context, const QString &path)
{
    // The QStringView and JsonPath arguments select the other overload; passing key and path
    // unchanged would call this method again.
    return readObjectField(object, QStringView(key), context, JsonPath(path));
}

QList<QJsonObject> ResponseNormalizer::readObjectListField(const QJsonObject &object, const QString &key,
                                                           ParseContext &context, const QString &path)
{
    return readObjectListField(object, QStringView(key), context, JsonPath(path));
}

} // namespace xtreamcodes
