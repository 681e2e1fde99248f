/*
 * Opens a batch of non-blocking loopback connections, polls until each has succeeded or failed or
 * the deadline passes, reports the successes on standard output and then keeps the sockets open
 * until standard input ends.
 */
#include "support/ConnectionFlood.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <vector>

namespace testsupport {

int floodConnections(quint16 port, int count)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        // The soft limit is never lowered and never passes the hard one: with soft 1024, hard 4096
        // and count 2000 it becomes 2064.
        limit.rlim_cur =
            std::max<rlim_t>(limit.rlim_cur, std::min<rlim_t>(limit.rlim_max, rlim_t(count) + 64));
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<pollfd> pending;
    std::vector<int> all;
    for (int i = 0; i < count; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            break;
        all.push_back(fd);
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 ||
            errno == EINPROGRESS)
            pending.push_back({fd, POLLOUT, 0});
    }
    // Each connection is answered (or refused) by the system; a full accept
    // queue makes some wait for a retransmitted handshake.
    int connected = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!pending.empty() && std::chrono::steady_clock::now() < deadline) {
        // The 100 ms timeout brings the loop back to its deadline check even when no socket
        // changes.
        if (::poll(pending.data(), nfds_t(pending.size()), 100) <= 0)
            continue;
        std::erase_if(pending, [&connected](const pollfd &p) {
            if (p.revents == 0)
                return false;
            int error = 0;
            socklen_t size = sizeof error;
            // A refused connection also wakes poll, so only a zero SO_ERROR counts as connected;
            // either way the entry leaves the pending list.
            if (::getsockopt(p.fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
                ++connected;
            return true;
        });
    }
    std::printf("connected %d\n", connected);
    // Standard output into a pipe is block buffered, so without the flush the reader would wait
    // for the line.
    std::fflush(stdout);
    char buffer[64];
    while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
    for (const int fd : all)
        ::close(fd);
    return 0;
}

} // namespace testsupport
