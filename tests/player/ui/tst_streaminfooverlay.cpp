#include "player/ui/StreamInfoOverlay.h"

#include <QTest>

using namespace player;

namespace {

TrackInfo video(int w, int h, int sarNum = 1, int sarDen = 1, int fpsNum = 25, int fpsDen = 1)
{
    TrackInfo t;
    t.type = 1;
    t.codec = QStringLiteral("H264");
    t.width = w;
    t.height = h;
    t.sarNum = sarNum;
    t.sarDen = sarDen;
    t.frameRateNum = fpsNum;
    t.frameRateDen = fpsDen;
    return t;
}

TrackInfo audio(int channels, int rate)
{
    TrackInfo t;
    t.type = 0;
    t.codec = QStringLiteral("AAC");
    t.channels = channels;
    t.sampleRate = rate;
    return t;
}

enum { Left = 0, Right = 1 };

} // namespace

class tst_StreamInfoOverlay : public QObject
{
    Q_OBJECT

private slots:
    void videoDetails_data()
    {
        QTest::addColumn<TrackInfo>("track");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("aspect");
        QTest::addColumn<QString>("fps");
        QTest::newRow("1080p square") << video(1920, 1080) << "1920x1080"
                                      << "16:9"
                                      << "25 FPS";
        QTest::newRow("PAL anamorphic") << video(720, 576, 64, 45) << "720x576"
                                        << "16:9"
                                        << "25 FPS";
        QTest::newRow("SAR 0:0") << video(1280, 720, 0, 0, 30000, 1001) << "1280x720"
                                 << "16:9"
                                 << "29.97 FPS";
        QTest::newRow("1088 rows") << video(1920, 1088, 1, 1, 24000, 1001) << "1920x1088"
                                   << "30:17"
                                   << "23.98 FPS";
        QTest::newRow("half rate") << video(640, 480, 1, 1, 25, 2) << "640x480"
                                   << "4:3"
                                   << "12.5 FPS";
        QTest::newRow("no width") << video(0, 1080, 1, 1, 25, 0) << "-"
                                  << "-"
                                  << "-";
    }
    void videoDetails()
    {
        QFETCH(TrackInfo, track);
        QFETCH(QString, resolution);
        QFETCH(QString, aspect);
        QFETCH(QString, fps);
        StreamInfoOverlay card;
        card.updateTracks({track, video(320, 240)});
        QCOMPARE(card.rowValue(Left, 2), resolution);
        QCOMPARE(card.rowValue(Left, 3), aspect);
        QCOMPARE(card.rowValue(Left, 4), fps);
        QCOMPARE(card.rowValue(Left, 5), QStringLiteral("H264"));
    }

    void audioDetails_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("channelText");
        QTest::addColumn<QString>("rateText");
        QTest::newRow("stereo 44.1") << 2 << 44100 << "Stereo"
                                     << "44.1 kHz";
        QTest::newRow("5.1 at 48") << 6 << 48000 << "5.1"
                                   << "48 kHz";
        QTest::newRow("four channels") << 4 << 0 << "4 ch"
                                       << "-";
        QTest::newRow("none") << 0 << 32000 << "-"
                              << "32 kHz";
    }
    void audioDetails()
    {
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(QString, channelText);
        QFETCH(QString, rateText);
        StreamInfoOverlay card;
        card.updateTracks({audio(channels, rate)});
        QCOMPARE(card.rowValue(Left, 7), channelText);
        QCOMPARE(card.rowValue(Left, 8), rateText);
        QCOMPARE(card.rowValue(Left, 2), QStringLiteral("-")); // no video entry
    }

    void bitrate_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.5") << 0.5f << "4.0 Mbps";
        QTest::newRow("0.1") << 0.1f << "800 kbps";
        QTest::newRow("just under 0.125") << 0.124999f << "1000 kbps";
        QTest::newRow("zero") << 0.0f << "-";
    }
    void bitrate()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(formatBitrate(value), text);
    }

    void bytes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "-";
        QTest::newRow("511") << qint64(511) << "0 KiB";
        QTest::newRow("512") << qint64(512) << "1 KiB";
        QTest::newRow("MiB") << qint64(1048576) << "1.0 MiB";
        QTest::newRow("GiB") << qint64(1073741824) << "1.00 GiB";
    }
    void bytes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        StreamInfoOverlay card;
        QCOMPARE(card.humanizeBytes(bytes), text);
    }

    void statsAndStatus()
    {
        StreamInfoOverlay card;
        StatsSnapshot s;
        s.valid = true;
        s.bufferPercent = 99.5f;
        s.inputBitrate = 0.5f;
        s.lostPictures = 3;
        s.demuxCorrupted = 1;
        s.demuxDiscontinuity = 2;
        s.decodedVideo = 10;
        s.decodedAudio = 20;
        card.updateStats(s);
        QCOMPARE(card.rowValue(Right, 2), QStringLiteral("100%"));
        QCOMPARE(card.rowValue(Right, 0), QStringLiteral("4.0 Mbps"));
        QCOMPARE(card.rowValue(Right, 6), QStringLiteral("1 corr · 2 disc"));
        QCOMPARE(card.rowValue(Right, 7), QStringLiteral("v 10 / a 20"));
        card.updateStats(StatsSnapshot());
        for (int row = 0; row < 9; ++row)
            QCOMPARE(card.rowValue(Right, row), QStringLiteral("-"));

        card.updatePlaybackStatus(StreamInfoOverlay::Buffering);
        card.updateBufferPercent(99.5f);
        QCOMPARE(card.statusText(), QStringLiteral("Buffering 99%"));
        card.updateBufferPercent(100.0f);
        QCOMPARE(card.statusText(), QStringLiteral("Buffering"));
        card.updateBufferPercent(-1.0f);
        QCOMPARE(card.statusText(), QStringLiteral("Buffering"));
        card.updatePlaybackStatus(StreamInfoOverlay::Stopped);
        const int styles = card.statusStyleChanges();
        card.updatePlaybackStatus(StreamInfoOverlay::Ended);
        QCOMPARE(card.statusStyleChanges(), styles); // same grey: set once
        QCOMPARE(card.statusText(), QStringLiteral("Ended"));
        card.updatePlaybackStatus(42);
        QCOMPARE(card.statusText(), QStringLiteral("Idle"));
    }

    void identityShowsTheMaskedUrl()
    {
        StreamInfoOverlay card;
        card.setIdentity(StreamInfoOverlay::Live, QStringLiteral("  News  "),
                         QStringLiteral(" http://user:secret@tv.example/live.m3u8?token=abc&x=1 "));
        QCOMPARE(card.rowValue(Left, 0), QStringLiteral("Live"));
        QCOMPARE(card.rowValue(Left, 1), QStringLiteral("News"));
        QVERIFY(!card.urlText().contains(QLatin1String("secret")));
        QVERIFY(!card.urlText().contains(QLatin1String("abc")));
        QVERIFY(card.urlText().contains(QLatin1String("tv.example/live.m3u8")));
    }

    void clearDynamicKeepsIdentityResetDoesNot()
    {
        StreamInfoOverlay card;
        card.setIdentity(StreamInfoOverlay::Movie, QStringLiteral("Film"), QStringLiteral("http://h/x.mp4"));
        card.updateTracks({video(1920, 1080)});
        card.clearDynamic();
        QCOMPARE(card.rowValue(Left, 0), QStringLiteral("Movie"));
        QCOMPARE(card.rowValue(Left, 1), QStringLiteral("Film"));
        QCOMPARE(card.rowValue(Left, 2), QStringLiteral("-"));
        QCOMPARE(card.urlText(), QStringLiteral("http://h/x.mp4"));
        card.reset();
        QCOMPARE(card.rowValue(Left, 0), QStringLiteral("-"));
        QCOMPARE(card.rowValue(Left, 1), QStringLiteral("-"));
        QCOMPARE(card.urlText(), QStringLiteral("-"));
        QCOMPARE(card.mode(), int(StreamInfoOverlay::Unset));
    }

    void sizeFollowsTheArea()
    {
        StreamInfoOverlay card;
        card.fitToContainer(QSize(1600, 1000));
        QVERIFY(!card.coversContainer());
        QCOMPARE(card.size(), QSize(600, 320));
        // 94 % of 800 bounded by 520..600; the height bounded below by 294
        // (the rows need less at these fonts).
        card.fitToContainer(QSize(800, 300));
        QVERIFY(card.sizeHint().height() <= 294);
        QVERIFY(!card.coversContainer());
        QCOMPARE(card.size(), QSize(600, 294));
    }
};

QTEST_MAIN(tst_StreamInfoOverlay)
#include "tst_streaminfooverlay.moc"
