#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

namespace net {

// The bytes of an HTTP/1.1 GET of `url` that closes its connection after the
// answer, with `headers` in their order. A header whose name or value holds a
// line end would split the request and is left out.
QByteArray plainGetRequest(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers);

} // namespace net
