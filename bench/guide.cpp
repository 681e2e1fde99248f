// Programme-guide benchmark: a generated XMLTV guide of about 300 MB (10k
// channels, 1.5M programmes), gzip-compressed and served from loopback, goes
// through the guide worker: download with inflation and hashing, parse,
// import. Meanwhile the GUI thread keeps reading the current programme of a
// channel, as the live views do while painting. Last, guides built to grow
// one text without end go the same way, each in a process of its own.

#include "BenchSupport.h"
#include "session/guide/EpgTime.h"
#include "session/guide/EpgWorker.h"
#include "storage/GuideOnAir.h"
#include "storage/PlaylistDb.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

// Writes the guide gzip-compressed; returns the inflated size.
qint64 writeGuide(const QString &path, int channels, int programmes)
{
    gzFile gz = gzopen(path.toLocal8Bit().constData(), "wb1");
    qint64 total = 0;
    QByteArray buf;
    buf.reserve(1 << 20);
    auto flush = [&](bool force) {
        if (buf.size() >= (1 << 20) || (force && !buf.isEmpty())) {
            gzwrite(gz, buf.constData(), unsigned(buf.size()));
            total += buf.size();
            buf.clear();
        }
    };
    buf += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv generator-info-name=\"bench\">\n";
    for (int c = 0; c < channels; ++c) {
        buf += "  <channel id=\"channel." + QByteArray::number(c) + ".example\"><display-name>Channel " +
               QByteArray::number(c) + "</display-name><icon src=\"http://img.example/" +
               QByteArray::number(c) + ".png\"/></channel>\n";
        flush(false);
    }
    const qint64 base = QDateTime::currentSecsSinceEpoch() / 1800 * 1800 - 24 * 3600;
    const int perChannel = programmes / channels;
    for (int c = 0; c < channels; ++c) {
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
    gzclose(gz);
    return total;
}

// Guides built to make one text grow without end, gzip-compressed to a few
// hundred kilobytes: a title of 256 MiB in pieces of 1 MiB between comments,
// 256 programmes each with 1 MiB of title in CDATA pieces of 4 KiB, and a
// channel id of 256 MiB holding ">" every 1 MiB. And guides whose markup is
// built to cost the reader: elements nested ten million deep, a programme tag
// of 200k attributes, and one tiny programme on each of a million channels.
// Last, guides of tiny programmes (writeTinyProgrammes).
QByteArray hostileGuide(const QByteArray &kind)
{
    QByteArray doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    const QByteArray start = "<programme start=\"20240101120000 +0000\" stop=\"20240101130000 +0000\" ";
    const auto letters = [](qsizetype bytes, int i) { return QByteArray(bytes, char('a' + i % 26)); };
    constexpr qsizetype kMiB = 1024 * 1024;
    if (kind == "joined_title") {
        doc += start + "channel=\"one\"><title>";
        for (int i = 0; i < 256; ++i)
            doc += letters(kMiB, i) + "<!---->";
        doc += "</title></programme>\n";
    } else if (kind == "many_titles") {
        for (int p = 0; p < 256; ++p) {
            doc += start + "channel=\"one\"><title>";
            for (int i = 0; i < 256; ++i)
                doc += "<![CDATA[" + letters(4096, i) + "]]>";
            doc += "</title></programme>\n";
        }
    } else if (kind == "channel_id") {
        doc += start + "channel=\"";
        for (int i = 0; i < 256; ++i)
            doc += letters(kMiB, i) + ">";
        doc += "\"><title>T</title></programme>\n";
    } else if (kind == "deep_nesting") {
        doc += start + "channel=\"one\"><title>T</title>" + QByteArray("<x>").repeated(10000000) +
               QByteArray("</x>").repeated(10000000) + "</programme>\n";
    } else if (kind == "many_attributes") {
        doc += start + "channel=\"one\"";
        for (int i = 0; i < 200000; ++i)
            doc += " a" + QByteArray::number(i) + "=\"\"";
        doc += "><title>T</title></programme>\n";
    } else if (kind == "many_channels") {
        const QByteArray pad(100, 'c');
        for (int i = 0; i < 1000000; ++i)
            doc += start + "channel=\"" + pad + QByteArray::number(i) + "\"/>\n";
    } else {
        return {};
    }
    doc +=
        "<programme start=\"20240101130000 +0000\" channel=\"one\"><title>After</title></programme>\n</tv>\n";
    return doc;
}

// Writes, gzip-compressed, a guide of `programmes` programmes of `stepSecs`
// each on `channels` channels, without a title, the first of each channel at
// `base`; returns its inflated size. Too large to build in memory like the
// guides above. The kinds "tiny_programmes" (five million on four channels),
// "one_channel" (1.24 million on one channel) and "spread_channels" (the same
// on 2,000 channels, a guide of the same size in bytes and shape of
// programme: what the one-channel guide's import is measured against), of
// one-minute programmes from a day before now; and "filled_guide" (200
// channels of 49,999 programmes each, just under a channel's bound, every one
// inside the window of days a guide keeps: what only the guide's total
// stops). Channel ids are of one width ("tiny.0000"), so the guides differ in
// their spread alone.
qint64 writeTinyProgrammes(const QString &path, int programmes, int channels, int stepSecs = 60)
{
    gzFile gz = gzopen(path.toLocal8Bit().constData(), "wb1");
    qint64 total = 0;
    QByteArray buf = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    const qint64 base = QDateTime::currentSecsSinceEpoch() / 3600 * 3600 - 24 * 3600;
    const int perChannel = programmes / channels;
    for (int c = 0; c < channels; ++c) {
        const QByteArray channel = "tiny." + QByteArray::number(c).rightJustified(4, '0');
        for (int i = 0; i < perChannel; ++i) {
            const QDateTime start = QDateTime::fromSecsSinceEpoch(base + qint64(i) * stepSecs, Qt::UTC);
            buf += "<programme start=\"" + start.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
                   " +0000\" stop=\"" +
                   start.addSecs(stepSecs).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
                   " +0000\" channel=\"" + channel + "\"/>\n";
            if (buf.size() >= (1 << 20)) {
                gzwrite(gz, buf.constData(), unsigned(buf.size()));
                total += buf.size();
                buf.clear();
            }
        }
    }
    buf += "</tv>\n";
    gzwrite(gz, buf.constData(), unsigned(buf.size()));
    total += buf.size();
    gzclose(gz);
    return total;
}

// Runs one hostile guide through the guide worker in this process and prints
// its time, the memory it added at its peak, whether it was imported, and
// the longest texts stored: "guide_hostile_<kind>_...".
int measureHostile(const QByteArray &kind)
{
    testsupport::TestHome home;
    QTemporaryDir dir;
    const QString gzPath = dir.path() + QStringLiteral("/hostile.xml.gz");
    double inflatedMb = 0;
    if (kind == "tiny_programmes") {
        inflatedMb = double(writeTinyProgrammes(gzPath, 5000000, 4)) / (1024 * 1024);
    } else if (kind == "one_channel") {
        inflatedMb = double(writeTinyProgrammes(gzPath, 1240000, 1)) / (1024 * 1024);
    } else if (kind == "spread_channels") {
        inflatedMb = double(writeTinyProgrammes(gzPath, 1240000, 2000)) / (1024 * 1024);
    } else if (kind == "filled_guide") {
        // 49,999 programmes of 24 s: 13.9 days from a day back.
        inflatedMb = double(writeTinyProgrammes(gzPath, 200 * 49999, 200, 24)) / (1024 * 1024);
    } else {
        const QByteArray doc = hostileGuide(kind);
        if (doc.isEmpty())
            return 1;
        inflatedMb = double(doc.size()) / (1024 * 1024);
        gzFile gz = gzopen(gzPath.toLocal8Bit().constData(), "wb9");
        gzwrite(gz, doc.constData(), unsigned(doc.size()));
        gzclose(gz);
    }
    testsupport::HttpServer server;
    server.route(QStringLiteral("/xmltv.php"), testsupport::HttpResponse::file(gzPath, "application/gzip"));
    storage::PlaylistDb db;
    if (!db.open(1, QStringLiteral("hostile")))
        return 1;

    QThread thread;
    auto *worker = new guide::EpgWorker;
    worker->setDbPath(db.dbPath());
    worker->setPublicId(QStringLiteral("hostile"));
    worker->setCancelFlag(std::make_shared<std::atomic_bool>(false));
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();
    bool imported = false;
    bool ended = false;
    QObject::connect(worker, &guide::EpgWorker::completed, qApp, [&](bool) {
        imported = true;
        ended = true;
        qApp->quit();
    });
    QObject::connect(worker, &guide::EpgWorker::failed, qApp, [&](const QString &message) {
        std::printf("guide_hostile_%s refused: %s\n", kind.constData(), qPrintable(message));
        ended = true;
        qApp->quit();
    });
    // The playlist's file with its write-ahead log, as the import leaves them.
    const auto fileBytes = [&db] {
        return QFileInfo(db.dbPath()).size() + QFileInfo(db.dbPath() + QStringLiteral("-wal")).size();
    };
    const qint64 fileBefore = fileBytes();
    bench::resetPeakRss();
    const double baseKb = bench::statusKb("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    const std::clock_t cpuStart = std::clock();
    QMetaObject::invokeMethod(worker, "checkAndFetch", Qt::QueuedConnection,
                              Q_ARG(QString, server.url(QStringLiteral("/xmltv.php")).toString()),
                              Q_ARG(QString, QStringLiteral("internal|")), Q_ARG(qint64, 3600));
    qApp->exec();
    const double secs = clock.elapsed() / 1000.0;
    const double cpuSecs = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double peakMb = (bench::statusKb("VmHWM:") - baseKb) / 1024.0;
    QMetaObject::invokeMethod(worker, "shutdown", Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    if (!ended)
        return 1;

    const QByteArray prefix = "guide_hostile_" + kind;
    const auto figure = [&prefix](const char *part, double value, const char *unit) {
        bench::printFigure((prefix + part).constData(), value, unit);
    };
    figure("_gz_size", double(QFileInfo(gzPath).size()) / (1024 * 1024), "MB");
    figure("_xml_size", inflatedMb, "MB");
    figure("_seconds", secs, "s");
    figure("_cpu_seconds", cpuSecs, "s");
    figure("_peak_added_rss", peakMb, "MB");
    figure("_imported", imported ? 1 : 0, "");
    figure("_db_size", double(QFileInfo(db.dbPath()).size()) / (1024 * 1024), "MB");
    figure("_file_growth", double(fileBytes() - fileBefore) / (1024 * 1024), "MB");
    const QString readerName = QStringLiteral("hostile_reader");
    {
        QSqlDatabase r = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), readerName);
        r.setDatabaseName(db.dbPath());
        r.open();
        QSqlQuery q(r);
        q.exec(QStringLiteral("SELECT COALESCE(MAX(LENGTH(title)), 0), COALESCE(MAX(LENGTH(channel_id)), 0), "
                              "COUNT(*) FROM epg_programmes"));
        q.next();
        figure("_longest_title", q.value(0).toDouble(), "chars");
        figure("_longest_channel_id", q.value(1).toDouble(), "chars");
        figure("_rows", q.value(2).toDouble(), "rows");
    }
    QSqlDatabase::removeDatabase(readerName);
    return 0;
}

// Runs one hostile guide in a child process, its lines forwarded to ours;
// the value of each "name: value unit" line it printed, by name. Empty when
// the child failed.
QHash<QByteArray, double> runHostileChild(const QByteArray &kind)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--hostile"), QString::fromLatin1(kind)});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {};
    const QByteArray out = child.readAllStandardOutput();
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fflush(stdout);
    QHash<QByteArray, double> values;
    for (const QByteArray &line : out.split('\n')) {
        const qsizetype colon = line.indexOf(": ");
        if (colon > 0)
            values.insert(line.left(colon), line.mid(colon + 2).split(' ').first().toDouble());
    }
    return values;
}

// A guide of one channel against the same programmes spread over 2,000
// channels: `runs` imports of each, in turn, each in a process of its own,
// and the medians of their times with the ratio of the two. The import is
// the person's road: download, inflate, parse and write through the guide
// worker into a playlist file on disk.
int measureShapes(int runs)
{
    const QByteArray kinds[] = {"one_channel", "spread_channels"};
    QHash<QByteArray, std::vector<double>> seconds;
    QHash<QByteArray, double> rows;
    for (int run = 0; run < runs; ++run) {
        for (const QByteArray &kind : kinds) {
            const QHash<QByteArray, double> values = runHostileChild(kind);
            if (values.isEmpty()) {
                std::fprintf(stderr, "hostile guide %s did not end\n", kind.constData());
                return 1;
            }
            seconds[kind].push_back(values.value("guide_hostile_" + kind + "_seconds"));
            rows[kind] = values.value("guide_hostile_" + kind + "_rows");
        }
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    const double one = median(seconds["one_channel"]);
    const double spread = median(seconds["spread_channels"]);
    bench::printFigure("guide_shape_runs", runs, "runs");
    bench::printFigure("guide_shape_one_channel_median_seconds", one, "s");
    bench::printFigure("guide_shape_spread_channels_median_seconds", spread, "s");
    bench::printFigure("guide_shape_one_channel_rows", rows["one_channel"], "rows");
    bench::printFigure("guide_shape_spread_channels_rows", rows["spread_channels"], "rows");
    bench::printFigure("guide_shape_one_channel_to_spread_ratio", spread > 0 ? one / spread : 0, "x");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // "--hostile KIND": only that hostile guide, in a process of its own.
    if (argc == 3 && qstrcmp(argv[1], "--hostile") == 0)
        return measureHostile(argv[2]);
    // "--shapes [RUNS]": only the one-channel guide against the spread one.
    if (argc >= 2 && qstrcmp(argv[1], "--shapes") == 0)
        return measureShapes(argc >= 3 ? std::max(1, atoi(argv[2])) : 3);
    testsupport::TestHome home;
    const int channels = 10000;
    const int programmes = 1500000;

    QTemporaryDir dir;
    const QString gzPath = dir.path() + QStringLiteral("/guide.xml.gz");
    QElapsedTimer gen;
    gen.start();
    const qint64 inflated = writeGuide(gzPath, channels, programmes);
    bench::printFigure("guide_xml_size", double(inflated) / (1024 * 1024), "MB");
    bench::printFigure("guide_gz_size", double(QFileInfo(gzPath).size()) / (1024 * 1024), "MB");
    bench::printFigure("generate_seconds", gen.elapsed() / 1000.0, "s");

    testsupport::HttpServer server;
    server.route(QStringLiteral("/xmltv.php"), testsupport::HttpResponse::file(gzPath, "application/gzip"));

    storage::PlaylistDb db;
    if (!db.open(1, QStringLiteral("bench"))) {
        std::fprintf(stderr, "cannot open database\n");
        return 1;
    }
    // The GUI thread's reader, as the live views read the current programme.
    const QString readerName = QStringLiteral("bench_gui_reader");
    {
        QSqlDatabase r = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), readerName);
        r.setDatabaseName(db.dbPath());
        r.open();
        QSqlQuery(r).exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
    }

    QThread thread;
    auto *worker = new guide::EpgWorker;
    worker->setDbPath(db.dbPath());
    worker->setPublicId(QStringLiteral("bench"));
    auto cancel = std::make_shared<std::atomic_bool>(false);
    worker->setCancelFlag(cancel);
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();

    QElapsedTimer clock;
    qint64 tStarted = -1, tDownloaded = -1, tParsed = -1, tDone = -1;
    qint64 longestReadNs = 0;
    qint64 reads = 0;
    qint64 readsOver1ms = 0;
    std::vector<qint64> importReadNs;
    qint64 longestParsePhaseNs = 0;
    qint64 longestAtMs = 0;
    bool ok = false;
    QTimer readTimer;
    readTimer.setInterval(5);
    QObject::connect(&readTimer, &QTimer::timeout, [&]() {
        QElapsedTimer t;
        t.start();
        QSqlQuery q(QSqlDatabase::database(readerName));
        q.prepare(
            QStringLiteral("SELECT channel_id, start_utc, stop_utc, title, description FROM epg_programmes "
                           "WHERE channel_id = ? AND start_utc <= ? AND (stop_utc IS NULL OR stop_utc > ?) "
                           "ORDER BY start_utc DESC LIMIT 1"));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        q.addBindValue(QStringLiteral("channel.%1.example").arg(reads % channels));
        q.addBindValue(now);
        q.addBindValue(now);
        q.exec();
        q.next();
        const qint64 ns = t.nsecsElapsed();
        if (tParsed < 0) {
            longestParsePhaseNs = std::max(longestParsePhaseNs, ns);
            return; // the import-phase figures below start with the first row written
        }
        if (ns > longestReadNs) {
            longestReadNs = ns;
            longestAtMs = clock.elapsed();
        }
        if (ns > 1000000)
            ++readsOver1ms;
        importReadNs.push_back(ns);
        ++reads;
    });
    QObject::connect(worker, &guide::EpgWorker::started, &app, [&]() { tStarted = clock.elapsed(); });
    QObject::connect(worker, &guide::EpgWorker::progress, &app, [&](qint64 got, qint64 total) {
        if (total > 0 && got == total && tDownloaded < 0) {
            tDownloaded = clock.elapsed();
            readTimer.start(); // reads while the guide is parsed (no writes yet) and imported
        }
    });
    QObject::connect(worker, &guide::EpgWorker::saveProgress, &app, [&](int done, int) {
        if (done == 0)
            tParsed = clock.elapsed();
    });
    QObject::connect(worker, &guide::EpgWorker::completed, &app, [&](bool changed) {
        ok = changed;
        tDone = clock.elapsed();
        readTimer.stop();
        app.quit();
    });
    QObject::connect(worker, &guide::EpgWorker::failed, &app, [&](const QString &message) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(message));
        app.quit();
    });

    clock.start();
    QMetaObject::invokeMethod(worker, "checkAndFetch", Qt::QueuedConnection,
                              Q_ARG(QString, server.url(QStringLiteral("/xmltv.php")).toString()),
                              Q_ARG(QString, QStringLiteral("internal|")), Q_ARG(qint64, 3600));
    app.exec();

    QMetaObject::invokeMethod(worker, "shutdown", Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();

    if (!ok) {
        std::fprintf(stderr, "import did not complete\n");
        return 1;
    }
    bench::printFigure("guide_download_inflate_hash_seconds", (tDownloaded - tStarted) / 1000.0, "s");
    bench::printFigure("guide_parse_seconds", (tParsed - tDownloaded) / 1000.0, "s");
    bench::printFigure("guide_import_seconds", (tDone - tParsed) / 1000.0, "s");
    // Parse and import overlap: from the end of the download to the commit.
    bench::printFigure("guide_parse_and_import_seconds", (tDone - tDownloaded) / 1000.0, "s");
    bench::printFigure("guide_total_seconds", tDone / 1000.0, "s");
    bench::printFigure("guide_programmes_per_second", programmes / (tDone / 1000.0), "programmes/s");
    bench::printFigure("guide_gui_read_longest_ms", longestReadNs / 1e6, "ms");
    bench::printFigure("guide_gui_reads", double(reads), "reads");
    bench::printFigure("guide_gui_read_longest_while_parsing_ms", longestParsePhaseNs / 1e6, "ms");
    bench::printFigure("guide_gui_reads_over_1ms", double(readsOver1ms), "reads");
    if (!importReadNs.empty()) {
        // The longest read is one sample on a shared machine; the median and
        // the 99th percentile show how reads fare in general during the import.
        std::sort(importReadNs.begin(), importReadNs.end());
        bench::printFigure("guide_gui_read_median_ms", importReadNs[importReadNs.size() / 2] / 1e6, "ms");
        bench::printFigure("guide_gui_read_p99_ms", importReadNs[importReadNs.size() * 99 / 100] / 1e6, "ms");
    }
    bench::printFigure("guide_gui_read_longest_after_import_start", (longestAtMs - tParsed) / 1000.0, "s");
    bench::printFigure("guide_peak_rss", bench::statusKb("VmHWM:") / 1024.0, "MB");
    {
        QSqlQuery q(QSqlDatabase::database(readerName));
        q.exec(QStringLiteral("SELECT COUNT(*) FROM epg_programmes"));
        q.next();
        bench::printFigure("guide_rows", q.value(0).toDouble(), "rows");
    }
    {
        // What the on-air tables add to the import: their rows written from
        // the programme index, as the import does from its staged programmes
        // (without its commits between batches); beside it, what the
        // per-channel bounds they replaced cost (their one statement) and
        // what building the tables from the file costs (a file from before
        // them, at open). All run in a transaction that is rolled back.
        QSqlDatabase reader = QSqlDatabase::database(readerName);
        reader.transaction();
        QElapsedTimer t;
        t.start();
        storage::guide_on_air::clear(reader);
        storage::guide_on_air::writeRows(reader, storage::guide_on_air::Tables{});
        const double onAirSecs = t.elapsed() / 1000.0;
        t.restart();
        storage::guide_on_air::rebuild(reader);
        const double fromFileSecs = t.elapsed() / 1000.0;
        t.restart();
        QSqlQuery(reader).exec(QStringLiteral(
            "CREATE TEMP TABLE bench_spans AS SELECT channel_id, MAX(stop_utc - start_utc) AS longest_secs, "
            "MIN(CASE WHEN stop_utc IS NULL THEN start_utc END) AS open_start_utc FROM epg_programmes "
            "GROUP BY channel_id"));
        const double spansSecs = t.elapsed() / 1000.0;
        reader.rollback();
        const double importSecs = (tDone - tParsed) / 1000.0;
        bench::printFigure("guide_on_air_in_import_seconds", onAirSecs, "s");
        bench::printFigure("guide_on_air_share_of_import", 100.0 * onAirSecs / importSecs, "%");
        bench::printFigure("guide_on_air_from_file_seconds", fromFileSecs, "s");
        bench::printFigure("guide_previous_spans_rebuild_seconds", spansSecs, "s");
        bench::printFigure("guide_previous_spans_share_of_import",
                           100.0 * spansSecs / (importSecs - onAirSecs + spansSecs), "%");
    }
    QSqlDatabase::removeDatabase(readerName);

    // The display-time offset is read for every programme row painted.
    guide::epg_time::setActivePlaylist(QStringLiteral("bench"));
    QElapsedTimer tz;
    tz.start();
    qint64 sum = 0;
    const int calls = 100000;
    for (int i = 0; i < calls; ++i)
        sum += guide::epg_time::globalTzOffsetMinutes();
    bench::printFigure("guide_tz_offset_read_us", tz.nsecsElapsed() / 1000.0 / calls, "us");
    tz.restart();
    for (int i = 0; i < calls; ++i)
        sum += guide::epg_time::formatHhMm(1700000000 + i * 60, 0, INT_MIN).size();
    bench::printFigure("guide_format_hhmm_us", tz.nsecsElapsed() / 1000.0 / calls, "us");
    guide::epg_time::clearActivePlaylist();

    for (const char *kind : {"joined_title", "many_titles", "channel_id", "deep_nesting", "many_attributes",
                             "many_channels", "tiny_programmes", "filled_guide"}) {
        if (bench::runSelf({QStringLiteral("--hostile"), QString::fromLatin1(kind)}) != 0) {
            std::fprintf(stderr, "hostile guide %s did not end\n", kind);
            return 1;
        }
    }
    if (measureShapes(3) != 0)
        return 1;
    return sum == 42 ? 2 : 0;
}
