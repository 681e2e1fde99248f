#include "engine/relay/RelayListener.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTimer>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <map>

namespace net::relay_listener {

namespace {

// How often the waiting heads' deadlines and the end of the program are
// looked at.
constexpr int kSweepMs = 100;

// A connection whose request head has not arrived whole yet.
struct Waiting
{
    int descriptor = -1;
    QSocketNotifier *notifier = nullptr;
    QByteArray bytes;
    QDeadlineTimer deadline{kHeadWaitMs};
};

// A short answer, then the connection's end. The answer is a few dozen bytes
// on a connection that was sent nothing before: its send buffer takes them at
// once, so the listening thread never waits on a peer.
void answerAndClose(int descriptor, const QByteArray &status)
{
    const QByteArray answer = "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    if (::send(descriptor, answer.constData(), size_t(answer.size()), MSG_DONTWAIT | MSG_NOSIGNAL) ==
        answer.size())
        ::shutdown(descriptor, SHUT_WR);
    ::close(descriptor);
}

class Gate : public QTcpServer
{
public:
    explicit Gate(const Admit &admit)
        : m_admit(admit)
    {
        // Qt stops accepting for good after an accept that failed for want of
        // a descriptor in the process; the port is tried again shortly, so a
        // moment without descriptors (anywhere in the player) does not end
        // the relay.
        connect(this, &QTcpServer::acceptError, this,
                [this] { QTimer::singleShot(kSweepMs, this, [this] { resumeAccepting(); }); });
    }

    ~Gate() override
    {
        for (auto &[serial, waiting] : m_waiting) {
            delete waiting.notifier;
            ::close(waiting.descriptor);
        }
    }

    // Closes the connections whose head is late.
    void sweep()
    {
        for (auto at = m_waiting.begin(); at != m_waiting.end();)
            at = at->second.deadline.hasExpired() ? drop(at) : std::next(at);
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        const int fd = int(descriptor);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        Waiting waiting;
        waiting.descriptor = fd;
        // The engine sends its head with the connection: it is usually in
        // already, and the connection never waits among the others.
        if (readFrom(waiting))
            return;
        if (m_waiting.size() >= std::size_t(kMaxWaitingHeads))
            dropOne();
        const quint64 serial = ++m_serial;
        waiting.notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
        connect(waiting.notifier, &QSocketNotifier::activated, this, [this, serial] { readable(serial); });
        m_waiting.emplace(serial, std::move(waiting));
    }

private:
    using Map = std::map<quint64, Waiting>; // oldest first

    void readable(quint64 serial)
    {
        const auto at = m_waiting.find(serial);
        if (at == m_waiting.end())
            return;
        if (!readFrom(at->second))
            return;
        forget(at);
    }

    // Reads what the connection sent; true when it is done with here (handed
    // on, answered or closed), false while its head is still to come.
    bool readFrom(Waiting &waiting)
    {
        bool ended = false;
        char buffer[4096];
        while (waiting.bytes.size() <= relay_request::kMaxHeadBytes) {
            const qsizetype room = relay_request::kMaxHeadBytes + 1 - waiting.bytes.size();
            const ssize_t got = ::recv(waiting.descriptor, buffer,
                                       std::size_t(std::min<qsizetype>(room, sizeof buffer)), MSG_DONTWAIT);
            if (got > 0) {
                waiting.bytes.append(buffer, got);
                continue;
            }
            if (got < 0 && errno == EINTR)
                continue;
            ended = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            break;
        }
        relay_request::Parsed parsed = relay_request::parse(waiting.bytes);
        switch (parsed.progress) {
        case relay_request::Progress::Incomplete:
            if (!ended)
                return false;
            ::close(waiting.descriptor);
            return true;
        case relay_request::Progress::Refused:
            answerAndClose(waiting.descriptor, "400 Bad Request");
            return true;
        case relay_request::Progress::Complete:
            break;
        }
        switch (m_admit(waiting.descriptor, std::move(parsed.request))) {
        case Admission::Taken:
            break;
        case Admission::Unknown:
            answerAndClose(waiting.descriptor, "404 Not Found");
            break;
        case Admission::Busy:
            answerAndClose(waiting.descriptor, "503 Service Unavailable");
            break;
        }
        return true;
    }

    // Makes room for one more: the oldest connection that sent nothing yet,
    // or else the oldest.
    void dropOne()
    {
        auto chosen = m_waiting.begin();
        for (auto at = m_waiting.begin(); at != m_waiting.end(); ++at) {
            if (at->second.bytes.isEmpty()) {
                chosen = at;
                break;
            }
        }
        if (chosen != m_waiting.end())
            drop(chosen);
    }

    Map::iterator drop(Map::iterator at)
    {
        ::close(at->second.descriptor);
        return forget(at);
    }

    // The notifier may be the one whose signal runs now: it goes once the
    // event loop is back.
    Map::iterator forget(Map::iterator at)
    {
        at->second.notifier->setEnabled(false);
        at->second.notifier->deleteLater();
        return m_waiting.erase(at);
    }

    const Admit &m_admit;
    Map m_waiting;
    quint64 m_serial = 0;
};

} // namespace

void run(std::promise<quint16> &listening, const std::atomic<bool> &stopping, const Admit &admit)
{
    Gate gate(admit);
    if (!gate.listen(QHostAddress::LocalHost, 0)) {
        listening.set_value(0);
        return;
    }
    listening.set_value(gate.serverPort());
    QEventLoop loop;
    QTimer sweep;
    QObject::connect(&sweep, &QTimer::timeout, &loop, [&] {
        if (stopping.load())
            loop.quit();
        else
            gate.sweep();
    });
    sweep.start(kSweepMs);
    loop.exec();
}

} // namespace net::relay_listener
