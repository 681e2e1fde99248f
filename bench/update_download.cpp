// Downloads a 300 MB installer from a loopback server through the update
// downloader and reports the rate and how much the resident memory grew: the
// installer must be streamed to disk and hashed as it arrives, never held.
#include "BenchSupport.h"
#include "backend/UpdateDownloader.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

// Writes a generated file while hashing it, serves it locally and has the downloader fetch it with
// the expected size and digest. The download, the memory sampler and the two outcome handlers meet
// in one event loop, which runs until the downloader reports success or failure. Only a success
// prints figures; a failure prints its reason and returns 1.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testsupport::TestHome home;
    constexpr qint64 kSize = 300LL * 1024 * 1024;
    constexpr int kChunk = 1024 * 1024;

    // The installer on disk, made once, chunk by chunk.
    QTemporaryDir source;
    const QString sourcePath = source.path() + QStringLiteral("/LumivexPlayer-9.9.9.dmg");
    QCryptographicHash hash(QCryptographicHash::Sha256);
    {
        // The inner scope closes the file, flushing its buffered data before the server is given
        // the path.
        QFile file(sourcePath);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        QByteArray chunk(kChunk, '\0');
        for (qint64 written = 0; written < kSize; written += kChunk) {
            // Each eight-byte word is derived from its offset in the file, so the chunks differ
            // from one another. The multiplication wraps, as unsigned arithmetic allows.
            for (int i = 0; i < kChunk; i += 8)
                *reinterpret_cast<quint64 *>(chunk.data() + i) = quint64(written + i) * 0x9E3779B97F4A7C15ULL;
            hash.addData(chunk);
            file.write(chunk);
        }
    }
    const QString digest = QString::fromLatin1(hash.result().toHex());

    testsupport::HttpServer server;
    server.route(QStringLiteral("/LumivexPlayer-9.9.9.dmg"), testsupport::HttpResponse::file(sourcePath));

    app::UpdateDownloader downloader;
    // Read once the source and server exist, so memory already in use by then is not counted as
    // growth.
    const double baselineKb = bench::statusKb("VmRSS:");
    double peakKb = baselineKb;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout,
                     [&] { peakKb = std::max(peakKb, bench::statusKb("VmRSS:")); });
    sampler.start(20);

    bool ok = false;
    QString reason;
    QObject::connect(&downloader, &app::UpdateDownloader::finished, [&] {
        ok = true;
        app.quit();
    });
    QObject::connect(&downloader, &app::UpdateDownloader::failed, [&](const QString &why) {
        reason = why;
        app.quit();
    });
    QElapsedTimer clock;
    clock.start();
    downloader.start(server.url(QStringLiteral("/LumivexPlayer-9.9.9.dmg")).toString(), kSize, digest, {});
    app.exec();
    const double seconds = clock.elapsed() / 1000.0;
    // One more reading catches growth since the last 20 ms tick.
    peakKb = std::max(peakKb, bench::statusKb("VmRSS:"));
    // Done before the outcome is checked, so a failed run also removes what lies at the target
    // path.
    QFile::remove(downloader.targetPath());

    if (!ok) {
        std::fprintf(stderr, "download failed: %s\n", qPrintable(reason));
        return 1;
    }
    std::printf("update_download_size: %lld MB\n", kSize / (1024 * 1024));
    std::printf("update_download_rate: %.1f MB/s\n", (kSize / (1024.0 * 1024.0)) / seconds);
    std::printf("update_download_rss_growth: %.1f MB\n", (peakKb - baselineKb) / 1024.0);
    return 0;
}
