#pragma once

#include "xtreamcodes/parse/ParseContext.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace xtreamcodes {

// Decodes a list answer and maps it one element at a time.
//
// The result, the warnings (codes, paths, values, order) and strict-mode
// behaviour are exactly those of
//     decodeJsonBody -> expectObjectList -> Mapper::fromList
// but a body that is a JSON array is never held as one JSON document: a Qt
// JSON document takes five to six times the size of its text, so a 70 MB
// channel list would need close to half a gigabyte. Anything other than a
// well-formed top-level array (an object, a single object, a body that is no
// JSON) takes the document path, so its outcome is the same by construction.
//
// The cost stays bounded by what the answer holds: a list of more than
// options.maxListEntries elements is refused before any entry is built, an
// element longer than kMaxEntryBytes is left out with an "entry_too_large"
// warning (no real entry comes near it), and a body of more than
// kMaxDocumentBytes is never read as one document: in another shape it is
// refused, and a malformed element in it makes it "invalid_json" at once.
class ListDecoder
{
public:
    ListDecoder() = delete;

    static constexpr qsizetype kMaxEntryBytes = 1024 * 1024;
    static constexpr qsizetype kMaxDocumentBytes = 32 * 1024 * 1024;

    template <typename Record>
    using MapOne = Record (*)(const QJsonObject &, ParseContext &, const QString &);
    template <typename Record>
    using MapAll = QList<Record> (*)(const QList<QJsonObject> &, ParseContext &, const QString &);

    template <typename Record>
    static QList<Record> decodeAndMap(const QByteArray &body, ParseContext &context, const QString &path,
                                      MapOne<Record> fromMap, MapAll<Record> fromList);

private:
    enum class Split { Array, NotArray, TooMany };
    // Offsets [begin, end) of the top-level elements of an array body;
    // NotArray when the body is not a plain array (left to the document
    // path), TooMany once it holds more than maxElements (0: no bound).
    static Split splitTopLevelArray(const QByteArray &body, qint64 maxElements,
                                    QList<QPair<qsizetype, qsizetype>> &elements);
    // Refuses a list of more entries than the bound, in a sentence.
    [[noreturn]] static void refuseTooMany(qint64 maxElements);
    // The document path's verdict on a body too large to be read as one
    // document: an invalid_json warning for a malformed array, a refusal for
    // any other shape.
    static void refuseLargeDocument(const QByteArray &body, ParseContext &context, const QString &path,
                                    bool malformedArray);

    enum class ElementKind { Object, Null, Other, Invalid };
    // Parses one element; `object` is set for Object, `other` for Other.
    static ElementKind parseElement(const QByteArray &body, qsizetype begin, qsizetype end,
                                    QJsonObject &object, QJsonValue &other);

    template <typename Record>
    static QList<Record> documentPath(const QByteArray &body, ParseContext &context, const QString &path,
                                      MapAll<Record> fromList);

    // The invalid_map warning of a non-object element, as asMapList raises it.
    static void addElementWarning(ParseContext &collector, const QJsonValue &value,
                                  const QString &elementPath);
    // Replays collected warnings into the caller's context (throws in strict mode).
    static void replay(const QList<ParseWarning> &warnings, ParseContext &context);
};

} // namespace xtreamcodes

#include "xtreamcodes/parse/ListDecoder_impl.h"
