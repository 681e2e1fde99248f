#pragma once

#include "backend/CloudPlaylist.h"
#include "session/streams/StreamKind.h"
#include "storage/ContentRecords.h"
#include "storage/DamagedFile.h"
#include "storage/PlaylistDb.h"
#include "storage/SqliteFailures.h"
#include "storage/SyncDiff.h"
#include "xtreamcodes/client/ApiResult.h"
#include "xtreamcodes/client/ApiResultTypes.h"
#include "xtreamcodes/records/GeneralInformation.h"
#include "xtreamcodes/urls/StreamUrl.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

class ApiClient;

namespace guide {
class EpgManager;
}
namespace playlist {
class M3uLoader;
}
namespace storage {
class SyncWorker;
namespace damaged_file {
class UseMark;
}
} // namespace storage
namespace xtreamcodes {
class Client;
}

namespace app {

// One opened playlist: checks that its database still belongs to it, decides
// from offline mode and the age of the cache whether to show the cache, to
// refresh it in the background or to load it visibly, runs the provider load
// or the M3U load, and builds the stream URLs of its rows. The playlist page
// owns one session for its whole life. GUI thread only.
//
// Every load is tagged with the generation it started in; open and reset
// raise it, so a step of an earlier load that still arrives (an answer, a
// store result, the end of a pause) does nothing.
class PlaylistSession : public QObject
{
    Q_OBJECT
public:
    // The waits of a load; tests replace them so that nothing sleeps.
    struct Timings
    {
        int pauseMs = 800;          // after every stored list (provider load) and M3U step
        int phaseTimeoutMs = 30000; // watchdog of each categories and items request
        // Runs a pause of the provider load: `step` after `ms`; empty: a
        // single-shot timer bound to the session. The M3U loader keeps its
        // own timers and takes pauseMs alone.
        std::function<void(int ms, std::function<void()> step)> schedulePause;
        // Milliseconds since the epoch; empty: the system clock.
        std::function<qint64()> clock;
        // A monotonic millisecond count that times a load for its summary;
        // empty: the session's QElapsedTimer.
        std::function<qint64()> loadClock;
        // Runs a pause of the catalogue store on its worker thread (between
        // the steps of an M3U import); empty: the worker sleeps.
        std::function<void(int ms)> storePause;
    };

    // Meta key present while a provider load has stored some kinds but not all.
    static const QString kSyncUnfinishedKey;

    explicit PlaylistSession(ApiClient *apiClient, QObject *parent = nullptr);
    ~PlaylistSession() override;

    void setTimings(const Timings &timings);

    void open(const CloudPlaylist &playlist, bool apiSupport);
    void reset();
    void setPrevalidatedSession(const xtreamcodes::GeneralInformation &info);

    // Stream URLs of the open playlist.
    iptv::stream_url::Endpoint resolvedEndpoint() const;
    QString buildStreamUrl(const storage::ContentRow &row, StreamKind kind) const;
    QStringList mediaOptions() const;
    // The playlist's media options followed by those the entry itself carries
    // (its User-Agent, Referer and other allowed request headers).
    QStringList mediaOptions(const storage::ContentRow &row) const;

    // What the pages read of the open playlist.
    const CloudPlaylist &currentPlaylist() const { return m_playlist; }
    storage::PlaylistDb *database() const { return m_db; }
    guide::EpgManager *epg() const { return m_epgManager; }
    xtreamcodes::Client *xtreamClient() const { return m_client; }
    bool isXtream() const { return m_isXtreamKind; }
    const xtreamcodes::GeneralInformation &accountInformation() const { return m_accountInfo; }

    void setClient(xtreamcodes::Client *newClient);
    void clearClient();
    void armPhaseTimeout();
    void cancelPhaseTimeout();

Q_SIGNALS:
    void loadStarted();
    void phaseTitleChanged(const QString &title);
    void progressIndeterminate(const QString &subtitle);
    void progressDeterminate(int current, int total, const QString &subtitle);
    void parseStarted(qint64 bytes);
    void parseFinished();
    void readyToBrowse();
    void syncStarting();
    void finished(const storage::PlaylistDb::ContentCountsByType &before,
                  const storage::PlaylistDb::ContentCountsByType &after, const storage::SyncContentDiff &diff,
                  qint64 elapsedMs, bool isXtreamKind, const QString &playlistName);
    void failed(const QString &message, const QString &technical);
    void silentSyncStarted();
    void silentSyncFinished(const storage::SyncContentDiff &diff);
    void syncProgress(const QString &phase, int current, int total);
    void workerPhaseChanged(const QString &title);
    void epgChanged(bool changed);
    // The playlist's file was damaged: it was set aside and the playlist is
    // loaded anew. The message says so to the person.
    void cacheRepaired(const QString &message);

private:
    enum class CacheOutcome { OfflineEmpty, OfflineServed, Fresh, SilentLoad, VisibleLoad };
    using Step = void (PlaylistSession::*)();

    qint64 nowMs() const;
    void startLoadTimer();
    qint64 loadElapsedMs() const; // 0 when no load timer ran
    QString playlistName() const;
    bool isCurrent(quint64 loadGeneration) const { return loadGeneration == m_generation; }
    // Runs a member step after the pause, unless the load went stale meanwhile.
    void pauseThen(Step next);
    void pauseThen(std::function<void()> step);
    CacheOutcome applyCacheDecision(bool xtream);
    // Applies the cache decision; true when the caller goes on with the load:
    // the decision asks for one and no receiver of its signals reset or
    // reopened the session meanwhile.
    bool cacheDecisionWantsLoad(bool xtream);

    // Provider load.
    void startXtreamLoad();
    void onServerInfoReady(bool authenticated);
    void runBulkXtreamSync();
    void syncLiveCategories();
    void syncVodCategories();
    void syncSeriesCategories();
    void runCategoriesPhase(QFuture<xtreamcodes::ApiResult<QList<xtreamcodes::Category>>> future,
                            const QString &type, const QString &label, Step next);
    // What an items phase stores and how its kind is counted in the database.
    struct ItemsKind
    {
        const char *action; // the request, for failure texts
        int storage::PlaylistDb::ContentCountsByType::*stored;
        storage::SyncTypeDiff storage::SyncContentDiff::*diff;
    };
    template <typename Item, typename Row, typename Keep, typename Convert, typename Store>
    void runItemsPhase(QFuture<xtreamcodes::ApiResult<QList<Item>>> future, Keep keep, Convert convert,
                       Store store, const ItemsKind &kind, const QString &failureLine,
                       const QString &failureMessage, Step next);
    // An answer that holds entries but no usable one would empty a kind the
    // cache holds: that is a failed answer, never an empty catalogue. Only an
    // explicit empty list may empty a kind. True when the load stopped here.
    bool refuseEmptyingAnswer(bool answerWasEmptyList, qsizetype usableRows, int storedRows,
                              const QString &action);
    void syncLiveItems();
    void syncVodItems();
    void syncSeriesItems();
    void handleSyncFailure(const std::exception &error);
    // What a failed request tells the person: the connection lost, the
    // server unreachable or unknown, or an error answer.
    QString requestFailureSentence(const std::exception &error) const;
    void syncFinish();
    void registerProviderBases();

    // M3U load: the loader downloads, parses and imports; the session decides and sums up.
    void startM3uLoad();

    void emitFinishedSummary();

    // Damaged file. Opens the playlist's database; a file found damaged (by
    // its header, by SQLite's quick check after a run that ended badly, or by
    // the reads of the open) is set aside and replaced by a new one into
    // which the person's rows are restored. `checked`: the verdict of the
    // check of every page, made beforehand off the window's thread; else the
    // cheap checks run here. SettingAside: the file is damaged and let go of;
    // it is set aside off the window's thread, then openSetAside() goes on.
    enum class CacheOpen { Opened, Failed, SettingAside };
    CacheOpen openCache(const std::optional<storage::damaged_file::Verdict> &checked);
    // Opens the new file that took the place of the one set aside (`outcome`)
    // and restores the person's rows into it; false when no file opens.
    bool openSetAside(storage::damaged_file::SetAsideOutcome outcome);
    // The open after its file was checked: the cache, then the load.
    void openChecked(const std::optional<storage::damaged_file::Verdict> &checked, bool xtream, QString kind);
    // The load, once the file is open; the failure's sentence when none opens.
    void openOpened(bool xtream, QString kind);
    void failOpen();
    // Lets go of the file: guide, writer and the interface's connection. The
    // returned future ends once the catalogue writer has closed its
    // connection; nothing here waits for it.
    QFuture<bool> releaseFile();
    // Restores what a repair owes the open file, and says so as a repair.
    void applyOwedRestore(const QString &path);
    // Some connection met a damaged file: checks this playlist's file, off
    // the GUI thread, and repairs it when it is the one.
    void onDamageReported();
    void repairDamagedCache(const QString &reason);
    // A store failed: says why, from what SQLite told the writer's thread.
    void reportStoreFailure(quint64 loadGeneration, const QString &line, const QString &lockedMessage);
    QString storeFailureSentence(storage::SqliteFailure failure, const QString &lockedMessage) const;

    ApiClient *m_apiClient = nullptr;
    storage::PlaylistDb *m_db = nullptr;
    storage::SyncWorker *m_syncWorker = nullptr;
    guide::EpgManager *m_epgManager = nullptr;
    xtreamcodes::Client *m_client = nullptr;
    playlist::M3uLoader *m_m3uLoader = nullptr;
    quint64 m_generation = 0;
    CloudPlaylist m_playlist;
    bool m_isXtreamKind = false;
    bool m_apiSupport = true;
    bool m_silent = false;
    // The file is marked as open by this run while the session holds it.
    std::unique_ptr<storage::damaged_file::UseMark> m_useMark;
    bool m_checkingDamage = false;
    quint64 m_damageReportsSeen = 0;
    bool m_repaired = false;       // the open set a damaged file aside, or restored what one owed
    bool m_repairBlocked = false;  // ... and could not keep the person's rows beside it
    bool m_rebuildBlocked = false; // ... kept them and moved it, but no new file could be made
    QFuture<bool> m_released;      // the catalogue writer's letting go of a damaged file
    storage::damaged_file::Restored m_kept;
    xtreamcodes::GeneralInformation m_accountInfo;
    qint64 m_accountInfoAtMs = 0;
    storage::PlaylistDb::ContentCountsByType m_countsBefore;
    storage::SyncContentDiff m_diff;
    QElapsedTimer m_loadTimer;
    qint64 m_loadStartedAtMs = 0; // reading of timings.loadClock when the load timer started
    QTimer *m_phaseTimer = nullptr;
    // The phase's answer has arrived: a time-out then is the reading's, not the server's.
    bool m_phaseAnswered = false;
    Timings m_timings;
};

} // namespace app
