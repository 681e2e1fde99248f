#include "VideoTestSupport.h"
#include "core/system/FreedMemory.h"
#include "engine/config/VlcEngineConfig.h"
#include "player/video/Vlc3xEngineBase.h"
#include "player/video/VlcVideoWidget.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include <dlfcn.h>

using namespace player;
using namespace videotest;

// The libVLC 3 engine on the system libVLC, drawing real decoded pictures.
class VlcVideoEngineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void engineForVersion_data();
    void engineForVersion();
    void uninitialisedEngineIsHarmless();
    void knownPictureSizeIsAnsweredExactly();
    void pictureGeometryIsExact_data();
    void pictureGeometryIsExact();
    void hardwareChromasAreRefusedQuietly();
    void picturesWaitForPlayingStarted();
    void teardownMidPlaybackDetachesFirst();
    void stoppedEngineGivesPictureBuffersBack();
    void decoderThreadsFollowThePlayersSize_data();
    void decoderThreadsFollowThePlayersSize();
    void destroyedEngineReturnsFreedMemory();
    void controlsAfterTeardownDoNothing();

private:
    // A shown host for the engine's video widget, `size` pixels.
    QWidget *makeHost(const QSize &size);
    Vlc3xEngineBase *startEngine(QWidget *host);
    QImage grab(Vlc3xEngineBase *engine);

    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<QWidget> m_host;
};

void VlcVideoEngineTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with OpenGL (run under Xvfb)");
    QVERIFY(!flatGrey1080().isEmpty());
    QVERIFY(!testsupport::TestMedia::hd1080().isEmpty());
}

void VlcVideoEngineTest::init()
{
    m_home = std::make_unique<testsupport::TestHome>();
    useHeadlessEngine();
}

void VlcVideoEngineTest::cleanup()
{
    m_host.reset();
    // Engines and widgets scheduled for deletion go now, inside the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_home.reset();
}

QWidget *VlcVideoEngineTest::makeHost(const QSize &size)
{
    m_host = std::make_unique<QWidget>();
    m_host->resize(size);
    return m_host.get();
}

Vlc3xEngineBase *VlcVideoEngineTest::startEngine(QWidget *host)
{
    auto *engine = qobject_cast<Vlc3xEngineBase *>(createVideoEngine(host));
    if (!engine)
        return nullptr;
    engine->videoWidget()->setGeometry(host->rect());
    host->show();
    if (!QTest::qWaitForWindowExposed(host, testsupport::kWindowWaitMs) || !engine->initialize())
        return nullptr;
    return engine;
}

QImage VlcVideoEngineTest::grab(Vlc3xEngineBase *engine)
{
    return static_cast<VlcVideoWidget *>(engine->videoWidget())
        ->grabPicture()
        .convertToFormat(QImage::Format_RGB32);
}

void VlcVideoEngineTest::engineForVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("vlc2");
    QTest::newRow("2.2.8") << "2.2.8" << true;
    QTest::newRow("3.0.23") << "3.0.23" << false;
    QTest::newRow("20.1 is not 2.") << "20.1" << false;
    QTest::newRow("empty") << "" << false;
}

void VlcVideoEngineTest::engineForVersion()
{
    QFETCH(QString, version);
    QFETCH(bool, vlc2);
    VlcEngineConfig::setSelectedVersion(version);
    QWidget host;
    std::unique_ptr<IVideoEngine> engine(createVideoEngine(&host));
    QCOMPARE(engine->parent(), &host);
    QCOMPARE(qobject_cast<Vlc2Engine *>(engine.get()) != nullptr, vlc2);
    QCOMPARE(qobject_cast<Vlc3Engine *>(engine.get()) != nullptr, !vlc2);
    QCOMPARE(engine->supportsCast(), !vlc2);
    QVERIFY(engine->supportsSoftwareDecode());
    QVERIFY(!engine->supportsHardwareDecode());
    // The widget belongs to the host, the engine only points at it.
    QCOMPARE(engine->videoWidget()->parentWidget(), &host);
    QVERIFY(!usingVlc4());
}

void VlcVideoEngineTest::uninitialisedEngineIsHarmless()
{
    QWidget host;
    std::unique_ptr<IVideoEngine> engine(createVideoEngine(&host));
    // Nothing is loaded yet: controls reach a controller without a player.
    engine->play(fileUrl(flatGrey1080()), {});
    engine->setVolume(50);
    engine->togglePause();
    engine->setAspectRatio(QStringLiteral("4:3"));
    QVERIFY(!engine->isPlaying());
    auto *widget = static_cast<VlcVideoWidget *>(engine->videoWidget());
    QVERIFY(!widget->isAttached());
    QCOMPARE(widget->videoSize(), QSize(0, 0));
}

void VlcVideoEngineTest::knownPictureSizeIsAnsweredExactly()
{
    // 640x400 is taller than 16:9: a 1920x1080 picture fills 640x360 with
    // 20-pixel bars above and below. libVLC offers its decoder's 1920x1090
    // and scales the picture into whatever is answered: an MP4 tells the
    // picture size before the first picture, so the answer is exactly that.
    QLoggingCategory::setFilterRules(QStringLiteral("player.debug=true"));
    testsupport::LogCapture log;
    Vlc3xEngineBase *engine = startEngine(makeHost(QSize(640, 400)));
    QVERIFY(engine);
    QSignalSpy presented(engine, &IVideoEngine::framePresented);
    engine->play(fileUrl(flatGrey1080()), {});
    QVERIFY(presented.wait(15000));

    auto *widget = static_cast<VlcVideoWidget *>(engine->videoWidget());
    QCOMPARE(widget->videoSize(), QSize(1920, 1080));
    const QString format =
        log.messages(QStringLiteral("player")).filter(QStringLiteral("chroma=I420")).value(0);
    QVERIFY2(format.contains(QStringLiteral("size=1920x1080 offered=1920x")) &&
                 !format.endsWith(QStringLiteral("offered=1920x1080")),
             qPrintable(format));

    const QImage image = grab(engine);
    const QColor grey = image.pixelColor(320, 200);
    QVERIFY2(near(grey, QColor(128, 128, 128), 6), describe(grey));
    for (int y = 0; y < 400; ++y) {
        const QColor c = image.pixelColor(320, y);
        const bool picture = y >= 20 && y < 380;
        const QColor want = picture ? grey : QColor(Qt::black);
        QVERIFY2(near(c, want, 3), "row " + QByteArray::number(y) + ": " + describe(c));
    }
    engine->prepareDestroy();
}

void VlcVideoEngineTest::pictureGeometryIsExact_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("sar");
    // MPEG-TS tells libVLC the picture size only once pictures flow; before
    // that libVLC offers its decoder's buffer size (1920x1090, 1280x738,
    // 640x386, 480x290) and scales the whole picture into it.
    QTest::newRow("ts 1080") << "ts" << QSize(1920, 1080) << "1";
    QTest::newRow("ts 720") << "ts" << QSize(1280, 720) << "1";
    QTest::newRow("ts 576 anamorphic 16:9") << "ts" << QSize(720, 576) << "64/45";
    QTest::newRow("ts 360") << "ts" << QSize(640, 360) << "1";
    QTest::newRow("ts 270") << "ts" << QSize(480, 270) << "1";
    QTest::newRow("mp4 1080") << "mp4" << QSize(1920, 1080) << "1";
    QTest::newRow("mp4 576 anamorphic 16:9") << "mp4" << QSize(720, 576) << "64/45";
}

void VlcVideoEngineTest::pictureGeometryIsExact()
{
    QFETCH(QString, container);
    QFETCH(QSize, size);
    QFETCH(QString, sar);
    const QString clip = framedClip(size.width(), size.height(), sar, container);
    QVERIFY(!clip.isEmpty());

    // Every clip shows at 16:9, so in a 16:9 widget the picture touches all
    // four edges: the white bands are at the left, right and bottom edge and
    // there is no bar anywhere. Cropping the scaled buffer to the picture's
    // row count would cut off the bottom band, drawing it at the buffer's
    // own ratio would add side bars, and a missed sample aspect would
    // pillarbox the 576-row clip by a fifth of the width.
    Vlc3xEngineBase *engine = startEngine(makeHost(QSize(640, 360)));
    QVERIFY(engine);
    auto *widget = static_cast<VlcVideoWidget *>(engine->videoWidget());
    QSignalSpy presented(engine, &IVideoEngine::framePresented);
    engine->play(fileUrl(clip), {});
    QVERIFY(presented.wait(15000));
    QTRY_COMPARE_WITH_TIMEOUT(widget->videoSize(), size, 10000);

    const QImage image = grab(engine);
    if (qEnvironmentVariableIsSet("LUMIVEX_SNAPSHOT_DIR"))
        image.save(qEnvironmentVariable("LUMIVEX_SNAPSHOT_DIR") +
                   QStringLiteral("/geometry-%1.png")
                       .arg(QString::fromLatin1(QTest::currentDataTag())
                                .replace(QLatin1Char(' '), QLatin1Char('_'))));
    const QColor grey = image.pixelColor(320, 160);
    QVERIFY2(near(grey, QColor(128, 128, 128), 8), describe(grey));
    struct Probe
    {
        QPoint at;
        QColor want;
        const char *what;
    };
    const QList<Probe> probes = {
        {{1, 160}, Qt::white, "left edge"},
        {{638, 160}, Qt::white, "right edge"},
        {{320, 355}, Qt::white, "bottom rows"},
        {{320, 348}, Qt::white, "bottom band"},
        {{320, 1}, grey, "top row"},
        {{60, 160}, grey, "inside the left band"},
        {{580, 160}, grey, "inside the right band"},
        {{320, 330}, grey, "above the bottom band"},
    };
    for (const Probe &p : probes) {
        const QColor got = image.pixelColor(p.at);
        QVERIFY2(near(got, p.want, 12), QByteArray(p.what) + ": " + describe(got));
    }
    engine->prepareDestroy();
}

void VlcVideoEngineTest::hardwareChromasAreRefusedQuietly()
{
    // libVLC first offers the chromas of hardware decoders; answering I420
    // to those made it fail to build a converter hundreds of times per start.
    QLoggingCategory::setFilterRules(QStringLiteral("player.debug=true"));
    testsupport::LogCapture log;
    Vlc3xEngineBase *engine = startEngine(makeHost(QSize(320, 180)));
    QVERIFY(engine);
    QSignalSpy presented(engine, &IVideoEngine::framePresented);
    engine->play(fileUrl(framedClip(1920, 1080, QStringLiteral("1"), QStringLiteral("ts"))), {});
    QVERIFY(presented.wait(15000));
    QVERIFY(presented.wait(5000));
    const QStringList lines = log.messages(QStringLiteral("player"));
    QVERIFY(lines.filter(QStringLiteral("Failed to create video converter")).isEmpty());
    QVERIFY(lines.filter(QStringLiteral("Too high level of recursion")).isEmpty());
    // A refusal is expected: libVLC's lines about it stay out too.
    QVERIFY(lines.filter(QStringLiteral("video output creation failed")).isEmpty());
    QVERIFY(lines.filter(QStringLiteral("video format setup failure")).isEmpty());
    engine->prepareDestroy();
}

void VlcVideoEngineTest::picturesWaitForPlayingStarted()
{
    Vlc3xEngineBase *engine = startEngine(makeHost(QSize(320, 180)));
    QVERIFY(engine);
    auto *widget = static_cast<VlcVideoWidget *>(engine->videoWidget());

    // Record the order in which the two signals arrive.
    QStringList order;
    connect(engine, &IVideoEngine::playingStarted, this, [&] { order << QStringLiteral("playing"); });
    connect(engine, &IVideoEngine::framePresented, this, [&] {
        if (order.value(order.size() - 1) != QLatin1String("frame"))
            order << QStringLiteral("frame");
    });
    QSignalSpy presented(engine, &IVideoEngine::framePresented);
    engine->play(fileUrl(testsupport::TestMedia::hd1080()), {});
    QVERIFY(presented.wait(15000));
    QCOMPARE(order.value(0), QStringLiteral("playing"));
    QVERIFY(!near(grab(engine).pixelColor(160, 90), Qt::black, 8));

    // A second stream: the old picture goes at once, and nothing of the new
    // one shows before it reports that it plays.
    order.clear();
    presented.clear();
    engine->play(fileUrl(flatGrey1080()), {});
    QCOMPARE(grab(engine).pixelColor(160, 90), QColor(Qt::black));
    QVERIFY(presented.wait(15000));
    QCOMPARE(order.value(0), QStringLiteral("playing"));
    QTRY_VERIFY(near(grab(engine).pixelColor(160, 90), QColor(128, 128, 128), 6));
    QVERIFY(widget->drawnFrameCount() > 0);
    engine->prepareDestroy();
}

void VlcVideoEngineTest::teardownMidPlaybackDetachesFirst()
{
    QLoggingCategory::setFilterRules(QStringLiteral("player.debug=true"));
    testsupport::LogCapture log;
    Vlc3xEngineBase *engine = startEngine(makeHost(QSize(320, 180)));
    QVERIFY(engine);
    QPointer<VlcVideoWidget> widget = static_cast<VlcVideoWidget *>(engine->videoWidget());
    QPointer<VlcController> controller = engine->controller();
    QSignalSpy presented(engine, &IVideoEngine::framePresented);
    engine->play(fileUrl(testsupport::TestMedia::hd1080()), {});
    QVERIFY(presented.wait(15000));
    QVERIFY(presented.wait(5000)); // pictures are flowing

    engine->prepareDestroy();
    QVERIFY(!widget->isAttached());
    QVERIFY(controller->isTearingDown());
    QVERIFY(!engine->videoWidget());
    QVERIFY(!engine->controller());
    // The callbacks were detached after playback stopped and before either
    // object was deleted.
    const QStringList lines = log.messages(QStringLiteral("player"));
    QVERIFY(lines.contains(QStringLiteral("render detached")));

    // libVLC's player has stopped and holds no video output: nothing of
    // libVLC is left that could call into the widget once it is deleted.
    const VlcApi *api = controller->api();
    libvlc_media_player_t *mediaPlayer = controller->mediaPlayer();
    QCOMPARE(api->libvlc_media_player_get_state(mediaPlayer), libvlc_Stopped);
    QCOMPARE(api->libvlc_media_player_is_playing(mediaPlayer), 0);
    const auto hasVout = reinterpret_cast<decltype(&libvlc_media_player_has_vout)>(
        dlsym(api->vlcHandle, "libvlc_media_player_has_vout"));
    QVERIFY(hasVout);
    QCOMPARE(hasVout(mediaPlayer), 0u);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!widget);
    QVERIFY(!controller);
    delete engine;
}

void VlcVideoEngineTest::stoppedEngineGivesPictureBuffersBack()
{
    // A page's player that was stopped stays on screen with its engine; the
    // 1080p pictures it held for libVLC's output (one I420 buffer or more,
    // and the converted images when painted) must not stay with it.
    const qsizetype oneI420Picture = qsizetype(1920) * 1080 * 3 / 2;
    Vlc3xEngineBase *engine = startEngine(makeHost(QSize(320, 180)));
    QVERIFY(engine);
    auto *widget = static_cast<VlcVideoWidget *>(engine->videoWidget());
    QSignalSpy presented(engine, &IVideoEngine::framePresented);
    engine->play(fileUrl(testsupport::TestMedia::hd1080()), {});
    QVERIFY(presented.wait(15000));
    QVERIFY(widget->heldFrameBytes() >= oneI420Picture);

    engine->stop();
    QTRY_COMPARE_WITH_TIMEOUT(widget->heldFrameBytes(), qsizetype(0), 10000);
    QCOMPARE(grab(engine).pixelColor(160, 90), QColor(Qt::black));

    // The next stream sizes them anew and shows its pictures.
    presented.clear();
    engine->play(fileUrl(flatGrey1080()), {});
    QVERIFY(presented.wait(15000));
    QVERIFY(widget->heldFrameBytes() >= oneI420Picture);
    QTRY_VERIFY(near(grab(engine).pixelColor(160, 90), QColor(128, 128, 128), 6));
    engine->prepareDestroy();
}

void VlcVideoEngineTest::decoderThreadsFollowThePlayersSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("engineThreads"); // empty: not configured
    QTest::addColumn<QString>("streamThreads"); // empty: not in the stream's options
    QTest::addColumn<QString>("expected");      // the count libVLC is given; empty: none
    QTest::newRow("preview") << QSize(520, 293) << QString() << QString() << "2";
    QTest::newRow("720p tile") << QSize(1280, 720) << QString() << QString() << "2";
    QTest::newRow("main player") << QSize(1600, 900) << QString() << QString() << QString();
    QTest::newRow("configured for the engine") << QSize(520, 293) << "6" << QString() << QString();
    QTest::newRow("named by the stream") << QSize(520, 293) << QString() << "3"
                                         << "3";
}

void VlcVideoEngineTest::decoderThreadsFollowThePlayersSize()
{
    // libVLC's picture pool grows by two pictures per decoder thread: a small
    // player decodes with two, a large one keeps the engine's own count, and
    // a count someone configured is never overridden.
    QFETCH(QSize, size);
    QFETCH(QString, engineThreads);
    QFETCH(QString, streamThreads);
    QFETCH(QString, expected);
    if (!engineThreads.isEmpty())
        VlcEngineConfig::setGlobalParams(VlcEngineConfig::globalParams() +
                                         QList<VlcParam>{{QStringLiteral("avcodec-threads"), engineThreads}});
    QStringList options;
    if (!streamThreads.isEmpty())
        options << QStringLiteral(":avcodec-threads=") + streamThreads;
    testsupport::LogCapture log;
    Vlc3xEngineBase *engine = startEngine(makeHost(size));
    QVERIFY(engine);
    QSignalSpy presented(engine, &IVideoEngine::framePresented);
    engine->play(fileUrl(flatGrey1080()), options);
    QVERIFY(presented.wait(15000));
    const QString load =
        log.messages(QStringLiteral("player")).filter(QStringLiteral("load media url=")).value(0);
    QVERIFY2(!load.isEmpty(), "no load line");
    const qsizetype count = load.count(QStringLiteral("avcodec-threads="));
    if (expected.isEmpty()) {
        QVERIFY2(count == 0, qPrintable(load));
    } else {
        QVERIFY2(count == 1 && load.contains(QStringLiteral(":avcodec-threads=") + expected),
                 qPrintable(load));
    }
    engine->prepareDestroy();
}

void VlcVideoEngineTest::destroyedEngineReturnsFreedMemory()
{
    // The pages of a destroyed engine's picture pools go back to the system.
    Vlc3xEngineBase *engine = startEngine(makeHost(QSize(320, 180)));
    QVERIFY(engine);
    QSignalSpy presented(engine, &IVideoEngine::framePresented);
    engine->play(fileUrl(testsupport::TestMedia::hd1080()), {});
    QVERIFY(presented.wait(15000));
    const int before = util::freedMemoryReturns();
    engine->prepareDestroy();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY_WITH_TIMEOUT(util::freedMemoryReturns() > before, 10000);
}

void VlcVideoEngineTest::controlsAfterTeardownDoNothing()
{
    QWidget host;
    std::unique_ptr<IVideoEngine> engine(createVideoEngine(&host));
    engine->prepareDestroy();
    engine->prepareDestroy();
    QVERIFY(!engine->videoWidget());
    engine->play(fileUrl(flatGrey1080()), {});
    engine->setAspectRatio(QStringLiteral("16:9"));
    engine->primeFrames(3);
    QVERIFY(!engine->initialize());
    QVERIFY(!engine->isPlaying());
    QVERIFY(engine->equalizerPresets().isEmpty());
    QCOMPARE(engine->equalizerPreamp(), 0.0f);
    QVERIFY(!engine->ensureEqualizerReady());
}

int main(int argc, char **argv)
{
    testsupport::applyApplicationIdentity();
    QApplication app(argc, argv);
    VlcVideoEngineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vlcvideoengine.moc"
