/*
 * Serves scripted HTTP/1.x answers on a thread of its own, with faults such as delays, stalls,
 * resets and slow bodies. Bytes read from a socket gather in its connection record until a request
 * is complete; the handler of its path then yields a response, which is written as a head and a
 * body sent piece by piece as the socket drains or timers fire. When the answer is finished, the
 * next buffered request is taken up. Routes, log and counters are shared between threads under one
 * mutex, while sockets and connection records belong to the server's thread. Calls from outside
 * that touch sockets are therefore run on that thread, and block until done.
 */
#include "HttpServer.h"

#include <sys/socket.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>
#include <utility>

namespace testsupport {

namespace {

// A code not listed gets the word "Status", so the status line still has a reason. beginAnswer()
// uses this when the response names no reason, or when a range turned its 200 into a 206.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 418:
        return "I'm a teapot";
    case 422:
        return "Unprocessable Entity";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    default:
        return "Status";
    }
}

// Names compare without regard to case, as HTTP field names do, so a handler's "content-length"
// keeps beginAnswer() from adding a second one.
bool headerListHas(const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &name)
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The account a request names: the user of a stream path
// ("/live/<user>/<password>/…") or of a "username" query item; empty for none.
QString accountOf(const HttpRequest &request)
{
    // The query item wins over the path when a request has both.
    const QString user = request.query.queryItemValue(QStringLiteral("username"));
    if (!user.isEmpty())
        return user;
    // Skipping empty parts drops the leading slash: "/live/bob/pw/7.ts" gives four parts, with
    // "bob" at index 1.
    const QStringList path = request.path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    static const QStringList kinds{QStringLiteral("live"), QStringLiteral("movie"), QStringLiteral("series"),
                                   QStringLiteral("timeshift")};
    // Four parts are needed, so "/live/bob/pw", with three, names no account.
    if (path.size() >= 4 && kinds.contains(path.at(0)))
        return path.at(1);
    return {};
}

} // namespace

// Port 0 lets the system pick a free port. Once the probe closes nothing reserves it, so it is
// best used soon after.
quint16 closedLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// The first match wins when a header is repeated. An absent header and an empty one both give an
// empty array; hasHeader() tells them apart.
QByteArray HttpRequest::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

bool HttpRequest::hasHeader(const QByteArray &name) const
{
    return headerListHas(headers, name);
}

// Appends without replacing, so a name added twice goes out as two lines, in the order added.
// Returning the response itself lets calls be chained.
HttpResponse &HttpResponse::header(const QByteArray &name, const QByteArray &value)
{
    headers.append({name, value});
    return *this;
}

HttpResponse HttpResponse::ok(const QByteArray &body, const QByteArray &contentType)
{
    HttpResponse r;
    r.body = body;
    r.header("Content-Type", contentType);
    return r;
}

HttpResponse HttpResponse::json(const QByteArray &body, int status)
{
    HttpResponse r;
    r.status = status;
    r.body = body;
    r.header("Content-Type", "application/json");
    return r;
}

HttpResponse HttpResponse::withStatus(int code, const QByteArray &body)
{
    HttpResponse r;
    r.status = code;
    r.body = body;
    return r;
}

// Only the path is kept: beginAnswer() opens the file for each answer, so a file changed between
// requests is served as it then is, and one that cannot be opened becomes a 500.
HttpResponse HttpResponse::file(const QString &path, const QByteArray &contentType)
{
    HttpResponse r;
    r.bodyFile = path;
    r.acceptRanges = true;
    r.header("Content-Type", contentType);
    return r;
}

// One TCP connection and where it stands in answering its current request.
struct Connection
{
    // The socket is a child of the QTcpServer that accepted it; the QPointer turns null when it is
    // deleted, which is why users of it test it first.
    QPointer<QTcpSocket> socket;
    // Position in the order of acceptance, starting at 1; requests carry it as connectionIndex.
    int index = 0;
    // Bytes received but not yet consumed: part of a request, or later requests sent ahead of the
    // current answer.
    QByteArray buffer;
    bool busy = false; // a request is being answered; later ones wait in the buffer
    // Set when the client asks for it, when it speaks HTTP/1.0, or when the body goes out without
    // a length.
    bool closeAfter = false;

    // The connection's own copy, which beginAnswer() may alter without touching the route's
    // response.
    HttpResponse response;
    bool headOnly = false;
    QByteArray range; // the request's Range header
    std::unique_ptr<QFile> file;
    qint64 bodyStart = 0; // first byte of the body or slice
    qint64 bodyTotal = 0; // bytes of the body that exist
    // Body bytes handed to the socket, counted from bodyStart and without chunk framing.
    qint64 bodySent = 0;
    qint64 bodyLimit = -1; // stall point
    // Runs from the writing of the head until the answer finishes or stalls. pump() does nothing
    // while it is invalid.
    QElapsedTimer throttleClock;
    bool waitingForRelease = false;
    QString account; // the account whose connection it is (HttpServer::limitAccounts)

    // A request whose body is counted and dropped as it arrives (sinkBodies).
    bool sinking = false;
    // Body bytes still to come, taken from Content-Length; what follows them in the buffer is the
    // next request.
    qint64 sinkRemaining = 0;
    qint64 sinkSeen = 0;
    qint64 sinkCut = -1; // cut the connection after this many body bytes; -1: never
    HttpRequest sinkRequest;
    HttpHandler sinkHandler;
};

// Does the socket work on the server's thread. Its private methods and the connection lists take
// no lock, so they must be reached from that thread alone; HttpServer gets there with blocking
// queued calls.
class HttpServerWorker : public QObject
{
public:
    explicit HttpServerWorker(HttpServer *owner)
        : m_owner(owner)
    {}

    ~HttpServerWorker() override { stop(); }

    // Called on the server's thread, so the listener and the sockets it accepts belong to that
    // thread's event loop. Returns 0 when the address cannot be listened on.
    quint16 start(const QHostAddress &address)
    {
        m_server = new QTcpServer(this);
        QObject::connect(m_server, &QTcpServer::newConnection, this, [this] { accept(); });
        if (!m_server->listen(address, 0))
            return 0;
        return m_server->serverPort();
    }

    // Listens on `port` instead; 0 (and the old port kept) when it is taken.
    quint16 moveTo(const QHostAddress &address, quint16 port)
    {
        // The new listener is opened before the old one is closed, so a failure leaves the server
        // as it was. The replaced listener stays a child of the worker and is destroyed with it.
        auto *server = new QTcpServer(this);
        if (!server->listen(address, port)) {
            delete server;
            return 0;
        }
        QObject::connect(server, &QTcpServer::newConnection, this, [this] { accept(); });
        // The old one only stops listening: sockets it accepted are its children.
        std::exchange(m_server, server)->close();
        return m_server->serverPort();
    }

    // May run twice, from HttpServer::stop() and again from the destructor: the lists are emptied
    // as they are taken, so the second run finds nothing to delete.
    void stop()
    {
        const QList<Connection *> connections = std::exchange(m_connections, {});
        for (Connection *c : connections) {
            if (c->socket) {
                // abort() emits disconnected, which would call drop() on a record being deleted
                // right here; cutting the signals first prevents that.
                c->socket->disconnect(this);
                c->socket->abort();
                delete c->socket;
            }
            delete c;
        }
        // Records dropped shortly before the stop, whose deferred delete the
        // ended event loop will never run.
        qDeleteAll(std::exchange(m_dropped, {}));
        if (m_server)
            m_server->close();
    }

    // Shared with the owner's thread under the mutex.
    mutable QMutex mutex;
    // Handlers by exact path, without the query. They are copied out under the mutex and called
    // after it is released, so a handler may itself use the locking methods of HttpServer.
    QHash<QString, HttpHandler> routes;
    // Answers the paths that have no route.
    HttpHandler fallback;
    // Requests in the order they were recorded: an ordinary one once its body is complete, a
    // sinking one as soon as its head is read.
    QList<HttpRequest> log;
    QHash<QString, qint64> sinks; // path -> cut point (-1: none)
    qint64 sunk = 0;
    // Counted as bytes are handed to the socket, so it can run ahead of what the client has
    // received.
    qint64 bodySentAll = 0;
    int accepted = 0;
    // Stays set after a release, so later responses with `hold` are answered without waiting until
    // resetRelease() clears it.
    bool released = false;
    std::optional<AccountLimit> accountLimit;
    int accountRefused = 0;

    void releaseHeld()
    {
        {
            // The lock has a scope of its own because beginAnswer() leads to pump(), which takes
            // the same non-recursive mutex.
            QMutexLocker lock(&mutex);
            released = true;
        }
        // A copy is walked, since an answer may close its connection and drop() then changes the
        // list. The records stay valid meanwhile, as their deletion waits for the event loop.
        const auto connections = m_connections;
        for (Connection *c : connections) {
            if (c->waitingForRelease) {
                c->waitingForRelease = false;
                beginAnswer(c);
            }
        }
    }

    // Connections other than `index` whose client has not closed them, as
    // the kernel tells now (a close not yet seen by the event loop counts as
    // closed). On the server's thread.
    int openBesides(int index) const
    {
        int open = 0;
        for (const Connection *c : m_connections)
            if (c->index != index && kernelOpen(c))
                ++open;
        return open;
    }

    // Whether the client has not closed the connection, as the kernel tells now.
    static bool kernelOpen(const Connection *c)
    {
        if (!c->socket || c->socket->state() != QAbstractSocket::ConnectedState)
            return false;
        char byte = 0;
        // MSG_PEEK leaves the byte in place for the normal read, and MSG_DONTWAIT keeps a quiet
        // connection from blocking the server's thread.
        const ssize_t peeked = ::recv(int(c->socket->socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        // A result of 0 is the client's orderly end. EAGAIN or EWOULDBLOCK means open with nothing
        // to read; another error, such as a reset, counts as closed.
        return peeked > 0 || (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    }

    // The connections of `account` besides `c` that the server holds open,
    // as it learns of a close (AccountLimit::notice). On the server's thread.
    int accountConnectionsBesides(const Connection *c, const QString &account, CloseNotice notice)
    {
        int open = 0;
        for (const Connection *other : m_connections) {
            if (other == c || other->account != account || !other->socket)
                continue;
            // A server waiting to read (between answers) sees a close at once;
            // one that only writes a body learns of it as `notice` says.
            if ((notice == CloseNotice::AtOnce || !other->busy) && !kernelOpen(other))
                continue;
            ++open;
        }
        // Expired entries are removed first, so what remains are closed connections that the
        // server would not have noticed yet; each still takes one of the account's places.
        m_unnoticed.removeIf([](const Unnoticed &u) { return u.noticed.hasExpired(); });
        for (const Unnoticed &u : m_unnoticed)
            if (u.account == account)
                ++open;
        return open;
    }

    // Unlike stop(), this leaves the signals connected: each abort leads to drop(), which edits
    // m_connections, so a copy is walked. The server goes on listening.
    void closeAll()
    {
        const QList<Connection *> connections = m_connections;
        for (Connection *c : connections) {
            if (c->socket)
                c->socket->abort();
        }
    }

private:
    void accept()
    {
        // Takes whatever is pending, as several clients may have connected by the time this runs.
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            // Turns off the delay TCP puts on small writes, so short pieces of a paced or
            // throttled body leave when they are written.
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            auto *c = new Connection;
            c->socket = socket;
            {
                QMutexLocker lock(&mutex);
                c->index = ++accepted;
            }
            m_connections.append(c);
            // Bytes that arrive during an answer are only stored: processBuffer() returns while
            // the connection is busy, and finish() comes back to them.
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, c] {
                c->buffer.append(c->socket->readAll());
                if (c->sinking)
                    drainSink(c);
                else
                    processBuffer(c);
            });
            // The socket's progress drives the body: as written bytes leave, pump() tops the
            // socket's buffer up again.
            QObject::connect(socket, &QTcpSocket::bytesWritten, this, [this, c] { pump(c); });
            QObject::connect(socket, &QTcpSocket::disconnected, this, [this, c] { drop(c); });
        }
    }

    void drop(Connection *c)
    {
        // Makes a second call for the same connection harmless.
        if (!m_connections.removeOne(c))
            return;
        // Must come while the record still shows how far its answer had got, which
        // untilNextWriteMs() reads.
        noteClose(c);
        if (c->socket)
            c->socket->deleteLater();
        // The connection record may still be referenced by a pending timer lambda;
        // those check membership first, so deleting later is enough. stop()
        // deletes it when the loop ends before then.
        m_dropped.append(c);
        // Whoever takes the record out of m_dropped, this lambda or stop(), is the one that
        // deletes it, so it is deleted once.
        QTimer::singleShot(0, this, [this, c] {
            if (m_dropped.removeOne(c))
                delete c;
        });
    }

    // The list is searched by pointer value before anything is read through `c`, so a timer may
    // ask about a record that has been deleted. The order of the two tests matters.
    bool alive(Connection *c) const { return m_connections.contains(c) && c->socket; }

    // A connection of an account closed: the server counts it on until it
    // learns of the close (AccountLimit::notice).
    void noteClose(const Connection *c)
    {
        std::optional<AccountLimit> limit;
        {
            QMutexLocker lock(&mutex);
            limit = accountLimit;
        }
        // An account is set only when a request was admitted under the limit, so a connection that
        // was only ever refused is not counted on.
        if (!limit || c->account.isEmpty() || limit->notice == CloseNotice::AtOnce)
            return;
        const qint64 afterMs =
            limit->notice == CloseNotice::AfterTime ? qint64(limit->noticeAfterMs) : untilNextWriteMs(c);
        // With a limit of 1 and a notice after 500 ms, a request 200 ms after the close still
        // finds one connection counted and is refused; at 600 ms the entry has expired and the
        // request is admitted.
        if (afterMs > 0)
            m_unnoticed.append({c->account, QDeadlineTimer(afterMs)});
    }

    // How long until the server would next write the connection's body:
    // a write to a connection its client closed fails. 0 when it writes no
    // more (it waits to read, and sees the close at once) or would write now.
    static qint64 untilNextWriteMs(const Connection *c)
    {
        // The clock is invalid before the head is written and after a stall, so neither state has
        // a write ahead.
        if (!c->busy || !c->throttleClock.isValid() || c->bodySent >= c->bodyLimit)
            return 0;
        const HttpResponse &r = c->response;
        if (!r.pace.isEmpty()) {
            const auto [allowed, dueInMs] = pacedAllowance(r, c->throttleClock.elapsed());
            return c->bodySent < allowed ? 0 : std::max<qint64>(dueInMs, 1);
        }
        // Matches the 20 ms after which pump() tries a throttled body again.
        return r.bytesPerSecond > 0 ? 20 : 0;
    }

    // Takes at most one request from the buffer. Until the head, and for ordinary paths the body
    // too, is complete, the buffer is left untouched and the next arrival parses it again from the
    // start.
    void processBuffer(Connection *c)
    {
        if (c->busy)
            return;
        const int headerEnd = c->buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QByteArray head = c->buffer.left(headerEnd);
        // A request without header lines has no line break left in its head, so the whole head is
        // the request line.
        const int lineEnd = head.indexOf("\r\n");
        const QByteArray requestLine = lineEnd < 0 ? head : head.left(lineEnd);
        const QByteArray rawHeaders = lineEnd < 0 ? QByteArray() : head.mid(lineEnd + 2);

        HttpRequest req;
        const QList<QByteArray> parts = requestLine.split(' ');
        // value() gives an empty array for a missing part, so a short request line yields empty
        // fields and no out-of-range access.
        req.method = parts.value(0);
        req.target = parts.value(1);
        req.version = parts.value(2);
        req.rawHeaders = rawHeaders;
        req.connectionIndex = c->index;
        for (const QByteArray &line : rawHeaders.split('\n')) {
            const QByteArray trimmed = line.endsWith('\r') ? line.chopped(1) : line;
            const int colon = trimmed.indexOf(':');
            if (colon <= 0)
                continue;
            req.headers.append({trimmed.left(colon), trimmed.mid(colon + 1).trimmed()});
        }
        // A missing or unreadable length becomes 0, so the request is taken to have no body.
        const qint64 contentLength = req.header("Content-Length").toLongLong();
        // The target holds only path and query; a host is put before it so that QUrl can split and
        // decode it. "/a%20b?x=1" gives the path "/a b" and the query item x=1.
        const QUrl url = QUrl::fromEncoded("http://127.0.0.1" + req.target);
        req.path = url.path();
        req.query = QUrlQuery(url);

        bool sink = false;
        qint64 sinkCut = -1;
        {
            QMutexLocker lock(&mutex);
            // Looked up before the test for a complete body, since a sinking request must not wait
            // for its body to gather in memory.
            if (sinks.contains(req.path)) {
                sink = true;
                sinkCut = sinks.value(req.path);
            }
        }
        if (sink) {
            // Recorded at once, body left out; the answer waits for the body's end.
            c->buffer.remove(0, headerEnd + 4);
            {
                QMutexLocker lock(&mutex);
                log.append(req);
                // The handler is chosen now, so changing the route while the body arrives does not
                // affect this answer.
                c->sinkHandler = routes.value(req.path, fallback);
            }
            // Emitted with the mutex free, so a slot that runs directly may call the locking
            // methods of HttpServer.
            Q_EMIT m_owner->requestReceived(req);
            c->sinking = true;
            c->sinkRemaining = contentLength;
            c->sinkSeen = 0;
            c->sinkCut = sinkCut;
            c->sinkRequest = req;
            drainSink(c);
            return;
        }

        if (c->buffer.size() < headerEnd + 4 + contentLength)
            return; // body still arriving
        req.body = c->buffer.mid(headerEnd + 4, contentLength);
        // Removes exactly this request; bytes after it belong to the next one.
        c->buffer.remove(0, headerEnd + 4 + contentLength);

        HttpHandler handler;
        std::optional<AccountLimit> limit;
        {
            QMutexLocker lock(&mutex);
            log.append(req);
            handler = routes.value(req.path, fallback);
            limit = accountLimit;
        }
        Q_EMIT m_owner->requestReceived(req);
        // Requests to sinking paths have returned above, so the limit does not apply to them.
        if (const QString account = limit ? accountOf(req) : QString(); !account.isEmpty()) {
            // The count leaves out this connection: with a limit of 2, two others already open
            // cause the refusal.
            if (accountConnectionsBesides(c, account, limit->notice) >= limit->connections) {
                {
                    QMutexLocker lock(&mutex);
                    ++accountRefused;
                }
                // Only the handler is replaced, so a refused request is logged like any other and
                // its refusal is sent through the usual steps, delays and faults included.
                handler = [refusal = limit->refusal](const HttpRequest &) { return refusal; };
            } else {
                c->account = account;
            }
        }
        answer(c, req, handler);
    }

    // Counts and drops the body bytes of a sinking request; answers at its end.
    void drainSink(Connection *c)
    {
        // Takes no more than the body. With 10 bytes to come and 15 in the buffer, 10 are dropped
        // and 5 stay as the start of the next request. With nothing to come, n is 0 and the answer
        // follows at once.
        const qint64 n = std::min<qint64>(c->buffer.size(), c->sinkRemaining);
        c->buffer.remove(0, n);
        c->sinkRemaining -= n;
        c->sinkSeen += n;
        {
            QMutexLocker lock(&mutex);
            sunk += n;
        }
        // Tested before the end of the body, so a cut point equal to the body's length still
        // aborts without an answer. The bytes seen may pass the cut point, since an arrival is
        // counted whole.
        if (c->sinkCut >= 0 && c->sinkSeen >= c->sinkCut) {
            c->socket->abort();
            return;
        }
        if (c->sinkRemaining > 0)
            return;
        c->sinking = false;
        answer(c, c->sinkRequest, c->sinkHandler);
    }

    // Marks the connection busy before anything else, which holds back later requests until
    // finish().
    void answer(Connection *c, const HttpRequest &req, const HttpHandler &handler)
    {
        c->busy = true;
        c->closeAfter =
            req.header("Connection").compare("close", Qt::CaseInsensitive) == 0 || req.version == "HTTP/1.0";
        c->headOnly = req.method == "HEAD";
        c->range = req.header("Range");
        // The handler runs on the server's thread, so one that blocks holds up the other
        // connections as well. An empty handler gives a 404.
        c->response = handler ? handler(req) : HttpResponse::withStatus(404, "not found");
        schedule(c);
    }

    // The faults that send no answer are tested first and exclude one another in this order; the
    // delay comes next, and `hold` is looked at only when the delay is over.
    void schedule(Connection *c)
    {
        const HttpResponse &r = c->response;
        if (r.closeEarly) {
            c->socket->disconnectFromHost();
            return;
        }
        if (r.resetEarly) {
            // Closing with a zero linger time makes the system send a reset
            // instead of the orderly end.
            const linger noLinger{1, 0};
            ::setsockopt(int(c->socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &noLinger,
                         sizeof(noLinger));
            c->socket->abort();
            return;
        }
        // The connection stays open and busy, so further requests on it gather in the buffer
        // unanswered.
        if (r.neverAnswer)
            return;
        auto go = [this, c] {
            // The client may have gone during the delay.
            if (!alive(c))
                return;
            bool releasedNow;
            {
                QMutexLocker lock(&mutex);
                releasedNow = released;
            }
            // Read after the delay, so a release that came in the meantime lets the answer
            // through.
            if (c->response.hold && !releasedNow) {
                c->waitingForRelease = true;
                return;
            }
            beginAnswer(c);
        };
        if (r.delayMs > 0)
            QTimer::singleShot(r.delayMs, this, go);
        else
            go();
    }

    void beginAnswer(Connection *c)
    {
        if (!alive(c))
            return;
        // A reference, so that the changes made below, such as the 500 for a missing file, are
        // what pump() sees later.
        HttpResponse &r = c->response;
        c->file.reset();
        if (!r.bodyFile.isEmpty()) {
            c->file = std::make_unique<QFile>(r.bodyFile);
            if (!c->file->open(QIODevice::ReadOnly)) {
                c->file.reset();
                r = HttpResponse::withStatus(500, "body file missing");
            }
        }
        c->bodyTotal = c->file ? c->file->size() : r.body.size();
        // An empty body cannot be repeated and is sent as an ordinary empty one; readBody()
        // divides by the pattern's size and relies on this.
        if (r.endless && !r.body.isEmpty()) {
            // A total that is not reached in practice stands for "endless". No length can be
            // announced for it, so without chunking the length is left out.
            c->bodyTotal = std::numeric_limits<qint64>::max() / 2;
            if (!r.chunked)
                r.omitContentLength = true;
        }
        c->bodySent = 0;
        c->bodyStart = 0;
        QByteArray contentRange;
        // A range is honoured only for a plain 200 with a known length and no stall point, and
        // only when a single range is asked for. Otherwise the whole response goes out with its
        // own status.
        if (r.acceptRanges && r.status == 200 && !r.chunked && !r.omitContentLength &&
            r.stallAfterBytes < 0 && c->range.startsWith("bytes=") && !c->range.contains(',')) {
            // For a body of 1000 bytes, "bytes=900-" has no last position, so it becomes 999:
            // bodyStart is 900, bodyTotal 100 and Content-Range "bytes 900-999/1000". "bytes=-500"
            // has no first position and "bytes=2000-" starts past the end; both get the whole
            // body.
            const QList<QByteArray> bounds = c->range.mid(6).split('-');
            bool okFirst = false;
            const qint64 first = bounds.value(0).toLongLong(&okFirst);
            bool okLast = false;
            qint64 last = bounds.value(1).toLongLong(&okLast);
            if (!okLast || last >= c->bodyTotal)
                last = c->bodyTotal - 1;
            if (okFirst && first >= 0 && first <= last) {
                contentRange = "bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) + '/' +
                               QByteArray::number(c->bodyTotal);
                c->bodyStart = first;
                c->bodyTotal = last - first + 1;
            }
        }
        // The stall point limits what is sent, not what is announced: a body of 1000 bytes that
        // stalls after 300 still has a Content-Length of 1000, so the client goes on waiting for
        // 700.
        c->bodyLimit = r.stallAfterBytes >= 0 ? std::min(r.stallAfterBytes, c->bodyTotal) : c->bodyTotal;
        // The head of a HEAD answer still gives the body's full length, as bodyTotal is left
        // alone.
        if (c->headOnly)
            c->bodyLimit = 0;

        const int status = contentRange.isEmpty() ? r.status : 206;
        // A response's own status line goes out as it is. Its reason is used only with its own
        // status, so "OK" does not end up beside a 206.
        QByteArray out =
            r.statusLine.isEmpty()
                ? "HTTP/1.1 " + QByteArray::number(status) + ' ' +
                      (r.reason.isEmpty() || status != r.status ? reasonPhrase(status) : r.reason)
                : r.statusLine;
        out += "\r\n";
        if (r.acceptRanges)
            out += "Accept-Ranges: bytes\r\n";
        if (!contentRange.isEmpty())
            out += "Content-Range: " + contentRange + "\r\n";
        for (const auto &h : r.headers)
            out += h.first + ": " + h.second + "\r\n";
        // Chunked framing takes the place of a length, and a Content-Length given by the handler
        // is kept as it is, even when it disagrees with the body.
        if (r.chunked) {
            out += "Transfer-Encoding: chunked\r\n";
        } else if (!r.omitContentLength && !headerListHas(r.headers, "Content-Length")) {
            out += "Content-Length: " + QByteArray::number(c->bodyTotal) + "\r\n";
        }
        // Without a length, the end of the connection marks the end of the body.
        if (r.omitContentLength)
            c->closeAfter = true;
        if (c->closeAfter)
            out += "Connection: close\r\n";
        out += "\r\n";
        c->socket->write(out);
        // Gives pace and throttle their zero point, and has to precede pump(), which returns at
        // once while the clock is invalid.
        c->throttleClock.start();
        pump(c);
    }

    // How far a paced body may be sent after `elapsedMs`, and in how many
    // milliseconds more of it is due.
    static std::pair<qint64, qint64> pacedAllowance(const HttpResponse &r, qint64 elapsedMs)
    {
        // Each entry holds a byte offset and the time until which the body stops there; times must
        // ascend for the search to work. With (1000, 500) and (4000, 2000), at 200 ms 1000 bytes
        // are allowed and more is due in 300 ms; at 500 ms 4000 are allowed; from 2000 ms on there
        // is no limit.
        const auto due =
            std::upper_bound(r.pace.cbegin(), r.pace.cend(), elapsedMs,
                             [](qint64 ms, const QPair<qint64, qint64> &e) { return ms < e.second; });
        if (due == r.pace.cend())
            return {std::numeric_limits<qint64>::max(), 0};
        return {due->first, due->second - elapsedMs};
    }

    // Returns the bytes at the current position without moving it: pump() advances bodySent by
    // what it actually got, which may be fewer than n.
    QByteArray readBody(Connection *c, qint64 n)
    {
        if (c->file) {
            c->file->seek(c->bodyStart + c->bodySent);
            return c->file->read(n);
        }
        if (c->response.endless) {
            // The body over and over, from where the last piece ended.
            const QByteArray &pattern = c->response.body;
            QByteArray piece;
            piece.reserve(qsizetype(n));
            // Position inside the pattern. With "abc", 4 bytes sent and 5 wanted, it starts at 1
            // and yields "bc" and then "abc".
            qsizetype at = qsizetype(c->bodySent % pattern.size());
            while (piece.size() < n) {
                const qsizetype take = std::min<qsizetype>(pattern.size() - at, qsizetype(n) - piece.size());
                piece.append(pattern.constData() + at, take);
                at = 0;
            }
            return piece;
        }
        return c->response.body.mid(c->bodyStart + c->bodySent, n);
    }

    // Writes the next piece of the body while the socket's buffer is short.
    void pump(Connection *c)
    {
        // Called by beginAnswer(), by draining sockets and by timers, which may overlap. Each call
        // works out afresh from bodySent and the clock what is due, so an extra call does no harm.
        if (!alive(c) || !c->busy || c->waitingForRelease)
            return;
        const HttpResponse &r = c->response;
        if (c->throttleClock.isValid() == false)
            return;
        // At most about 512 KiB wait in the socket, so that a large or endless body does not pile
        // up in memory when the client reads slowly.
        while (c->bodySent < c->bodyLimit && c->socket->bytesToWrite() < 512 * 1024) {
            qint64 n = std::min<qint64>(r.chunked || r.bytesPerSecond > 0 ? r.chunkSize : 256 * 1024,
                                        c->bodyLimit - c->bodySent);
            if (!r.pace.isEmpty()) {
                const auto [allowed, dueInMs] = pacedAllowance(r, c->throttleClock.elapsed());
                if (c->bodySent >= allowed) {
                    // The wait is capped at one second, after which the allowance is simply worked
                    // out again; at least 1 ms keeps the timer from spinning.
                    QTimer::singleShot(int(std::clamp<qint64>(dueInMs, 1, 1000)), this,
                                       [this, c] { pump(c); });
                    return;
                }
                n = std::min(n, allowed - c->bodySent);
            }
            if (r.bytesPerSecond > 0) {
                // The added chunkSize lets the first piece go out at once. At 1000 bytes per
                // second with chunks of 100, 600 bytes are allowed after 500 ms.
                const qint64 allowed = r.bytesPerSecond * c->throttleClock.elapsed() / 1000 + r.chunkSize;
                if (c->bodySent >= allowed) {
                    QTimer::singleShot(20, this, [this, c] { pump(c); });
                    return;
                }
                n = std::min(n, allowed - c->bodySent);
            }
            const QByteArray piece = readBody(c, n);
            if (piece.isEmpty())
                break;
            // The size before a chunk is hexadecimal: 16 bytes are announced as "10".
            if (r.chunked)
                c->socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
            else
                c->socket->write(piece);
            c->bodySent += piece.size();
            {
                QMutexLocker lock(&mutex);
                bodySentAll += piece.size();
            }
        }
        if (c->bodySent < c->bodyLimit)
            return; // more once the socket drains
        if (c->bodyLimit < c->bodyTotal && !c->headOnly) {
            // Stall point reached: keep quiet, or cut the body.
            if (r.closeAfterStall) {
                c->socket->flush();
                c->socket->disconnectFromHost();
            }
            // Stops later pump() calls, while the connection stays busy: the answer counts as
            // unfinished and no further request is read.
            c->throttleClock.invalidate();
            return;
        }
        // The empty chunk tells the client that the body is complete; a stalled body never gets
        // it.
        if (r.chunked && !c->headOnly)
            c->socket->write("0\r\n\r\n");
        finish(c);
    }

    void finish(Connection *c)
    {
        c->busy = false;
        c->file.reset();
        // The answer is let go once sent: a client that keeps the
        // connection open for its next request (libcurl keeps idle ones)
        // would otherwise keep the whole body of the last answer held here,
        // a provider's guide of tens of MiB for as long as it stays open.
        c->response = HttpResponse();
        c->throttleClock.invalidate();
        if (c->closeAfter) {
            c->socket->disconnectFromHost();
            return;
        }
        // A request already in the buffer causes no further readyRead, so it has to be picked up
        // here. Going through the event loop keeps a run of such requests from nesting calls ever
        // deeper.
        if (!c->buffer.isEmpty())
            QTimer::singleShot(0, this, [this, c] {
                if (alive(c))
                    processBuffer(c);
            });
    }

    HttpServer *m_owner;
    QTcpServer *m_server = nullptr;
    // Owns its records: each one is moved to m_dropped or deleted when it leaves this list.
    QList<Connection *> m_connections;
    QList<Connection *> m_dropped; // dropped, waiting for their deferred delete
    // Connections of accounts their clients closed, counted until the server
    // would learn of it.
    struct Unnoticed
    {
        QString account;
        QDeadlineTimer noticed;
    };
    QList<Unnoticed> m_unnoticed;
};

HttpServer::HttpServer(QObject *parent)
    : HttpServer(QHostAddress(QHostAddress::LocalHost), parent)
{}

HttpServer::HttpServer(const QHostAddress &address, QObject *parent)
    : QObject(parent)
    , m_address(address)
{
    // Lets requestReceived carry its request through a queued connection, which is how receivers
    // on other threads get it.
    qRegisterMetaType<testsupport::HttpRequest>();
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("loopback-http"));
    // Created without a parent, as Qt does not move an object that has one to another thread.
    m_worker = new HttpServerWorker(this);
    m_worker->fallback = [](const HttpRequest &) { return HttpResponse::withStatus(404, "not found"); };
    m_worker->moveToThread(m_thread);
    m_thread->start();
    quint16 port = 0;
    // Blocks until the worker has tried to listen, so the port is known when the constructor
    // returns, and the reference to the local variable stays valid. The port remains 0 on failure.
    QMetaObject::invokeMethod(
        m_worker, [this, &port] { port = m_worker->start(m_address); }, Qt::BlockingQueuedConnection);
    m_port = port;
}

HttpServer::~HttpServer()
{
    // The sockets belong to the server's thread, so they are closed and deleted there, while its
    // event loop still runs; only then is the thread ended.
    QMetaObject::invokeMethod(
        m_worker,
        [this] {
            m_worker->stop();
            delete m_worker;
        },
        Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

bool HttpServer::moveToPort(quint16 port)
{
    // Listening anew on the current port would clash with the server's own listener.
    if (port == m_port)
        return true;
    quint16 moved = 0;
    QMetaObject::invokeMethod(
        m_worker, [this, port, &moved] { moved = m_worker->moveTo(m_address, port); },
        Qt::BlockingQueuedConnection);
    if (moved == 0)
        return false;
    // URLs built from now on use the new port. Connections accepted on the old one carry on.
    m_port = moved;
    return true;
}

QUrl HttpServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://%1:%2").arg(m_address.toString()).arg(m_port));
}

QUrl HttpServer::url(const QString &pathAndQuery) const
{
    return QUrl(baseUrl().toString() + pathAndQuery);
}

void HttpServer::route(const QString &path, const HttpResponse &response)
{
    route(path, [response](const HttpRequest &) { return response; });
}

// Replaces an earlier handler for the path. A request already being answered keeps the copy it was
// given.
void HttpServer::route(const QString &path, HttpHandler handler)
{
    QMutexLocker lock(&m_worker->mutex);
    m_worker->routes.insert(path, std::move(handler));
}

// Changes only how the body is received: the answer still comes from the path's route, or from the
// fallback.
void HttpServer::sinkBodies(const QString &path, qint64 cutAfterBytes)
{
    QMutexLocker lock(&m_worker->mutex);
    m_worker->sinks.insert(path, cutAfterBytes);
}

qint64 HttpServer::sunkBytes() const
{
    QMutexLocker lock(&m_worker->mutex);
    return m_worker->sunk;
}

qint64 HttpServer::bodyBytesSent() const
{
    QMutexLocker lock(&m_worker->mutex);
    return m_worker->bodySentAll;
}

// Leaves a sink set for the path in place.
void HttpServer::removeRoute(const QString &path)
{
    QMutexLocker lock(&m_worker->mutex);
    m_worker->routes.remove(path);
}

void HttpServer::setFallback(HttpHandler handler)
{
    QMutexLocker lock(&m_worker->mutex);
    m_worker->fallback = std::move(handler);
}

void HttpServer::release()
{
    // Must not be called from a handler: that runs on the server's thread, and a blocking queued
    // call to one's own thread never returns. The same holds for stop(), closeAllConnections() and
    // moveToPort().
    QMetaObject::invokeMethod(
        m_worker, [this] { m_worker->releaseHeld(); }, Qt::BlockingQueuedConnection);
}

// Affects only answers that reach their `hold` from now on, so no connection is touched and the
// lock is enough.
void HttpServer::resetRelease()
{
    QMutexLocker lock(&m_worker->mutex);
    m_worker->released = false;
}

// Closes the port and the connections and forgets routes and sinks. The thread, the request log
// and the counters remain, so what happened can still be read afterwards.
void HttpServer::stop()
{
    QMetaObject::invokeMethod(
        m_worker,
        [this] {
            m_worker->stop();
            QMutexLocker lock(&m_worker->mutex);
            m_worker->routes.clear();
            m_worker->sinks.clear();
            m_worker->fallback = [](const HttpRequest &) {
                return HttpResponse::withStatus(404, "not found");
            };
        },
        Qt::BlockingQueuedConnection);
}

void HttpServer::closeAllConnections()
{
    QMetaObject::invokeMethod(
        m_worker, [this] { m_worker->closeAll(); }, Qt::BlockingQueuedConnection);
}

QList<HttpRequest> HttpServer::requests() const
{
    QMutexLocker lock(&m_worker->mutex);
    return m_worker->log;
}

QList<HttpRequest> HttpServer::requestsTo(const QString &path) const
{
    QList<HttpRequest> out;
    const QList<HttpRequest> all = requests();
    for (const HttpRequest &r : all) {
        // An empty path matches each request.
        if (path.isEmpty() || r.path == path)
            out.append(r);
    }
    return out;
}

int HttpServer::requestCount(const QString &path) const
{
    return requestsTo(path).size();
}

HttpRequest HttpServer::lastRequest() const
{
    QMutexLocker lock(&m_worker->mutex);
    return m_worker->log.isEmpty() ? HttpRequest() : m_worker->log.constLast();
}

// Later counts of requests start from zero again; the count of connections is not reset.
void HttpServer::clearRequests()
{
    QMutexLocker lock(&m_worker->mutex);
    m_worker->log.clear();
}

int HttpServer::openConnectionsBesides(int connectionIndex) const
{
    // Runs on the calling thread and reads the connection list without a lock, so it is for use
    // inside a handler, which already runs on the server's thread.
    return m_worker->openBesides(connectionIndex);
}

// Takes effect with the next request that is complete; the connections of earlier requests have no
// account and are not counted.
void HttpServer::limitAccounts(const AccountLimit &limit)
{
    QMutexLocker lock(&m_worker->mutex);
    m_worker->accountLimit = limit;
}

int HttpServer::accountRefusals() const
{
    QMutexLocker lock(&m_worker->mutex);
    return m_worker->accountRefused;
}

int HttpServer::connectionCount() const
{
    QMutexLocker lock(&m_worker->mutex);
    return m_worker->accepted;
}

bool HttpServer::waitForRequests(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    // The count is tested before the deadline, so a timeout of 0 still succeeds when the requests
    // are already there.
    while (requestCount() < count) {
        if (deadline.hasExpired())
            return false;
        // Keeps the calling thread's events moving during the wait, so code under test that lives
        // on this thread can go on sending its requests.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

} // namespace testsupport
