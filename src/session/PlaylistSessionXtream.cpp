// The provider load of a playlist session: URL check, client, cache decision,
// account check, then categories and items of live channels, movies and
// series, each stored through the sync worker with a pause after every store.

#include "session/PlaylistSession.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/net/http/NetFailure.h"
#include "core/util/LogValue.h"
#include "session/load/FutureStep.h"
#include "storage/CatalogueConverters.h"
#include "storage/SyncWorker.h"
#include "xtreamcodes/client/Client.h"
#include "xtreamcodes/client/RequestError.h"

#include <QDateTime>
#include <QLocale>
#include <QUrl>
#include <QUrlQuery>
#include <QtConcurrent/QtConcurrentRun>

namespace app {
namespace {

// Turns the provider's categories into rows of one type. Entries without a name are dropped, which
// is why a list with entries can still give no rows; refuseEmptyingAnswer() deals with that case.
QList<storage::CategoryRow> toCategoryRows(const QList<xtreamcodes::Category> &categories,
                                           const QString &type)
{
    QList<storage::CategoryRow> rows;
    rows.reserve(categories.size());
    for (const xtreamcodes::Category &category : categories) {
        if (!category.categoryName.has_value() || category.categoryName->isEmpty())
            continue;
        storage::CategoryRow row;
        row.xtreamId = category.categoryId.value_or(0);
        row.type = type;
        row.name = *category.categoryName;
        // The index counts kept rows, not entries of the answer: "News", an unnamed one and
        // "Sport" get 0 and 1, without a gap.
        row.sortIndex = static_cast<int>(rows.size());
        rows.append(std::move(row));
    }
    return rows;
}

// An answer that was an empty JSON list, written so by the provider: "[]"
// itself. A list of nulls ("[null]") or of entries that did not parse is no
// statement that the catalogue is empty.
template <typename T> bool isExplicitEmptyList(const xtreamcodes::ApiResult<QList<T>> &answer)
{
    return answer.value.isEmpty() && answer.literalEmptyList;
}

// How many categories of this type the cache holds now. The words must match those the categories
// steps pass on; a word other than "live" or "vod" is counted as series.
int storedCategories(const storage::PlaylistDb::ContentCountsByType &counts, const QString &type)
{
    if (type == u"live")
        return counts.liveCategories;
    if (type == u"vod")
        return counts.vodCategories;
    return counts.seriesCategories;
}

// The subtitle at the start of a store. %L1 groups digits by the default locale, so 12500 reads "0
// / 12,500" in an English one.
QString countSubtitle(int total)
{
    return QStringLiteral("0 / %L1  \u00B7  0%").arg(total);
}

// The request's failure text without credentials: it may quote the request URL.
QString failureText(const std::exception &error)
{
    return fmt::sanitizeCredentials(QString::fromUtf8(error.what()));
}

} // namespace

// Sets up the client from the playlist URL, then asks the cache decision whether to go on. The
// client comes first, so it has been handed to setClient() even when the cache alone is shown and
// no request follows.
void PlaylistSession::startXtreamLoad()
{
    const QUrl url(m_playlist.url, QUrl::TolerantMode);
    // A URL can be valid and still name no host, as a bare relative path does, so both are checked
    // before a client is built from it.
    if (!url.isValid() || url.host(QUrl::FullyDecoded).isEmpty()) {
        qCWarning(lcPlaylists).noquote() << QStringLiteral("xtream load failed reason=invalid-url name=%1")
                                                .arg(util::logValue(m_playlist.name));
        Q_EMIT failed(tr("This playlist URL is not valid."), QString());
        return;
    }
    const QUrlQuery query(url.query());

    xtreamcodes::Client::ConnectionParams params;
    params.server = QStringLiteral("%1://%2").arg(url.scheme(), url.host(QUrl::FullyDecoded));
    // QUrl gives -1 when the URL names no port; the client then gets an empty string instead of a
    // number.
    params.port = url.port() >= 1 ? QString::number(url.port()) : QString();
    params.username = query.queryItemValue(QStringLiteral("username"));
    params.password = query.queryItemValue(QStringLiteral("password"));
    params.profileKey = m_playlist.publicId;
    setClient(new xtreamcodes::Client(params, this));
    registerProviderBases();

    if (!cacheDecisionWantsLoad(true))
        return;
    const quint64 loadGeneration = m_generation;

    // The subtraction is signed, the variable is not. If the clock was set back and the stamp lies
    // 5 ms ahead, -5 wraps to a huge number and fails the age test below, so the account is asked
    // for again.
    const qint64 age = nowMs() - m_accountInfoAtMs;
    // Reuse needs a user name, a stamp that was set (it starts at 0) and an age under 30 seconds:
    // 29999 ms still passes, 30000 ms sends a new request.
    if (m_accountInfo.userInfo.username.has_value() && m_accountInfoAtMs >= 1 && age <= 29999) {
        qCInfo(lcPlaylists).noquote()
            << QStringLiteral("reusing prevalidated session name=%1").arg(util::logValue(m_playlist.name));
        runBulkXtreamSync();
        return;
    }

    Q_EMIT progressIndeterminate(tr("Connecting to server…"));
    load::whenAnswered(
        m_client->serverInformation(), this,
        [this, loadGeneration](const xtreamcodes::ApiResult<xtreamcodes::GeneralInformation> &answer) {
            if (!isCurrent(loadGeneration))
                return;
            m_accountInfo.userInfo = answer.value.userInfo;
            m_accountInfo.serverInfo = answer.value.serverInfo;
            // The stamp that the reuse test above measures its age from.
            m_accountInfoAtMs = nowMs();
            // Called a second time because the server's own addresses are known only now; the
            // first call had the playlist URL and whatever account information was already held.
            registerProviderBases();
            // The field is optional: an answer that leaves it out counts as a rejection, just as
            // an explicit false does.
            const auto &auth = m_accountInfo.userInfo.auth;
            onServerInfoReady(auth.has_value() && *auth);
        },
        [this, loadGeneration](const std::exception &error) {
            if (isCurrent(loadGeneration))
                handleSyncFailure(error);
        });
}

void PlaylistSession::registerProviderBases()
{
    // Short live URLs <base>/U/P/<id> of this provider are masked in log lines.
    const QUrl url(m_playlist.url, QUrl::TolerantMode);
    // Built from scheme, host and port alone, which keeps the user name and password in the
    // playlist's query out of what is registered.
    QUrl base;
    base.setScheme(url.scheme());
    base.setHost(url.host());
    base.setPort(url.port());
    logger::registerProviderBase(base);
    for (const QString &api : {iptv::stream_url::apiBaseHttp(m_accountInfo.serverInfo),
                               iptv::stream_url::apiBaseHttps(m_accountInfo.serverInfo)}) {
        if (!api.isEmpty())
            logger::registerProviderBase(QUrl(api));
    }
}

void PlaylistSession::onServerInfoReady(bool authenticated)
{
    // A rejection ends the load before runBulkXtreamSync(), so the unfinished mark is not set and
    // no stored kind has been replaced.
    if (!authenticated) {
        qCWarning(lcAuth).noquote()
            << QStringLiteral("auth rejected name=%1").arg(util::logValue(m_playlist.name));
        Q_EMIT failed(tr("The server rejected the credentials for this playlist."), QString());
        return;
    }
    runBulkXtreamSync();
}

// Starts a chain in which each step begins the next once its own store has succeeded and the pause
// is over: live categories, live items, then the same pair for movies and for series, and
// syncFinish() last. The kinds are therefore replaced one after another, and a failure halfway
// leaves some new and some old.
void PlaylistSession::runBulkXtreamSync()
{
    // Before the first kind is replaced: see kSyncUnfinishedKey.
    m_db->setMetaValue(kSyncUnfinishedKey, QStringLiteral("1"));
    // The writer works on the same database file as m_db and has to be attached before the first
    // phase hands it rows.
    m_syncWorker->attach(m_db->dbPath());
    // Started here, after the account check, so the time in the summary covers the requests,
    // stores and pauses but not the wait for the server information.
    startLoadTimer();
    syncLiveCategories();
}

void PlaylistSession::syncLiveCategories()
{
    if (!m_client)
        return;
    qCDebug(lcPlaylists).noquote()
        << QStringLiteral("sync phase=live-categories name=%1").arg(util::logValue(m_playlist.name));
    Q_EMIT phaseTitleChanged(tr("Loading Live TV"));
    Q_EMIT progressIndeterminate(tr("GET get_live_categories"));
    // The watchdog is armed for this one request. The phase cancels it when the answer arrives,
    // and handleSyncFailure() does so when the request fails.
    armPhaseTimeout();
    // The word "live" has three uses: it is the type of the stored rows, it selects the count in
    // storedCategories(), and it completes the request name "get_live_categories" in failure
    // texts.
    runCategoriesPhase(m_client->liveStreamCategories(), QStringLiteral("live"), tr("Live TV"),
                       &PlaylistSession::syncLiveItems);
}

void PlaylistSession::syncVodCategories()
{
    // This step runs after a pause, and clearClient() can be called from outside the session in
    // the meantime, so the client is looked at again.
    if (!m_client)
        return;
    qCDebug(lcPlaylists).noquote()
        << QStringLiteral("sync phase=vod-categories name=%1").arg(util::logValue(m_playlist.name));
    Q_EMIT phaseTitleChanged(tr("Loading Movies"));
    Q_EMIT progressIndeterminate(tr("GET get_vod_categories"));
    armPhaseTimeout();
    runCategoriesPhase(m_client->vodCategories(), QStringLiteral("vod"), tr("Movies"),
                       &PlaylistSession::syncVodItems);
}

void PlaylistSession::syncSeriesCategories()
{
    if (!m_client)
        return;
    qCDebug(lcPlaylists).noquote()
        << QStringLiteral("sync phase=series-categories name=%1").arg(util::logValue(m_playlist.name));
    Q_EMIT phaseTitleChanged(tr("Loading Series"));
    Q_EMIT progressIndeterminate(tr("GET get_series_categories"));
    armPhaseTimeout();
    runCategoriesPhase(m_client->seriesCategories(), QStringLiteral("series"), tr("Series"),
                       &PlaylistSession::syncSeriesItems);
}

// Waits for the answer, converts it, checks that it would not wrongly empty the type, stores it
// and goes on to `next` after the pause. The generation taken at the start is compared again in
// each callback, because the session may have been reopened during each wait.
void PlaylistSession::runCategoriesPhase(QFuture<xtreamcodes::ApiResult<QList<xtreamcodes::Category>>> future,
                                         const QString &type, const QString &label, Step next)
{
    const quint64 loadGeneration = m_generation;
    load::whenAnswered(
        future, this,
        [this, loadGeneration, type, label,
         next](const xtreamcodes::ApiResult<QList<xtreamcodes::Category>> &answer) {
            if (!isCurrent(loadGeneration))
                return;
            // The request is over, so its watchdog stops before the conversion and the store.
            cancelPhaseTimeout();
            QList<storage::CategoryRow> rows = toCategoryRows(answer.value, type);
            // Checked before the store, which replaces the categories of this type. Without a
            // database the stored count is taken as 0, and the answer is then let through.
            if (refuseEmptyingAnswer(isExplicitEmptyList(answer), rows.size(),
                                     m_db ? storedCategories(m_db->contentCountsByType(), type) : 0,
                                     QStringLiteral("get_%1_categories").arg(type)))
                return;
            Q_EMIT progressIndeterminate(tr("Saving %Ln categories", nullptr, int(rows.size())));
            if (!isCurrent(loadGeneration)) // a receiver reset or reopened the session
                return;
            load::whenFinished(m_syncWorker->replaceCategoriesForType(type, std::move(rows)), this,
                               [this, loadGeneration, label, next](QFuture<bool> stored) {
                                   if (!isCurrent(loadGeneration))
                                       return;
                                   // A cancelled future finishes without a result, and result()
                                   // may not be read from it; the count is tested first and such a
                                   // store is treated as failed.
                                   if (stored.resultCount() > 0 && stored.result()) {
                                       pauseThen(next);
                                       return;
                                   }
                                   reportStoreFailure(
                                       loadGeneration,
                                       QStringLiteral("category save failed type=%1 name=%2")
                                           .arg(util::logValue(label), util::logValue(m_playlist.name)),
                                       tr("Couldn't save %1 categories to the cache.").arg(label));
                               });
        },
        [this, loadGeneration](const std::exception &error) {
            if (isCurrent(loadGeneration))
                handleSyncFailure(error);
        });
}

// The items counterpart of runCategoriesPhase(), shared by channels, movies and series. `keep`
// selects the usable items, `convert` makes a row of each, `store` hands the rows to the writer,
// and `kind` says which count and which diff belong to them. Two waits are added to that of the
// request: the conversion on the thread pool and the store.
template <typename Item, typename Row, typename Keep, typename Convert, typename Store>
void PlaylistSession::runItemsPhase(QFuture<xtreamcodes::ApiResult<QList<Item>>> future, Keep keep,
                                    Convert convert, Store store, const ItemsKind &kind,
                                    const QString &failureLine, const QString &failureMessage, Step next)
{
    // Taken out of `kind` here because the callbacks run long after the caller's temporary is
    // gone.
    const auto kindDiff = kind.diff;
    const auto stored = kind.stored;
    const QString action = QString::fromLatin1(kind.action);
    const quint64 loadGeneration = m_generation;
    load::whenAnswered(
        future, this,
        [=, this](xtreamcodes::ApiResult<QList<Item>> answer) {
            if (!isCurrent(loadGeneration))
                return;
            cancelPhaseTimeout();
            // Has to be read before answer.value is moved into the pool task; afterwards the list
            // could look empty whatever the provider sent.
            const bool emptyList = isExplicitEmptyList(answer);
            // Converting and freeing a catalogue of 100k items takes longer than
            // a frame, so both happen on the thread pool; the rows come back here.
            QFuture<QList<Row>> converted =
                QtConcurrent::run([items = std::move(answer.value), keep, convert]() mutable {
                    // Moving the items into a local ties their destruction to the end of this
                    // function, which runs on the pool thread, rather than to the life of the task
                    // object.
                    const QList<Item> local = std::move(items);
                    QList<Row> rows;
                    rows.reserve(local.size());
                    for (const Item &item : local) {
                        // `keep` and `convert` run on the pool thread, so they must not touch the
                        // session; those passed in capture nothing. Only `store` captures the
                        // session, and it is called from the callback below.
                        if (keep(item))
                            rows.append(convert(item));
                    }
                    return rows;
                });
            load::whenFinished(converted, this, [=, this](QFuture<QList<Row>> done) mutable {
                // The conversion was another wait, during which the session may have been reset or
                // opened with another playlist.
                if (!isCurrent(loadGeneration))
                    return;
                // Moves the rows out of the future instead of copying them; the future holds no
                // result afterwards.
                QList<Row> rows = done.takeResult();
                // The count is read before the store, so it is that of the catalogue about to be
                // replaced.
                if (refuseEmptyingAnswer(emptyList, rows.size(),
                                         m_db ? m_db->contentCountsByType().*stored : 0, action))
                    return;
                const int total = static_cast<int>(rows.size());
                Q_EMIT progressDeterminate(0, total, countSubtitle(total));
                if (!isCurrent(loadGeneration)) // a receiver reset or reopened the session
                    return;
                // Inside this callback `stored` is the future of the store and hides the member
                // pointer of the same name used for the count above.
                load::whenFinished(
                    store(std::move(rows)), this, [=, this](QFuture<storage::SyncWriteResult> stored) {
                        if (!isCurrent(loadGeneration))
                            return;
                        if (stored.resultCount() > 0 && stored.result().ok) {
                            // Fills only this kind's part of the diff; the other phases fill
                            // theirs, and emitFinishedSummary() reports them together.
                            m_diff.*kindDiff = stored.result().diff;
                            pauseThen(next);
                            return;
                        }
                        reportStoreFailure(loadGeneration, failureLine.arg(util::logValue(m_playlist.name)),
                                           failureMessage);
                    });
            });
        },
        [this, loadGeneration](const std::exception &error) {
            if (isCurrent(loadGeneration))
                handleSyncFailure(error);
        });
}

void PlaylistSession::syncLiveItems()
{
    if (!m_client)
        return;
    qCDebug(lcPlaylists).noquote()
        << QStringLiteral("sync phase=live-items name=%1").arg(util::logValue(m_playlist.name));
    Q_EMIT phaseTitleChanged(tr("Loading channels"));
    Q_EMIT progressIndeterminate(tr("GET get_live_streams"));
    armPhaseTimeout();
    // A channel without a stream id is dropped before conversion: 100 entries of which 3 lack one
    // give 97 rows, and the progress total is 97 too.
    runItemsPhase<xtreamcodes::LiveStreamItem, storage::LiveStreamRow>(
        m_client->liveStreamItems(),
        [](const xtreamcodes::LiveStreamItem &i) { return i.streamId.has_value(); },
        [](const xtreamcodes::LiveStreamItem &i) { return storage::toLiveRow(i); },
        [this](QList<storage::LiveStreamRow> &&rows) {
            return m_syncWorker->insertLiveStreams(std::move(rows));
        },
        ItemsKind{"get_live_streams", &storage::PlaylistDb::ContentCountsByType::live,
                  &storage::SyncContentDiff::live},
        QStringLiteral("live save failed name=%1"),
        tr("Couldn't save Live TV channels to the cache. The cache file may be locked."),
        &PlaylistSession::syncVodCategories);
}

void PlaylistSession::syncVodItems()
{
    if (!m_client)
        return;
    qCDebug(lcPlaylists).noquote()
        << QStringLiteral("sync phase=vod-items name=%1").arg(util::logValue(m_playlist.name));
    Q_EMIT phaseTitleChanged(tr("Loading movies"));
    Q_EMIT progressIndeterminate(tr("GET get_vod_streams"));
    armPhaseTimeout();
    // The two structures name this kind differently: its count is `vod`, its part of the diff is
    // `movies`.
    runItemsPhase<xtreamcodes::VodItem, storage::VodStreamRow>(
        m_client->vodItems(), [](const xtreamcodes::VodItem &i) { return i.streamId.has_value(); },
        [](const xtreamcodes::VodItem &i) { return storage::toVodRow(i); },
        [this](QList<storage::VodStreamRow> &&rows) {
            return m_syncWorker->insertVodStreams(std::move(rows));
        },
        ItemsKind{"get_vod_streams", &storage::PlaylistDb::ContentCountsByType::vod,
                  &storage::SyncContentDiff::movies},
        QStringLiteral("movies save failed name=%1"),
        tr("Couldn't save Movies to the cache. The cache file may be locked."),
        &PlaylistSession::syncSeriesCategories);
}

void PlaylistSession::syncSeriesItems()
{
    if (!m_client)
        return;
    qCDebug(lcPlaylists).noquote()
        << QStringLiteral("sync phase=series-items name=%1").arg(util::logValue(m_playlist.name));
    Q_EMIT phaseTitleChanged(tr("Loading series"));
    Q_EMIT progressIndeterminate(tr("GET get_series"));
    armPhaseTimeout();
    // Series are kept by their series id, not a stream id. This is the last pair of the chain, so
    // the step after it is syncFinish().
    runItemsPhase<xtreamcodes::SeriesItem, storage::SeriesRow>(
        m_client->seriesItems(), [](const xtreamcodes::SeriesItem &i) { return i.seriesId.has_value(); },
        [](const xtreamcodes::SeriesItem &i) { return storage::toSeriesRow(i); },
        [this](QList<storage::SeriesRow> &&rows) { return m_syncWorker->insertSeries(std::move(rows)); },
        ItemsKind{"get_series", &storage::PlaylistDb::ContentCountsByType::series,
                  &storage::SyncContentDiff::series},
        QStringLiteral("series save failed name=%1"),
        tr("Couldn't save Series to the cache. The cache file may be locked."), &PlaylistSession::syncFinish);
}

bool PlaylistSession::refuseEmptyingAnswer(bool answerWasEmptyList, qsizetype usableRows, int storedRows,
                                           const QString &action)
{
    // With 500 stored rows, "[]" passes and may empty the kind, while "[null]" is refused. With
    // nothing stored, "[null]" passes as well, since there is nothing to lose. One usable row is
    // enough to pass.
    if (usableRows > 0 || answerWasEmptyList || storedRows <= 0)
        return false;
    // Goes the way of a failed request, so the watchdog, the log line and the failed signal are
    // handled in one place. The caller only has to return when it gets true.
    handleSyncFailure(xtreamcodes::RequestError(
        QStringLiteral("The provider's answer to %1 holds no usable entry; the %2 stored ones were kept.")
            .arg(action)
            .arg(storedRows)));
    return true;
}

// Ends the load: no next step is started, so the kinds already stored stay as they are and the
// unfinished mark set by runBulkXtreamSync() is not cleared.
void PlaylistSession::handleSyncFailure(const std::exception &error)
{
    // Cleaned of credentials once, before the text goes both into the log and out with the signal.
    const QString technical = failureText(error);
    qCWarning(lcPlaylists).noquote() << QStringLiteral("sync failed name=%1 error=%2")
                                            .arg(util::logValue(m_playlist.name), util::logValue(technical));
    cancelPhaseTimeout();
    // An answer refused for its size or count says so; the stored catalogue stays.
    if (const auto *refused = dynamic_cast<const xtreamcodes::RefusedAnswer *>(&error)) {
        Q_EMIT failed(refused->sentence, technical);
        return;
    }
    Q_EMIT failed(requestFailureSentence(error), technical);
}

QString PlaylistSession::requestFailureSentence(const std::exception &error) const
{
    // The network's cause has its one sentence; an answer that came but was
    // of no use has this one.
    const auto *request = dynamic_cast<const xtreamcodes::RequestError *>(&error);
    // The cast gives null for an exception of another type, which then gets the general sentence
    // below, as does a request error without a network cause.
    if (request && request->failure != net::http::NetFailure::None)
        return net::http::sentenceFor(request->failure);
    return tr("The server returned an error while syncing.");
}

// Logs the failure at once, then asks the writer's thread for the reason before telling the
// person. The answer comes later, so the generation is checked again.
void PlaylistSession::reportStoreFailure(quint64 loadGeneration, const QString &line,
                                         const QString &lockedMessage)
{
    qCCritical(lcDatabase).noquote() << line;
    // What SQLite said on the writer's thread when the store failed.
    load::whenFinished(
        m_syncWorker->runQueued<storage::SqliteFailure>([] { return storage::sqlite_failures::takeLast(); }),
        this, [this, loadGeneration, lockedMessage](QFuture<storage::SqliteFailure> taken) {
            if (!isCurrent(loadGeneration))
                return;
            // If the question itself brings no result, the reason counts as None and the caller's
            // own message is shown.
            const storage::SqliteFailure failure =
                taken.resultCount() > 0 ? taken.result() : storage::SqliteFailure::None;
            if (failure == storage::SqliteFailure::Damaged) {
                // No sentence about a lock: the file is set aside and loaded anew.
                repairDamagedCache(QStringLiteral("store"));
                return;
            }
            Q_EMIT failed(storeFailureSentence(failure, lockedMessage), QString());
        });
}

QString PlaylistSession::storeFailureSentence(storage::SqliteFailure failure,
                                              const QString &lockedMessage) const
{
    switch (failure) {
    case storage::SqliteFailure::DiskFull:
        return tr(
            "Couldn't save the playlist to the cache: the disk is full. Free some space and try again.");
    case storage::SqliteFailure::CannotWrite:
        return tr("Couldn't save the playlist to the cache: the cache file cannot be written. Check that "
                  "its folder can be written to.");
    // These have no sentence of their own and fall through to the caller's message. Damaged does
    // not come this far from reportStoreFailure(), which starts a repair instead.
    case storage::SqliteFailure::None:
    case storage::SqliteFailure::Busy:
    case storage::SqliteFailure::Damaged:
    case storage::SqliteFailure::Other:
        break;
    }
    return lockedMessage;
}

// Closes the chain in a fixed order: record the full sync, clear the unfinished mark, let the
// writer release its connection, then sum up.
void PlaylistSession::syncFinish()
{
    qCDebug(lcPlaylists).noquote()
        << QStringLiteral("sync finishing name=%1").arg(util::logValue(m_playlist.name));
    Q_EMIT phaseTitleChanged(tr("Finishing up"));
    Q_EMIT progressIndeterminate(tr("Saving to local cache"));
    const quint64 loadGeneration = m_generation;
    load::whenFinished(m_syncWorker->markFullSync(), this, [this, loadGeneration](QFuture<bool> marked) {
        if (!isCurrent(loadGeneration))
            return;
        // Only a recorded full sync clears the mark. If the recording failed, the mark stays and
        // the summary is still sent.
        if (marked.resultCount() > 0 && marked.result())
            m_db->setMetaValue(kSyncUnfinishedKey, QString());
        // The summary waits for the release to end but does not look at its result, so a failed
        // release does not hold the page back.
        load::whenFinished(m_syncWorker->releaseConnection(), this, [this, loadGeneration](QFuture<bool>) {
            if (isCurrent(loadGeneration))
                emitFinishedSummary();
        });
    });
}

} // namespace app
