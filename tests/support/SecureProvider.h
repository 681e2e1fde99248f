#pragma once

#include "SslTestServer.h"

#include <QByteArray>
#include <QObject>
#include <QSslConfiguration>
#include <QThread>

#include <memory>

namespace testsupport {

// An HTTPS provider on a thread of its own (code under test may block the
// calling thread, or read without an event loop), answering every request
// with `chunk` repeated without end. Its certificate is trusted by this
// process while it lives: the process's default TLS configuration holds it.
class SecureProvider
{
public:
    explicit SecureProvider(const QByteArray &chunk);
    ~SecureProvider();
    SecureProvider(const SecureProvider &) = delete;
    SecureProvider &operator=(const SecureProvider &) = delete;

    SslTestServer &server() { return *m_server; }

private:
    const QSslConfiguration m_trusted;
    QThread m_thread;
    QObject m_onThread;
    std::unique_ptr<SslTestServer> m_server;
};

} // namespace testsupport
