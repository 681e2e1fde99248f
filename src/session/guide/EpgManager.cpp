/*
 * Keeps the guide of one attached playlist refreshed: it settles which address to load from and
 * leaves the work to an EpgWorker on a thread of its own. attach() stores playlist and settings,
 * start() brings up thread and timers, and refreshIfNeeded() or forceRefresh() queue a job whose
 * outcome comes back as signals that keep m_inFlight current. Stopping does not wait for the
 * thread. A cancel flag per worker, a semaphore passed from worker to worker and the m_lifecycle
 * number keep a stopped worker from disturbing its successor.
 */
#include "session/guide/EpgManager.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/system/FreedMemory.h"
#include "core/thread/OwnedThread.h"
#include "core/thread/RetiredThreads.h"
#include "core/util/LogValue.h"
#include "session/guide/EpgWorker.h"
#include "session/guide/GuideBodyFile.h"

#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace guide {
namespace {

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

EpgManager::EpgManager(QObject *parent)
    : QObject(parent)
{}

EpgManager::~EpgManager()
{
    // Returns without waiting for a running thread. What that thread still runs as it ends holds
    // shared pointers and the worker, not this object.
    detach();
}

// An empty setting falls back on the playlist's kind. "internal" counts only with apiSupport;
// without it, or with other text, the custom address decides: "internal" on a plain playlist gives
// External if an address is set and None if not.
EpgManager::SourceKind EpgManager::resolveSource() const
{
    QString s = m_config.source;
    if (s.isEmpty())
        s = m_playlist.apiSupport ? QStringLiteral("internal") : QStringLiteral("external");
    if (m_playlist.apiSupport && s == u"internal")
        return SourceKind::Internal;
    return m_config.url.isEmpty() ? SourceKind::None : SourceKind::External;
}

// Derives the provider's guide address from the playlist's own: /list?username=u&password=p&type=x
// becomes /xmltv.php?username=u&password=p on the same scheme, host and port. The result is empty
// if either value is missing, which callers take as having no source.
QString EpgManager::buildInternalEpgUrl() const
{
    const QUrl url(m_playlist.url, QUrl::TolerantMode);
    const QUrlQuery query(url);
    // Values stay in the form they were written in the playlist URL.
    const QString user = query.queryItemValue(QStringLiteral("username"));
    const QString pass = query.queryItemValue(QStringLiteral("password"));
    if (user.isEmpty() || pass.isEmpty())
        return QString();
    QUrl out = url;
    out.setPath(QStringLiteral("/xmltv.php"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("username"), user);
    q.addQueryItem(QStringLiteral("password"), pass);
    // Replaces the whole query, so the playlist's other parameters are dropped.
    out.setQuery(q);
    return out.toString(QUrl::FullyEncoded);
}

QString EpgManager::resolveEpgUrl() const
{
    switch (resolveSource()) {
    case SourceKind::None:
        return QString();
    case SourceKind::External:
        return m_config.url;
    case SourceKind::Internal:
        break;
    }
    // An internal source without credentials does not fall back on the custom address; it yields
    // an empty string, which stops start() and both refresh methods.
    const QString url = buildInternalEpgUrl();
    if (url.isEmpty())
        qCWarning(lcEpg).noquote() << QStringLiteral(
            "epg source unavailable: playlist url has no credentials");
    return url;
}

// Names the source for the worker, which gets it along with the address. The internal form leaves
// the address out, so it stays the same when the playlist's credentials change, while the external
// form changes with the custom address.
QString EpgManager::sourceSignature() const
{
    switch (resolveSource()) {
    case SourceKind::Internal:
        return QStringLiteral("internal|");
    case SourceKind::External:
        return QStringLiteral("external|") + m_config.url;
    case SourceKind::None:
        break;
    }
    return QStringLiteral("none|");
}

// Looks at the source alone: it can be true while fetching is disabled in the settings.
bool EpgManager::hasEpgConfigured() const
{
    return !resolveEpgUrl().isEmpty();
}

// Goes by apiSupport and not by the chosen source, so the provider's address is available here
// even while an external one is in use.
QString EpgManager::providerEpgDisplayUrl() const
{
    return m_playlist.apiSupport ? buildInternalEpgUrl() : QString();
}

// Starts no thread. That is left to start(), and once m_attached is set forceRefresh() and
// reloadConfig() can do it too.
void EpgManager::attach(const CloudPlaylist &pl, const QString &path)
{
    if (m_attached) {
        qCDebug(lcEpg).noquote() << QStringLiteral("detaching previous playlist before attach");
        // Has to come before the members below are overwritten: startWorkerLifecycle() returns
        // early while a worker exists, so the old worker would otherwise carry on with the
        // previous playlist's database path and id.
        detach();
    }
    m_playlist = pl;
    guide::epg_config::Settings seed;
    seed.source = pl.apiSupport ? QStringLiteral("internal") : QStringLiteral("external");
    // A plain playlist has no provider guide; the guide address kept with it
    // in the account is its first external source. Stored settings still win.
    if (!pl.apiSupport)
        seed.url = pl.epgUrl.trimmed();
    m_config = guide::epg_config::loadOrSeed(pl.publicId, seed);
    m_dbPath = path;
    m_attached = true;
    qCDebug(lcEpg).noquote() << QStringLiteral(
                                    "attach name=%1 enabled=%2 source=%3 customUrl=%4 refresh=%5h shift=%6h")
                                    .arg(util::logValue(m_playlist.name), boolText(m_config.enabled),
                                         m_config.source, boolText(!m_config.url.isEmpty()),
                                         QString::number(m_config.refreshHours),
                                         QString::number(m_config.shiftHours));
    qCDebug(lcEpg).noquote() << QStringLiteral("start deferred waiting for content sync");
}

// Where this returns early the worker is simply absent, and reloadConfig() can bring it up later,
// once fetching is enabled or a source is set.
void EpgManager::start()
{
    if (!m_attached) {
        qCDebug(lcEpg).noquote() << QStringLiteral("start ignored no playlist attached");
        return;
    }
    if (!m_config.enabled) {
        qCInfo(lcEpg).noquote()
            << QStringLiteral("disabled name=%1 worker not started").arg(util::logValue(m_playlist.name));
        return;
    }
    if (resolveEpgUrl().isEmpty()) {
        qCInfo(lcEpg).noquote() << QStringLiteral("no source configured name=%1 worker not started")
                                       .arg(util::logValue(m_playlist.name));
        return;
    }
    startWorkerLifecycle(true);
}

// firstValidation arms the delayed first check. Callers that queue a job of their own straight
// away, recycleWorker() and forceRefresh(), pass false so that the check is not made twice.
void EpgManager::startWorkerLifecycle(bool firstValidation)
{
    if (m_worker) {
        qCDebug(lcEpg).noquote() << QStringLiteral("worker already running name=%1 skipping startup")
                                        .arg(util::logValue(m_playlist.name));
        return;
    }
    qCDebug(lcEpg).noquote()
        << QStringLiteral("starting worker name=%1").arg(util::logValue(m_playlist.name));
    // A new flag for each worker, never a reused one: refreshIfNeeded() and forceRefresh() set the
    // current flag back to false, which on a shared flag would revive an import that was told to
    // stop.
    m_cancelFlag = std::make_shared<std::atomic_bool>(false);

    // Has no parent, because a stopped thread may outlive this manager.
    m_workerThread = new QThread;
    m_workerThread->setObjectName(QStringLiteral("EpgWorker"));
    m_worker = new EpgWorker;
    // The worker is set up while it still belongs to this thread. After moveToThread() and the
    // start, calls to it have to be queued.
    m_worker->setDbPath(m_dbPath);
    m_worker->setPublicId(m_playlist.publicId);
    m_worker->setCancelFlag(m_cancelFlag);
    m_worker->moveToThread(m_workerThread);

    // deleteLater() only posts the deletion, which Qt carries out as the thread winds up, after
    // the handlers of finished have run. The shutdown() handler connected further down therefore
    // still finds a live worker.
    connect(m_workerThread, &QThread::finished, m_worker, &QObject::deleteLater);
    // Signals from the worker arrive queued and may land after it was stopped. If a worker starts
    // as number 5, stopping makes it 6 and the next start 7, so a late completed from number 5 is
    // ignored and cannot clear the m_inFlight of number 7.
    const quint64 life = ++m_lifecycle;
    connect(m_worker, &EpgWorker::started, this, [this, life]() {
        if (life != m_lifecycle)
            return;
        qCDebug(lcEpg).noquote() << QStringLiteral("fetch started");
        // Turns true when this signal arrives, not when a job is queued. The completed, failed and
        // canceled handlers clear it, as does stopping the worker.
        m_inFlight = true;
        emit started();
    });
    connect(m_worker, &EpgWorker::completed, this, [this, life](bool changed) {
        if (life != m_lifecycle)
            return;
        // Cleared before the signal goes out, so that a slot which asks for a new refresh is not
        // turned away as already in flight.
        m_inFlight = false;
        // The parse and insert threads' buffers are free but still resident.
        util::returnFreedMemorySoon();
        if (changed)
            qCInfo(lcEpg).noquote()
                << QStringLiteral("fetch complete name=%1 updated=true").arg(util::logValue(m_playlist.name));
        else
            qCDebug(lcEpg).noquote() << QStringLiteral("fetch complete name=%1 updated=false")
                                            .arg(util::logValue(m_playlist.name));
        emit completed(changed);
    });
    connect(m_worker, &EpgWorker::failed, this, [this, life](const QString &message) {
        if (life != m_lifecycle)
            return;
        m_inFlight = false;
        util::returnFreedMemorySoon();
        qCWarning(lcEpg).noquote() << QStringLiteral(
                                          "fetch failed name=%1 error=%2 retry on next periodic check")
                                          .arg(util::logValue(m_playlist.name), util::logValue(message));
        emit failed(message);
    });
    connect(m_worker, &EpgWorker::canceled, this, [this, life]() {
        if (life != m_lifecycle)
            return;
        qCDebug(lcEpg).noquote() << QStringLiteral("fetch cancelled");
        m_inFlight = false;
        emit canceled();
    });
    connect(m_worker, &EpgWorker::progress, this, [this, life](qint64 received, qint64 total) {
        if (life == m_lifecycle)
            emit progress(received, total);
    });
    connect(m_worker, &EpgWorker::saveProgress, this, [this, life](int done, int total) {
        if (life == m_lifecycle)
            emit saveProgress(done, total);
    });

    // A worker that was stopped may still be rolling back its import; the new
    // one takes its turn on the database after it, on its own thread, so the
    // leftover check never sees the old import's status.
    if (!m_workerTurn)
        m_workerTurn = std::make_shared<QSemaphore>(1);
    const auto holdsTurn = std::make_shared<bool>(false); // touched on the worker's thread only
    // Posted ahead of the other jobs, so cleanIfDirty and whatever is queued later wait behind the
    // acquire. The wait blocks the new worker's thread and never this one.
    QMetaObject::invokeMethod(
        m_worker,
        [turn = m_workerTurn, holdsTurn] {
            turn->acquire();
            *holdsTurn = true;
        },
        Qt::QueuedConnection);
    // The worker's last job runs as its thread ends, on that thread, whoever
    // ends it and whenever: nothing is ever queued to a thread that may be
    // tearing down its event dispatcher. A thread asked to stop before it took
    // its turn gives back none.
    connect(
        m_workerThread, &QThread::finished, m_worker,
        [worker = m_worker, turn = m_workerTurn, holdsTurn] {
            // The turn is given back only after shutdown(), so the next worker does not begin
            // while this one is still closing down.
            worker->shutdown();
            if (*holdsTurn)
                turn->release();
        },
        Qt::DirectConnection);
    // Owned by the program's end from its start, whatever ends it: a guide
    // download or import still running when the display goes is stopped and
    // waited for before the exit handlers and static destructors tear down
    // what it uses (the digest library's exit handler runs after the end).
    GuideBodyFile::startDigestLibrary();
    // The callback captures the thread and the flag but not this object, so it still works if the
    // manager is gone by then.
    core::ownThread(m_workerThread, [thread = m_workerThread, cancel = m_cancelFlag] {
        cancel->store(true);
        thread->quit();
    });
    // Started only after the handlers are connected and the turn is queued, so no signal can be
    // missed and no job can overtake the acquire.
    m_workerThread->start(QThread::InheritPriority);
    qCDebug(lcEpg).noquote() << QStringLiteral("worker started cleaning leftover transaction");
    QMetaObject::invokeMethod(m_worker, "cleanIfDirty", Qt::QueuedConnection);

    // The timers are created once and outlive a worker's stop, so a restart reuses them and their
    // handlers are not connected twice. The intervals are set again on each start.
    if (!m_debounceTimer) {
        m_debounceTimer = new QTimer(this);
        m_debounceTimer->setSingleShot(true);
        connect(m_debounceTimer, &QTimer::timeout, this, &EpgManager::onDebounceFired);
    }
    m_debounceTimer->setInterval(m_timings.firstCheckMs);
    if (!m_periodicTimer) {
        m_periodicTimer = new QTimer(this);
        m_periodicTimer->setSingleShot(false);
        connect(m_periodicTimer, &QTimer::timeout, this, &EpgManager::onPeriodicTick);
    }
    m_periodicTimer->setInterval(m_timings.periodicMs);

    qCInfo(lcEpg).noquote()
        << QStringLiteral("worker ready name=%1 firstValidation=%2s periodicCheck=%3s cacheFresh=%4h")
               .arg(util::logValue(m_playlist.name), QString::number(m_timings.firstCheckMs / 1000),
                    QString::number(m_timings.periodicMs / 1000), QString::number(m_config.refreshHours));
    if (firstValidation) {
        qCDebug(lcEpg).noquote()
            << QStringLiteral("first validation timer armed delay=%1s").arg(m_timings.firstCheckMs / 1000);
        // The check runs firstCheckMs from now. The periodic timer's first tick comes only after a
        // full periodicMs.
        m_debounceTimer->start();
    } else {
        qCDebug(lcEpg).noquote() << QStringLiteral("worker recycled skipping initial validation");
    }
    m_periodicTimer->start();
}

void EpgManager::onDebounceFired()
{
    qCDebug(lcEpg).noquote() << QStringLiteral("debounce elapsed running first validation name=%1")
                                    .arg(util::logValue(m_playlist.name));
    refreshIfNeeded();
}

void EpgManager::onPeriodicTick()
{
    // Goes out on each tick, even during a fetch. The members are tested after it, since a
    // directly connected slot may have detached the playlist or started a refresh.
    emit periodicTick();
    if (m_attached && !m_inFlight)
        refreshIfNeeded();
}

// Queues a cache check rather than a certain download: the worker receives the address, the
// signature and the allowed age and takes it from there. Without a worker the request is dropped,
// unlike in forceRefresh().
void EpgManager::refreshIfNeeded()
{
    // The attached test comes first because detach() leaves the old playlist and settings in
    // place, and they would still resolve to an address.
    const QString url = m_attached ? resolveEpgUrl() : QString();
    if (!m_attached || url.isEmpty()) {
        qCDebug(lcEpg).noquote() << QStringLiteral("refresh request ignored not attached or no source");
        return;
    }
    if (!m_config.enabled || !m_worker) {
        qCDebug(lcEpg).noquote() << QStringLiteral("refresh request ignored disabled or worker missing");
        return;
    }
    if (m_inFlight) {
        qCDebug(lcEpg).noquote() << QStringLiteral("refresh request ignored fetch already in flight");
        return;
    }
    // cancelInFlight() leaves the flag raised while the same worker lives on; without this reset
    // the next job would begin already cancelled.
    m_cancelFlag->store(false);
    const QString signature = sourceSignature();
    // Hours to seconds, widened to 64 bits before the multiplication: 24 hours give 86400.
    const qint64 lifetime = qint64(m_config.refreshHours) * 3600;
    // The internal address carries the playlist's username and password, so it is not logged as it
    // stands.
    if (logger::backendTraceEnabled()) {
        qCDebug(lcEpg).noquote() << QStringLiteral("checking cache freshness lifetime=%1s source=%2")
                                        .arg(QString::number(lifetime),
                                             util::logValue(logger::safeUrl(QUrl(url))));
    }
    // The method is looked up by name at run time. Renaming it or changing its argument types
    // still compiles, but the call then fails with no more than a Qt warning.
    QMetaObject::invokeMethod(m_worker, "checkAndFetch", Qt::QueuedConnection, Q_ARG(QString, url),
                              Q_ARG(QString, signature), Q_ARG(qint64, lifetime));
}

// The manual path: it passes no cache lifetime to the worker and starts one if none is running,
// but it still respects the disabled setting and a fetch in progress.
void EpgManager::forceRefresh()
{
    const QString url = m_attached ? resolveEpgUrl() : QString();
    if (!m_attached || url.isEmpty()) {
        qCDebug(lcEpg).noquote() << QStringLiteral("manual refresh ignored not attached or no source");
        return;
    }
    if (!m_config.enabled) {
        qCInfo(lcEpg).noquote() << QStringLiteral("manual refresh ignored disabled for this playlist");
        return;
    }
    if (!m_worker) {
        qCDebug(lcEpg).noquote() << QStringLiteral("manual refresh asked but worker missing bringing it up");
        // The new worker has its turn and its cleanup queued first, so the fetch requested below
        // runs after both.
        startWorkerLifecycle(false);
        if (!m_worker)
            return;
    }
    if (m_inFlight) {
        qCDebug(lcEpg).noquote() << QStringLiteral("manual refresh ignored another fetch in flight");
        return;
    }
    // The manual fetch takes the place of a pending first check, which would otherwise queue a
    // second job a moment later.
    if (m_debounceTimer)
        m_debounceTimer->stop();
    m_cancelFlag->store(false);
    qCInfo(lcEpg).noquote()
        << QStringLiteral("manual refresh requested name=%1").arg(util::logValue(m_playlist.name));
    QMetaObject::invokeMethod(m_worker, "forceFetch", Qt::QueuedConnection, Q_ARG(QString, url),
                              Q_ARG(QString, sourceSignature()));
}

void EpgManager::cancelInFlight()
{
    if (!m_attached || !m_worker)
        return;
    qCInfo(lcEpg).noquote()
        << QStringLiteral("cancelling in-flight operation name=%1").arg(util::logValue(m_playlist.name));
    // The flag reaches a job that is already running, whereas the queued call below is handled
    // only once that job has returned to the event loop. m_inFlight stays set until the worker
    // reports back.
    m_cancelFlag->store(true);
    QMetaObject::invokeMethod(m_worker, "cancelInFlight", Qt::QueuedConnection);
}

// Can be called repeatedly. Once the timers exist the early return no longer applies, and a second
// call passes through with null pointers and does no harm.
void EpgManager::stopWorkerLifecycle()
{
    if (!m_worker && !m_workerThread && !m_debounceTimer && !m_periodicTimer)
        return;
    qCDebug(lcEpg).noquote() << QStringLiteral("stopping worker name=%1 inFlight=%2")
                                    .arg(util::logValue(m_playlist.name), boolText(m_inFlight));
    if (m_debounceTimer)
        m_debounceTimer->stop();
    if (m_periodicTimer)
        m_periodicTimer->stop();
    // Raised before quit(), which merely ends the event loop: without the flag a long import would
    // run to its end before the thread could stop.
    if (m_cancelFlag)
        m_cancelFlag->store(true);
    if (m_worker && m_workerThread && m_workerThread->isRunning()) {
        qCDebug(lcEpg).noquote() << QStringLiteral("asking worker to shut down");
        // The import checks the cancel flag per batch and rolls back; its
        // thread then ends, shuts the worker down as it finishes and is
        // deleted on its own, so nothing here waits for it (the program's
        // end, which owns it from its start, does). What was queued behind
        // the import is dropped with the thread.
        core::retireThread(m_workerThread);
        m_workerThread->quit();
    } else {
        // Reached with a null pointer after an earlier stop, in which case the delete does
        // nothing.
        delete m_workerThread;
    }
    m_workerThread = nullptr;
    // Only the pointer is dropped; the worker is deleted through the finished connection made at
    // its start.
    m_worker = nullptr;
    ++m_lifecycle; // what the stopped worker still had queued is dropped
    // Gives up this side's reference. The callback passed to ownThread() holds another, so the
    // stopped import's flag stays raised.
    m_cancelFlag.reset();
    // The stopped worker's closing signal will be ignored, so nothing else would clear this, and
    // the next worker's refreshes would be refused.
    m_inFlight = false;
}

void EpgManager::recycleWorker()
{
    qCInfo(lcEpg).noquote() << QStringLiteral(
                                   "recycling worker name=%1 tearing down old thread and starting fresh")
                                   .arg(util::logValue(m_playlist.name));
    // A running job was given the old address, so the worker is replaced rather than redirected.
    stopWorkerLifecycle();
    if (!resolveEpgUrl().isEmpty()) {
        startWorkerLifecycle(false);
        qCInfo(lcEpg).noquote() << QStringLiteral("source changed validating cache immediately");
        // Queued behind the new worker's turn, so although it is requested at once it runs only
        // after the old worker has finished.
        refreshIfNeeded();
    } else {
        qCDebug(lcEpg).noquote() << QStringLiteral("no source after recycle worker stays down");
    }
}

void EpgManager::detach()
{
    if (!m_attached)
        return;
    qCDebug(lcEpg).noquote() << QStringLiteral("detaching name=%1").arg(util::logValue(m_playlist.name));
    stopWorkerLifecycle();
    // The playlist and its settings are kept, so reloadConfig() can still update them by publicId
    // while detached.
    m_attached = false;
}

void EpgManager::reloadConfig()
{
    if (m_playlist.publicId.isEmpty())
        return;
    // Copied before loading, since the choice below depends on how the old and new settings
    // differ.
    const guide::epg_config::Settings old = m_config;
    m_config = guide::epg_config::load(m_playlist.publicId);
    const bool urlChanged = old.url != m_config.url;
    qCDebug(lcEpg).noquote() << QStringLiteral("settings reloaded name=%1 enabled=%2 to %3 source=%4 to "
                                               "%5 urlChanged=%6 refresh=%7h to %8h")
                                    .arg(util::logValue(m_playlist.name), boolText(old.enabled),
                                         boolText(m_config.enabled), old.source, m_config.source,
                                         boolText(urlChanged), QString::number(old.refreshHours),
                                         QString::number(m_config.refreshHours));
    if (!m_attached) {
        qCDebug(lcEpg).noquote() << QStringLiteral("not attached settings stored in memory");
        return;
    }
    if (old.enabled && m_config.enabled) {
        // Compares the stored text, not the source it resolves to. Going from an empty setting to
        // "internal" recycles the worker even where both mean the same, and so does a new custom
        // address while the internal source is in use.
        if (old.source == m_config.source && !urlChanged) {
            // A new refresh interval needs no restart, because refreshIfNeeded() reads it from
            // m_config at each check and so applies it from the next one.
            if (old.refreshHours == m_config.refreshHours) {
                qCDebug(lcEpg).noquote()
                    << QStringLiteral("settings reload had no effect on worker lifecycle");
            } else {
                qCInfo(lcEpg).noquote()
                    << QStringLiteral("user changed cache freshness window name=%1 refresh=%2h to %3h")
                           .arg(util::logValue(m_playlist.name), QString::number(old.refreshHours),
                                QString::number(m_config.refreshHours));
            }
            return;
        }
        qCInfo(lcEpg).noquote()
            << QStringLiteral("user changed source name=%1 source=%2 to %3 urlChanged=%4 recycling worker")
                   .arg(util::logValue(m_playlist.name), old.source, m_config.source, boolText(urlChanged));
        recycleWorker();
    } else if (old.enabled && !m_config.enabled) {
        qCInfo(lcEpg).noquote() << QStringLiteral("user disabled fetching name=%1 stopping worker")
                                       .arg(util::logValue(m_playlist.name));
        // Also cancels a fetch in progress. The timers stop too, so periodicTick is no longer
        // emitted.
        stopWorkerLifecycle();
    } else if (!old.enabled && m_config.enabled) {
        qCInfo(lcEpg).noquote()
            << QStringLiteral("user enabled fetching name=%1").arg(util::logValue(m_playlist.name));
        // Enabling goes through the delayed first check, as start() does, whereas a changed source
        // is checked at once.
        if (!resolveEpgUrl().isEmpty())
            startWorkerLifecycle(true);
        else
            qCInfo(lcEpg).noquote() << QStringLiteral("no source configured yet worker stays down");
    } else {
        qCDebug(lcEpg).noquote() << QStringLiteral("settings reload had no effect on worker lifecycle");
    }
}

} // namespace guide
