/*
 * Serves HTTPS on a local port with a certificate made at construction. Each accepted socket
 * collects its request until the blank line that ends the headers, then gets a fixed short answer
 * or the start of an endless one. An endless answer is driven by the socket itself: bytes leaving
 * it trigger the next refill.
 */
#include "SslTestServer.h"

#include "TestCertificate.h"

#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>

namespace testsupport {

SslTestServer::SslTestServer(QObject *parent)
    : QObject(parent)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    // On an early return m_server stays null, which isListening() and port() allow for.
    if (!makeCertificate())
        return;

    m_server = new QSslServer(this);
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(m_certificate);
    config.setPrivateKey(m_key);
    // Clients are not asked for a certificate of their own.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server->setSslConfiguration(config);
    m_server->setHandshakeTimeout(5000);
    connect(m_server, &QSslServer::pendingConnectionAvailable, this, &SslTestServer::onConnection);
    connect(m_server, &QSslServer::errorOccurred, this,
            [this](QSslSocket *, QAbstractSocket::SocketError) { ++m_failures; });
    connect(m_server, &QSslServer::handshakeInterruptedOnError, this,
            [this](QSslSocket *, const QSslError &) { ++m_failures; });
    // Port 0 lets the system pick a free port, which port() then reports.
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        m_error = m_server->errorString();
}

SslTestServer::~SslTestServer() = default;

bool SslTestServer::makeCertificate()
{
    const TestCertificate made = TestCertificate::makeIn(m_dir.path());
    m_certificate = made.certificate;
    m_key = made.key;
    m_error = made.error;
    return m_error.isEmpty();
}

bool SslTestServer::isListening() const
{
    return m_server && m_server->isListening();
}

quint16 SslTestServer::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

QUrl SslTestServer::url(const QString &pathAndQuery) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(QString::number(port()), pathAndQuery));
}

void SslTestServer::onConnection()
{
    while (m_server->hasPendingConnections()) {
        auto *socket = qobject_cast<QSslSocket *>(m_server->nextPendingConnection());
        if (!socket)
            continue;
        // A request may arrive in several pieces, so the bytes are gathered across readyRead
        // signals. The lambda shares ownership of the buffer, which therefore lives as long as the
        // connection to this socket.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer]() {
            buffer->append(socket->readAll());
            if (!buffer->contains("\r\n\r\n"))
                return;
            ++m_requests;
            if (!m_endlessChunk.isEmpty()) {
                buffer->clear();
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nConnection: close\r\n\r\n");
                connect(socket, &QSslSocket::encryptedBytesWritten, socket,
                        [this, socket] { sendEndless(socket); });
                sendEndless(socket);
                return;
            }
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 9\r\n"
                          "Connection: close\r\n\r\nsecure-ok");
            // Closes only after the queued answer has been written.
            socket->disconnectFromHost();
        });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    }
}

// Tops the queue up to about a megabyte and returns, so a slow peer cannot make memory grow
// without bound. Both plain and already encrypted bytes count. The limit is checked before each
// write, so the queue can pass it by up to one chunk, plus what encryption adds.
void SslTestServer::sendEndless(QSslSocket *socket)
{
    constexpr qint64 kQueued = 1024 * 1024;
    while (socket->state() == QAbstractSocket::ConnectedState &&
           socket->bytesToWrite() + socket->encryptedBytesToWrite() < kQueued) {
        socket->write(m_endlessChunk);
        m_bodyBytesSent += m_endlessChunk.size();
    }
}

} // namespace testsupport
