#pragma once

#include "core/net/ByteQueue.h"
#include "core/net/http/NetFailure.h"
#include "core/net/http/RedirectPeers.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <curl/curl.h>

#include <memory>

namespace net {
class BodyInflater;
}

namespace net::http {

class CurlMulti;

// A GET (or a HEAD) on libcurl, as a QNetworkReply: status and reason attributes, raw
// headers, metaDataChanged, readyRead, downloadProgress, errorOccurred and
// finished, abort(), the request's transfer time-out, its redirect policy
// and certificate check, and gzip and deflate inflated when the request set
// no Accept-Encoding of its own.
//
// The read buffer's bound (setReadBufferSize; unbounded at 0) holds from the
// first byte: the transfer starts from the event loop, after the caller set
// it, and libcurl is paused whenever the buffer is full, so the consumer's
// pace bounds memory. Every byte of an answer counts against a bound: its
// header lines and interim (1xx) answers, its trailers, and the chunk
// framing beside the body; a transfer past a bound is refused whole. A
// deadline (setDeadline) bounds the whole transfer.
class CurlReply : public QNetworkReply
{
    Q_OBJECT
public:
    // `manager`: the thread's network manager, whose transfer time-out
    // applies when the request sets none, and which says finished() for
    // this reply as for its own.
    // `operation`: GetOperation, or HeadOperation for the head alone (its
    // headers as sent: nothing is inflated).
    CurlReply(const QNetworkRequest &request, QObject *manager, CurlMulti *multi,
              QNetworkAccessManager::Operation operation = QNetworkAccessManager::GetOperation);
    ~CurlReply() override;

    // The whole transfer's time, from its start; 0 sets none. Set before the
    // event loop runs.
    void setDeadline(qint64 ms) { m_deadlineMs = ms; }
    // The cause the transfer failed of; None while it runs or when it
    // ended with an answer.
    NetFailure failure() const { return m_failure; }

    void abort() override;
    void close() override;
    qint64 bytesAvailable() const override;
    void setReadBufferSize(qint64 size) override;

    // The multi handle went away (its thread ends): the transfer is gone.
    void detachFromMulti();
    // From the multi handle: libcurl ended the transfer.
    void transferDone(CURLcode code);

    // Wire bytes beside the body that an answer may hold: chunk sizes,
    // extensions and trailers, beyond this floor and an eighth of the body.
    static constexpr qint64 kFramingFloorBytes = 64 * 1024;
    // Whether an answer whose wire bytes after its head are `wire`, of which
    // `body` were its body, holds more framing than that.
    static bool framingPastBound(qint64 wire, qint64 body)
    {
        return wire - body > kFramingFloorBytes + body / 8;
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    static size_t onWrite(char *data, size_t size, size_t count, void *self);
    static size_t onHeader(char *data, size_t size, size_t count, void *self);
    static int onDebug(CURL *, curl_infotype type, char *, size_t size, void *self);
    static int onProgress(void *self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    static curl_socket_t onOpenSocket(void *self, curlsocktype purpose, curl_sockaddr *address);

    void start();
    size_t takeBody(const char *data, size_t size);
    size_t takeHeaderLine(const QByteArray &line);
    void headEnded();
    void refuse(NetFailure failure);
    qint64 room() const;
    void drainInflater();
    void scheduleDeliver();
    void deliver();
    void conclude();
    void finish(NetFailure failure, const QString &detail);
    void releaseTransfer();
    void tellManager();

    QPointer<CurlMulti> m_multi;
    CURL *m_easy = nullptr;
    curl_slist *m_headers = nullptr;
    char m_errorText[CURL_ERROR_SIZE] = {};
    qint64 m_deadlineMs = 0;
    QElapsedTimer m_sinceStart;
    bool m_following = true;
    // Where the request itself connected: a redirect may lead back there,
    // and nowhere else on this computer or its link.
    RedirectPeers m_peers;

    // The answer's head as it comes, and the final one's once it is whole.
    int m_status = 0;
    QByteArray m_reason;
    QList<QPair<QByteArray, QByteArray>> m_headLines;
    int m_linesOfAnswer = 0; // interim answers, head and trailers of one answer
    bool m_headDone = false;
    bool m_headTold = false;

    std::unique_ptr<BodyInflater> m_inflater; // when this reply asked for a coding
    bool m_askedCoding = false;
    bool m_framedEnd = false; // the body's end is told by a length or the last chunk
    ByteQueue m_body;
    qint64 m_received = 0; // body bytes put in the buffer
    qint64 m_receivedTold = 0;
    qint64 m_bodyWire = 0; // body bytes as libcurl handed them over (coded)
    qint64 m_dataIn = 0;   // bytes read after the heads, framing included
    bool m_paused = false;

    bool m_transferDone = false;
    CURLcode m_code = CURLE_OK;
    NetFailure m_refusal = NetFailure::None;
    NetFailure m_failure = NetFailure::None;
    bool m_deliverQueued = false;
    bool m_ended = false;
};

} // namespace net::http
