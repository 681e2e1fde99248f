#pragma once

#include "AccountSigner.h"
#include "HttpServer.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>

#include <functional>
#include <optional>

namespace testsupport {

// One answer of the account stand-in. By default a 200 with "X-Backend" and a
// good signature of the body; the switches bend it into what an unreachable
// server, the edge proxy in maintenance or a forger would send.
struct AccountAnswer
{
    int status = 200;
    QByteArray body;
    bool backendHeader = true;   // "X-Backend"
    bool edgeHeader = false;     // "X-Lumivex-Edge"
    bool signatureHeader = true; // "X-Body-Signature"
    AccountSignSpec sign;        // how the signature is made
    bool tamperBody = false;     // sign the body, then change its last byte
    QByteArray rawSignature;     // when set, sent as is instead of a signature
    bool stall = false;          // never answer
    bool closeEarly = false;     // close the connection without an answer
    int delayMs = 0;
    bool hold = false; // answer only once the server is released
    QList<QPair<QByteArray, QByteArray>> headers;

    // {"data": value}, signed.
    static AccountAnswer data(const QJsonValue &value, int status = 200);
    // {"error": {"code", "message", "details"}}, signed.
    static AccountAnswer error(int status, const QString &code, const QString &message = {},
                               const QJsonObject &details = {});
    // A signed answer with this exact body.
    static AccountAnswer raw(int status, const QByteArray &body);
    // A 200 JSON answer of some other server: no "X-Backend", no signature.
    static AccountAnswer unsignedJson(int status = 200, const QByteArray &body = "{\"data\":{}}");
    // The edge proxy alone: 503 with "X-Lumivex-Edge", nothing of the backend.
    static AccountAnswer edgeMaintenance();
    static AccountAnswer stalled();

    AccountAnswer &withSign(const AccountSignSpec &spec);
    AccountAnswer &withEdge();
    AccountAnswer &tampered();
    AccountAnswer &withoutSignature();
    AccountAnswer &withoutBackend();
};

// A loopback account service on the scripted HTTP server: routes for every
// call of the client with {"data": …} bodies, each answer signed the way the
// client checks it (compact JWS, EdDSA, kid "k1", SHA-256 body hash).
class AccountStandIn
{
public:
    using Handler = std::function<AccountAnswer(const HttpRequest &)>;

    AccountStandIn();
    // A stand-in on another loopback address (such as 127.0.0.2): a second
    // host that records whatever reaches it.
    explicit AccountStandIn(const QHostAddress &address);
    ~AccountStandIn();

    HttpServer &server() { return m_server; }
    bool isListening() const { return m_server.isListening(); }
    // "http://127.0.0.1:<port>", without a trailing slash.
    QString base() const;

    // Makes this stand-in the built-in default server of the test values.
    void makeDefault();

    // Scripts the answer of one method and path (exact path, query ignored).
    void answer(const QByteArray &method, const QString &path, const AccountAnswer &answer);
    void answer(const QByteArray &method, const QString &path, Handler handler);
    // Every request gets this answer, whatever its route, until cleared.
    void answerAll(const AccountAnswer &answer);
    void clearAnswerAll();

    QList<HttpRequest> requests(const QString &path = {}) const { return m_server.requestsTo(path); }
    int requestCount(const QString &path = {}) const { return m_server.requestCount(path); }
    HttpRequest lastRequest() const { return m_server.lastRequest(); }
    bool waitForRequests(int count, int timeoutMs = 5000) const
    {
        return m_server.waitForRequests(count, timeoutMs);
    }

    // The user every default sign-in answer and profile carries.
    static QJsonObject defaultUser();
    static QJsonObject samplePlaylist(int id, const QString &publicId);

private:
    HttpResponse respond(const HttpRequest &request);
    void installDefaults();

    HttpServer m_server;
    mutable QMutex m_mutex;
    QHash<QString, Handler> m_routes; // "METHOD path"
    std::optional<AccountAnswer> m_all;
};

// Turns an answer into what the HTTP server sends.
HttpResponse toHttpResponse(const AccountAnswer &answer);

} // namespace testsupport
