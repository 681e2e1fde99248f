#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

// Where an HTTP stream address really leads. A media engine follows a
// server's redirect to any scheme it knows, a local file included; so before
// a stream address from outside data is handed over, its redirects are
// followed here and every hop must stay on http or https.
namespace net::redirects {

struct Resolution
{
    QUrl url;             // the address that answered without a redirect (or the one given)
    bool refused = false; // a hop led off the network schemes, or too many hops
    QString reason;       // for the log: "scheme", "loop"; empty when not refused
    int hops = 0;         // redirects followed
};

// The most redirects followed before the address is refused.
inline constexpr int kMaxHops = 8;

// Follows the redirects of an http or https address by asking for it with
// the headers given (the engine's User-Agent and Referer), reading only the
// answer's headers: the body is never taken. Addresses of other schemes come
// back as they are. A server that does not answer within `timeoutMs`, or a
// failed request, leaves the last address reached (the engine reports its
// own error then). Blocks the calling thread; the requests run on a thread
// of their own, so it may be called from any thread but the GUI thread.
Resolution resolve(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers, int timeoutMs);

} // namespace net::redirects
