#pragma once

#include "backend/CloudPlaylist.h"
#include "core/net/http/NetFailure.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QNetworkReply;
class QNetworkAccessManager;

namespace net {
class EndpointResolver;
}
class GoogleOAuth;
class AppleOAuth;

// The program's one client of the maker's account service. Every call is one
// request built by the same frame (identification headers, nonce, bearer) and
// judged by classify() before its body is read; each operation answers with a
// pair of signals.
class ApiClient : public QObject
{
    Q_OBJECT
public:
    // A failed account-service call, with the sentence shown to the user.
    struct Error
    {
        enum Kind {
            Unreachable = 0,  // no verified backend answer
            ServerError = 1,  // verified answer, status neither 2xx nor 4xx
            BackendError = 2, // verified answer with a 4xx status
            Maintenance = 3,  // the edge proxy answered, the backend did not
        };
        Kind kind = Unreachable;
        bool fromBackend = false;
        int httpStatus = 0;
        QString code;
        QString message;
        QJsonObject details;
        // Why no verified answer came, when the network says (Unreachable).
        net::http::NetFailure failure = net::http::NetFailure::None;

        QString displayMessage() const;
    };

    struct Verdict
    {
        bool ok = false;
        Error error;
    };

    // The signed-in user.
    struct UserFull
    {
        int id = 0;
        QString firstname;
        QString lastname;
        QString email;
        QString avatarUrl;
    };

    // One cloud playlist as the service sends it (its own header, so code that
    // only carries playlists does not pull in the client).
    using Playlist = CloudPlaylist;

    // The update offer of the version check.
    struct AppUpdate
    {
        QString platform;
        bool enabled = true;
        QString latest;
        bool force = false;
        QString url;
        qint64 sizeBytes = 0;
        QString sha256;
        bool browserDownload = false;
        QStringList installArgs;
        QString releasedAt;
        QString notes;
    };

    explicit ApiClient(QObject *parent = nullptr);
    ~ApiClient() override;

    // Request frame.
    QNetworkRequest baseRequest(const QUrl &url);
    void applyAuth(QNetworkRequest &request) const;
    void tagRequest(QNetworkRequest &request, const char *method, const char *label, int timeoutMs);
    static QString deviceUuid();
    static QString deviceName();

    // Reply judging.
    Verdict classify(QNetworkReply *reply, const QByteArray &body);
    void checkSession(const Error &error);

    // Session (token in the secret store, user in the settings).
    void setAccessToken(const QString &token);
    void clearAccessToken();
    static void cacheUser(const UserFull &user);
    static UserFull cachedUser();
    static void clearCachedUser();
    void handleSessionResponse(const QByteArray &body);
    void logout();
    // The stored token ("" when none); an INI token of an earlier run moves to
    // the secret store on this first read.
    static QString storedAccessToken();
    // As storedAccessToken(), for the GUI thread: the system keychain is asked
    // without blocking, and done runs on the context's thread with the token.
    static void readStoredAccessToken(QObject *context, std::function<void(const QString &)> done);

    // Sign-in.
    void login(const QString &email, const QString &password, const QString &totpCode);
    void signInWithGoogle();
    void cancelGoogleSignIn();
    void signInWithApple();
    void cancelAppleSignIn();
    void postGoogleIdToken(const QString &idToken);
    void postAppleFinish(const QString &code);

    // Cloud playlists.
    void listPlaylists();
    void createPlaylist(const QString &name, const QString &url, const QString &notes,
                        const QString &lockPassword, const QString &epgUrl, const QString &epgSource,
                        const QString &streamFormat, int epgRefreshHours, int epgShiftHours);
    void updatePlaylist(int id, const QString &name, const QString &url, const QString &notes,
                        const QString &lockPassword, const QString &epgUrl, const QString &epgSource,
                        const QString &streamFormat, int epgRefreshHours, int epgShiftHours);
    void deletePlaylist(int id);
    static Playlist playlistFromJson(const QJsonObject &object);
    static UserFull userFromJson(const QJsonObject &object);

    // Profile and support requests.
    void fetchMe();
    void requestParentalPasswordEmail(const QString &password);
    void reportIssue(const QString &subject, const QString &message, const QByteArray &screenshot,
                     const QString &log);
    void submitReview(int rating, const QString &comment);

    // Version check; the offer is validated before it is reported.
    void fetchAppVersion();
    static AppUpdate appUpdateFromJson(const QJsonObject &data);
    static bool isValidOffer(const AppUpdate &update);

    // Start-up server and fail-over.
    void resolveStartupServer();
    void failover();
    void probeNextServer();
    void rememberReachableHost();

    // The flows, once created (null before first use).
    GoogleOAuth *googleOAuth() const { return m_googleOAuth; }
    AppleOAuth *appleOAuth() const { return m_appleOAuth; }

    // Read access for the shell and for tests.
    QString baseUrl() const { return m_baseUrl; }
    int currentServerId() const { return m_currentServerId; }
    bool isReachable() const { return m_reachable; }
    QString accessToken() const { return m_accessToken; }
    net::EndpointResolver *resolver() const { return m_resolver; }

    // Request attributes the frame sets and the judge reads back.
    static constexpr QNetworkRequest::Attribute kLabelAttribute = QNetworkRequest::User;
    static constexpr QNetworkRequest::Attribute kStartAttribute =
        static_cast<QNetworkRequest::Attribute>(QNetworkRequest::User + 1);
    // The listed server the request went to, so a late answer of a server
    // that is no longer in use never overwrites the saved server.
    static constexpr QNetworkRequest::Attribute kServerIdAttribute =
        static_cast<QNetworkRequest::Attribute>(QNetworkRequest::User + 2);
    // Which use of that server the request belongs to: the count of server
    // switches at the time it was built. A server that is used again after a
    // fail-over counts anew, so an answer to a request sent before the switch
    // never ends the walk that is probing it now.
    static constexpr QNetworkRequest::Attribute kServerEpochAttribute =
        static_cast<QNetworkRequest::Attribute>(QNetworkRequest::User + 3);

Q_SIGNALS:
    void failoverReady(bool ok);
    void startupServerReady();
    void backendUnreachable();
    void backendReachable();
    void backendMaintenance();
    void loginSucceeded(const ApiClient::UserFull &user);
    void loginFailed(const ApiClient::Error &err);
    void totpRequired();
    void googleSignInCancelled();
    void googleSignInBrowserCompleted();
    void appleSignInCancelled();
    void appleSignInBrowserCompleted();
    void meFetched(const ApiClient::UserFull &user);
    void meFailed(const ApiClient::Error &err);
    void appVersionFetched(const ApiClient::AppUpdate &update);
    void appVersionFailed(const ApiClient::Error &err);
    void loggedOut();
    void sessionInvalidated();
    void playlistsListed(const QList<ApiClient::Playlist> &playlists);
    void playlistsFailed(const ApiClient::Error &err);
    void playlistCreated(const ApiClient::Playlist &playlist);
    void playlistCreateFailed(const ApiClient::Error &err);
    void playlistUpdated(const ApiClient::Playlist &playlist);
    void playlistUpdateFailed(int id, const ApiClient::Error &err);
    void playlistDeleted(int id);
    void playlistDeleteFailed(int id, const ApiClient::Error &err);
    void parentalPasswordEmailSent();
    void parentalPasswordEmailFailed(const ApiClient::Error &err);
    void issueReportSent();
    void issueReportFailed(const ApiClient::Error &err);
    void reviewSubmitted();
    void reviewSubmitFailed(const ApiClient::Error &err);

private:
    enum class Verb { Get, Post, Patch, Delete };
    struct Call
    {
        Verb verb = Verb::Get;
        const char *path = "";
        QString pathArg; // fills "%1" of the path
        const char *label = "";
        int timeoutMs = 10000;
        bool bearer = false;
        bool jsonBody = false;
        QJsonObject body;
    };

    // Builds, tags and sends one call of the operation table; the caller
    // connects the reply's finished signal.
    QNetworkReply *send(const Call &call);
    QNetworkReply *sendRaw(const Call &call, const QByteArray &body);
    static QNetworkAccessManager *network();
    // Reads the reply's body and judges it; the reply is scheduled for deletion.
    Verdict judge(QNetworkReply *reply, QByteArray *body = nullptr);
    void sessionAnswer(QNetworkReply *reply, const char *failurePrefix, bool totpBranch);
    static void storeForcedUserAgents(const QJsonObject &data);
    // The playlist list is read off the window's thread, then handed on here.
    struct ListedPlaylists;
    static ListedPlaylists readPlaylistList(const QByteArray &body);
    void onPlaylistListRead(const ListedPlaylists &listed, int httpStatus);
    // Judges the answer of a playlist create or update: true with the saved record (its forced
    // user agents stored) when the service returned a usable one, else false with the error to
    // report (a success without a usable record is "invalid_response"; the session is checked).
    bool readSavedPlaylist(QNetworkReply *reply, Playlist *playlist, Error *error);
    // Makes a server the one in use (0 and the default base URL: the built-in one).
    void useServer(int id, const QString &baseUrl);
    void onResolved(bool ok);
    void onStartupResolved(bool ok);
    void onFailoverResolved(bool ok);
    void onProbeFinished(QNetworkReply *reply);
    // Ends the running walk with its one answer.
    void finishFailover(bool ok);

    void takeUnreachable(Verdict &verdict, const char *verdictText, const QString &label, qint64 elapsed,
                         QNetworkReply *reply, bool wasReachable);
    void takeMaintenance(Verdict &verdict, const char *verdictText, const QString &label, qint64 elapsed,
                         QNetworkReply *reply, bool wasReachable);
    void traceResponse(const QString &label, const char *verdictText, const Verdict &verdict, qint64 elapsed,
                       QNetworkReply *reply, const QString &extra = {});

    QString m_baseUrl;
    QString m_accessToken;
    GoogleOAuth *m_googleOAuth = nullptr;
    AppleOAuth *m_appleOAuth = nullptr;
    bool m_reachable = true;
    net::EndpointResolver *m_resolver = nullptr;
    int m_currentServerId = 0;
    quint64 m_serverEpoch = 0;
    // The resolution each waiting handler started (0: none waits), so one
    // result reaches exactly one of them.
    quint64 m_startupResolution = 0;
    quint64 m_failoverResolution = 0;
    // A fail-over walk runs (from failover() until its failoverReady).
    bool m_failoverRunning = false;
};

Q_DECLARE_METATYPE(ApiClient::Error)
Q_DECLARE_METATYPE(ApiClient::UserFull)
Q_DECLARE_METATYPE(ApiClient::AppUpdate)
