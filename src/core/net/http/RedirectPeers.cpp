#include "core/net/http/RedirectPeers.h"

#include "core/net/LocalAddress.h"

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
    if (hops == 0) {
        m_firstPeers.append(peer);
        return true;
    }
    if (local_address::reachOf(host) == local_address::Reach::Network || m_firstPeers.contains(peer))
        return true;
    m_refused = host;
    return false;
}

curl_socket_t RedirectPeers::openSocket(const curl_sockaddr &address)
{
    return ::socket(address.family, address.socktype | SOCK_CLOEXEC, address.protocol);
}

} // namespace net::http
