#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <optional>

// The bounds of an HTTP answer's head, and its status line, as the program's
// libcurl callbacks read them line by line (libcurl writes an HTTP/2 or
// HTTP/3 answer's head as lines too).
namespace net::http_head {

// An answer's head: no real server sends more than a few dozen header lines
// of a few hundred bytes. An answer past these bounds is refused whole, never
// cut: a line dropped could be the one that decides (a Location).
inline constexpr int kMaxHeaderLines = 128;
inline constexpr int kMaxHeaderLineBytes = 8 * 1024;

struct StatusLine
{
    int status = 0;
    QByteArray reason;
};

// "HTTP/1.x 200 OK", "HTTP/2 200" or "HTTP/3 200", and with `allowIcy` an
// internet radio server's "ICY 200 OK"; nothing when the line is none of
// these.
std::optional<StatusLine> parseStatusLine(const QByteArray &line, bool allowIcy);

using Fields = QList<QPair<QByteArray, QByteArray>>;

// Takes one header line ("Name: value") into `fields`. False when the line
// is no header field, or names a second Content-Length that differs from the
// first: where the body ends would be in doubt. The same length again says
// nothing more and is not kept twice.
bool takeField(const QByteArray &line, Fields &fields);

} // namespace net::http_head
