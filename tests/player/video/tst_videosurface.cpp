/*
 * Drives the player's video widget through its life: creation, engine warm-up, play, a move
 * between windows and shutdown. Engine loading and render attachment are separate steps, so the
 * tests read the first from the surface and its engine's controller, and count the second through
 * lines captured from the log. Each test runs in a fresh temporary home with a headless engine,
 * and real test clips supply the pictures. The tests need an X server, and the program has its own
 * main function to set up the application.
 */
#include "VideoTestSupport.h"
#include "engine/config/VlcEngineConfig.h"
#include "player/video/VideoSurface.h"
#include "player/video/Vlc3xEngineBase.h"
#include "player/video/VlcVideoWidget.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace player;
using namespace videotest;

class VideoSurfaceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createdWithEngineButNotInitialised();
    void renderWidgetFollowsTheSurfaceSize();
    void warmupOnHiddenSurfaceLeavesRenderForPlay();
    void warmupOnVisibleSurfaceRealisesAtOnce();
    void twoPlaysInOneTurnRealiseOnce();
    void emptyUrlDoesNothing();
    void castAllowedOnlyBeforeFirstPlay();
    void failedEngineStartReachesThePlayer();
    void playsAndKeepsDrawingInAnotherWindow();
    void shutdownLeavesDefaults();

private:
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<testsupport::LogCapture> m_log;
};

void VideoSurfaceTest::initTestCase()
{
    // A skip in initTestCase() makes Qt Test skip the whole class, so no test builds a surface on
    // another platform.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with OpenGL (run under Xvfb)");
    QVERIFY(!testsupport::TestMedia::hd1080().isEmpty());
}

void VideoSurfaceTest::init()
{
    m_home = std::make_unique<testsupport::TestHome>();
    useHeadlessEngine();
    // The tests count and search debug lines of the "player" category, so its debug output has to
    // be on before a surface is made.
    QLoggingCategory::setFilterRules(QStringLiteral("player.debug=true"));
    m_log = std::make_unique<testsupport::LogCapture>();
}

void VideoSurfaceTest::cleanup()
{
    // Objects handed to deleteLater() would otherwise wait for an event loop. Sending these events
    // first destroys them while the log capture and the temporary home still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_log.reset();
    m_home.reset();
}

void VideoSurfaceTest::createdWithEngineButNotInitialised()
{
    VideoSurface surface;
    QCOMPARE(surface.objectName(), QStringLiteral("VideoSurface"));
    QVERIFY(surface.autoFillBackground());
    QCOMPARE(surface.palette().color(QPalette::Inactive, QPalette::Window), QColor(Qt::black));
    QVERIFY(surface.engine());
    QVERIFY(surface.renderWidget());
    QVERIFY(!surface.isInitialized());
    // Building the engine does not load libVLC.
    auto *engine = qobject_cast<Vlc3xEngineBase *>(surface.engine());
    QVERIFY(engine && !engine->controller()->api());
    QVERIFY(m_log->contains(QStringLiteral("surface created")));
    QVERIFY(surface.engineSupportsCast());
    QVERIFY(!surface.engineSupportsHardwareDecode());
}

void VideoSurfaceTest::renderWidgetFollowsTheSurfaceSize()
{
    VideoSurface surface;
    surface.resize(300, 200);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface, testsupport::kWindowWaitMs));
    QCOMPARE(surface.renderWidget()->geometry(), QRect(0, 0, 300, 200));
    surface.resize(420, 180);
    // Retries while events run, so the child may follow the new size either at once or through a
    // later layout event.
    QTRY_COMPARE(surface.renderWidget()->geometry(), QRect(0, 0, 420, 180));
}

void VideoSurfaceTest::warmupOnHiddenSurfaceLeavesRenderForPlay()
{
    VideoSurface surface;
    // The surface has not been shown, so warm-up loads the engine but attaches no render widget.
    // The log count stays at 0 until play() runs on the exposed surface.
    surface.warmup();
    QVERIFY(surface.isInitialized());
    auto *engine = qobject_cast<Vlc3xEngineBase *>(surface.engine());
    QVERIFY(engine->controller()->api());
    QCOMPARE(m_log->count(QStringLiteral("surface render reattached")), 0);

    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface, testsupport::kWindowWaitMs));
    surface.play(fileUrl(testsupport::TestMedia::hd1080()));
    QTRY_COMPARE(m_log->count(QStringLiteral("surface render reattached")), 1);
    surface.forceShutdown();
}

void VideoSurfaceTest::warmupOnVisibleSurfaceRealisesAtOnce()
{
    VideoSurface surface;
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface, testsupport::kWindowWaitMs));
    surface.warmup();
    // Compared without running the event loop: on a visible surface, warm-up attaches the render
    // widget before it returns. The second warm-up must leave the count at 1.
    QCOMPARE(m_log->count(QStringLiteral("surface render reattached")), 1);
    QCOMPARE(surface.renderWidget()->parentWidget(), &surface);
    surface.warmup();
    QCOMPARE(m_log->count(QStringLiteral("surface render reattached")), 1);
}

void VideoSurfaceTest::twoPlaysInOneTurnRealiseOnce()
{
    VideoSurface surface;
    surface.resize(320, 180);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface, testsupport::kWindowWaitMs));
    const QString url = fileUrl(testsupport::TestMedia::hd1080());
    surface.play(url, QStringLiteral("First \"one\""));
    surface.play(url, QStringLiteral("Second"));
    // Realisation waits for the next turn of the event loop.
    QCOMPARE(m_log->count(QStringLiteral("surface render reattached")), 0);
    // A fixed wait instead of QTRY_COMPARE, which would stop at the first match and miss a second
    // attachment arriving a moment later.
    QTest::qWait(50);
    QCOMPARE(m_log->count(QStringLiteral("surface render reattached")), 1);
    QVERIFY(m_log->contains(QStringLiteral("surface play title=\"Second\" url=") + url));
    QCOMPARE(surface.renderWidget()->geometry(), surface.rect());
    surface.forceShutdown();
}

void VideoSurfaceTest::emptyUrlDoesNothing()
{
    VideoSurface surface;
    surface.play(QString(), QStringLiteral("Nothing"));
    // An empty URL is turned away before the engine is initialised, not merely before playback.
    QVERIFY(!surface.isInitialized());
    QVERIFY(!m_log->contains(QStringLiteral("surface play")));
}

void VideoSurfaceTest::castAllowedOnlyBeforeFirstPlay()
{
    {
        VideoSurface surface;
        // Both settings are made before play(), which starts the engine, so the controller must
        // already carry them when play() returns.
        surface.setCastAllowed(false);
        surface.setIndependentVolume(true);
        surface.play(fileUrl(testsupport::TestMedia::hd1080()));
        auto *engine = qobject_cast<Vlc3xEngineBase *>(surface.engine());
        QVERIFY(!engine->controller()->castAllowed());
        QVERIFY(engine->controller()->independentVolume());
    }
    // Finishes the deferred deletions of the first surface, so the second one starts without
    // leftovers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    VideoSurface surface;
    surface.play(fileUrl(testsupport::TestMedia::hd1080()));
    surface.setCastAllowed(false);
    auto *engine = qobject_cast<Vlc3xEngineBase *>(surface.engine());
    // The engine object takes the new value while its running controller keeps the old one. The
    // flag therefore exists in two places that may differ after the start.
    QVERIFY(!engine->castAllowed);
    // The running engine keeps what it started with.
    QVERIFY(engine->controller()->castAllowed());
}

void VideoSurfaceTest::failedEngineStartReachesThePlayer()
{
    // An engine folder without libraries: loading fails, once.
    const QString root = m_home->path() + QStringLiteral("/engine");
    // The selected version 9.9.9 maps to the folder vlc-9.9.9 under the root. It has a plugins
    // folder but no library to load.
    QVERIFY(QDir().mkpath(root + QStringLiteral("/vlc-9.9.9/plugins")));
    VlcEngineConfig::setEngineRootsOverride({root});
    VlcEngineConfig::setSelectedVersion(QStringLiteral("9.9.9"));

    VideoSurface surface;
    // The spy must exist before play(), because the error arrives during that call: the count is
    // checked with no event loop turn in between.
    QSignalSpy errors(&surface, &VideoSurface::errorMessage);
    surface.play(QStringLiteral("http://127.0.0.1:1/stream.ts"));
    // Reset before the first check, since a failing QCOMPARE or QVERIFY returns from the test and
    // would leave the override in place for the tests after it.
    VlcEngineConfig::setEngineRootsOverride({});
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.at(0).at(0).toString().contains(root + QStringLiteral("/vlc-9.9.9")));
    QVERIFY(m_log->contains(QStringLiteral("engine vlc3x init failed")));
    QVERIFY(m_log->contains(QStringLiteral("surface engine init failed")));
    // No second attempt.
    surface.play(QStringLiteral("http://127.0.0.1:1/stream.ts"));
    QCOMPARE(errors.count(), 1);
    QVERIFY(!surface.isPlaying());
}

void VideoSurfaceTest::playsAndKeepsDrawingInAnotherWindow()
{
    QWidget first;
    first.resize(320, 180);
    auto *layout = new QVBoxLayout(&first);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *surface = new VideoSurface;
    layout->addWidget(surface);
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first, testsupport::kWindowWaitMs));

    QSignalSpy presented(surface, &VideoSurface::framePresented);
    QSignalSpy started(surface, &VideoSurface::playingStarted);
    surface->play(fileUrl(flatGrey1080()), QStringLiteral("Grey"));
    QVERIFY(presented.wait(15000));
    QCOMPARE(started.count(), 1);
    auto *video = static_cast<VlcVideoWidget *>(surface->renderWidget());
    // The centre of the 320x180 window. The tolerance of 6 per channel leaves room for rounding in
    // video coding and colour conversion.
    QTRY_VERIFY(near(video->grabPicture().pixelColor(160, 90), QColor(128, 128, 128), 6));

    // The player moves to another window and asks for its render widget back.
    QWidget second;
    second.resize(400, 300);
    auto *secondLayout = new QVBoxLayout(&second);
    secondLayout->setContentsMargins(0, 0, 0, 0);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second, testsupport::kWindowWaitMs));
    // Adding the surface to this layout reparents it from the first window to the second, which
    // then owns and deletes it. The same surface, engine and render widget live on through the
    // move.
    secondLayout->addWidget(surface);
    surface->reattachRender();
    QTRY_COMPARE(video->size(), QSize(400, 300));

    presented.clear();
    // wait() returns true only for a signal that arrives after the call, so this proves that
    // drawing goes on in the new window.
    QVERIFY(presented.wait(5000));
    const QImage image = video->grabPicture();
    // In 400x300 a 16:9 picture is 400x225, which leaves bars of about 37 rows. Row 150 lies
    // inside the picture and row 5 inside the upper bar.
    QVERIFY2(near(image.pixelColor(200, 150), QColor(128, 128, 128), 6),
             describe(image.pixelColor(200, 150)));
    // 400x300 is taller than 16:9: bars above and below.
    QCOMPARE(image.pixelColor(200, 5).rgb(), QColor(Qt::black).rgb());
    // One attachment comes from play() and one from reattachRender(). The lower bound allows for
    // further ones during the move.
    QVERIFY(m_log->count(QStringLiteral("surface render reattached")) >= 2);
    surface->forceShutdown();
}

void VideoSurfaceTest::shutdownLeavesDefaults()
{
    VideoSurface surface;
    surface.warmup();
    surface.forceShutdown();
    // A repeated shutdown must do nothing, so the begin line is logged once.
    surface.forceShutdown();
    QCOMPARE(m_log->count(QStringLiteral("surface force shutdown begin")), 1);
    QVERIFY(m_log->contains(QStringLiteral("surface force shutdown complete")));
    QVERIFY(!surface.engine());
    QVERIFY(!surface.renderWidget());
    // Without an engine the surface answers with fixed defaults. They can differ from a live
    // engine's answers: hardware decoding is reported as supported here, but not by the engine in
    // createdWithEngineButNotInitialised().
    QVERIFY(!surface.engineSupportsCast());
    QVERIFY(surface.engineSupportsSoftwareDecode());
    QVERIFY(surface.engineSupportsHardwareDecode());
    QVERIFY(!surface.isPlaying());
    QVERIFY(surface.equalizerPresets().isEmpty());
    QVERIFY(surface.equalizerBandFrequencies().isEmpty());
    QCOMPARE(surface.equalizerBandAmp(0), 0.0f);
    // Emptied so that the final check sees only what the calls after shutdown log, which must be
    // nothing in the "player" category.
    m_log->clear();
    surface.play(fileUrl(testsupport::TestMedia::hd1080()));
    surface.reattachRender();
    surface.primeFrames(2);
    QVERIFY(m_log->messages(QStringLiteral("player")).isEmpty());
}

int main(int argc, char **argv)
{
    // The application identity is set before QApplication is built. The tests show widgets, so a
    // full QApplication is needed here, not the guiless main used for pure functions.
    testsupport::applyApplicationIdentity();
    QApplication app(argc, argv);
    VideoSurfaceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_videosurface.moc"
