#include "core/net/http/CurlReply.h"

#include "core/net/BodyInflater.h"
#include "core/net/HttpHead.h"
#include "core/net/ReplyStatusError.h"
#include "core/net/http/CurlMulti.h"
#include "core/net/http/CurlTrust.h"
#include "core/net/http/RedirectPeers.h"
#include "core/net/http/Redirects.h"

#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace net::http {

namespace {

bool isCoded(const QByteArray &encoding)
{
    const QByteArray coding = encoding.trimmed().toLower();
    return coding == "gzip" || coding == "x-gzip" || coding == "deflate";
}

} // namespace

CurlReply::CurlReply(const QNetworkRequest &request, QObject *manager, CurlMulti *multi,
                     QNetworkAccessManager::Operation operation)
    : QNetworkReply(manager)
    , m_multi(multi)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(operation == QNetworkAccessManager::HeadOperation ? operation
                                                                   : QNetworkAccessManager::GetOperation);
    // Unbuffered: the bytes wait in this reply's own buffer, which is the
    // one the bound holds.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // The caller connects its handlers and sets the read buffer's bound
    // first: nothing is read or said before the event loop runs.
    QTimer::singleShot(0, this, [this]() {
        if (!m_ended)
            start();
    });
}

CurlReply::~CurlReply()
{
    releaseTransfer();
}

void CurlReply::start()
{
    if (!m_multi) {
        finish(NetFailure::Other, QStringLiteral("no transfer loop"));
        return;
    }
    m_easy = curl_easy_init();
    CURL *easy = m_easy;
    const QNetworkRequest asked = request();
    const QUrl target = asked.url();
    curl_easy_setopt(easy, CURLOPT_URL, target.toEncoded().constData());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_errorText);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Redirects: one rule (Redirects.h).
    const int policy = asked
                           .attribute(QNetworkRequest::RedirectPolicyAttribute,
                                      int(QNetworkRequest::NoLessSafeRedirectPolicy))
                           .toInt();
    m_following = policy != QNetworkRequest::ManualRedirectPolicy;
    const bool secure = target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    applyRedirectRule(easy, m_following, asked.maximumRedirectsAllowed(), secure);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &CurlReply::onOpenSocket);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);

    // Headers as the request has them; libcurl writes Host and Connection.
    for (const QByteArray &name : asked.rawHeaderList()) {
        const QByteArray lower = name.toLower();
        if (lower == "host" || lower == "connection")
            continue;
        const QByteArray value = asked.rawHeader(name);
        const QByteArray line = value.isEmpty() ? name + ';' : name + ": " + value;
        m_headers = curl_slist_append(m_headers, line.constData());
    }
    // As Qt's reader: asked for here, the coded body is inflated here; a
    // caller that asked itself inflates itself.
    m_askedCoding = !asked.hasRawHeader("Accept-Encoding");
    if (m_askedCoding)
        m_headers = curl_slist_append(m_headers, "Accept-Encoding: gzip, deflate");
    // A HEAD's answer has no body: its head says what the GET's would.
    if (operation() == QNetworkAccessManager::HeadOperation) {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        m_askedCoding = false;
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, m_headers);

    // Certificates are checked unless the request says not to.
    applyTrust(easy, asked.sslConfiguration());

    // The transfer time-out judges a server gone quiet, as Qt's reader does:
    // less than a byte a second for that long ends it (never while the
    // consumer holds the transfer paused). The deadline bounds the whole.
    int timeoutMs = asked.transferTimeout();
    if (timeoutMs <= 0)
        if (const auto *manager = qobject_cast<QNetworkAccessManager *>(parent()))
            timeoutMs = manager->transferTimeout();
    if (timeoutMs > 0) {
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(timeoutMs));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long((timeoutMs + 999) / 1000));
    }
    if (m_deadlineMs > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(m_deadlineMs));

    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlReply::onWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlReply::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    // The wire bytes after the heads, chunk framing included, reach only
    // the debug callback: it counts them.
    curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, &CurlReply::onDebug);
    curl_easy_setopt(easy, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &CurlReply::onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

    m_sinceStart.start();
    m_multi->add(easy, this);
}

size_t CurlReply::onWrite(char *data, size_t size, size_t count, void *self)
{
    return static_cast<CurlReply *>(self)->takeBody(data, size * count);
}

size_t CurlReply::onHeader(char *data, size_t size, size_t count, void *self)
{
    return static_cast<CurlReply *>(self)->takeHeaderLine(QByteArray(data, qsizetype(size * count)));
}

int CurlReply::onDebug(CURL *, curl_infotype type, char *, size_t size, void *self)
{
    auto *reply = static_cast<CurlReply *>(self);
    if (type == CURLINFO_DATA_IN) {
        reply->m_dataIn += qint64(size);
        if (framingPastBound(reply->m_dataIn, reply->m_bodyWire))
            reply->refuse(NetFailure::FramingTooLarge);
    }
    return 0;
}

int CurlReply::onProgress(void *self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // Non-zero stops the transfer: a bound was passed, or the reply ended.
    const auto *reply = static_cast<CurlReply *>(self);
    return reply->m_refusal != NetFailure::None || reply->m_ended ? 1 : 0;
}

curl_socket_t CurlReply::onOpenSocket(void *self, curlsocktype, curl_sockaddr *address)
{
    auto *reply = static_cast<CurlReply *>(self);
    if (!reply->m_peers.allows(*address, redirectsFollowed(reply->m_easy))) {
        reply->refuse(NetFailure::RedirectLocal);
        return CURL_SOCKET_BAD;
    }
    return RedirectPeers::openSocket(*address);
}

void CurlReply::refuse(NetFailure failure)
{
    if (m_refusal == NetFailure::None)
        m_refusal = failure;
}

size_t CurlReply::takeHeaderLine(const QByteArray &line)
{
    if (m_ended || m_refusal != NetFailure::None)
        return 0;
    // Every line counts, interim answers' and trailers' too.
    if (++m_linesOfAnswer > http_head::kMaxHeaderLines || line.size() > http_head::kMaxHeaderLineBytes) {
        refuse(NetFailure::HeadTooLarge);
        return 0;
    }
    const QByteArray text = line.trimmed();
    if (m_headDone)
        return size_t(line.size()); // a trailer: counted, not kept
    if (text.isEmpty()) {
        headEnded();
        return m_refusal == NetFailure::None ? size_t(line.size()) : 0;
    }
    if (text.startsWith("HTTP/")) {
        const std::optional<http_head::StatusLine> status = http_head::parseStatusLine(text, false);
        if (!status) {
            refuse(NetFailure::Malformed);
            return 0;
        }
        m_status = status->status;
        m_reason = status->reason;
        m_headLines.clear();
        return size_t(line.size());
    }
    if (!http_head::takeField(text, m_headLines)) {
        refuse(NetFailure::Malformed);
        return 0;
    }
    return size_t(line.size());
}

void CurlReply::headEnded()
{
    if (m_status >= 100 && m_status < 200)
        return; // an interim answer; the real one follows, counted with it
    // The framing bound counts from each answer's head on: a redirect's
    // body is held to it as well, and never counts against the next answer.
    m_dataIn = m_bodyWire;
    QByteArray location;
    for (const auto &[name, value] : std::as_const(m_headLines))
        if (name.compare("Location", Qt::CaseInsensitive) == 0)
            location = value;
    if (m_following && followsRedirect(m_status, location)) {
        m_linesOfAnswer = 0; // libcurl goes on to the next answer
        m_headLines.clear();
        return;
    }
    m_headDone = true;
    char *effective = nullptr;
    if (curl_easy_getinfo(m_easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        setUrl(QUrl::fromEncoded(QByteArray(effective)));
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_status);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, m_reason);
    QByteArray coding;
    for (const auto &[name, value] : std::as_const(m_headLines))
        if (name.compare("Content-Encoding", Qt::CaseInsensitive) == 0)
            coding = value;
    const bool inflating = m_askedCoding && isCoded(coding);
    for (const auto &[name, value] : std::as_const(m_headLines))
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0 ||
            (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0 &&
             value.toLower().contains("chunked")))
            m_framedEnd = true;
    // Repeated headers are joined, as Qt's reader does. A body inflated here
    // reaches the consumer with neither the coding nor the coded length.
    QList<QByteArray> seen;
    if (inflating)
        seen = {"content-encoding", "content-length"};
    for (const auto &[name, value] : std::as_const(m_headLines)) {
        const QByteArray lower = name.toLower();
        if (seen.contains(lower))
            continue;
        seen.append(lower);
        QByteArrayList values;
        for (const auto &[other, otherValue] : std::as_const(m_headLines))
            if (other.toLower() == lower)
                values.append(otherValue);
        setRawHeader(name, values.join(lower == "set-cookie" ? "\n" : ", "));
    }
    if (m_status >= 300 && m_status < 400 && !location.isEmpty())
        setAttribute(QNetworkRequest::RedirectionTargetAttribute, QUrl::fromEncoded(location));
    if (inflating)
        m_inflater = std::make_unique<BodyInflater>();
    scheduleDeliver();
}

qint64 CurlReply::room() const
{
    const qint64 bound = readBufferSize();
    if (bound <= 0)
        return std::numeric_limits<qint64>::max() / 2;
    return bound - m_body.size();
}

size_t CurlReply::takeBody(const char *data, size_t size)
{
    if (m_ended || m_refusal != NetFailure::None)
        return 0;
    if (m_inflater) {
        drainInflater();
        // Coded bytes wait in the inflater only while it has nothing else
        // waiting: what they inflate to never goes past the buffer's room.
        if (m_inflater->hasPending()) {
            m_paused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        m_inflater->append(QByteArray(data, qsizetype(size)));
        m_bodyWire += qint64(size);
        drainInflater();
    } else {
        // Taken whole or not at all: into an empty buffer always (libcurl
        // hands over at most CURL_MAX_WRITE_SIZE at a time), otherwise only
        // when it fits.
        if (m_body.size() > 0 && room() < qint64(size)) {
            m_paused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        m_body.append(QByteArray(data, qsizetype(size)));
        m_bodyWire += qint64(size);
        m_received += qint64(size);
    }
    scheduleDeliver();
    return size;
}

void CurlReply::drainInflater()
{
    if (!m_inflater || !m_inflater->hasPending() || room() <= 0)
        return;
    QByteArray inflated;
    if (!m_inflater->produce(inflated, room())) {
        refuse(NetFailure::Malformed);
        return;
    }
    m_received += inflated.size();
    m_body.append(std::move(inflated));
}

void CurlReply::scheduleDeliver()
{
    if (m_deliverQueued || m_ended)
        return;
    m_deliverQueued = true;
    QMetaObject::invokeMethod(this, &CurlReply::deliver, Qt::QueuedConnection);
}

void CurlReply::deliver()
{
    m_deliverQueued = false;
    if (m_ended)
        return;
    drainInflater();
    if (m_paused && room() > 0 && !(m_inflater && m_inflater->hasPending()) && m_easy) {
        m_paused = false;
        // May hand over what libcurl held at once (the write callback).
        curl_easy_pause(m_easy, CURLPAUSE_CONT);
    }
    QPointer<CurlReply> alive(this);
    if (m_headDone && !m_headTold) {
        m_headTold = true;
        emit metaDataChanged();
        if (!alive || m_ended)
            return;
    }
    if (m_received > m_receivedTold) {
        m_receivedTold = m_received;
        // Progress counts the bytes as they came, coded or not, against the
        // length the server announced: a coded body's inflated size is the
        // consumer's to count.
        const qint64 total = header(QNetworkRequest::ContentLengthHeader).toLongLong();
        emit downloadProgress(m_bodyWire, total > 0 ? total : -1);
        if (!alive || m_ended)
            return;
        emit readyRead();
        if (!alive || m_ended)
            return;
    }
    if (m_transferDone || m_refusal != NetFailure::None)
        conclude();
}

void CurlReply::transferDone(CURLcode code)
{
    if (m_transferDone)
        return;
    m_transferDone = true;
    m_code = code;
    scheduleDeliver();
}

void CurlReply::conclude()
{
    if (m_refusal != NetFailure::None) {
        finish(m_refusal, QString());
        return;
    }
    // Inflated bytes still wait for the consumer's room.
    if (m_inflater && m_inflater->hasPending())
        return;
    char *redirect = nullptr;
    curl_easy_getinfo(m_easy, CURLINFO_REDIRECT_URL, &redirect);
    const bool secure = request().url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    // libcurl's clock starts a moment after this one and may round: the
    // transfer time-out, in whole seconds from the last byte, is never this
    // close to the deadline unless the two are alike.
    const bool pastDeadline = m_deadlineMs > 0 && m_sinceStart.elapsed() + 100 >= m_deadlineMs;
    NetFailure failure =
        classify(m_code, redirect ? QByteArray(redirect) : QByteArray(), secure, pastDeadline);
    // libcurl ends a body that ends at the close as whole: a coded one is
    // whole only when its own stream ended. One whose framing ended (its
    // length, its last chunk) while its coding did not is damaged instead.
    if (failure == NetFailure::None && m_inflater && !m_inflater->ended())
        failure = m_framedEnd ? NetFailure::Malformed : NetFailure::ConnectionLost;
    finish(failure, QString::fromLocal8Bit(m_errorText));
}

void CurlReply::finish(NetFailure failure, const QString &detail)
{
    if (m_ended)
        return;
    m_ended = true;
    m_failure = failure;
    releaseTransfer();
    QPointer<CurlReply> alive(this);
    if (failure != NetFailure::None) {
        const QString text = detail.isEmpty() ? sentenceFor(failure)
                                              : QStringLiteral("%1 (%2)").arg(sentenceFor(failure), detail);
        setError(replyErrorFor(failure), text);
        emit errorOccurred(error());
        if (!alive)
            return;
    } else if (const QNetworkReply::NetworkError statusError = errorForStatus(m_status);
               statusError != QNetworkReply::NoError) {
        setError(statusError, QStringLiteral("Error transferring %1 - server replied: %2")
                                  .arg(url().toString(), QString::fromLatin1(m_reason)));
        emit errorOccurred(statusError);
        if (!alive)
            return;
    }
    setFinished(true);
    if (failure == NetFailure::None) {
        emit readChannelFinished();
        if (!alive)
            return;
    }
    emit finished();
    if (alive)
        tellManager();
}

void CurlReply::releaseTransfer()
{
    if (m_easy) {
        if (m_multi)
            m_multi->remove(m_easy);
        curl_easy_cleanup(m_easy);
        m_easy = nullptr;
    }
    if (m_headers) {
        curl_slist_free_all(m_headers);
        m_headers = nullptr;
    }
}

void CurlReply::detachFromMulti()
{
    m_multi = nullptr;
    releaseTransfer();
}

void CurlReply::tellManager()
{
    // As for the replies of Qt's reader, the manager says every reply that
    // finished.
    if (auto *manager = qobject_cast<QNetworkAccessManager *>(parent()))
        emit manager->finished(this);
}

void CurlReply::abort()
{
    if (m_ended)
        return;
    QNetworkReply::close();
    finish(NetFailure::Canceled, QStringLiteral("Operation canceled"));
}

void CurlReply::close()
{
    if (!m_ended)
        abort();
    else
        QNetworkReply::close();
}

qint64 CurlReply::bytesAvailable() const
{
    return QNetworkReply::bytesAvailable() + m_body.size();
}

void CurlReply::setReadBufferSize(qint64 size)
{
    QNetworkReply::setReadBufferSize(size);
    scheduleDeliver();
}

qint64 CurlReply::readData(char *data, qint64 maxSize)
{
    const qint64 take = std::min<qint64>(maxSize, m_body.size());
    if (take <= 0)
        return m_ended ? -1 : 0;
    m_body.read(data, take);
    scheduleDeliver(); // room again: the transfer may go on
    return take;
}

} // namespace net::http
