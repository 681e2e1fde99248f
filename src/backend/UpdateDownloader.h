#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QNetworkReply;
class QSaveFile;
struct evp_md_ctx_st;

namespace net {
class DownloadGuard;
}

namespace app {

// Downloads an update installer into a private folder, hashing each chunk as
// it arrives, and accepts it only when the server answered 200 and both the
// byte count and the SHA-256 digest match the offer. A body that grows past
// the offered size is stopped there, and the download has a deadline and a
// minimum rate (net::DownloadLimits). The verified file is
// handed to the desktop (opened, never executed by us).
class UpdateDownloader : public QObject
{
    Q_OBJECT
public:
    static constexpr char kFallbackFileName[] = "LumivexPlayerUpdate.bin";
    static constexpr qint64 kReadBufferBytes = 1024 * 1024;

    explicit UpdateDownloader(QObject *parent = nullptr);
    ~UpdateDownloader() override;

    void start(const QString &url, qint64 expectedSize, const QString &expectedSha256,
               const QStringList &installerArgs);
    void cancel();
    bool launchInstaller();

    bool isActive() const { return m_reply != nullptr; }
    QString targetPath() const { return m_targetPath; }

    // The private folder the installer is saved in (created 0700).
    static QString downloadFolder();
    // The file name for a URL: its last path segment, or the fallback when
    // that is empty, "." or "..".
    static QString fileNameFor(const QUrl &url);

    // Time without any byte moving before the transfer ends (10 s); tests
    // shorten it.
    void setStallTimeout(int ms) { m_stallTimeoutMs = ms; }

Q_SIGNALS:
    void progress(qint64 receivedBytes, qint64 totalBytes);
    void verifying();
    void finished();
    void failed(const QString &reason);

private:
    void onReadyRead();
    void onReplyFinished();
    void abandon(bool removeFile);
    void dropFile();
    void fail(const QString &reason);
    void addToDigest(const QByteArray &bytes);
    QString digestHex();

    struct DigestFree
    {
        void operator()(evp_md_ctx_st *context) const;
    };

    QNetworkReply *m_reply = nullptr;
    QPointer<net::DownloadGuard> m_guard; // a child of the reply
    std::unique_ptr<QSaveFile> m_file;
    // SHA-256 through libcrypto, which uses the processor's SHA instructions
    // where it has them. Null when the digest could not be started or fed:
    // the download then matches no offered digest.
    std::unique_ptr<evp_md_ctx_st, DigestFree> m_hash;
    QString m_targetPath;
    QString m_expectedSha256;
    QStringList m_installerArgs;
    qint64 m_expectedSize = 0;
    qint64 m_writtenBytes = 0;
    bool m_cancelRequested = false;
    bool m_verified = false; // the file at m_targetPath passed every check
    int m_stallTimeoutMs = 10000;
};

} // namespace app
