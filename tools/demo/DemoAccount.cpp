/*
 * Answers the account service's routes for a demo from memory: sign-in, profile, playlists and app
 * version. The constructor first fills m_playlists with four entries that point at the given
 * provider base, then registers the handlers. Login hands out one fixed token, and the profile and
 * playlist handlers check it before doing anything else; the login, browser sign-in and version
 * routes do not ask for it. Creating, patching and deleting change m_playlists under m_mutex, so a
 * later listing shows the result, and the changes last only as long as the object.
 */
#include "DemoAccount.h"

#include "support/AccountStandIn.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QUrl>
#include <QUrlQuery>

using testsupport::AccountAnswer;
using testsupport::HttpRequest;

namespace demo {

namespace {

// The session token the demo service hands out; fixed, so a token stored by
// an earlier run of the demo still opens the account.
const QString kToken = QStringLiteral("demo-session-token");

// UTC in ISO format ends in Z and has whole seconds, the same shape as the fixed timestamps in
// makePlaylist.
QString nowText()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

// A body that is not a JSON object gives an empty object rather than an error, so the handlers
// then read missing fields as empty strings.
QJsonObject bodyOf(const HttpRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// Compares the whole header value, case included: "Bearer", one space, then the token.
bool authorised(const HttpRequest &request)
{
    return request.header("Authorization") == "Bearer " + kToken.toUtf8();
}

AccountAnswer unauthorised()
{
    return AccountAnswer::error(401, QStringLiteral("unauthorized"),
                                QStringLiteral("Your session has ended. Sign in again."));
}

// Takes the text after the last slash, so "/v1/playlists/3" gives 3. Text that is not a number
// gives 0.
int idOfPath(const QString &path)
{
    return path.section(QLatin1Char('/'), -1).toInt();
}

// An Xtream Codes playlist is a URL with a user name and a password.
bool looksLikeXtream(const QString &url)
{
    // Only the presence of the two names counts, not their values or the path, so a /get.php link
    // with both parameters qualifies as well.
    const QUrlQuery query(QUrl(url).query());
    return query.hasQueryItem(QStringLiteral("username")) && query.hasQueryItem(QStringLiteral("password"));
}

} // namespace

// Fixed ids for the built-in playlists, used by the constructor. Note that Expired maps to
// "demo_refused".
QString publicIdOf(DemoPlaylist playlist)
{
    switch (playlist) {
    case DemoPlaylist::Xtream:
        return QStringLiteral("demo_xtream");
    case DemoPlaylist::M3u:
        return QStringLiteral("demo_m3u");
    case DemoPlaylist::Locked:
        return QStringLiteral("demo_locked");
    case DemoPlaylist::Expired:
        return QStringLiteral("demo_refused");
    }
    // Reached only by a value outside the enumerators, for instance one cast from an int.
    return {};
}

// The order matters: makePlaylist reads m_providerBase, so that is set in the initialiser list,
// and the list is complete before install() opens the routes. The playlist handlers capture this,
// so no request may reach them once the object is gone.
DemoAccount::DemoAccount(testsupport::AccountStandIn &service, const QString &providerBase)
    : m_service(service)
    , m_providerBase(providerBase)
{
    // The enum value serves as both the id and the sort position. The four entries differ in what
    // they demonstrate: API access, a plain M3U link, a lock password, and a login with a
    // different provider password.
    m_playlists = {
        makePlaylist(int(DemoPlaylist::Xtream), publicIdOf(DemoPlaylist::Xtream), QStringLiteral("Demo TV"),
                     kProviderPassword, true, QString()),
        makePlaylist(int(DemoPlaylist::M3u), publicIdOf(DemoPlaylist::M3u), QStringLiteral("Demo TV (M3U)"),
                     kProviderPassword, false, QString()),
        makePlaylist(int(DemoPlaylist::Locked), publicIdOf(DemoPlaylist::Locked),
                     QStringLiteral("Family (locked)"), kProviderPassword, true, kLockPassword),
        makePlaylist(int(DemoPlaylist::Expired), publicIdOf(DemoPlaylist::Expired),
                     QStringLiteral("Old provider (expired)"), kExpiredPassword, true, QString()),
    };
    install();
}

// Login and the profile route both send this object, so the client sees the same user either way.
QJsonObject DemoAccount::user()
{
    return QJsonObject{{QStringLiteral("id"), 42},
                       {QStringLiteral("firstname"), QStringLiteral("Demo")},
                       {QStringLiteral("lastname"), QStringLiteral("Viewer")},
                       {QStringLiteral("email"), kDemoEmail},
                       {QStringLiteral("avatar_url"), QString()}};
}

// Returns a copy taken under the lock, so the caller can serialise it while another request
// changes the list. Handlers that already hold m_mutex work on m_playlists directly instead of
// calling this.
QJsonArray DemoAccount::playlists() const
{
    QMutexLocker lock(&m_mutex);
    return m_playlists;
}

// Builds one entry in the form the service sends. The login goes into the URL's query, so a
// playlist with a different password differs in its url field, and for an M3U entry in epg_url
// too.
QJsonObject DemoAccount::makePlaylist(int id, const QString &publicId, const QString &name,
                                      const QString &password, bool apiSupport, const QString &lock) const
{
    QUrl url(m_providerBase + QStringLiteral("/get.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("username"), kProviderUser);
    query.addQueryItem(QStringLiteral("password"), password);
    query.addQueryItem(QStringLiteral("type"), QStringLiteral("m3u_plus"));
    query.addQueryItem(QStringLiteral("output"), QStringLiteral("ts"));
    url.setQuery(query);
    QJsonObject playlist{{QStringLiteral("id"), id},
                         {QStringLiteral("public_id"), publicId},
                         {QStringLiteral("sort_id"), id},
                         {QStringLiteral("name"), name},
                         {QStringLiteral("url"), url.toString()},
                         {QStringLiteral("api_support"), apiSupport},
                         {QStringLiteral("epg_source"), QStringLiteral("internal")},
                         {QStringLiteral("stream_format"), QStringLiteral("ts")},
                         {QStringLiteral("epg_refresh_hours"), 24},
                         {QStringLiteral("epg_shift_hours"), 0},
                         {QStringLiteral("created_at"), QStringLiteral("2026-01-05T10:00:00Z")},
                         {QStringLiteral("updated_at"), QStringLiteral("2026-01-05T10:00:00Z")}};
    // The key is left out when there is no lock, instead of being sent as an empty string.
    if (!lock.isEmpty())
        playlist.insert(QStringLiteral("lock_password"), lock);
    if (!apiSupport) {
        // An M3U playlist names its guide: the provider's XMLTV of the same account.
        QUrl guide(m_providerBase + QStringLiteral("/xmltv.php"));
        QUrlQuery guideQuery;
        guideQuery.addQueryItem(QStringLiteral("username"), kProviderUser);
        guideQuery.addQueryItem(QStringLiteral("password"), password);
        guide.setQuery(guideQuery);
        // insert replaces the "internal" set above, so the entry still has a single epg_source.
        playlist.insert(QStringLiteral("epg_source"), QStringLiteral("external"));
        playlist.insert(QStringLiteral("epg_url"), guide.toString());
        playlist.insert(QStringLiteral("notes"),
                        QStringLiteral("The same provider, read as an M3U playlist."));
    }
    return playlist;
}

// Registers the routes. A route gets either a function that is run with the request or a ready
// answer that does not depend on it. The paths ending in * cover single playlists, whose id the
// handler reads with idOfPath.
void DemoAccount::install()
{
    auto signIn = [](const HttpRequest &request) {
        const QJsonObject body = bodyOf(request);
        // The e-mail address is forgiving about case and surrounding spaces, the password must
        // match exactly. A missing field reads as an empty string.
        const bool accepted = body.value(QStringLiteral("email"))
                                      .toString()
                                      .trimmed()
                                      .compare(kDemoEmail, Qt::CaseInsensitive) == 0 &&
                              body.value(QStringLiteral("password")).toString() == kDemoPassword;
        if (!accepted) {
            return AccountAnswer::error(401, QStringLiteral("invalid_credentials"),
                                        QStringLiteral("The e-mail address or the password is wrong."));
        }
        return AccountAnswer::data(
            QJsonObject{{QStringLiteral("access_token"), kToken}, {QStringLiteral("user"), user()}});
    };
    m_service.answer("POST", QStringLiteral("/v1/auth/login"), signIn);
    // Browser sign-in has no counterpart here: the demo has no Google or Apple.
    const AccountAnswer noBrowser =
        AccountAnswer::error(400, QStringLiteral("unavailable"),
                             QStringLiteral("The demo signs in with e-mail and password only."));
    m_service.answer("POST", QStringLiteral("/v1/auth/oauth/google"), noBrowser);
    m_service.answer("POST", QStringLiteral("/v1/auth/oauth/apple/finish"), noBrowser);

    m_service.answer("GET", QStringLiteral("/v1/account/me"), [](const HttpRequest &request) {
        if (!authorised(request))
            return unauthorised();
        return AccountAnswer::data(QJsonObject{{QStringLiteral("user"), user()}});
    });
    // Calls playlists() without taking the lock here, because that method locks for itself.
    m_service.answer("GET", QStringLiteral("/v1/playlists"), [this](const HttpRequest &request) {
        if (!authorised(request))
            return unauthorised();
        return AccountAnswer::data(QJsonObject{{QStringLiteral("playlists"), playlists()}});
    });
    m_service.answer("POST", QStringLiteral("/v1/playlists"), [this](const HttpRequest &request) {
        if (!authorised(request))
            return unauthorised();
        // Starts from what the client sent and then sets the service's own fields, so an id,
        // public_id or created_at in the body is overwritten while a name or url is kept.
        QJsonObject playlist = bodyOf(request);
        QMutexLocker lock(&m_mutex);
        // Taken under the lock, so two requests at once cannot get the same number. The id also
        // forms the public id: 12 would give "demo_12".
        const int id = m_nextId++;
        playlist.insert(QStringLiteral("id"), id);
        playlist.insert(QStringLiteral("public_id"), QStringLiteral("demo_%1").arg(id));
        playlist.insert(QStringLiteral("sort_id"), id);
        playlist.insert(QStringLiteral("api_support"),
                        looksLikeXtream(playlist.value(QStringLiteral("url")).toString()));
        playlist.insert(QStringLiteral("created_at"), nowText());
        playlist.insert(QStringLiteral("updated_at"), nowText());
        m_playlists.append(playlist);
        // The full entry goes back with status 201, since the client needs the id to patch or
        // delete it later.
        return AccountAnswer::data(QJsonObject{{QStringLiteral("playlist"), playlist}}, 201);
    });
    // Merges the body into the stored playlist. A null removes the key, another value adds or
    // replaces it, and keys not mentioned stay as they are: {"name": "Home", "notes": null}
    // renames the entry and drops its notes.
    m_service.answer("PATCH", QStringLiteral("/v1/playlists/*"), [this](const HttpRequest &request) {
        if (!authorised(request))
            return unauthorised();
        const int id = idOfPath(request.path);
        const QJsonObject changes = bodyOf(request);
        QMutexLocker lock(&m_mutex);
        for (qsizetype i = 0; i < m_playlists.size(); ++i) {
            // This is a copy; edits reach the list only through the replace() below.
            QJsonObject playlist = m_playlists.at(i).toObject();
            if (playlist.value(QStringLiteral("id")).toInt() != id)
                continue;
            for (auto it = changes.begin(); it != changes.end(); ++it) {
                if (it.value().isNull())
                    playlist.remove(it.key());
                else
                    playlist.insert(it.key(), it.value());
            }
            // Worked out after the merge, so it follows a changed url and overrides an api_support
            // value sent by the client.
            playlist.insert(QStringLiteral("api_support"),
                            looksLikeXtream(playlist.value(QStringLiteral("url")).toString()));
            playlist.insert(QStringLiteral("updated_at"), nowText());
            m_playlists.replace(i, playlist);
            return AccountAnswer::data(QJsonObject{{QStringLiteral("playlist"), playlist}});
        }
        // Reached when no entry has the id, which includes a path whose last part is not a number
        // if no entry has id 0.
        return AccountAnswer::error(404, QStringLiteral("not_found"), QStringLiteral("No such playlist."));
    });
    m_service.answer("DELETE", QStringLiteral("/v1/playlists/*"), [this](const HttpRequest &request) {
        if (!authorised(request))
            return unauthorised();
        const int id = idOfPath(request.path);
        QMutexLocker lock(&m_mutex);
        for (qsizetype i = 0; i < m_playlists.size(); ++i) {
            if (m_playlists.at(i).toObject().value(QStringLiteral("id")).toInt() == id) {
                // Removing shifts the later entries down, which does no harm because the handler
                // returns at once. Deleting the same id again then gets the 404 below.
                m_playlists.removeAt(i);
                return AccountAnswer::data(QJsonObject{});
            }
        }
        return AccountAnswer::error(404, QStringLiteral("not_found"), QStringLiteral("No such playlist."));
    });
    // The running version is the latest: no update offer interrupts the demo.
    m_service.answer("GET", QStringLiteral("/v1/app/version"),
                     AccountAnswer::data(QJsonObject{
                         {QStringLiteral("platform"), QStringLiteral("linux")},
                         {QStringLiteral("enabled"), true},
                         {QStringLiteral("latest"), QStringLiteral("4.2.0")},
                         {QStringLiteral("force"), false},
                         {QStringLiteral("url"), QStringLiteral("https://downloads.lumivex.test/demo")},
                         {QStringLiteral("size_bytes"), 1},
                         {QStringLiteral("sha256"), QString(64, QLatin1Char('0'))},
                         {QStringLiteral("released_at"), QStringLiteral("2026-01-05")},
                         {QStringLiteral("notes"), QString()}}));
}

} // namespace demo
