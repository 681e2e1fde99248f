/*
 * Routes a ring of paths on a test server that either never answer or redirect slowly from one to
 * the next. The routes and the request count walk the same hops, so a test can tell how far a
 * client got.
 */
#include "support/SlowStreamServer.h"

#include "support/HttpServer.h"

#include <QTest>

namespace testsupport {

namespace {

constexpr int kChainHops = 9;
// Under the time one hop may take to answer, so each hop is followed.
constexpr int kHopDelayMs = 6000;

} // namespace

QString slowStreamPath(int hop)
{
    return QStringLiteral("/slow/%1.ts").arg(hop);
}

void routeSlowStreamServer(HttpServer &server, bool silent)
{
    for (int hop = 0; hop < kChainHops; ++hop) {
        HttpResponse r;
        if (silent) {
            r.neverAnswer = true;
        } else {
            // The modulo closes the ring: hop 8 leads to (8 + 1) % 9 = 0. One round takes 9 x 6 s
            // = 54 s.
            r = HttpResponse::withStatus(302).header("Location",
                                                     slowStreamPath((hop + 1) % kChainHops).toUtf8());
            r.delayMs = kHopDelayMs;
        }
        server.route(slowStreamPath(hop), r);
    }
}

int slowStreamRequests(const HttpServer &server)
{
    int n = 0;
    for (int hop = 0; hop < kChainHops; ++hop)
        n += server.requestCount(slowStreamPath(hop));
    return n;
}

void addSlowStreamServerRows()
{
    QTest::addColumn<bool>("silent");
    QTest::newRow("silent") << true;
    QTest::newRow("slow chain") << false;
}

} // namespace testsupport
