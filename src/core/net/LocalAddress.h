#pragma once

#include <QHostAddress>

// Where an address leads, for the stream relay's check of the addresses a
// provider sends it on to (RelayUpstream.h).
namespace net::local_address {

enum class Reach {
    Network,      // a host on the network beyond
    ThisComputer, // loopback (127.0.0.0/8, ::1), and the unspecified addresses
                  // (0.0.0.0/8, ::), which a connection takes to this computer
    LocalLink,    // link-local (169.254.0.0/16, fe80::/10): where a cloud
                  // machine's own settings service answers
};

// An IPv4 address written as IPv6 (::ffff:a.b.c.d) counts as the IPv4 one.
Reach reachOf(const QHostAddress &address);

} // namespace net::local_address
