// Cloud playlists of the account-service client: list, create, update, delete.
#include "backend/ApiClient.h"

#include "backend/JsonWholeInt.h"
#include "core/util/LogValue.h"

#include "core/config/ForcedUserAgents.h"
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "core/util/PublicId.h"

#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// A dash stands in for an empty code, so the code= field of a log line is never blank.
QString codeOrDash(const ApiClient::Error &error)
{
    return error.code.isEmpty() ? QStringLiteral("-") : error.code;
}

// A value of the wrong type counts as missing: the number 5 gives the fallback, not "5". An empty
// string is still a string and comes back as it is, so a fallback such as "ts" does not replace
// "".
QString stringOr(const QJsonValue &value, const QString &fallback = {})
{
    return value.isString() ? value.toString() : fallback;
}

// Malformed JSON, a top level that is no object or a missing "data" all end in an empty object
// instead of an error. Callers therefore have to test for the member they need.
QJsonObject dataObject(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object().value(QStringLiteral("data")).toObject();
}

// A record other parts of the program may key settings and files by: it has
// the service's id and a public identifier fit for a key or a file name.
bool isUsable(const ApiClient::Playlist &playlist)
{
    // An id of 0 counts as missing, because 0 is also the default handed to backend::wholeInt when
    // the id is read.
    return playlist.id != 0 && util::isValidPublicId(playlist.publicId);
}

void warnUnusable(const ApiClient::Playlist &playlist)
{
    // The public id may be anything the answer held, as this entry has just failed the check, so
    // it goes through util::logValue before it reaches the log.
    qCWarning(lcPlaylists).noquote() << QStringLiteral("skipping playlist entry id=%1 public_id=%2")
                                            .arg(QString::number(playlist.id),
                                                 util::logValue(playlist.publicId,
                                                                util::LogQuotes::WhenNeeded));
}

} // namespace

// Fills every field and rejects nothing: a field that is missing or of the wrong type takes its
// default. Whether the record may be used is for isUsable to say, which readPlaylistList asks
// before this call and readSavedPlaylist after it.
ApiClient::Playlist ApiClient::playlistFromJson(const QJsonObject &o)
{
    Playlist p;
    p.id = backend::wholeInt(o.value(QStringLiteral("id")), 0);
    p.publicId = stringOr(o.value(QStringLiteral("public_id")));
    p.sortId = backend::wholeInt(o.value(QStringLiteral("sort_id")), 0);
    p.name = stringOr(o.value(QStringLiteral("name")));
    p.url = stringOr(o.value(QStringLiteral("url")));
    p.notes = stringOr(o.value(QStringLiteral("notes")));
    p.lockPassword = stringOr(o.value(QStringLiteral("lock_password")));
    // Support is assumed unless the answer holds a real false; a missing, null or non-boolean
    // value reads as true.
    const QJsonValue api = o.value(QStringLiteral("api_support"));
    p.apiSupport = api.isBool() ? api.toBool() : true;
    p.epgUrl = stringOr(o.value(QStringLiteral("epg_url")));
    p.epgSource = stringOr(o.value(QStringLiteral("epg_source")));
    // This has to come after apiSupport is set, since the default depends on it: with api_support
    // false and no epg_source the result is "external", and with both missing it is "internal". An
    // epg_source the answer does give is kept, whatever apiSupport says.
    if (p.epgSource.isEmpty())
        p.epgSource = p.apiSupport ? QStringLiteral("internal") : QStringLiteral("external");
    p.streamFormat = stringOr(o.value(QStringLiteral("stream_format")), QStringLiteral("ts"));
    p.epgRefreshHours = backend::wholeInt(o.value(QStringLiteral("epg_refresh_hours")), 24);
    p.epgShiftHours = backend::wholeInt(o.value(QStringLiteral("epg_shift_hours")), 0);
    p.createdAt = stringOr(o.value(QStringLiteral("created_at")));
    p.updatedAt = stringOr(o.value(QStringLiteral("updated_at")));
    return p;
}

// Takes the "data" object of a list, create or update answer. An answer without "settings" leaves
// the stored agents alone, while one whose settings lack forced_user_agents stores a set of four
// empty strings.
void ApiClient::storeForcedUserAgents(const QJsonObject &data)
{
    if (!data.contains(QStringLiteral("settings")))
        return;
    const QJsonObject forced = data.value(QStringLiteral("settings"))
                                   .toObject()
                                   .value(QStringLiteral("forced_user_agents"))
                                   .toObject();
    iptv::forced_ua::Set set;
    set.api = stringOr(forced.value(QStringLiteral("api")));
    set.epg = stringOr(forced.value(QStringLiteral("epg")));
    set.images = stringOr(forced.value(QStringLiteral("images")));
    set.player = stringOr(forced.value(QStringLiteral("player")));
    iptv::forced_ua::store(set);
}

// What the list answer holds, read off the window's thread.
struct ApiClient::ListedPlaylists
{
    // Tells a missing list from an empty one: "playlists": [] sets it to true with no entries,
    // whereas an absent or non-array value leaves it false and is reported as a failure.
    bool hasList = false;
    QJsonObject data; // the answer's "data" (its settings are stored on the window's thread)
    QList<ApiClient::Playlist> playlists;
    QList<ApiClient::Playlist> unusable; // the first few entries left out, for the log
    // Counts every entry left out, including those kept in unusable, so the difference between the
    // two is the number that gets no log line of its own.
    qsizetype unusableCount = 0;
};

// Runs on a thread pool thread, so it works on its argument and its own result alone. Signals,
// client members and the storing of forced agents belong in onPlaylistListRead, back on the
// client's thread.
ApiClient::ListedPlaylists ApiClient::readPlaylistList(const QByteArray &body)
{
    // Bounds the log lines one answer can cause. With 25 unusable entries, 20 are kept and logged
    // one by one, unusableCount ends at 25, and a closing line reports count=5.
    constexpr qsizetype kUnusableLogged = 20;
    ListedPlaylists listed;
    listed.data = dataObject(body);
    const QJsonValue listValue = listed.data.value(QStringLiteral("playlists"));
    // The data is already set here, but onPlaylistListRead looks at hasList first and stores no
    // settings from such an answer.
    if (!listValue.isArray())
        return listed;
    listed.hasList = true;
    const QJsonArray array = listValue.toArray();
    for (const QJsonValue &element : array) {
        // The two fields that make an entry usable are read first: an entry
        // without them costs no more than that.
        Playlist playlist;
        // An element that is no object converts to an empty one, so these reads are harmless for
        // it and leave an id of 0 and an empty public id, which is what the log then shows.
        const QJsonObject object = element.toObject();
        playlist.id = backend::wholeInt(object.value(QStringLiteral("id")), 0);
        playlist.publicId = stringOr(object.value(QStringLiteral("public_id")));
        if (!element.isObject() || !isUsable(playlist)) {
            if (listed.unusable.size() < kUnusableLogged)
                listed.unusable.append(playlist);
            ++listed.unusableCount;
            continue;
        }
        listed.playlists.append(playlistFromJson(object));
    }
    return listed;
}

// The answer passes through three stages: judge checks it here, readPlaylistList parses it on the
// pool, and onPlaylistListRead reports it. A refused answer stops at the first stage and starts no
// pool work.
void ApiClient::listPlaylists()
{
    qCDebug(lcPlaylists) << "fetching playlist list";
    QNetworkReply *reply =
        send(Call{Verb::Get, "/v1/playlists", {}, "playlists.list", 10000, true, false, {}});
    connect(reply, &QNetworkReply::finished, this, [this, reply]() {
        QByteArray body;
        const Verdict verdict = judge(reply, &body);
        if (!verdict.ok) {
            // The session check comes before the failure signal, so a sign-out caused by a revoked
            // session is announced ahead of playlistsFailed.
            checkSession(verdict.error);
            qCWarning(lcPlaylists).noquote() << QStringLiteral("load playlists failed code=%1")
                                                    .arg(util::logValue(codeOrDash(verdict.error)));
            emit playlistsFailed(verdict.error);
            return;
        }
        // The list is read on the thread pool: however large an answer came,
        // the window goes on drawing. The watcher goes away with the client.
        auto *watcher = new QFutureWatcher<ListedPlaylists>(this);
        // The verdict is gone by the time the pool work ends, so the status is copied for the
        // error that onPlaylistListRead may have to build.
        const int status = verdict.error.httpStatus;
        // The connection is made before setFuture, because a future that finishes quickly could
        // otherwise signal before anyone listens.
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, status]() {
            // Deletion is deferred because this code runs inside the watcher's own signal. A
            // future may finish without a result, and result() must not be asked for one then.
            watcher->deleteLater();
            if (watcher->future().resultCount() == 0)
                return;
            onPlaylistListRead(watcher->future().result(), status);
        });
        // The task owns the bytes and does not capture the client, so it can run to its end even
        // if the client is destroyed meanwhile; the watcher, a child of the client, is then gone
        // and nothing is delivered.
        watcher->setFuture(QtConcurrent::run([body = std::move(body)] { return readPlaylistList(body); }));
    });
}

// Ends a list request with exactly one signal: playlistsFailed when the list was missing,
// playlistsListed otherwise, even if every entry had to be skipped.
void ApiClient::onPlaylistListRead(const ListedPlaylists &listed, int httpStatus)
{
    if (!listed.hasList) {
        // A success without the list is no list: reporting it as empty
        // would make the dashboard show no playlists at all.
        Error error;
        error.kind = Error::ServerError;
        error.fromBackend = true;
        error.httpStatus = httpStatus;
        error.code = QStringLiteral("invalid_response");
        qCWarning(lcPlaylists).noquote()
            << QStringLiteral("load playlists failed code=%1").arg(util::logValue(error.code));
        emit playlistsFailed(error);
        return;
    }
    // The agents are stored before playlistsListed goes out, so a slot that starts requests for
    // the new playlists already finds them in place.
    storeForcedUserAgents(listed.data);
    for (const Playlist &playlist : listed.unusable)
        warnUnusable(playlist);
    if (listed.unusableCount > listed.unusable.size()) {
        qCWarning(lcPlaylists).noquote() << QStringLiteral("skipping further playlist entries count=%1")
                                                .arg(listed.unusableCount - listed.unusable.size());
    }
    emit playlistsListed(listed.playlists);
}

namespace {

// Builds the request body for both create and update. Name, url, epg_source, stream_format and the
// two hour values are sent as given, even when empty or 0; notes, lock_password and epg_url depend
// on the mode.
QJsonObject playlistBody(bool update, const QString &name, const QString &url, const QString &notes,
                         const QString &lockPassword, const QString &epgUrl, const QString &epgSource,
                         const QString &streamFormat, int epgRefreshHours, int epgShiftHours)
{
    QJsonObject body{{QStringLiteral("name"), name},
                     {QStringLiteral("url"), url},
                     {QStringLiteral("epg_source"), epgSource},
                     {QStringLiteral("stream_format"), streamFormat},
                     {QStringLiteral("epg_refresh_hours"), epgRefreshHours},
                     {QStringLiteral("epg_shift_hours"), epgShiftHours}};
    // An empty value means "not set" on create and "clear it" on update. Empty notes thus add no
    // key to a create body, but put "notes": null into an update body; leaving the key out there
    // would not tell the service that the user emptied the field.
    const auto optional = [&](const char *key, const QString &value) {
        if (!value.isEmpty())
            body.insert(QLatin1String(key), value);
        else if (update)
            body.insert(QLatin1String(key), QJsonValue(QJsonValue::Null));
    };
    optional("notes", notes);
    optional("lock_password", lockPassword);
    optional("epg_url", epgUrl);
    return body;
}

} // namespace

// Shared end of create and update. It returns true only for a verified success that carries a
// usable record. *playlist is overwritten either way, and *error is written only when the result
// is false, so callers read the one that matches the result.
bool ApiClient::readSavedPlaylist(QNetworkReply *reply, Playlist *playlist, Error *error)
{
    QByteArray bytes;
    const Verdict verdict = judge(reply, &bytes);
    // The body is parsed only after a good verdict; for a refused answer data stays empty and the
    // verdict's own error is passed on.
    const QJsonObject data = verdict.ok ? dataObject(bytes) : QJsonObject();
    const bool hasRecord = verdict.ok && data.value(QStringLiteral("playlist")).isObject();
    *playlist = hasRecord ? playlistFromJson(data.value(QStringLiteral("playlist")).toObject()) : Playlist();
    if (hasRecord && !isUsable(*playlist))
        warnUnusable(*playlist);
    if (hasRecord && isUsable(*playlist)) {
        // Settings are taken only from an answer whose record was accepted, so a half-broken
        // answer changes nothing.
        storeForcedUserAgents(data);
        return true;
    }
    *error = verdict.error;
    // The answer was a success by status but held no usable record, so the empty error of the
    // verdict is turned into a server error. Its httpStatus stays, for instance 201, and because
    // that is not 401 the session check below does nothing.
    if (verdict.ok) {
        error->kind = Error::ServerError;
        error->fromBackend = true;
        error->code = QStringLiteral("invalid_response");
    }
    checkSession(*error);
    return false;
}

// Sends the new playlist and ends in playlistCreated, carrying the record as the service returned
// it, or playlistCreateFailed. No client state holds the playlist, so receivers have to take it
// from the signal.
void ApiClient::createPlaylist(const QString &name, const QString &url, const QString &notes,
                               const QString &lockPassword, const QString &epgUrl, const QString &epgSource,
                               const QString &streamFormat, int epgRefreshHours, int epgShiftHours)
{
    const QJsonObject body = playlistBody(false, name, url, notes, lockPassword, epgUrl, epgSource,
                                          streamFormat, epgRefreshHours, epgShiftHours);
    qCInfo(lcPlaylists).noquote() << QStringLiteral("adding playlist name=%1").arg(util::logValue(name));
    QNetworkReply *reply =
        send(Call{Verb::Post, "/v1/playlists", {}, "playlists.create", 10000, true, true, body});
    // The requested name is captured for the failure line, since after a failure the record may be
    // empty. The success line uses the name the service saved.
    connect(reply, &QNetworkReply::finished, this, [this, reply, name]() {
        Playlist playlist;
        Error error;
        if (readSavedPlaylist(reply, &playlist, &error)) {
            qCInfo(lcPlaylists).noquote()
                << QStringLiteral("playlist added name=%1").arg(util::logValue(playlist.name));
            emit playlistCreated(playlist);
            return;
        }
        qCWarning(lcPlaylists).noquote() << QStringLiteral("add playlist failed name=%1 code=%2")
                                                .arg(util::logValue(name), codeOrDash(error));
        emit playlistCreateFailed(error);
    });
}

// Takes the full set of fields, not just the changed ones: an empty notes, lockPassword or epgUrl
// is sent as null, so a caller that wants to keep a value has to pass it again.
void ApiClient::updatePlaylist(int id, const QString &name, const QString &url, const QString &notes,
                               const QString &lockPassword, const QString &epgUrl, const QString &epgSource,
                               const QString &streamFormat, int epgRefreshHours, int epgShiftHours)
{
    const QJsonObject body = playlistBody(true, name, url, notes, lockPassword, epgUrl, epgSource,
                                          streamFormat, epgRefreshHours, epgShiftHours);
    qCInfo(lcPlaylists).noquote() << QStringLiteral("updating playlist name=%1").arg(util::logValue(name));
    QNetworkReply *reply = send(Call{Verb::Patch, "/v1/playlists/%1", QString::number(id), "playlists.update",
                                     10000, true, true, body});
    // The id is captured because a failure gives no record to take it from; playlistUpdateFailed
    // needs it to say which playlist was meant.
    connect(reply, &QNetworkReply::finished, this, [this, reply, id, name]() {
        Playlist playlist;
        Error error;
        if (readSavedPlaylist(reply, &playlist, &error)) {
            qCInfo(lcPlaylists).noquote()
                << QStringLiteral("playlist updated name=%1").arg(util::logValue(playlist.name));
            emit playlistUpdated(playlist);
            return;
        }
        qCWarning(lcPlaylists).noquote() << QStringLiteral("update playlist failed name=%1 code=%2")
                                                .arg(util::logValue(name), codeOrDash(error));
        emit playlistUpdateFailed(id, error);
    });
}

// Success rests on the verdict alone: the body is not read, so any verified 2xx answer counts as
// deleted. Both signals carry the id, as there is no record to hand back.
void ApiClient::deletePlaylist(int id)
{
    qCInfo(lcPlaylists).noquote() << QStringLiteral("deleting playlist id=%1").arg(id);
    QNetworkReply *reply = send(Call{
        Verb::Delete, "/v1/playlists/%1", QString::number(id), "playlists.delete", 10000, true, false, {}});
    connect(reply, &QNetworkReply::finished, this, [this, reply, id]() {
        const Verdict verdict = judge(reply);
        if (!verdict.ok) {
            checkSession(verdict.error);
            // The id is filled in first. Its digits can hold no place marker, so the code text,
            // which comes from the answer, goes in last and is not scanned again.
            qCWarning(lcPlaylists).noquote() << QStringLiteral("delete playlist failed id=%1 code=%2")
                                                    .arg(id)
                                                    .arg(util::logValue(codeOrDash(verdict.error)));
            emit playlistDeleteFailed(id, verdict.error);
            return;
        }
        qCInfo(lcPlaylists).noquote() << QStringLiteral("playlist deleted id=%1").arg(id);
        emit playlistDeleted(id);
    });
}
