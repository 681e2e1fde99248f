#pragma once

#include "storage/SyncResults.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QNetworkReply;

namespace net {
class DownloadGuard;
}

namespace storage {
class PlaylistDb;
class SyncWorker;
} // namespace storage

namespace playlist {

class M3uBody;
struct Playlist;

// The load of an M3U playlist for the playlist session: one download of the
// whole file, a parse on the global thread pool, the import by the sync
// worker, then the full-sync stamp and the release of the worker's
// connection, with a pause between the steps. Every deferred step compares
// the load's generation with the one it was started with, so a reset or a
// new start silently drops it. GUI thread only.
class M3uLoader : public QObject
{
    Q_OBJECT
public:
    explicit M3uLoader(QObject *parent = nullptr);
    ~M3uLoader() override;

    // The pause between the steps (800 ms); tests shorten it.
    void setPauseMs(int ms) { m_pauseMs = ms; }

    // Starts a load of the playlist's URL into the database through the worker.
    void start(const QString &playlistUrl, const QString &publicId, const QString &name,
               storage::PlaylistDb *db, storage::SyncWorker *worker);
    // Abandons the load: the download is aborted without a signal, later steps are dropped.
    void reset();

    bool isDownloading() const { return !m_reply.isNull(); }
    quint64 generation() const { return m_generation; }
    const QElapsedTimer &loadTimer() const { return m_loadTimer; }

Q_SIGNALS:
    void phaseTitleChanged(const QString &title);
    void progressIndeterminate(const QString &subtitle);
    void progressDeterminate(int current, int total, const QString &subtitle);
    void parseStarted(qint64 bytes);
    void parseFinished();
    void failed(const QString &message, const QString &technical);
    // The import committed; the session copies its changes into the load summary.
    void imported(const storage::M3uImportResult &result);
    // The cache is stamped as fully synced and the worker let go of the file.
    void finished();

private:
    void downloadM3u();
    void onDownloadFinished(QNetworkReply *reply, quint64 generation);
    void receive(QNetworkReply *reply);
    // Reads what the reply holds, counting it as received.
    QByteArray takeBytes(QNetworkReply *reply);
    // Goes on after the body took bytes in: a failure stops the download,
    // else the reply's further bytes or the download's completion follow.
    void afterFeed(bool ok);
    // The body has taken in the whole download: on to the parse.
    void completeDownload(quint64 generation);
    void releaseFinishedReply();
    // Ends the load with the download's failure; false when there was none.
    bool failedDownload(QNetworkReply *reply);
    // The body arrives in pieces of about a megabyte that the parse releases
    // one by one (see Parser::parseUtf8Chunks).
    void parseM3uBody(QList<QByteArray> body, quint64 generation);
    void onParsed(const Playlist &result, quint64 generation);
    void importChannels(const Playlist &parsed, quint64 generation);
    // Says why the import failed, from what SQLite told the writer's thread.
    void reportImportFailure(quint64 generation);
    void finishUp(quint64 generation);
    // Runs `step` after the pause when the load is still the same one.
    template <typename Step> void afterPause(quint64 generation, Step step);

    QString m_url;
    QString m_publicId;
    QString m_name;
    QPointer<storage::PlaylistDb> m_db;
    QPointer<storage::SyncWorker> m_worker;
    QPointer<QNetworkReply> m_reply;
    // A download that ended while the body still worked off its backlog.
    QPointer<QNetworkReply> m_finishedReply;
    std::unique_ptr<M3uBody> m_body;      // the download in flight
    QPointer<net::DownloadGuard> m_guard; // its limits; a child of the reply
    qint64 m_wireBytes = 0;               // the bytes taken from the reply, as sent
    quint64 m_generation = 0;
    qint64 m_parseBytes = 0;
    int m_pauseMs = 800;
    QElapsedTimer m_loadTimer;
};

} // namespace playlist
