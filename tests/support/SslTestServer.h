#pragma once

#include <QByteArray>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>
#include <QUrl>

#include <atomic>

class QSslServer;
class QSslSocket;

namespace testsupport {

// An HTTPS server on 127.0.0.1 with a certificate that no one trusts: a fresh
// self-signed certificate made by the openssl tool when the server starts.
// Every request gets "200 OK" with the body "secure-ok" and the connection is
// closed; or, with setEndlessBody(), a body without end, sent as fast as the
// peer takes it. Runs on the thread that creates it, so the test waits with
// the event loop running (QTRY_*, QSignalSpy::wait), or makes it on a thread
// of its own.
class SslTestServer : public QObject
{
    Q_OBJECT
public:
    explicit SslTestServer(QObject *parent = nullptr);
    ~SslTestServer() override;

    // False when the certificate could not be made or the port not opened;
    // errorString() says why.
    bool isListening() const;
    QString errorString() const { return m_error; }
    quint16 port() const;
    QUrl url(const QString &pathAndQuery = QStringLiteral("/")) const; // "https://127.0.0.1:<port>..."

    QSslCertificate certificate() const { return m_certificate; }
    int requestCount() const { return m_requests; }      // requests answered
    int handshakeFailures() const { return m_failures; } // connections that never became encrypted

    // Answers every later request with `chunk` repeated without end (as a
    // live channel's "200 OK" with no length), keeping about a megabyte
    // queued in each connection.
    void setEndlessBody(const QByteArray &chunk) { m_endlessChunk = chunk; }
    // Body bytes handed to the connections so far; read from any thread.
    qint64 bodyBytesSent() const { return m_bodyBytesSent.load(); }

private:
    bool makeCertificate();
    void onConnection();
    void sendEndless(QSslSocket *socket);

    QTemporaryDir m_dir;
    QSslServer *m_server = nullptr;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QString m_error;
    int m_requests = 0;
    int m_failures = 0;
    QByteArray m_endlessChunk;
    std::atomic<qint64> m_bodyBytesSent{0};
};

} // namespace testsupport
