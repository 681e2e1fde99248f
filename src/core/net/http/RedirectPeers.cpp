/*
 * Decides whether a transfer may connect to an address, and opens the socket for it. Without a
 * given URL, addresses tried at hop 0 are recorded and allowed; later ones pass if they lie out on
 * the network, were recorded, or match the given URL. Hop 0 must therefore be asked first.
 */
#include "core/net/http/RedirectPeers.h"

#include "core/net/LocalAddress.h"

#include <QHostInfo>

#include <algorithm>

#include <netinet/in.h>
#include <sys/socket.h>

namespace net::http {

bool RedirectPeers::allows(const curl_sockaddr &address, int hops)
{
    const QHostAddress host(&address.addr);
    quint16 port = 0;
    if (address.family == AF_INET)
        port = ntohs(reinterpret_cast<const sockaddr_in *>(&address.addr)->sin_port);
    else if (address.family == AF_INET6)
        port = ntohs(reinterpret_cast<const sockaddr_in6 *>(&address.addr)->sin6_port);
    const QPair<QHostAddress, quint16> peer{host, port};
    if (hops == 0 && m_given.isEmpty()) {
        m_firstPeers.append(peer);
        return true;
    }
    if (local_address::reachOf(host) == local_address::Reach::Network || m_firstPeers.contains(peer) ||
        isGiven(host, port))
        return true;
    m_refused = host;
    return false;
}

bool RedirectPeers::isGiven(const QHostAddress &host, quint16 port) const
{
    if (m_given.isEmpty())
        return false;
    const bool secure = m_given.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    if (m_given.port(secure ? 443 : 80) != port)
        return false;
    // Looked up only here, for an address on this computer or its link: a
    // name the person gave that leads there (localhost) is theirs too.
    const QString name = m_given.host();
    const QHostAddress literal(name);
    // fromName blocks the thread; a failed lookup leaves the list empty, which matches nothing.
    const QList<QHostAddress> addresses =
        literal.isNull() ? QHostInfo::fromName(name).addresses() : QList<QHostAddress>{literal};
    return std::any_of(addresses.cbegin(), addresses.cend(),
                       [&host](const QHostAddress &address) { return address.isEqual(host); });
}

curl_socket_t RedirectPeers::openSocket(const curl_sockaddr &address)
{
    // Setting close-on-exec at creation leaves no moment in which a child process could inherit
    // the socket.
    return ::socket(address.family, address.socktype | SOCK_CLOEXEC, address.protocol);
}

} // namespace net::http
