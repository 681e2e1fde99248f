#pragma once

#include "backend/LoopbackCallbackFlow.h"

#include <QUrl>

class QNetworkReply;

// Google sign-in in the system browser: authorization code with PKCE (S256)
// over a loopback redirect, redeemed at Google's token endpoint for an ID
// token that the account-service client exchanges for its own session.
class GoogleOAuth : public LoopbackCallbackFlow
{
    Q_OBJECT
public:
    // Setting that holds the OAuth client secret (default: the built-in one).
    static constexpr char kClientSecretKey[] = "auth/google_client_secret";

    explicit GoogleOAuth(QObject *parent = nullptr);
    ~GoogleOAuth() override;

    void start();
    void cancel();
    void exchangeCode(const QString &code);

    // The consent URL of the current attempt (empty before start).
    QUrl consentUrl() const { return m_consentUrl; }
    QString redirectUri() const { return m_redirectUri; }
    QString codeVerifier() const { return m_codeVerifier; }
    static QString codeChallenge(const QString &verifier);
    static QString clientSecret();

Q_SIGNALS:
    void idTokenReceived(const QString &idToken);
    void failed(const QString &message);
    void cancelled();

protected:
    const char *incomingConnectionLine() const override { return "oauth callback incoming connection"; }
    // The redirect URI names the path exactly.
    bool isCallbackPath(const QByteArray &path) const override { return path == kCallbackPath; }
    void onMalformedRequest(QTcpSocket *socket) override;
    void onMissingQuery(QTcpSocket *socket) override;
    void onCallback(QTcpSocket *socket, const QUrlQuery &query) override;

private:
    void releaseTokenReply();
    void onTokenFinished(QNetworkReply *reply);

    QString m_codeVerifier;
    QString m_state;
    QString m_redirectUri;
    QUrl m_consentUrl;
    QNetworkReply *m_tokenReply = nullptr;
};
