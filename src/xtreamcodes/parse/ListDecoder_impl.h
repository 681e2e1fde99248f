/*
 * Turns the bytes of a JSON list into records by one of two routes. decodeAndMap cuts the body
 * into byte ranges and parses and maps one element at a time, so the whole document is not held as
 * a JSON tree. When the body is not a plain array, or an element does not parse, it starts over in
 * documentPath, which decodes everything at once.
 */
#pragma once

// Template part of ListDecoder.h; include that header, not this one.

#include "xtreamcodes/parse/ResponseNormalizer.h"

#include <QJsonObject>

namespace xtreamcodes {

template <typename Record>
QList<Record> ListDecoder::documentPath(const QByteArray &body, ParseContext &context, const QString &path,
                                        MapAll<Record> fromList)
{
    if (body.size() > kMaxDocumentBytes) {
        refuseLargeDocument(body, context, path, false);
        return {};
    }
    const QJsonValue root = ResponseNormalizer::decodeJsonBody(body, context, path);
    const QList<QJsonObject> objects = ResponseNormalizer::expectObjectList(root, context, path);
    const qint64 maxElements = context.options.maxListEntries;
    // A bound of 0 switches this test off.
    if (maxElements > 0 && objects.size() > maxElements)
        refuseTooMany(maxElements);
    return fromList(objects, context, path);
}

template <typename Record>
QList<Record> ListDecoder::decodeAndMap(const QByteArray &body, ParseContext &context, const QString &path,
                                        MapOne<Record> fromMap, MapAll<Record> fromList)
{
    QList<QPair<qsizetype, qsizetype>> elements;
    switch (splitTopLevelArray(body, context.options.maxListEntries, elements)) {
    case Split::TooMany:
        refuseTooMany(context.options.maxListEntries);
    case Split::NotArray:
        return documentPath(body, context, path, fromList);
    case Split::Array:
        break;
    }

    // Warnings are staged in collecting mode and replayed at the end: the
    // document path raises every element-shape warning before any field
    // warning, and a later syntax error must still win over them.
    ParseContext shapes;
    // A new ParseContext has strict 0, so staging a warning here does not throw.
    ParseContext fields;
    QList<Record> records;
    records.reserve(elements.size());
    qsizetype kept = 0;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const qsizetype length = elements[i].second - elements[i].first;
        if (length > kMaxEntryBytes) {
            shapes.addWarning(QStringLiteral("entry_too_large"),
                              path + QLatin1Char('[') + QString::number(i) + QLatin1Char(']'), length,
                              QStringLiteral("Entry longer than any real one; it was not read."));
            // kept does not advance, so the entry leaves no gap in the numbering of the mapped
            // objects.
            continue;
        }
        QJsonObject object;
        QJsonValue other;
        switch (parseElement(body, elements[i].first, elements[i].second, object, other)) {
        case ElementKind::Invalid:
            if (body.size() > kMaxDocumentBytes) {
                refuseLargeDocument(body, context, path, true);
                return {};
            }
            // The staged warnings and records are dropped here; context has not been touched yet,
            // so nothing is reported twice.
            return documentPath(body, context, path, fromList);
        case ElementKind::Null:
            break;
        case ElementKind::Other:
            addElementWarning(shapes, other, path + QLatin1Char('[') + QString::number(i) + QLatin1Char(']'));
            break;
        case ElementKind::Object: {
            fields.entryRefused = false;
            // Mapped objects are numbered among the objects alone: in [5, {"a":1}] both the
            // warning for 5 and the object carry index 0.
            Record record =
                fromMap(object, fields, path + QLatin1Char('[') + QString::number(kept) + QLatin1Char(']'));
            if (fields.entryRefused)
                ++fields.refusedIds;
            else
                records.append(std::move(record));
            // A refused entry still uses up its number.
            ++kept;
            break;
        }
        }
    }
    replay(shapes.warnings, context);
    replay(fields.warnings, context);
    // Replay covers the stored warnings; what the staged contexts merely counted is added here.
    context.addCounts(shapes);
    context.addCounts(fields);
    return records;
}

} // namespace xtreamcodes
