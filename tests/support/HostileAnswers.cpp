/*
 * Builds header lines, compressed bodies, endless chunked answers and redirects for the tests'
 * HostileServer tables. The byte builders return plain data to be placed in a script, while
 * routeRedirectChain() puts its routes on the server itself. forbiddenRedirects() does some of
 * both: it routes "/whole" on the two servers but leaves the redirects to its caller.
 */
#include "HostileAnswers.h"

#include "Deflated.h"

#include <QUrl>

#include <zlib.h>

namespace testsupport::hostile_answers {

// A count of 2 gives "X-Line-0: x" and "X-Line-1: x"; zero gives nothing. The blank line that ends
// a head is left to the caller.
QByteArray manyHeaderLines(int count)
{
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += "X-Line-" + QByteArray::number(i) + ": x\r\n";
    return lines;
}

QByteArray twoGzipMembers(const QByteArray &first, const QByteArray &second)
{
    // For zlib, window bits of 31 are the largest window (15) plus 16 for a gzip wrapper; the
    // negative -15 in rawDeflate() means the same window with no wrapper.
    return deflated(first, 31, Z_BEST_COMPRESSION) + deflated(second, 31, Z_BEST_COMPRESSION);
}

QByteArray rawDeflate(const QByteArray &data)
{
    return deflated(data, -15, Z_BEST_COMPRESSION);
}

QByteArray gzipBomb(qint64 bytes)
{
    // Deflate shrinks zeros by about 1000 to 1, so 10 MiB become some 10 KiB. The zeros are held
    // in memory whole while they are packed.
    return deflated(QByteArray(qsizetype(bytes), '\0'), 31, Z_BEST_COMPRESSION);
}

void routeRedirectChain(HostileServer &server, const QString &prefix, int hops, const HostileScript &last)
{
    // With 2 hops, "/0" leads to "/1" and "/1" to "/2", where `last` answers; with none, `last` is
    // at "/0". Each Location is a bare path, so the client stays on this server.
    for (int hop = 0; hop < hops; ++hop)
        server.route(QStringLiteral("%1/%2").arg(prefix).arg(hop),
                     HostileServer::redirectTo(prefix.toLatin1() + '/' + QByteArray::number(hop + 1)));
    server.route(QStringLiteral("%1/%2").arg(prefix).arg(hops), last);
}

HostileScript dripAfter(const QByteArray &head, const QByteArray &body, char filler)
{
    // Chunk sizes are hexadecimal: a body of 26 bytes is announced as "1a". The closing chunk of
    // size 0 is not sent, so the answer stays unfinished.
    HostileScript drip =
        HostileServer::endless(head + QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n",
                               "1\r\n" + QByteArray(1, filler) + "\r\n");
    drip.dripMs = 100;
    return drip;
}

QHash<QString, HostileScript> forbiddenRedirects(HostileServer &server, HostileServer &otherPort,
                                                 const HostileScript &whole)
{
    // Routed on both servers, so a client that does follow a hop there gets a full answer and the
    // test can tell.
    otherPort.route(QStringLiteral("/whole"), whole);
    server.route(QStringLiteral("/whole"), whole);
    // The server picks its port when it is built, so it is read back from a URL.
    const QByteArray port = QByteArray::number(QUrl(server.url(QStringLiteral("/"))).port());
    return {
        {QStringLiteral("/to-file"), HostileServer::redirectTo("file:///etc/passwd")},
        {QStringLiteral("/to-ftp"), HostileServer::redirectTo("ftp://127.0.0.1/whole")},
        {QStringLiteral("/to-data"), HostileServer::redirectTo("data:text/plain,x")},
        {QStringLiteral("/to-other-port"),
         HostileServer::redirectTo(otherPort.url(QStringLiteral("/whole")).toLatin1())},
        // libcurl follows every 3xx with a Location, not only the common
        // five: each is a hop, held to the same rule.
        {QStringLiteral("/to-other-port-300"),
         HostileServer::redirectTo(otherPort.url(QStringLiteral("/whole")).toLatin1(), 300)},
        {QStringLiteral("/to-other-port-305"),
         HostileServer::redirectTo(otherPort.url(QStringLiteral("/whole")).toLatin1(), 305)},
        {QStringLiteral("/to-other-port-306"),
         HostileServer::redirectTo(otherPort.url(QStringLiteral("/whole")).toLatin1(), 306)},
        {QStringLiteral("/to-other-port-308"),
         HostileServer::redirectTo(otherPort.url(QStringLiteral("/whole")).toLatin1(), 308)},
        {QStringLiteral("/to-ipv6-loopback"), HostileServer::redirectTo("http://[::1]:" + port + "/whole")},
        {QStringLiteral("/to-unspecified"), HostileServer::redirectTo("http://0.0.0.0:" + port + "/whole")},
        // Refused before a socket opens: no packet goes out.
        {QStringLiteral("/to-link-local"), HostileServer::redirectTo("http://169.254.169.254/whole")},
    };
}

} // namespace testsupport::hostile_answers
