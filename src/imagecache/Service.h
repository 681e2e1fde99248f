#pragma once

#include "core/thread/ExitWork.h"
#include "imagecache/ArtworkDecode.h"
#include "imagecache/DecodeAllowance.h"
#include "imagecache/FailureMemory.h"
#include "imagecache/ImageJobs.h"
#include "imagecache/Kind.h"
#include "imagecache/LongDecodes.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <memory>

class QNetworkReply;

namespace net {
class DownloadGuard;
}

namespace imagecache {

// The process-wide loader of remote artwork (posters, thumbnails, backdrops,
// channel icons). A request names a URL and a Kind; it is answered from memory,
// from a disk cache of already scaled files, or from the network, and every
// outcome is reported by imageReady or imageFailed with the URL and the kind
// that was asked for.
//
// instance() is created on first use as a child of the application object and
// lives as long as it does. All bookkeeping, the memory cache and the signals
// live on the GUI thread; reading cache files, decoding with scaling and
// saving run on the service's own small thread pool (outside data never
// takes a thread that loaders on the global pool need), pruning the disk on
// the global pool; both report back through future watchers. When the
// program ends, decodes under way are asked to stop and the pool is waited
// for only within the shared exit bound (core/thread/ExitWork.h). Every download
// is held to the artwork limits (net::DownloadGuard) and its kind's size cap,
// so a body without end, or a server that drips, frees its slot. What keeps it consistent: a key is in at
// most one of pending, inFlight and diskBusy at a time, and fetch() never starts a second load of a key that
// is in any of them, so no two pool jobs ever write the same file.
//
// Downloads run in two lanes. Every download starts in the fast lane, whose
// slots and connections serve what was asked for last. One that has brought
// less than kSlowBytes a second after its answer began is moved to the slow
// lane: it starts again there, on connections of its own, so that servers
// that trickle (the same server as the next poster, or another) never hold
// the connections the next poster needs. When the slow lane is full it goes
// back to the queue as its oldest request. What it had received is thrown
// away: under kSlowBytes by construction.
//
// A request that failed is remembered (FailureMemory.h): asked for again,
// it is answered by imageFailed at once, with no download and no decode.
// Every decode runs a short first pass; a picture that needs more goes on
// only as its playlist's one long decode, within the playlist's allowance
// (DecodeAllowance.h), so crafted pictures never hold the pool from the
// posters beside them.
//
// Receivers connect before calling fetch(): a memory hit, and a remembered
// failure, is reported before fetch() returns. Call tryGet() first and
// fetch() only on a miss.
class Service : public QObject
{
    Q_OBJECT
public:
    // Settings read once at construction (INI store), in megabytes.
    static constexpr const char *kSettingsKey = "cache/image_ram_mb";
    static constexpr const char *kDiskSettingsKey = "cache/image_disk_mb";
    static constexpr int kDefaultRamMb = 256;
    static constexpr int kDefaultDiskMb = 2048;
    static constexpr int kMinRamMb = 64;
    // Downloads running at once in the fast lane; further requests wait, and
    // the one asked for last (the cell that came into view last) goes first.
    static constexpr int kMaxDownloads = 6;
    // Downloads running at once in the slow lane.
    static constexpr int kMaxSlowDownloads = 6;
    // A fast-lane download that has brought less than kSlowBytes kSlowAfterMs
    // after its answer began is slow. The bytes are what the artwork limits
    // ask for in each second on average, so a slow download is one those
    // limits will end unless it speeds up; the time a server takes to begin
    // answering is the transfer time-out's to judge.
    static constexpr int kSlowAfterMs = 1000;
    static constexpr qint64 kSlowBytes = 16 * 1024;

    // The program's one service, its files under the cache location + "/images".
    static Service *instance();

    // A service over its own root folder. The program uses instance(); tests
    // and benchmarks build their own over a private folder. Creates the kind
    // folders, reads both budgets and schedules a prune.
    explicit Service(const QString &rootDir, QObject *parent = nullptr);
    ~Service() override;

    // The image held in memory for the URL and kind, or a null image. Never
    // reads the disk or the network and emits nothing; a hit becomes the most
    // recently used entry.
    QImage tryGet(const QString &url, Kind kind) const;

    // Starts or joins the load of the URL as that kind; the outcome arrives as
    // imageReady or imageFailed. Empty URLs and schemes other than http and
    // https are ignored without a signal.
    void fetch(const QString &url, Kind kind);

    // The playlist whose request profile (User-Agent, time-out, certificate
    // policy) later downloads use; an empty text when no playlist is open. A
    // refused identifier clears it.
    void setActivePlaylist(const QString &publicId);
    QString activePlaylist() const { return m_activePlaylist; }

    // Drops every waiting download and aborts every running one; each aborted
    // URL is reported through imageFailed. Disk reads and decodes already
    // under way finish normally.
    void clearPending();

    // Drops the waiting download of one request that is no longer needed (its
    // cell scrolled out of view), so that what is visible now need not wait
    // for everything scrolled past. A download or disk read already running
    // goes on. No signal; true when a waiting request was dropped.
    bool dropWaiting(const QString &url, Kind kind);

    // Empties memory and disk, and forgets every failure.
    void clearAllImages();

    // RAM budget: max(mb, 64) MB; least recently used entries are evicted
    // until the cache fits.
    void setMaxRamMb(int mb);
    int maxRamMb() const;

    // Disk budget: max(mb, 0) MB, where 0 means never prune. Does not prune.
    void setMaxDiskMb(int mb);
    qint64 maxDiskBytes() const { return m_maxDiskBytes; }

    // Asks for a prune of the disk cache to its budget, on the thread pool.
    // Requests made while one runs are folded into one further run.
    void pruneDiskCache();
    void schedulePruneDiskCache();

    QString rootDir() const { return m_rootDir; }
    // Where the file of a request lives (whether or not it exists).
    QString diskPathFor(const QString &url, Kind kind) const;

    // Whether a prune is running or waiting to run again.
    bool isPruning() const { return m_pruneRunning.load(); }

    // Downloads running (in both lanes), in the slow lane, and waiting.
    int downloadsRunning() const { return int(m_inFlight.size()); }
    int slowDownloadsRunning() const { return int(m_slowLane.size()); }
    int downloadsWaiting() const { return int(m_pending.size()); }
    // Disk reads and decodes handed to the thread pool and not yet back.
    int poolJobsRunning() const { return int(m_diskBusy.size()); }
    // The pool that reads and decodes images.
    QThreadPool *decodePool() { return &m_decodePool; }
    // The CPU time each decode started from now on may spend
    // (kDecodeCpuSeconds unless set). A test that must see decodes still
    // running at a later event sets one longer than its wait for that event:
    // a thread cannot spend more CPU time than the time that passes, so no
    // decode ends at its budget before then. The first pass of each decode
    // (DecodeAllowance::kFirstPassCpuSeconds) stays as it is.
    void setDecodeCpuSeconds(double seconds) { m_decodeCpuSeconds = seconds; }

Q_SIGNALS:
    void imageReady(const QString &url, const QImage &image, imagecache::Kind kind);
    void imageFailed(const QString &url, imagecache::Kind kind);
    void activePlaylistChanged(const QString &publicId);
    // A prune (with any reruns folded into it) has finished.
    void pruneFinished();

private:
    struct Pending
    {
        QString url;
        Kind kind;
    };

    void createFolders();
    enum class Lane { Fast, Slow };

    void fetchNetwork(const QString &url, Kind kind);
    void startFetch(const QString &url, Kind kind, Lane lane);
    // A second after the answer began: a fast-lane download that brought
    // less than kSlowBytes moves to the slow lane or back to the queue.
    void judgeSpeed(QNetworkReply *reply, qint64 received, const QString &url, Kind kind);
    int fastDownloadsRunning() const { return int(m_inFlight.size() - m_slowLane.size()); }
    void onReplyFinished(QNetworkReply *reply, const net::DownloadGuard *guard, const QByteArray &received,
                         const QString &url, Kind kind);
    void onDiskRead(const QString &url, Kind kind, const QImage &image);
    void onDecoded(const QString &url, Kind kind, const jobs::Stored &stored);
    // Downloads finish faster than the pool decodes on a fast network; past
    // this many pool jobs further downloads wait, so that bodies waiting to be
    // decoded never pile up in memory nor hold up the global pool.
    bool poolBacklogFull() const;
    // Pool jobs run the newest first, as downloads do: the picture that
    // arrived last belongs to what is on screen now, and a backlog of slow
    // decodes queued before it does not hold it up.
    int nextJobPriority();
    void drainPending();
    void remember(const QString &key, const QImage &image);
    void runPruneAsync();
    void finishPruneAsync(qint64 usedAfter);
    // Counts a file just written; past the disk budget a prune is asked for,
    // so that the budget holds during the session and not only at start.
    void countWritten(qint64 bytes);
    void pruneIfOverBudget();

    std::atomic<bool> m_pruneRunning{false};
    std::atomic<bool> m_pruneRerun{false};
    QString m_rootDir;
    QString m_activePlaylist;
    qint64 m_maxDiskBytes = 0;
    // Bytes on disk as the last prune left them (-1 before the first one
    // ended), and bytes written since that prune started.
    qint64 m_diskUsed = -1;
    qint64 m_writtenSincePrune = 0;
    // Mutable: a lookup through tryGet() makes the entry the most recent.
    mutable QCache<QString, QImage> m_ram;
    QHash<QString, QPointer<QNetworkReply>> m_inFlight;
    // The keys of m_inFlight that run in the slow lane.
    QSet<QString> m_slowLane;
    QSet<QString> m_diskBusy;
    int m_jobPriority = 0;
    // Waiting requests, the newest last: drainPending() takes from the end.
    QList<Pending> m_pending;
    QSet<QString> m_queuedKeys;
    FailureMemory m_failures;
    // Set while clearPending() aborts the downloads: those are not failures
    // to remember.
    bool m_abortingAll = false;
    // Shared with the decode jobs, which may outlive the service.
    std::shared_ptr<DecodeAllowance> m_allowance = std::make_shared<DecodeAllowance>();
    // Set when the program ends or the service is destroyed: decodes under
    // way give up.
    std::shared_ptr<StopFlag> m_stopDecodes = std::make_shared<StopFlag>(false);
    double m_decodeCpuSeconds = kDecodeCpuSeconds;
    core::ExitWorkId m_exitWork = 0;
    // Widens the pool while decodes run long (uses the pool only once jobs run).
    LongDecodes m_longDecodes{&m_decodePool};
    // Last member: destroyed first, so its jobs end while the rest is alive.
    QThreadPool m_decodePool;
};

} // namespace imagecache
