/*
 * Writes out a path by following the parent links to the root and adding each step on the way
 * back.
 */
#include "xtreamcodes/parse/JsonPath.h"

namespace xtreamcodes {

QString JsonPath::toString() const
{
    if (!m_parent)
        return m_root;
    QString out;
    out.reserve(64);
    appendTo(out);
    return out;
}

void JsonPath::appendTo(QString &out) const
{
    if (!m_parent) {
        out += m_root;
        return;
    }
    m_parent->appendTo(out);
    // Key steps keep the index at -1, so 0 is a real index.
    if (m_index >= 0) {
        out += QLatin1Char('[');
        out += QString::number(m_index);
        out += QLatin1Char(']');
    } else {
        out += QLatin1Char('.');
        out += m_key;
    }
}

} // namespace xtreamcodes
