#include "session/PlaylistSession.h"

#include "backend/ApiClient.h"
#include "core/config/CacheConfig.h"
#include "core/config/ConnectionConfig.h"
#include "core/config/EpgConfig.h"
#include "core/log/LogCategories.h"
#include "core/net/http/NetFailure.h"
#include "core/util/LogValue.h"
#include "core/util/PublicId.h"
#include "engine/config/VlcEngineConfig.h"
#include "imagecache/Service.h"
#include "session/guide/EpgManager.h"
#include "session/guide/EpgTime.h"
#include "session/load/FutureStep.h"
#include "session/m3u/M3uLoader.h"
#include "session/offline/OfflineMode.h"
#include "session/streams/StreamUrls.h"
#include "storage/DamagedFile.h"
#include "storage/SyncWorker.h"
#include "storage/UserWriter.h"
#include "xtreamcodes/client/Client.h"

#include <QDateTime>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QtConcurrent/QtConcurrentRun>

namespace app {

namespace {

// How long a repair waits for the person's writes still queued for the
// damaged file; they go into the file set aside, and are read from it.
constexpr int kRepairWritesWaitMs = 2000;

} // namespace

// Set while a provider load rewrites the kinds one after another, cleared once
// the last kind is stored: a load that was killed or failed half-way leaves
// it, and the next open finishes the load instead of serving the mix.
const QString PlaylistSession::kSyncUnfinishedKey = QStringLiteral("sync_unfinished");

namespace {} // namespace

PlaylistSession::PlaylistSession(ApiClient *apiClient, QObject *parent)
    : QObject(parent)
    , m_apiClient(apiClient)
    , m_db(new storage::PlaylistDb(this))
    , m_syncWorker(new storage::SyncWorker())
    , m_epgManager(new guide::EpgManager(this))
    , m_m3uLoader(new playlist::M3uLoader(this))
    , m_phaseTimer(new QTimer(this))
{
    m_phaseTimer->setSingleShot(true);
    m_phaseTimer->setInterval(m_timings.phaseTimeoutMs);
    // The pages' writes (favourites, watch positions, the last tab and
    // category) go to a writer thread of the file: a guide import or a
    // catalogue store holding the file's lock never freezes the window or
    // costs the person a write.
    m_db->setBackgroundWrites(true);

    connect(m_syncWorker, &storage::SyncWorker::progress, this, &PlaylistSession::syncProgress);
    connect(m_syncWorker, &storage::SyncWorker::phaseChanged, this, &PlaylistSession::workerPhaseChanged);
    connect(m_m3uLoader, &playlist::M3uLoader::phaseTitleChanged, this, &PlaylistSession::phaseTitleChanged);
    connect(m_m3uLoader, &playlist::M3uLoader::progressIndeterminate, this,
            &PlaylistSession::progressIndeterminate);
    connect(m_m3uLoader, &playlist::M3uLoader::progressDeterminate, this,
            &PlaylistSession::progressDeterminate);
    connect(m_m3uLoader, &playlist::M3uLoader::parseStarted, this, &PlaylistSession::parseStarted);
    connect(m_m3uLoader, &playlist::M3uLoader::parseFinished, this, &PlaylistSession::parseFinished);
    connect(m_m3uLoader, &playlist::M3uLoader::failed, this, &PlaylistSession::failed);
    connect(m_m3uLoader, &playlist::M3uLoader::imported, this,
            [this](const storage::M3uImportResult &result) {
                m_diff.m3uChannels = result.channels;
                m_diff.m3uCategories = result.categories;
            });
    connect(m_m3uLoader, &playlist::M3uLoader::finished, this, &PlaylistSession::emitFinishedSummary);
    connect(m_epgManager, &guide::EpgManager::started, this,
            [] { qCDebug(lcEpg).noquote() << QStringLiteral("fetch started"); });
    connect(m_epgManager, &guide::EpgManager::completed, this, [this](bool contentChanged) {
        qCInfo(lcEpg).noquote() << QStringLiteral("fetch completed changed=%1")
                                       .arg(contentChanged ? QStringLiteral("true")
                                                           : QStringLiteral("false"));
        Q_EMIT epgChanged(contentChanged);
    });
    connect(m_epgManager, &guide::EpgManager::failed, this,
            [](const QString &errorMessage) {
                qCWarning(lcEpg).noquote()
                    << QStringLiteral("fetch failed error=%1").arg(util::logValue(errorMessage));
            });
    connect(storage::DamageReports::instance(), &storage::DamageReports::reported, this,
            &PlaylistSession::onDamageReported);
    connect(m_phaseTimer, &QTimer::timeout, this, [this] {
        qCWarning(lcPlaylists).noquote()
            << QStringLiteral("sync phase timed out name=%1 answered=%2")
                   .arg(util::logValue(m_playlist.name),
                        m_phaseAnswered ? QStringLiteral("true") : QStringLiteral("false"));
        if (m_phaseAnswered) {
            Q_EMIT failed(tr("The server answered, but reading its answer took longer than %n seconds.",
                             nullptr, int(m_phaseTimer->interval() / 1000)),
                          QString());
            return;
        }
        Q_EMIT failed(net::http::sentenceFor(net::http::NetFailure::Stalled), QString());
    });
}

PlaylistSession::~PlaylistSession()
{
    qCDebug(lcPlaylists).noquote()
        << QStringLiteral("session destroyed name=%1").arg(util::logValue(playlistName()));
    // The writer cancels what it still has queued and stops on its own; the
    // window closing does not wait for a store to finish.
    m_syncWorker->retire();
    m_syncWorker = nullptr;
}

void PlaylistSession::setTimings(const Timings &newTimings)
{
    m_timings = newTimings;
    m_m3uLoader->setPauseMs(m_timings.pauseMs);
    if (m_timings.storePause)
        m_syncWorker->setPauseFunction(m_timings.storePause);
    m_phaseTimer->setInterval(m_timings.phaseTimeoutMs);
}

qint64 PlaylistSession::nowMs() const
{
    return m_timings.clock ? m_timings.clock() : QDateTime::currentMSecsSinceEpoch();
}

void PlaylistSession::startLoadTimer()
{
    m_loadTimer.start();
    m_loadStartedAtMs = m_timings.loadClock ? m_timings.loadClock() : 0;
}

qint64 PlaylistSession::loadElapsedMs() const
{
    if (!m_loadTimer.isValid())
        return 0;
    return m_timings.loadClock ? m_timings.loadClock() - m_loadStartedAtMs : m_loadTimer.elapsed();
}

QString PlaylistSession::playlistName() const
{
    return m_playlist.name.isEmpty() ? QStringLiteral("(none)") : m_playlist.name;
}

void PlaylistSession::pauseThen(Step next)
{
    pauseThen(std::function<void()>([this, next] { (this->*next)(); }));
}

void PlaylistSession::pauseThen(std::function<void()> next)
{
    const quint64 loadGeneration = m_generation;
    auto step = [this, loadGeneration, next = std::move(next)] {
        if (isCurrent(loadGeneration))
            next();
    };
    if (m_timings.schedulePause) {
        // The injected scheduler may outlive the session; the guard drops the step then.
        QPointer<PlaylistSession> self(this);
        m_timings.schedulePause(m_timings.pauseMs, [self, step] {
            if (self)
                step();
        });
        return;
    }
    QTimer::singleShot(m_timings.pauseMs, this, step);
}

void PlaylistSession::open(const CloudPlaylist &toOpen, bool withApiSupport)
{
    qCInfo(lcPlaylists).noquote() << QStringLiteral("opening name=%1 kind=%2")
                                         .arg(util::logValue(toOpen.name), withApiSupport
                                                                               ? QStringLiteral("xtream")
                                                                               : QStringLiteral("m3u"));
    m_playlist = toOpen;
    m_apiSupport = withApiSupport;
    ++m_generation;
    // A store of the earlier load rolls back instead of running to its end.
    m_syncWorker->cancelQueued();
    clearClient();
    // Nothing of an earlier M3U load may reach this one.
    m_m3uLoader->reset();
    // A pending watchdog belongs to the earlier load.
    cancelPhaseTimeout();
    m_silent = false;

    const QUrlQuery query(QUrl(m_playlist.url).query());
    bool xtream = withApiSupport && !query.queryItemValue(QStringLiteral("username")).isEmpty() &&
                  !query.queryItemValue(QStringLiteral("password")).isEmpty();
    QString kind = xtream ? QStringLiteral("xtream") : QStringLiteral("m3u");

    if (m_playlist.publicId.isEmpty()) {
        qCWarning(lcPlaylists).noquote() << QStringLiteral("open failed reason=missing-publicId name=%1")
                                                .arg(util::logValue(m_playlist.name));
        Q_EMIT failed(
            tr("This playlist is missing a public identifier from the server. Refresh the playlists "
               "list and try again."),
            QString());
        return;
    }
    // The identifier names the database file and the settings groups.
    if (!util::isValidPublicId(m_playlist.publicId)) {
        qCWarning(lcPlaylists).noquote() << QStringLiteral("open failed reason=invalid-publicId name=%1")
                                                .arg(util::logValue(m_playlist.name));
        Q_EMIT failed(
            tr("This playlist has an invalid identifier from the server. Refresh the playlists list "
               "and try again."),
            QString());
        return;
    }

    const QString path = storage::PlaylistDb::dbPathFor(m_playlist.publicId);
    const bool heldHere = m_db->isOpen() && m_db->dbPath() == path;
    // A file the last run left open may hold pages that were being written
    // when it ended: then every page is checked once, on a thread of its own
    // (a large guide takes seconds), and the open goes on when it is done.
    if (!heldHere && storage::damaged_file::UseMark::leftByEarlierRun(path)) {
        qCInfo(lcDatabase).noquote() << QStringLiteral("last run ended with the file open, checking path=%1")
                                            .arg(util::logValue(path));
        const quint64 loadGeneration = m_generation;
        load::whenFinished(
            QtConcurrent::run([path] { return storage::damaged_file::inspect(path, true); }), this,
            [this, loadGeneration, xtream, kind](QFuture<storage::damaged_file::Verdict> checked) {
                if (!isCurrent(loadGeneration))
                    return;
                openChecked(checked.resultCount() > 0 ? checked.result() : storage::damaged_file::Verdict{},
                            xtream, kind);
            });
        return;
    }
    openChecked(std::nullopt, xtream, kind);
}

void PlaylistSession::openChecked(const std::optional<storage::damaged_file::Verdict> &checked, bool xtream,
                                  QString kind)
{
    switch (openCache(checked)) {
    case CacheOpen::Opened:
        openOpened(xtream, std::move(kind));
        return;
    case CacheOpen::Failed:
        failOpen();
        return;
    case CacheOpen::SettingAside:
        break;
    }
    // The damaged file is set aside off the window's thread (the wait for the
    // file to be let go may take seconds); the open goes on when it is done.
    const QString path = storage::PlaylistDb::dbPathFor(m_playlist.publicId);
    const quint64 loadGeneration = m_generation;
    load::whenFinished(
        QtConcurrent::run([path, released = m_released]() mutable {
            // The person's last writes go into the old file before it moves;
            // what of them can be read moves on with the favourites and
            // positions.
            released.waitForFinished();
            if (!storage::UserWriter::waitForEarlierWriters(path, kRepairWritesWaitMs))
                qCWarning(lcDatabase).noquote()
                    << QStringLiteral("writes still pending before repair path=%1").arg(util::logValue(path));
            return storage::damaged_file::setAside(path);
        }),
        this, [this, loadGeneration, xtream, kind](QFuture<storage::damaged_file::SetAsideOutcome> setAside) {
            if (!isCurrent(loadGeneration))
                return;
            if (!openSetAside(setAside.resultCount() > 0
                                  ? setAside.result()
                                  : storage::damaged_file::SetAsideOutcome::StillOpen)) {
                failOpen();
                return;
            }
            openOpened(xtream, kind);
        });
}

void PlaylistSession::failOpen()
{
    qCCritical(lcDatabase).noquote() << QStringLiteral("open failed reason=cache-unavailable name=%1")
                                            .arg(util::logValue(m_playlist.name));
    QString sentence = tr("Could not open the local cache for this playlist.");
    if (m_repairBlocked)
        sentence = tr("The saved copy of this playlist is damaged and could not be repaired: "
                      "nothing can be written beside it (the disk may be full). Free some "
                      "space and open the playlist again; your favourites and watch "
                      "positions are still in it.");
    else if (m_rebuildBlocked)
        sentence = tr("The saved copy of this playlist was damaged and has been set aside, but a "
                      "new one cannot be written (the disk may be full). Free some space and "
                      "open the playlist again; your favourites and watch positions are kept "
                      "beside it and will be put back then.");
    Q_EMIT failed(sentence, QString());
}

void PlaylistSession::openOpened(bool xtream, QString kind)
{
    const storage::PlaylistMetaSnapshot stored = m_db->meta();
    // Offline nobody asked the provider, so the caller's flag says nothing
    // about the playlist's kind: the stored copy decides, and is never wiped
    // for a difference that only means "no answer".
    const bool offline = OfflineMode::instance()->isActive();
    if (offline && !stored.kind.isEmpty() && stored.kind != kind) {
        qCInfo(lcPlaylists).noquote() << QStringLiteral("offline keeping stored kind=%1 name=%2")
                                             .arg(stored.kind, util::logValue(m_playlist.name));
        kind = stored.kind;
        xtream = kind == QLatin1String("xtream");
    }
    const bool kindChanged = !stored.kind.isEmpty() && stored.kind != kind;
    const bool urlChanged = !stored.url.isEmpty() && stored.url != m_playlist.url;
    if (kindChanged || urlChanged) {
        qCInfo(lcPlaylists).noquote()
            << QStringLiteral("metadata changed reason=%1 name=%2 wiping content epg favorites settings")
                   .arg(kindChanged ? QStringLiteral("type") : QStringLiteral("url"),
                        util::logValue(m_playlist.name));
        // The writer may still hold the file for an earlier load (a store in
        // flight); that store is cancelled and the writer lets go first, so
        // the wipe meets no lock. The wait is at most one batch of rows.
        m_syncWorker->cancelQueued();
        m_syncWorker->attach(QString());
        m_syncWorker->releaseConnection().waitForFinished();
        m_db->clearAllContent(true);
        m_db->clearFavorites();
        m_db->markFullSync(0);
        guide::epg_config::clear(m_playlist.publicId);
        iptv::cache_config::clear(m_playlist.publicId);
        iptv::connection_config::clear(m_playlist.publicId);
    }

    storage::PlaylistMetaSnapshot meta;
    meta.name = m_playlist.name;
    meta.url = m_playlist.url;
    meta.kind = kind;
    m_db->setMeta(meta);

    m_isXtreamKind = xtream;
    m_countsBefore = m_db->contentCountsByType();
    m_diff = storage::SyncContentDiff{};
    m_loadTimer.invalidate();

    m_epgManager->attach(m_playlist, m_db->dbPath());
    guide::epg_time::setActivePlaylist(m_playlist.publicId);
    imagecache::Service::instance()->setActivePlaylist(m_playlist.publicId);

    Q_EMIT loadStarted();
    if (m_repaired) {
        QString notice =
            m_kept.committed
                ? tr("The saved copy of this playlist was damaged. It was set aside and the playlist is "
                     "being downloaded again. Favourites kept: %1. Watch positions kept: %2.")
                      .arg(m_kept.favorites)
                      .arg(m_kept.positions)
                : tr("The saved copy of this playlist was damaged. It was set aside and the playlist is "
                     "being downloaded again; your favourites and watch positions are kept beside it and "
                     "will be put back when the playlist is opened again.");
        // The damage took rows that no copy of this file kept.
        if (m_kept.favoritesLost && m_kept.positionsLost)
            notice +=
                QLatin1Char(' ') +
                tr("Some of your favourites and watch positions could not be kept: the damage took them.");
        else if (m_kept.favoritesLost)
            notice +=
                QLatin1Char(' ') + tr("Some of your favourites could not be kept: the damage took them.");
        else if (m_kept.positionsLost)
            notice += QLatin1Char(' ') +
                      tr("Some of your watch positions could not be kept: the damage took them.");
        Q_EMIT cacheRepaired(notice);
        // A receiver may have reset or reopened the session.
        if (!m_db->isOpen())
            return;
    }
    if (m_isXtreamKind)
        startXtreamLoad();
    else
        startM3uLoad();
}

PlaylistSession::CacheOutcome PlaylistSession::applyCacheDecision(bool xtream)
{
    const int contentCount = m_db->contentCount();
    if (OfflineMode::instance()->isActive()) {
        if (contentCount < 1) {
            Q_EMIT failed(
                tr("This playlist has no offline content yet.\nConnect once to download it, then it "
                   "will be available offline."),
                QString());
            return CacheOutcome::OfflineEmpty;
        }
        qCInfo(lcPlaylists).noquote() << QStringLiteral("offline mode serving cached content name=%1")
                                             .arg(util::logValue(m_playlist.name));
        m_epgManager->start();
        Q_EMIT readyToBrowse();
        return CacheOutcome::OfflineServed;
    }

    const iptv::cache_config::Settings cache = iptv::cache_config::load(m_playlist.publicId);
    const qint64 lastSync = m_db->lastFullSyncAt();
    // 64-bit throughout: 600 hours are more milliseconds than an int holds.
    const qint64 maxAgeMs = qint64(std::max(cache.refreshHours, 1)) * qint64(3600000);
    // Kinds of two loads side by side (new channels, old movies) are no
    // fresh catalogue, however recent the last whole load was.
    const bool unfinished = xtream && !m_db->getMetaValue(kSyncUnfinishedKey).isEmpty();
    if (unfinished)
        qCInfo(lcPlaylists).noquote() << QStringLiteral("last sync unfinished name=%1 loading again")
                                             .arg(util::logValue(m_playlist.name));
    const bool stale = cache.refreshOnEveryOpen || lastSync < 1 ||
                       (cache.refreshHours >= 0 && nowMs() - lastSync >= maxAgeMs) || contentCount < 1 ||
                       unfinished;
    if (!stale) {
        qCInfo(lcPlaylists).noquote()
            << (xtream ? QStringLiteral("cache fresh skipping sync name=%1")
                       : QStringLiteral("cache fresh skipping m3u download name=%1"))
                   .arg(util::logValue(m_playlist.name));
        m_epgManager->start();
        Q_EMIT readyToBrowse();
        return CacheOutcome::Fresh;
    }
    if (cache.silentSync && !cache.refreshOnEveryOpen && lastSync >= 1 && contentCount >= 1) {
        m_silent = true;
        qCInfo(lcPlaylists).noquote()
            << QStringLiteral("silent sync serving cache updating in background name=%1")
                   .arg(util::logValue(m_playlist.name));
        m_epgManager->start();
        Q_EMIT readyToBrowse();
        Q_EMIT silentSyncStarted();
        return CacheOutcome::SilentLoad;
    }
    m_silent = false;
    Q_EMIT syncStarting();
    return CacheOutcome::VisibleLoad;
}

bool PlaylistSession::cacheDecisionWantsLoad(bool xtream)
{
    const quint64 loadGeneration = m_generation;
    switch (applyCacheDecision(xtream)) {
    case CacheOutcome::OfflineEmpty:
    case CacheOutcome::OfflineServed:
    case CacheOutcome::Fresh:
        return false;
    case CacheOutcome::SilentLoad:
    case CacheOutcome::VisibleLoad:
        break;
    }
    return isCurrent(loadGeneration);
}

void PlaylistSession::reset()
{
    qCInfo(lcPlaylists).noquote() << QStringLiteral("reset name=%1").arg(util::logValue(playlistName()));
    ++m_generation;
    m_silent = false;

    if (m_m3uLoader->isDownloading())
        qCDebug(lcPlaylists).noquote() << QStringLiteral("reset aborting in-flight m3u download");
    m_m3uLoader->reset(); // aborts the download without a signal; later steps are dropped

    cancelPhaseTimeout();
    clearClient();

    m_epgManager->detach();
    guide::epg_time::clearActivePlaylist();
    imagecache::Service::instance()->setActivePlaylist(QString());

    qCDebug(lcPlaylists).noquote() << QStringLiteral("reset releasing sync worker connection");
    // A store still under way belongs to the load being dropped: it rolls
    // back at its next batch, and the connection is let go after it. Nothing
    // here waits for the writer.
    m_syncWorker->cancelQueued();
    m_syncWorker->attach(QString());
    m_syncWorker->releaseConnection();

    if (m_db->isOpen())
        m_db->close();
    m_useMark.reset();
    m_playlist = CloudPlaylist{};
}

PlaylistSession::CacheOpen
PlaylistSession::openCache(const std::optional<storage::damaged_file::Verdict> &checked)
{
    const QString path = storage::PlaylistDb::dbPathFor(m_playlist.publicId);
    m_repaired = false;
    m_repairBlocked = false;
    m_rebuildBlocked = false;
    m_kept = {};
    storage::sqlite_failures::takeLast();
    storage::damaged_file::Verdict verdict;
    if (checked)
        verdict = *checked; // every page checked, off the window's thread
    else if (!(m_db->isOpen() && m_db->dbPath() == path))
        verdict = storage::damaged_file::inspect(path, false);
    if (!verdict.damaged) {
        if (m_db->open(m_playlist.id, m_playlist.publicId)) {
            // The reads every open makes touch the schema, the meta values
            // and every content table: what SQLite says of them tells a file
            // it cannot read.
            m_db->meta();
            m_db->contentCountsByType();
            if (storage::sqlite_failures::takeLast() != storage::SqliteFailure::Damaged) {
                if (!m_useMark)
                    m_useMark = std::make_unique<storage::damaged_file::UseMark>(path);
                // A repair that ended before its restore committed left it owed.
                applyOwedRestore(path);
                m_damageReportsSeen = storage::sqlite_failures::damageReports();
                return CacheOpen::Opened;
            }
            verdict = {true, QStringLiteral("read")};
        } else if (storage::sqlite_failures::takeLast() == storage::SqliteFailure::Damaged) {
            verdict = {true, QStringLiteral("open")};
        } else {
            return CacheOpen::Failed;
        }
    }

    qCWarning(lcDatabase).noquote() << QStringLiteral("cache damaged name=%1 reason=%2 setting it aside")
                                           .arg(util::logValue(m_playlist.name),
                                                util::logValue(verdict.reason));
    m_released = releaseFile();
    return CacheOpen::SettingAside;
}

bool PlaylistSession::openSetAside(storage::damaged_file::SetAsideOutcome outcome)
{
    const QString path = storage::PlaylistDb::dbPathFor(m_playlist.publicId);
    // The person's rows were kept beside the file before it moved, and stay
    // owed until their restore into the new file has committed: a process
    // that ends at any step restores them at its next open.
    switch (outcome) {
    case storage::damaged_file::SetAsideOutcome::Done:
        break;
    case storage::damaged_file::SetAsideOutcome::RowsNotKept:
        m_repairBlocked = true;
        return false;
    case storage::damaged_file::SetAsideOutcome::StillOpen:
        return false;
    }
    if (!m_db->open(m_playlist.id, m_playlist.publicId)) {
        // The rows stay owed beside the path: the next open that can make
        // the new file puts them back.
        m_rebuildBlocked = true;
        return false;
    }
    m_useMark = std::make_unique<storage::damaged_file::UseMark>(path);
    applyOwedRestore(path);
    qCInfo(lcDatabase).noquote() << QStringLiteral("cache rebuilt name=%1 kept=%2")
                                        .arg(util::logValue(m_playlist.name),
                                             QString::number(m_kept.favorites + m_kept.positions));
    // Reading the damaged file reported its damage again: that is handled.
    storage::sqlite_failures::takeLast();
    m_damageReportsSeen = storage::sqlite_failures::damageReports();
    m_repaired = true;
    return true;
}

void PlaylistSession::applyOwedRestore(const QString &path)
{
    const storage::damaged_file::Restored restored = storage::damaged_file::restoreOwed(path);
    if (!restored.owed)
        return;
    m_kept = restored;
    // What a repair of an earlier run owed is told as that repair would have.
    m_repaired = true;
    if (!restored.committed)
        qCWarning(lcDatabase).noquote()
            << QStringLiteral("owed restore still pending name=%1").arg(util::logValue(m_playlist.name));
}

QFuture<bool> PlaylistSession::releaseFile()
{
    m_epgManager->detach();
    m_syncWorker->cancelQueued();
    m_syncWorker->attach(QString());
    QFuture<bool> released = m_syncWorker->releaseConnection();
    if (m_db->isOpen())
        m_db->close();
    m_useMark.reset();
    return released;
}

void PlaylistSession::onDamageReported()
{
    if (m_checkingDamage || !m_db->isOpen())
        return;
    const quint64 reports = storage::sqlite_failures::damageReports();
    if (reports <= m_damageReportsSeen)
        return;
    m_checkingDamage = true;
    const quint64 loadGeneration = m_generation;
    const QString path = m_db->dbPath();
    qCInfo(lcDatabase).noquote()
        << QStringLiteral("damage reported, checking path=%1").arg(util::logValue(path));
    load::whenFinished(QtConcurrent::run([path] { return storage::damaged_file::inspect(path, true); }), this,
                       [this, loadGeneration](QFuture<storage::damaged_file::Verdict> checked) {
                           m_checkingDamage = false;
                           // The check's own reads count as seen.
                           m_damageReportsSeen = storage::sqlite_failures::damageReports();
                           if (!isCurrent(loadGeneration) || checked.resultCount() < 1)
                               return;
                           if (checked.result().damaged)
                               repairDamagedCache(checked.result().reason);
                       });
}

void PlaylistSession::repairDamagedCache(const QString &reason)
{
    if (m_playlist.publicId.isEmpty())
        return;
    const QString path = storage::PlaylistDb::dbPathFor(m_playlist.publicId);
    qCWarning(lcDatabase).noquote() << QStringLiteral("cache damaged while open name=%1 reason=%2")
                                           .arg(util::logValue(m_playlist.name), util::logValue(reason));
    // Marked first: a run that ends before the repair still makes it at the next open.
    storage::damaged_file::noteDamaged(path);
    ++m_generation;
    m_m3uLoader->reset();
    cancelPhaseTimeout();
    clearClient();
    releaseFile();
    open(CloudPlaylist(m_playlist), m_apiSupport);
}

void PlaylistSession::setPrevalidatedSession(const xtreamcodes::GeneralInformation &info)
{
    m_accountInfo.userInfo = info.userInfo;
    m_accountInfo.serverInfo = info.serverInfo;
    m_accountInfoAtMs = info.userInfo.username.has_value() ? nowMs() : 0;
}

void PlaylistSession::setClient(xtreamcodes::Client *newClient)
{
    m_client = newClient;
    connect(newClient, &xtreamcodes::Client::answerReceived, this, [this] { m_phaseAnswered = true; });
}

void PlaylistSession::clearClient()
{
    if (m_client)
        m_client->deleteLater();
    m_client = nullptr;
}

void PlaylistSession::armPhaseTimeout()
{
    m_phaseAnswered = false;
    if (m_phaseTimer)
        m_phaseTimer->start();
}

void PlaylistSession::cancelPhaseTimeout()
{
    if (m_phaseTimer)
        m_phaseTimer->stop();
}

iptv::stream_url::Endpoint PlaylistSession::resolvedEndpoint() const
{
    return stream_urls::resolvedEndpoint({m_playlist.url, m_playlist.publicId, m_accountInfo.serverInfo});
}

QString PlaylistSession::buildStreamUrl(const storage::ContentRow &row, StreamKind kind) const
{
    return stream_urls::buildStreamUrl({m_playlist.url, m_playlist.publicId, m_accountInfo.serverInfo}, row,
                                       kind);
}

QStringList PlaylistSession::mediaOptions() const
{
    return player::VlcEngineConfig::buildMediaOptions(m_playlist.publicId);
}

QStringList PlaylistSession::mediaOptions(const storage::ContentRow &row) const
{
    // The entry's own options come last, so that they win over the
    // playlist's where both set the same option.
    QStringList options = mediaOptions();
    // Only M3U entries carry options of their own; their ids are the
    // m3u_channels ids.
    if (m_db && m_db->meta().kind == QLatin1String("m3u")) {
        if (const auto entry = m_db->m3uChannel(row.id))
            options += stream_urls::entryOptions(*entry);
    }
    return options;
}

} // namespace app
