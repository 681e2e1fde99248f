/*
 * Runs an SslTestServer on a worker thread and adds its certificate to the process's default TLS
 * configuration until destruction.
 */
#include "SecureProvider.h"

namespace testsupport {

SecureProvider::SecureProvider(const QByteArray &chunk)
    : m_trusted(QSslConfiguration::defaultConfiguration())
{
    m_onThread.moveToThread(&m_thread);
    m_thread.start();
    // Blocks until the server exists, since the constructor reads m_server next; its sockets then
    // belong to the worker thread.
    QMetaObject::invokeMethod(
        &m_onThread,
        [this, chunk] {
            m_server = std::make_unique<SslTestServer>();
            m_server->setEndlessBody(chunk);
        },
        Qt::BlockingQueuedConnection);
    if (!m_server->isListening())
        return;
    QSslConfiguration withProvider = m_trusted;
    withProvider.addCaCertificate(m_server->certificate());
    QSslConfiguration::setDefaultConfiguration(withProvider);
}

SecureProvider::~SecureProvider()
{
    QSslConfiguration::setDefaultConfiguration(m_trusted);
    // The server is deleted on its own thread, before that thread's event loop stops.
    QMetaObject::invokeMethod(
        &m_onThread, [this] { m_server.reset(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

} // namespace testsupport
