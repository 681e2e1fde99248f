// The programme guide's road from a provider: a generated XMLTV guide of
// about 315 MB (10k channels, 1.5M programmes) served from loopback, once
// gzip-compressed and once plain, through the guide worker as a playlist
// fetches it: download (with inflation and hashing), parse and import into a
// playlist file on disk. Prints, for each form, the download's time, the
// whole import's time and the process's CPU time over it.
//
// The first argument names a folder that keeps the generated guides between
// runs, so that runs of different builds read the very same files and do not
// pay for making them; without it they are made in a temporary folder.

#include "BenchSupport.h"
#include "session/guide/EpgWorker.h"
#include "storage/PlaylistDb.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QThread>

#include <zlib.h>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {

constexpr int kChannels = 10000;
constexpr int kProgrammes = 1500000;

// Writes the guide twice, plain and gzip-compressed, from the same text.
// False when a file could not be written.
bool writeGuide(const QString &plainPath, const QString &gzPath)
{
    QFile plain(plainPath);
    if (!plain.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    gzFile gz = gzopen(gzPath.toLocal8Bit().constData(), "wb1");
    if (!gz)
        return false;
    bool ok = true;
    QByteArray buf;
    buf.reserve(2 << 20);
    const auto flush = [&](bool force) {
        if (buf.size() < (1 << 20) && !(force && !buf.isEmpty()))
            return;
        ok = ok && plain.write(buf) == buf.size() &&
             gzwrite(gz, buf.constData(), unsigned(buf.size())) == int(buf.size());
        buf.clear();
    };
    buf += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv generator-info-name=\"bench\">\n";
    for (int c = 0; c < kChannels; ++c) {
        buf += "  <channel id=\"channel." + QByteArray::number(c) + ".example\"><display-name>Channel " +
               QByteArray::number(c) + "</display-name><icon src=\"http://img.example/" +
               QByteArray::number(c) + ".png\"/></channel>\n";
        flush(false);
    }
    // Half-hour programmes from a day back, so that the import keeps them all.
    const qint64 base = QDateTime::currentSecsSinceEpoch() / 1800 * 1800 - 24 * 3600;
    const int perChannel = kProgrammes / kChannels;
    for (int c = 0; c < kChannels; ++c) {
        const QByteArray channelId = "channel." + QByteArray::number(c) + ".example";
        for (int i = 0; i < perChannel; ++i) {
            const QDateTime start = QDateTime::fromSecsSinceEpoch(base + qint64(i) * 1800, Qt::UTC);
            const QByteArray s = start.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
            const QByteArray e = start.addSecs(1800).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
            buf += "<programme start=\"" + s + " +0000\" stop=\"" + e + " +0000\" channel=\"" + channelId +
                   "\">\n<title lang=\"en\">Programme " + QByteArray::number(i) + " on " +
                   QByteArray::number(c) + "</title>\n<desc lang=\"en\">Episode " + QByteArray::number(i) +
                   " with the usual presenters</desc>\n</programme>\n";
            flush(false);
        }
    }
    buf += "</tv>\n";
    flush(true);
    return gzclose(gz) == Z_OK && ok && plain.flush();
}

struct Import
{
    bool ok = false;
    double downloadSeconds = 0; // from the request to the last body byte
    double totalSeconds = 0;    // from the request to the committed import
    double cpuSeconds = 0;      // the whole process, server thread included
};

// One import of the guide at `path` through a guide worker of its own into
// the playlist file of `publicId`.
Import importGuide(const QString &path, const QByteArray &contentType, const QString &publicId)
{
    Import result;
    testsupport::HttpServer server;
    server.route(QStringLiteral("/xmltv.php"), testsupport::HttpResponse::file(path, contentType));
    storage::PlaylistDb db;
    if (!db.open(1, publicId)) {
        std::fprintf(stderr, "guide_download: cannot open the playlist file\n");
        return result;
    }
    QThread thread;
    auto *worker = new guide::EpgWorker;
    worker->setDbPath(db.dbPath());
    worker->setPublicId(publicId);
    worker->setCancelFlag(std::make_shared<std::atomic_bool>(false));
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();

    QElapsedTimer clock;
    qint64 downloadedMs = -1;
    QObject::connect(worker, &guide::EpgWorker::progress, qApp, [&](qint64 got, qint64 total) {
        if (total > 0 && got >= total && downloadedMs < 0)
            downloadedMs = clock.elapsed();
    });
    QObject::connect(worker, &guide::EpgWorker::completed, qApp, [&](bool changed) {
        result.ok = changed;
        qApp->quit();
    });
    QObject::connect(worker, &guide::EpgWorker::failed, qApp, [&](const QString &message) {
        std::fprintf(stderr, "guide_download: %s\n", qPrintable(message));
        qApp->quit();
    });
    clock.start();
    const std::clock_t cpuStart = std::clock();
    QMetaObject::invokeMethod(worker, "checkAndFetch", Qt::QueuedConnection,
                              Q_ARG(QString, server.url(QStringLiteral("/xmltv.php")).toString()),
                              Q_ARG(QString, QStringLiteral("internal|")), Q_ARG(qint64, 3600));
    qApp->exec();
    result.totalSeconds = clock.elapsed() / 1000.0;
    result.cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    result.downloadSeconds = downloadedMs / 1000.0;
    QMetaObject::invokeMethod(worker, "shutdown", Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    if (downloadedMs < 0)
        result.ok = false;
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    testsupport::TestHome home;

    QTemporaryDir scratch;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path();
    QDir().mkpath(folder);
    const QString plainPath = folder + QStringLiteral("/guide.xml");
    const QString gzPath = folder + QStringLiteral("/guide.xml.gz");
    const QString madeMark = folder + QStringLiteral("/guide.made");
    if (!QFileInfo::exists(madeMark)) {
        if (!writeGuide(plainPath, gzPath) || !QFile(madeMark).open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "guide_download: the guide could not be written in %s\n",
                         qPrintable(folder));
            return 1;
        }
    }
    bench::printFigure("guide_download_xml_size", QFileInfo(plainPath).size() / (1024.0 * 1024.0), "MB");
    bench::printFigure("guide_download_gz_size", QFileInfo(gzPath).size() / (1024.0 * 1024.0), "MB");

    struct Form
    {
        const char *name;
        QString path;
        QByteArray contentType;
    };
    const Form forms[] = {{"gzip", gzPath, "application/gzip"}, {"plain", plainPath, "application/xml"}};
    for (const Form &form : forms) {
        const Import run =
            importGuide(form.path, form.contentType, QStringLiteral("guide_%1").arg(form.name));
        if (!run.ok) {
            std::fprintf(stderr, "guide_download: the %s guide was not imported\n", form.name);
            return 1;
        }
        const QByteArray prefix = QByteArray("guide_download_") + form.name;
        bench::printFigure((prefix + "_download_seconds").constData(), run.downloadSeconds, "s");
        bench::printFigure((prefix + "_import_seconds").constData(), run.totalSeconds, "s");
        bench::printFigure((prefix + "_cpu_seconds").constData(), run.cpuSeconds, "s");
    }
    return 0;
}
