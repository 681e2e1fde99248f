#pragma once

#include <QSet>
#include <QString>

namespace xtreamcodes::xmltv_body {

// Shares the text of values that repeat all over a guide: channel ids,
// languages, category names, the titles of daily shows. Half a million
// programmes then hold one copy of "en" or "News" instead of one each.
//
// Only short texts are pooled and the pool stops growing at a fixed size, so a
// guide of unique texts costs a bounded table and a hash per value, no more.
// One pool belongs to one parse; the shared strings outlive it safely
// (implicit sharing).
class StringPool
{
public:
    QString intern(const QString &text);

private:
    QSet<QString> m_pool;
};

} // namespace xtreamcodes::xmltv_body
