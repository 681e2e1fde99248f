#pragma once

#include "backend/CloudPlaylist.h"
#include "core/config/EpgConfig.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QSemaphore;
class QThread;
class QTimer;

namespace guide {

class EpgWorker;

// Keeps the open playlist's programme guide up to date: decides where the
// guide comes from (the provider's XMLTV endpoint or a URL the user entered),
// runs the guide worker on a thread of its own, asks it to check the cache a
// while after start and then periodically, forwards manual refreshes and
// cancellations and re-emits the worker's results. GUI thread only.
class EpgManager : public QObject
{
    Q_OBJECT
public:
    enum class SourceKind : int { None = 0, Internal = 1, External = 2 };

    // Delays of the first check after start and of the periodic checks;
    // tests shorten them.
    struct Timings
    {
        int firstCheckMs = 20000;
        int periodicMs = 60000;
    };

    explicit EpgManager(QObject *parent = nullptr);
    ~EpgManager() override;

    void setTimings(const Timings &timings) { m_timings = timings; }

    void attach(const CloudPlaylist &playlist, const QString &dbPath);
    void start();
    void detach();
    void reloadConfig();
    void forceRefresh();
    void cancelInFlight();

    bool hasEpgConfigured() const;
    QString providerEpgDisplayUrl() const;
    SourceKind resolveSource() const;
    QString resolveEpgUrl() const;
    QString sourceSignature() const;
    QString buildInternalEpgUrl() const;
    bool isFetchInFlight() const { return m_inFlight; }
    bool isInFlight() const { return m_inFlight; }
    bool isAttached() const { return m_attached; }
    int epgShiftHours() const { return m_config.shiftHours; }

Q_SIGNALS:
    void started();
    void completed(bool contentChanged);
    void failed(const QString &errorMessage);
    void canceled();
    void progress(qint64 bytesReceived, qint64 bytesTotal);
    void saveProgress(int done, int total);
    void periodicTick();

private Q_SLOTS:
    void onDebounceFired();

private:
    void startWorkerLifecycle(bool firstValidation);
    void stopWorkerLifecycle();
    void recycleWorker();
    void refreshIfNeeded();
    void onPeriodicTick();

    CloudPlaylist m_playlist;
    guide::epg_config::Settings m_config;
    QString m_dbPath;
    QTimer *m_debounceTimer = nullptr;
    QTimer *m_periodicTimer = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancelFlag;
    QThread *m_workerThread = nullptr;
    // Held by one worker at a time, from its first event to its shutdown.
    std::shared_ptr<QSemaphore> m_workerTurn;
    EpgWorker *m_worker = nullptr;
    bool m_attached = false;
    bool m_inFlight = false;
    Timings m_timings;
    // Counts worker lifecycles; a signal of a worker that has been stopped
    // (still queued when it was shut down) carries an older count and is
    // ignored.
    quint64 m_lifecycle = 0;
};

} // namespace guide
