#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <functional>

namespace testsupport {

// How one path of a HostileServer is answered: the bytes first written, then
// (when set) more bytes for as long as the client reads, then a close when
// `close` is set.
struct HostileScript
{
    QByteArray first;
    std::function<QByteArray()> more;
    bool close = true;
    int dripMs = 0; // > 0: `more` is written once per this many milliseconds
};

// A raw HTTP server on loopback that writes each path's script (routed with
// its query, or without one for any query) whatever the request says, for answers no well-behaved server
// gives: cut and doubled framing, endless interim answers or trailers, heads of thousands of lines. Writes
// follow the client's reading: an endless script adds bytes only while little waits unsent.
class HostileServer : public QObject
{
public:
    HostileServer();
    void route(const QString &path, const HostileScript &script) { m_scripts.insert(path, script); }
    QString url(const QString &path) const;

    // The bytes, written once.
    static HostileScript once(const QByteArray &bytes);
    // `first`, then `again` for as long as the client reads.
    static HostileScript endless(const QByteArray &first, const QByteArray &again);
    // A redirect to `location` by `status` (any 3xx).
    static HostileScript redirectTo(const QByteArray &location, int status = 302);
    // Connections accepted so far.
    int connectionCount() const { return m_connections; }

private:
    void serve(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QString, HostileScript> m_scripts;
    int m_connections = 0;
};

} // namespace testsupport
