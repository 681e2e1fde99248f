#pragma once

#include "HttpServer.h"

#include <QHash>
#include <QMutex>
#include <QSslConfiguration>
#include <QString>
#include <QThread>
#include <QUrl>

#include <memory>

namespace testsupport {

class Http2Worker;
class Http2Connection;

// An HTTPS server on 127.0.0.1 that speaks HTTP/2 only, as most public hosts
// and content networks do: it offers "h2" alone in the TLS handshake, and
// libnghttp2 frames every answer. Each request is answered by the handler of
// its path (query ignored), as HttpServer's are; other paths get a 404. The
// answer is the handler's status, headers and body; HttpServer's pacing and
// faults are not played here.
//
// Runs on a thread of its own, so code under test may block the calling
// thread. Its certificate, made by the openssl tool, is trusted by this
// process while the server lives: the process's default TLS configuration
// holds it.
class Http2Server
{
public:
    Http2Server();
    ~Http2Server();
    Http2Server(const Http2Server &) = delete;
    Http2Server &operator=(const Http2Server &) = delete;

    // False when the certificate could not be made or the port not opened;
    // errorString() says why.
    bool isListening() const { return m_port != 0; }
    QString errorString() const { return m_error; }
    quint16 port() const { return m_port; }
    QUrl url(const QString &pathAndQuery) const; // "https://127.0.0.1:<port><pathAndQuery>"

    void route(const QString &path, const HttpResponse &response);
    void route(const QString &path, HttpHandler handler);

    // Requests answered so far (every one came over HTTP/2: nothing else is
    // read here).
    QList<HttpRequest> requests() const;
    int requestCount() const;

private:
    friend class Http2Worker;
    friend class Http2Connection;
    HttpHandler handlerFor(const QString &path) const;
    void record(const HttpRequest &request);

    const QSslConfiguration m_trusted;
    QThread m_thread;
    std::unique_ptr<Http2Worker> m_worker;
    quint16 m_port = 0;
    QString m_error;
    mutable QMutex m_lock;
    QHash<QString, HttpHandler> m_routes;
    QList<HttpRequest> m_requests;
};

} // namespace testsupport
