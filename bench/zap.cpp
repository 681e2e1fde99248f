// Channel zapping: a burst of 20 plays within one second against a loopback
// server of 720p MPEG-TS channels, then a single play, on the real engine
// drawn under X (run under Xvfb). Per round: how many media the engine
// created for the burst, the time from the last request to the first
// presented frame (for the burst and for the single play), and over the
// whole run the longest gap between two turns of the GUI thread's event loop.
// Then single changes paced 600, 300 and 100 ms after each picture (time to
// the next picture per pause), changes away from a channel whose server never
// answers (time to the next channel's picture), and the time closing a player
// takes while its stream's server has not answered.
//
// Usage: zap [--rounds N]

#include "BenchSupport.h"
#include "TsClip.h"
#include "engine/config/VlcEngineConfig.h"
#include "player/ui/Player.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTest>
#include <QThread>

using namespace player;

namespace {

constexpr int kChannels = 21;
constexpr int kBurst = 20;
constexpr int kBurstSpacingMs = 40; // 20 plays in 760 ms
// The pauses after a picture before the next channel is asked for, and the
// changes made at each.
constexpr int kPausesAfterPicture[] = {600, 300, 100};
constexpr int kPacedChanges = 15;

QString channelClip()
{
    return bench::h264TsClip(QStringLiteral("zap720"), QStringLiteral("testsrc2=size=1280x720:rate=25"),
                             QStringLiteral("sine=frequency=440:sample_rate=48000"), 20);
}

// The longest time between two turns of the event loop, from a timer that
// asks to run every millisecond.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            if (m_last >= 0) {
                const double gap = double(now - m_last) / 1e6;
                m_longestMs = std::max(m_longestMs, gap);
                if (gap > 16.0) {
                    ++m_over16;
                    if (qEnvironmentVariableIsSet("ZAP_TRACE"))
                        std::fprintf(stderr, "zap: stall %.1f ms at %.1f ms\n", gap, double(now) / 1e6);
                }
            }
            m_last = now;
        });
        m_clock.start();
        m_timer.start();
    }
    double longestMs() const { return m_longestMs; }
    int stallsOver16() const { return m_over16; }
    double nowMs() const { return double(m_clock.nsecsElapsed()) / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = -1;
    double m_longestMs = 0;
    int m_over16 = 0;
};

// Times every event the GUI thread handles (the outermost dispatch only) and
// keeps the longest, apart from drawing: with software OpenGL (Xvfb) a render
// pass of the video takes its own tens of milliseconds, which the video path
// benchmark measures; here the question is what zapping itself holds the
// thread for.
class TimingApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool measuring = false;
    double longestMs = 0;
    QByteArray longestWhat;
    // Drawing apart: a render pass that waits (on the picture's lock, on
    // the X server) shows here.
    double longestDrawingMs = 0;

    bool notify(QObject *receiver, QEvent *event) override
    {
        // Only the GUI thread: the engine's media swap thread dispatches here too.
        if (!measuring || m_depth > 0 || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        const QEvent::Type type = event->type();
        const bool drawing = type == QEvent::UpdateRequest || type == QEvent::Paint ||
                             type == QEvent::Expose || type == QEvent::UpdateLater;
        // The receiver may be gone afterwards (a deferred delete).
        const char *className = receiver->metaObject()->className();
        QElapsedTimer t;
        t.start();
        ++m_depth;
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (drawing)
            longestDrawingMs = std::max(longestDrawingMs, ms);
        if (!drawing && ms > longestMs) {
            longestMs = ms;
            longestWhat = QByteArray(className) + " event " + QByteArray::number(type);
        }
        return result;
    }

private:
    int m_depth = 0;
};

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

PlaybackContext channel(const testsupport::HttpServer &server, int n)
{
    PlaybackContext c;
    c.url = server.url(QStringLiteral("/ch%1.ts").arg(n)).toString();
    c.title = QStringLiteral("Channel %1").arg(n);
    c.kind = 0;
    return c;
}

// Waits for the first frame after `since`; milliseconds from then, or -1.
double firstFrameAfter(Player &p, const QElapsedTimer &since, int timeoutMs)
{
    double at = -1;
    auto conn = QObject::connect(&p, &Player::framePresented, &p, [&] {
        if (at < 0)
            at = double(since.nsecsElapsed()) / 1e6;
    });
    if (!QTest::qWaitFor([&] { return at >= 0; }, timeoutMs))
        std::fprintf(stderr, "zap: no frame within %d ms\n", timeoutMs);
    QObject::disconnect(conn);
    return at;
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::TestHome home;
    testsupport::applyApplicationIdentity();
    TimingApplication app(argc, argv);
    int rounds = 5;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--rounds"))
            rounds = std::max(1, args[i + 1].toInt());
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "zap: run on an X server (xvfb-run -a with QT_QPA_PLATFORM=xcb)\n");
        return 1;
    }
    const QString clip = channelClip();
    if (clip.isEmpty()) {
        std::fprintf(stderr, "zap: no clip\n");
        return 1;
    }
    VlcEngineConfig::setGlobalParams(VlcEngineConfig::defaultGlobalParams() +
                                     QList<VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
    // Only the player's own lines: the media each open creates is counted from them.
    QLoggingCategory::setFilterRules(qEnvironmentVariableIsSet("ZAP_TRACE")
                                         ? QStringLiteral("player.debug=true")
                                         : QStringLiteral("*.debug=false\nplayer.warning=false"));
    testsupport::LogCapture log;

    testsupport::HttpServer server;
    for (int n = 0; n < kChannels; ++n)
        server.route(QStringLiteral("/ch%1.ts").arg(n), testsupport::HttpResponse::file(clip, "video/mp2t"));

    Player player(Player::Config::makeForLivePreview());
    player.resize(
        qEnvironmentVariableIntValue("ZAP_WIDTH") > 0 ? qEnvironmentVariableIntValue("ZAP_WIDTH") : 960, 540);
    player.setDisplayMode(Player::Embedded);
    if (!QTest::qWaitForWindowExposed(&player)) {
        std::fprintf(stderr, "zap: window not shown\n");
        return 1;
    }
    QElapsedTimer warm;
    warm.start();
    player.warmupEngine();
    bench::printFigure("zap_engine_warmup_ms", double(warm.nsecsElapsed()) / 1e6, "ms");

    // The first picture builds the video widget's GPU resources once per
    // process; zapping is measured from then on.
    {
        QElapsedTimer cold;
        player.play(channel(server, kChannels - 1));
        cold.start();
        bench::printFigure("zap_first_play_first_frame", firstFrameAfter(player, cold, 10000), "ms");
        QTest::qWait(500);
    }

    StallMeter stalls;
    app.measuring = true;
    QList<double> mediaCreated, burstFrameMs, singleFrameMs, burstMs;
    double longestGapMs = 0;
    for (int r = 0; r < rounds; ++r) {
        const int createdBefore = log.count(QStringLiteral("load media url="));
        QElapsedTimer lastRequest;
        QElapsedTimer burst;
        burst.start();
        for (int i = 0; i < kBurst; ++i) {
            if (i > 0)
                QTest::qWait(kBurstSpacingMs);
            if (i > 0)
                longestGapMs = std::max(longestGapMs, double(lastRequest.nsecsElapsed()) / 1e6);
            player.play(channel(server, i));
            lastRequest.start();
            if (qEnvironmentVariableIsSet("ZAP_TRACE"))
                std::fprintf(stderr, "zap: play %d at %.1f ms\n", i, stalls.nowMs());
        }
        burstMs.append(double(burst.nsecsElapsed() - lastRequest.nsecsElapsed()) / 1e6);
        burstFrameMs.append(firstFrameAfter(player, lastRequest, 10000));
        if (qEnvironmentVariableIsSet("ZAP_TRACE"))
            std::fprintf(stderr, "zap: burst frame at %.1f ms\n", stalls.nowMs());
        QTest::qWait(1000);
        mediaCreated.append(log.count(QStringLiteral("load media url=")) - createdBefore);

        QElapsedTimer single;
        player.play(channel(server, kChannels - 1));
        single.start();
        if (qEnvironmentVariableIsSet("ZAP_TRACE"))
            std::fprintf(stderr, "zap: single play at %.1f ms\n", stalls.nowMs());
        singleFrameMs.append(firstFrameAfter(player, single, 10000));
        if (qEnvironmentVariableIsSet("ZAP_TRACE"))
            std::fprintf(stderr, "zap: single frame at %.1f ms\n", stalls.nowMs());
        QTest::qWait(1000);
    }
    app.measuring = false;

    // Single changes at a person's pace: the next channel is asked for a
    // moment after the picture of the one before.
    QList<QPair<int, QList<double>>> paced;
    for (const int pauseMs : kPausesAfterPicture) {
        QList<double> frames;
        for (int i = 0; i < kPacedChanges; ++i) {
            QElapsedTimer asked;
            player.play(channel(server, i % kChannels));
            asked.start();
            frames.append(firstFrameAfter(player, asked, 10000));
            if (qEnvironmentVariableIsSet("ZAP_TRACE"))
                std::fprintf(stderr, "zap: paced %d ms change %d picture after %.1f ms\n", pauseMs, i,
                             frames.last());
            QTest::qWait(pauseMs);
        }
        paced.append({pauseMs, frames});
    }

    // Stopping a channel a moment after its picture, as the Stop row of the
    // live list's menu and the player's close button do, and the next
    // channel asked for right after.
    QList<double> stopMs, afterStopMs;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer asked;
        player.play(channel(server, r % kChannels));
        asked.start();
        firstFrameAfter(player, asked, 10000);
        QTest::qWait(300);
        QElapsedTimer stop;
        stop.start();
        player.stop();
        stopMs.append(double(stop.nsecsElapsed()) / 1e6);
        QElapsedTimer next;
        player.play(channel(server, (r + 1) % kChannels));
        next.start();
        afterStopMs.append(firstFrameAfter(player, next, 10000));
        QTest::qWait(300);
    }

    // Away from a channel whose server never answers: the next one shows
    // its picture as soon as without that server.
    testsupport::HttpServer silent;
    testsupport::HttpResponse never;
    never.neverAnswer = true;
    silent.setFallback([never](const testsupport::HttpRequest &) { return never; });
    QList<double> awayMs;
    for (int r = 0; r < rounds; ++r) {
        PlaybackContext stuck = channel(server, 0);
        stuck.url = silent.url(QStringLiteral("/live/%1.ts").arg(r)).toString();
        player.play(stuck);
        const int before = silent.requestCount();
        if (!QTest::qWaitFor([&] { return silent.requestCount() > before; }, 10000))
            std::fprintf(stderr, "zap: the silent server was not asked\n");
        QElapsedTimer away;
        player.play(channel(server, r % kChannels));
        away.start();
        awayMs.append(firstFrameAfter(player, away, 20000));
        QTest::qWait(500);
    }
    player.shutdownEngine();

    // Closing a player while its stream's server has not answered.
    QList<double> closeMs;
    for (int r = 0; r < rounds; ++r) {
        Player closing(Player::Config::makeForLivePreview());
        closing.resize(480, 270);
        closing.setDisplayMode(Player::Embedded);
        if (!QTest::qWaitForWindowExposed(&closing))
            std::fprintf(stderr, "zap: window not shown\n");
        PlaybackContext stuck = channel(server, 0);
        stuck.url = silent.url(QStringLiteral("/close/%1.ts").arg(r)).toString();
        const int before = silent.requestCount();
        closing.play(stuck);
        if (!QTest::qWaitFor([&] { return silent.requestCount() > before; }, 10000))
            std::fprintf(stderr, "zap: the silent server was not asked\n");
        QElapsedTimer close;
        close.start();
        closing.shutdownEngine();
        closeMs.append(double(close.nsecsElapsed()) / 1e6);
    }

    bench::printFigure("zap_rounds", rounds, "rounds");
    bench::printFigure("zap_burst_length_max", *std::max_element(burstMs.begin(), burstMs.end()), "ms");
    bench::printFigure("zap_burst_longest_gap_between_plays", longestGapMs, "ms");
    bench::printFigure("zap_burst_media_created_max",
                       *std::max_element(mediaCreated.begin(), mediaCreated.end()), "media");
    bench::printFigure("zap_burst_first_frame_median", median(burstFrameMs), "ms");
    bench::printFigure("zap_burst_first_frame_max",
                       *std::max_element(burstFrameMs.begin(), burstFrameMs.end()), "ms");
    bench::printFigure("zap_single_first_frame_median", median(singleFrameMs), "ms");
    bench::printFigure("zap_single_first_frame_max",
                       *std::max_element(singleFrameMs.begin(), singleFrameMs.end()), "ms");
    for (const auto &[pauseMs, frames] : paced) {
        const QByteArray row = "zap_after_" + QByteArray::number(pauseMs) + "ms_first_frame_";
        bench::printFigure((row + "median").constData(), median(frames), "ms");
        bench::printFigure((row + "max").constData(), *std::max_element(frames.begin(), frames.end()), "ms");
    }
    bench::printFigure("zap_stop_call_max", *std::max_element(stopMs.begin(), stopMs.end()), "ms");
    bench::printFigure("zap_stop_call_median", median(stopMs), "ms");
    bench::printFigure("zap_after_stop_first_frame_median", median(afterStopMs), "ms");
    bench::printFigure("zap_after_stop_first_frame_max",
                       *std::max_element(afterStopMs.begin(), afterStopMs.end()), "ms");
    bench::printFigure("zap_away_from_silent_server_first_frame_median", median(awayMs), "ms");
    bench::printFigure("zap_away_from_silent_server_first_frame_max",
                       *std::max_element(awayMs.begin(), awayMs.end()), "ms");
    bench::printFigure("zap_close_with_silent_server_max", *std::max_element(closeMs.begin(), closeMs.end()),
                       "ms");
    bench::printFigure("zap_longest_gui_stall", stalls.longestMs(), "ms");
    bench::printFigure("zap_gui_stalls_over_16ms", stalls.stallsOver16(), "stalls");
    bench::printFigure("zap_longest_gui_event_besides_drawing", app.longestMs, "ms");
    bench::printFigure("zap_longest_gui_drawing_event", app.longestDrawingMs, "ms");
    std::fprintf(stderr, "zap: longest event besides drawing: %s\n", app.longestWhat.constData());
    return 0;
}
