/*
 * Decides whether the cached guide is still good and, if not, downloads a new one and hands it
 * over for import. The decision rests on values in the guide database (status, last update, source
 * signature, wire size, digest), so it survives restarts. checkAndFetch and forceFetch lead either
 * to a HEAD probe or straight to a GET; a probe that can't show the size is unchanged ends in the
 * GET as well. One request runs at a time, held in m_reply. The GET marks the status "in_progress"
 * first, and the ways out of it put a settled status back.
 */
#include "session/guide/EpgWorker.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/net/DownloadGuard.h"
#include "core/net/HttpClient.h"
#include "core/net/HumanMessages.h"
#include "core/net/Profiles.h"
#include "core/net/ReplyError.h"
#include "core/util/LogValue.h"
#include "session/guide/GuideBodyFile.h"
#include "storage/Connection.h"
#include "storage/GuideStore.h"
#include "storage/SqliteFailures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSqlDatabase>
#include <QUrl>

#include <exception>

namespace guide {
namespace {

// These keys name state that outlives the process, so renaming one makes existing caches lose that
// value. A lost epg_status, for instance, reads as "no guide yet" and causes a full download.
const QString kStatus = QStringLiteral("epg_status");
const QString kHash = QStringLiteral("epg_content_hash");
const QString kLength = QStringLiteral("epg_content_length");
const QString kUpdated = QStringLiteral("epg_last_updated_at");
const QString kError = QStringLiteral("epg_last_error");
const QString kSignature = QStringLiteral("epg_source_signature");
// The status the cache had when the download in flight began, kept beside
// "in_progress" so that a start after a crash or kill can put it back.
const QString kStatusBeforeFetch = QStringLiteral("epg_status_before_fetch");

// The digest of the last document that was refused as unreadable, and why: the
// same document is not parsed again.
const QString kRejectedHash = QStringLiteral("epg_rejected_hash");
const QString kRejectedError = QStringLiteral("epg_rejected_error");
// Failed checks in a row and the time of the last one, for the back-off.
const QString kFailureCount = QStringLiteral("epg_failure_count");
const QString kLastFailedAt = QStringLiteral("epg_last_failed_at");

constexpr qint64 kReadBufferBytes = 1024 * 1024;

// The first retry after a failure waits a minute; each failure in a row
// doubles the wait, up to the refresh window.
constexpr qint64 kFirstRetrySecs = 60;

// The wait for a number of failures in a row. With a window of 300 seconds, 1, 2 and 3 failures
// give 60, 120 and 240; a fourth doubles to 480 and is cut to 300. The loop stops once the cap is
// reached, so a large stored count can't overflow the delay. A window shorter than a minute still
// waits a minute.
qint64 retryDelaySecs(qint64 failures, qint64 refreshIntervalSec)
{
    const qint64 cap = std::max(refreshIntervalSec, kFirstRetrySecs);
    qint64 delay = kFirstRetrySecs;
    for (qint64 i = 1; i < failures && delay < cap; ++i)
        delay *= 2;
    return std::min(delay, cap);
}

// Statuses that may be put back after an interrupted download. "in_progress" and an empty value
// are excluded, so restoring can never leave the cache marked as busy.
bool isSettledStatus(const QString &status)
{
    return status == u"complete" || status == u"failed" || status == u"none";
}

qint64 nowSecs()
{
    return QDateTime::currentSecsSinceEpoch();
}

// Error texts that Qt builds from the request URL carry the playlist's
// credentials; they are masked before they are logged, stored or shown.
QString maskedError(const QNetworkReply *reply)
{
    return net::maskedErrorString(reply);
}

// For the log; "none" means that no HTTP status was received, as when the connection itself
// failed.
QString statusText(const QNetworkReply *reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() ? QString::number(status.toInt()) : QStringLiteral("none");
}

} // namespace

EpgWorker::EpgWorker() = default;

// Does nothing after shutdown(), which has already cleared the connection name. Otherwise it must
// run on the thread that opened the connection, because Qt allows an SQL connection to be used
// only there.
EpgWorker::~EpgWorker()
{
    closeOnWorker();
}

// The flag is atomic and shared, so it can be set from another thread while this one is busy.
// Without a flag the work counts as not cancelled.
bool EpgWorker::isCanceled() const
{
    return m_cancelFlag && m_cancelFlag->load();
}

// Opens the connection lazily, on the thread that calls it, and reuses it while it is open on the
// same file. If the path has changed or the connection has dropped, the old one is closed before a
// new one is made.
bool EpgWorker::ensureOpenOnWorker()
{
    if (m_dbPath.isEmpty())
        return false;
    if (!m_connectionName.isEmpty() && QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, true);
        if (db.isOpen() && db.databaseName() == m_dbPath)
            return true;
        closeOnWorker();
    }
    // Qt keeps connection names process-wide, and adding a name again replaces the earlier
    // connection. The object's address keeps two workers on the same file apart.
    m_connectionName = QStringLiteral("%1_%2_%3")
                           .arg(QStringLiteral("iptv_epg_worker"), QFileInfo(m_dbPath).fileName())
                           .arg(quintptr(this));
    qCDebug(lcEpg).noquote()
        << QStringLiteral("opening local database path=%1").arg(util::logValue(m_dbPath));
    const storage::ConnectionOpenResult opened =
        storage::openConnection(m_connectionName, m_dbPath, storage::ConnectionRole::GuideWriter);
    if (!opened.ok) {
        if (opened.failedPragma.isEmpty())
            qCCritical(lcEpg).noquote() << QStringLiteral("open failed path=%1 error=%2")
                                               .arg(util::logValue(m_dbPath), util::logValue(opened.error));
        else
            qCWarning(lcEpg).noquote()
                << QStringLiteral("pragma failed pragma=%1 error=%2")
                       .arg(util::logValue(opened.failedPragma), util::logValue(opened.error));
        // An empty name means "not open" to closeOnWorker, finalizeFailure and
        // restoreStatusAfterAbort, so a failed open must not leave the name behind.
        m_connectionName.clear();
        return false;
    }
    m_store = std::make_unique<storage::GuideStore>(m_connectionName);
    // Gives the store the same cancel test as the downloads. The callback captures this, so the
    // store must not outlive the worker; closeOnWorker drops it.
    m_store->setStopCheck([this] { return isCanceled(); });
    qCDebug(lcEpg).noquote()
        << QStringLiteral("database open connection=%1").arg(util::logValue(m_connectionName));
    return true;
}

// Closes in a fixed order: the store goes first because it works on the connection, then the
// database is closed, then its name is removed. Calling it again is harmless, as the cleared name
// returns at once.
void EpgWorker::closeOnWorker()
{
    if (m_connectionName.isEmpty())
        return;
    qCDebug(lcEpg).noquote()
        << QStringLiteral("closing database connection=%1").arg(util::logValue(m_connectionName));
    if (m_store) {
        m_store->checkpointAndOptimize();
        m_store.reset();
    }
    {
        // This handle lives in a block of its own because removeDatabase expects no QSqlDatabase
        // copy of the connection to be alive; otherwise Qt warns that it is still in use. Passing
        // false avoids reopening a connection only to close it.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
}

// A failed read gives a null string, which callers can't tell from a missing value: they take it
// as no status, no signature or the number 0. The reason appears only in the log.
QString EpgWorker::readMetaValue(const QString &key)
{
    QString value;
    QString error = QStringLiteral("database not open");
    if (!m_store || !m_store->readMeta(key, &value, &error)) {
        qCWarning(lcEpg).noquote() << QStringLiteral("meta read failed key=%1 error=%2")
                                          .arg(util::logValue(key), util::logValue(error));
        return QString();
    }
    return value;
}

bool EpgWorker::writeMetaValue(const QString &key, const QString &value)
{
    QString error = QStringLiteral("database not open");
    if (!m_store || !m_store->writeMeta(key, value, &error)) {
        qCWarning(lcEpg).noquote() << QStringLiteral("meta write failed key=%1 error=%2")
                                          .arg(util::logValue(key), util::logValue(error));
        return false;
    }
    return true;
}

bool EpgWorker::writeStatusInProgress()
{
    return writeMetaValue(kStatus, QStringLiteral("in_progress"));
}

// Records that the cached guide still matches the server. Moving the update time starts a new
// refresh window although nothing was imported. Callers touch the signature and the failure record
// only when both writes succeed.
bool EpgWorker::writeStatusUnchanged(qint64 now)
{
    if (!writeMetaValue(kStatus, QStringLiteral("complete")))
        return false;
    return writeMetaValue(kUpdated, QString::number(now));
}

// The status goes first, and if it can't be written the rest is left alone. The last update time
// is not changed, since no guide was confirmed. A missing count reads as 0, so the first failure
// stores 1; checkAndFetch derives its wait from this count and the time beside it.
bool EpgWorker::finalizeFailure(const QString &message)
{
    if (m_connectionName.isEmpty())
        return false;
    if (!writeMetaValue(kStatus, QStringLiteral("failed")))
        return false;
    writeMetaValue(kError, message);
    const qint64 failures = readMetaValue(kFailureCount).toLongLong() + 1;
    writeMetaValue(kFailureCount, QString::number(failures));
    writeMetaValue(kLastFailedAt, QString::number(nowSecs()));
    return true;
}

// Emptied values read back as 0, which switches the back-off off. The refused document is
// forgotten too, so the same bytes would be parsed again if they came back later.
void EpgWorker::clearFailureRecord()
{
    for (const QString &key : {kFailureCount, kLastFailedAt, kRejectedHash, kRejectedError})
        writeMetaValue(key, QString());
}

// The digest has to be in the form hashHex returns, because handleDownloadedReply compares the two
// as text. The message is kept so that a later refusal can give the same reason without parsing.
void EpgWorker::rememberRejectedDocument(const QByteArray &hash, const QString &message)
{
    writeMetaValue(kRejectedHash, QString::fromLatin1(hash));
    writeMetaValue(kRejectedError, message);
}

// Undoes "in_progress" after a cancelled GET, using the status remembered in memory by
// startHttpFetch. A complete guide becomes "complete" again with its old update time, so its age
// still counts; a first download that was cancelled goes back to "none".
void EpgWorker::restoreStatusAfterAbort()
{
    if (m_connectionName.isEmpty())
        return;
    const QString previous = m_statusBeforeFetch;
    writeMetaValue(kStatus, isSettledStatus(previous) ? previous : QStringLiteral("none"));
}

// Repairs the status left by a run that ended during a fetch. It has to run before the first
// check: checkAndFetch starts no download for a status of "in_progress", so the guide would
// otherwise stay as it is until a manual refresh or a change of source.
void EpgWorker::cleanIfDirty()
{
    if (!ensureOpenOnWorker()) {
        qCCritical(lcEpg).noquote() << QStringLiteral("ensureOpen failed during startup cleanup");
        return;
    }
    const QString status = readMetaValue(kStatus);
    if (status != u"in_progress") {
        qCDebug(lcEpg).noquote()
            << QStringLiteral("startup cache state clean status=%1").arg(util::logValue(status));
        return;
    }
    // The previous run ended during a download, a parse or an import. The
    // import replaces the guide in one transaction, which SQLite has rolled
    // back: the stored guide is intact and keeps the status it had. A run
    // that left no record of it retries with a full download.
    const QString before = readMetaValue(kStatusBeforeFetch);
    // For example, a recorded "complete" comes back as "complete". With no usable record, a stored
    // digest shows that a guide was once imported, so "failed" makes the next check download
    // again, while a missing digest means there is nothing to keep.
    const QString restored = isSettledStatus(before)          ? before
                             : readMetaValue(kHash).isEmpty() ? QStringLiteral("none")
                                                              : QStringLiteral("failed");
    writeMetaValue(kStatus, restored);
    qCInfo(lcEpg).noquote() << QStringLiteral("fetch interrupted in previous session, guide kept status=%1")
                                   .arg(util::logValue(restored));
}

// Runs inside a transaction the caller has begun. On failure it has already rolled back, so the
// caller must simply return; on success the transaction is still open and the caller commits.
// failureFormat needs a %1 for the database's error text.
bool EpgWorker::discardGuideInTransaction(const QString &failureFormat)
{
    QString error;
    if (!m_store->deleteProgrammes(&error)) {
        qCCritical(lcEpg).noquote() << failureFormat.arg(util::logValue(error));
        m_store->rollback();
        return false;
    }
    // The digest and length describe the deleted guide. Were they kept, a new download or probe
    // that happened to match them would be reported as unchanged while the guide is empty.
    writeMetaValue(kStatus, QStringLiteral("none"));
    for (const QString &key : {kHash, kLength, kUpdated, kError, QStringLiteral("epg_programme_count"),
                               QStringLiteral("epg_channel_count"), QStringLiteral("epg_cut_at_total")})
        writeMetaValue(key, QString());
    clearFailureRecord();
    return true;
}

// Deleting the guide and storing the new signature share one transaction, so an interruption can't
// leave the old source's programmes under the new source's signature.
void EpgWorker::resetCacheForSourceChange(const QString &signature)
{
    QString error = QStringLiteral("database not open");
    if (!m_store || !m_store->begin(&error)) {
        qCCritical(lcEpg).noquote() << QStringLiteral(
                                           "transaction begin failed for stale cache discard error=%1")
                                           .arg(util::logValue(error));
        return;
    }
    if (!discardGuideInTransaction(QStringLiteral("clear failed on source change error=%1")))
        return;
    writeMetaValue(kSignature, signature);
    if (!m_store->commit())
        m_store->rollback();
    qCInfo(lcEpg).noquote() << QStringLiteral("stale cache discarded after source change");
}

// The periodic check. It looks at the source first, then at the status: no guide downloads at
// once, an expired one is probed, a failed one is retried after its wait, and a fresh one is left
// alone without any signal.
void EpgWorker::checkAndFetch(const QString &epgUrl, const QString &sourceSignature,
                              qint64 refreshIntervalSec)
{
    if (!ensureOpenOnWorker()) {
        qCCritical(lcEpg).noquote() << QStringLiteral("ensureOpen failed during freshness check");
        emit failed(tr("Could not open local cache."));
        return;
    }
    if (isCanceled()) {
        qCDebug(lcEpg).noquote() << QStringLiteral("freshness check aborted, cancel requested");
        return;
    }
    const QString status = readMetaValue(kStatus);
    bool numberOk = false;
    qint64 lastUpdated = readMetaValue(kUpdated).toLongLong(&numberOk, 10);
    // An unreadable time counts as 1970, which makes a complete guide look expired and so has it
    // checked again.
    if (!numberOk)
        lastUpdated = 0;
    const qint64 age = nowSecs() - lastUpdated;

    const bool isNone = status.isEmpty() || status == u"none";
    const bool isFailed = status == u"failed";
    const bool isComplete = status == u"complete";

    // A cache with no recorded signature is not treated as coming from another source, so it is
    // kept.
    const QString stored = readMetaValue(kSignature);
    if (!stored.isEmpty() && stored != sourceSignature) {
        qCInfo(lcEpg).noquote() << QStringLiteral(
            "source changed, discarding stale cache and downloading fresh");
        // The reset comes before the fetch so that the status remembered there is "none". No probe
        // is sent, because the old source's size says nothing about the new document.
        resetCacheForSourceChange(sourceSignature);
        startHttpFetch(epgUrl, sourceSignature);
        return;
    }
    const bool trace = logger::backendTraceEnabled();
    if (trace) {
        if (isNone) {
            qCDebug(lcEpg).noquote() << QStringLiteral(
                                            "examining cache, no previous fetch on record window=%1 s")
                                            .arg(refreshIntervalSec);
        } else {
            qCDebug(lcEpg).noquote() << QStringLiteral(
                                            "examining cache status=%1 lastUpdated=%2 s ago window=%3 s")
                                            .arg(util::logValue(status), QString::number(age),
                                                 QString::number(refreshIntervalSec));
        }
    }
    // Only a complete guide can expire. With a window of 86400 seconds, one updated 90000 seconds
    // ago is probed and one updated 80000 seconds ago is kept.
    const bool expired = isComplete && age >= refreshIntervalSec;
    // A status of "in_progress" also ends here, as it is neither empty, failed nor expired. A
    // check that arrives during a download therefore leaves it undisturbed.
    if (!isNone && !isFailed && !expired) {
        if (trace)
            qCDebug(lcEpg).noquote() << QStringLiteral("cache still fresh, no fetch this round");
        return;
    }
    if (isNone) {
        qCInfo(lcEpg).noquote() << QStringLiteral("no cached guide yet, downloading for the first time");
        startHttpFetch(epgUrl, sourceSignature);
    } else if (expired) {
        qCInfo(lcEpg).noquote() << QStringLiteral("cache window expired, validating with HEAD probe");
        startHttpHeadThenFetch(epgUrl, sourceSignature);
    } else {
        // A guide that keeps failing (a server that is down, a document that
        // is refused) is not fetched again at every check.
        const qint64 failures = readMetaValue(kFailureCount).toLongLong();
        const qint64 lastFailed = readMetaValue(kLastFailedAt).toLongLong();
        // With three failures and a long window the wait is 240 seconds; if the last failure was
        // 100 seconds ago, the check returns and logs 140 seconds to go. A failed status with a
        // count of 0, as cleanIfDirty can leave, is retried immediately.
        const qint64 wait = retryDelaySecs(failures, refreshIntervalSec);
        if (failures > 0 && nowSecs() - lastFailed < wait) {
            qCDebug(lcEpg).noquote() << QStringLiteral(
                                            "previous fetch failed, waiting before retry failures=%1 "
                                            "retryIn=%2 s")
                                            .arg(failures)
                                            .arg(wait - (nowSecs() - lastFailed));
            return;
        }
        qCInfo(lcEpg).noquote() << QStringLiteral("previous fetch failed, retrying with full download");
        startHttpFetch(epgUrl, sourceSignature);
    }
}

// The manual refresh ignores both the guide's age and the back-off, but still probes first, so an
// unchanged guide costs only a HEAD request. A changed source is handled as in checkAndFetch.
void EpgWorker::forceFetch(const QString &epgUrl, const QString &sourceSignature)
{
    if (!ensureOpenOnWorker()) {
        qCCritical(lcEpg).noquote() << QStringLiteral("ensureOpen failed during manual refresh");
        emit failed(tr("Could not open local cache."));
        return;
    }
    if (isCanceled()) {
        qCDebug(lcEpg).noquote() << QStringLiteral("manual refresh aborted, cancel requested");
        return;
    }
    const QString stored = readMetaValue(kSignature);
    if (!stored.isEmpty() && stored != sourceSignature) {
        qCInfo(lcEpg).noquote() << QStringLiteral(
            "manual refresh after source change, discarding stale cache and downloading fresh");
        resetCacheForSourceChange(sourceSignature);
        startHttpFetch(epgUrl, sourceSignature);
        return;
    }
    qCInfo(lcEpg).noquote() << QStringLiteral("manual refresh requested, running HEAD probe first");
    startHttpHeadThenFetch(epgUrl, sourceSignature);
}

// Accepts only http and https. A refusal is recorded and signalled here, so callers just return.
// They parse the text again in the same tolerant mode, which keeps the address that was checked
// and the one requested identical.
bool EpgWorker::usableUrl(const QString &text)
{
    const QUrl url(text, QUrl::TolerantMode);
    if (url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https"))
        return true;
    qCWarning(lcEpg).noquote() << QStringLiteral("invalid url url=%1").arg(logger::safeUrl(url));
    finalizeFailure(QStringLiteral("Invalid EPG URL."));
    emit failed(tr("Invalid EPG URL."));
    return false;
}

// Asks for the size alone to spare a download. The probe writes nothing to the cache, so the
// status stays settled while it runs.
void EpgWorker::startHttpHeadThenFetch(const QString &url, const QString &signature)
{
    if (url.isEmpty()) {
        qCDebug(lcEpg).noquote() << QStringLiteral("HEAD probe skipped, empty url");
        return;
    }
    if (m_reply) {
        qCDebug(lcEpg).noquote() << QStringLiteral("request already in flight, probe not sent");
        return;
    }
    bool numberOk = false;
    qint64 storedSize = readMetaValue(kLength).toLongLong(&numberOk, 10);
    if (!numberOk)
        storedSize = 0;
    // Without a size to compare, the answer couldn't spare the download, so the probe is skipped.
    if (storedSize < 1) {
        qCDebug(lcEpg).noquote() << QStringLiteral(
            "no stored content length, downloading directly without HEAD probe");
        startHttpFetch(url, signature);
        return;
    }
    if (!usableUrl(url))
        return;
    const QUrl target(url, QUrl::TolerantMode);
    qCInfo(lcEpg).noquote() << QStringLiteral("sending HEAD probe storedSize=%1 bytes").arg(storedSize);
    qCDebug(lcEpg).noquote() << QStringLiteral("HEAD target url=%1").arg(logger::safeUrl(target));

    // The client's HEAD: the same redirect rule, addresses and head bounds
    // as the download it may spare.
    net::HttpClient *client = net::HttpClient::instance();
    const net::Profile profile = net::profiles::epg(m_publicId);
    m_reply = client->headBounded(client->request(target, profile), profile.label);
    m_replyIsGet = false;
    connect(m_reply, &QNetworkReply::finished, this,
            [this, url, signature, storedSize]() { onHeadFinished(url, signature, storedSize); });
}

// Only a size equal to the stored one keeps the cached guide. An error, a missing or unusable
// length, or a different size all lead to the full download, so a server that doesn't support HEAD
// still works.
void EpgWorker::onHeadFinished(const QString &url, const QString &signature, qint64 storedSize)
{
    // m_reply must be cleared before the fallbacks below, since startHttpFetch returns without
    // doing anything while a request is registered.
    QNetworkReply *finished = std::exchange(m_reply, nullptr);
    if (!finished)
        return;
    finished->deleteLater();
    // There is no status to restore, because the probe never set "in_progress".
    if (isCanceled()) {
        qCInfo(lcEpg).noquote() << QStringLiteral("HEAD probe cancelled before response arrived");
        emit canceled();
        return;
    }
    if (finished->error() != QNetworkReply::NoError) {
        qCDebug(lcEpg).noquote() << QStringLiteral("HEAD probe failed error=%1 falling back to full download")
                                        .arg(util::logValue(maskedError(finished)));
        startHttpFetch(url, signature);
        return;
    }
    if (!finished->hasRawHeader("Content-Length")) {
        qCDebug(lcEpg).noquote() << QStringLiteral(
            "HEAD response missing Content-Length, falling back to full download");
        startHttpFetch(url, signature);
        return;
    }
    // Text that isn't a number parses as 0 and is caught by the test below, along with zero and
    // negative lengths.
    const qint64 remote = finished->rawHeader("Content-Length").trimmed().toLongLong();
    if (remote < 1) {
        qCDebug(lcEpg).noquote()
            << QStringLiteral(
                   "HEAD reported unusable Content-Length contentLength=%1 falling back to full download")
                   .arg(remote);
        startHttpFetch(url, signature);
        return;
    }
    // Both sides are sizes as transferred, not inflated: a guide sent as 2 MB of gzip is compared
    // as 2 MB, whatever its XML measures.
    if (remote == storedSize) {
        qCInfo(lcEpg).noquote()
            << QStringLiteral("remote size unchanged bytes=%1 keeping cached guide and refreshing timestamp")
                   .arg(remote);
        if (writeStatusUnchanged(nowSecs())) {
            writeMetaValue(kSignature, signature);
            writeMetaValue(kError, QString());
            clearFailureRecord();
        }
        emit completed(false);
        return;
    }
    qCInfo(lcEpg).noquote() << QStringLiteral(
                                   "remote size changed storedBytes=%1 remoteBytes=%2 downloading new file")
                                   .arg(storedSize)
                                   .arg(remote);
    startHttpFetch(url, signature);
}

// Starts the GET. The status is saved and "in_progress" is stored before the request goes out, so
// an interruption at any later point can be recognised at the next start and undone.
void EpgWorker::startHttpFetch(const QString &url, const QString &signature)
{
    if (url.isEmpty()) {
        qCDebug(lcEpg).noquote() << QStringLiteral("download skipped, empty url");
        return;
    }
    if (m_reply) {
        qCDebug(lcEpg).noquote() << QStringLiteral("request already in flight, download not started");
        return;
    }
    if (!usableUrl(url))
        return;
    // Has to be read before writeStatusInProgress overwrites it. It is kept twice: in memory for a
    // cancel or shutdown in this run, and in the database for cleanIfDirty in the next.
    m_statusBeforeFetch = readMetaValue(kStatus);
    // A failure SQLite reports from here on says why the cache took no write.
    storage::sqlite_failures::takeLast();
    writeMetaValue(kStatusBeforeFetch, m_statusBeforeFetch);
    // If even this small write fails, there is no point in downloading a guide that has to be
    // stored in the same database.
    if (!writeStatusInProgress()) {
        qCCritical(lcEpg).noquote() << QStringLiteral("could not flag cache in-progress, aborting fetch");
        emit failed(storageFailureText(tr("Could not update local cache.")));
        return;
    }
    const QUrl target(url, QUrl::TolerantMode);
    qCInfo(lcEpg).noquote() << QStringLiteral("downloading program guide");
    qCDebug(lcEpg).noquote() << QStringLiteral("GET url=%1").arg(logger::safeUrl(target));
    m_fetchStartedMs = QDateTime::currentMSecsSinceEpoch();
    emit started();

    net::HttpClient *client = net::HttpClient::instance();
    const net::Profile profile = net::profiles::epg(m_publicId);
    const QNetworkRequest request = client->request(target, profile);
    // The client asks for gzip and deflate and inflates every member as the
    // body comes, within the read buffer's bound; the document's own bound
    // is kept as the body is written out. The program's own reader: the read buffer's bound holds from the
    // first byte, and a body cut before its end never passes for a whole one.
    m_reply = client->getBounded(request, profile.label);
    // A bounded read buffer holds the reader back while the body is written
    // out, instead of piling a fast server's bytes up in memory.
    m_reply->setReadBufferSize(kReadBufferBytes);
    // Tells shutdown that an abandoned request had set "in_progress" and needs its status
    // restored.
    m_replyIsGet = true;
    // Clears what an earlier download left, so that its bytes and size can't be counted towards
    // this one.
    m_body.reset();
    m_wireBytes = 0;
    QNetworkReply *current = m_reply;
    const net::DownloadLimits limits = net::downloadLimits(net::DownloadKind::Guide);
    m_guard = new net::DownloadGuard(m_reply, limits);
    // Writes the body out as it arrives. The comparison with the captured reply drops signals from
    // a request that is no longer the current one. The file is created on the first bytes, so
    // handleDownloadedReply has to cope with there being none.
    connect(m_reply, &QNetworkReply::readyRead, this, [this, current, limits]() {
        if (m_reply != current)
            return;
        if (!m_body) {
            m_body = std::make_unique<GuideBodyFile>();
            m_body->setMaxDocumentBytes(limits.maxInflatedBytes);
        }
        // Once the download is being stopped, the remaining bytes are discarded rather than
        // written, which also keeps the bounded read buffer from staying full until the abort
        // takes effect.
        if (m_body->failed() || (m_guard && m_guard->stopped())) {
            current->skip(current->bytesAvailable()); // the download is being stopped
            return;
        }
        m_body->feed(current->readAll());
        if (m_body->failed()) {
            // Queued, as the guard does: the reply is not aborted inside its own signal.
            QMetaObject::invokeMethod(
                this,
                [current = QPointer<QNetworkReply>(current)]() {
                    if (current && current->isRunning())
                        current->abort();
                },
                Qt::QueuedConnection);
        }
    });
    // This also fires for errors and aborts, so success, failure and cancellation of a GET all end
    // in onDownloadFinished.
    connect(m_reply, &QNetworkReply::finished, this, [this, signature]() { onDownloadFinished(signature); });
    // The bytes as they came (coded or not): the size a HEAD probe's length
    // is later compared with.
    connect(m_reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64) { m_wireBytes = std::max(m_wireBytes, received); });
    connect(m_reply, &QNetworkReply::downloadProgress, this, &EpgWorker::progress);
}

// Takes the reply out of m_reply before handling it, so a second call finds nothing and a new
// request can start afterwards.
void EpgWorker::onDownloadFinished(const QString &signature)
{
    QNetworkReply *finished = std::exchange(m_reply, nullptr);
    if (!finished) {
        qCDebug(lcEpg).noquote() << QStringLiteral("download finished without active reply, nothing to do");
        return;
    }
    finished->deleteLater();
    // Qt doesn't support exceptions leaving a slot, so they are caught here. They are recorded as
    // a failure, which also replaces the "in_progress" status.
    try {
        handleDownloadedReply(finished, signature);
    } catch (const std::exception &e) {
        qCWarning(lcEpg).noquote() << QStringLiteral("unexpected error processing guide error=%1")
                                          .arg(fmt::sanitizeCredentials(QString::fromUtf8(e.what())));
        finalizeFailure(QStringLiteral("Could not process the program guide."));
        emit failed(tr("Could not process the program guide."));
    } catch (...) {
        qCWarning(lcEpg).noquote() << QStringLiteral("unknown error processing guide");
        finalizeFailure(QStringLiteral("Could not process the program guide."));
        emit failed(tr("Could not process the program guide."));
    }
    m_body.reset(); // removes the temporary file
}

// The order of the tests matters: cancellation, then a stopped download, then a network error,
// since the first two also end in an aborted reply. After that the body is completed, compared
// with the stored digests and, only if it is new, imported.
void EpgWorker::handleDownloadedReply(QNetworkReply *finished, const QString &signature)
{
    // Tested first because a cancelled request also reports an error, and counting that as a
    // failure would start the back-off.
    if (isCanceled()) {
        qCInfo(lcEpg).noquote() << QStringLiteral("download cancelled before it finished");
        restoreStatusAfterAbort();
        emit canceled();
        return;
    }
    // A download stopped at a limit, or whose body could not be kept, fails
    // with that reason rather than with the abort that ended it.
    QString stoppedBecause;
    if (m_guard && m_guard->stopped())
        stoppedBecause = m_guard->message();
    else if (m_body && m_body->failed())
        stoppedBecause = m_body->error();
    if (!stoppedBecause.isEmpty()) {
        qCWarning(lcEpg).noquote()
            << QStringLiteral("download stopped error=%1").arg(util::logValue(stoppedBecause));
        finalizeFailure(stoppedBecause);
        emit failed(stoppedBecause);
        return;
    }
    if (finished->error() != QNetworkReply::NoError) {
        // The person reads the cause's one sentence (or the status's); the
        // log keeps the client's own account of it.
        const QString message = human::replyMessage(finished);
        qCWarning(lcEpg).noquote() << QStringLiteral("download failed error=%1 status=%2")
                                          .arg(util::logValue(maskedError(finished)),
                                               util::logValue(statusText(finished)));
        finalizeFailure(message);
        emit failed(message);
        return;
    }
    // No bytes were announced before the end, so the file doesn't exist yet.
    if (!m_body) {
        m_body = std::make_unique<GuideBodyFile>();
        m_body->setMaxDocumentBytes(net::downloadLimits(net::DownloadKind::Guide).maxInflatedBytes);
    }
    // Picks up bytes that arrived after the last readyRead; without them the document would lack
    // its end.
    m_body->feed(finished->readAll());
    // The reply's own count is preferred; the body's count stands in when no progress was
    // reported. This value is stored as the length for later probes.
    const qint64 wireSize = m_wireBytes > 0 ? m_wireBytes : m_body->wireSize();
    qCInfo(lcEpg).noquote() << QStringLiteral("downloaded size=%1 KB elapsed=%2 ms")
                                   .arg(wireSize / 1024)
                                   .arg(QDateTime::currentMSecsSinceEpoch() - m_fetchStartedMs);
    if (wireSize == 0) {
        qCWarning(lcEpg).noquote() << QStringLiteral("server returned empty body");
        finalizeFailure(QStringLiteral("Empty EPG response."));
        emit failed(QStringLiteral("Empty EPG response."));
        return;
    }
    // Completes the body before its size, digest and contents are used below.
    const bool ok = m_body->finish();
    const bool gzipFile = m_body->coding() == GuideBodyFile::Coding::Gzip;
    if (gzipFile)
        qCInfo(lcEpg).noquote() << QStringLiteral("body gzip-compressed, decompressing before parsing");
    if (!ok) {
        const QString message = m_body->error();
        qCWarning(lcEpg).noquote() << (gzipFile ? QStringLiteral("gzip decompression failed error=%1")
                                                : QStringLiteral("guide body could not be stored error=%1"))
                                          .arg(util::logValue(message));
        finalizeFailure(message);
        emit failed(message);
        return;
    }
    if (gzipFile) {
        qCInfo(lcEpg).noquote() << QStringLiteral("gzip decompressed wireKB=%1 inflatedKB=%2")
                                       .arg(wireSize / 1024)
                                       .arg(m_body->documentSize() / 1024);
    }
    qCDebug(lcEpg).noquote() << QStringLiteral("hashing body to detect content changes");
    const QByteArray hash = m_body->hashHex();
    const QString storedHash = readMetaValue(kHash);
    // Equal digests mean the same document, even when its transferred size differs, so parsing and
    // the database import are skipped.
    if (!storedHash.isEmpty() && storedHash == QString::fromLatin1(hash)) {
        qCInfo(lcEpg).noquote() << QStringLiteral(
            "content hash matches cache, no parsing or db write needed");
        if (writeStatusUnchanged(nowSecs())) {
            writeMetaValue(kSignature, signature);
            // The document may now be compressed differently. Storing the new size lets the next
            // probe match, instead of causing another full download of the same guide.
            writeMetaValue(kLength, QString::number(wireSize));
            writeMetaValue(kError, QString());
            clearFailureRecord();
        }
        emit completed(false);
        return;
    }
    // A refused document still counts as a new failure each time it is met, so the waits between
    // retries keep growing until the server offers something else.
    if (readMetaValue(kRejectedHash) == QString::fromLatin1(hash)) {
        const QString reason = readMetaValue(kRejectedError);
        const QString message =
            reason.isEmpty() ? QStringLiteral("Program guide was refused before.") : reason;
        qCInfo(lcEpg).noquote() << QStringLiteral("content hash matches a refused guide, not parsed again");
        finalizeFailure(message);
        emit failed(message);
        return;
    }
    qCDebug(lcEpg).noquote() << QStringLiteral("content hash differs from cache, parsing new guide");
    // The last chance to stop before the stored guide is touched; hashing a large body may have
    // taken a while.
    if (isCanceled()) {
        restoreStatusAfterAbort();
        emit canceled();
        return;
    }
    if (finalizeReplaceTransaction(m_body->device(), m_body->documentSize(), hash, signature, wireSize))
        emit completed(true);
}

// Aborting makes the reply emit finished, and the handler for that request does the clean-up. The
// cancel flag must be set beforehand: without it the handler sees an ordinary network error, so a
// GET is recorded as failed and a probe falls back to a full download.
void EpgWorker::cancelInFlight()
{
    if (m_reply) {
        qCInfo(lcEpg).noquote() << QStringLiteral("aborting in-flight request");
        m_reply->abort();
        // m_reply may already be null here, since the finished handler can run inside abort(), so
        // it must not be used after that call.
        return;
    }
    qCDebug(lcEpg).noquote() << QStringLiteral("cancel requested but no request in flight, ignoring");
}

// Ends the worker without emitting a result. The connection is closed last because restoring the
// status still has to write to it.
void EpgWorker::shutdown()
{
    qCDebug(lcEpg).noquote() << QStringLiteral(
        "worker shutting down, aborting in-flight request and closing database");
    if (m_reply) {
        // Disconnecting before the abort keeps the finished signal from reaching the handlers,
        // which would otherwise emit results or even start a new download during shutdown. For a
        // probe no status is restored, as the remembered one could date from an earlier GET.
        QNetworkReply *abandoned = std::exchange(m_reply, nullptr);
        disconnect(abandoned, nullptr, this, nullptr);
        abandoned->abort();
        abandoned->deleteLater();
        // A GET abandoned half-way leaves the stored guide as it was: put its
        // status back instead of leaving "in_progress", which the next start
        // would take for a half-written guide and delete.
        if (m_replyIsGet)
            restoreStatusAfterAbort();
    }
    // Nothing can feed the body any more, because the reply was disconnected above.
    m_body.reset();
    closeOnWorker();
    qCDebug(lcEpg).noquote() << QStringLiteral("worker shutdown complete");
}

} // namespace guide
