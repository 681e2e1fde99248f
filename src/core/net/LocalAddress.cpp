/*
 * Sorts an address into one of three reaches by numeric range, trying its IPv4 form first and the
 * IPv6 tests only when it has none.
 */
#include "core/net/LocalAddress.h"

namespace net::local_address {

Reach reachOf(const QHostAddress &address)
{
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    if (isIPv4) {
        const quint32 first = ipv4 >> 24;
        if (first == 127 || first == 0)
            return Reach::ThisComputer;
        if ((ipv4 >> 16) == 0xA9FE) // 169.254
            return Reach::LocalLink;
        return Reach::Network;
    }
    if (address.isLoopback() || address == QHostAddress(QHostAddress::AnyIPv6))
        return Reach::ThisComputer;
    if (address.isLinkLocal())
        return Reach::LocalLink;
    return Reach::Network;
}

} // namespace net::local_address
