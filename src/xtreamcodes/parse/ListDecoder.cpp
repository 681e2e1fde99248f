#include "xtreamcodes/parse/ListDecoder.h"

#include "xtreamcodes/parse/ValueParser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace xtreamcodes {

namespace {

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

bool ListDecoder::splitTopLevelArray(const QByteArray &body, QList<QPair<qsizetype, qsizetype>> &elements)
{
    const char *data = body.constData();
    const qsizetype size = body.size();
    qsizetype p = 0;
    while (p < size && isJsonSpace(data[p]))
        ++p;
    if (p >= size || data[p] != '[')
        return false;
    ++p;

    elements.reserve(size / 256);
    bool expectElement = true; // after '[' or ','
    bool sawComma = false;
    while (p < size) {
        while (p < size && isJsonSpace(data[p]))
            ++p;
        if (p >= size)
            return false;
        const char c = data[p];
        if (c == ']') {
            if (sawComma && expectElement)
                return false; // trailing comma: let the document path judge it
            ++p;
            while (p < size && isJsonSpace(data[p]))
                ++p;
            return p == size;
        }
        if (!expectElement) {
            if (c != ',')
                return false;
            ++p;
            expectElement = true;
            sawComma = true;
            continue;
        }
        // One element: up to the ',' or ']' at depth zero, outside strings.
        const qsizetype begin = p;
        int depth = 0;
        bool inString = false;
        for (; p < size; ++p) {
            const char ch = data[p];
            if (inString) {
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
                    return false;
            } else if (ch == '}' || ch == ']') {
                if (depth == 0)
                    break;
                --depth;
            } else if (ch == ',' && depth == 0) {
                break;
            }
        }
        if (p >= size || depth != 0 || inString)
            return false;
        qsizetype end = p;
        while (end > begin && isJsonSpace(data[end - 1]))
            --end;
        if (end == begin)
            return false;
        elements.append({begin, end});
        expectElement = false;
    }
    return false;
}

ListDecoder::ElementKind ListDecoder::parseElement(const QByteArray &body, qsizetype begin, qsizetype end,
                                                   QJsonObject &object, QJsonValue &other)
{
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

void ListDecoder::addElementWarning(ParseContext &collector, const QJsonValue &value,
                                    const QString &elementPath)
{
    ValueParser::asMap(value, collector, elementPath);
}

void ListDecoder::replay(const QList<ParseWarning> &warnings, ParseContext &context)
{
    for (const ParseWarning &w : warnings)
        context.addWarning(w.code, w.path, w.value, w.message);
}

} // namespace xtreamcodes
