#include "core/net/HttpHead.h"

namespace net::http_head {

std::optional<StatusLine> parseStatusLine(const QByteArray &line, bool allowIcy)
{
    const QList<QByteArray> parts = line.split(' ');
    bool number = false;
    const int status = parts.size() >= 2 ? parts.at(1).toInt(&number) : 0;
    const bool http = parts.value(0).startsWith("HTTP/1.");
    const bool icy = allowIcy && parts.value(0) == "ICY";
    if ((!http && !icy) || !number || status < 100 || status > 999)
        return std::nullopt;
    return StatusLine{status, line.mid(parts.at(0).size() + parts.at(1).size() + 2)};
}

HeadReader::Result HeadReader::take(QByteArray &buffer)
{
    for (;;) {
        const qsizetype end = buffer.indexOf('\n');
        if (end < 0) {
            if (m_line.size() + buffer.size() > kMaxHeaderLineBytes)
                return Result::Refused;
            m_line += buffer;
            buffer.clear();
            return Result::NeedMore;
        }
        if (m_line.size() + end > kMaxHeaderLineBytes || ++m_lines > kMaxHeaderLines + 1)
            return Result::Refused;
        QByteArray line = std::exchange(m_line, {}) + buffer.left(end);
        buffer.remove(0, end + 1);
        while (line.endsWith('\r'))
            line.chop(1);
        if (!m_haveStatus) {
            const std::optional<StatusLine> status = parseStatusLine(line, false);
            if (!status)
                return Result::Refused;
            m_status = *status;
            m_haveStatus = true;
            continue;
        }
        if (line.isEmpty())
            return Result::Done;
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        m_headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
}

QByteArray HeadReader::header(const QByteArray &name) const
{
    QByteArray joined;
    for (const auto &[key, value] : m_headers) {
        if (key.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        joined = joined.isNull() ? (value.isNull() ? QByteArray("") : value) : joined + ", " + value;
    }
    return joined;
}

} // namespace net::http_head
