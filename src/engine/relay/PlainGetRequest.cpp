/*
 * Builds the request head from the URL's encoded path, query, host and port alone, so a user,
 * password or fragment in the URL is not taken over.
 */
#include "engine/relay/PlainGetRequest.h"

namespace net {

QByteArray plainGetRequest(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers)
{
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    // QUrl gives an IPv6 host without brackets, and Host needs them to set the port apart: "::1"
    // with port 8080 becomes "[::1]:8080".
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    QByteArray request = "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    for (const auto &[name, value] : headers) {
        if (name.contains('\r') || name.contains('\n') || value.contains('\r') || value.contains('\n'))
            continue;
        request += name + ": " + value + "\r\n";
    }
    request += "Connection: close\r\n\r\n";
    return request;
}

} // namespace net
