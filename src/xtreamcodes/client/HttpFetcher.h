#pragma once

#include "core/net/DownloadLimits.h"
#include "xtreamcodes/client/RawResponse.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QString>

#include <memory>

class QNetworkReply;

namespace net {
class DownloadGuard;
}

namespace xtreamcodes {

// Sends every GET of one Xtream Codes client with the provider request profile
// of its playlist, and turns each reply into a future: a RawResponse for a
// reply without network error and with status 200, otherwise a RequestError
// whose message names the URL with its credentials masked. An answer that
// passes the limits of its kind (size, rate, time) is stopped while it
// arrives and fails with the reason.
//
// The futures are finished on the fetcher's thread. Destroying the fetcher
// aborts nothing: its unfinished futures end cancelled at once.
class HttpFetcher : public QObject
{
    Q_OBJECT
public:
    HttpFetcher(QString profileKey, QObject *parent);
    ~HttpFetcher() override;

    QFuture<RawResponse> get(const QUrl &url, net::DownloadKind kind = net::DownloadKind::ProviderAnswer);
    // Aborts every running reply started here, in the order they were
    // started; their futures fail in that order.
    void close();

private:
    struct InFlight
    {
        std::shared_ptr<QPromise<RawResponse>> promise;
        QUrl url;
        qint64 startMs = 0;
        QByteArray body;                    // what arrived so far
        quint64 sequence = 0;               // start order
        QPointer<net::DownloadGuard> guard; // the answer's limits; a child of the reply
    };
    void receive(QNetworkReply *reply);
    void finish(QNetworkReply *reply);

    QString m_profileKey;
    // The unfinished replies and their promises. Owned here, so that destroying the
    // fetcher cancels their futures at once rather than when the reply ends.
    QHash<QNetworkReply *, InFlight> m_inFlight;
    quint64 m_nextSequence = 0;
};

} // namespace xtreamcodes
