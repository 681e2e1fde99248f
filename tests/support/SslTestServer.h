#pragma once

#include <QByteArray>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>
#include <QUrl>

class QSslServer;

namespace testsupport {

// An HTTPS server on 127.0.0.1 with a certificate that no one trusts: a fresh
// self-signed certificate made by the openssl tool when the server starts.
// Every request gets "200 OK" with the body "secure-ok" and the connection is
// closed. Runs on the thread that creates it, so the test waits with the
// event loop running (QTRY_*, QSignalSpy::wait).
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

private:
    bool makeCertificate();
    void onConnection();

    QTemporaryDir m_dir;
    QSslServer *m_server = nullptr;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QString m_error;
    int m_requests = 0;
    int m_failures = 0;
};

} // namespace testsupport
