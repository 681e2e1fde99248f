#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>

class QThread;

namespace testsupport {

// One request as the loopback server received it.
struct HttpRequest
{
    QByteArray method;                            // "GET", "HEAD", "POST", …
    QByteArray target;                            // request target exactly as sent (path and query)
    QByteArray version;                           // "HTTP/1.1"
    QString path;                                 // decoded path of the target
    QUrlQuery query;                              // query of the target
    QList<QPair<QByteArray, QByteArray>> headers; // in arrival order, names as sent
    QByteArray rawHeaders;                        // the header block as received, request line excluded
    QByteArray body;
    int connectionIndex = 0; // which TCP connection carried it (1-based)

    // First header of that name, compared case-insensitively; empty when absent.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
};

// What the server does with a request. Defaults give a plain 200 with the body.
struct HttpResponse
{
    int status = 200;
    QByteArray reason; // empty: the standard phrase for the status
    // When set, the whole first line of the answer (without its line end) in
    // place of "HTTP/1.1 <status> <reason>": a server that does not speak
    // plain HTTP, such as an internet radio's "ICY 200 OK".
    QByteArray statusLine;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QString bodyFile; // when set, the body is streamed from this file instead

    int delayMs = 0;                // wait this long before answering
    bool hold = false;              // wait until HttpServer::release() before answering
    bool neverAnswer = false;       // keep the connection open and never answer
    bool closeEarly = false;        // close the connection without any answer
    bool resetEarly = false;        // reset the connection (a TCP reset) without any answer
    qint64 stallAfterBytes = -1;    // send only this many body bytes, then stall with the connection open
    bool closeAfterStall = false;   // with stallAfterBytes: close instead of stalling (a cut body)
    bool chunked = false;           // Transfer-Encoding: chunked
    int chunkSize = 16 * 1024;      // chunk size when chunked or throttled
    qint64 bytesPerSecond = 0;      // > 0: throttle the body to about this rate
    bool omitContentLength = false; // no Content-Length; the end of the body is the close
    // The body repeats without end (a server that sends for ever): chunked, or
    // close-delimited when chunked is off.
    bool endless = false;
    // Answer "Range: bytes=a-b" requests of a 200 with 206 and that slice (seeking
    // media players need it). file() turns it on.
    bool acceptRanges = false;
    // Sends the body at the pace of a timeline, as a source sending in real
    // time does: each entry (byte offset, ms) holds the body from that offset
    // on until that many milliseconds have passed since the answer began.
    // Offsets and times ascending; TestMedia::tsTimeline makes one for a clip.
    QList<QPair<qint64, qint64>> pace;

    HttpResponse &header(const QByteArray &name, const QByteArray &value);

    static HttpResponse ok(const QByteArray &body, const QByteArray &contentType = "text/plain");
    static HttpResponse json(const QByteArray &body, int status = 200);
    static HttpResponse withStatus(int code, const QByteArray &body = {});
    static HttpResponse file(const QString &path, const QByteArray &contentType = "application/octet-stream");
};

using HttpHandler = std::function<HttpResponse(const HttpRequest &)>;

// How a server learns that a client closed its connection.
enum class CloseNotice {
    AtOnce,    // as the kernel sees the client's close, at once
    NextWrite, // a streaming process: when it next writes the answer's body
    AfterTime, // a set time after the client's close
};

// A provider that allows each account a number of connections at a time
// (HttpServer::limitAccounts). The account is the user of a stream path
// ("/live/<user>/<password>/…", "/movie/", "/series/", "/timeshift/") or of
// a "username" query item; other requests are not counted. A request beyond
// the limit gets `refusal` instead of its route's answer.
struct AccountLimit
{
    int connections = 1;
    CloseNotice notice = CloseNotice::NextWrite;
    int noticeAfterMs = 0; // with CloseNotice::AfterTime
    HttpResponse refusal = HttpResponse::withStatus(403, "Max connections reached");
};

// A loopback port on which nothing listens (taken and let go at once), for
// tests of refused connections.
quint16 closedLoopbackPort();

class HttpServerWorker;

// A scripted HTTP/1.1 server on 127.0.0.1 with a port of its own, running on a
// thread of its own so code under test may block the calling thread (FFmpeg,
// blocking waits) while the server answers.
//
// Routes match the decoded path exactly (query ignored); the fallback answers
// everything else (404 by default). Handlers run on the server thread. Every
// request is recorded with its raw headers, whatever the answer.
class HttpServer : public QObject
{
    Q_OBJECT
public:
    explicit HttpServer(QObject *parent = nullptr);
    // Listens on another loopback address (such as 127.0.0.2), for tests of
    // requests that must not reach a second host.
    explicit HttpServer(const QHostAddress &address, QObject *parent = nullptr);
    ~HttpServer() override;

    bool isListening() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    // Listens on this loopback port instead of the one chosen at construction
    // (a program that keeps its addresses from run to run). False, with the
    // old port kept, when another program holds it.
    bool moveToPort(quint16 port);
    QUrl baseUrl() const; // "http://127.0.0.1:<port>" (or the address given)
    // baseUrl() followed by the path (and query) given, e.g. url("/player_api.php?action=x").
    QUrl url(const QString &pathAndQuery) const;

    void route(const QString &path, const HttpResponse &response);
    void route(const QString &path, HttpHandler handler);
    void removeRoute(const QString &path);
    // Request bodies sent to this path are counted and dropped as they arrive
    // instead of being kept (uploads of gigabytes); the request is recorded
    // without its body as soon as its headers are in, and the route answers
    // once the body has ended. cutAfterBytes >= 0 cuts the connection after
    // that many body bytes (an upload that drops).
    void sinkBodies(const QString &path, qint64 cutAfterBytes = -1);
    // Body bytes dropped so far by every sinking path.
    qint64 sunkBytes() const;
    // Response body bytes handed to the sockets so far, over every connection
    // (at most half a megabyte per connection ahead of what the peer took).
    qint64 bodyBytesSent() const;
    void setFallback(HttpHandler handler);

    // Lets every response that waits with hold = true go, now and for responses held later
    // until resetRelease() is called.
    void release();
    void resetRelease();
    // Closes every open connection at once (for tests of a server that goes away).
    void closeAllConnections();
    // Stops listening, drops every connection and forgets every handler, and
    // returns once no handler runs. An owner whose handlers use its own
    // members calls this first in its destructor: its members go before the
    // server does, and a request arriving meanwhile would reach them.
    void stop();

    QList<HttpRequest> requests() const;
    // Requests of one path (every request when the path is empty).
    QList<HttpRequest> requestsTo(const QString &path) const;
    int requestCount(const QString &path = {}) const;
    HttpRequest lastRequest() const;
    void clearRequests();
    int connectionCount() const; // TCP connections accepted so far
    // Connections open now besides the one of that index (HttpRequest's
    // connectionIndex): a provider that allows one connection at a time
    // refuses a request while another is open. Only from a handler (the
    // server's thread).
    int openConnectionsBesides(int connectionIndex) const;

    // Counts the connections of each account as a streaming server does,
    // and refuses a request beyond the limit (AccountLimit).
    void limitAccounts(const AccountLimit &limit);
    // Requests refused so far for the account's connections being in use.
    int accountRefusals() const;

    // Processes events of the calling thread until count requests have arrived.
    bool waitForRequests(int count, int timeoutMs = 5000) const;

Q_SIGNALS:
    // Emitted on the server thread; connect with a queued or auto connection.
    void requestReceived(const testsupport::HttpRequest &request);

private:
    friend class HttpServerWorker;
    QThread *m_thread = nullptr;
    HttpServerWorker *m_worker = nullptr;
    QHostAddress m_address;
    quint16 m_port = 0;
};

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::HttpRequest)
