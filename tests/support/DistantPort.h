#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <atomic>

class QThread;

namespace testsupport {

class DistantPortWorker;

// A loopback port in front of another loopback port, as far from its
// clients as a server across an ocean. Each connection takes about a second
// to open when `slowToConnect`: the port's queue of connections waiting to be
// taken is held full, so the system drops a client's first request to
// connect; once it has (the system counts it), the queue is freed, and the
// system's retransmit of the request, about a second after the first, is
// taken. Every byte passed on, either way, waits `oneWayMs` first, so a
// request and its answer, or a TLS handshake, take at least twice that.
// Runs on a thread of its own.
class DistantPort : public QObject
{
public:
    DistantPort(quint16 target, int oneWayMs, bool slowToConnect, QObject *parent = nullptr);
    ~DistantPort() override;

    // False when the port could not be opened or, for `slowToConnect`, the
    // system does not say when it drops a request to connect (errorString()).
    bool isListening() const { return m_port != 0; }
    QString errorString() const { return m_error; }
    quint16 port() const { return m_port; }
    // "<scheme>://127.0.0.1:<port><path>": the target's address seen through this port.
    QUrl url(const QString &scheme, const QString &path) const;
    // Connections opened by clients and passed on to the target.
    int connectionCount() const { return m_connections.load(); }

private:
    friend class DistantPortWorker;
    QThread *m_thread = nullptr;
    DistantPortWorker *m_worker = nullptr;
    quint16 m_port = 0;
    QString m_error;
    std::atomic_int m_connections{0};
};

} // namespace testsupport
