/*
 * Accepts loopback connections and answers the first request on each with the script routed for
 * its target. serve() gathers bytes until the head is complete, looks the script up, and writes
 * its first bytes. It then closes, stays open, drips on a timer, or keeps the send buffer topped
 * up, as the script says. It all runs on signals, so the thread that owns the server must run an
 * event loop.
 */
#include "support/HostileServer.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace testsupport {

HostileServer::HostileServer()
{
    // No port is given, so the system picks a free one, which url() reports.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this]() {
        // One signal may stand for several waiting connections.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            ++m_connections;
            serve(socket);
        }
    });
}

QString HostileServer::url(const QString &path) const
{
    // The path goes in last, so a "%20" in it is not taken for a place marker.
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

HostileScript HostileServer::once(const QByteArray &bytes)
{
    HostileScript script;
    script.first = bytes;
    return script;
}

HostileScript HostileServer::endless(const QByteArray &first, const QByteArray &again)
{
    HostileScript script;
    script.first = first;
    script.more = [again]() { return again; };
    return script;
}

HostileScript HostileServer::redirectTo(const QByteArray &location, int status)
{
    // It says it closes, as it does: a client that took the connection as
    // kept would send the next hop's request into the close and read a reset.
    return once("HTTP/1.1 " + QByteArray::number(status) + " Redirect\r\nLocation: " + location +
                "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
}

void HostileServer::serve(QTcpSocket *socket)
{
    socket->setParent(this);
    // Shared by the copies of the slot below, so a head that arrives in pieces adds up across
    // calls.
    auto request = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request]() {
        if (request->endsWith('!'))
            return; // answered already
        *request += socket->readAll();
        if (!request->contains("\r\n\r\n"))
            return;
        const QList<QByteArray> words = request->left(request->indexOf("\r\n")).split(' ');
        // Marks the request as answered: later bytes on this connection, a body or a second
        // request, are not read.
        request->append('!');
        // The path with its query, else without it.
        const QString target = QString::fromLatin1(words.value(1));
        // "/a?x=1" is looked up whole, then as "/a". With neither routed, the default script sends
        // nothing and closes.
        const HostileScript script =
            m_scripts.value(target, m_scripts.value(target.section(QLatin1Char('?'), 0, 0)));
        socket->write(script.first);
        if (!script.more) {
            // The close waits until the bytes already written have gone out.
            if (script.close)
                socket->disconnectFromHost();
            return;
        }
        if (script.dripMs > 0) {
            // A child of the socket, so the drip stops when the socket is deleted. The first piece
            // comes after one full interval.
            auto *timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket, [socket, script]() { socket->write(script.more()); });
            timer->start(script.dripMs);
            return;
        }
        // Fills up to 256 KiB unsent, then waits for bytesWritten to call it again. `more` must
        // return at least one byte, or the loop would never reach that bound.
        const auto topUp = [socket, script]() {
            while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 256 * 1024)
                socket->write(script.more());
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
        topUp();
    });
}

} // namespace testsupport
