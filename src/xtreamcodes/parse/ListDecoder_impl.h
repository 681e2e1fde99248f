#pragma once

// Template part of ListDecoder.h; include that header, not this one.

#include "xtreamcodes/parse/ResponseNormalizer.h"

namespace xtreamcodes {

template <typename Record>
QList<Record> ListDecoder::documentPath(const QByteArray &body, ParseContext &context, const QString &path,
                                        MapAll<Record> fromList)
{
    const QJsonValue root = ResponseNormalizer::decodeJsonBody(body, context, path);
    return fromList(ResponseNormalizer::expectObjectList(root, context, path), context, path);
}

template <typename Record>
QList<Record> ListDecoder::decodeAndMap(const QByteArray &body, ParseContext &context, const QString &path,
                                        MapOne<Record> fromMap, MapAll<Record> fromList)
{
    QList<QPair<qsizetype, qsizetype>> elements;
    if (!splitTopLevelArray(body, elements))
        return documentPath(body, context, path, fromList);

    // Warnings are staged in collecting mode and replayed at the end: the
    // document path raises every element-shape warning before any field
    // warning, and a later syntax error must still win over them.
    ParseContext shapes;
    ParseContext fields;
    QList<Record> records;
    records.reserve(elements.size());
    qsizetype kept = 0;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        QJsonObject object;
        QJsonValue other;
        switch (parseElement(body, elements[i].first, elements[i].second, object, other)) {
        case ElementKind::Invalid:
            return documentPath(body, context, path, fromList);
        case ElementKind::Null:
            break;
        case ElementKind::Other:
            addElementWarning(shapes, other, path + QLatin1Char('[') + QString::number(i) + QLatin1Char(']'));
            break;
        case ElementKind::Object:
            records.append(
                fromMap(object, fields, path + QLatin1Char('[') + QString::number(kept) + QLatin1Char(']')));
            ++kept;
            break;
        }
    }
    replay(shapes.warnings, context);
    replay(fields.warnings, context);
    return records;
}

} // namespace xtreamcodes
