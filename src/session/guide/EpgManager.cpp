#include "session/guide/EpgManager.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "session/guide/EpgWorker.h"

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
    detach();
}

EpgManager::SourceKind EpgManager::resolveSource() const
{
    QString s = config.source;
    if (s.isEmpty())
        s = playlist.apiSupport ? QStringLiteral("internal") : QStringLiteral("external");
    if (playlist.apiSupport && s == u"internal")
        return SourceKind::Internal;
    return config.url.isEmpty() ? SourceKind::None : SourceKind::External;
}

QString EpgManager::buildInternalEpgUrl() const
{
    const QUrl url(playlist.url, QUrl::TolerantMode);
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
    out.setQuery(q);
    return out.toString(QUrl::FullyEncoded);
}

QString EpgManager::resolveEpgUrl() const
{
    switch (resolveSource()) {
    case SourceKind::None:
        return QString();
    case SourceKind::External:
        return config.url;
    case SourceKind::Internal:
        break;
    }
    const QString url = buildInternalEpgUrl();
    if (url.isEmpty())
        qCWarning(lcEpg).noquote() << QStringLiteral(
            "epg source unavailable: playlist url has no credentials");
    return url;
}

QString EpgManager::sourceSignature() const
{
    switch (resolveSource()) {
    case SourceKind::Internal:
        return QStringLiteral("internal|");
    case SourceKind::External:
        return QStringLiteral("external|") + config.url;
    case SourceKind::None:
        break;
    }
    return QStringLiteral("none|");
}

bool EpgManager::hasEpgConfigured() const
{
    return !resolveEpgUrl().isEmpty();
}

QString EpgManager::providerEpgDisplayUrl() const
{
    return playlist.apiSupport ? buildInternalEpgUrl() : QString();
}

void EpgManager::attach(const ApiClient::Playlist &pl, const QString &path)
{
    if (attached) {
        qCDebug(lcEpg).noquote() << QStringLiteral("detaching previous playlist before attach");
        detach();
    }
    playlist = pl;
    guide::epg_config::Settings seed;
    seed.source = pl.apiSupport ? QStringLiteral("internal") : QStringLiteral("external");
    config = guide::epg_config::loadOrSeed(pl.publicId, seed);
    dbPath = path;
    attached = true;
    qCDebug(lcEpg).noquote()
        << QStringLiteral("attach name=\"%1\" enabled=%2 source=%3 customUrl=%4 refresh=%5h shift=%6h")
               .arg(playlist.name, boolText(config.enabled), config.source, boolText(!config.url.isEmpty()))
               .arg(config.refreshHours)
               .arg(config.shiftHours);
    qCDebug(lcEpg).noquote() << QStringLiteral("start deferred waiting for content sync");
}

void EpgManager::start()
{
    if (!attached) {
        qCDebug(lcEpg).noquote() << QStringLiteral("start ignored no playlist attached");
        return;
    }
    if (!config.enabled) {
        qCInfo(lcEpg).noquote()
            << QStringLiteral("disabled name=\"%1\" worker not started").arg(playlist.name);
        return;
    }
    if (resolveEpgUrl().isEmpty()) {
        qCInfo(lcEpg).noquote()
            << QStringLiteral("no source configured name=\"%1\" worker not started").arg(playlist.name);
        return;
    }
    startWorkerLifecycle(true);
}

void EpgManager::startWorkerLifecycle(bool firstValidation)
{
    if (worker) {
        qCDebug(lcEpg).noquote()
            << QStringLiteral("worker already running name=\"%1\" skipping startup").arg(playlist.name);
        return;
    }
    qCDebug(lcEpg).noquote() << QStringLiteral("starting worker name=\"%1\"").arg(playlist.name);
    cancelFlag = std::make_shared<std::atomic_bool>(false);

    workerThread = new QThread;
    workerThread->setObjectName(QStringLiteral("EpgWorker"));
    worker = new EpgWorker;
    worker->setDbPath(dbPath);
    worker->setPublicId(playlist.publicId);
    worker->setCancelFlag(cancelFlag);
    worker->moveToThread(workerThread);

    connect(workerThread, &QThread::finished, worker, &QObject::deleteLater);
    const quint64 life = ++m_lifecycle;
    connect(worker, &EpgWorker::started, this, [this, life]() {
        if (life != m_lifecycle)
            return;
        qCDebug(lcEpg).noquote() << QStringLiteral("fetch started");
        inFlight = true;
        emit started();
    });
    connect(worker, &EpgWorker::completed, this,
            [this, life](bool changed) {
                if (life != m_lifecycle)
                    return;
                inFlight = false;
                if (changed)
                    qCInfo(lcEpg).noquote()
                        << QStringLiteral("fetch complete name=\"%1\" updated=true").arg(playlist.name);
                else
                    qCDebug(lcEpg).noquote()
                        << QStringLiteral("fetch complete name=\"%1\" updated=false").arg(playlist.name);
                emit completed(changed);
            });
    connect(worker, &EpgWorker::failed, this,
            [this, life](const QString &message) {
                if (life != m_lifecycle)
                    return;
                inFlight = false;
                qCWarning(lcEpg).noquote()
                    << QStringLiteral("fetch failed name=\"%1\" error=\"%2\" retry on next periodic check")
                           .arg(playlist.name, message);
                emit failed(message);
            });
    connect(worker, &EpgWorker::canceled, this, [this, life]() {
        if (life != m_lifecycle)
            return;
        qCDebug(lcEpg).noquote() << QStringLiteral("fetch cancelled");
        inFlight = false;
        emit canceled();
    });
    connect(worker, &EpgWorker::progress, this, [this, life](qint64 received, qint64 total) {
        if (life == m_lifecycle)
            emit progress(received, total);
    });
    connect(worker, &EpgWorker::saveProgress, this, [this, life](int done, int total) {
        if (life == m_lifecycle)
            emit saveProgress(done, total);
    });

    workerThread->start(QThread::InheritPriority);
    qCDebug(lcEpg).noquote() << QStringLiteral("worker started cleaning leftover transaction");
    QMetaObject::invokeMethod(worker, "cleanIfDirty", Qt::QueuedConnection);

    if (!debounceTimer) {
        debounceTimer = new QTimer(this);
        debounceTimer->setSingleShot(true);
        connect(debounceTimer, &QTimer::timeout, this, &EpgManager::onDebounceFired);
    }
    debounceTimer->setInterval(m_timings.firstCheckMs);
    if (!periodicTimer) {
        periodicTimer = new QTimer(this);
        periodicTimer->setSingleShot(false);
        connect(periodicTimer, &QTimer::timeout, this, &EpgManager::onPeriodicTick);
    }
    periodicTimer->setInterval(m_timings.periodicMs);

    qCInfo(lcEpg).noquote()
        << QStringLiteral("worker ready name=\"%1\" firstValidation=%2s periodicCheck=%3s cacheFresh=%4h")
               .arg(playlist.name)
               .arg(m_timings.firstCheckMs / 1000)
               .arg(m_timings.periodicMs / 1000)
               .arg(config.refreshHours);
    if (firstValidation) {
        qCDebug(lcEpg).noquote()
            << QStringLiteral("first validation timer armed delay=%1s").arg(m_timings.firstCheckMs / 1000);
        debounceTimer->start();
    } else {
        qCDebug(lcEpg).noquote() << QStringLiteral("worker recycled skipping initial validation");
    }
    periodicTimer->start();
}

void EpgManager::onDebounceFired()
{
    qCDebug(lcEpg).noquote()
        << QStringLiteral("debounce elapsed running first validation name=\"%1\"").arg(playlist.name);
    refreshIfNeeded();
}

void EpgManager::onPeriodicTick()
{
    emit periodicTick();
    if (attached && !inFlight)
        refreshIfNeeded();
}

void EpgManager::refreshIfNeeded()
{
    const QString url = attached ? resolveEpgUrl() : QString();
    if (!attached || url.isEmpty()) {
        qCDebug(lcEpg).noquote() << QStringLiteral("refresh request ignored not attached or no source");
        return;
    }
    if (!config.enabled || !worker) {
        qCDebug(lcEpg).noquote() << QStringLiteral("refresh request ignored disabled or worker missing");
        return;
    }
    if (inFlight) {
        qCDebug(lcEpg).noquote() << QStringLiteral("refresh request ignored fetch already in flight");
        return;
    }
    cancelFlag->store(false);
    const QString signature = sourceSignature();
    const qint64 lifetime = qint64(config.refreshHours) * 3600;
    if (logger::backendTraceEnabled()) {
        qCDebug(lcEpg).noquote() << QStringLiteral("checking cache freshness lifetime=%1s source=\"%2\"")
                                        .arg(lifetime)
                                        .arg(logger::safeUrl(QUrl(url)));
    }
    QMetaObject::invokeMethod(worker, "checkAndFetch", Qt::QueuedConnection, Q_ARG(QString, url),
                              Q_ARG(QString, signature), Q_ARG(qint64, lifetime));
}

void EpgManager::forceRefresh()
{
    const QString url = attached ? resolveEpgUrl() : QString();
    if (!attached || url.isEmpty()) {
        qCDebug(lcEpg).noquote() << QStringLiteral("manual refresh ignored not attached or no source");
        return;
    }
    if (!config.enabled) {
        qCInfo(lcEpg).noquote() << QStringLiteral("manual refresh ignored disabled for this playlist");
        return;
    }
    if (!worker) {
        qCDebug(lcEpg).noquote() << QStringLiteral("manual refresh asked but worker missing bringing it up");
        startWorkerLifecycle(false);
        if (!worker)
            return;
    }
    if (inFlight) {
        qCDebug(lcEpg).noquote() << QStringLiteral("manual refresh ignored another fetch in flight");
        return;
    }
    if (debounceTimer)
        debounceTimer->stop();
    cancelFlag->store(false);
    qCInfo(lcEpg).noquote() << QStringLiteral("manual refresh requested name=\"%1\"").arg(playlist.name);
    QMetaObject::invokeMethod(worker, "forceFetch", Qt::QueuedConnection, Q_ARG(QString, url),
                              Q_ARG(QString, sourceSignature()));
}

void EpgManager::cancelInFlight()
{
    if (!attached || !worker)
        return;
    qCInfo(lcEpg).noquote()
        << QStringLiteral("cancelling in-flight operation name=\"%1\"").arg(playlist.name);
    cancelFlag->store(true);
    QMetaObject::invokeMethod(worker, "cancelInFlight", Qt::QueuedConnection);
}

void EpgManager::stopWorkerLifecycle()
{
    if (!worker && !workerThread && !debounceTimer && !periodicTimer)
        return;
    qCDebug(lcEpg).noquote()
        << QStringLiteral("stopping worker name=\"%1\" inFlight=%2").arg(playlist.name, boolText(inFlight));
    if (debounceTimer)
        debounceTimer->stop();
    if (periodicTimer)
        periodicTimer->stop();
    if (cancelFlag)
        cancelFlag->store(true);
    if (worker && workerThread && workerThread->isRunning()) {
        qCDebug(lcEpg).noquote() << QStringLiteral("asking worker to shut down waiting for thread");
        QMetaObject::invokeMethod(worker, "shutdown", Qt::BlockingQueuedConnection);
        workerThread->quit();
        workerThread->wait();
        qCDebug(lcEpg).noquote() << QStringLiteral("worker thread exited");
    }
    delete workerThread;
    workerThread = nullptr;
    worker = nullptr;
    ++m_lifecycle; // what the stopped worker still had queued is dropped
    cancelFlag.reset();
    inFlight = false;
}

void EpgManager::recycleWorker()
{
    qCInfo(lcEpg).noquote() << QStringLiteral(
                                   "recycling worker name=\"%1\" tearing down old thread and starting fresh")
                                   .arg(playlist.name);
    stopWorkerLifecycle();
    if (!resolveEpgUrl().isEmpty()) {
        startWorkerLifecycle(false);
        qCInfo(lcEpg).noquote() << QStringLiteral("source changed validating cache immediately");
        refreshIfNeeded();
    } else {
        qCDebug(lcEpg).noquote() << QStringLiteral("no source after recycle worker stays down");
    }
}

void EpgManager::detach()
{
    if (!attached)
        return;
    qCDebug(lcEpg).noquote() << QStringLiteral("detaching name=\"%1\"").arg(playlist.name);
    stopWorkerLifecycle();
    attached = false;
}

void EpgManager::reloadConfig()
{
    if (playlist.publicId.isEmpty())
        return;
    const guide::epg_config::Settings old = config;
    config = guide::epg_config::load(playlist.publicId);
    const bool urlChanged = old.url != config.url;
    qCDebug(lcEpg).noquote() << QStringLiteral("settings reloaded name=\"%1\" enabled=%2 to %3 source=%4 to "
                                               "%5 urlChanged=%6 refresh=%7h to %8h")
                                    .arg(playlist.name, boolText(old.enabled), boolText(config.enabled),
                                         old.source, config.source, boolText(urlChanged))
                                    .arg(old.refreshHours)
                                    .arg(config.refreshHours);
    if (!attached) {
        qCDebug(lcEpg).noquote() << QStringLiteral("not attached settings stored in memory");
        return;
    }
    if (old.enabled && config.enabled) {
        if (old.source == config.source && !urlChanged) {
            if (old.refreshHours == config.refreshHours) {
                qCDebug(lcEpg).noquote()
                    << QStringLiteral("settings reload had no effect on worker lifecycle");
            } else {
                qCInfo(lcEpg).noquote()
                    << QStringLiteral("user changed cache freshness window name=\"%1\" refresh=%2h to %3h")
                           .arg(playlist.name)
                           .arg(old.refreshHours)
                           .arg(config.refreshHours);
            }
            return;
        }
        qCInfo(lcEpg).noquote()
            << QStringLiteral(
                   "user changed source name=\"%1\" source=%2 to %3 urlChanged=%4 recycling worker")
                   .arg(playlist.name, old.source, config.source, boolText(urlChanged));
        recycleWorker();
    } else if (old.enabled && !config.enabled) {
        qCInfo(lcEpg).noquote()
            << QStringLiteral("user disabled fetching name=\"%1\" stopping worker").arg(playlist.name);
        stopWorkerLifecycle();
    } else if (!old.enabled && config.enabled) {
        qCInfo(lcEpg).noquote() << QStringLiteral("user enabled fetching name=\"%1\"").arg(playlist.name);
        if (!resolveEpgUrl().isEmpty())
            startWorkerLifecycle(true);
        else
            qCInfo(lcEpg).noquote() << QStringLiteral("no source configured yet worker stays down");
    } else {
        qCDebug(lcEpg).noquote() << QStringLiteral("settings reload had no effect on worker lifecycle");
    }
}

} // namespace guide
