/*
 * Splits a tag's attribute list in one forward pass, with `at` as the cursor: a name up to the
 * next "=", a quoted or bare value, then a comma. One malformed item discards the whole list, not
 * just itself. Names and values are copied out, so the result does not depend on the line it was
 * read from.
 */
#include "engine/relay/HlsAttributes.h"

#include <algorithm>

namespace net::hls {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

} // namespace

std::optional<QList<Attribute>> parseAttributes(QByteArrayView list)
{
    QList<Attribute> attributes;
    qsizetype at = 0;
    const qsizetype size = list.size();
    while (true) {
        while (at < size && isBlank(list.at(at)))
            ++at;
        // An empty list and a trailing comma both end here without error: `A=1,` gives one
        // attribute.
        if (at >= size)
            return attributes;
        const qsizetype equals = list.indexOf('=', at);
        if (equals < 0)
            return std::nullopt;
        // A comma is no name character, so `A,B=1` is refused here: the name read is `A,B`.
        const QByteArrayView name = trimmed(list.sliced(at, equals - at));
        if (name.isEmpty() || !std::all_of(name.begin(), name.end(), isNameChar))
            return std::nullopt;
        at = equals + 1;
        while (at < size && isBlank(list.at(at)))
            ++at;
        Attribute attribute;
        attribute.name = name.toByteArray().toUpper();
        if (at < size && list.at(at) == '"') {
            // The search is for the closing quote, not a comma, so `"a,b"` stays one value.
            const qsizetype close = list.indexOf('"', at + 1);
            if (close < 0)
                return std::nullopt;
            attribute.value = list.sliced(at + 1, close - at - 1).toByteArray();
            attribute.quoted = true;
            at = close + 1;
            while (at < size && isBlank(list.at(at)))
                ++at;
            if (at < size && list.at(at) != ',')
                return std::nullopt;
        } else {
            qsizetype comma = list.indexOf(',', at);
            if (comma < 0)
                comma = size;
            const QByteArrayView value = trimmed(list.sliced(at, comma - at));
            if (value.contains('"'))
                return std::nullopt;
            attribute.value = value.toByteArray();
            at = comma;
        }
        // After the last attribute this steps one past the end, which the check at the top of the
        // loop accepts.
        ++at; // the comma
        if (!findAttribute(attributes, attribute.name))
            attributes.append(std::move(attribute));
    }
}

// The match is exact, so `name` must be in upper case as parsed names are. The pointer leads into
// `attributes` and holds only while that list lives unchanged.
const Attribute *findAttribute(const QList<Attribute> &attributes, QByteArrayView name)
{
    for (const Attribute &attribute : attributes)
        if (attribute.name == name)
            return &attribute;
    return nullptr;
}

} // namespace net::hls
