#include "xtreamcodes/client/HttpFetcher.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/net/DownloadGuard.h"
#include "core/net/HttpClient.h"
#include "core/net/Profiles.h"
#include "core/util/LogValue.h"
#include "xtreamcodes/client/RequestError.h"
#include "xtreamcodes/urls/UrlBuilder.h"

#include <QDateTime>
#include <QList>
#include <QNetworkReply>
#include <QPointer>

#include <algorithm>

namespace xtreamcodes {

namespace {

constexpr qint64 kReadBufferBytes = 1024 * 1024;
constexpr qint64 kMaxReserveBytes = 256 * 1024 * 1024;

// Qt's error texts quote the request URL; mask its credentials as the message's
// own URL is masked.
QString maskedErrorText(QString text, const QUrl &url)
{
    return fmt::maskRequestUrl(std::move(text), url, UrlBuilder::redactedForError(url).toString());
}

// The body size the server announced, or -1 where the announcement does not
// count the delivered bytes (none given, or a compressed body the network
// layer inflated).
qint64 announcedLength(const QNetworkReply *reply)
{
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    if (!encoding.isEmpty() && encoding != "identity")
        return -1;
    bool ok = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
    return ok ? length : -1;
}

// Whether fewer bytes arrived than the server announced.
bool endedShort(const QNetworkReply *reply, qint64 received)
{
    const qint64 announced = announcedLength(reply);
    return announced >= 0 && received < announced;
}

} // namespace

HttpFetcher::HttpFetcher(QString profileKey, QObject *parent)
    : QObject(parent)
    , m_profileKey(std::move(profileKey))
{}

HttpFetcher::~HttpFetcher()
{
    // Releasing the promises ends their futures cancelled now; the replies run
    // on and are deleted by their manager.
    const auto inFlight = std::exchange(m_inFlight, {});
}

QFuture<RawResponse> HttpFetcher::get(const QUrl &url, net::DownloadKind kind)
{
    auto promise = std::make_shared<QPromise<RawResponse>>();
    promise->start();
    QFuture<RawResponse> future = promise->future();

    // The program's own reader takes from the connection only what the read
    // buffer has room for, so the bound holds from the first byte; it sees
    // the body's framing, so a cut answer never passes for a whole one.
    QNetworkReply *reply = net::HttpClient::instance()->getBounded(url, net::profiles::xtream(m_profileKey));
    // The body is handed over in small blocks, each taken in at once.
    reply->setReadBufferSize(kReadBufferBytes);
    auto *guard = new net::DownloadGuard(reply, net::downloadLimits(kind));
    m_inFlight.insert(reply, InFlight{promise, url, QDateTime::currentMSecsSinceEpoch(), QByteArray(),
                                      m_nextSequence++, guard});
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { receive(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
    // A reply deleted unfinished (its manager went away with its thread) ends
    // its future cancelled.
    connect(reply, &QObject::destroyed, this, [this, reply] { m_inFlight.remove(reply); });
    return future;
}

// The body is taken in as it arrives: copying a large answer out of the reply
// whole at its end would hold the thread (the GUI thread) for a long
// moment.
void HttpFetcher::receive(QNetworkReply *reply)
{
    const auto it = m_inFlight.find(reply);
    if (it == m_inFlight.end())
        return;
    // Only a 200 answer delivers its body; an error page is drained, not kept
    // (the bounded read buffer must be emptied for the reply to go on).
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if ((status != 0 && status != 200) || (it->guard && it->guard->stopped())) {
        reply->skip(reply->bytesAvailable());
        return;
    }
    QByteArray &body = it->body;
    if (body.isEmpty()) {
        const qint64 expected = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        // The announced size is the server's word: it sizes the buffer only up
        // to a sane bound, beyond that the body grows as it arrives.
        if (expected > 0)
            body.reserve(qsizetype(std::min(expected, kMaxReserveBytes)));
    }
    // Straight into the body: one copy, no temporary.
    const qint64 available = reply->bytesAvailable();
    if (available <= 0)
        return;
    const qsizetype old = body.size();
    body.resize(old + qsizetype(available));
    const qint64 read = reply->read(body.data() + old, available);
    body.resize(old + qsizetype(std::max<qint64>(read, 0)));
    // The body is counted as kept (the network layer inflated it already).
    if (it->guard && !it->guard->countKept(std::max<qint64>(read, 0)))
        body = QByteArray(); // stopped: what arrived is of no use
}

void HttpFetcher::finish(QNetworkReply *reply)
{
    InFlight request = m_inFlight.take(reply);
    if (!request.promise)
        return;

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QHash<QString, QString> headers;
    for (const auto &pair : reply->rawHeaderPairs())
        headers.insert(QString::fromUtf8(pair.first), QString::fromUtf8(pair.second));
    const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - request.startMs;

    if (request.guard && request.guard->stopped()) {
        const QString masked = UrlBuilder::redactedForError(request.url).toString();
        qCWarning(lcNetwork).noquote() << QStringLiteral("request stopped reason=%1 duration=%2ms")
                                              .arg(request.guard->reason(), QString::number(elapsed));
        try {
            throw RefusedAnswer(
                QStringLiteral("Request to %1 failed: %2").arg(masked, request.guard->message()),
                request.guard->message());
        } catch (...) {
            request.promise->setException(std::current_exception());
        }
    } else if (reply->error() == QNetworkReply::NoError && status == 200 &&
               !endedShort(reply, request.body.size() + reply->bytesAvailable())) {
        RawResponse response;
        request.body.append(reply->readAll());
        response.body = std::move(request.body);
        response.bodySize = int(response.body.size());
        response.url = request.url;
        response.statusCode = status;
        response.headers = std::move(headers);
        response.elapsedMs = elapsed;
        qCDebug(lcNetwork).noquote() << QStringLiteral("request ok status=%1 duration=%2ms size=%3")
                                            .arg(QString::number(status), QString::number(elapsed),
                                                 QString::number(response.bodySize));
        request.promise->addResult(std::move(response));
    } else {
        const QString masked = UrlBuilder::redactedForError(request.url).toString();
        QString message;
        net::http::NetFailure failure = net::http::NetFailure::None;
        if (reply->error() == QNetworkReply::NoError && status == 200) {
            // The network layer may report a connection closed mid-body as a
            // normal end; a cut answer must never pass for a whole one.
            const QString received = QString::number(request.body.size() + reply->bytesAvailable());
            const QString announced = QString::number(announcedLength(reply));
            qCWarning(lcNetwork).noquote()
                << QStringLiteral("request cut short received=%1 announced=%2 duration=%3ms")
                       .arg(received, announced, QString::number(elapsed));
            message = QStringLiteral("Request to %1 failed: the connection closed after %2 of %3 bytes.")
                          .arg(masked, received, announced);
            failure = net::http::NetFailure::ConnectionLost;
        } else if (status != 0 && status != 200) {
            qCWarning(lcNetwork).noquote() << QStringLiteral("request failed status=%1 duration=%2ms")
                                                  .arg(QString::number(status), QString::number(elapsed));
            message = QStringLiteral("Request to %1 failed with status code %2.")
                          .arg(masked, QString::number(status));
        } else {
            // No status, or a 200 whose body the network broke off: the
            // network's own account says what happened.
            const QString error = maskedErrorText(reply->errorString(), request.url);
            qCWarning(lcNetwork).noquote() << QStringLiteral("request failed error=%1 duration=%2ms")
                                                  .arg(util::logValue(error), QString::number(elapsed));
            message = QStringLiteral("Request to %1 failed: %2").arg(masked, error);
            failure = net::http::failureOf(reply);
        }
        try {
            throw RequestError(message, failure);
        } catch (...) {
            request.promise->setException(std::current_exception());
        }
    }
    // Finishing runs the continuations, which may end in code that destroys
    // this fetcher: nothing below touches it.
    request.promise->finish();
    reply->deleteLater();
}

void HttpFetcher::close()
{
    int aborted = 0;
    // Aborting finishes a reply at once, which takes it out of the in-flight
    // table: walk a guarded copy, in start order.
    QList<std::pair<quint64, QPointer<QNetworkReply>>> started;
    started.reserve(m_inFlight.size());
    for (auto it = m_inFlight.cbegin(); it != m_inFlight.cend(); ++it)
        started.append({it->sequence, QPointer<QNetworkReply>(it.key())});
    std::sort(started.begin(), started.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[sequence, reply] : started) {
        if (reply && reply->isRunning()) {
            reply->abort();
            ++aborted;
        }
    }
    if (aborted > 0)
        qCDebug(lcNetwork).noquote() << QStringLiteral("close aborted=%1").arg(aborted);
}

} // namespace xtreamcodes
