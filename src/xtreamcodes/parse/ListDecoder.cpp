/*
 * Cuts an array body into element ranges by scanning its bytes, then parses one range at a time.
 * The scan checks only brackets, strings and commas; parseElement lets Qt judge the content. Both
 * give up with a result value on malformed input, whereas the two refuse functions can throw a
 * RefusedAnswer. Warnings travel through a ParseContext, either recorded directly or replayed from
 * a collected list.
 */
#include "xtreamcodes/parse/ListDecoder.h"

#include "xtreamcodes/client/RequestError.h"
#include "xtreamcodes/parse/ValueParser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>

#include <algorithm>

namespace xtreamcodes {

namespace {

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

ListDecoder::Split ListDecoder::splitTopLevelArray(const QByteArray &body, qint64 maxElements,
                                                   QList<QPair<qsizetype, qsizetype>> &elements)
{
    const char *data = body.constData();
    const qsizetype size = body.size();
    qsizetype p = 0;
    while (p < size && isJsonSpace(data[p]))
        ++p;
    if (p >= size || data[p] != '[')
        return Split::NotArray;
    ++p;

    // A first guess of one element per 256 bytes, capped by the bound: a body of 1 MiB reserves
    // 4096 places.
    elements.reserve(std::min<qsizetype>(size / 256, maxElements > 0 ? maxElements : size));
    bool expectElement = true; // after '[' or ','
    bool sawComma = false;
    while (p < size) {
        while (p < size && isJsonSpace(data[p]))
            ++p;
        if (p >= size)
            return Split::NotArray;
        const char c = data[p];
        if (c == ']') {
            // "[]" passes because no comma was seen; "[1,]" does not.
            if (sawComma && expectElement)
                return Split::NotArray; // trailing comma: let the document path judge it
            ++p;
            while (p < size && isJsonSpace(data[p]))
                ++p;
            // Nothing but blanks may follow the closing bracket.
            return p == size ? Split::Array : Split::NotArray;
        }
        if (!expectElement) {
            if (c != ',')
                return Split::NotArray;
            ++p;
            expectElement = true;
            sawComma = true;
            continue;
        }
        // One element: up to the ',' or ']' at depth zero, outside strings.
        const qsizetype begin = p;
        // Depth counts brackets without matching their kinds. A mismatched element such as "{]"
        // can therefore get through the scan, and parseElement then finds it Invalid.
        int depth = 0;
        bool inString = false;
        for (; p < size; ++p) {
            const char ch = data[p];
            if (inString) {
                // The character after a backslash is skipped, so an escaped quote does not end the
                // string. A backslash at the very end moves p past the size, which the check after
                // the loop covers with >=.
                if (ch == '\\')
                    ++p;
                else if (ch == '"')
                    inString = false;
                continue;
            }
            if (ch == '"') {
                inString = true;
            } else if (ch == '{' || ch == '[') {
                // Deep nesting is left to the document path, which applies
                // Qt's nesting limit to the whole body.
                if (++depth > 256)
                    return Split::NotArray;
            } else if (ch == '}' || ch == ']') {
                // This bracket closes the list itself. p stays on it for the outer loop to handle.
                if (depth == 0)
                    break;
                --depth;
            } else if (ch == ',' && depth == 0) {
                break;
            }
        }
        // The body ended inside an element.
        if (p >= size || depth != 0 || inString)
            return Split::NotArray;
        qsizetype end = p;
        while (end > begin && isJsonSpace(data[end - 1]))
            --end;
        // No text stood before the comma, as in "[,1]". Refusing it here also means that a
        // recorded range is never empty, which parseElement needs for front().
        if (end == begin)
            return Split::NotArray;
        // Checked before appending: with a bound of 3, the fourth element ends the scan and what
        // follows it is not looked at.
        if (maxElements > 0 && elements.size() >= maxElements)
            return Split::TooMany;
        elements.append({begin, end});
        expectElement = false;
    }
    // Reached when the body stops right after the opening bracket or a comma, as in "[1,".
    return Split::NotArray;
}

ListDecoder::ElementKind ListDecoder::parseElement(const QByteArray &body, qsizetype begin, qsizetype end,
                                                   QJsonObject &object, QJsonValue &other)
{
    // The slice shares the body's bytes without copying them, so the body must outlive it.
    const QByteArray slice = QByteArray::fromRawData(body.constData() + begin, end - begin);
    QJsonParseError error;
    if (slice.front() == '{') {
        const QJsonDocument document = QJsonDocument::fromJson(slice, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return ElementKind::Invalid;
        object = document.object();
        return ElementKind::Object;
    }
    // Qt refuses a bare scalar as a document: read it as the only element of
    // an array.
    const QJsonDocument document = QJsonDocument::fromJson('[' + slice + ']', &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        return ElementKind::Invalid;
    other = document.array().at(0);
    if (other.isNull())
        return ElementKind::Null;
    if (other.isObject())
        return ElementKind::Invalid; // cannot happen; keep the document path as the judge
    return ElementKind::Other;
}

void ListDecoder::refuseTooMany(qint64 maxElements)
{
    // The number is grouped as the default locale does it, and the same sentence serves as
    // technical and user text.
    const QString sentence = QStringLiteral("The provider's list holds more than %1 entries, more than any "
                                            "real catalogue; it was not read.")
                                 .arg(QLocale().toString(maxElements));
    throw RefusedAnswer(sentence, sentence);
}

void ListDecoder::refuseLargeDocument(const QByteArray &body, ParseContext &context, const QString &path,
                                      bool malformedArray)
{
    // This case returns normally unless strict mode throws: the recorded code is what
    // rejectNonJson later looks for to fail the request.
    if (malformedArray) {
        context.addWarning(QStringLiteral("invalid_json"), path, QVariant(),
                           QStringLiteral("an entry of the list is malformed"));
        return;
    }
    const QString sentence =
        QStringLiteral("The provider's answer is too large to read in this form (%1 MB); it was not read.")
            .arg(body.size() / (1024 * 1024));
    throw RefusedAnswer(sentence, sentence);
}

void ListDecoder::addElementWarning(ParseContext &collector, const QJsonValue &value,
                                    const QString &elementPath)
{
    // Called only for the warning it raises; the returned map is dropped.
    ValueParser::asMap(value, collector, elementPath);
}

void ListDecoder::replay(const QList<ParseWarning> &warnings, ParseContext &context)
{
    // Going through addWarning in the collected order lets strict mode throw at the first warning,
    // and the rest are then not replayed.
    for (const ParseWarning &w : warnings)
        context.addWarning(w.code, w.path, w.value, w.message);
}

} // namespace xtreamcodes
