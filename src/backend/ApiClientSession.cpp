// Session token, cached user, sign-out and the sign-in operations of the
// account-service client.
#include "backend/ApiClient.h"

#include "core/util/LogValue.h"

#include "backend/AppleOAuth.h"
#include "backend/GoogleOAuth.h"
#include "backend/SessionTokenStore.h"
#include "core/log/LogCategories.h"

#include <QJsonDocument>
#include <QNetworkReply>
#include <QSettings>

namespace {

// The group has to be defined before the keys, which are built from it in order of definition.
// clearCachedUser removes the whole group, so a new user field kept under it is cleared at
// sign-out without further change.
const QString kUserGroup = QStringLiteral("auth/user");
const QString kUserIdKey = kUserGroup + QStringLiteral("/id");
const QString kUserFirstnameKey = kUserGroup + QStringLiteral("/firstname");
const QString kUserLastnameKey = kUserGroup + QStringLiteral("/lastname");
const QString kUserEmailKey = kUserGroup + QStringLiteral("/email");
const QString kUserAvatarUrlKey = kUserGroup + QStringLiteral("/avatar_url");

QString quotedCode(const ApiClient::Error &error)
{
    return QLatin1Char('"') + (error.code.isEmpty() ? QStringLiteral("-") : error.code) + QLatin1Char('"');
}

// Shapes a failure on this side of the sign-in like a backend error, so that displayMessage shows
// the given message instead of a fixed server sentence. With fromBackend false, checkSession takes
// no notice of it.
ApiClient::Error oauthError(const QString &message)
{
    ApiClient::Error error;
    error.kind = ApiClient::Error::BackendError;
    error.fromBackend = false;
    error.httpStatus = 0;
    error.code = QStringLiteral("oauth_failed");
    error.message = message;
    return error;
}

} // namespace

// Only returns what is stored; m_accessToken is not set by it, nor by the asynchronous reader
// below.
QString ApiClient::storedAccessToken()
{
    return backend::session_token::read();
}

void ApiClient::readStoredAccessToken(QObject *context, std::function<void(const QString &)> done)
{
    backend::session_token::readAsync(context, std::move(done));
}

// Keeps the member and the stored copy in step. An empty token removes the stored entry instead of
// writing an empty one, which makes it equal to clearAccessToken.
void ApiClient::setAccessToken(const QString &token)
{
    m_accessToken = token;
    if (token.isEmpty())
        backend::session_token::remove();
    else
        backend::session_token::write(token);
}

void ApiClient::clearAccessToken()
{
    m_accessToken.clear();
    backend::session_token::remove();
}

void ApiClient::cacheUser(const UserFull &user)
{
    QSettings settings;
    settings.setValue(kUserIdKey, user.id);
    settings.setValue(kUserFirstnameKey, user.firstname);
    settings.setValue(kUserLastnameKey, user.lastname);
    settings.setValue(kUserEmailKey, user.email);
    settings.setValue(kUserAvatarUrlKey, user.avatarUrl);
}

// Missing entries give an id of 0 and empty strings, so a caller can tell "nobody cached" by the
// id.
ApiClient::UserFull ApiClient::cachedUser()
{
    QSettings settings;
    UserFull user;
    user.id = settings.value(kUserIdKey, 0).toInt();
    user.firstname = settings.value(kUserFirstnameKey).toString();
    user.lastname = settings.value(kUserLastnameKey).toString();
    user.email = settings.value(kUserEmailKey).toString();
    user.avatarUrl = settings.value(kUserAvatarUrlKey).toString();
    return user;
}

void ApiClient::clearCachedUser()
{
    QSettings settings;
    // The removal acts on the open group, so the group has to be entered first; the other settings
    // of the program are then left untouched.
    settings.beginGroup(kUserGroup);
    settings.remove(QString());
    settings.endGroup();
}

// Common end of every successful sign-in. The token is stored and the user cached before
// loginSucceeded is sent, so a slot can start requests or call cachedUser at once. Without a token
// nothing is stored, and any earlier token stays as it was.
void ApiClient::handleSessionResponse(const QByteArray &body)
{
    const QJsonObject data = QJsonDocument::fromJson(body).object().value(QStringLiteral("data")).toObject();
    const QJsonValue tokenValue = data.value(QStringLiteral("access_token"));
    const QString token = tokenValue.isString() ? tokenValue.toString() : QString();
    if (token.isEmpty()) {
        // A sign-in without a token is no sign-in: the user would land on a
        // dashboard whose every request fails.
        Error error;
        error.kind = Error::ServerError;
        error.fromBackend = true;
        error.code = QStringLiteral("missing_token");
        qCWarning(lcAuth).noquote() << QStringLiteral("sign in failed code=%1").arg(quotedCode(error));
        emit loginFailed(error);
        return;
    }
    const UserFull user = userFromJson(data.value(QStringLiteral("user")).toObject());
    setAccessToken(token);
    cacheUser(user);
    qCInfo(lcAuth) << "sign in succeeded";
    emit loginSucceeded(user);
}

// Signing out locally does not wait for the service or depend on it: the token and the cached user
// are cleared and loggedOut is sent whether the request succeeds, fails or is skipped.
void ApiClient::logout()
{
    qCInfo(lcAuth) << "signing out";
    // The request is sent while m_accessToken still holds the token, which is why the clearing
    // comes afterwards.
    if (m_reachable) {
        Call call{Verb::Post, "/v1/auth/logout", {}, "auth.logout", 10000, true, true, {}};
        QNetworkReply *reply = sendRaw(call, QByteArray());
        // This reply is not passed to judge, so its outcome raises no signal and leaves
        // m_reachable alone. All that remains to do is to free it.
        connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        qCInfo(lcAuth) << "logout request sent";
    } else {
        qCInfo(lcAuth) << "backend unreachable, skipping logout request";
    }
    clearAccessToken();
    clearCachedUser();
    qCInfo(lcAuth) << "signed out";
    emit loggedOut();
}

// Shared by all sign-in requests and ends in one of three ways: the session is taken over, a
// two-factor code is asked for, or loginFailed is sent. It does not call checkSession, because a
// 401 here means a refused sign-in, not a lost session.
void ApiClient::sessionAnswer(QNetworkReply *reply, const char *failurePrefix, bool totpBranch)
{
    QByteArray body;
    const Verdict verdict = judge(reply, &body);
    if (verdict.ok) {
        handleSessionResponse(body);
        return;
    }
    // Only login passes true for totpBranch; for Google and Apple the same code is reported as an
    // ordinary failure. BackendError already implies a verified answer, so an unverified one
    // cannot bring up the code prompt.
    if (totpBranch && verdict.error.kind == Error::BackendError && verdict.error.httpStatus == 401 &&
        verdict.error.code == QLatin1String("totp_required")) {
        qCInfo(lcAuth) << "two-factor authentication required";
        emit totpRequired();
        return;
    }
    qCWarning(lcAuth).noquote()
        << QStringLiteral("%1 code=%2").arg(QLatin1String(failurePrefix), quotedCode(verdict.error));
    emit loginFailed(verdict.error);
}

// A two-factor sign-in takes two calls: the first without a code leads to totpRequired, the second
// repeats email and password together with the code. The caller has to keep both until then, as
// nothing is stored here. The password and the code stay out of the log.
void ApiClient::login(const QString &email, const QString &password, const QString &totpCode)
{
    if (!totpCode.isEmpty())
        qCInfo(lcAuth) << "submitting two-factor code";
    else
        qCInfo(lcAuth).noquote() << QStringLiteral("sign in started email=%1").arg(util::logValue(email));
    QJsonObject body{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
    if (!totpCode.isEmpty())
        body.insert(QStringLiteral("totp_code"), totpCode);
    QNetworkReply *reply =
        send(Call{Verb::Post, "/v1/auth/login", {}, "auth.login", 10000, false, true, body});
    connect(reply, &QNetworkReply::finished, this,
            [this, reply]() { sessionAnswer(reply, "sign in failed", true); });
}

// Second half of the Google sign-in: the id token from the browser step is exchanged for a
// session, and the answer is handled like that of a password sign-in.
void ApiClient::postGoogleIdToken(const QString &idToken)
{
    const QJsonObject body{{QStringLiteral("id_token"), idToken}};
    QNetworkReply *reply =
        send(Call{Verb::Post, "/v1/auth/oauth/google", {}, "auth.oauth.google", 10000, false, true, body});
    connect(reply, &QNetworkReply::finished, this,
            [this, reply]() { sessionAnswer(reply, "google sign in failed", false); });
}

void ApiClient::postAppleFinish(const QString &code)
{
    const QJsonObject body{{QStringLiteral("code"), code}};
    QNetworkReply *reply = send(Call{
        Verb::Post, "/v1/auth/oauth/apple/finish", {}, "auth.oauth.apple.finish", 10000, false, true, body});
    connect(reply, &QNetworkReply::finished, this,
            [this, reply]() { sessionAnswer(reply, "apple sign in failed", false); });
}

void ApiClient::signInWithGoogle()
{
    qCInfo(lcAuth) << "google sign in started";
    // The helper is created once and reused, and its signals are connected only then. Connecting
    // on every call would post the same id token several times after a second attempt.
    if (!m_googleOAuth) {
        m_googleOAuth = new GoogleOAuth(this);
        connect(m_googleOAuth, &GoogleOAuth::idTokenReceived, this, [this](const QString &idToken) {
            // Marks the end of the browser step only. The sign-in itself is still open and is
            // settled later by the answer to postGoogleIdToken.
            emit googleSignInBrowserCompleted();
            postGoogleIdToken(idToken);
        });
        connect(m_googleOAuth, &GoogleOAuth::failed, this, [this](const QString &message) {
            qCWarning(lcAuth).noquote()
                << QStringLiteral("google sign in failed: %1").arg(util::logValue(message));
            emit loginFailed(oauthError(message));
        });
        connect(m_googleOAuth, &GoogleOAuth::cancelled, this, [this]() {
            qCInfo(lcAuth) << "google sign in cancelled";
            emit googleSignInCancelled();
        });
    }
    m_googleOAuth->start();
}

void ApiClient::cancelGoogleSignIn()
{
    // The helper does not exist before the first attempt, so cancelling then does nothing.
    if (m_googleOAuth)
        m_googleOAuth->cancel();
}

// Follows the Google path, except that the browser step yields a code, which postAppleFinish
// exchanges for the session.
void ApiClient::signInWithApple()
{
    qCInfo(lcAuth) << "apple sign in started";
    if (!m_appleOAuth) {
        m_appleOAuth = new AppleOAuth(this);
        connect(m_appleOAuth, &AppleOAuth::codeReceived, this, [this](const QString &code) {
            emit appleSignInBrowserCompleted();
            postAppleFinish(code);
        });
        connect(m_appleOAuth, &AppleOAuth::failed, this, [this](const QString &message) {
            qCWarning(lcAuth).noquote()
                << QStringLiteral("apple sign in failed: %1").arg(util::logValue(message));
            emit loginFailed(oauthError(message));
        });
        connect(m_appleOAuth, &AppleOAuth::cancelled, this, [this]() {
            qCInfo(lcAuth) << "apple sign in cancelled";
            emit appleSignInCancelled();
        });
    }
    // The base URL is passed on each start instead of once at creation, so a reused helper works
    // with the server in use at that moment.
    m_appleOAuth->start(m_baseUrl);
}

void ApiClient::cancelAppleSignIn()
{
    if (m_appleOAuth)
        m_appleOAuth->cancel();
}
