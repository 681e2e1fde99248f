// What answers built to cost far more than they hold take from the player:
// a provider list of 100 MB of cheap entries and one of a single 100 MB name
// (through the Xtream Codes client), M3U playlists of 4 MB of gzip holding
// short lines (through a playlist session), and account-service answers
// without end or of a million empty entries (through the account client).
//
// Each case runs in a child process of its own, with its server inside it:
// the server's copy of the answer is made before the peak-RSS mark is reset,
// so the peak growth counts what the reader holds. Figures per case: the
// growth of the peak, the process's CPU time, the wall time to the end, and
// the longest wait of the calling (window's) thread between two turns.

#include "backend/ApiClient.h"
#include "session/PlaylistSession.h"
#include "xtreamcodes/client/Client.h"

#include "BenchSupport.h"

#include "support/AccountStandIn.h"
#include "support/AccountTestValues.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"
#include "support/XtreamStandIn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>

#include <zlib.h>

#include <cstdio>
#include <ctime>
#include <malloc.h>

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kGiveUpMs = 60 * 1000;

struct Measure
{
    QElapsedTimer wall;
    QTimer beat;
    QElapsedTimer sinceBeat;
    qint64 longestGapMs = 0;
    double rssBeforeMb = 0;
    double cpuBefore = 0;

    void start()
    {
        malloc_trim(0);
        bench::resetPeakRss();
        rssBeforeMb = bench::statusKb("VmRSS:") / 1024.0;
        cpuBefore = double(std::clock()) / CLOCKS_PER_SEC;
        beat.setInterval(5);
        QObject::connect(&beat, &QTimer::timeout, [this] {
            if (sinceBeat.isValid())
                longestGapMs = std::max(longestGapMs, sinceBeat.restart());
            else
                sinceBeat.start();
        });
        beat.start();
        wall.start();
    }

    // Turns the event loop until `done` or the give-up time.
    bool waitFor(const std::function<bool()> &done)
    {
        while (!done()) {
            if (wall.elapsed() > kGiveUpMs)
                return false;
            // Blocks until an event comes (the 5 ms beat at the latest), so
            // the wait itself adds no CPU time to the figures.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }

    void print(const QByteArray &name, bool ended)
    {
        const double peakMb = bench::statusKb("VmHWM:") / 1024.0;
        bench::printFigure(name + "_peak_growth", peakMb - rssBeforeMb, "MB");
        bench::printFigure(name + "_cpu", double(std::clock()) / CLOCKS_PER_SEC - cpuBefore, "s");
        bench::printFigure(name + "_wall", wall.elapsed() / 1000.0, "s");
        bench::printFigure(name + "_longest_window_wait", double(longestGapMs), "ms");
        bench::printFigure(name + "_ended", ended ? 1 : 0, "bool");
    }
};

QByteArray gzip(const std::function<void(const std::function<void(const QByteArray &)> &)> &write)
{
    z_stream zs{};
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY);
    QByteArray out;
    char buffer[64 * 1024];
    auto feed = [&](const QByteArray &in, int flush) {
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
        zs.avail_in = uInt(in.size());
        do {
            zs.next_out = reinterpret_cast<Bytef *>(buffer);
            zs.avail_out = sizeof(buffer);
            deflate(&zs, flush);
            out.append(buffer, qsizetype(sizeof(buffer) - zs.avail_out));
        } while (zs.avail_out == 0);
    };
    write([&](const QByteArray &in) { feed(in, Z_NO_FLUSH); });
    feed(QByteArray(), Z_FINISH);
    deflateEnd(&zs);
    return out;
}

// A gzip body of about `gzipBytes` holding `line` again and again, after a header.
QByteArray repeatedLines(const QByteArray &line, qint64 gzipBytes)
{
    const QByteArray run = line.repeated(qsizetype(kMiB / line.size()));
    // Highly repetitive text packs about 1000 to 1.
    const qint64 runs = gzipBytes * 1000 / run.size();
    return gzip([&](const auto &write) {
        write("#EXTM3U\n");
        for (qint64 i = 0; i < runs; ++i)
            write(run);
    });
}

int providerCase(const QByteArray &name, QByteArray body)
{
    testsupport::XtreamStandIn provider;
    testsupport::XtreamFault fault;
    fault.body = std::move(body);
    provider.setFault(QStringLiteral("get_live_streams"), fault);
    fault = {};
    xtreamcodes::Client::ConnectionParams params;
    params.server = QStringLiteral("http://127.0.0.1");
    params.port = QString::number(provider.baseUrl().port());
    params.username = QStringLiteral("user");
    params.password = QStringLiteral("pass");
    params.profileKey = QStringLiteral("bench");
    xtreamcodes::Client client(params);
    Measure m;
    m.start();
    QFuture<xtreamcodes::ApiResult<QList<xtreamcodes::LiveStreamItem>>> future = client.liveStreamItems();
    const bool ended = m.waitFor([&] { return future.isFinished(); });
    m.print(name, ended);
    return 0;
}

int m3uCase(const QByteArray &name, const QByteArray &gz)
{
    testsupport::TestHome home;
    testsupport::HttpServer server;
    server.route(QStringLiteral("/list.m3u"),
                 testsupport::HttpResponse::ok(gz, "audio/x-mpegurl").header("Content-Encoding", "gzip"));
    app::PlaylistSession session(nullptr);
    app::PlaylistSession::Timings t;
    t.pauseMs = 1;
    session.setTimings(t);
    bool ended = false;
    QObject::connect(&session, &app::PlaylistSession::failed, [&] { ended = true; });
    QObject::connect(&session, &app::PlaylistSession::finished, [&] { ended = true; });
    ApiClient::Playlist p;
    p.id = 1;
    p.publicId = QStringLiteral("bench_m3u");
    p.name = QStringLiteral("Bench");
    p.url = server.url(QStringLiteral("/list.m3u")).toString();
    Measure m;
    m.start();
    session.open(p, false);
    m.print(name, m.waitFor([&] { return ended; }));
    return 0;
}

int accountCase(const QByteArray &name, bool endless)
{
    testsupport::TestHome home;
    testsupport::resetAccountTestValues();
    testsupport::AccountStandIn standIn;
    standIn.makeDefault();
    if (endless) {
        testsupport::HttpResponse r =
            testsupport::HttpResponse::json("{\"data\":{\"playlists\":[{},{},{},{},{},{},{},{}");
        r.header("X-Backend", "1");
        r.endless = true;
        r.chunked = true;
        standIn.server().route(QStringLiteral("/v1/playlists"), r);
    } else {
        QByteArray body = "{\"data\":{\"playlists\":[{}";
        for (int i = 1; i < 1'300'000; ++i)
            body += ",{}";
        body += "]}}";
        standIn.answer("GET", QStringLiteral("/v1/playlists"), testsupport::AccountAnswer::raw(200, body));
    }
    ApiClient client;
    client.setAccessToken(QStringLiteral("tok"));
    bool ended = false;
    QObject::connect(&client, &ApiClient::playlistsListed, [&] { ended = true; });
    QObject::connect(&client, &ApiClient::playlistsFailed, [&] { ended = true; });
    Measure m;
    m.start();
    client.listPlaylists();
    m.print(name, m.waitFor([&] { return ended; }));
    return 0;
}

int runCase(const QString &which)
{
    if (which == u"provider-cheap") {
        // 100 MB of entries that hold an id and nothing else.
        QByteArray body = "[";
        for (int i = 1; body.size() < 100 * kMiB; ++i)
            body += (i > 1 ? ",{\"stream_id\":" : "{\"stream_id\":") + QByteArray::number(i) + '}';
        body += ']';
        return providerCase("provider_cheap_list_100mb", std::move(body));
    }
    if (which == u"provider-name")
        return providerCase("provider_name_100mb",
                            "[{\"stream_id\":1,\"name\":\"" + QByteArray(100 * kMiB, 'n') + "\"}]");
    if (which == u"m3u-entries")
        return m3uCase("m3u_short_entries_4mb_gzip", repeatedLines("#EXTINF:-1,a\nhttp://h/1\n", 4 * kMiB));
    if (which == u"m3u-blank")
        return m3uCase("m3u_blank_lines_4mb_gzip", repeatedLines("\n", 4 * kMiB));
    if (which == u"account-endless")
        return accountCase("account_endless_answer", true);
    if (which == u"account-empties")
        return accountCase("account_list_1300k_empty_entries", false);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    const QStringList args = app.arguments();
    if (args.size() > 2 && args.at(1) == u"--case")
        return runCase(args.at(2));
    for (const char *which : {"provider-cheap", "provider-name", "m3u-entries", "m3u-blank",
                              "account-endless", "account-empties"}) {
        if (bench::runSelf({QStringLiteral("--case"), QString::fromLatin1(which)}) != 0)
            std::printf("case %s: did not run to its end\n", which);
    }
    return 0;
}
