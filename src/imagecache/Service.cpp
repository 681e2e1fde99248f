#include "imagecache/Service.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/net/DownloadGuard.h"
#include "core/net/HttpClient.h"
#include "core/net/Profiles.h"
#include "core/thread/ExitWork.h"
#include "core/util/LogValue.h"
#include "core/util/PublicId.h"
#include "imagecache/DiskPrune.h"
#include "imagecache/ImageJobs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QNetworkReply>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <QtConcurrent/qtconcurrenttask.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace imagecache {
namespace {

constexpr qint64 kMiB = 1024 * 1024;
// What the network thread may hold of one picture before this thread takes
// it in. Without a bound, a server that sends as fast as the network thread
// reads keeps that thread in its read loop: the other downloads wait past
// their time-out, and the bytes pile up before the size check hears of them.
constexpr qint64 kReadBufferBytes = 256 * 1024;

// Verbose per-request lines: only with the backend trace switched on and
// debug output of the network category enabled.
bool tracing()
{
    return logger::backendTraceEnabled() && lcNetwork().isDebugEnabled();
}

void trace(const QString &line)
{
    if (tracing())
        qCDebug(lcNetwork).noquote() << line;
}

QString logUrl(const QString &url)
{
    return logger::safeUrl(QUrl(url));
}

bool hasWebScheme(const QString &url)
{
    return url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// The text before the first ":" cut to 12 characters, for the log line of a
// refused URL; "(none)" when there is no scheme.
QString schemeForLog(const QString &url)
{
    const qsizetype colon = url.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return QStringLiteral("(none)");
    QString scheme = url.left(qMin<qsizetype>(colon, 12));
    for (QChar &c : scheme)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return scheme;
}

qsizetype imageCost(const QImage &image)
{
    return std::clamp<qsizetype>(image.sizeInBytes(), 1, std::numeric_limits<int>::max());
}

// Cache folders hold only our own files; nobody else needs to read them.
void makePrivate(const QString &path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString defaultRootDir()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Without a cache location there is no disk cache at all, rather than one
    // at the top of the file system.
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/images");
}

} // namespace

Service *Service::instance()
{
    static QPointer<Service> service;
    if (!service)
        service = new Service(defaultRootDir(), QCoreApplication::instance());
    return service;
}

Service::Service(const QString &rootDir, QObject *parent)
    : QObject(parent)
    , m_rootDir(rootDir)
{
    m_decodePool.setObjectName(QStringLiteral("imagecache-decode"));
    m_decodePool.setMaxThreadCount(qBound(2, QThread::idealThreadCount(), 4));
    // At the program's end the decodes under way are asked to stop and are
    // waited for within the bound every piece of background work shares.
    QThreadPool *pool = &m_decodePool;
    m_exitWork = core::addExitWork({[stop = m_stopDecodes] { stop->store(true); },
                                    [pool](int remainingMs) { return pool->waitForDone(remainingMs); }});
    createFolders();
    QSettings settings;
    setMaxRamMb(settings.value(QLatin1String(kSettingsKey), kDefaultRamMb).toInt());
    setMaxDiskMb(settings.value(QLatin1String(kDiskSettingsKey), kDefaultDiskMb).toInt());
    schedulePruneDiskCache();
}

Service::~Service()
{
    core::removeExitWork(m_exitWork);
    // Nobody is left to receive what the decodes under way would give: they
    // stop at their next progress point, so the pool's end waits for little.
    m_stopDecodes->store(true);
    // Downloads still running are dropped without a signal: nobody is left to
    // receive one.
    for (const QPointer<QNetworkReply> &reply : std::as_const(m_inFlight)) {
        if (!reply)
            continue;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void Service::createFolders()
{
    if (m_rootDir.isEmpty())
        return;
    for (Kind kind : kAllKinds) {
        const QString path = m_rootDir + QLatin1Char('/') + folderName(kind);
        if (!QDir().mkpath(path)) {
            qCWarning(lcNetwork).noquote()
                << QStringLiteral("mkpath failed path=%1").arg(util::logValue(path));
            continue;
        }
        makePrivate(path);
    }
    makePrivate(m_rootDir);
}

QString Service::diskPathFor(const QString &url, Kind kind) const
{
    return m_rootDir.isEmpty() ? QString() : diskPath(m_rootDir, url, kind);
}

QImage Service::tryGet(const QString &url, Kind kind) const
{
    if (url.isEmpty())
        return {};
    const QImage *hit = m_ram.object(cacheKey(url, kind));
    return hit ? *hit : QImage();
}

void Service::fetch(const QString &url, Kind kind)
{
    if (url.isEmpty())
        return;
    if (!hasWebScheme(url)) {
        if (tracing())
            trace(QStringLiteral("skipped reason=unsupported-scheme scheme=%1")
                      .arg(util::logValue(schemeForLog(url))));
        return;
    }
    const QString key = cacheKey(url, kind);

    if (const QImage *hit = m_ram.object(key)) {
        if (tracing())
            trace(QStringLiteral("ram hit url=%1").arg(logUrl(url)));
        const QImage image = *hit; // a receiver may change the cache
        Q_EMIT imageReady(url, image, kind);
        return;
    }

    if (m_inFlight.contains(key) || m_queuedKeys.contains(key) || m_diskBusy.contains(key)) {
        if (tracing())
            trace(QStringLiteral("in flight url=%1").arg(logUrl(url)));
        return;
    }

    if (m_failures.failed(key)) {
        if (tracing())
            trace(QStringLiteral("failed before url=%1").arg(logUrl(url)));
        Q_EMIT imageFailed(url, kind);
        return;
    }

    const QString path = diskPathFor(url, kind);
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        m_diskBusy.insert(key);
        auto *watcher = new QFutureWatcher<QImage>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, url, kind] {
            const QImage image = watcher->result();
            watcher->deleteLater();
            onDiskRead(url, kind, image);
        });
        watcher->setFuture(QtConcurrent::task(&jobs::readCacheFile)
                               .withArguments(path, kind)
                               .onThreadPool(m_decodePool)
                               .withPriority(nextJobPriority())
                               .spawn());
        return;
    }

    fetchNetwork(url, kind);
}

void Service::onDiskRead(const QString &url, Kind kind, const QImage &image)
{
    const QString key = cacheKey(url, kind);
    m_diskBusy.remove(key);
    if (image.isNull()) {
        // Unreadable or pruned meanwhile: the download overwrites the file.
        fetchNetwork(url, kind);
        drainPending();
        return;
    }
    drainPending();
    if (tracing())
        trace(QStringLiteral("disk hit url=%1").arg(logUrl(url)));
    remember(key, image);
    Q_EMIT imageReady(url, image, kind);
}

void Service::fetchNetwork(const QString &url, Kind kind)
{
    const QString key = cacheKey(url, kind);
    if (m_inFlight.contains(key) || m_queuedKeys.contains(key))
        return;
    if (fastDownloadsRunning() >= kMaxDownloads || poolBacklogFull()) {
        if (tracing())
            trace(QStringLiteral("queued reason=%1 url=%2")
                      .arg(fastDownloadsRunning() >= kMaxDownloads ? QLatin1String("concurrency-limit")
                                                                   : QLatin1String("decode-backlog"),
                           logUrl(url)));
        m_queuedKeys.insert(key);
        m_pending.append({url, kind});
        return;
    }
    startFetch(url, kind, Lane::Fast);
}

void Service::startFetch(const QString &url, Kind kind, Lane lane)
{
    if (tracing())
        trace(QStringLiteral("fetch started %1url=%2")
                  .arg(lane == Lane::Slow ? QLatin1String("lane=slow ") : QLatin1String(), logUrl(url)));
    net::HttpClient *client = net::HttpClient::instance();
    // The images profile of the open playlist carries its User-Agent, time-out
    // and certificate policy (checks stay on unless the playlist allows
    // invalid certificates).
    QNetworkRequest request = client->request(QUrl(url), net::profiles::images(m_activePlaylist));
    request.setRawHeader("Referer", QByteArray(""));
    // Both lanes read through the client on libcurl: a body cut short never
    // ends as whole (and is never decoded nor kept), and with no cap of
    // connections per server a slow lane never holds the fast one's.
    QNetworkReply *reply = client->getBounded(request, "images");
    reply->setReadBufferSize(kReadBufferBytes);
    const QString key = cacheKey(url, kind);
    m_inFlight.insert(key, reply);
    if (lane == Lane::Slow)
        m_slowLane.insert(key);
    // The artwork limits, capped lower still by what the kind may weigh.
    net::DownloadLimits limits = net::downloadLimits(net::DownloadKind::Artwork);
    for (qint64 *cap : {&limits.maxWireBytes, &limits.maxInflatedBytes})
        *cap = *cap > 0 ? qMin(*cap, maxDownloadBytes(kind)) : maxDownloadBytes(kind);
    auto *guard = new net::DownloadGuard(reply, limits);
    // The body is taken as it comes, so that bytes Qt inflated count too and
    // nothing past the cap is kept.
    auto body = std::make_shared<QByteArray>();
    auto received = std::make_shared<qint64>(0);
    connect(reply, &QNetworkReply::readyRead, this, [reply, guard, body, received] {
        const QByteArray chunk = reply->readAll();
        *received += chunk.size();
        if (!guard->stopped() && guard->countKept(chunk.size()))
            body->append(chunk);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, guard, body, url, kind] {
        // An aborted reply is closed and has nothing left to read.
        if (!guard->stopped() && reply->isOpen())
            body->append(reply->readAll());
        onReplyFinished(reply, guard, *body, url, kind);
    });
    if (lane == Lane::Fast) {
        // Its speed is judged once, a second after the answer began. The
        // timer is the reply's: a reply that ended takes it along.
        auto *judge = new QTimer(reply);
        judge->setSingleShot(true);
        judge->setInterval(kSlowAfterMs);
        connect(reply, &QNetworkReply::metaDataChanged, judge, qOverload<>(&QTimer::start),
                Qt::SingleShotConnection);
        connect(judge, &QTimer::timeout, this, [this, reply, guard, received, url, kind] {
            // A download its limits have stopped ends as a failure.
            if (guard->stopped())
                return;
            // What arrived and waits unread counts as well.
            judgeSpeed(reply, *received + reply->bytesAvailable(), url, kind);
        });
    }
}

void Service::judgeSpeed(QNetworkReply *reply, qint64 received, const QString &url, Kind kind)
{
    const QString key = cacheKey(url, kind);
    if (m_inFlight.value(key) != reply || m_slowLane.contains(key) || !reply->isRunning() ||
        received >= kSlowBytes)
        return;
    // The fast-lane download ends without a report: the request goes on in
    // the slow lane, or waits again.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    m_inFlight.remove(key);
    if (m_slowLane.size() < kMaxSlowDownloads) {
        if (tracing())
            trace(QStringLiteral("moved to slow lane received=%1 url=%2")
                      .arg(QString::number(received), logUrl(url)));
        startFetch(url, kind, Lane::Slow);
    } else {
        if (tracing())
            trace(QStringLiteral("queued reason=slow-lane-full url=%1").arg(logUrl(url)));
        m_queuedKeys.insert(key);
        m_pending.prepend({url, kind});
    }
    drainPending();
}

void Service::onReplyFinished(QNetworkReply *reply, const net::DownloadGuard *guard,
                              const QByteArray &received, const QString &url, Kind kind)
{
    const QString key = cacheKey(url, kind);
    m_inFlight.remove(key);
    m_slowLane.remove(key);
    reply->deleteLater();
    const bool failed = reply->error() != QNetworkReply::NoError || guard->stopped();
    const QByteArray body = failed ? QByteArray() : received;
    // The body's decode counts towards the pool backlog from here on. The
    // freed slot goes to the next waiting download before this result is
    // worked on.
    if (!failed)
        m_diskBusy.insert(key);
    drainPending();

    if (failed) {
        if (guard->stopped()) {
            qCWarning(lcNetwork).noquote()
                << QStringLiteral("fetch stopped url=%1 reason=%2").arg(logUrl(url), guard->reason());
            // A body larger than the kind allows comes as large again; a
            // time or rate limit is the network's or the server's moment.
            const bool tooLarge =
                guard->reason() == QLatin1String("size") || guard->reason() == QLatin1String("inflated");
            m_failures.remember(key, url,
                                tooLarge ? FailureMemory::Cause::Picture : FailureMemory::Cause::Download);
        } else {
            if (!m_abortingAll)
                m_failures.remember(key, url, FailureMemory::Cause::Download);
            // Qt prints the URL decoded: a credential with a blank or a quote
            // is only masked by replacing the URL's printed forms.
            qCWarning(lcNetwork).noquote()
                << QStringLiteral("fetch failed url=%1 error=%2")
                       .arg(logUrl(url),
                            util::logValue(fmt::maskRequestUrl(reply->errorString(), QUrl(url))));
        }
        Q_EMIT imageFailed(url, kind);
        return;
    }

    m_failures.downloadSucceeded(url);
    int decodeId = 0;
    std::shared_ptr<LongDecodes::Start> start = m_longDecodes.track(&decodeId);
    auto *watcher = new QFutureWatcher<jobs::Stored>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, url, kind, decodeId] {
        m_longDecodes.finished(decodeId);
        const jobs::Stored stored = watcher->result();
        watcher->deleteLater();
        countWritten(stored.fileBytes);
        onDecoded(url, kind, stored);
    });
    watcher->setFuture(
        QtConcurrent::task([start, body, path = diskPathFor(url, kind), kind,
                            stop = std::shared_ptr<const StopFlag>(m_stopDecodes),
                            cpuSeconds = m_decodeCpuSeconds, allowance = m_allowance,
                            playlist = m_activePlaylist] {
            start->mark();
            // A picture that needs more than the first pass goes on
            // only as its playlist's one long decode.
            bool wentOn = false;
            const DecodeBudget budget(stop.get(), cpuSeconds, DecodeAllowance::kFirstPassCpuSeconds, [&] {
                wentOn = allowance->tryGoOn(playlist);
                return wentOn;
            });
            jobs::Stored stored = jobs::decodeAndStore(body, path, kind, budget);
            if (wentOn)
                allowance->finished(playlist, budget.spentSeconds() - DecodeAllowance::kFirstPassCpuSeconds);
            return stored;
        })
            .onThreadPool(m_decodePool)
            .withPriority(nextJobPriority())
            .spawn());
}

void Service::countWritten(qint64 bytes)
{
    m_writtenSincePrune += qMax<qint64>(0, bytes);
    pruneIfOverBudget();
}

void Service::pruneIfOverBudget()
{
    // Before the first prune has measured the folder, that prune (or its
    // rerun) takes care of what is written meanwhile.
    // Only new files ask for a prune: files a prune could not delete must not
    // start another run.
    if (m_maxDiskBytes > 0 && m_diskUsed >= 0 && m_writtenSincePrune > 0 &&
        m_diskUsed + m_writtenSincePrune > m_maxDiskBytes)
        schedulePruneDiskCache();
}

void Service::onDecoded(const QString &url, Kind kind, const jobs::Stored &stored)
{
    const QString key = cacheKey(url, kind);
    const QImage &image = stored.image;
    m_diskBusy.remove(key);
    drainPending();
    if (image.isNull()) {
        if (stored.deferred) {
            qCWarning(lcNetwork).noquote()
                << QStringLiteral("decode deferred reason=long-decodes-taken url=%1").arg(logUrl(url));
            m_failures.remember(key, url, FailureMemory::Cause::Deferred);
        } else {
            qCWarning(lcNetwork).noquote() << QStringLiteral("decode failed url=%1").arg(logUrl(url));
            m_failures.remember(key, url, FailureMemory::Cause::Picture);
        }
        Q_EMIT imageFailed(url, kind);
        return;
    }
    remember(key, image);
    if (tracing())
        trace(QStringLiteral("fetched url=%1 size=%2x%3")
                  .arg(logUrl(url), QString::number(image.width()), QString::number(image.height())));
    Q_EMIT imageReady(url, image, kind);
}

int Service::nextJobPriority()
{
    m_jobPriority = m_jobPriority == std::numeric_limits<int>::max() ? 0 : m_jobPriority + 1;
    return m_jobPriority;
}

bool Service::poolBacklogFull() const
{
    const int limit = qMax(kMaxDownloads, 2 * m_decodePool.maxThreadCount());
    return m_diskBusy.size() >= limit;
}

void Service::drainPending()
{
    // The newest request first: what came into view last is what is on
    // screen now; what scrolled away meanwhile was dropped (dropWaiting).
    while (!m_pending.isEmpty() && fastDownloadsRunning() < kMaxDownloads && !poolBacklogFull()) {
        const Pending next = m_pending.takeLast();
        const QString key = cacheKey(next.url, next.kind);
        m_queuedKeys.remove(key);
        if (m_ram.contains(key) || m_inFlight.contains(key) || m_diskBusy.contains(key))
            continue;
        startFetch(next.url, next.kind, Lane::Fast);
    }
}

void Service::remember(const QString &key, const QImage &image)
{
    // An image dearer than the whole budget is refused by the cache; the
    // caller still delivers it.
    m_ram.insert(key, new QImage(image), imageCost(image));
}

void Service::setActivePlaylist(const QString &publicId)
{
    const QString next =
        util::acceptPublicId(publicId, "imagecache::setActivePlaylist") ? publicId : QString();
    if (next == m_activePlaylist)
        return;
    m_activePlaylist = next;
    Q_EMIT activePlaylistChanged(m_activePlaylist);
}

void Service::clearPending()
{
    m_pending.clear();
    m_queuedKeys.clear();
    // Each abort runs the reply handler, which reports the URL as failed
    // (and does not remember it: nothing failed but the wish for it).
    const QList<QPointer<QNetworkReply>> running = m_inFlight.values();
    m_abortingAll = true;
    for (const QPointer<QNetworkReply> &reply : running)
        if (reply)
            reply->abort();
    m_abortingAll = false;
}

bool Service::dropWaiting(const QString &url, Kind kind)
{
    const QString key = cacheKey(url, kind);
    if (!m_queuedKeys.remove(key))
        return false;
    m_pending.removeIf([&](const Pending &p) { return p.kind == kind && p.url == url; });
    return true;
}

void Service::clearAllImages()
{
    clearPending();
    m_ram.clear();
    m_failures.clear();
    if (!m_rootDir.isEmpty())
        QDir(m_rootDir).removeRecursively();
    createFolders();
    qCInfo(lcNetwork).noquote() << QStringLiteral("cleared image cache");
}

void Service::setMaxRamMb(int mb)
{
    m_ram.setMaxCost(qMax(mb, kMinRamMb) * kMiB);
}

int Service::maxRamMb() const
{
    return int(m_ram.maxCost() / kMiB);
}

void Service::setMaxDiskMb(int mb)
{
    m_maxDiskBytes = qMax(mb, 0) * kMiB;
}

void Service::pruneDiskCache()
{
    schedulePruneDiskCache();
}

void Service::schedulePruneDiskCache()
{
    // A budget of 0 MB means the disk cache is never pruned.
    if (m_rootDir.isEmpty() || m_maxDiskBytes <= 0)
        return;
    if (m_pruneRunning.load()) {
        m_pruneRerun.store(true);
        qCDebug(lcNetwork).noquote() << QStringLiteral("prune coalesced state=running");
        return;
    }
    m_pruneRunning.store(true);
    qCDebug(lcNetwork).noquote() << QStringLiteral("prune scheduled");
    runPruneAsync();
}

void Service::runPruneAsync()
{
    // The job works on copies and touches nothing of the service; the watcher
    // is the service's child, so a service destroyed meanwhile drops the
    // finish step while the job completes its deletions.
    // Files written from here on may be missed by this prune's listing: they
    // count on top of what it leaves.
    m_writtenSincePrune = 0;
    auto *watcher = new QFutureWatcher<PruneResult>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        finishPruneAsync(watcher->result().usedAfter);
    });
    watcher->setFuture(QtConcurrent::run(&pruneDiskCacheAt, m_rootDir, m_maxDiskBytes));
}

void Service::finishPruneAsync(qint64 usedAfter)
{
    m_diskUsed = usedAfter;
    if (m_pruneRerun.exchange(false)) {
        qCDebug(lcNetwork).noquote() << QStringLiteral("prune rerun reason=coalesced");
        runPruneAsync(); // with the values current now; still running
        return;
    }
    m_pruneRunning.store(false);
    Q_EMIT pruneFinished();
    // Written while the last run listed the folder and already past the budget.
    pruneIfOverBudget();
}

} // namespace imagecache
