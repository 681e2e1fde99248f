#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>

class QIODevice;
class QNetworkReply;
namespace net {
class DownloadGuard;
}

namespace storage {
class GuideStore;
}

namespace guide {

class GuideBodyFile;

// Keeps one playlist's programme guide in the playlist's database, on a thread
// of its own with a database connection of its own: decides whether the
// stored guide is fresh, probes the guide URL with HEAD, downloads the XMLTV
// document (inflated by the network client, or from a .gz file here),
// recognises an unchanged document by
// its SHA-256 digest and imports a changed one in one transaction.
//
// The guide manager reaches it only by queued invocations of its slots by name.
// A failed, cut or unreadable download never replaces the stored guide.
class EpgWorker : public QObject
{
    Q_OBJECT
public:
    EpgWorker();
    ~EpgWorker() override;

    void setDbPath(const QString &path) { m_dbPath = path; }
    void setPublicId(const QString &id) { m_publicId = id; }
    void setCancelFlag(std::shared_ptr<std::atomic_bool> flag) { m_cancelFlag = std::move(flag); }

Q_SIGNALS:
    void started();
    void completed(bool contentChanged);
    void failed(const QString &errorMessage);
    void canceled();
    void progress(qint64 bytesReceived, qint64 bytesTotal);
    void saveProgress(int done, int total);

public Q_SLOTS:
    void cleanIfDirty();
    void checkAndFetch(const QString &epgUrl, const QString &sourceSignature, qint64 refreshIntervalSec);
    void forceFetch(const QString &epgUrl, const QString &sourceSignature);
    void cancelInFlight();
    void shutdown();

private:
    bool ensureOpenOnWorker();
    void closeOnWorker();
    QString readMetaValue(const QString &key);
    bool writeMetaValue(const QString &key, const QString &value);
    // Inside the caller's transaction: deletes every programme and resets the
    // status and download keys. On a failed delete it logs `failureFormat`
    // (its %1 is the error), rolls back and returns false.
    bool discardGuideInTransaction(const QString &failureFormat);
    void resetCacheForSourceChange(const QString &signature);
    void startHttpHeadThenFetch(const QString &url, const QString &signature);
    void startHttpFetch(const QString &url, const QString &signature);
    void onHeadFinished(const QString &url, const QString &signature, qint64 storedSize);
    void onDownloadFinished(const QString &signature);
    void handleDownloadedReply(QNetworkReply *finished, const QString &signature);
    bool writeStatusInProgress();
    bool writeStatusUnchanged(qint64 nowSecs);
    // Records a failure: status "failed", its text, and one more failure in a
    // row for the back-off of the scheduled checks.
    bool finalizeFailure(const QString &message);
    // After a check that ended well: no failure in a row, no refused document.
    void clearFailureRecord();
    // A document refused as unreadable is remembered by its digest, so the
    // same document is not parsed again.
    void rememberRejectedDocument(const QByteArray &hash, const QString &message);
    // Parses the document and replaces the stored programmes and guide keys
    // in one transaction; records and signals every outcome but success.
    bool finalizeReplaceTransaction(QIODevice &document, qint64 documentSize, const QByteArray &hash,
                                    const QString &signature, qint64 contentLength);
    // After a cancelled or abandoned download: puts back the status the cache
    // had before the download began, so an intact guide is never taken for a
    // half-written one.
    void restoreStatusAfterAbort();
    // The sentence for a failed write of the guide, from what SQLite told
    // this thread; the given text when SQLite reported nothing telling.
    static QString storageFailureText(const QString &sqliteText);
    bool usableUrl(const QString &text);
    bool isCanceled() const;

    QString m_dbPath;
    QString m_publicId;
    QString m_connectionName;
    std::unique_ptr<storage::GuideStore> m_store; // the guide's statements on that connection
    QNetworkReply *m_reply = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancelFlag;
    qint64 m_fetchStartedMs = 0;
    qint64 m_wireBytes = 0; // body bytes of the download as they came, coded or not

    // The body of the GET in flight, streamed to a temporary file.
    std::unique_ptr<GuideBodyFile> m_body;
    QPointer<net::DownloadGuard> m_guard; // a child of the GET's reply
    bool m_replyIsGet = false;
    QString m_statusBeforeFetch;
};

} // namespace guide
