/*
 * Plays the account service for tests, with replies scripted by method and path. An AccountAnswer
 * describes a reply together with the ways it may be spoiled, and toHttpResponse turns it into the
 * HTTP response, signing the body on the way. Requests come in through the server's fallback to
 * respond, which tries the answer for all requests, then the exact route, then the playlist
 * wildcard, and ends in a 404. A mutex guards the scripted answers, so they can be changed while
 * requests are being served.
 */
#include "AccountStandIn.h"

#include "AccountTestValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>

namespace testsupport {

namespace {

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Upper-cases the method, so "post" and "POST" share the key "POST /v1/auth/login"; the path is
// matched exactly as given.
QString routeKey(const QByteArray &method, const QString &path)
{
    return QString::fromLatin1(method.toUpper()) + QLatin1Char(' ') + path;
}

} // namespace

AccountAnswer AccountAnswer::data(const QJsonValue &value, int status)
{
    return raw(status, compact(QJsonObject{{QStringLiteral("data"), value}}));
}

// Empty details are left out altogether rather than sent as an empty object, while code and
// message are both written even when empty.
AccountAnswer AccountAnswer::error(int status, const QString &code, const QString &message,
                                   const QJsonObject &details)
{
    QJsonObject error{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
    if (!details.isEmpty())
        error.insert(QStringLiteral("details"), details);
    return raw(status, compact(QJsonObject{{QStringLiteral("error"), error}}));
}

// Takes the body bytes as they are and leaves the other fields at their defaults; the other
// factories with a body build on it.
AccountAnswer AccountAnswer::raw(int status, const QByteArray &body)
{
    AccountAnswer a;
    a.status = status;
    a.body = body;
    return a;
}

AccountAnswer AccountAnswer::unsignedJson(int status, const QByteArray &body)
{
    AccountAnswer a = raw(status, body);
    a.backendHeader = false;
    a.signatureHeader = false;
    return a;
}

// Looks like a page from the layer in front of the service: it has the edge header but neither
// backend header nor signature. Its own Content-Type keeps toHttpResponse from labelling the HTML
// as JSON.
AccountAnswer AccountAnswer::edgeMaintenance()
{
    AccountAnswer a = raw(503, "<html>maintenance</html>");
    a.backendHeader = false;
    a.signatureHeader = false;
    a.edgeHeader = true;
    a.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/html")));
    return a;
}

AccountAnswer AccountAnswer::stalled()
{
    AccountAnswer a;
    a.stall = true;
    return a;
}

// Like the modifiers below, changes this object and returns a reference for chaining; after a
// chain on a temporary, keep a copy, not the reference. The spec has an effect only while
// signatureHeader is on and rawSignature is null.
AccountAnswer &AccountAnswer::withSign(const AccountSignSpec &spec)
{
    sign = spec;
    return *this;
}

AccountAnswer &AccountAnswer::withEdge()
{
    edgeHeader = true;
    return *this;
}

// Only sets a mark; the body is altered in toHttpResponse once the signature exists.
AccountAnswer &AccountAnswer::tampered()
{
    tamperBody = true;
    return *this;
}

AccountAnswer &AccountAnswer::withoutSignature()
{
    signatureHeader = false;
    return *this;
}

AccountAnswer &AccountAnswer::withoutBackend()
{
    backendHeader = false;
    return *this;
}

HttpResponse toHttpResponse(const AccountAnswer &answer)
{
    HttpResponse r;
    // Stalling wins over closing early, and both return before status, headers or body are filled
    // in.
    if (answer.stall) {
        r.neverAnswer = true;
        return r;
    }
    if (answer.closeEarly) {
        r.closeEarly = true;
        return r;
    }
    r.status = answer.status;
    r.delayMs = answer.delayMs;
    r.hold = answer.hold;
    r.body = answer.body;
    bool hasType = false;
    for (const auto &h : answer.headers) {
        r.header(h.first, h.second);
        // Header names are compared without regard to case, so a scripted "content-type" also
        // suppresses the JSON default.
        hasType = hasType || h.first.compare("Content-Type", Qt::CaseInsensitive) == 0;
    }
    if (!hasType)
        r.header("Content-Type", "application/json");
    if (answer.backendHeader)
        r.header("X-Backend", "api-1");
    if (answer.edgeHeader)
        r.header("X-Lumivex-Edge", "1");
    if (answer.signatureHeader) {
        // Tests for null, not empty: a rawSignature set to an empty but non-null value is sent as
        // an empty header instead of being computed. The signature covers answer.body, the bytes
        // before any tampering.
        const QByteArray signature =
            answer.rawSignature.isNull() ? accountSignature(answer.body, answer.sign) : answer.rawSignature;
        r.header("X-Body-Signature", signature);
    }
    // Flips the lowest bit of the last byte after signing, so the length stays the same but the
    // hash no longer matches: a closing "}" (0x7d) becomes "|" (0x7c). An empty body has nothing
    // to flip and goes out unchanged.
    if (answer.tamperBody && !r.body.isEmpty())
        r.body[r.body.size() - 1] = char(r.body.at(r.body.size() - 1) ^ 0x01);
    return r;
}

AccountStandIn::AccountStandIn()
    : AccountStandIn(QHostAddress(QHostAddress::LocalHost))
{}

AccountStandIn::AccountStandIn(const QHostAddress &address)
    : m_server(address)
{
    // The routes go in before the fallback is set, so the first request that reaches respond
    // already finds them.
    installDefaults();
    m_server.setFallback([this](const HttpRequest &request) { return respond(request); });
}

AccountStandIn::~AccountStandIn()
{
    // The handlers use the routes below, and owners' routes use the owners,
    // which go before the server.
    m_server.stop();
}

QString AccountStandIn::base() const
{
    // Without the trailing slash, paths that begin with "/" can be appended directly.
    return m_server.baseUrl().toString(QUrl::StripTrailingSlash);
}

void AccountStandIn::makeDefault()
{
    accountTestValues().defaultApiHost = base();
}

void AccountStandIn::answer(const QByteArray &method, const QString &path, const AccountAnswer &answer)
{
    // The parameter hides the member function of the same name, hence this->. The lambda keeps its
    // own copy of the answer, and signing happens per request, so with the real clock "iat"
    // follows the time of the request.
    this->answer(method, path, [answer](const HttpRequest &) { return answer; });
}

void AccountStandIn::answer(const QByteArray &method, const QString &path, Handler handler)
{
    QMutexLocker lock(&m_mutex);
    // Replaces an earlier handler for the same key, which is how a test overrides one of the
    // defaults.
    m_routes.insert(routeKey(method, path), std::move(handler));
}

// Overrides the routes without removing them; they apply again after clearAnswerAll.
void AccountStandIn::answerAll(const AccountAnswer &answer)
{
    QMutexLocker lock(&m_mutex);
    m_all = answer;
}

void AccountStandIn::clearAnswerAll()
{
    QMutexLocker lock(&m_mutex);
    m_all.reset();
}

HttpResponse AccountStandIn::respond(const HttpRequest &request)
{
    // The handler is copied out under the lock and called after it is released, so a handler may
    // itself call answer or answerAll without deadlocking.
    Handler handler;
    {
        QMutexLocker lock(&m_mutex);
        if (m_all)
            return toHttpResponse(*m_all);
        handler = m_routes.value(routeKey(request.method, request.path));
        if (!handler && request.path.startsWith(QStringLiteral("/v1/playlists/")))
            handler = m_routes.value(routeKey(request.method, QStringLiteral("/v1/playlists/*")));
    }
    if (!handler)
        return toHttpResponse(AccountAnswer::error(404, QStringLiteral("not_found")));
    return toHttpResponse(handler(request));
}

QJsonObject AccountStandIn::defaultUser()
{
    return QJsonObject{{QStringLiteral("id"), 7},
                       {QStringLiteral("firstname"), QStringLiteral("Ada")},
                       {QStringLiteral("lastname"), QStringLiteral("Lovelace")},
                       {QStringLiteral("email"), QStringLiteral("ada@example.com")},
                       {QStringLiteral("avatar_url"), QStringLiteral("https://cdn.example.com/ada.png")}};
}

// The id also sets the sort position and the name: id 2 gives sort_id 2 and "Playlist 2". The
// remaining fields are the same for each sample.
QJsonObject AccountStandIn::samplePlaylist(int id, const QString &publicId)
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("public_id"), publicId},
                       {QStringLiteral("sort_id"), id},
                       {QStringLiteral("name"), QStringLiteral("Playlist %1").arg(id)},
                       {QStringLiteral("url"), QStringLiteral("http://provider.example.com:8080")},
                       {QStringLiteral("api_support"), true},
                       {QStringLiteral("epg_source"), QStringLiteral("internal")},
                       {QStringLiteral("stream_format"), QStringLiteral("ts")},
                       {QStringLiteral("epg_refresh_hours"), 24},
                       {QStringLiteral("epg_shift_hours"), 0},
                       {QStringLiteral("created_at"), QStringLiteral("2026-01-02T03:04:05Z")},
                       {QStringLiteral("updated_at"), QStringLiteral("2026-01-02T03:04:05Z")}};
}

// The replies are fixed and keep no state: creating or deleting a playlist does not change what
// the list returns. A test that needs such a change scripts the route again.
void AccountStandIn::installDefaults()
{
    // The three sign-in routes share this session, and its user is the one /v1/account/me returns,
    // so the profile agrees however the client signed in.
    const QJsonObject session{{QStringLiteral("access_token"), QStringLiteral("token-abc")},
                              {QStringLiteral("user"), defaultUser()}};
    const AccountAnswer ok = AccountAnswer::data(QJsonObject{});
    answer("POST", QStringLiteral("/v1/auth/login"), AccountAnswer::data(session));
    answer("POST", QStringLiteral("/v1/auth/oauth/google"), AccountAnswer::data(session));
    answer("POST", QStringLiteral("/v1/auth/oauth/apple/finish"), AccountAnswer::data(session));
    answer("POST", QStringLiteral("/v1/auth/logout"), ok);
    answer("GET", QStringLiteral("/v1/account/me"),
           AccountAnswer::data(QJsonObject{{QStringLiteral("user"), defaultUser()}}));
    answer("GET", QStringLiteral("/v1/playlists"),
           AccountAnswer::data(
               QJsonObject{{QStringLiteral("playlists"), QJsonArray{samplePlaylist(1, "pl_one")}}}));
    // Answers 201 with id 2, distinct from the listed playlist with id 1, so a client can tell the
    // new entry from the existing one.
    answer("POST", QStringLiteral("/v1/playlists"),
           AccountAnswer::data(QJsonObject{{QStringLiteral("playlist"), samplePlaylist(2, "pl_two")}}, 201));
    // Returns playlist 1 whatever id the path names and whatever the request changes.
    answer("PATCH", QStringLiteral("/v1/playlists/*"),
           AccountAnswer::data(QJsonObject{{QStringLiteral("playlist"), samplePlaylist(1, "pl_one")}}));
    answer("DELETE", QStringLiteral("/v1/playlists/*"), ok);
    answer("POST", QStringLiteral("/v1/account/parental-password/email"), ok);
    answer("POST", QStringLiteral("/v1/support/report"), ok);
    answer("POST", QStringLiteral("/v1/reviews"), ok);
    answer(
        "GET", QStringLiteral("/v1/app/version"),
        AccountAnswer::data(QJsonObject{
            {QStringLiteral("platform"), QStringLiteral("macos")},
            {QStringLiteral("enabled"), true},
            {QStringLiteral("latest"), QStringLiteral("4.3.0")},
            {QStringLiteral("force"), false},
            {QStringLiteral("url"), QStringLiteral("https://downloads.lumivex.app/LumivexPlayer-4.3.0.dmg")},
            {QStringLiteral("size_bytes"), 1048576},
            {QStringLiteral("sha256"),
             QStringLiteral("6a2f0c3e0b6f4b1b9a1d0e7c2f8a5b4c3d2e1f0a9b8c7d6e5f4a3b2c1d0e9f8a")},
            {QStringLiteral("released_at"), QStringLiteral("2026-11-30")},
            {QStringLiteral("notes"), QStringLiteral("Faster start-up.")}}));
}

} // namespace testsupport
