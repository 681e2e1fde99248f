#pragma once

#include "core/net/ByteQueue.h"
#include "core/net/HttpHead.h"

#include <QAbstractSocket>
#include <QNetworkReply>
#include <QPointer>

#include <memory>

class QTcpSocket;
class QTimer;

namespace net {

class BodyReader;

// A GET read by the program's own HTTP/1.1 reader, for the downloads held to
// a bound (DownloadGuard). Qt's network layer starts reading on a thread of
// its own before the caller can set the read buffer's bound, and meanwhile
// fills memory at the server's pace; and it may end a chunked body cut
// before its last chunk as if it were whole. This reader runs on the reply's
// own thread, takes bytes from its socket only while the reply's read buffer
// has room (setReadBufferSize; unbounded at 0, as Qt's), so the consumer's
// pace bounds memory whatever the load, and it sees the body's framing: a
// chunked body without its last chunk, or one shorter than its length, ends
// with RemoteHostClosedError.
//
// To its consumers it is a QNetworkReply as Qt's reader gives: status and
// reason attributes, raw headers, metaDataChanged, readyRead,
// downloadProgress, errorOccurred and finished, abort(), the request's
// transfer time-out, redirect policy (a bounded number of hops, http and
// https only) and TLS configuration, Qt's error codes, and gzip and deflate
// inflated when the request set no Accept-Encoding of its own. One
// connection per request, closed at its end.
class BoundedReply : public QNetworkReply
{
    Q_OBJECT
public:
    // Starts from the event loop; `parent` is the thread's network manager,
    // whose transfer time-out applies when the request sets none.
    BoundedReply(const QNetworkRequest &request, QObject *parent);
    ~BoundedReply() override;

    void abort() override;
    void close() override;
    qint64 bytesAvailable() const override;
    void setReadBufferSize(qint64 size) override;

    // The most redirects followed (fewer when the request allows fewer).
    static constexpr int kMaxRedirects = 8;

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    void connectTo(const QUrl &url);
    void onConnected();
    void onSocketEnded(QAbstractSocket::SocketError error);
    void schedulePump();
    void pump();
    bool readHead();
    bool startBody();
    bool bodyComplete() const;
    qint64 room() const;
    qint64 buffered() const { return m_body.size(); }
    qint64 received() const;
    void concludeAtEnd();
    void finishWhole();
    void failWith(QNetworkReply::NetworkError error, const QString &text);
    void endConnection();
    void tellManager();

    QTcpSocket *m_socket = nullptr;
    QTimer *m_timeout = nullptr;
    http_head::HeadReader m_head;
    std::unique_ptr<BodyReader> m_bodyReader; // once the answer's head is in
    bool m_inflateOwn = false;                // Accept-Encoding sent by this reader
    QByteArray m_wire;                        // socket bytes not taken yet
    ByteQueue m_body;                         // body bytes ready for the consumer
    int m_hops = 0;
    bool m_socketEnded = false;
    QAbstractSocket::SocketError m_socketError = QAbstractSocket::UnknownSocketError;
    bool m_pumpQueued = false;
    bool m_ended = false;
};

} // namespace net
