#pragma once

#include "core/net/LocalAddress.h"
#include "core/net/http/NetFailure.h"
#include "core/net/http/RedirectPeers.h"
#include "core/net/http/Redirects.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <curl/curl.h>

#include <functional>
#include <memory>

// The stream relay's side towards the provider (StreamRelay.h): one request
// on libcurl, on a connection of its own, with the client's one redirect rule
// (http/Redirects.h: http and https only, a bounded number of hops, none to
// another server on this computer or its local link, checked where the
// connection opens: http/RedirectPeers.h), TLS verified against the
// certificates the process trusts, and the answer's head read within bounds:
// every header line counts, interim answers' and trailers' too, and so does
// the chunk framing beside the body. Blocking, on the relay thread that
// serves the engine's request; every wait is cut into short slices that end
// when `stopped` says so.
namespace net::relay_upstream {

using Headers = QList<QPair<QByteArray, QByteArray>>;

// Interim answers (1xx) skipped before an answer: a server sends one or two
// (100 Continue, 103 Early Hints); more is a server that never answers.
inline constexpr int kMaxInterimAnswers = 8;
// The body bytes read from the provider and not yet taken by the relay:
// beyond this the transfer is paused until the relay reads, so a provider
// that sends faster than the engine plays waits in its own connection.
inline constexpr qint64 kHeldBodyBytes = 256 * 1024;

// How long a connection may take to open, and the whole chain of redirects
// to the final answer's head.
struct Deadlines
{
    int perHopMs = 8000;
    int totalMs = 10000;
};

class Transfer;

// Whether libcurl follows the redirects (the relay's road), or the answer
// with its Location comes back to the caller (the check of MMS addresses,
// RedirectCheck.h, which follows them by its own rule).
enum class Redirects { Follow, Return };

struct Answer
{
    std::unique_ptr<Transfer> body; // the body, still coming
    int status = 0;
    QByteArray reason;
    Headers headers;  // as sent
    QUrl url;         // the address that answered
    int hops = 0;     // redirects followed
    bool icy = false; // an internet radio's "ICY 200 OK" in place of an HTTP status line
    // Why no answer came: a cause of the network, or interim answers
    // without end; None and false when answered.
    http::NetFailure failure = http::NetFailure::None;
    bool interimWithoutEnd = false;
    // Where a redirect refused as RedirectLocal led.
    local_address::Reach reach = local_address::Reach::Network;
    QString error;        // libcurl's words for a failed transfer
    bool stopped = false; // ended by `stopped`

    bool refused() const { return failure != http::NetFailure::None || interimWithoutEnd; }
    QByteArray header(const QByteArray &name) const;
};

// A chain of requests whose redirects the caller follows itself, one
// request a hop (Redirects::Return): the addresses its first request reached
// and the redirects taken so far, so that each later request of the chain is
// held to the redirect rule's addresses as a followed redirect would be.
struct Chain
{
    http::RedirectPeers peers;
    int hops = 0;
};

// Asks for `url` (http or https) with the given request headers, and returns
// once the final answer's head came (or the request failed). `chain`, when
// given, is the chain this request is a hop of.
Answer fetch(const QUrl &url, const Headers &headers, Deadlines deadlines,
             const std::function<bool()> &stopped, Redirects redirects = Redirects::Follow,
             Chain *chain = nullptr);

// One provider's transfer on libcurl, its body read at the relay's pace.
class Transfer
{
public:
    Transfer(const QUrl &url, const Headers &headers, Deadlines deadlines, Redirects redirects);
    ~Transfer();
    Transfer(const Transfer &) = delete;
    Transfer &operator=(const Transfer &) = delete;

    // The body's bytes (chunk framing taken off by libcurl) read so far and
    // not yet taken; waits at most `waitMs` for more when none are there.
    QByteArray read(int waitMs);
    // Nothing more to come and nothing left to take.
    bool ended() const { return m_done && m_ready.isEmpty(); }
    // Why the body did not come whole (a cut, a length not kept, framing
    // past its bound); None while it comes or when it came whole.
    http::NetFailure failure() const;

private:
    friend Answer fetch(const QUrl &, const Headers &, Deadlines, const std::function<bool()> &, Redirects,
                        Chain *);

    static size_t onWrite(char *data, size_t size, size_t count, void *self);
    static size_t onHeader(char *data, size_t size, size_t count, void *self);
    static int onDebug(CURL *, curl_infotype type, char *, size_t size, void *self);
    static int onProgress(void *self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    static curl_socket_t onOpenSocket(void *self, curlsocktype purpose, curl_sockaddr *address);

    size_t takeHeaderLine(const QByteArray &line);
    bool headEnded();
    void refuse(http::NetFailure failure);
    // Lets libcurl run for at most `waitMs`.
    void step(int waitMs);
    int hops() const;

    CURLM *m_multi = nullptr;
    CURL *m_easy = nullptr;
    curl_slist *m_requestHeaders = nullptr;
    curl_slist *m_aliases = nullptr;
    char m_errorText[CURL_ERROR_SIZE] = {};
    bool m_secure = false;
    bool m_following = true;
    http::RedirectPeers m_peers;
    Chain *m_chain = nullptr; // the chain this transfer is a hop of, if any
    http::RedirectPeers &peers() { return m_chain ? m_chain->peers : m_peers; }

    // The answer's head as it comes, and the final one's once it is whole.
    int m_status = 0;
    QByteArray m_reason;
    bool m_icy = false;
    Headers m_headLines;
    int m_linesOfAnswer = 0; // head lines of one answer, its interim answers' and trailers' too
    int m_interim = 0;
    QByteArray m_location; // the Location of a redirect libcurl is to follow; null otherwise
    bool m_headDone = false;

    QByteArray m_ready;    // body bytes not yet taken
    bool m_paused = false; // libcurl holds the body until the relay reads
    qint64 m_bodyWire = 0; // body bytes libcurl handed over
    qint64 m_dataIn = 0;   // bytes read after the head, framing included

    http::NetFailure m_refusal = http::NetFailure::None;
    bool m_interimWithoutEnd = false;
    bool m_done = false;
    CURLcode m_code = CURLE_OK;
};

} // namespace net::relay_upstream
