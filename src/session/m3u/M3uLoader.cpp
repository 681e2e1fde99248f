#include "session/m3u/M3uLoader.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/net/DownloadGuard.h"
#include "core/net/HttpClient.h"
#include "core/net/HumanMessages.h"
#include "core/net/Profiles.h"
#include "core/net/http/NetFailure.h"
#include "core/util/Format.h"
#include "core/util/LogValue.h"
#include "session/load/FutureStep.h"
#include "session/m3u/M3uBody.h"
#include "session/m3u/M3uDownload.h"
#include "session/m3u/Parser.h"
#include "storage/PlaylistDb.h"
#include "storage/SqliteFailures.h"
#include "storage/SyncWorker.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace playlist {
namespace {

constexpr qint64 kReadBufferBytes = 1024 * 1024;

// A body that arrived whole, as the transfer marked its end, but cannot be
// read.
QString damagedBodyMessage()
{
    return QCoreApplication::translate("app::PlaylistSession",
                                       "The playlist download was cut short or is damaged.");
}

// The sentence of a connection lost inside the body: the one the Xtream sync
// says for the same cause.
QString connectionLostMessage()
{
    return net::http::sentenceFor(net::http::NetFailure::ConnectionLost);
}

// The body's announced length, or -1 without one. The body is taken in as
// sent (coded bodies are inflated here), so the length counts its bytes.
qint64 announcedLength(const QNetworkReply *reply)
{
    bool ok = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
    return ok ? length : -1;
}

} // namespace

M3uLoader::M3uLoader(QObject *parent)
    : QObject(parent)
{}

M3uLoader::~M3uLoader()
{
    reset();
}

template <typename Step> void M3uLoader::afterPause(quint64 generation, Step step)
{
    QTimer::singleShot(m_pauseMs, this, [this, generation, step = std::move(step)]() mutable {
        if (generation == m_generation)
            step();
    });
}

void M3uLoader::start(const QString &playlistUrl, const QString &publicId, const QString &name,
                      storage::PlaylistDb *db, storage::SyncWorker *worker)
{
    reset();
    m_url = playlistUrl;
    m_publicId = publicId;
    m_name = name;
    m_db = db;
    m_worker = worker;
    m_loadTimer.invalidate();
    downloadM3u();
}

void M3uLoader::reset()
{
    ++m_generation;
    m_body.reset();
    releaseFinishedReply();
    if (QNetworkReply *reply = m_reply.data()) {
        m_reply.clear();
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

void M3uLoader::downloadM3u()
{
    const QUrl url = m3u_download::downloadUrl(m_url);
    // A playlist comes over the network: a "file:" or "data:" URL would let a
    // stored or shared playlist read local files into the catalogue.
    if (!m3u_download::isNetworkUrl(url)) {
        qCWarning(lcPlaylists).noquote()
            << QStringLiteral("m3u download refused reason=scheme scheme=%1 name=%2")
                   .arg(util::logValue(url.scheme()), util::logValue(m_name));
        emit failed(QCoreApplication::translate("app::PlaylistSession", "This playlist URL is not valid."),
                    QStringLiteral("Only http and https playlist URLs can be loaded."));
        return;
    }
    qCInfo(lcPlaylists).noquote() << QStringLiteral("m3u downloading name=%1").arg(util::logValue(m_name));
    emit phaseTitleChanged(QCoreApplication::translate("app::PlaylistSession", "Downloading playlist"));
    emit progressIndeterminate(QString());
    m_loadTimer.start();

    net::HttpClient *client = net::HttpClient::instance();
    const net::Profile profile = net::profiles::xtream(m_publicId);
    const QNetworkRequest request = client->request(url, profile);
    // The client inflates a gzip (every member) or deflate body and ends one
    // cut before its framing's or its coding's end as a lost connection,
    // never as whole.
    QNetworkReply *reply = client->getBounded(request, profile.label);
    // The reader waits while the body is taken in, instead of piling a fast
    // server's bytes up in memory.
    reply->setReadBufferSize(kReadBufferBytes);
    m_reply = reply;
    m_body.reset();
    m_wireBytes = 0;
    m_guard = new net::DownloadGuard(reply, net::downloadLimits(net::DownloadKind::Playlist));
    // Taken as it arrives, in pieces of about a megabyte, so the parse can let
    // go of what it has read.
    connect(reply, &QNetworkReply::readyRead, this, [this, reply]() {
        if (m_reply == reply)
            receive(reply);
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (total < 1) {
            emit progressIndeterminate(fmt::formatBytes(received));
            return;
        }
        emit progressDeterminate(int(received / 1024), int(total / 1024),
                                 m3u_download::progressText(received, total));
    });
    const quint64 generation = m_generation;
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, generation]() { onDownloadFinished(reply, generation); });
}

void M3uLoader::receive(QNetworkReply *reply)
{
    if (!m_body) {
        // Whether the end of the body can be told from a cut: a length or
        // the chunked coding's last chunk.
        const bool endVerified = reply->header(QNetworkRequest::ContentLengthHeader).isValid() ||
                                 reply->rawHeader("Transfer-Encoding").toLower().contains("chunked");
        const QPointer<net::DownloadGuard> guard = m_guard;
        m_body = std::make_unique<M3uBody>(
            endVerified, [guard](qint64 bytes) { return guard && guard->countInflated(bytes); },
            net::downloadLimits(net::DownloadKind::Playlist).maxEntries);
    }
    if (m_body->failed() || (m_guard && m_guard->stopped())) {
        reply->skip(reply->bytesAvailable()); // the download is being stopped
        return;
    }
    afterFeed(m_body->feed(takeBytes(reply)));
}

QByteArray M3uLoader::takeBytes(QNetworkReply *reply)
{
    QByteArray bytes = reply->readAll();
    m_wireBytes += bytes.size();
    return bytes;
}

void M3uLoader::afterFeed(bool ok)
{
    if (!ok) {
        if (m_reply) {
            QMetaObject::invokeMethod(
                this,
                [reply = QPointer<QNetworkReply>(m_reply)]() {
                    if (reply && reply->isRunning())
                        reply->abort();
                },
                Qt::QueuedConnection);
        } else if (m_finishedReply) {
            // The download had ended: its failure is told here.
            failedDownload(m_finishedReply);
            releaseFinishedReply();
        }
        return;
    }
    if (m_reply && m_reply->bytesAvailable() > 0) {
        receive(m_reply);
    } else if (m_finishedReply) {
        completeDownload(m_generation);
    }
}

void M3uLoader::releaseFinishedReply()
{
    if (QNetworkReply *reply = m_finishedReply.data()) {
        m_finishedReply.clear();
        reply->deleteLater();
    }
}

bool M3uLoader::failedDownload(QNetworkReply *reply)
{
    QString message;
    QString technical;
    if (m_guard && m_guard->stopped()) {
        message = m_guard->message();
        technical = m_guard->reason();
    } else if (m_body && m_body->refused()) {
        message = m_body->error();
        technical = QStringLiteral("entries");
    } else if (m_body && m_body->failed()) {
        message = m_body->endedEarly() ? connectionLostMessage() : damagedBodyMessage();
        technical = m_body->error();
    } else if (reply && reply->error() != QNetworkReply::NoError) {
        message = human::replyMessage(reply);
        technical = m3u_download::technicalText(reply);
    } else if (const qint64 received = m_wireBytes + (reply ? reply->bytesAvailable() : 0);
               reply && announcedLength(reply) > received) {
        // The network layer may end a connection closed inside a body of a
        // known length as a normal reply: a part never passes for the whole.
        message = connectionLostMessage();
        technical = QStringLiteral("Connection closed after %1 of %2 bytes.")
                        .arg(received)
                        .arg(announcedLength(reply));
    } else {
        return false;
    }
    m_body.reset(); // an error page's or a cut body's bytes are of no use
    qCWarning(lcNetwork).noquote() << QStringLiteral("m3u download failed reason=%1 detail=%2")
                                          .arg(util::logValue(message), util::logValue(technical));
    emit failed(message, technical);
    return true;
}

void M3uLoader::onDownloadFinished(QNetworkReply *reply, quint64 generation)
{
    if (m_reply == reply)
        m_reply.clear();
    if (generation != m_generation) {
        reply->deleteLater();
        qCDebug(lcPlaylists).noquote()
            << QStringLiteral("m3u download finished ignoring reason=stale-generation");
        return;
    }
    if (failedDownload(reply)) {
        reply->deleteLater();
        return;
    }
    // The reply (and its guard) stays until the body has taken in its last
    // bytes.
    m_finishedReply = reply;
    receive(reply); // the last bytes; completes the download once taken in
}

void M3uLoader::completeDownload(quint64 generation)
{
    QNetworkReply *const reply = m_finishedReply.data();
    if (!m_body->finish() && failedDownload(reply)) {
        releaseFinishedReply();
        return;
    }
    releaseFinishedReply();
    if (m_body->droppedLongLines() > 0) {
        qCWarning(lcPlaylists).noquote() << QStringLiteral("m3u long lines dropped count=%1 max=%2 name=%3")
                                                .arg(m_body->droppedLongLines())
                                                .arg(M3uBody::kMaxLineBytes)
                                                .arg(util::logValue(m_name));
    }
    if (m_body->droppedIdleLines() > 0) {
        qCInfo(lcPlaylists).noquote() << QStringLiteral("m3u lines outside entries not kept count=%1 name=%2")
                                             .arg(m_body->droppedIdleLines())
                                             .arg(util::logValue(m_name));
    }
    const qint64 size = m_body->size();
    QList<QByteArray> body = m_body->takePieces();
    m_body.reset();
    if (size == 0) {
        qCWarning(lcNetwork).noquote() << QStringLiteral("m3u download failed reason=empty-response name=%1")
                                              .arg(util::logValue(m_name));
        emit failed(
            QCoreApplication::translate("app::PlaylistSession", "The server returned an empty playlist."),
            QString());
        return;
    }
    qCInfo(lcPlaylists).noquote() << QStringLiteral("m3u downloaded size=%1 name=%2")
                                         .arg(fmt::formatBytes(size), util::logValue(m_name));
    afterPause(generation, [this, body = std::move(body), generation]() mutable {
        parseM3uBody(std::move(body), generation);
    });
}

void M3uLoader::parseM3uBody(QList<QByteArray> body, quint64 generation)
{
    emit phaseTitleChanged(QCoreApplication::translate("app::PlaylistSession", "Parsing playlist"));
    m_parseBytes = 0;
    for (const QByteArray &piece : std::as_const(body))
        m_parseBytes += piece.size();
    emit progressIndeterminate(QCoreApplication::translate("app::PlaylistSession", "Parsing %1  \u00B7  0.0s")
                                   .arg(fmt::formatBytes(m_parseBytes)));
    emit parseStarted(m_parseBytes);
    if (m_worker && m_db)
        m_worker->attach(m_db->dbPath());

    // The job owns the only reference to the body and reads it line by line,
    // releasing each piece once read, instead of decoding the whole body into
    // one text first, which would hold the playlist twice more in memory.
    app::load::whenFinished(
        QtConcurrent::run(
            [pieces = std::move(body)]() mutable { return Parser::parseUtf8Chunks(std::move(pieces)); }),
        this, [this, generation](const QFuture<Playlist> &parsed) { onParsed(parsed.result(), generation); });
}

void M3uLoader::onParsed(const Playlist &result, quint64 generation)
{
    if (generation != m_generation)
        return;
    emit parseFinished();
    if (result.ok) {
        if (result.channels.isEmpty()) {
            qCWarning(lcPlaylists).noquote()
                << QStringLiteral("m3u parse produced no entries name=%1").arg(util::logValue(m_name));
            emit failed(QCoreApplication::translate("app::PlaylistSession",
                                                    "Playlist downloaded but contains no entries."),
                        QString());
            return;
        }
        afterPause(generation, [this, result, generation]() { importChannels(result, generation); });
        return;
    }
    qCCritical(lcPlaylists).noquote()
        << QStringLiteral("m3u parse failed reason=%1 name=%2")
               .arg(
                   util::logValue(result.error.isEmpty() ? QStringLiteral("invalid playlist") : result.error),
                   util::logValue(m_name));
    emit failed(result.error.isEmpty()
                    ? QCoreApplication::translate("app::PlaylistSession",
                                                  "This URL does not appear to be a valid M3U playlist.")
                    : result.error,
                QString());
}

void M3uLoader::importChannels(const Playlist &parsed, quint64 generation)
{
    if (!m_worker)
        return;
    app::load::whenFinished(
        m_worker->importM3uPlaylist(parsed.channels), this,
        [this, generation](const QFuture<storage::M3uImportResult> &imports) {
            if (imports.isCanceled() || imports.resultCount() == 0)
                return;
            if (generation != m_generation)
                return;
            const storage::M3uImportResult result = imports.result();
            if (!result.ok) {
                qCCritical(lcDatabase).noquote()
                    << QStringLiteral("m3u import failed name=%1").arg(util::logValue(m_name));
                reportImportFailure(generation);
                return;
            }
            emit imported(result);
            afterPause(generation, [this, generation]() { finishUp(generation); });
        });
}

void M3uLoader::reportImportFailure(quint64 generation)
{
    // What SQLite said on the writer's thread when the import failed.
    app::load::whenFinished(
        m_worker->runQueued<storage::SqliteFailure>([] { return storage::sqlite_failures::takeLast(); }),
        this, [this, generation](const QFuture<storage::SqliteFailure> &taken) {
            if (generation != m_generation)
                return;
            switch (taken.resultCount() > 0 ? taken.result() : storage::SqliteFailure::None) {
            case storage::SqliteFailure::DiskFull:
                emit failed(
                    QCoreApplication::translate("app::PlaylistSession",
                                                "Couldn't save the playlist to the cache: the disk is "
                                                "full. Free some space and try again."),
                    QString());
                return;
            case storage::SqliteFailure::CannotWrite:
                emit failed(
                    QCoreApplication::translate("app::PlaylistSession",
                                                "Couldn't save the playlist to the cache: the cache "
                                                "file cannot be written. Check that its folder can be "
                                                "written to."),
                    QString());
                return;
            default:
                emit failed(QCoreApplication::translate("app::PlaylistSession",
                                                        "Couldn't import the playlist. The cache file "
                                                        "may be locked or the disk may be full."),
                            QString());
            }
        });
}

void M3uLoader::finishUp(quint64 generation)
{
    emit phaseTitleChanged(QCoreApplication::translate("app::PlaylistSession", "Finishing up"));
    emit progressIndeterminate(QCoreApplication::translate("app::PlaylistSession", "Saving to local cache"));
    if (!m_worker)
        return;
    app::load::whenFinished(m_worker->markFullSync(), this, [this, generation](const QFuture<bool> &) {
        if (generation != m_generation || !m_worker)
            return;
        app::load::whenFinished(m_worker->releaseConnection(), this,
                                [this, generation](const QFuture<bool> &) {
                                    if (generation == m_generation)
                                        emit finished();
                                });
    });
}

} // namespace playlist
