#pragma once

#include "core/net/Profile.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace net {

namespace http {
class CurlMulti;
}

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

    // Replies belong to the manager; the caller handles finished() and
    // deletes them.
    //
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

private:
    QNetworkAccessManager *m_manager = nullptr;
    http::CurlMulti *m_curl = nullptr; // after the manager: its replies go first
};

} // namespace net
