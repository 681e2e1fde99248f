#include "backend/UpdateDownloader.h"

#include "core/util/LogValue.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/net/DownloadGuard.h"
#include "core/net/HttpClient.h"
#include "core/net/ReplyError.h"
#include "core/net/http/NetFailure.h"
#include "core/system/UrlOpener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QNetworkReply>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <openssl/evp.h>
#include <unistd.h>

namespace app {

namespace {

// The installer's arguments, each quoted and escaped as one log value.
QString installerArgsForLog(const QStringList &args)
{
    QStringList quoted;
    quoted.reserve(args.size());
    for (const QString &arg : args)
        quoted << util::logValue(arg);
    return quoted.join(QStringLiteral(", "));
}

} // namespace

UpdateDownloader::UpdateDownloader(QObject *parent)
    : QObject(parent)
{}

UpdateDownloader::~UpdateDownloader()
{
    abandon(false);
}

QString UpdateDownloader::downloadFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (base.isEmpty() || !QFileInfo(base).isDir()) {
        qCWarning(lcUpdate) << "no temporary folder for the download";
        return {};
    }
    const QString path = base + QStringLiteral("/LumivexPlayerUpdate");
    QDir().mkpath(path);
    // The temporary location may be shared with other users: use the folder
    // only when it is a real folder of ours that we could close to others.
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink() && info.ownerId() == ::getuid() &&
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return path;
    // Otherwise a fresh private folder (created 0700), one per run and location.
    static QHash<QString, QString> fallbacks;
    QString &fallback = fallbacks[base];
    if (fallback.isEmpty() || !QFileInfo(fallback).isDir()) {
        QTemporaryDir dir(base + QStringLiteral("/LumivexPlayerUpdate-XXXXXX"));
        dir.setAutoRemove(false);
        fallback = dir.isValid() ? dir.path() : QString();
    }
    qCWarning(lcUpdate).noquote()
        << QStringLiteral("download folder not private, using path=%1").arg(util::logValue(fallback));
    return fallback;
}

QString UpdateDownloader::fileNameFor(const QUrl &url)
{
    // Only the last segment, and never one that walks out of the folder.
    const QString name = QFileInfo(url.path(QUrl::FullyDecoded)).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QString::fromLatin1(kFallbackFileName);
    return name;
}

void UpdateDownloader::start(const QString &url, qint64 expectedSize, const QString &expectedSha256,
                             const QStringList &installerArgs)
{
    if (m_reply) {
        qCWarning(lcUpdate) << "download start ignored, already active";
        return;
    }
    m_expectedSize = expectedSize;
    m_expectedSha256 = expectedSha256.trimmed().toLower();
    m_installerArgs = installerArgs;
    m_writtenBytes = 0;
    m_cancelRequested = false;
    m_verified = false;
    m_hash.reset(EVP_MD_CTX_new());
    if (m_hash && EVP_DigestInit_ex(m_hash.get(), EVP_sha256(), nullptr) != 1)
        m_hash.reset();

    const QUrl source = QUrl::fromUserInput(url);
    const QString folder = downloadFolder();
    m_targetPath = folder + QLatin1Char('/') + fileNameFor(source);

    m_file = std::make_unique<QSaveFile>(m_targetPath);
    // Without a private folder nothing is written anywhere else.
    if (folder.isEmpty() || !m_file->open(QIODevice::WriteOnly)) {
        const QString error =
            folder.isEmpty() ? QStringLiteral("no private download folder") : m_file->errorString();
        m_file.reset();
        qCWarning(lcUpdate).noquote() << QStringLiteral("temp file open failed path=%1 error=%2")
                                             .arg(util::logValue(m_targetPath), util::logValue(error));
        emit failed(tr("Could not create the download file (%1).").arg(error));
        return;
    }
    qCInfo(lcUpdate).noquote() << QStringLiteral("download starting url=%1 expected=%2 path=%3")
                                      .arg(util::logValue(logger::safeUrl(source)),
                                           QString::number(m_expectedSize), util::logValue(m_targetPath));

    QNetworkRequest request(source);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(m_stallTimeoutMs);
    // Through the client on libcurl: a body cut short never ends as whole,
    // and every byte of framing counts against a bound.
    m_reply = net::HttpClient::instance()->getBounded(request, "update");
    // Keep the network layer from running ahead of hashing and writing: only
    // a bounded amount of the installer is ever held in memory.
    m_reply->setReadBufferSize(kReadBufferBytes);
    net::DownloadLimits limits = net::downloadLimits(net::DownloadKind::Update);
    if (m_expectedSize > 0) // bytes past the offered size are never taken in
        limits.maxWireBytes = std::min(limits.maxWireBytes, m_expectedSize);
    m_guard = new net::DownloadGuard(m_reply, limits);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateDownloader::onReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64) { emit progress(received, m_expectedSize); });
    connect(m_reply, &QNetworkReply::finished, this, &UpdateDownloader::onReplyFinished);
}

void UpdateDownloader::DigestFree::operator()(evp_md_ctx_st *context) const
{
    EVP_MD_CTX_free(context);
}

void UpdateDownloader::addToDigest(const QByteArray &bytes)
{
    if (m_hash && EVP_DigestUpdate(m_hash.get(), bytes.constData(), size_t(bytes.size())) != 1)
        m_hash.reset();
}

// The digest as 64 lower-case hexadecimal digits; empty when it could not be
// computed. Ends the digest.
QString UpdateDownloader::digestHex()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestSize = 0;
    if (!m_hash || EVP_DigestFinal_ex(m_hash.get(), digest, &digestSize) != 1)
        return {};
    m_hash.reset();
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), int(digestSize)).toHex());
}

void UpdateDownloader::onReadyRead()
{
    if (!m_reply || !m_file)
        return;
    const QByteArray chunk = m_reply->readAll();
    if (chunk.isEmpty())
        return;
    if (m_expectedSize > 0 && m_writtenBytes + chunk.size() > m_expectedSize) {
        // The server sends more than the offer said: stop here rather than
        // write on (an endless body would fill the disk).
        qCWarning(lcUpdate).noquote()
            << QStringLiteral("download larger than offered expected=%1").arg(m_expectedSize);
        abandon(false);
        emit failed(tr("The download is larger than announced (more than %1 bytes).").arg(m_expectedSize));
        return;
    }
    addToDigest(chunk);
    if (m_file->write(chunk) == chunk.size()) {
        m_writtenBytes += chunk.size();
        return;
    }
    const QString error = m_file->errorString();
    qCWarning(lcUpdate).noquote()
        << QStringLiteral("download write failed error=%1").arg(util::logValue(error));
    abandon(true);
    emit failed(tr("Could not write the download to disk (%1).").arg(error));
}

void UpdateDownloader::dropFile()
{
    if (!m_file)
        return;
    m_file->cancelWriting();
    m_file.reset();
}

void UpdateDownloader::fail(const QString &reason)
{
    dropFile();
    emit failed(reason);
}

void UpdateDownloader::onReplyFinished()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();

    if (m_cancelRequested) {
        qCInfo(lcUpdate) << "download cancelled";
        dropFile();
        return;
    }
    if (m_guard && m_guard->stopped() && m_guard->reason() != u"size") {
        qCWarning(lcUpdate).noquote() << QStringLiteral("download stopped reason=%1").arg(m_guard->reason());
        fail(m_guard->message());
        return;
    }
    // Bytes that arrived together with the end of the transfer.
    if (m_file && reply->bytesAvailable() > 0) {
        const QByteArray rest = reply->readAll();
        if (m_expectedSize > 0 && m_writtenBytes + rest.size() > m_expectedSize) {
            qCWarning(lcUpdate).noquote()
                << QStringLiteral("download larger than offered expected=%1").arg(m_expectedSize);
            fail(tr("The download is larger than announced (more than %1 bytes).").arg(m_expectedSize));
            return;
        }
        addToDigest(rest);
        if (m_file->write(rest) == rest.size())
            m_writtenBytes += rest.size();
    }
    if (m_guard && m_guard->stopped()) {
        // Past the offered size, as received before it was read.
        qCWarning(lcUpdate).noquote()
            << QStringLiteral("download larger than offered expected=%1").arg(m_expectedSize);
        fail(m_expectedSize > 0
                 ? tr("The download is larger than announced (more than %1 bytes).").arg(m_expectedSize)
                 : m_guard->message());
        return;
    }

    // A server that answered with another status says so in its own words:
    // Qt also marks 4xx/5xx answers as transfer errors, whose text would
    // hide the status behind the URL.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && status != 200) {
        qCWarning(lcUpdate).noquote() << QStringLiteral("download http error status=%1").arg(status);
        fail(tr("The download server responded with HTTP %1.").arg(status));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        const QString error = net::maskedErrorString(reply);
        const net::http::NetFailure failure = net::http::failureOf(reply);
        const bool stalled =
            failure == net::http::NetFailure::Stalled || failure == net::http::NetFailure::Deadline;
        if (stalled) {
            qCWarning(lcUpdate).noquote()
                << QStringLiteral("download stalled/timed out error=%1").arg(util::logValue(error));
        } else {
            qCWarning(lcUpdate).noquote()
                << QStringLiteral("download network error error=%1").arg(util::logValue(error));
        }
        fail(tr("The download failed (%1).").arg(error));
        return;
    }
    if (status != 200) {
        qCWarning(lcUpdate).noquote() << QStringLiteral("download http error status=%1").arg(status);
        fail(tr("The download server responded with HTTP %1.").arg(status));
        return;
    }

    emit verifying();
    if (m_writtenBytes != m_expectedSize) {
        qCWarning(lcUpdate).noquote() << QStringLiteral("download size mismatch got=%1 expected=%2")
                                             .arg(m_writtenBytes)
                                             .arg(m_expectedSize);
        fail(tr("The downloaded file is incomplete (%1 of %2 bytes).")
                 .arg(m_writtenBytes)
                 .arg(m_expectedSize));
        return;
    }
    const QString digest = digestHex();
    if (digest.isEmpty() || digest != m_expectedSha256) {
        qCCritical(lcUpdate).noquote() << QStringLiteral("download checksum mismatch got=%1 expected=%2")
                                              .arg(util::logValue(digest), util::logValue(m_expectedSha256));
        fail(tr("The downloaded file failed its integrity check."));
        return;
    }
    if (!m_file->commit()) {
        const QString error = m_file->errorString();
        m_file.reset();
        qCWarning(lcUpdate).noquote()
            << QStringLiteral("download commit failed error=%1").arg(util::logValue(error));
        emit failed(tr("Could not save the installer (%1).").arg(error));
        return;
    }
    m_file.reset();
    m_verified = true;
    qCInfo(lcUpdate).noquote()
        << QStringLiteral("download verified path=%1").arg(util::logValue(m_targetPath));
    emit finished();
}

void UpdateDownloader::cancel()
{
    if (!m_reply)
        return;
    qCInfo(lcUpdate) << "download cancel requested";
    m_cancelRequested = true;
    m_reply->abort();
}

void UpdateDownloader::abandon(bool removeFile)
{
    if (m_reply) {
        qCDebug(lcUpdate) << "download abandoning active transfer";
        m_cancelRequested = true;
        m_reply->abort();
        // abort() normally finishes the transfer at once; make sure of it.
        if (m_reply) {
            QNetworkReply *reply = m_reply;
            m_reply = nullptr;
            reply->disconnect(this);
            reply->deleteLater();
        }
    }
    dropFile();
    if (removeFile && !m_targetPath.isEmpty() && QFile::exists(m_targetPath))
        QFile::remove(m_targetPath);
}

bool UpdateDownloader::launchInstaller()
{
    if (m_targetPath.isEmpty())
        return false;
    qCInfo(lcUpdate).noquote() << QStringLiteral("install launching path=%1 args=(%2)")
                                      .arg(util::logValue(m_targetPath),
                                           installerArgsForLog(m_installerArgs));
    // Only a file that passed the size and digest checks is handed on, and
    // only to the desktop: the program never executes it itself.
    if (m_verified && QFileInfo::exists(m_targetPath) &&
        desktop::openUrl(QUrl::fromLocalFile(m_targetPath))) {
        qCInfo(lcUpdate) << "installer opened via desktop services";
        return true;
    }
    qCWarning(lcUpdate).noquote()
        << QStringLiteral("install failed to launch path=%1").arg(util::logValue(m_targetPath));
    return false;
}

} // namespace app
