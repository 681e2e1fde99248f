#pragma once

#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QUrl>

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
//
// An address that outside data named (a playlist's key, variant or segment)
// is held to the same rule from its first connection on, relative to the
// address the person gave (holdToGiven): it may be on this computer or its
// link only where that address is.
class RedirectPeers
{
public:
    // Whether a connection to `address` may be opened, `hops` redirects into
    // the transfer. Remembers the request's own addresses (no hop yet) and
    // the last one refused.
    bool allows(const curl_sockaddr &address, int hops);
    // Holds every connection to the rule, the first too, with `given` (the
    // address the person gave) in place of the request's own.
    void holdToGiven(const QUrl &given) { m_given = given; }
    // The address last refused; null while none was.
    const QHostAddress &refused() const { return m_refused; }

    // The socket libcurl would have opened itself.
    static curl_socket_t openSocket(const curl_sockaddr &address);

private:
    bool isGiven(const QHostAddress &host, quint16 port) const;

    QList<QPair<QHostAddress, quint16>> m_firstPeers;
    QUrl m_given;
    QHostAddress m_refused;
};

} // namespace net::http
