#pragma once

#include <QHostAddress>
#include <QList>
#include <QPair>

#include <curl/curl.h>

namespace net::http {

// Where a transfer's connections may go, checked in libcurl's
// CURLOPT_OPENSOCKETFUNCTION: on the address libcurl is about to connect to,
// so no second lookup can lead elsewhere. The request's own address may be
// anywhere, this computer included (the person named it: a provider on this
// machine, a test's server); a redirect may lead back there, and nowhere
// else on this computer or its local link. A server on the network never
// sends the client on to this computer's other services or to the link's
// settings service: refused before a packet goes out.
class RedirectPeers
{
public:
    // Whether a connection to `address` may be opened, `hops` redirects into
    // the transfer. Remembers the request's own addresses (no hop yet) and
    // the last one refused.
    bool allows(const curl_sockaddr &address, int hops);
    // The address last refused; null while none was.
    const QHostAddress &refused() const { return m_refused; }

    // The socket libcurl would have opened itself.
    static curl_socket_t openSocket(const curl_sockaddr &address);

private:
    QList<QPair<QHostAddress, quint16>> m_firstPeers;
    QHostAddress m_refused;
};

} // namespace net::http
