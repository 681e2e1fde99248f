/*
 * Performs one GET over its own socket and presents it as a QNetworkReply. The constructor defers
 * connectTo() to the event loop; once connected the request is written, and from then on pump()
 * moves bytes from the socket through m_wire, the head reader and the body reader into m_body,
 * from which readData() serves the consumer. Socket signals, consumer reads and a changed buffer
 * bound all lead back to pump(), which stops when there is no room. A reply ends once, in
 * finishWhole() or failWith(), and m_ended then keeps later events out. Handlers may delete the
 * reply during a signal, so code that goes on after one checks a QPointer first.
 */
#include "core/net/BoundedReply.h"

#include "core/net/BodyReader.h"
#include "core/net/PlainGetRequest.h"
#include "core/net/RedirectRule.h"
#include "core/net/ReplyStatusError.h"

#include <QNetworkAccessManager>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace net {

namespace {

// What is taken from the socket at a time, and what the socket itself may
// hold unread: with the reply's own buffer, the reader's memory whatever the
// server's pace.
constexpr qint64 kSliceBytes = 64 * 1024;
constexpr qint64 kSocketBufferBytes = 64 * 1024;

// The network error of a connection that ended before an answer was whole.
QNetworkReply::NetworkError errorForSocket(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::HostNotFoundError:
        return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::RemoteHostClosedError:
        return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::SocketTimeoutError:
        return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return QNetworkReply::SslHandshakeFailedError;
    case QAbstractSocket::ProxyConnectionRefusedError:
        return QNetworkReply::ProxyConnectionRefusedError;
    case QAbstractSocket::ProxyNotFoundError:
        return QNetworkReply::ProxyNotFoundError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

} // namespace

BoundedReply::BoundedReply(const QNetworkRequest &request, QObject *parent)
    : QNetworkReply(parent)
    , m_timeout(new QTimer(this))
{
    setRequest(request);
    setUrl(request.url());
    setOperation(QNetworkAccessManager::GetOperation);
    // Unbuffered: the bytes wait in this reader's own buffer, which is the
    // one the bound holds.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);

    // The request's own time-out goes first and the manager's is the fallback. With neither set
    // the interval is 0, which the code that starts the timer takes to mean no time-out.
    int timeoutMs = request.transferTimeout();
    if (timeoutMs <= 0)
        if (const auto *manager = qobject_cast<QNetworkAccessManager *>(parent))
            timeoutMs = manager->transferTimeout();
    m_timeout->setSingleShot(true);
    m_timeout->setInterval(std::max(timeoutMs, 0));
    // Qt's reader aborts a request whose transfer went quiet for its time-out.
    connect(m_timeout, &QTimer::timeout, this, [this]() {
        failWith(QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled"));
    });

    // The caller connects its handlers and sets the read buffer's bound
    // first: nothing is read or said before the event loop runs.
    QTimer::singleShot(0, this, [this]() {
        if (!m_ended)
            connectTo(url());
    });
}

BoundedReply::~BoundedReply() = default;

// Opens a socket for the first address and again for each redirect. It relies on m_socket being
// null, as endConnection() leaves it, because the pointer is simply overwritten here.
void BoundedReply::connectTo(const QUrl &target)
{
    const bool secure = target.scheme().toLower() == QLatin1String("https");
    if (target.scheme().toLower() != QLatin1String("http") && !secure) {
        failWith(QNetworkReply::ProtocolUnknownError,
                 QStringLiteral("Protocol \"%1\" is unknown").arg(target.scheme()));
        return;
    }
    if (secure && !QSslSocket::supportsSsl()) {
        failWith(QNetworkReply::SslHandshakeFailedError, QStringLiteral("TLS is not available"));
        return;
    }
    m_socket = secure ? new QSslSocket(this) : new QTcpSocket(this);
    // Set before the connection opens: the socket never holds more unread.
    m_socket->setReadBufferSize(kSocketBufferBytes);
    connect(m_socket, &QIODevice::readyRead, this, &BoundedReply::pump);
    // A closing socket can send both an error and a disconnection. onSocketEnded() keeps the
    // first, so a specific error is not replaced by the plain close that follows it.
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &BoundedReply::onSocketEnded);
    connect(m_socket, &QAbstractSocket::disconnected, this,
            [this]() { onSocketEnded(QAbstractSocket::RemoteHostClosedError); });
    // Covers the connection and the TLS handshake; onConnected() starts the count afresh for the
    // answer.
    if (m_timeout->interval() > 0)
        m_timeout->start();
    if (secure) {
        auto *tls = static_cast<QSslSocket *>(m_socket);
        tls->setSslConfiguration(request().sslConfiguration());
        connect(tls, &QSslSocket::encrypted, this, &BoundedReply::onConnected);
        connect(tls, &QSslSocket::sslErrors, this, &QNetworkReply::sslErrors);
        const QString peerName = request().peerVerifyName();
        tls->connectToHostEncrypted(target.host(), quint16(target.port(443)),
                                    peerName.isEmpty() ? target.host() : peerName);
    } else {
        connect(m_socket, &QAbstractSocket::connected, this, &BoundedReply::onConnected);
        m_socket->connectToHost(target.host(), quint16(target.port(80)));
    }
}

// For TLS this runs at encrypted, not at connected, so that the request is never written before
// the handshake is done.
void BoundedReply::onConnected()
{
    QList<QPair<QByteArray, QByteArray>> headers;
    const QNetworkRequest asked = request();
    for (const QByteArray &name : asked.rawHeaderList()) {
        const QByteArray lower = name.toLower();
        if (lower == "host" || lower == "connection")
            continue;
        headers.append({name, asked.rawHeader(name)});
    }
    // As Qt's reader: asked for here, the coded body is inflated here; a
    // caller that asked itself inflates itself.
    m_inflateOwn = !asked.hasRawHeader("Accept-Encoding");
    if (m_inflateOwn)
        headers.append({QByteArray("Accept-Encoding"), QByteArray("gzip, deflate")});
    const QUrl target = url();
    // A user name in the URL becomes a Basic credential, but an Authorization header set on the
    // request takes precedence.
    if (!target.userName().isEmpty() && !asked.hasRawHeader("Authorization"))
        headers.append(
            {QByteArray("Authorization"), "Basic " + (target.userName(QUrl::FullyDecoded) + QLatin1Char(':') +
                                                      target.password(QUrl::FullyDecoded))
                                                         .toUtf8()
                                                         .toBase64()});
    m_socket->write(plainGetRequest(target, headers));
    if (m_timeout->interval() > 0)
        m_timeout->start();
}

void BoundedReply::onSocketEnded(QAbstractSocket::SocketError error)
{
    if (m_socketEnded || m_ended)
        return;
    // Only noted here. pump() concludes the reply once the bytes that arrived before the end have
    // been passed on.
    m_socketEnded = true;
    m_socketError = error;
    schedulePump(); // what the socket still holds is taken first
}

// Several requests before the next turn make one pump. It is queued because callers such as
// readData() run inside the consumer's own call, where signals must not be sent back to it.
void BoundedReply::schedulePump()
{
    if (m_pumpQueued || m_ended)
        return;
    m_pumpQueued = true;
    QMetaObject::invokeMethod(this, &BoundedReply::pump, Qt::QueuedConnection);
}

// Can be negative: with 1500 bytes buffered and the bound lowered to 1000 it gives -500, so
// callers test for <= 0. Without a bound it gives a huge number, as 0 would mean full.
qint64 BoundedReply::room() const
{
    const qint64 bound = readBufferSize();
    if (bound <= 0)
        return std::numeric_limits<qint64>::max() / 2;
    return bound - buffered();
}

// Each turn of the loop first empties the inflater, then checks for the end, then for room, and
// only then touches the socket. Signals wait until the loop is left, so one run reports all its
// bytes with a single downloadProgress and readyRead.
void BoundedReply::pump()
{
    m_pumpQueued = false;
    if (m_ended || !m_socket)
        return;
    const qint64 before = received();
    bool readSocket = false;
    bool waitingForConsumer = false;
    for (;;) {
        if (m_ended)
            return;
        if (m_bodyReader) {
            if (m_bodyReader->hasPending()) {
                if (room() <= 0) {
                    waitingForConsumer = true;
                    break;
                }
                const qint64 had = received();
                if (!m_bodyReader->inflate(std::min(room(), kSliceBytes), m_body)) {
                    failWith(QNetworkReply::ProtocolFailure, QStringLiteral("Data corrupted"));
                    return;
                }
                // The inflater may use up input without giving output. Going round again would
                // then spin, so control falls through to fetch more coded bytes.
                if (received() > had)
                    continue;
            }
            if (bodyComplete()) {
                // Breaking here lets readyRead go out before finished. The pump scheduled below
                // finds nothing new received and calls finishWhole().
                if (received() > before)
                    break; // told first; completed on the next turn
                finishWhole();
                return;
            }
            if (room() <= 0) {
                waitingForConsumer = true;
                break;
            }
        }
        if (m_wire.isEmpty()) {
            if (m_socket->bytesAvailable() <= 0)
                break;
            // A plain body is read only as far as there is room: with 10 KiB free, 10 KiB is asked
            // for. The head and coded bodies come in whole slices, since their size says nothing
            // of what reaches m_body.
            const bool passedAsItComes = m_bodyReader && !m_bodyReader->inflating();
            m_wire = m_socket->read(passedAsItComes ? std::min(kSliceBytes, room()) : kSliceBytes);
            readSocket = true;
        }
        if (!m_bodyReader) {
            // False means the reply failed, moved to another address, or was ended or deleted by a
            // handler. The object may be gone, so no member is touched after it.
            if (!readHead())
                return;
            continue;
        }
        if (!m_bodyReader->take(m_wire, room(), m_body)) {
            failWith(QNetworkReply::ProtocolFailure, QStringLiteral("Invalid chunked body"));
            return;
        }
    }

    QPointer<BoundedReply> alive(this);
    if (received() > before) {
        emit downloadProgress(received(), m_bodyReader->total());
        if (!alive || m_ended)
            return;
        emit readyRead();
        if (!alive || m_ended)
            return;
        // The server may have sent everything already, in which case no further socket signal
        // would come to start the next turn.
        if (bodyComplete() || (m_bodyReader->hasPending() && room() > 0))
            schedulePump();
    }
    // The end of the connection is judged only when nothing is left to take. If bytes still wait
    // for room, the consumer's next read schedules another pump and this is checked again.
    if (m_socketEnded && m_wire.isEmpty() && m_socket->bytesAvailable() <= 0 &&
        !(m_bodyReader && m_bodyReader->hasPending()) && !bodyComplete()) {
        concludeAtEnd();
        return;
    }
    // The time-out judges the server, never a consumer that reads slowly.
    if (waitingForConsumer || m_socketEnded)
        m_timeout->stop();
    else if (m_timeout->interval() > 0 && (readSocket || !m_timeout->isActive()))
        m_timeout->start();
}

// Returns true when pump() may go on with its loop, either to gather more of the head or to start
// on the body.
bool BoundedReply::readHead()
{
    switch (m_head.take(m_wire)) {
    case http_head::HeadReader::Result::NeedMore:
        return true;
    case http_head::HeadReader::Result::Refused:
        failWith(QNetworkReply::ProtocolFailure, QStringLiteral("Invalid HTTP response head"));
        return false;
    case http_head::HeadReader::Result::Done:
        break;
    }
    const int status = m_head.status();
    if (status >= 100 && status < 200) {
        m_head = {}; // an interim answer; the real one follows
        return true;
    }
    const QByteArray location = m_head.header("Location");
    // A request that sets no policy gets NoLessSafeRedirectPolicy.
    const int policy = request()
                           .attribute(QNetworkRequest::RedirectPolicyAttribute,
                                      int(QNetworkRequest::NoLessSafeRedirectPolicy))
                           .toInt();
    if (redirect_rule::isRedirectStatus(status) && !location.isNull() &&
        policy != QNetworkRequest::ManualRedirectPolicy) {
        // The smaller limit holds: a request that allows 50 hops gets 8, one that allows 3 gets 3.
        const int maxHops = std::min(kMaxRedirects, request().maximumRedirectsAllowed());
        const redirect_rule::Step step = redirect_rule::next(url(), location, policy, m_hops, maxHops);
        // An empty address means the hop was refused, and the step carries the error to report.
        if (step.next.isEmpty()) {
            failWith(step.error, step.errorText);
            return false;
        }
        ++m_hops;
        // The old socket goes first, so none of its signals can set the state cleared below.
        // Clearing m_wire matters too: what remains of the redirect's own body would otherwise be
        // parsed as the next head.
        endConnection();
        m_head = {};
        m_wire.clear();
        m_socketEnded = false;
        m_socketError = QAbstractSocket::UnknownSocketError;
        setUrl(step.next);
        QPointer<BoundedReply> alive(this);
        emit redirected(step.next);
        if (alive && !m_ended)
            connectTo(step.next);
        return false;
    }
    return startBody();
}

// Publishes status, reason and headers, then creates the body reader, so that all of it is in
// place when metaDataChanged is sent. Returns false if a handler deleted or ended the reply.
bool BoundedReply::startBody()
{
    const int status = m_head.status();
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, m_head.reason());
    // Names are compared without case and set once. With Vary and vary in the head, the first
    // takes "vary" off this list and the second finds it gone and is passed over.
    QList<QByteArray> names;
    for (const auto &[name, value] : m_head.headers())
        if (!names.contains(name.toLower()))
            names.append(name.toLower());
    for (const auto &[name, value] : m_head.headers()) {
        if (!names.removeOne(name.toLower()))
            continue;
        setRawHeader(name, m_head.header(name));
    }
    const QByteArray location = m_head.header("Location");
    // Reached for a redirect only under the manual policy, as readHead() deals with the others.
    // The target is given as the server wrote it, so it may be relative.
    if (redirect_rule::isRedirectStatus(status) && !location.isNull())
        setAttribute(QNetworkRequest::RedirectionTargetAttribute, QUrl::fromEncoded(location));

    m_bodyReader = std::make_unique<BodyReader>(m_head, m_inflateOwn);

    QPointer<BoundedReply> alive(this);
    emit metaDataChanged();
    return alive && !m_ended;
}

bool BoundedReply::bodyComplete() const
{
    // Bytes still in m_wire have not been through the framing yet, so the body is not called
    // complete before they are taken.
    return m_bodyReader && m_wire.isEmpty() && m_bodyReader->complete();
}

qint64 BoundedReply::received() const
{
    return m_bodyReader ? m_bodyReader->received() : 0;
}

void BoundedReply::concludeAtEnd()
{
    // Without a body reader no final head ever came whole, so the socket's own error is the best
    // account of what happened.
    if (!m_bodyReader) {
        failWith(errorForSocket(m_socketError), m_socket ? m_socket->errorString() : QString());
        return;
    }
    // A body that ends with its connection is whole when the connection
    // closed; one with a length or a last chunk still to come was cut.
    if (m_bodyReader->endsAtClose() && m_socketError == QAbstractSocket::RemoteHostClosedError) {
        finishWhole();
        return;
    }
    failWith(QNetworkReply::RemoteHostClosedError, QStringLiteral("Connection closed"));
}

// Ends a reply whose body came whole. A status that maps to an error still sets it here, after the
// body was delivered, and what m_body holds stays readable afterwards.
void BoundedReply::finishWhole()
{
    if (m_ended)
        return;
    // Set before the connection ends and before signals go out, so an abort() or close() from a
    // handler cannot end the reply a second time.
    m_ended = true;
    endConnection();
    const int status = m_head.status();
    const QNetworkReply::NetworkError error = errorForStatus(status);
    QPointer<BoundedReply> alive(this);
    if (error != QNetworkReply::NoError) {
        setError(error, QStringLiteral("Error transferring %1 - server replied: %2")
                            .arg(url().toString(), QString::fromLatin1(m_head.reason())));
        emit errorOccurred(error);
        if (!alive)
            return;
    }
    setFinished(true);
    emit readChannelFinished();
    if (alive)
        emit finished();
    if (alive)
        tellManager();
}

// Ends the reply early; the first failure wins. The error and its text are set before
// errorOccurred, and the finished state before finished, so handlers can query both.
void BoundedReply::failWith(QNetworkReply::NetworkError error, const QString &text)
{
    if (m_ended)
        return;
    m_ended = true;
    endConnection();
    setError(error, text);
    QPointer<BoundedReply> alive(this);
    emit errorOccurred(error);
    if (!alive)
        return;
    setFinished(true);
    emit finished();
    if (alive)
        tellManager();
}

void BoundedReply::tellManager()
{
    // As for the replies of Qt's reader, the manager says every reply that
    // finished.
    if (auto *manager = qobject_cast<QNetworkAccessManager *>(parent()))
        emit manager->finished(this);
}

void BoundedReply::endConnection()
{
    m_timeout->stop();
    // m_socket is cleared first and the signals cut before abort(), which would otherwise report a
    // disconnection back to this reply. Deletion is deferred because this may be running inside
    // one of the socket's own signals.
    if (QTcpSocket *socket = std::exchange(m_socket, nullptr)) {
        disconnect(socket, nullptr, this, nullptr);
        socket->abort();
        socket->deleteLater();
    }
}

void BoundedReply::abort()
{
    if (m_ended)
        return;
    // The base class is named outright because close() of this class calls abort(). Closing the
    // device first means handlers of the signals below find it closed.
    QNetworkReply::close();
    failWith(QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled"));
}

void BoundedReply::close()
{
    if (!m_ended)
        abort();
    else
        QNetworkReply::close();
}

qint64 BoundedReply::bytesAvailable() const
{
    // Counts what waits in m_body, which the base class knows nothing of.
    return QNetworkReply::bytesAvailable() + buffered();
}

void BoundedReply::setReadBufferSize(qint64 size)
{
    QNetworkReply::setReadBufferSize(size);
    // A larger bound may have made room for a pump that had stopped, and no socket signal need
    // come to restart it.
    schedulePump();
}

qint64 BoundedReply::readData(char *data, qint64 maxSize)
{
    const qint64 take = std::min<qint64>(maxSize, buffered());
    // Tells "nothing yet" (0) from "no more will come" (-1). Bytes left in m_body after the end
    // are still handed out first.
    if (take <= 0)
        return m_ended ? -1 : 0;
    m_body.read(data, take);
    schedulePump(); // room again: the socket may be read on
    return take;
}

} // namespace net
