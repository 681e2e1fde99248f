#pragma once

#include <QString>

namespace testsupport {
class HttpServer;
}

namespace demo {

// The loopback ports of the demo's servers, chosen once per demo home and
// kept in "<home>/ports.ini". The playlists' addresses carry the provider's
// port, and the program starts a playlist over (content, guide, favourites,
// positions) when its address changes; with the same ports a demo started
// again continues where the last run ended. A copy of the demo itself never
// holds them when they are settled: one copy runs per demo home, and a
// restarted copy first waits for the copy before it to end (see main.cpp), so
// a taken port is always another program's.
class DemoPorts
{
public:
    // An empty home keeps nothing: every server keeps the port it was given.
    explicit DemoPorts(const QString &home);

    // Moves the server to the port stored under `name`, or stores the port it
    // has when none is stored yet. When another program holds the stored
    // port the server keeps its own, which is stored for good (one change of
    // address rather than one each time the other program runs), and the
    // answer says so in a sentence for the person; empty otherwise.
    QString settle(const QString &name, const QString &shownName, testsupport::HttpServer &server);

    QString file() const { return m_file; }

private:
    QString m_file;
};

} // namespace demo
