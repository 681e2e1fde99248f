#include "engine/relay/RelayUpstream.h"

#include "core/net/HttpHead.h"
#include "core/net/http/CurlReply.h"
#include "core/net/http/CurlTrust.h"

#include <QDeadlineTimer>
#include <QSslConfiguration>

#include <algorithm>
#include <utility>

namespace net::relay_upstream {

namespace {

using http::NetFailure;

// How long one blocking wait may last before `stopped` is asked again.
constexpr int kSliceMs = 100;

} // namespace

QByteArray Answer::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

Transfer::Transfer(const QUrl &url, const Headers &headers, Deadlines deadlines, Redirects redirects)
    : m_secure(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
    , m_following(redirects == Redirects::Follow)
{
    m_multi = curl_multi_init();
    m_easy = curl_easy_init();
    CURL *easy = m_easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.toEncoded().constData());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_errorText);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // One request on a connection of its own, as the engine would have made.
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    // An internet radio server answers "ICY 200 OK" in place of an HTTP
    // status line: read as an HTTP/1.0 200. No other ICY answer is read.
    m_aliases = curl_slist_append(m_aliases, "ICY 200 ");
    curl_easy_setopt(easy, CURLOPT_HTTP200ALIASES, m_aliases);

    // The client's one redirect rule (http/Redirects.h). A Location on an
    // answer libcurl does not follow reaches no one: the relay never passes
    // one on to the engine.
    http::applyRedirectRule(easy, m_following, http::kMaxRedirects, false);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &Transfer::onOpenSocket);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);

    // The engine's request headers, and none libcurl would add of its own;
    // the connection ends with the answer.
    m_requestHeaders = curl_slist_append(m_requestHeaders, "Accept:");
    m_requestHeaders = curl_slist_append(m_requestHeaders, "Connection: close");
    for (const auto &[name, value] : headers) {
        if (name.contains('\r') || name.contains('\n') || value.contains('\r') || value.contains('\n'))
            continue;
        const QByteArray line = value.isEmpty() ? name + ';' : name + ": " + value;
        m_requestHeaders = curl_slist_append(m_requestHeaders, line.constData());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, m_requestHeaders);

    // Over https (a redirect may lead there from http), the certificate is
    // checked against those the process trusts: the client's one source.
    http::applyTrust(easy, QSslConfiguration::defaultConfiguration());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(std::max(deadlines.perHopMs, 1)));

    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    // The wire bytes after the head, chunk framing included, reach only the
    // debug callback: it counts them.
    curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, &Transfer::onDebug);
    curl_easy_setopt(easy, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_multi_add_handle(m_multi, easy);
}

Transfer::~Transfer()
{
    curl_multi_remove_handle(m_multi, m_easy);
    curl_easy_cleanup(m_easy);
    curl_multi_cleanup(m_multi);
    curl_slist_free_all(m_requestHeaders);
    curl_slist_free_all(m_aliases);
}

size_t Transfer::onWrite(char *data, size_t size, size_t count, void *self)
{
    auto *transfer = static_cast<Transfer *>(self);
    const size_t bytes = size * count;
    if (transfer->m_refusal != NetFailure::None)
        return 0;
    // libcurl keeps what it could not hand over and hands it again once
    // the relay read: the provider waits in its own connection meanwhile.
    if (transfer->m_ready.size() >= kHeldBodyBytes) {
        transfer->m_paused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    transfer->m_ready.append(data, qsizetype(bytes));
    transfer->m_bodyWire += qint64(bytes);
    return bytes;
}

size_t Transfer::onHeader(char *data, size_t size, size_t count, void *self)
{
    return static_cast<Transfer *>(self)->takeHeaderLine(QByteArray(data, qsizetype(size * count)));
}

int Transfer::onDebug(CURL *, curl_infotype type, char *, size_t size, void *self)
{
    auto *transfer = static_cast<Transfer *>(self);
    if (type == CURLINFO_DATA_IN) {
        transfer->m_dataIn += qint64(size);
        if (http::CurlReply::framingPastBound(transfer->m_dataIn, transfer->m_bodyWire))
            transfer->refuse(NetFailure::FramingTooLarge);
    }
    return 0;
}

int Transfer::onProgress(void *self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // Non-zero stops the transfer: a bound was passed.
    const auto *transfer = static_cast<Transfer *>(self);
    return transfer->m_refusal != NetFailure::None || transfer->m_interimWithoutEnd ? 1 : 0;
}

curl_socket_t Transfer::onOpenSocket(void *self, curlsocktype, curl_sockaddr *address)
{
    auto *transfer = static_cast<Transfer *>(self);
    if (!transfer->peers().allows(*address, transfer->hops())) {
        transfer->refuse(NetFailure::RedirectLocal);
        return CURL_SOCKET_BAD;
    }
    return http::RedirectPeers::openSocket(*address);
}

int Transfer::hops() const
{
    return http::redirectsFollowed(m_easy) + (m_chain ? m_chain->hops : 0);
}

void Transfer::refuse(NetFailure failure)
{
    if (m_refusal == NetFailure::None)
        m_refusal = failure;
}

size_t Transfer::takeHeaderLine(const QByteArray &line)
{
    if (m_refusal != NetFailure::None || m_interimWithoutEnd)
        return 0;
    // Every line counts, interim answers' and trailers' too.
    if (++m_linesOfAnswer > http_head::kMaxHeaderLines || line.size() > http_head::kMaxHeaderLineBytes) {
        refuse(NetFailure::HeadTooLarge);
        return 0;
    }
    if (m_headDone)
        return size_t(line.size()); // a trailer: counted, not kept
    const QByteArray text = line.trimmed();
    if (text.isEmpty())
        return headEnded() ? size_t(line.size()) : 0;
    if (m_status == 0) {
        m_location = QByteArray();
        // "HTTP/1.x 200 OK", or an internet radio server's "ICY 200 OK". A
        // switch to another protocol was never asked for.
        const std::optional<http_head::StatusLine> status = http_head::parseStatusLine(text, true);
        if (!status || status->status == 101) {
            refuse(NetFailure::Malformed);
            return 0;
        }
        m_status = status->status;
        m_reason = status->reason;
        m_icy = text.startsWith("ICY");
        m_headLines.clear();
        return size_t(line.size());
    }
    if (!http_head::takeField(text, m_headLines)) {
        refuse(NetFailure::Malformed);
        return 0;
    }
    return size_t(line.size());
}

bool Transfer::headEnded()
{
    const int status = std::exchange(m_status, 0);
    if (status >= 100 && status < 200) {
        // Interim answers (100 Continue, 103 Early Hints) say nothing of the
        // answer: skipped, a few at most, their lines counted with it.
        if (++m_interim > kMaxInterimAnswers) {
            m_interimWithoutEnd = true;
            return false;
        }
        return true;
    }
    // The framing bound counts from each answer's head on.
    m_dataIn = m_bodyWire;
    QByteArray location;
    for (const auto &[name, value] : std::as_const(m_headLines))
        if (name.compare("Location", Qt::CaseInsensitive) == 0 && !value.isEmpty())
            location = value;
    if (m_following && http::followsRedirect(status, location)) {
        // libcurl goes on to the next answer, counted afresh.
        m_location = location;
        m_linesOfAnswer = 0;
        m_interim = 0;
        return true;
    }
    m_status = status;
    m_headDone = true;
    return true;
}

void Transfer::step(int waitMs)
{
    if (m_done)
        return;
    const bool headBefore = m_headDone;
    int running = 0;
    curl_multi_perform(m_multi, &running);
    const auto collect = [this] {
        int left = 0;
        while (CURLMsg *message = curl_multi_info_read(m_multi, &left))
            if (message->msg == CURLMSG_DONE) {
                m_done = true;
                m_code = message->data.result;
            }
    };
    collect();
    if (m_done || !m_ready.isEmpty() || m_headDone != headBefore)
        return;
    curl_multi_poll(m_multi, nullptr, 0, std::max(waitMs, 0), nullptr);
    curl_multi_perform(m_multi, &running);
    collect();
}

QByteArray Transfer::read(int waitMs)
{
    if (m_ready.isEmpty() && !m_done) {
        if (m_paused) {
            m_paused = false;
            // May hand over what libcurl held at once (the write callback).
            curl_easy_pause(m_easy, CURLPAUSE_CONT);
        }
        if (m_ready.isEmpty())
            step(waitMs);
    }
    return std::exchange(m_ready, {});
}

NetFailure Transfer::failure() const
{
    if (!m_done)
        return NetFailure::None;
    if (m_refusal != NetFailure::None)
        return m_refusal;
    if (m_interimWithoutEnd)
        return NetFailure::HeadTooLarge;
    // libcurl ends a body cut inside a chunk or short of its length with
    // CURLE_PARTIAL_FILE; one with neither (its end is the close) is whole
    // at the close, as nothing else can tell its end.
    return http::classify(m_code, {}, m_secure, false);
}

Answer fetch(const QUrl &url, const Headers &headers, Deadlines deadlines,
             const std::function<bool()> &stopped, Redirects redirects, Chain *chain)
{
    Answer answer;
    answer.url = url;
    auto transfer = std::make_unique<Transfer>(url, headers, deadlines, redirects);
    transfer->m_chain = chain;
    const QDeadlineTimer head(std::max(deadlines.totalMs, 1));
    while (!transfer->m_headDone && !transfer->m_done) {
        if (stopped && stopped()) {
            answer.stopped = true;
            return answer;
        }
        if (head.hasExpired()) {
            answer.failure = NetFailure::Deadline;
            return answer;
        }
        transfer->step(int(std::min<qint64>(head.remainingTime(), kSliceMs)));
    }
    answer.hops = transfer->hops();
    char *effective = nullptr;
    if (curl_easy_getinfo(transfer->m_easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        answer.url = QUrl::fromEncoded(QByteArray(effective));
    if (!transfer->m_headDone) {
        answer.interimWithoutEnd = transfer->m_interimWithoutEnd;
        if (answer.interimWithoutEnd)
            return answer;
        answer.failure =
            transfer->m_refusal != NetFailure::None
                ? transfer->m_refusal
                : http::classify(transfer->m_code, transfer->m_location, transfer->m_secure, false);
        // Ended without an answer, or with a status line libcurl did not take
        // for HTTP (an unsupported protocol, with no redirect to blame).
        if (answer.failure == NetFailure::None ||
            (answer.failure == NetFailure::RedirectScheme && transfer->m_location.isNull()))
            answer.failure = NetFailure::Malformed;
        // A redirect refused for where it led names that address.
        if (!transfer->m_location.isNull())
            answer.url = answer.url.resolved(QUrl::fromEncoded(transfer->m_location));
        if (answer.failure == NetFailure::RedirectLocal)
            answer.reach = local_address::reachOf(transfer->peers().refused());
        answer.error = QString::fromLocal8Bit(transfer->m_errorText);
        return answer;
    }
    answer.status = transfer->m_status;
    answer.reason = transfer->m_reason;
    answer.icy = transfer->m_icy;
    answer.headers = transfer->m_headLines;
    answer.body = std::move(transfer);
    return answer;
}

} // namespace net::relay_upstream
