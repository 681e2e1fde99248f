// M3U benchmark: a generated playlist of 200k entries (about 60 MB, realistic
// attributes, 2000 groups) served from loopback is downloaded and parsed the
// way the M3U load does it (decode to text, parse on a pool thread), and once
// more straight from the bytes, line by line. A second playlist of 200k
// entries as catch-up providers write them (every entry with fourteen
// attributes, six of them beyond the named fields, catch-up ones included) is
// parsed the same ways, its figures prefixed "m3u_attr_". Last, 200k entries
// each in a group of its own are imported ("m3u_import_200000_groups_").
// "--import-groups N" and "--import-plain N" run one import alone: N entries
// in N groups, or the plain playlist of N entries parsed from its bytes.

#include "BenchSupport.h"
#include "session/m3u/M3uLoader.h"
#include "session/m3u/Parser.h"
#include "storage/FoldName.h"
#include "storage/PlaylistDb.h"
#include "storage/SyncWorker.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtConcurrent/QtConcurrentRun>

#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <functional>

namespace {

// Page faults the calling thread took so far: each first touch of fresh
// memory costs one.
double threadPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return double(usage.ru_minflt + usage.ru_majflt);
}

QByteArray makePlaylist(int entries, int groups)
{
    QByteArray out;
    out.reserve(qsizetype(entries) * 320);
    out +=
        "#EXTM3U url-tvg=\"http://epg.example/guide.xml.gz\" x-tvg-url=\"http://epg.example/guide.xml.gz\"\n";
    for (int i = 0; i < entries; ++i) {
        const int g = i / (entries / groups); // entries of a group come together
        const QByteArray n = QByteArray::number(i);
        const int kind = i % 10; // mostly live, some movies and episodes
        QByteArray title;
        QByteArray url;
        if (kind < 7) {
            title = "TR: Channel " + n + " HD";
            url = "http://provider.example:8080/live/user123/pass456/" + n + ".ts";
        } else if (kind < 9) {
            title = "Movie title number " + n + " (2019)";
            url = "http://provider.example:8080/movie/user123/pass456/" + n + ".mkv";
        } else {
            title = "Series " + QByteArray::number(i / 40) + " S0" + QByteArray::number(1 + i % 5) + "E" +
                    QByteArray::number(10 + i % 20);
            url = "http://provider.example:8080/series/user123/pass456/" + n + ".mp4";
        }
        out += "#EXTINF:-1 tvg-id=\"channel." + n + ".example\" tvg-name=\"" + title +
               "\" tvg-logo=\"http://img.example/logos/" + n + ".png\" tvg-chno=\"" + n +
               "\" group-title=\"Group " + QByteArray::number(g) + ", Country\"," + title + "\n";
        if (i % 50 == 0)
            out += "#EXTVLCOPT:http-user-agent=Mozilla/5.0 (X11; Linux x86_64)\n";
        out += url + "\n";
    }
    return out;
}

// Entries as catch-up providers write them: every entry carries the named
// attributes and six more (catch-up mode, days and source, time shift,
// recording days, a radio flag), so the extra attributes of each entry count.
QByteArray makeAttributePlaylist(int entries, int groups)
{
    QByteArray out;
    out.reserve(qsizetype(entries) * 560);
    out += "#EXTM3U url-tvg=\"http://epg.example/guide.xml.gz\" catchup=\"default\"\n";
    static const char *const countries[] = {"TR", "DE", "FR", "UK", "NL", "PL"};
    static const char *const languages[] = {"Turkish", "German", "French", "English", "Dutch", "Polish"};
    for (int i = 0; i < entries; ++i) {
        const int g = i / (entries / groups);
        const QByteArray n = QByteArray::number(i);
        const int c = g % 6;
        const QByteArray title = QByteArray(countries[c]) + ": Channel " + n + " HD";
        const QByteArray days = QByteArray::number(1 + i % 14);
        out += "#EXTINF:-1 tvg-id=\"channel." + n + ".example\" tvg-name=\"" + title +
               "\" tvg-logo=\"http://img.example/logos/" + n + ".png\" tvg-chno=\"" + n +
               "\" tvg-country=\"" + countries[c] + "\" tvg-language=\"" + languages[c] +
               "\" tvg-shift=\"0\" group-title=\"Group " + QByteArray::number(g) + ", Country\" catchup=\"" +
               (i % 3 ? "default" : "xc") + "\" catchup-days=\"" + days +
               "\" catchup-source=\"http://provider.example:8080/timeshift/user123/pass456/{duration}/"
               "{Y}-{m}-{d}:{H}-{M}/" +
               n + ".ts\" timeshift=\"" + days + "\" tvg-rec=\"" + days + "\" radio=\"false\"," + title +
               "\n";
        out += "http://provider.example:8080/live/user123/pass456/" + n + ".ts\n";
    }
    return out;
}

// A playlist as real providers serve it, 200k entries of about 400 bytes:
// CRLF line ends, signed token URLs with long query strings, "|" options after
// a URL (user agent, referrer), #KODIPROP and #EXTVLCOPT lines before some
// entries, catch-up attributes, titles in Cyrillic, Arabic, Greek and CJK
// scripts next to Latin ones, and a group that changes every few entries.
QByteArray makeRealPlaylist(int entries)
{
    QByteArray out;
    out.reserve(qsizetype(entries) * 420);
    out +=
        "#EXTM3U x-tvg-url=\"https://epg.example.net/guide.xml.gz\" catchup=\"append\" refresh=\"3600\"\r\n";
    static const char *const titles[] = {
        "\xD0\x9F\xD0\xB5\xD1\x80\xD0\xB2\xD1\x8B\xD0\xB9 "
        "\xD0\xBA\xD0\xB0\xD0\xBD\xD0\xB0\xD0\xBB", // Первый канал
        "\xD9\x82\xD9\x86\xD8\xA7\xD8\xA9 "
        "\xD8\xA7\xD9\x84\xD8\xA3\xD8\xAE\xD8\xA8\xD8\xA7\xD8\xB1", // قناة الأخبار
        "\xCE\x95\xCE\xA1\xCE\xA4 "
        "\xCE\x95\xCE\xB9\xCE\xB4\xCE\xAE\xCF\x83\xCE\xB5\xCE\xB9\xCF\x82",         // ΕΡΤ Ειδήσεις
        "\xE6\x9D\xB1\xE4\xBA\xAC\xE3\x83\x8B\xE3\x83\xA5\xE3\x83\xBC\xE3\x82\xB9", // 東京ニュース
        "Sport Premium",
        "Cin\xC3\xA9ma Fran\xC3\xA7"
        "ais",
        "Kinder & Familie",
        "Deportes M\xC3\xA1s"};
    static const char *const groups[] = {"\xD0\xA0\xD0\xBE\xD1\x81\xD1\x81\xD0\xB8\xD1\x8F | HD",
                                         "AR | News",
                                         "GR | General",
                                         "JP | Drama",
                                         "UK | Sports",
                                         "FR | Cin\xC3\xA9ma",
                                         "DE | Kids",
                                         "ES | Deportes",
                                         "VIP | 4K",
                                         "PPV | Events"};
    for (int i = 0; i < entries; ++i) {
        const QByteArray n = QByteArray::number(i);
        const int t = i % 8;
        const int g = (i / 3 + i / 7) % 10; // changes every few lines
        const QByteArray title =
            QByteArray(titles[t]) + " " + n + (i % 4 ? " FHD" : " \xE2\x93\x97\xE2\x93\x93");
        const QByteArray token =
            QByteArray::number(quint64(i) * 2654435761u % 4294967291u, 16).rightJustified(16, '0');
        if (i % 9 == 0)
            out += "#KODIPROP:inputstream.adaptive.manifest_type=hls\r\n"
                   "#KODIPROP:inputstream.adaptive.license_type=clearkey\r\n";
        if (i % 5 == 0)
            out +=
                "#EXTVLCOPT:http-user-agent=Mozilla/5.0 (SMART-TV; Linux; Tizen 6.0) AppleWebKit/537.36\r\n";
        out += "#EXTINF:-1 tvg-id=\"ch" + n + ".provider.tv\" tvg-name=\"" + title +
               "\" tvg-logo=\"https://cdn" + QByteArray::number(i % 4) + ".logos.example.net/l/" + token +
               ".png?w=256\" group-title=\"" + groups[g] + "\" catchup=\"" + (i % 2 ? "append" : "shift") +
               "\" catchup-days=\"" + QByteArray::number(1 + i % 7) +
               "\" catchup-source=\"?utc={utc}&lutc={lutc}&token=" + token + "\"," + title + "\r\n";
        out += "https://edge" + QByteArray::number(i % 16) + ".stream.example.net:8443/live/" + n +
               "/index.m3u8?token=" + token + token + "&expires=1767225600&sig=" + token.toBase64() +
               "&uid=98765";
        if (i % 3 == 0)
            out += "|User-Agent=VLC/3.0.18 LibVLC/3.0.18&Referer=https://portal.example.net/";
        out += "\r\n";
    }
    return out;
}

// Parses one generated playlist ("plain", "attributes" or "real") one way, in a
// process of its own so that its peak-memory mark owes nothing to an earlier
// parse: "string" decodes the whole text first, "device" reads the bytes from
// a device, "pieces" takes the download's pieces as the M3U load hands them
// over. Its figures are named "<prefix>parse_<way>_...". The device way keeps
// the body throughout, so its result figure is the size of the parsed
// entries; the pieces way starts from the download alone and lets it go, so
// its peak is what a load's parse adds to the downloaded body. Returns the
// entries.
qsizetype measureParse(const QString &playlist, const QString &way, int entries)
{
    const bool attributes = playlist == u"attributes";
    const bool real = playlist == u"real";
    QByteArray body = real         ? makeRealPlaylist(entries)
                      : attributes ? makeAttributePlaylist(entries, 2000)
                                   : makePlaylist(entries, 2000);
    const QByteArray prefix = QByteArray(real         ? "m3u_real_"
                                         : attributes ? "m3u_attr_"
                                                      : "m3u_") +
                              "parse_" + way.toLatin1();
    const auto figure = [&prefix](const char *part, double value, const char *unit) {
        bench::printFigure((prefix + part).constData(), value, unit);
    };
    const double bodyMb = double(body.size()) / (1024 * 1024);
    std::function<playlist::Playlist()> parse;
    QList<QByteArray> pieces;
    if (way == u"string") {
        parse = [&body] { return playlist::Parser::parseString(QString::fromUtf8(body)); };
    } else if (way == u"device") {
        parse = [&body] {
            QBuffer buffer;
            buffer.setData(body);
            buffer.open(QIODevice::ReadOnly);
            return playlist::Parser::parseDevice(buffer);
        };
    } else {
        // As the M3U load holds a download: pieces of a megabyte, and no
        // copy of the whole. They are handed over by move, so the parse lets
        // each go once read; the peak counts what the parse adds to them.
        for (qsizetype at = 0; at < body.size(); at += 1 << 20)
            pieces << body.mid(at, 1 << 20);
        body = QByteArray();
        parse = [&pieces] { return playlist::Parser::parseUtf8Chunks(std::exchange(pieces, {})); };
    }
    bench::resetPeakRss();
    const double before = bench::statusKb("VmRSS:");
    QElapsedTimer t;
    t.start();
    // On the global pool, as the load runs it; the thread's CPU time shows
    // the work apart from the cores other programs take.
    double cpuSecs = 0;
    double pageFaults = 0;
    const playlist::Playlist parsed = QtConcurrent::run([&parse, &cpuSecs, &pageFaults] {
                                          const double cpuBefore = bench::threadCpuSeconds();
                                          const double faultsBefore = threadPageFaults();
                                          playlist::Playlist result = parse();
                                          cpuSecs = bench::threadCpuSeconds() - cpuBefore;
                                          pageFaults = threadPageFaults() - faultsBefore;
                                          return result;
                                      }).result();
    const double secs = t.elapsed() / 1000.0;
    figure("_seconds", secs, "s");
    figure("_cpu_seconds", cpuSecs, "s");
    figure("_entries_per_second", parsed.channels.size() / secs, "entries/s");
    figure("_page_faults_per_entry", pageFaults / double(parsed.channels.size()), "faults");
    const double peakMb = (bench::statusKb("VmHWM:") - before) / 1024.0;
    figure("_peak_added_rss", peakMb, "MB");
    figure("_peak_added_over_body", peakMb / bodyMb, "x");
    figure("_result_rss", (bench::statusKb("VmRSS:") - before) / 1024.0, "MB");
    return parsed.channels.size();
}

// Imports `channels` through the sync worker, as the M3U load hands them
// over, into a fresh database, with the pauses off so only the work is
// measured. Prints "m3u_import_<entries>_<what>_seconds".
int timeImport(const QList<playlist::Channel> &channels, const char *what)
{
    testsupport::TestHome home;
    storage::PlaylistDb db;
    if (!db.open(1, QStringLiteral("bench") + QLatin1String(what)))
        return 1;
    storage::SyncWorker worker;
    worker.attach(db.dbPath());
    worker.setPauseFunction([](int) {});
    QElapsedTimer t;
    t.start();
    const bool ok = worker.importM3uPlaylist(channels).result().ok;
    const double secs = t.elapsed() / 1000.0;
    worker.releaseConnection().waitForFinished();
    if (!ok)
        return 1;
    bench::printFigure(
        QByteArray("m3u_import_" + QByteArray::number(channels.size()) + "_" + what + "_seconds").constData(),
        secs, "s");
    return 0;
}

// The import of a playlist whose every entry has a group of its own (a
// provider that names a group per channel).
int measureManyGroupsImport(int entries)
{
    QList<playlist::Channel> channels;
    channels.reserve(entries);
    for (int i = 0; i < entries; ++i) {
        playlist::Channel ch;
        const QString n = QString::number(i);
        ch.title = QStringLiteral("Channel ") + n + QStringLiteral(" HD");
        ch.url =
            QStringLiteral("http://provider.example:8080/live/user123/pass456/") + n + QStringLiteral(".ts");
        ch.tvgId = QStringLiteral("channel.") + n + QStringLiteral(".example");
        ch.groupTitle = QStringLiteral("Group ") + n;
        ch.kind = playlist::Channel::Live;
        channels << std::move(ch);
    }
    return timeImport(channels, "groups");
}

// The import alone of the plain playlist of `entries` entries in 2000
// groups, parsed from its bytes as the load parses it.
int measurePlainImport(int entries)
{
    QList<playlist::Channel> channels;
    {
        QBuffer buffer;
        buffer.setData(makePlaylist(entries, 2000));
        buffer.open(QIODevice::ReadOnly);
        channels = playlist::Parser::parseDevice(buffer).channels;
    }
    if (channels.size() != entries)
        return 1;
    return timeImport(channels, "plain");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int entries = 200000;
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4 && arguments.at(1) == u"--parse")
        return measureParse(arguments.at(2), arguments.at(3), entries) == entries ? 0 : 1;
    // "--import-groups N": only the import of N entries in N groups.
    if (arguments.size() == 3 && arguments.at(1) == u"--import-groups")
        return measureManyGroupsImport(arguments.at(2).toInt());
    // "--import-plain N": only the import of the plain playlist of N entries.
    if (arguments.size() == 3 && arguments.at(1) == u"--import-plain")
        return measurePlainImport(arguments.at(2).toInt());
    const QByteArray body = makePlaylist(entries, 2000);
    bench::printFigure("m3u_body_size", double(body.size()) / (1024 * 1024), "MB");

    testsupport::HttpServer server;
    server.route(QStringLiteral("/get.php"), testsupport::HttpResponse::ok(body, "audio/x-mpegurl"));

    // Download on the GUI thread, read whole when finished.
    QNetworkAccessManager nam;
    QElapsedTimer t;
    t.start();
    QNetworkReply *reply =
        nam.get(QNetworkRequest(server.url(QStringLiteral("/get.php?username=u&password=p"))));
    QObject::connect(reply, &QNetworkReply::finished, &app, &QCoreApplication::quit);
    app.exec();
    const QByteArray downloaded = reply->readAll();
    reply->deleteLater();
    bench::printFigure("m3u_download_seconds", t.elapsed() / 1000.0, "s");
    if (downloaded.size() != body.size()) {
        std::fprintf(stderr, "download incomplete\n");
        return 1;
    }

    const double bodyMb = double(body.size()) / (1024 * 1024);
    bench::printFigure("m3u_rss_before_parse", bench::statusKb("VmRSS:") / 1024.0, "MB");
    bench::printFigure("m3u_attr_body_size",
                       double(makeAttributePlaylist(entries, 2000).size()) / (1024 * 1024), "MB");
    bench::printFigure("m3u_real_body_size", double(makeRealPlaylist(entries).size()) / (1024 * 1024), "MB");
    for (const char *playlist : {"plain", "attributes", "real"}) {
        for (const char *way : {"string", "device", "pieces"}) {
            if (bench::runSelf({QStringLiteral("--parse"), QString::fromLatin1(playlist),
                                QString::fromLatin1(way)}) != 0) {
                std::fprintf(stderr, "parse %s %s: entries missing\n", playlist, way);
                return 1;
            }
        }
    }

    // The import folds every title for search; its share of the import.
    {
        QBuffer buffer;
        buffer.setData(downloaded);
        buffer.open(QIODevice::ReadOnly);
        const playlist::Playlist fromBytes = playlist::Parser::parseDevice(buffer);
        t.restart();
        qsizetype folded = 0;
        for (const playlist::Channel &ch : fromBytes.channels)
            folded += storage::foldName(ch.title).size();
        bench::printFigure("m3u_import_fold_names_seconds", t.elapsed() / 1000.0, "s");
        t.restart();
        qsizetype lowered = 0;
        for (const playlist::Channel &ch : fromBytes.channels)
            lowered += ch.title.toLower().size();
        bench::printFigure("m3u_tolower_titles_seconds", t.elapsed() / 1000.0, "s");
        if (folded != lowered)
            std::printf("fold differs\n");
    }
    // The whole load as the session runs it: download, parse from the bytes on
    // the pool, import by the sync worker, full-sync stamp. The specified
    // pauses (800 ms between steps, 800 ms before the wipe and across the
    // categories) are set to zero so only the work is measured.
    testsupport::TestHome home;
    storage::PlaylistDb db;
    if (!db.open(1, QStringLiteral("benchm3u")))
        return 1;
    storage::SyncWorker worker;
    worker.setPauseFunction([](int) {});
    playlist::M3uLoader loader;
    loader.setPauseMs(0);
    QElapsedTimer phase;
    qint64 downloadMs = -1, parseMs = -1, importMs = -1, totalMs = -1;
    QObject::connect(&loader, &playlist::M3uLoader::parseStarted, &app,
                     [&](qint64) { downloadMs = phase.elapsed(); });
    double peakAfterParseKb = -1;
    QObject::connect(&loader, &playlist::M3uLoader::parseFinished, &app, [&]() {
        parseMs = phase.elapsed() - downloadMs;
        peakAfterParseKb = bench::statusKb("VmHWM:");
    });
    QObject::connect(&loader, &playlist::M3uLoader::imported, &app, [&](const storage::M3uImportResult &) {
        importMs = phase.elapsed() - downloadMs - parseMs;
    });
    QObject::connect(&loader, &playlist::M3uLoader::finished, &app, [&]() {
        totalMs = phase.elapsed();
        app.quit();
    });
    QObject::connect(&loader, &playlist::M3uLoader::failed, &app, [&](const QString &m, const QString &) {
        std::fprintf(stderr, "load failed: %s\n", qPrintable(m));
        app.quit();
    });
    // Where the import's time goes, stamped on the worker thread as it reports.
    std::atomic<qint64> importWipeAt{-1}, importChannelsAt{-1}, importRowsDoneAt{-1};
    QObject::connect(
        &worker, &storage::SyncWorker::phaseChanged, &worker,
        [&](const QString &title) {
            if (title == u"Clearing old cache")
                importWipeAt = phase.elapsed();
            else if (title == u"Saving channels")
                importChannelsAt = phase.elapsed();
        },
        Qt::DirectConnection);
    QObject::connect(
        &worker, &storage::SyncWorker::progress, &worker,
        [&](const QString &key, int done, int total) {
            if (key == u"m3u" && done == total && total > 0)
                importRowsDoneAt = phase.elapsed();
        },
        Qt::DirectConnection);
    bench::resetPeakRss();
    const double loadBaseKb = bench::statusKb("VmRSS:");
    phase.start();
    loader.start(server.url(QStringLiteral("/get.php?username=u&password=p")).toString(),
                 QStringLiteral("benchm3u"), QStringLiteral("Bench"), &db, &worker);
    app.exec();
    if (totalMs < 0)
        return 1;
    bench::printFigure("m3u_load_download_seconds", downloadMs / 1000.0, "s");
    bench::printFigure("m3u_load_parse_seconds", parseMs / 1000.0, "s");
    bench::printFigure("m3u_load_import_seconds", importMs / 1000.0, "s");
    bench::printFigure("m3u_load_import_entries_per_second", entries / (importMs / 1000.0), "entries/s");
    bench::printFigure("m3u_import_read_and_diff_seconds", (importWipeAt - downloadMs - parseMs) / 1000.0,
                       "s");
    bench::printFigure("m3u_import_wipe_and_categories_seconds", (importChannelsAt - importWipeAt) / 1000.0,
                       "s");
    bench::printFigure("m3u_import_channel_rows_seconds", (importRowsDoneAt - importChannelsAt) / 1000.0,
                       "s");
    bench::printFigure("m3u_import_favourites_and_commit_seconds",
                       (downloadMs + parseMs + importMs - importRowsDoneAt) / 1000.0, "s");
    bench::printFigure("m3u_load_total_seconds", totalMs / 1000.0, "s");
    const double loadPeakMb = (bench::statusKb("VmHWM:") - loadBaseKb) / 1024.0;
    bench::printFigure("m3u_load_peak_added_rss", loadPeakMb, "MB");
    bench::printFigure("m3u_load_peak_added_over_body", loadPeakMb / bodyMb, "x");
    bench::printFigure("m3u_load_peak_added_until_parsed_over_body",
                       (peakAfterParseKb - loadBaseKb) / 1024.0 / bodyMb, "x");
    bench::printFigure("m3u_process_peak_rss", bench::statusKb("VmHWM:") / 1024.0, "MB");
    if (bench::runSelf({QStringLiteral("--import-groups"), QString::number(entries)}) != 0) {
        std::fprintf(stderr, "import of one group per entry failed\n");
        return 1;
    }
    return 0;
}
