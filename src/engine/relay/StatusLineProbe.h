#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

namespace net::redirects {

class Cancel;

// What the first line of a server's answer came to.
enum class StatusLine {
    Icy,       // "ICY 200": a stream server's own final answer
    Other,     // anything else (another ICY status too), or no line at all
    Cancelled, // ended by the cancel token
};

// Asks for an http or https address once more over a plain socket, with the
// same request line and headers, and reads only the first line of the
// answer (a few bytes at most). An internet radio server answers "ICY 200
// OK" where a web server answers "HTTP/1.x", which the network access
// manager cannot read; libVLC reads it as a final answer. Any other ICY
// status may carry a redirect that libVLC follows, so it is not one. Gives up after `timeoutMs`. Runs a local
// event loop: to be called on the check's own thread.
StatusLine probeStatusLine(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers,
                           int timeoutMs, Cancel *cancel);

} // namespace net::redirects
