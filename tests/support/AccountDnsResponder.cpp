/*
 * Gives a test process its own network namespace and serves scripted TXT answers over UDP on the
 * loopback address. The namespace has to be entered before a responder is built, because the
 * constructor binds at once and does not retry. Each datagram is parsed by hand, its name is
 * remembered, and the reply is assembled in DNS wire format. Mode and records are read per
 * datagram, so a test can change them between queries.
 */
#include "AccountDnsResponder.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <cstring>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

bool bringLoopbackUp()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return false;
    ifreq request;
    std::memset(&request, 0, sizeof request);
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    // Reads the current flags first so that adding IFF_UP keeps the others. An interface that is
    // already up counts as success without a second call.
    bool ok = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    if (ok && !(request.ifr_flags & IFF_UP)) {
        request.ifr_flags |= IFF_UP;
        ok = ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    }
    ::close(fd);
    return ok;
}

// Network byte order, high byte first: 300 becomes 0x01 0x2c.
void put16(QByteArray &out, int value)
{
    out += char((value >> 8) & 0xff);
    out += char(value & 0xff);
}

} // namespace

bool &privateNetworkFlag()
{
    static bool inside = false;
    return inside;
}

bool inPrivateNetwork()
{
    return privateNetworkFlag();
}

bool enterPrivateNetwork(int argc, char **argv)
{
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    // A network namespace of our own (root only, before any thread starts);
    // where that is refused the program goes on in the machine's network.
    if (::unshare(CLONE_NEWNET) != 0)
        return false;
    privateNetworkFlag() = bringLoopbackUp();
    return privateNetworkFlag();
}

AccountDnsResponder::AccountDnsResponder()
    : m_socket(new QUdpSocket(this))
{
    // A failed bind leaves the socket unbound, which is what isListening reports.
    if (m_socket->bind(QHostAddress::LocalHost, 53))
        connect(m_socket, &QUdpSocket::readyRead, this, &AccountDnsResponder::onReadyRead);
}

AccountDnsResponder::~AccountDnsResponder() = default;

bool AccountDnsResponder::isListening() const
{
    return m_socket->state() == QAbstractSocket::BoundState;
}

void AccountDnsResponder::onReadyRead()
{
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        const QByteArray query = datagram.data();
        // A DNS header is 12 bytes; the reads of the ID and flags below rely on this check.
        if (query.size() < 12)
            continue;
        if (m_mode == Mode::Silent)
            continue;

        // The question: the name's labels, then type and class.
        int pos = 12;
        QByteArray name;
        // Each label is a length byte and its text, ended by a zero byte: 1 a 1 b 0 gives "a.b". A
        // length that points past the end stops the loop, and the size check below drops the
        // datagram.
        while (pos < query.size() && query.at(pos) != 0) {
            const int len = quint8(query.at(pos));
            if (!name.isEmpty())
                name += '.';
            name += query.mid(pos + 1, len);
            pos += len + 1;
        }
        // Skips the zero byte, then two bytes each of type and class. For "a.b" pos goes from 16
        // to 21, so the question copied below is 9 bytes.
        pos += 1 + 4;
        if (pos > query.size())
            continue;
        m_lastName = name;
        const QByteArray question = query.mid(12, pos - 12);

        int rcode = 0;
        if (m_mode == Mode::ServerFailure)
            rcode = 2;
        else if (m_mode == Mode::NameError)
            rcode = 3;
        const bool answer = m_mode == Mode::Answer;

        QByteArray out = query.left(2);
        const int recursionDesired = quint8(query.at(2)) & 0x01;
        // Sets the response bit and echoes the client's recursion-desired bit; the next byte holds
        // recursion-available and the error code.
        out += char(0x80 | recursionDesired);
        out += char(0x80 | rcode);
        put16(out, 1);
        put16(out, answer ? int(m_records.size()) : 0);
        put16(out, 0);
        put16(out, 0);
        out += question;
        if (answer) {
            for (const QList<QByteArray> &record : std::as_const(m_records)) {
                QByteArray data;
                for (const QByteArray &text : record) {
                    data += char(quint8(text.size()));
                    data += text;
                }
                // A compression pointer to offset 12, where the question's name starts, so the
                // name is not repeated.
                out += "\xc0\x0c";
                put16(out, 16); // TXT
                put16(out, 1);  // IN
                // A lifetime of 60 seconds. The explicit length is needed because the leading zero
                // bytes would otherwise end the string.
                out += QByteArray("\x00\x00\x00\x3c", 4);
                put16(out, int(data.size()));
                out += data;
            }
        }
        m_socket->writeDatagram(out, datagram.senderAddress(), quint16(datagram.senderPort()));
    }
}

} // namespace testsupport
