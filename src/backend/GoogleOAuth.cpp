/*
 * Runs one browser sign-in at a time and turns it into an ID token. start() opens the local
 * listener, builds the consent URL around its port and hands it to the browser; onCallback()
 * checks the answer and passes the code to exchangeCode(), and onTokenFinished() reads the token
 * reply and emits the result. The verifier, state and redirect URI made in start() must stay
 * unchanged until the exchange, since the later steps compare or resend them. m_tokenReply marks
 * the one token request whose answer still counts.
 */
#include "backend/GoogleOAuth.h"

#include "core/util/LogValue.h"

#include "backend/BackendNetwork.h"
#include "backend/BuiltinServiceValues.h"
#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/net/DownloadGuard.h"
#include "core/net/Profiles.h"
#include "core/system/UrlOpener.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSettings>
#include <QTcpSocket>
#include <QUuid>

namespace {

QString base64Url(const QByteArray &bytes)
{
    // The URL-safe alphabet without padding: 32 bytes give 43 characters, with "-" and "_" in
    // place of "+" and "/".
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace

GoogleOAuth::GoogleOAuth(QObject *parent)
    : LoopbackCallbackFlow(parent)
{}

GoogleOAuth::~GoogleOAuth()
{
    // Done here, while the object is still a GoogleOAuth: abort() can emit finished, which runs
    // onTokenFinished().
    releaseTokenReply();
}

QString GoogleOAuth::codeChallenge(const QString &verifier)
{
    // The hash is taken over the verifier's text, not over the random bytes it was made from,
    // because the endpoint hashes the code_verifier text it receives.
    return base64Url(QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256));
}

QString GoogleOAuth::clientSecret()
{
    return QSettings()
        .value(QLatin1String(kClientSecretKey), backend::builtin::googleClientSecretDefault())
        .toString();
}

void GoogleOAuth::releaseTokenReply()
{
    if (!m_tokenReply)
        return;
    QNetworkReply *reply = m_tokenReply;
    // The member is cleared before abort(), which can emit finished at once: onTokenFinished()
    // then sees a reply that is not m_tokenReply and returns without reporting a failure.
    m_tokenReply = nullptr;
    reply->abort();
    reply->deleteLater();
}

void GoogleOAuth::start()
{
    qCInfo(lcAuth) << "oauth flow starting";
    releaseTokenReply();

    QString error;
    if (!restartListener(&error)) {
        qCWarning(lcAuth).noquote()
            << QStringLiteral("oauth callback listener failed error=%1").arg(util::logValue(error));
        emit failed(tr("Failed to start local callback listener: %1").arg(error));
        return;
    }
    // The port is known only once the listener is bound and can differ between attempts, so the
    // redirect URI is built now. The exchange sends the same string again, as the token endpoint
    // requires.
    const quint16 port = listenerPort();
    m_redirectUri = QStringLiteral("http://127.0.0.1:%1/callback").arg(port);

    QByteArray verifierBytes(32, '\0');
    // bounded(256) gives 0 to 255, so each byte takes its full range from the system's random
    // source. The 43 characters that result are the shortest verifier PKCE permits.
    for (char &byte : verifierBytes)
        byte = char(QRandomGenerator::system()->bounded(256));
    m_codeVerifier = base64Url(verifierBytes);
    m_state = QUuid::createUuid().toString(QUuid::WithoutBraces);
    qCDebug(lcAuth).noquote() << QStringLiteral("oauth callback listener bound port=%1").arg(port);

    QUrlQuery query;
    query.addQueryItem(QStringLiteral("client_id"), backend::builtin::googleClientId());
    query.addQueryItem(QStringLiteral("redirect_uri"), m_redirectUri);
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("scope"), QStringLiteral("openid email profile"));
    query.addQueryItem(QStringLiteral("code_challenge"), codeChallenge(m_codeVerifier));
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    query.addQueryItem(QStringLiteral("state"), m_state);
    query.addQueryItem(QStringLiteral("access_type"), QStringLiteral("online"));
    query.addQueryItem(QStringLiteral("prompt"), QStringLiteral("select_account"));
    m_consentUrl = QUrl(backend::builtin::googleAuthorizationUrl());
    m_consentUrl.setQuery(query);

    m_awaitingCallback = true;
    qCInfo(lcAuth) << "oauth opening consent screen";
    desktop::openUrl(m_consentUrl);
}

void GoogleOAuth::onMalformedRequest(QTcpSocket *socket)
{
    qCWarning(lcAuth) << "oauth callback malformed request line";
    // The listener is closed before failed is emitted. A handler that calls start() at once would
    // otherwise have its new listener closed by finishCallback().
    finishCallback(socket, QByteArrayLiteral("<h1>Bad Request</h1>"));
    emit failed(tr("Invalid OAuth callback request."));
}

void GoogleOAuth::onMissingQuery(QTcpSocket *socket)
{
    qCWarning(lcAuth) << "oauth callback missing query parameters";
    finishCallback(socket, QByteArrayLiteral("<h1>Missing query parameters</h1>"));
    emit failed(tr("OAuth callback missing query parameters."));
}

void GoogleOAuth::onCallback(QTcpSocket *socket, const QUrlQuery &query)
{
    // The state is checked before anything else of the callback is believed,
    // so a forged request (any page the user visits can make the browser send
    // one to this port) cannot end or steer the attempt: it is turned away and
    // the attempt keeps waiting for the browser's own callback.
    const QString state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    if (state != m_state) {
        qCWarning(lcAuth) << "oauth state mismatch, rejecting";
        answerAndKeepWaiting(socket, QByteArrayLiteral("<h1>State mismatch.</h1>"));
        return;
    }
    const QString error = query.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded);
    const QString description = query.queryItemValue(QStringLiteral("error_description"), QUrl::FullyDecoded);
    const QString code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);

    if (!error.isEmpty()) {
        const bool refusal = error.compare(QLatin1String("access_denied"), Qt::CaseInsensitive) == 0;
        if (refusal) {
            qCInfo(lcAuth) << "oauth denied or cancelled in browser";
        } else {
            qCWarning(lcAuth).noquote() << QStringLiteral("oauth callback error error=%1 description=%2")
                                               .arg(util::logValue(error), util::logValue(description));
        }
        // A refusal counts as a cancelled flow, which makes exchangeCode() return early until the
        // next start() clears the flag. Other errors leave it false, though the browser gets the
        // same page for both.
        m_flowCancelled = refusal;
        finishCallback(socket, cancelledPage("GoogleOAuth"));
        if (refusal)
            emit cancelled();
        else
            emit failed(description.isEmpty() ? error : error + QStringLiteral(": ") + description);
        return;
    }
    if (code.isEmpty()) {
        qCWarning(lcAuth) << "oauth callback missing authorization code";
        finishCallback(socket, QByteArrayLiteral("<h1>Missing authorization code.</h1>"));
        emit failed(QStringLiteral("Authorization code missing from callback."));
        return;
    }
    qCInfo(lcAuth) << "oauth authorization code received";
    finishCallback(socket, signedInPage("GoogleOAuth"));
    exchangeCode(code);
}

void GoogleOAuth::exchangeCode(const QString &code)
{
    if (m_flowCancelled)
        return;
    qCDebug(lcAuth) << "oauth exchanging authorization code";
    // The body holds the code, the verifier and the client secret: it goes to
    // the token endpoint and nowhere else.
    QNetworkRequest request = backend::network::secretBearingRequest(QUrl(backend::builtin::googleTokenUrl()),
                                                                     net::profiles::app());
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));

    // Every value fully percent-encoded: "+", "/", "=" and "&" of a code
    // must reach the endpoint as they were.
    const auto encode = [](const QString &value) { return QUrl::toPercentEncoding(value); };
    QByteArray body;
    // A code "4/a+b=" goes out as "4%2Fa%2Bb%3D"; a bare "+" would be read as a blank in a form
    // body.
    body += "code=" + encode(code);
    body += "&client_id=" + encode(backend::builtin::googleClientId());
    body += "&client_secret=" + encode(clientSecret());
    body += "&redirect_uri=" + encode(m_redirectUri);
    body += "&grant_type=authorization_code";
    body += "&code_verifier=" + encode(m_codeVerifier);

    releaseTokenReply();
    m_tokenReply = backend::network::manager()->post(request, body);
    QNetworkReply *reply = m_tokenReply;
    // The token answer is a few kilobytes; one that comes without end is
    // stopped at the account answers' bound.
    net::DownloadGuard::forWholeAnswer(reply, net::downloadLimits(net::DownloadKind::AccountAnswer));
    connect(reply, &QNetworkReply::finished, this, [this, reply]() { onTokenFinished(reply); });
}

void GoogleOAuth::onTokenFinished(QNetworkReply *reply)
{
    if (reply != m_tokenReply)
        return;
    m_tokenReply = nullptr;
    // deleteLater() frees the reply only once control is back in the event loop, so the reads
    // below still work. m_tokenReply is already null, so a cancel() called from a signal handler
    // finds no request to stop.
    reply->deleteLater();
    if (m_flowCancelled)
        return;

    const auto *guard = reply->findChild<net::DownloadGuard *>(QString(), Qt::FindDirectChildrenOnly);
    if (guard && guard->stopped()) {
        // Nothing of a stopped answer is read.
        qCWarning(lcAuth).noquote()
            << QStringLiteral("oauth token answer stopped reason=%1").arg(guard->reason());
        emit failed(tr("Token exchange failed: %1").arg(guard->message()));
        return;
    }
    // An answer that is not a JSON object gives an empty object: its fields read as empty text,
    // and a 2xx answer of that kind ends at the missing id_token below.
    const QJsonObject object = QJsonDocument::fromJson(reply->readAll()).object();
    // Stays 0 when no HTTP answer came at all; that case is left to reply->error().
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Redirects are not followed, so a 3xx ends here without a network error;
    // only a 2xx answer is the endpoint's own.
    const bool httpFailure = status != 0 && (status < 200 || status > 299);
    if (reply->error() != QNetworkReply::NoError || httpFailure) {
        const QString error = object.value(QStringLiteral("error")).toString();
        const QString description = object.value(QStringLiteral("error_description")).toString();
        QString message;
        // The endpoint's own error text is preferred. A 302 without an error field gives "HTTP
        // 302", a lost connection gives the network error's text, and "invalid_grant" with the
        // description "Bad Request" gives "invalid_grant: Bad Request".
        if (error.isEmpty() && reply->error() == QNetworkReply::NoError)
            message = tr("Token exchange failed: %1").arg(QStringLiteral("HTTP %1").arg(status));
        else if (error.isEmpty())
            message = tr("Token exchange failed: %1").arg(fmt::sanitizeCredentials(reply->errorString()));
        else
            message = description.isEmpty() ? error : error + QStringLiteral(": ") + description;
        qCWarning(lcAuth).noquote()
            << QStringLiteral("oauth token exchange failed error=%1").arg(util::logValue(message));
        emit failed(message);
        return;
    }
    const QString idToken = object.value(QStringLiteral("id_token")).toString();
    if (idToken.isEmpty()) {
        qCWarning(lcAuth) << "oauth token exchange missing id_token";
        emit failed(tr("Google did not return an id_token."));
        return;
    }
    qCInfo(lcAuth) << "oauth id_token received";
    emit idTokenReceived(idToken);
}

void GoogleOAuth::cancel()
{
    // Without a waiting callback or a running token request there is nothing to cancel, so no
    // signal is emitted and a second call stays silent.
    if (!m_awaitingCallback && !m_tokenReply)
        return;
    qCInfo(lcAuth) << "oauth cancelled by app";
    m_awaitingCallback = false;
    m_flowCancelled = true;
    releaseTokenReply();
    stopListener();
    // Emitted after the reply and the listener are gone, so a handler may call start() straight
    // away.
    emit cancelled();
}
