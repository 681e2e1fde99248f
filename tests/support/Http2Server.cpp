/*
 * Serves routed answers over HTTP/2 and TLS from a thread of its own, so a test may block while it
 * waits for them. Http2Server keeps the routes and the request log, both under one lock;
 * Http2Worker listens on the server's thread and gives each accepted socket an Http2Connection.
 * There, bytes go through take() into libnghttp2, whose callbacks build a Stream and call answer()
 * when the request ends; flush() sends what was queued. While it lives, the server's certificate
 * is trusted through Qt's default TLS configuration.
 */
#include "Http2Server.h"

#include "TestCertificate.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QPointer>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>

#include <nghttp2/nghttp2.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace testsupport {

namespace {

// One stream of a connection: the request as it comes, then the answer's
// body as libnghttp2 takes it.
struct Stream
{
    HttpRequest request;
    // Kept here because libnghttp2 asks for the body in pieces after answer() has returned, as the
    // client's flow control window allows.
    QByteArray body;
    // Bytes of `body` already handed over, from 0 up to its size.
    qsizetype sent = 0;
};

// The text does not reach the client: HTTP/2 has no reason phrase, and answer() sends only the
// number.
QByteArray standardReason(int status)
{
    return status == 404 ? QByteArray("Not Found") : QByteArray();
}

} // namespace

// One HTTP/2 connection: libnghttp2's server session over a TLS socket.
class Http2Connection : public QObject
{
public:
    // The socket is the parent, so the connection and its session go when the socket is deleted.
    // `owner` must outlive both.
    Http2Connection(QSslSocket *socket, Http2Server &owner, int index)
        : QObject(socket)
        , m_socket(socket)
        , m_owner(owner)
        , m_index(index)
    {
        nghttp2_session_callbacks *callbacks = nullptr;
        nghttp2_session_callbacks_new(&callbacks);
        nghttp2_session_callbacks_set_send_callback(callbacks, &Http2Connection::onSend);
        nghttp2_session_callbacks_set_on_begin_headers_callback(callbacks, &Http2Connection::onBeginHeaders);
        nghttp2_session_callbacks_set_on_header_callback(callbacks, &Http2Connection::onHeader);
        nghttp2_session_callbacks_set_on_data_chunk_recv_callback(callbacks, &Http2Connection::onData);
        nghttp2_session_callbacks_set_on_frame_recv_callback(callbacks, &Http2Connection::onFrame);
        nghttp2_session_callbacks_set_on_stream_close_callback(callbacks, &Http2Connection::onStreamClose);
        // The session copies the callback table, which can therefore be freed at once. `this`
        // comes back to each callback as `self`.
        nghttp2_session_server_new(&m_session, callbacks, this);
        nghttp2_session_callbacks_del(callbacks);
        // The server's preface: its settings, sent as soon as TLS is up.
        nghttp2_submit_settings(m_session, NGHTTP2_FLAG_NONE, nullptr, 0);
        connect(socket, &QSslSocket::encrypted, this, &Http2Connection::flush);
        connect(socket, &QSslSocket::readyRead, this, &Http2Connection::take);
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    }

    ~Http2Connection() override { nghttp2_session_del(m_session); }

private:
    // Takes the whole block, as QSslSocket buffers what it cannot send yet. The session so never
    // has to hold output back for the socket, only for the client's flow control.
    static ssize_t onSend(nghttp2_session *, const uint8_t *data, size_t length, int, void *self)
    {
        static_cast<Http2Connection *>(self)->m_socket->write(reinterpret_cast<const char *>(data),
                                                              qint64(length));
        return ssize_t(length);
    }

    static int onBeginHeaders(nghttp2_session *, const nghttp2_frame *frame, void *self)
    {
        auto *connection = static_cast<Http2Connection *>(self);
        // Trailers also arrive as a HEADERS frame but in another category, so they do not set up
        // the stream a second time.
        if (frame->hd.type == NGHTTP2_HEADERS && frame->headers.cat == NGHTTP2_HCAT_REQUEST) {
            Stream &stream = connection->m_streams[frame->hd.stream_id];
            stream.request.version = "HTTP/2";
            stream.request.connectionIndex = connection->m_index;
        }
        return 0;
    }

    // Called once for each field. Names starting with a colon are HTTP/2's own: the method and the
    // path are kept, the others are dropped. Ordinary fields are stored as a pair and also as an
    // HTTP/1 style line in rawHeaders.
    static int onHeader(nghttp2_session *, const nghttp2_frame *frame, const uint8_t *name, size_t nameLength,
                        const uint8_t *value, size_t valueLength, uint8_t, void *self)
    {
        auto *connection = static_cast<Http2Connection *>(self);
        const auto found = connection->m_streams.find(frame->hd.stream_id);
        if (found == connection->m_streams.end())
            return 0;
        HttpRequest &request = found->second.request;
        const QByteArray key(reinterpret_cast<const char *>(name), qsizetype(nameLength));
        const QByteArray text(reinterpret_cast<const char *>(value), qsizetype(valueLength));
        if (key == ":method") {
            request.method = text;
        } else if (key == ":path") {
            request.target = text;
            // The host is a filler that lets QUrl split the target: "/a%20b?x=1" gives the path
            // "/a b" and the query x=1. Routes are looked up by that decoded path, while `target`
            // keeps the text as sent.
            const QUrl url = QUrl::fromEncoded("http://host" + text);
            request.path = url.path();
            request.query = QUrlQuery(url);
        } else if (!key.startsWith(':')) {
            request.headers.append({key, text});
            request.rawHeaders += key + ": " + text + "\r\n";
        }
        return 0;
    }

    // A body comes in as many pieces as the client and libnghttp2 make of it, so each is appended.
    static int onData(nghttp2_session *, uint8_t, int32_t streamId, const uint8_t *data, size_t length,
                      void *self)
    {
        auto *connection = static_cast<Http2Connection *>(self);
        const auto found = connection->m_streams.find(streamId);
        if (found != connection->m_streams.end())
            found->second.request.body.append(reinterpret_cast<const char *>(data), qsizetype(length));
        return 0;
    }

    static int onFrame(nghttp2_session *, const nghttp2_frame *frame, void *self)
    {
        auto *connection = static_cast<Http2Connection *>(self);
        // The flag sits on the last frame of a request: on HEADERS for a GET without a body, on
        // the final DATA frame for a POST. The body has been gathered by then, since its pieces
        // are reported before the frame itself.
        const bool requestEnded = (frame->hd.type == NGHTTP2_HEADERS || frame->hd.type == NGHTTP2_DATA) &&
                                  (frame->hd.flags & NGHTTP2_FLAG_END_STREAM);
        if (requestEnded)
            connection->answer(frame->hd.stream_id);
        return 0;
    }

    // Frees the request and the body. A reset by the client also ends here, which is why the other
    // callbacks look the stream up rather than assume it exists.
    static int onStreamClose(nghttp2_session *, int32_t streamId, uint32_t, void *self)
    {
        static_cast<Http2Connection *>(self)->m_streams.erase(streamId);
        return 0;
    }

    // Copies the next piece of the body into libnghttp2's buffer. With a `length` of 16384 on each
    // call, a body of 40000 bytes goes out as 16384, 16384 and 7232, and the last call sets the
    // EOF flag that ends the stream.
    static ssize_t readBody(nghttp2_session *, int32_t streamId, uint8_t *buffer, size_t length,
                            uint32_t *flags, nghttp2_data_source *, void *self)
    {
        auto *connection = static_cast<Http2Connection *>(self);
        const auto found = connection->m_streams.find(streamId);
        if (found == connection->m_streams.end()) {
            *flags |= NGHTTP2_DATA_FLAG_EOF;
            return 0;
        }
        Stream &stream = found->second;
        const qsizetype take = std::min<qsizetype>(qsizetype(length), stream.body.size() - stream.sent);
        std::memcpy(buffer, stream.body.constData() + stream.sent, size_t(take));
        stream.sent += take;
        if (stream.sent >= stream.body.size())
            *flags |= NGHTTP2_DATA_FLAG_EOF;
        return ssize_t(take);
    }

    // Runs inside nghttp2_session_mem_recv(), on the server's thread, and so does the handler: one
    // that blocks holds up every connection of this server.
    void answer(int32_t streamId)
    {
        const auto found = m_streams.find(streamId);
        if (found == m_streams.end())
            return;
        Stream &stream = found->second;
        // Logged before the handler runs, so a client that has its answer also finds the request
        // in requests().
        m_owner.record(stream.request);
        // A copy of the handler, called with the lock released, so a handler may itself call
        // route() or requests() without a deadlock.
        const HttpHandler handler = m_owner.handlerFor(stream.request.path);
        const HttpResponse response =
            handler ? handler(stream.request) : HttpResponse::withStatus(404, standardReason(404));
        // HEAD gets no body, though content-length below still gives the size that a GET would
        // have.
        stream.body = stream.request.method == "HEAD" ? QByteArray() : response.body;

        // Header names are lower case on HTTP/2; the server writes the length.
        QList<QPair<QByteArray, QByteArray>> fields{{":status", QByteArray::number(response.status)}};
        // Connection and Transfer-Encoding have no place in HTTP/2, which frames the data itself,
        // and a second length could contradict the one added below.
        for (const auto &[name, value] : response.headers)
            if (name.compare("Content-Length", Qt::CaseInsensitive) != 0 &&
                name.compare("Connection", Qt::CaseInsensitive) != 0 &&
                name.compare("Transfer-Encoding", Qt::CaseInsensitive) != 0)
                fields.append({name.toLower(), value});
        fields.append({"content-length", QByteArray::number(response.body.size())});
        std::vector<nghttp2_nv> headers;
        // These entries point into `fields`, which must stay unchanged until the submit call.
        // libnghttp2 copies names and values there, so both lists may go when this method returns.
        for (auto &[name, value] : fields)
            headers.push_back({reinterpret_cast<uint8_t *>(name.data()),
                               reinterpret_cast<uint8_t *>(value.data()), size_t(name.size()),
                               size_t(value.size()), NGHTTP2_NV_FLAG_NONE});
        nghttp2_data_provider body{};
        body.read_callback = &Http2Connection::readBody;
        // Only queues the answer; the flush() at the end of take() sends it. Without a body the
        // provider is null, and the header frame itself ends the stream.
        nghttp2_submit_response(m_session, streamId, headers.data(), headers.size(),
                                stream.body.isEmpty() ? nullptr : &body);
    }

    // One read may hold part of a frame or several requests; the session keeps its place between
    // calls. A negative result means it cannot go on, so the connection is closed.
    void take()
    {
        const QByteArray bytes = m_socket->readAll();
        const ssize_t used = nghttp2_session_mem_recv(
            m_session, reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
        if (used < 0) {
            m_socket->disconnectFromHost();
            return;
        }
        // Needed even when no request was completed: the session also queues replies of its own,
        // such as settings acknowledgements and window updates.
        flush();
    }

    void flush()
    {
        if (nghttp2_session_send(m_session) != 0)
            m_socket->disconnectFromHost();
    }

    QSslSocket *m_socket;
    Http2Server &m_owner;
    int m_index;
    nghttp2_session *m_session = nullptr;
    // By stream id, from the request's first header frame until the stream closes. Used only on
    // the server's thread, so it needs no lock.
    std::map<int32_t, Stream> m_streams;
};

// The listening side, on the server's thread.
class Http2Worker : public QObject
{
public:
    explicit Http2Worker(Http2Server &owner)
        : m_owner(owner)
    {}

    // The port listened on; 0 with `error` set when none.
    quint16 listen(QString &error)
    {
        if (!m_dir.isValid()) {
            error = QStringLiteral("no temporary folder");
            return 0;
        }
        const TestCertificate made = TestCertificate::makeIn(m_dir.path());
        if (!made.error.isEmpty()) {
            error = made.error;
            return 0;
        }
        // Kept so that the Http2Server constructor can fetch it after listen() and add it to the
        // trusted ones.
        m_certificate = made.certificate;
        // Made here and not in the constructor: listen() runs on the server's thread, and a socket
        // object must belong to the thread that uses it.
        m_server = new QSslServer(this);
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(made.certificate);
        config.setPrivateKey(made.key);
        // Clients are not asked for a certificate of their own.
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        config.setProtocol(QSsl::TlsV1_2OrLater);
        // HTTP/2 only: a client that offers nothing else agrees on it.
        config.setAllowedNextProtocols({QByteArrayLiteral("h2")});
        m_server->setSslConfiguration(config);
        m_server->setHandshakeTimeout(5000);
        connect(m_server, &QSslServer::pendingConnectionAvailable, this, [this] {
            // Takes all that wait, as one signal may cover several. Connections are numbered from
            // 1, the index that each of their requests carries.
            while (m_server->hasPendingConnections())
                if (auto *socket = qobject_cast<QSslSocket *>(m_server->nextPendingConnection()))
                    new Http2Connection(socket, m_owner, ++m_connections);
        });
        if (!m_server->listen(QHostAddress::LocalHost, 0)) {
            error = m_server->errorString();
            return 0;
        }
        return m_server->serverPort();
    }

    QSslCertificate certificate() const { return m_certificate; }

private:
    Http2Server &m_owner;
    // Lives as long as the worker and is deleted with its contents.
    QTemporaryDir m_dir;
    QSslServer *m_server = nullptr;
    QSslCertificate m_certificate;
    int m_connections = 0;
};

Http2Server::Http2Server()
    : m_trusted(QSslConfiguration::defaultConfiguration())
{
    // Built on the caller's thread, then moved before any work is given to it, so that the call
    // below runs on the server's thread.
    m_worker = std::make_unique<Http2Worker>(*this);
    m_worker->moveToThread(&m_thread);
    m_thread.start();
    QSslCertificate certificate;
    // Blocks until listen() is done, which makes it sound to capture the local `certificate` by
    // reference and to read m_port and m_error afterwards. The thread must already be running, or
    // this would wait forever.
    QMetaObject::invokeMethod(
        m_worker.get(),
        [this, &certificate] {
            m_port = m_worker->listen(m_error);
            certificate = m_worker->certificate();
        },
        Qt::BlockingQueuedConnection);
    if (!isListening())
        return;
    // Added to a copy of the default found at the start, which m_trusted keeps for the destructor.
    // Servers whose lives overlap must go in reverse order, as each puts back the default it
    // found.
    QSslConfiguration withServer = m_trusted;
    withServer.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(withServer);
}

Http2Server::~Http2Server()
{
    QSslConfiguration::setDefaultConfiguration(m_trusted);
    // The listening server, its sockets and their sessions must be deleted on the thread they live
    // on, while its event loop still runs; hence this comes before quit().
    QMetaObject::invokeMethod(
        m_worker.get(), [this] { m_worker.reset(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

QUrl Http2Server::url(const QString &pathAndQuery) const
{
    // Both values are filled in by one call, in a single pass, so a "%20" in the path is left
    // alone.
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(QString::number(m_port), pathAndQuery));
}

void Http2Server::route(const QString &path, const HttpResponse &response)
{
    route(path, [response](const HttpRequest &) { return response; });
}

void Http2Server::route(const QString &path, HttpHandler handler)
{
    // Tests may add routes while the server's thread is looking one up in handlerFor().
    const QMutexLocker locker(&m_lock);
    m_routes.insert(path, std::move(handler));
}

QList<HttpRequest> Http2Server::requests() const
{
    const QMutexLocker locker(&m_lock);
    // The caller gets a list of its own, which later requests do not change.
    return m_requests;
}

int Http2Server::requestCount() const
{
    const QMutexLocker locker(&m_lock);
    return int(m_requests.size());
}

HttpHandler Http2Server::handlerFor(const QString &path) const
{
    const QMutexLocker locker(&m_lock);
    // An empty handler when the path has no route, which answer() turns into a 404.
    return m_routes.value(path);
}

void Http2Server::record(const HttpRequest &request)
{
    const QMutexLocker locker(&m_lock);
    m_requests.append(request);
}

} // namespace testsupport
