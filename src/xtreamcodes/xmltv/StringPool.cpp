/*
 * Looks each text up in a set and returns the stored copy, so equal values share one buffer.
 */
#include "xtreamcodes/xmltv/StringPool.h"

namespace xtreamcodes::xmltv_body {

namespace {

constexpr qsizetype kMaxPooledLength = 64;
constexpr qsizetype kMaxPoolSize = 1 << 15;

} // namespace

QString StringPool::intern(const QString &text)
{
    if (text.isEmpty() || text.size() > kMaxPooledLength)
        return text;
    const auto found = m_pool.constFind(text);
    if (found != m_pool.constEnd())
        return *found;
    // A full pool still answers for the texts it holds.
    if (m_pool.size() < kMaxPoolSize)
        m_pool.insert(text);
    return text;
}

} // namespace xtreamcodes::xmltv_body
