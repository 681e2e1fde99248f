#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <optional>

// The head of an HTTP/1.x answer (status line and header lines), read within
// bounds by the program's own HTTP readers.
namespace net::http_head {

using Headers = QList<QPair<QByteArray, QByteArray>>;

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

// "HTTP/1.x 200 OK", and with `allowIcy` an internet radio server's
// "ICY 200 OK"; nothing when the line is neither.
std::optional<StatusLine> parseStatusLine(const QByteArray &line, bool allowIcy);

// Reads a head from bytes as they arrive, keeping no more than one line of
// them between calls.
class HeadReader
{
public:
    enum class Result { NeedMore, Done, Refused };

    // Takes head bytes from the front of `buffer`; once Done, what is left in
    // it is the body's first bytes. Refused: past the bounds, or no HTTP/1.x
    // status line.
    Result take(QByteArray &buffer);

    int status() const { return m_status.status; }
    QByteArray reason() const { return m_status.reason; }
    const Headers &headers() const { return m_headers; }
    // The values of every header of that name (any case) joined by ", ";
    // null when there is none.
    QByteArray header(const QByteArray &name) const;

private:
    QByteArray m_line;
    int m_lines = 0;
    bool m_haveStatus = false;
    StatusLine m_status;
    Headers m_headers;
};

} // namespace net::http_head
