#include "core/net/RelayUpstream.h"

#include "core/net/PlainGetRequest.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMetaEnum>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>

namespace net::relay_upstream {

namespace {

// How long one blocking wait may last before `stopped` is asked again.
constexpr int kSliceMs = 100;
constexpr qint64 kReadBufferBytes = 256 * 1024;
// What the system may hold of a TLS connection's incoming bytes: the TLS
// socket takes all it holds at each read, so this bounds the relay's part
// of a provider that sends faster than the engine plays. A megabyte still
// lets about 80 Mbit/s through at 100 ms from the provider.
constexpr int kTlsReceiveBufferBytes = 1024 * 1024;

bool isWeb(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// The provider's GET, with the credentials an address may carry sent as
// Basic authorization, as the engine would have sent them.
QByteArray requestFor(const QUrl &url, const Headers &headers)
{
    if (url.userName().isEmpty())
        return plainGetRequest(url, headers);
    Headers withCredentials = headers;
    withCredentials.prepend({"Authorization", "Basic " + (url.userName(QUrl::FullyDecoded) +
                                                          QLatin1Char(':') + url.password(QUrl::FullyDecoded))
                                                             .toUtf8()
                                                             .toBase64()});
    return plainGetRequest(url, withCredentials);
}

QString errorName(QAbstractSocket::SocketError error)
{
    const char *name = QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(error);
    return name ? QString::fromLatin1(name) : QString::number(int(error));
}

QString failureReason(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::SocketTimeoutError:
    case QAbstractSocket::NetworkError:
        return QStringLiteral("unreachable");
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return QStringLiteral("tls");
    default:
        return QStringLiteral("error");
    }
}

// Waits in slices; false when the deadline passed or `stopped` said so.
template <typename Wait>
bool waitFor(Wait wait, const QDeadlineTimer &deadline, const std::function<bool()> &stopped, bool &halted)
{
    for (;;) {
        if (stopped && stopped()) {
            halted = true;
            return false;
        }
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            return false;
        if (wait(int(std::min<qint64>(left, kSliceMs))))
            return true;
    }
}

// Opens the connection, and over https its TLS, running this thread's events
// in slices and asking `stopped` between them; false when it failed, the
// deadline passed or `stopped` said so. Qt's blocking waits cannot be cut
// into slices here: a waitForConnected that times out drops the connection
// being opened, and one of waitForEncrypted leaves its timeout as the
// socket's error, so a provider more than a slice away (a connection or a
// handshake slower than 100 ms: a server across an ocean) was refused as
// unreachable.
bool waitUntilOpen(QTcpSocket *socket, QSslSocket *ssl, const QDeadlineTimer &deadline,
                   const std::function<bool()> &stopped, bool &halted)
{
    QEventLoop loop;
    QTimer slice;
    slice.setSingleShot(true);
    QObject::connect(&slice, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(socket, &QAbstractSocket::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(socket, &QAbstractSocket::connected, &loop, &QEventLoop::quit);
    if (ssl)
        QObject::connect(ssl, &QSslSocket::encrypted, &loop, &QEventLoop::quit);
    const auto open = [socket, ssl] {
        return ssl ? ssl->isEncrypted() : socket->state() == QAbstractSocket::ConnectedState;
    };
    const auto ended = [socket, &open] {
        return open() || socket->error() != QAbstractSocket::UnknownSocketError ||
               socket->state() == QAbstractSocket::UnconnectedState;
    };
    return waitFor(
               [&](int ms) {
                   if (!ended()) {
                       slice.start(ms);
                       loop.exec();
                   }
                   return ended();
               },
               deadline, stopped, halted) &&
           open();
}

// One request and its answer's head.
Answer ask(const QUrl &url, const Headers &headers, const QDeadlineTimer &deadline,
           const std::function<bool()> &stopped)
{
    Answer answer;
    answer.url = url;
    const bool secure = url.scheme().toLower() == QLatin1String("https");
    if (secure && !QSslSocket::supportsSsl()) {
        answer.refusal = QStringLiteral("tls");
        return answer;
    }
    answer.socket.reset(secure ? new QSslSocket : new QTcpSocket);
    QTcpSocket *socket = answer.socket.get();
    // The socket takes from the connection only what its buffer holds: a
    // provider that sends faster than the engine plays waits in its own
    // connection, not in the relay's memory. Over TLS the system's receive
    // buffer is bounded instead, once the connection is encrypted: Qt 6.4's
    // TLS socket decrypts what waits beyond a full buffer of its own only
    // from its event loop, which the relay's blocking threads do not run, so
    // the end of a body could stay undecrypted.
    if (!secure)
        socket->setReadBufferSize(kReadBufferBytes);
    bool halted = false;
    const auto fail = [&](Answer &a) -> Answer & {
        a.stopped = halted;
        if (halted)
            return a;
        if (deadline.hasExpired() || socket->error() == QAbstractSocket::UnknownSocketError) {
            a.refusal = QStringLiteral("timeout");
        } else {
            a.refusal = failureReason(socket->error());
            a.error = errorName(socket->error());
        }
        return a;
    };
    QSslSocket *ssl = secure ? static_cast<QSslSocket *>(socket) : nullptr;
    if (ssl)
        ssl->connectToHostEncrypted(url.host(), quint16(url.port(443)));
    else
        socket->connectToHost(url.host(), quint16(url.port(80)));
    if (!waitUntilOpen(socket, ssl, deadline, stopped, halted))
        return std::move(fail(answer));
    if (ssl)
        ssl->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, kTlsReceiveBufferBytes);
    socket->write(requestFor(url, headers));
    // The head, line by line, within the bounds.
    QByteArray statusLine;
    int lines = 0;
    for (;;) {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() >= kMaxHeaderLineBytes) {
                answer.refusal = QStringLiteral("headers");
                return answer;
            }
            if (socket->state() != QAbstractSocket::ConnectedState && socket->bytesAvailable() == 0) {
                answer.refusal = QStringLiteral("error");
                answer.error = errorName(socket->error());
                return answer;
            }
            if (!waitFor(
                    [socket](int ms) {
                        return socket->waitForReadyRead(ms) ||
                               socket->error() != QAbstractSocket::UnknownSocketError;
                    },
                    deadline, stopped, halted))
                return std::move(fail(answer));
            if (!socket->canReadLine() && socket->state() != QAbstractSocket::ConnectedState &&
                socket->bytesAvailable() < kMaxHeaderLineBytes) {
                answer.refusal = QStringLiteral("error");
                answer.error = errorName(socket->error());
                return answer;
            }
            continue;
        }
        QByteArray line = socket->readLine(kMaxHeaderLineBytes + 1);
        if (line.size() > kMaxHeaderLineBytes || ++lines > kMaxHeaderLines + 1) {
            answer.refusal = QStringLiteral("headers");
            return answer;
        }
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (statusLine.isNull()) {
            statusLine = line.isNull() ? QByteArray("") : line;
            continue;
        }
        if (line.isEmpty())
            break;
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        answer.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    // "HTTP/1.x 200 OK", or an internet radio server's "ICY 200 OK".
    const std::optional<http_head::StatusLine> parsed = http_head::parseStatusLine(statusLine, true);
    if (!parsed) {
        answer.refusal = QStringLiteral("error");
        return answer;
    }
    answer.status = parsed->status;
    answer.reason = parsed->reason;
    answer.body = socket->readAll();
    return answer;
}

} // namespace

QByteArray Answer::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

Answer fetch(const QUrl &start, const Headers &headers, Deadlines deadlines,
             const std::function<bool()> &stopped)
{
    const QDeadlineTimer total(std::max(deadlines.totalMs, 1));
    QList<QUrl> seen{start};
    QUrl url = start;
    int hops = 0;
    for (;;) {
        const QDeadlineTimer hop(std::min<qint64>(total.remainingTime(), deadlines.perHopMs));
        Answer answer = ask(url, headers, hop, stopped);
        answer.hops = hops;
        if (!answer.refusal.isEmpty() || answer.stopped)
            return answer;
        const QByteArray location = answer.header("Location");
        if (location.isNull())
            return answer;
        // Every answer with a Location is a redirect, whatever its status:
        // the engine is never shown one.
        answer.socket->abort();
        const QUrl next = url.resolved(QUrl::fromEncoded(location));
        answer.hops = ++hops;
        answer.url = next;
        answer.socket.reset();
        if (!isWeb(next)) {
            answer.refusal = QStringLiteral("scheme");
            return answer;
        }
        if (hops > kMaxHops || seen.contains(next)) {
            answer.refusal = QStringLiteral("loop");
            return answer;
        }
        seen.append(next);
        url = next;
    }
}

} // namespace net::relay_upstream
