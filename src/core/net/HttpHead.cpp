#include "core/net/HttpHead.h"

#include <QByteArray>
#include <QList>

namespace net::http_head {

namespace {

// The versions libcurl writes on the status lines it hands over: HTTP/1.x
// as the server wrote it, "HTTP/2" and "HTTP/3" for the answers it read
// from those framings (a TLS server picks HTTP/2 whenever both sides offer
// it, which most public hosts do).
bool isHttpVersion(const QByteArray &token)
{
    return token.startsWith("HTTP/1.") || token == "HTTP/2" || token == "HTTP/3";
}

} // namespace

std::optional<StatusLine> parseStatusLine(const QByteArray &line, bool allowIcy)
{
    const QList<QByteArray> parts = line.split(' ');
    bool number = false;
    const int status = parts.size() >= 2 ? parts.at(1).toInt(&number) : 0;
    const bool http = isHttpVersion(parts.value(0));
    const bool icy = allowIcy && parts.value(0) == "ICY";
    if ((!http && !icy) || !number || status < 100 || status > 999)
        return std::nullopt;
    return StatusLine{status, line.mid(parts.at(0).size() + parts.at(1).size() + 2)};
}

bool takeField(const QByteArray &line, Fields &fields)
{
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0)
        return false;
    const QByteArray name = line.left(colon).trimmed();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
        for (const auto &[had, hadValue] : std::as_const(fields))
            if (had.compare(name, Qt::CaseInsensitive) == 0)
                return hadValue == value;
    }
    fields.append({name, value});
    return true;
}

} // namespace net::http_head
