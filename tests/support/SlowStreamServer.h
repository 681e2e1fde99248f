#pragma once

#include <QString>

namespace testsupport {

class HttpServer;

// The paths of a stream server that makes the player wait, as routed by
// routeSlowStreamServer(): "silent" accepts every request and never answers;
// "slow chain" answers each request only after a while, with a redirect to
// the next hop, round and round (following it all would take about a minute).
QString slowStreamPath(int hop);
void routeSlowStreamServer(HttpServer &server, bool silent);
// The requests the server got on all of those paths together.
int slowStreamRequests(const HttpServer &server);
// The data rows "silent" and "slow chain" (column "silent", a bool).
void addSlowStreamServerRows();

} // namespace testsupport
