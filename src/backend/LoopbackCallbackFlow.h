#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrlQuery>

class QTcpServer;
class QTcpSocket;

// What the Google and Apple browser sign-ins share: a short-lived listener on
// 127.0.0.1 that receives the one callback request of the user's browser,
// answers it with a small page and closes.
class LoopbackCallbackFlow : public QObject
{
    Q_OBJECT
public:
    // The path of the Google loopback redirect.
    static constexpr char kCallbackPath[] = "/callback";
    // Largest request head kept per connection before it counts as malformed.
    static constexpr int kMaxRequestHead = 16 * 1024;

    // The port the listener is bound to, 0 when none is open.
    quint16 listenerPort() const;
    bool isListening() const { return m_listener != nullptr; }

    // The exact answer bytes of sendResponse(), for the listener tests.
    static QByteArray responseBytes(const QByteArray &body);
    static QByteArray signedInPage(const char *context);
    static QByteArray cancelledPage(const char *context);

protected:
    explicit LoopbackCallbackFlow(QObject *parent);

    // Opens the listener on 127.0.0.1 with a port the system picks; on
    // failure returns false with the listener's error text.
    bool openListener(QString *error);
    // A new attempt: closes the listener of an earlier one, forgets its state
    // (awaiting, cancelled, handled) and opens a new listener as openListener().
    bool restartListener(QString *error);
    void stopListener();
    void finishCallback(QTcpSocket *socket, const QByteArray &body);
    // Answers a request that is not the attempt's callback; the listener stays
    // open and the attempt keeps waiting.
    void answerAndKeepWaiting(QTcpSocket *socket, const QByteArray &body);

    // Log prefix ("oauth" or "apple") and the flow's texts.
    virtual const char *incomingConnectionLine() const = 0;
    // Whether a GET of this path (the target without its query) is the
    // flow's callback; other paths are turned away and the flow keeps waiting.
    virtual bool isCallbackPath(const QByteArray &path) const = 0;
    // Each logs, answers through finishCallback() and reports failure.
    virtual void onMalformedRequest(QTcpSocket *socket) = 0;
    virtual void onMissingQuery(QTcpSocket *socket) = 0;
    virtual void onCallback(QTcpSocket *socket, const QUrlQuery &query) = 0;
    virtual void onCallbackFinished() {}

    bool m_awaitingCallback = false;
    bool m_flowCancelled = false;
    bool m_callbackHandled = false;

private:
    void onNewConnection();
    void onSocketReadyRead(QTcpSocket *socket);
    static void sendResponse(QTcpSocket *socket, const QByteArray &body);
    static void sendNotFound(QTcpSocket *socket);

    QTcpServer *m_listener = nullptr;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
