#include "engine/relay/RelayUpstream.h"

#include "core/net/LocalAddress.h"
#include "engine/relay/PlainGetRequest.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostInfo>
#include <QMetaEnum>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>
#include <optional>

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

// Looks the host of a redirect's target up, running this thread's events in
// slices; empty when it has no address, the deadline passed or `stopped`
// said so.
QList<QHostAddress> lookUp(const QString &host, const QDeadlineTimer &deadline,
                           const std::function<bool()> &stopped, bool &halted)
{
    QHostAddress literal;
    if (literal.setAddress(host))
        return {literal};
    QEventLoop loop;
    QTimer slice;
    slice.setSingleShot(true);
    QObject::connect(&slice, &QTimer::timeout, &loop, &QEventLoop::quit);
    std::optional<QHostInfo> found;
    const int id = QHostInfo::lookupHost(host, &loop, [&](const QHostInfo &info) {
        found = info;
        loop.quit();
    });
    waitFor(
        [&](int ms) {
            if (!found) {
                slice.start(ms);
                loop.exec();
            }
            return found.has_value();
        },
        deadline, stopped, halted);
    if (!found) {
        QHostInfo::abortHostLookup(id);
        return {};
    }
    return found->error() == QHostInfo::NoError ? found->addresses() : QList<QHostAddress>{};
}

// The same server: a redirect within it goes nowhere its first address did
// not.
bool sameServer(const QUrl &a, const QUrl &b)
{
    const auto port = [](const QUrl &url) {
        return url.port(url.scheme().toLower() == QLatin1String("https") ? 443 : 80);
    };
    return a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && port(a) == port(b);
}

// Whether a redirect's target may be asked, and the addresses it is asked
// at: those looked up here and checked, so that no second lookup leads
// elsewhere. False with the refusal set in `refused` otherwise.
bool checkTarget(const QUrl &url, const QDeadlineTimer &deadline, const std::function<bool()> &stopped,
                 QList<QHostAddress> &addresses, Answer &refused)
{
    bool halted = false;
    addresses = lookUp(url.host(), deadline, stopped, halted);
    if (halted) {
        refused.stopped = true;
        return false;
    }
    if (addresses.isEmpty()) {
        refused.refusal = deadline.hasExpired() ? QStringLiteral("timeout") : QStringLiteral("unreachable");
        refused.error = errorName(QAbstractSocket::HostNotFoundError);
        return false;
    }
    for (const QHostAddress &address : std::as_const(addresses)) {
        switch (local_address::reachOf(address)) {
        case local_address::Reach::ThisComputer:
            refused.refusal = QStringLiteral("loopback");
            return false;
        case local_address::Reach::LocalLink:
            refused.refusal = QStringLiteral("link-local");
            return false;
        case local_address::Reach::Network:
            break;
        }
    }
    return true;
}

// Reads one answer's head, line by line, within the bounds; false with the
// refusal set otherwise (nothing set when the wait ended: see `halted` and
// the deadline).
bool readHead(QTcpSocket *socket, const QDeadlineTimer &deadline, const std::function<bool()> &stopped,
              bool &halted, QByteArray &statusLine, Answer &answer)
{
    int lines = 0;
    for (;;) {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() >= kMaxHeaderLineBytes) {
                answer.refusal = QStringLiteral("headers");
                return false;
            }
            if (socket->state() != QAbstractSocket::ConnectedState && socket->bytesAvailable() == 0) {
                answer.refusal = QStringLiteral("error");
                answer.error = errorName(socket->error());
                return false;
            }
            if (!waitFor(
                    [socket](int ms) {
                        return socket->waitForReadyRead(ms) ||
                               socket->error() != QAbstractSocket::UnknownSocketError;
                    },
                    deadline, stopped, halted))
                return false;
            if (!socket->canReadLine() && socket->state() != QAbstractSocket::ConnectedState &&
                socket->bytesAvailable() < kMaxHeaderLineBytes) {
                answer.refusal = QStringLiteral("error");
                answer.error = errorName(socket->error());
                return false;
            }
            continue;
        }
        QByteArray line = socket->readLine(kMaxHeaderLineBytes + 1);
        if (line.size() > kMaxHeaderLineBytes || ++lines > kMaxHeaderLines + 1) {
            answer.refusal = QStringLiteral("headers");
            return false;
        }
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (statusLine.isNull()) {
            statusLine = line.isNull() ? QByteArray("") : line;
            continue;
        }
        if (line.isEmpty())
            return true;
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        answer.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
}

// One request and its answer's head, at `addresses` in turn (a redirect's
// target, looked up and checked) or at the host by its name when none.
Answer ask(const QUrl &url, const QList<QHostAddress> &addresses, const Headers &headers,
           const QDeadlineTimer &deadline, const std::function<bool()> &stopped)
{
    Answer answer;
    answer.url = url;
    const bool secure = url.scheme().toLower() == QLatin1String("https");
    if (secure && !QSslSocket::supportsSsl()) {
        answer.refusal = QStringLiteral("tls");
        return answer;
    }
    bool halted = false;
    QTcpSocket *socket = nullptr;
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
    const quint16 port = quint16(url.port(secure ? 443 : 80));
    bool open = false;
    for (qsizetype at = 0; !open && at < std::max<qsizetype>(addresses.size(), 1); ++at) {
        if (halted || (at > 0 && deadline.hasExpired()))
            break;
        answer.socket.reset(secure ? new QSslSocket : new QTcpSocket);
        socket = answer.socket.get();
        // The socket takes from the connection only what its buffer holds: a
        // provider that sends faster than the engine plays waits in its own
        // connection, not in the relay's memory. Over TLS the system's
        // receive buffer is bounded instead, once the connection is
        // encrypted: Qt 6.4's TLS socket decrypts what waits beyond a full
        // buffer of its own only from its event loop, which the relay's
        // blocking threads do not run, so the end of a body could stay
        // undecrypted.
        if (!secure)
            socket->setReadBufferSize(kReadBufferBytes);
        QSslSocket *ssl = secure ? static_cast<QSslSocket *>(socket) : nullptr;
        if (addresses.isEmpty() && ssl)
            ssl->connectToHostEncrypted(url.host(), port);
        else if (addresses.isEmpty())
            socket->connectToHost(url.host(), port);
        else if (ssl) // verified against the name, not the address
            ssl->connectToHostEncrypted(addresses.at(at).toString(), port, url.host());
        else
            socket->connectToHost(addresses.at(at), port);
        open = waitUntilOpen(socket, ssl, deadline, stopped, halted);
        if (open && ssl)
            ssl->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, kTlsReceiveBufferBytes);
    }
    if (!open)
        return std::move(fail(answer));
    socket->write(requestFor(url, headers));
    // Interim answers (100 Continue, 103 Early Hints) come before the answer
    // and say nothing of it: skipped, a few at most, each within the head's
    // bounds.
    for (int interim = 0;; ++interim) {
        if (interim > kMaxInterimAnswers) {
            answer.refusal = QStringLiteral("interim");
            return answer;
        }
        QByteArray statusLine;
        answer.headers.clear();
        if (!readHead(socket, deadline, stopped, halted, statusLine, answer))
            return answer.refusal.isEmpty() ? std::move(fail(answer)) : std::move(answer);
        // "HTTP/1.x 200 OK", or an internet radio server's "ICY 200 OK".
        const std::optional<http_head::StatusLine> parsed = http_head::parseStatusLine(statusLine, true);
        // A switch to another protocol was never asked for.
        if (!parsed || parsed->status == 101) {
            answer.refusal = QStringLiteral("error");
            return answer;
        }
        if (parsed->status >= 100 && parsed->status < 200)
            continue;
        answer.status = parsed->status;
        answer.reason = parsed->reason;
        break;
    }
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
        // The address the fetch began at is asked wherever it is (the
        // person's playlist named it); a server the provider sends the relay
        // on to is looked up and refused when it is this computer or its
        // local link: the relay would carry the engine's request there, its
        // Cookie and Referer with it, to another program of this computer or
        // a cloud machine's own settings service.
        QList<QHostAddress> addresses;
        if (hops > 0 && !sameServer(url, start)) {
            Answer refused;
            refused.url = url;
            refused.hops = hops;
            if (!checkTarget(url, hop, stopped, addresses, refused))
                return refused;
        }
        Answer answer = ask(url, addresses, headers, hop, stopped);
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
