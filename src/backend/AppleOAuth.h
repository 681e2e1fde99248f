#pragma once

#include "backend/LoopbackCallbackFlow.h"

#include <QUrl>

class QTimer;

// Apple sign-in through the account service's own page: the browser ends on
// our loopback listener with a hand-off code that the client redeems.
class AppleOAuth : public LoopbackCallbackFlow
{
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 300000;

    explicit AppleOAuth(QObject *parent = nullptr);

    void start(const QString &baseUrl);
    void cancel();
    void failTimeout();

    QUrl startUrl() const { return m_startUrl; }
    // The wait for the browser; null before the first start.
    QTimer *timeoutTimer() const { return m_timeoutTimer; }

Q_SIGNALS:
    void codeReceived(const QString &code);
    void failed(const QString &message);
    void cancelled();

protected:
    const char *incomingConnectionLine() const override { return "apple callback incoming connection"; }
    // The account service's start page only learns our port ("rport"); the
    // path it sends the browser to is its own choice, so any path counts.
    bool isCallbackPath(const QByteArray &) const override { return true; }
    void onMalformedRequest(QTcpSocket *socket) override;
    void onMissingQuery(QTcpSocket *socket) override;
    void onCallback(QTcpSocket *socket, const QUrlQuery &query) override;
    void onCallbackFinished() override;

private:
    QTimer *m_timeoutTimer = nullptr;
    QUrl m_startUrl;
};
