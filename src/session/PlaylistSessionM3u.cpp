// The M3U load of a playlist session: one download of the whole playlist, a
// parse on the thread pool, an import by the sync worker in one transaction,
// then the full-sync stamp and the common end of a load. A pause separates
// the steps; every later step first checks that the load is still current.

#include "session/PlaylistSession.h"

#include "core/log/LogCategories.h"
#include "core/net/HttpClient.h"
#include "core/net/HumanMessages.h"
#include "core/net/Profiles.h"
#include "core/util/Format.h"
#include "session/load/FutureStep.h"
#include "session/m3u/M3uDownload.h"
#include "session/m3u/Parser.h"
#include "storage/SyncWorker.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtConcurrent/QtConcurrentRun>

namespace app {

void PlaylistSession::startM3uLoad()
{
    const quint64 loadGeneration = generation;
    switch (applyCacheDecision(false)) {
    case CacheOutcome::OfflineEmpty:
    case CacheOutcome::OfflineServed:
    case CacheOutcome::Fresh:
        return;
    case CacheOutcome::SilentLoad:
    case CacheOutcome::VisibleLoad:
        break;
    }
    if (isCurrent(loadGeneration))
        downloadM3u();
}

void PlaylistSession::downloadM3u()
{
    const QUrl url = playlist::m3u_download::downloadUrl(playlist.url);
    qCInfo(lcPlaylists).noquote() << QStringLiteral("m3u downloading name=\"%1\"").arg(playlist.name);
    Q_EMIT phaseTitleChanged(tr("Downloading playlist"));
    Q_EMIT progressIndeterminate(QString());
    loadTimer.start();

    net::HttpClient *http = net::HttpClient::instance();
    QNetworkReply *reply = http->manager()->get(http->request(url, net::profiles::xtream(playlist.publicId)));
    m3uReply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (total < 1) {
            Q_EMIT progressIndeterminate(fmt::formatBytes(received));
            return;
        }
        Q_EMIT progressDeterminate(static_cast<int>(received / 1024), static_cast<int>(total / 1024),
                                   playlist::m3u_download::progressText(received, total));
    });
    const quint64 loadGeneration = generation;
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, loadGeneration] { onM3uDownloadFinished(reply, loadGeneration); });
}

void PlaylistSession::onM3uDownloadFinished(QNetworkReply *reply, quint64 loadGeneration)
{
    if (reply == m3uReply)
        m3uReply = nullptr;
    reply->deleteLater();
    if (!isCurrent(loadGeneration)) {
        qCDebug(lcPlaylists).noquote()
            << QStringLiteral("m3u download finished ignoring reason=stale-generation");
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        const QString message = human::replyMessage(reply);
        const QString technical = playlist::m3u_download::technicalText(reply);
        qCWarning(lcNetwork).noquote()
            << QStringLiteral("m3u download failed reason=\"%1\" detail=\"%2\"").arg(message, technical);
        Q_EMIT failed(message, technical);
        return;
    }
    const QByteArray body = reply->readAll();
    if (body.isEmpty()) {
        qCWarning(lcNetwork).noquote()
            << QStringLiteral("m3u download failed reason=empty-response name=\"%1\"").arg(playlist.name);
        Q_EMIT failed(tr("The server returned an empty playlist."), QString());
        return;
    }
    qCInfo(lcPlaylists).noquote() << QStringLiteral("m3u downloaded size=%1 name=\"%2\"")
                                         .arg(fmt::formatBytes(body.size()), playlist.name);
    pauseThen([this, body, loadGeneration] { parseM3uBody(body, loadGeneration); });
}

void PlaylistSession::parseM3uBody(const QByteArray &body, quint64 loadGeneration)
{
    Q_EMIT phaseTitleChanged(tr("Parsing playlist"));
    parseBytes = body.size();
    Q_EMIT progressIndeterminate(tr("Parsing %1  \u00B7  0.0s").arg(fmt::formatBytes(parseBytes)));
    Q_EMIT parseStarted(parseBytes);
    if (!isCurrent(loadGeneration))
        return;
    syncWorker->attach(db->dbPath());

    QFuture<playlist::Playlist> parsed =
        QtConcurrent::run([body] { return playlist::Parser::parseString(QString::fromUtf8(body)); });
    load::whenFinished(parsed, this, [this, loadGeneration](QFuture<playlist::Playlist> done) {
        if (!isCurrent(loadGeneration) || done.resultCount() < 1)
            return;
        playlist::Playlist result = done.takeResult();
        Q_EMIT parseFinished();
        if (!isCurrent(loadGeneration))
            return;
        if (!result.ok) {
            qCCritical(lcPlaylists).noquote()
                << QStringLiteral("m3u parse failed reason=\"%1\" name=\"%2\"")
                       .arg(result.error.isEmpty() ? QStringLiteral("invalid playlist") : result.error,
                            playlist.name);
            Q_EMIT failed(result.error.isEmpty() ? tr("This URL does not appear to be a valid M3U playlist.")
                                                 : result.error,
                          QString());
            return;
        }
        if (result.channels.isEmpty()) {
            qCWarning(lcPlaylists).noquote()
                << QStringLiteral("m3u parse produced no entries name=\"%1\"").arg(playlist.name);
            Q_EMIT failed(tr("Playlist downloaded but contains no entries."), QString());
            return;
        }
        pauseThen([this, channels = std::move(result.channels), loadGeneration]() mutable {
            importM3u(std::move(channels), loadGeneration);
        });
    });
}

void PlaylistSession::importM3u(QList<playlist::Channel> channels, quint64 loadGeneration)
{
    load::whenFinished(syncWorker->importM3uPlaylist(std::move(channels)), this,
                       [this, loadGeneration](QFuture<storage::M3uImportResult> done) {
                           if (!isCurrent(loadGeneration) || done.resultCount() < 1)
                               return;
                           const storage::M3uImportResult result = done.result();
                           if (!result.ok) {
                               qCCritical(lcDatabase).noquote()
                                   << QStringLiteral("m3u import failed name=\"%1\"").arg(playlist.name);
                               Q_EMIT failed(
                                   tr("Couldn't import the playlist. The cache file may be locked or "
                                      "the disk may be full."),
                                   QString());
                               return;
                           }
                           diff.m3uChannels = result.channels;
                           diff.m3uCategories = result.categories;
                           pauseThen([this, loadGeneration] { finishM3uLoad(loadGeneration); });
                       });
}

void PlaylistSession::finishM3uLoad(quint64 loadGeneration)
{
    Q_EMIT phaseTitleChanged(tr("Finishing up"));
    Q_EMIT progressIndeterminate(tr("Saving to local cache"));
    load::whenFinished(syncWorker->markFullSync(), this, [this, loadGeneration](QFuture<bool>) {
        if (!isCurrent(loadGeneration))
            return;
        load::whenFinished(syncWorker->releaseConnection(), this, [this, loadGeneration](QFuture<bool>) {
            if (isCurrent(loadGeneration))
                emitFinishedSummary();
        });
    });
}

} // namespace app
