// Reads a generated 100 MB XMLTV guide (5k channels, 500k programmes) with the
// light and the full reader, and with the guide worker's reader alone and on
// several threads, and reports time and peak memory of each.
//
// Each reader runs in a child process of its own. The child builds the guide,
// resets the kernel's peak-RSS mark (/proc/self/clear_refs), then parses;
// "peak_rss" is the process's VmHWM after parsing, so it includes the guide
// text and the records the reader returns.

#include "session/guide/XmltvParallelParser.h"
#include "xtreamcodes/xmltv/EpgLiteParser.h"
#include "xtreamcodes/xmltv/EpgParser.h"

#include "BenchSupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>
#include <ctime>

using namespace xtreamcodes;

namespace {

QByteArray stamp(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + " +0100";
}

QByteArray guide(int channels, int programmes)
{
    static const char *const kCategories[] = {"News",        "Sport", "Film", "Series",
                                              "Documentary", "Kids",  "Music"};
    static const char *const kWords[] = {"harbour", "evening", "report", "mystery", "garden",
                                         "journey", "market",  "winter", "history", "quiet",
                                         "city",    "family",  "island", "storm"};
    QRandomGenerator rng(42);
    QByteArray out;
    out.reserve(105 * 1024 * 1024);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n"
           "<tv generator-info-name=\"Guide Builder\" source-info-name=\"Example Provider\">\n";
    for (int c = 0; c < channels; ++c) {
        out += "  <channel id=\"ch" + QByteArray::number(c) +
               ".example\">\n    <display-name lang=\"en\">Channel " + QByteArray::number(c) +
               " HD</display-name>\n    <icon src=\"http://img.example.net/logos/" + QByteArray::number(c) +
               ".png\"/>\n  </channel>\n";
    }
    const int perChannel = programmes / channels;
    const QDateTime base(QDate(2024, 3, 15), QTime(6, 0), Qt::UTC);
    for (int c = 0; c < channels; ++c) {
        QDateTime start = base;
        const QByteArray channel = "ch" + QByteArray::number(c) + ".example";
        for (int k = 0; k < perChannel; ++k) {
            const quint32 r = rng.generate();
            const QDateTime stop = start.addSecs(60 * (15 + (r % 4) * 15));
            QByteArray title = kWords[r % 14];
            title[0] = char(title[0] - 32);
            title += ' ';
            title += kWords[(r >> 4) % 14];
            out += "<programme start=\"" + stamp(start) + "\" stop=\"" + stamp(stop) + "\" channel=\"" +
                   channel + "\"><title>" + title + "</title><desc>A " + kWords[(r >> 8) % 14] +
                   " story about the " + kWords[(r >> 12) % 14] + ", part " + QByteArray::number(k) +
                   ".</desc><category>" + kCategories[r % 7] + "</category></programme>\n";
            start = stop;
        }
    }
    out += "</tv>\n";
    return out;
}

int runChild(const QString &reader)
{
    const QByteArray body = guide(5000, 500000);
    const bool peakReset = bench::resetPeakRss();
    const double cpuStart = bench::threadCpuSeconds();
    const std::clock_t processCpuStart = std::clock();
    QElapsedTimer timer;
    timer.start();
    qsizetype channels = 0;
    qsizetype programmes = 0;
    const bool light = reader == u"light";
    const bool guideReader = reader.startsWith(u"guide");
    if (guideReader) {
        // As the import reads it: from a device, programmes packed into buffers.
        QByteArray copy = body;
        QBuffer device(&copy);
        device.open(QIODevice::ReadOnly);
        const auto sink = [&programmes](guide::ProgrammeBuffer &&buffer) { programmes += buffer.size(); };
        if (reader == u"guide_threads") {
            const guide::DocumentRestart restart = [&device]() -> QIODevice * {
                device.seek(0);
                return &device;
            };
            guide::parseXmltvParallel(device, restart, {}, sink);
        } else {
            guide::parseXmltvParallel(device, {}, {}, sink); // no way to start over: one reader
        }
    } else if (light) {
        const EpgLite lite = EpgLiteParser().parse(body);
        channels = lite.channels.size();
        programmes = lite.programmes.size();
    } else {
        const EPG epg = EpgParser().parse(body);
        channels = epg.channels.size();
        programmes = epg.programmes.size();
    }
    // The records are released by now; VmHWM keeps their peak.
    const double seconds = timer.nsecsElapsed() / 1e9;
    // The guide reader on threads: the CPU of the whole process.
    const double cpuSeconds = reader == u"guide_threads"
                                  ? double(std::clock() - processCpuStart) / CLOCKS_PER_SEC
                                  : bench::threadCpuSeconds() - cpuStart;
    const double peakKb = bench::statusKb("VmHWM:");
    const QByteArray name = "xmltv_" + reader.toLatin1();
    const char *n = name.constData();
    std::printf("%s_guide: %.1f MB\n", n, body.size() / 1048576.0);
    if (!guideReader) // the guide worker reads programmes only
        std::printf("%s_channels: %lld channels\n", n, static_cast<long long>(channels));
    std::printf("%s_programmes: %lld programmes\n", n, static_cast<long long>(programmes));
    std::printf("%s_seconds: %.3f s\n", n, seconds);
    std::printf("%s_cpu_seconds: %.3f s\n", n, cpuSeconds);
    std::printf("%s_peak_rss: %.1f MB%s\n", n, peakKb / 1024.0, peakReset ? "" : " (peak not reset)");
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args.at(1) == u"--reader")
        return runChild(args.at(2));

    int status = 0;
    for (const QString &reader : {QStringLiteral("light"), QStringLiteral("full"),
                                  QStringLiteral("guide_single"), QStringLiteral("guide_threads")}) {
        if (bench::runSelf({QStringLiteral("--reader"), reader}) != 0) {
            std::fprintf(stderr, "reader %s failed\n", qPrintable(reader));
            status = 1;
        }
    }
    return status;
}
