/*
 * Relays TCP connections from a loopback port to a target port, delaying what passes in both
 * directions and, on request, making clients wait for a retransmitted connection request.
 * DistantPort is the caller's handle; DistantPortWorker owns the sockets and timers and lives on a
 * separate thread. The constructor and destructor block while the worker starts and is deleted
 * there, so port and error are settled once construction returns. In slow mode the worker cycles:
 * fill the accept queue, wait for the drop counter to rise, accept, then fill the queue again.
 */
#include "DistantPort.h"

#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <functional>

namespace testsupport {

namespace {

// The connection requests this network namespace has dropped because a
// listening queue was full ("ListenOverflows" of /proc/net/netstat); -1
// when the system does not say.
qint64 droppedConnectionRequests()
{
    QFile file(QStringLiteral("/proc/net/netstat"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The kernel writes each group as two lines with the same prefix, names first and values
    // second, so the column of a name in one line gives its value in the next.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (!lines.at(i).startsWith("TcpExt:") || !lines.at(i + 1).startsWith("TcpExt:"))
            continue;
        const QList<QByteArray> names = lines.at(i).simplified().split(' ');
        const QList<QByteArray> values = lines.at(i + 1).simplified().split(' ');
        const qsizetype at = names.indexOf("ListenOverflows");
        // Column 0 is the "TcpExt:" prefix itself, so a real counter has an index above 0; a
        // missing name gives -1 and ends here too.
        return at > 0 && at < values.size() ? values.at(at).toLongLong() : -1;
    }
    return -1;
}

} // namespace

class DistantPortWorker : public QObject
{
public:
    DistantPortWorker(DistantPort *owner, quint16 target, int oneWayMs, bool slowToConnect)
        : m_owner(owner)
        , m_target(target)
        , m_oneWayMs(oneWayMs)
        , m_slowToConnect(slowToConnect)
    {}

    // The connections go first, with nothing more passed on between them.
    ~DistantPortWorker() override
    {
        // Deleting a socket can emit disconnected, which would run the relay handlers during
        // teardown. The search is recursive, so it also reaches the accepted clients under the
        // server and the upstream sockets under those clients.
        for (QAbstractSocket *socket : findChildren<QAbstractSocket *>())
            socket->disconnect();
        delete m_server;
        delete m_filler;
    }

    // On the worker's thread.
    void start()
    {
        // Created here and not in the constructor, so that the server and its sockets belong to
        // the worker's thread.
        m_server = new QTcpServer(this);
        if (m_slowToConnect) {
            if (droppedConnectionRequests() < 0) {
                m_owner->m_error = QStringLiteral("/proc/net/netstat does not count dropped connections");
                return;
            }
            // One connection fills the queue.
            m_server->setListenBacklogSize(0);
        }
        if (!m_server->listen(QHostAddress::LocalHost, 0)) {
            m_owner->m_error = m_server->errorString();
            return;
        }
        connect(m_server, &QTcpServer::newConnection, this, &DistantPortWorker::take);
        m_watch = new QTimer(this);
        m_watch->setInterval(5);
        connect(m_watch, &QTimer::timeout, this, &DistantPortWorker::freeQueueOnceDropped);
        if (m_slowToConnect && !holdQueueFull())
            return;
        // Set last: after any earlier return the port stays 0, which isListening() reports as
        // failure.
        m_owner->m_port = m_server->serverPort();
    }

private:
    // The port's own connection waits in its queue, untaken.
    bool holdQueueFull()
    {
        // The system completes handshakes without the program accepting, so the filler can connect
        // while accepting is paused, and it then occupies the queue.
        m_server->pauseAccepting();
        m_filler = new QTcpSocket(this);
        m_filler->connectToHost(QHostAddress::LocalHost, m_server->serverPort());
        if (!m_filler->waitForConnected(10000)) {
            m_owner->m_error = QStringLiteral("the queue could not be filled: ") + m_filler->errorString();
            return false;
        }
        // The baseline is read after the filler is in, so only drops that follow it free the
        // queue.
        m_droppedBefore = droppedConnectionRequests();
        m_watch->start();
        return true;
    }

    void freeQueueOnceDropped()
    {
        if (droppedConnectionRequests() <= m_droppedBefore)
            return;
        m_watch->stop();
        // Accepting again takes the filler out of the queue and leaves room for the client's
        // retransmitted request.
        m_server->resumeAccepting();
    }

    void take()
    {
        while (QTcpSocket *client = m_server->nextPendingConnection()) {
            // The accepted end of the filler is recognised by its port: its peer port is the
            // filler's local port. It is discarded without being counted or relayed.
            if (m_filler && client->peerPort() == m_filler->localPort()) {
                client->deleteLater();
                m_filler->deleteLater();
                m_filler = nullptr;
                continue;
            }
            ++m_owner->m_connections;
            // As a child of the client, the upstream socket is destroyed along with it. Bytes
            // written before its connection is up are buffered by Qt.
            auto *upstream = new QTcpSocket(client);
            upstream->connectToHost(QHostAddress::LocalHost, m_target);
            passOn(client, upstream);
            passOn(upstream, client);
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            // One real client has been let in, so the queue is blocked again for the next one to
            // be slow as well.
            if (m_slowToConnect && !m_filler)
                holdQueueFull();
        }
    }

    // What `from` receives reaches `to` after the one-way time, and its end
    // after its last bytes.
    void passOn(QAbstractSocket *from, QAbstractSocket *to)
    {
        // A QAbstractSocket pointer: one end may be told of the other's end
        // while the other is being destroyed.
        QPointer<QAbstractSocket> target(to);
        // The timer's context is the worker, not the sending socket, so bytes already on their way
        // still arrive after the sender is gone. With 0 ms the step runs at once.
        const auto later = [this](std::function<void()> step) {
            if (m_oneWayMs <= 0)
                step();
            else
                QTimer::singleShot(m_oneWayMs, this, std::move(step));
        };
        connect(from, &QAbstractSocket::readyRead, from, [from, target, later] {
            const QByteArray bytes = from->readAll();
            later([target, bytes] {
                if (target)
                    target->write(bytes);
            });
        });
        connect(from, &QAbstractSocket::disconnected, from, [target, later] {
            // The end takes the same delay as the bytes before it, and disconnectFromHost() still
            // sends what is waiting in the write buffer.
            later([target] {
                if (target)
                    target->disconnectFromHost();
            });
        });
    }

    DistantPort *m_owner;
    quint16 m_target;
    int m_oneWayMs;
    bool m_slowToConnect;
    QTcpServer *m_server = nullptr;
    QTcpSocket *m_filler = nullptr;
    QTimer *m_watch = nullptr;
    qint64 m_droppedBefore = 0;
};

DistantPort::DistantPort(quint16 target, int oneWayMs, bool slowToConnect, QObject *parent)
    : QObject(parent)
{
    m_thread = new QThread;
    // No parent is given, because an object with a parent cannot be moved to another thread.
    m_worker = new DistantPortWorker(this, target, oneWayMs, slowToConnect);
    m_worker->moveToThread(m_thread);
    m_thread->start();
    // Blocks until start() has finished, so m_port and m_error can be read from the caller's
    // thread afterwards.
    QMetaObject::invokeMethod(
        m_worker, [this] { m_worker->start(); }, Qt::BlockingQueuedConnection);
}

QUrl DistantPort::url(const QString &scheme, const QString &path) const
{
    QUrl address(path);
    address.setScheme(scheme);
    address.setHost(QStringLiteral("127.0.0.1"));
    address.setPort(m_port);
    return address;
}

DistantPort::~DistantPort()
{
    // The worker's sockets and timers must be destroyed on their own thread, and its event loop
    // must still be running to do it, so quit() comes after.
    QMetaObject::invokeMethod(
        m_worker, [this] { delete m_worker; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

} // namespace testsupport
