// Maps generated provider answers the way the client does (decode the body,
// shape the root, run the mapper) and reports time and peak memory per list.
//
// Each list runs in a child process of its own. The child builds the body,
// resets the kernel's peak-RSS mark (/proc/self/clear_refs), then parses and
// maps; "peak_rss" is the process's VmHWM after mapping, so it includes the
// body itself, the JSON document and the records, as a client would hold them.
//
// Two ways are measured: "document" decodes the whole body into one JSON
// document and maps the list (decodeJsonBody, expectObjectList, fromList);
// "streamed" maps element by element through ListDecoder with the same result.

#include "xtreamcodes/parse/ListDecoder.h"
#include "xtreamcodes/parse/ResponseNormalizer.h"
#include "xtreamcodes/records/LiveStreamMapper.h"
#include "xtreamcodes/records/SeriesMapper.h"
#include "xtreamcodes/records/VodMapper.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>

using namespace xtreamcodes;

namespace {

QByteArray num(qint64 v)
{
    return QByteArray::number(v);
}

// Providers mix numbers and numeric texts; so does the generator.
QByteArray numOrText(qint64 v, quint32 roll)
{
    // The low bit of roll decides: 100005 with an odd roll becomes a quoted text, with an even one
    // a bare number. Callers shift the same random word by different amounts so that the fields of
    // an item vary separately.
    return (roll & 1) ? '"' + num(v) + '"' : num(v);
}

// The fixed seed makes every run produce the same bytes, so the document and streamed children,
// each building its own body, work on equal input. One random word per item drives all its
// variations.
QByteArray liveBody(int count)
{
    QRandomGenerator rng(7);
    QByteArray out;
    // Reserving by an estimated size per item, here 76 MB for 200000, keeps the buffer from being
    // regrown and copied over and over.
    out.reserve(qsizetype(count) * 380);
    out += '[';
    for (int i = 0; i < count; ++i) {
        const quint32 r = rng.generate();
        // The comma goes before each item except the first, which keeps the array valid JSON; a
        // count of zero gives an empty array.
        if (i)
            out += ',';
        // With r = 13, stream_id is a text, epg_channel_id is null because bit 3 is set,
        // category_id is the bare number 13, and tv_archive is the text 0. The doubled backslashes
        // put JSON escapes into the body, so the decoder has unescaping to do.
        out +=
            "{\"num\":" + num(i + 1) + ",\"name\":\"UK: Channel " + num(i) +
            " HD \\u1d3f\\u1d2c\\u1d42\",\"stream_type\":\"live\",\"stream_id\":" + numOrText(100000 + i, r) +
            ",\"stream_icon\":\"http:\\/\\/img.provider-example.net\\/logos\\/channel-" + num(i) +
            "-hd.png\",\"epg_channel_id\":" + ((r & 8) ? QByteArray("null") : "\"ch" + num(i) + ".uk\"") +
            ",\"added\":\"" + num(1600000000 + i) +
            "\",\"is_adult\":\"0\",\"category_id\":" + numOrText(r % 300, r >> 1) + ",\"category_ids\":[" +
            num(r % 300) + "],\"custom_sid\":\"\",\"tv_archive\":" + numOrText((r >> 4) & 1, r >> 2) +
            ",\"direct_source\":\"\",\"tv_archive_duration\":" + numOrText((r >> 5) % 8, r >> 3) +
            ",\"thumbnail\":\"\"}";
    }
    out += ']';
    return out;
}

QByteArray movieBody(int count)
{
    QRandomGenerator rng(11);
    QByteArray out;
    out.reserve(qsizetype(count) * 460);
    out += '[';
    for (int i = 0; i < count; ++i) {
        const quint32 r = rng.generate();
        if (i)
            out += ',';
        const QByteArray year = num(1950 + r % 75);
        // With r = 23 the year is 1973, written as a text, the rating is the text 3.2 and
        // rating_5based the bare number 3.5, the container is mkv and custom_sid is null. An even
        // r would give the year as a number.
        out +=
            "{\"num\":" + num(i + 1) + ",\"name\":\"Movie Title Number " + num(i) + " (" + year +
            ")\",\"title\":\"Movie Title Number " + num(i) +
            "\",\"year\":" + ((r & 1) ? '"' + year + '"' : year) +
            ",\"stream_type\":\"movie\",\"stream_id\":" + numOrText(500000 + i, r >> 1) +
            ",\"stream_icon\":\"https:\\/\\/image.tmdb-example.org\\/t\\/p\\/w600_and_h900_bestv2\\/poster" +
            num(i) + ".jpg\",\"rating\":\"" + num(r % 10) + "." + num(r % 7) +
            "\",\"rating_5based\":" + num(r % 5) + ".5,\"added\":\"" + num(1600000000 + i) +
            "\",\"is_adult\":\"0\",\"category_id\":\"" + num(r % 120) + "\",\"category_ids\":[" +
            num(r % 120) + "],\"container_extension\":\"" + ((r & 4) ? "mkv" : "mp4") +
            "\",\"custom_sid\":" + ((r & 16) ? "null" : "\"\"") + ",\"direct_source\":\"\"}";
    }
    out += ']';
    return out;
}

QByteArray seriesBody(int count)
{
    QRandomGenerator rng(13);
    QByteArray out;
    out.reserve(qsizetype(count) * 1000);
    out += '[';
    for (int i = 0; i < count; ++i) {
        const quint32 r = rng.generate();
        if (i)
            out += ',';
        // The low bit of r picks the spelling of the release date key as well as the form of
        // series_id, so both spellings occur in one list. With r = 36 the year is 1991, series_id
        // is a number and the date is stored under release_date as 1991-03-01.
        out += "{\"num\":" + num(i + 1) + ",\"name\":\"Series Name " + num(i) +
               "\",\"title\":\"Series Name " + num(i) + "\",\"year\":\"" + num(1990 + r % 35) +
               "\",\"stream_type\":\"series\",\"series_id\":" + numOrText(20000 + i, r) +
               ",\"cover\":\"https:\\/\\/image.tmdb-example.org\\/t\\/p\\/w600\\/cover" + num(i) +
               ".jpg\",\"plot\":\"A family moves to a quiet coastal town where nothing is what it seems, and "
               "every "
               "season brings a new mystery to the harbour.\",\"cast\":\"First Actor, Second Actor, Third "
               "Actor, "
               "Fourth Actor\",\"director\":\"Some Director\",\"genre\":\"Drama \\/ Mystery\",\"" +
               ((r & 1) ? "releaseDate" : "release_date") + "\":\"" + num(1990 + r % 35) +
               "-03-01\",\"last_modified\":\"" + num(1650000000 + i) + "\",\"rating\":\"" + num(r % 10) +
               "\",\"rating_5based\":" + num(r % 5) +
               ",\"backdrop_path\":[\"https:\\/\\/image.tmdb-example.org\\/t\\/p\\/w1280\\/backdrop" +
               num(i) + ".jpg\"],\"youtube_trailer\":\"\",\"episode_run_time\":\"" + num(20 + r % 40) +
               "\",\"category_id\":\"" + num(r % 80) + "\",\"category_ids\":[" + num(r % 80) + "]}";
    }
    out += ']';
    return out;
}

// The caller has finished building the body before this is entered, so generating it is not timed.
// Both mappers are passed in either mode: streaming hands both to the decoder, while the document
// way calls only fromList.
template <typename Record>
int runList(const QString &label, const QByteArray &builtBody, bool streamed,
            ListDecoder::MapOne<Record> fromMap, ListDecoder::MapAll<Record> fromList)
{
    const QByteArray name =
        (label + (streamed ? QStringLiteral("_streamed") : QStringLiteral("_document"))).toUtf8();
    // Points into name, which therefore has to stay unchanged until the last figure is printed.
    const char *n = name.constData();
    // The copy shares its bytes with builtBody until one of them is modified, so by itself it does
    // not add a second body to the peak.
    QByteArray body = builtBody;
    const QString root = QStringLiteral("$");
    // Has to come after the body is built and before parsing: the mark restarts from the memory in
    // use now, which includes the body but not any higher peak reached while generating it.
    const bool peakReset = bench::resetPeakRss();
    const double rssBefore = bench::statusKb("VmRSS:");
    const double cpuStart = bench::threadCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    ParseContext context;
    QList<Record> records;
    if (streamed) {
        records = ListDecoder::decodeAndMap<Record>(body, context, root, fromMap, fromList);
    } else {
        // The decoded value lives to the end of this block, so document and records are in memory
        // together and both count in the peak. Its release at the closing brace still falls within
        // the measured time.
        const QJsonValue decoded = ResponseNormalizer::decodeJsonBody(body, context, root);
        records = fromList(ResponseNormalizer::expectObjectList(decoded, context, root), context, root);
    }
    // Read while records is still alive, so freeing the list is not part of the time.
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double cpuSeconds = bench::threadCpuSeconds() - cpuStart;
    const double peakKb = bench::statusKb("VmHWM:");
    const double bodyMb = body.size() / 1048576.0;
    std::printf("%s_items: %lld items\n", n, static_cast<long long>(records.size()));
    std::printf("%s_warnings: %lld warnings\n", n, static_cast<long long>(context.warnings.size()));
    std::printf("%s_body: %.1f MB\n", n, bodyMb);
    std::printf("%s_seconds: %.3f s\n", n, seconds);
    std::printf("%s_cpu_seconds: %.3f s\n", n, cpuSeconds);
    std::printf("%s_rss_before_parse: %.1f MB\n", n, rssBefore / 1024.0);
    // If the mark could not be reset, the figure may hold an earlier peak from building the body,
    // hence the note.
    std::printf("%s_peak_rss: %.1f MB%s\n", n, peakKb / 1024.0, peakReset ? "" : " (peak not reset)");
    // Makes lists of different sizes comparable: a peak of 228 MB for a 76 MB body prints as 3.00
    // x.
    std::printf("%s_peak_rss_per_body: %.2f x\n", n, (peakKb / 1024.0) / bodyMb);
    std::fflush(stdout);
    return 0;
}

// Builds only the list asked for, so the other bodies never weigh on this process. An unknown name
// returns 2, which the parent reports as a failure like any other non-zero code.
int runChild(const QString &list, bool streamed)
{
    if (list == u"live")
        return runList<LiveStreamItem>(QStringLiteral("live_channels_200k"), liveBody(200000), streamed,
                                       &LiveStreamMapper::fromMap, &LiveStreamMapper::fromList);
    if (list == u"movies")
        return runList<VodItem>(QStringLiteral("movies_150k"), movieBody(150000), streamed,
                                &VodMapper::itemFromMap, &VodMapper::itemsFromList);
    if (list == u"series")
        return runList<SeriesItem>(QStringLiteral("series_30k"), seriesBody(30000), streamed,
                                   &SeriesMapper::itemFromMap, &SeriesMapper::itemsFromList);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The same program plays both roles: with --list, a list and a mode it measures one case,
    // otherwise it starts the children. Any mode other than streamed runs the document way.
    if (args.size() >= 4 && args.at(1) == u"--list")
        return runChild(args.at(2), args.at(3) == u"streamed");

    int status = 0;
    for (const QString &list : {QStringLiteral("live"), QStringLiteral("movies"), QStringLiteral("series")}) {
        for (const QString &mode : {QStringLiteral("document"), QStringLiteral("streamed")}) {
            // Each of the six cases gets a fresh process, because memory kept by the allocator
            // from one case would blur the next one's peak. A failed child sets the exit status
            // but does not stop the remaining cases.
            if (bench::runSelf({QStringLiteral("--list"), list, mode}) != 0) {
                std::fprintf(stderr, "list %s (%s) failed\n", qPrintable(list), qPrintable(mode));
                status = 1;
            }
        }
    }
    return status;
}
