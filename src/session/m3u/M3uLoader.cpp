#include "session/m3u/M3uLoader.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/net/HttpClient.h"
#include "core/net/HumanMessages.h"
#include "core/net/Profiles.h"
#include "core/util/Format.h"
#include "session/load/FutureStep.h"
#include "session/m3u/M3uDownload.h"
#include "session/m3u/Parser.h"
#include "storage/PlaylistDb.h"
#include "storage/SyncWorker.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace playlist {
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
    m_body.clear();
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
            << QStringLiteral("m3u download refused reason=scheme scheme=\"%1\" name=\"%2\"")
                   .arg(url.scheme(), m_name);
        emit failed(QCoreApplication::translate("app::PlaylistSession", "This playlist URL is not valid."),
                    QStringLiteral("Only http and https playlist URLs can be loaded."));
        return;
    }
    qCInfo(lcPlaylists).noquote() << QStringLiteral("m3u downloading name=\"%1\"").arg(m_name);
    emit phaseTitleChanged(QCoreApplication::translate("app::PlaylistSession", "Downloading playlist"));
    emit progressIndeterminate(QString());
    m_loadTimer.start();

    net::HttpClient *client = net::HttpClient::instance();
    QNetworkReply *reply = client->manager()->get(client->request(url, net::profiles::xtream(m_publicId)));
    m_reply = reply;
    m_body.clear();
    // Taken as it arrives, in pieces of about a megabyte, so the parse can let
    // go of what it has read.
    connect(reply, &QNetworkReply::readyRead, this, [this, reply]() {
        if (m_reply == reply)
            appendBody(reply->readAll());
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

void M3uLoader::onDownloadFinished(QNetworkReply *reply, quint64 generation)
{
    if (m_reply == reply)
        m_reply.clear();
    reply->deleteLater();
    if (generation != m_generation) {
        qCDebug(lcPlaylists).noquote()
            << QStringLiteral("m3u download finished ignoring reason=stale-generation");
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        m_body.clear(); // an error page's bytes are of no use
        const QString message = human::replyMessage(reply);
        const QString technical = m3u_download::technicalText(reply);
        qCWarning(lcNetwork).noquote()
            << QStringLiteral("m3u download failed reason=\"%1\" detail=\"%2\"").arg(message, technical);
        emit failed(message, technical);
        return;
    }
    appendBody(reply->readAll());
    QList<QByteArray> body = std::exchange(m_body, {});
    qint64 size = 0;
    for (const QByteArray &piece : std::as_const(body))
        size += piece.size();
    if (size == 0) {
        qCWarning(lcNetwork).noquote()
            << QStringLiteral("m3u download failed reason=empty-response name=\"%1\"").arg(m_name);
        emit failed(
            QCoreApplication::translate("app::PlaylistSession", "The server returned an empty playlist."),
            QString());
        return;
    }
    qCInfo(lcPlaylists).noquote()
        << QStringLiteral("m3u downloaded size=%1 name=\"%2\"").arg(fmt::formatBytes(size), m_name);
    afterPause(generation, [this, body = std::move(body), generation]() mutable {
        parseM3uBody(std::move(body), generation);
    });
}

void M3uLoader::appendBody(const QByteArray &bytes)
{
    constexpr qsizetype kPiece = 1 << 20;
    if (bytes.isEmpty())
        return;
    if (m_body.isEmpty() || m_body.last().size() >= kPiece) {
        QByteArray piece;
        piece.reserve(std::max(kPiece, bytes.size()));
        m_body.append(piece);
    }
    m_body.last().append(bytes);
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
                << QStringLiteral("m3u parse produced no entries name=\"%1\"").arg(m_name);
            emit failed(QCoreApplication::translate("app::PlaylistSession",
                                                    "Playlist downloaded but contains no entries."),
                        QString());
            return;
        }
        afterPause(generation, [this, result, generation]() { importChannels(result, generation); });
        return;
    }
    qCCritical(lcPlaylists).noquote()
        << QStringLiteral("m3u parse failed reason=\"%1\" name=\"%2\"")
               .arg(result.error.isEmpty() ? QStringLiteral("invalid playlist") : result.error, m_name);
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
                    << QStringLiteral("m3u import failed name=\"%1\"").arg(m_name);
                emit failed(QCoreApplication::translate("app::PlaylistSession",
                                                        "Couldn't import the playlist. The cache file "
                                                        "may be locked or the disk may be full."),
                            QString());
                return;
            }
            emit imported(result);
            afterPause(generation, [this, generation]() { finishUp(generation); });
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
