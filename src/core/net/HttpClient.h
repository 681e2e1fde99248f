#pragma once

#include "core/net/Profile.h"

#include <QByteArray>
#include <QFuture>
#include <QNetworkRequest>
#include <QObject>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace net {

namespace http {
class CurlMulti;
}

// What a successful fetch() delivers.
struct Response
{
    QByteArray body; // the whole body on success
    int status = 0;  // HTTP status, 0 when none arrived
    qint64 elapsedMs = 0;
    QUrl url; // the URL passed to fetch(), not a redirect target
};

// The calling thread's network client: turns a request profile into a
// configured request and sends it on the thread's own network access manager.
//
// Every thread that sends requests gets its own client on first use. A worker
// thread's client is deleted when the thread finishes; the main thread's when
// the application object is destroyed (before it is gone), so no network
// object outlives the application.
class HttpClient : public QObject
{
    Q_OBJECT
public:
    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    // The calling thread's client, created on first use; never null.
    static HttpClient *instance();

    QNetworkAccessManager *manager() const { return m_manager; }

    // User-Agent (unless the request has one), transfer time-out, redirect
    // policy and certificate checks from the profile.
    QNetworkRequest decorate(QNetworkRequest request, const Profile &profile) const;
    QNetworkRequest request(const QUrl &url, const Profile &profile) const;

    // Replies belong to the manager; the caller handles finished() and deletes them.
    QNetworkReply *get(const QUrl &url, const Profile &profile);
    // A GET on libcurl (http/CurlReply.h), for every download of outside
    // data: the read buffer's bound set after this call holds from the first
    // byte, every byte of framing counts against a bound, and a body cut
    // short never ends as whole.
    QNetworkReply *getBounded(const QNetworkRequest &request, const char *label = "net");
    QNetworkReply *getBounded(const QUrl &url, const Profile &profile);
    // A HEAD on the same client, under the same rules: the answer's head
    // alone, its headers as the server sent them.
    QNetworkReply *headBounded(const QNetworkRequest &request, const char *label = "net");
    QNetworkReply *post(const QUrl &url, const QByteArray &body, const QByteArray &contentType,
                        const Profile &profile);

    // GET whose future holds the response when the status is exactly 200, and
    // otherwise fails with an exception whose message names the URL (its
    // secrets masked) and the status or network error. Cancelled when the
    // client goes away first.
    QFuture<Response> fetch(const QUrl &url, const Profile &profile);

    // The clock that times fetches (milliseconds since the epoch); empty
    // restores the system clock. For tests.
    void setClock(std::function<qint64()> msSinceEpoch);

private:
    qint64 now() const;

    QNetworkAccessManager *m_manager = nullptr;
    http::CurlMulti *m_curl = nullptr; // after the manager: its replies go first
    std::function<qint64()> m_clock;
};

} // namespace net
