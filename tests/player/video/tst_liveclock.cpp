#include "player/video/LiveClock.h"

#include <QTest>

using namespace player;

namespace {

// One statistics beat of the engine, as a live stream with no picture yet
// shows it.
struct Beat
{
    qint64 readBytes;
    int decodedAudio;
    int decodedVideo;
    float bufferPercent;
};

using Beats = QList<Beat>;

// The watch's margin in the player: two statistics beats.
constexpr qint64 kMarginMs = 2000;
constexpr qint64 kBeatMs = 1000;

} // namespace

Q_DECLARE_METATYPE(Beat)

class LiveClockTest : public QObject
{
    Q_OBJECT

private slots:
    void cachingFromOptions_data();
    void cachingFromOptions();
    void waitFollowsCaching_data();
    void waitFollowsCaching();
    void waitForTheClockIsTold_data();
    void waitForTheClockIsTold();
    void aNewStreamStartsAfresh();
};

void LiveClockTest::cachingFromOptions_data()
{
    QTest::addColumn<QStringList>("engine");
    QTest::addColumn<QStringList>("media");
    QTest::addColumn<qint64>("cachingMs");
    QTest::newRow("none: libVLC's default") << QStringList() << QStringList() << qint64(1000);
    QTest::newRow("a playlist's built-in options")
        << QStringList()
        << QStringList{QStringLiteral(":network-caching=1500"), QStringLiteral(":live-caching=1500"),
                       QStringLiteral(":http-user-agent=Player 2.0")}
        << qint64(1500);
    QTest::newRow("the stream's option over the engine's")
        << QStringList{QStringLiteral("--network-caching=4000")}
        << QStringList{QStringLiteral(":network-caching=2000")} << qint64(2000);
    QTest::newRow("the engine's where the stream names none")
        << QStringList{QStringLiteral("network-caching= 3000 ")} << QStringList() << qint64(3000);
    QTest::newRow("the later of one key named twice")
        << QStringList()
        << QStringList{QStringLiteral(":network-caching=5000"), QStringLiteral(":Network-Caching=800")}
        << qint64(800);
    QTest::newRow("the longer of network and live")
        << QStringList()
        << QStringList{QStringLiteral(":network-caching=500"), QStringLiteral(":live-caching=2500")}
        << qint64(2500);
    QTest::newRow("no number: passed over")
        << QStringList()
        << QStringList{QStringLiteral(":network-caching=soon"), QStringLiteral(":live-caching=-5")}
        << qint64(1000);
    QTest::newRow("none at all") << QStringList()
                                 << QStringList{QStringLiteral(":network-caching=0"),
                                                QStringLiteral(":live-caching=0")}
                                 << qint64(0);
}

void LiveClockTest::cachingFromOptions()
{
    QFETCH(QStringList, engine);
    QFETCH(QStringList, media);
    QFETCH(qint64, cachingMs);
    QCOMPARE(streamCachingMs(engine, media), cachingMs);
}

void LiveClockTest::waitFollowsCaching_data()
{
    // A channel whose clock moves every 5 s ends libVLC's buffering at the
    // first clock reference at least the caching past the first one.
    QTest::addColumn<qint64>("cachingMs");
    QTest::addColumn<qint64>("waitMs");
    QTest::newRow("none") << qint64(0) << qint64(5000 + kMarginMs);
    QTest::newRow("built-in 1.5 s") << qint64(1500) << qint64(5000 + kMarginMs);
    QTest::newRow("5 s") << qint64(5000) << qint64(5000 + kMarginMs);
    QTest::newRow("6 s") << qint64(6000) << qint64(10000 + kMarginMs);
    QTest::newRow("12 s") << qint64(12000) << qint64(15000 + kMarginMs);
}

void LiveClockTest::waitFollowsCaching()
{
    QFETCH(qint64, cachingMs);
    QFETCH(qint64, waitMs);
    ClockWaitWatch watch(kMarginMs);
    QCOMPARE(watch.waitMs(), qint64(-1));
    watch.setCachingMs(cachingMs);
    QCOMPARE(watch.waitMs(), waitMs);
}

void LiveClockTest::waitForTheClockIsTold_data()
{
    // Beats one second apart, as the engine gave them for channels sent in
    // real time, with the built-in caching; the index of the first beat the
    // watch tells a wait at, -1 for none.
    QTest::addColumn<Beats>("beats");
    QTest::addColumn<int>("toldAt");

    // Clock references on stills 10 s apart: the sound decoder started, then
    // nothing moved but the stream. Told 7 s after the decoder started.
    Beats radio{{4888, 0, 0, 0.0f}, {15416, 2, 0, 0.0f}};
    for (int i = 1; i <= 8; ++i)
        radio.append({15416 + i * 10528, 2, 0, 0.0f});
    QTest::newRow("clock on stills 10 s apart") << radio << 8;

    // A still every 5 s: the second clock reference ends the buffering, and
    // the sound follows a few beats later.
    QTest::newRow("a still every 5 s")
        << Beats{{4888, 0, 0, 0.0f},       {15416, 2, 0, 0.0f},      {25944, 2, 0, 0.0f},
                 {36472, 2, 0, 0.0f},      {50572, 2, 0, 0.0f},      {57716, 2, 0, 100.0f},
                 {57716, 2, 0, 100.0f},    {57716, 2, 0, 100.0f},    {57716, 2, 0, 100.0f},
                 {102836, 462, 0, 100.0f}, {113364, 546, 0, 100.0f}, {123892, 630, 0, 100.0f}}
        << -1;

    // Sound only, buffered for long: the clock moves, so does the percentage.
    Beats soundOnly{{9588, 0, 0, 0.0f}};
    for (int i = 1; i <= 12; ++i)
        soundOnly.append({9588 + i * 20000, 2, 0, float(i) * 9.0f});
    QTest::newRow("sound only buffering long") << soundOnly << -1;

    // The stream stopped sending after the decoder started: not a clock.
    Beats stopped{{4888, 0, 0, 0.0f}};
    for (int i = 1; i <= 12; ++i)
        stopped.append({15416, 2, 0, 0.0f});
    QTest::newRow("the stream stopped sending") << stopped << -1;

    // A picture decoded: the stream plays, whatever its sound does.
    Beats picture = radio;
    for (Beat &b : picture)
        b.decodedVideo = b.decodedAudio > 0 ? 1 : 0;
    QTest::newRow("a picture decoded") << picture << -1;

    // Silent: no sound whose timestamps could serve.
    Beats silent = radio;
    for (Beat &b : silent)
        b.decodedAudio = 0;
    QTest::newRow("silent") << silent << -1;
}

void LiveClockTest::waitForTheClockIsTold()
{
    QFETCH(Beats, beats);
    QFETCH(int, toldAt);
    ClockWaitWatch watch(kMarginMs);
    watch.setCachingMs(1500);
    int told = -1;
    for (int i = 0; i < beats.size(); ++i) {
        StatsSnapshot s;
        s.valid = true;
        s.readBytes = beats[i].readBytes;
        s.decodedAudio = beats[i].decodedAudio;
        s.decodedVideo = beats[i].decodedVideo;
        s.bufferPercent = beats[i].bufferPercent;
        if (watch.note(s, 500 + i * kBeatMs) && told < 0)
            told = i;
    }
    QCOMPARE(told, toldAt);
}

void LiveClockTest::aNewStreamStartsAfresh()
{
    // Told for one stream; after reset the next is watched from its own
    // first beats, once its caching is known.
    ClockWaitWatch watch(kMarginMs);
    watch.setCachingMs(1500);
    StatsSnapshot s;
    s.valid = true;
    s.decodedAudio = 2;
    s.bufferPercent = 0.0f;
    qint64 now = 0;
    bool told = false;
    for (int i = 0; i < 10 && !told; ++i, now += kBeatMs) {
        s.readBytes = 10000 * (i + 1);
        told = watch.note(s, now);
    }
    QVERIFY(told);
    watch.reset();
    QVERIFY(!watch.hasCaching());
    for (int i = 0; i < 10; ++i, now += kBeatMs) {
        s.readBytes += 10000;
        QVERIFY(!watch.note(s, now));
    }
}

QTEST_GUILESS_MAIN(LiveClockTest)
#include "tst_liveclock.moc"
