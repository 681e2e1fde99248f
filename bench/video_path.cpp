// The video path under load: real libVLC decoding generated 1080p H.264 into
// the video surfaces, drawn on the X server the way the player draws there
// (run under Xvfb: its OpenGL is a software renderer, so the pictures are
// painted without OpenGL; LUMIVEX_VIDEO_OPENGL=always draws them with it).
//
// Two parts: one 1080p50 stream in a 1280x720 window, then four 1080p25
// streams as 640x360 tiles of one window. For each: the render pass time
// (the widget's paint, with OpenGL including the GPU finishing it), the time
// libVLC's display callback spends handing a picture over (mostly waiting
// for a render pass to let go of the frame mutex), pictures libVLC reports
// lost, pictures delivered but overwritten before any render pass drew
// them, and the CPU time of the GUI thread as a share of wall time.
//
// Usage: video_path [--seconds N] [--snapshot file.png]

#include "BenchSupport.h"
#include "engine/config/VlcEngineConfig.h"
#include "engine/vlc/VlcController.h"
#include "player/video/VideoSurface.h"
#include "player/video/Vlc3xEngineBase.h"
#include "player/video/VlcVideoWidget.h"
#include "support/ClipServer.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"

#include <QApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QMutex>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTimer>
#include <QUrl>

#include <memory>

using namespace player;

namespace {

QString clip(int fps, int seconds)
{
    return testsupport::TestMedia::make(
        QStringLiteral("bench1080p%1").arg(fps),
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("testsrc2=size=1920x1080:rate=%1").arg(fps), QStringLiteral("-t"),
         QString::number(seconds + 5), QStringLiteral("-c:v"), QStringLiteral("libx264"),
         QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"),
         QStringLiteral("yuv420p"), QStringLiteral("-g"), QString::number(fps)},
        QStringLiteral("mp4"));
}

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype i =
        std::min<qsizetype>(values.size() - 1, qsizetype(p * double(values.size() - 1) + 0.5));
    return values[i];
}

// Sits between libVLC and one widget's callbacks and times the display step.
struct CallbackProbe
{
    VlcVideoWidget *widget = nullptr;
    QMutex mutex;
    QList<double> displayMs;

    static unsigned format(void **opaque, char *chroma, unsigned *w, unsigned *h, unsigned *p, unsigned *l)
    {
        auto *self = static_cast<CallbackProbe *>(*opaque);
        void *widget = self->widget;
        return VlcVideoWidget::formatCb(&widget, chroma, w, h, p, l);
    }
    static void cleanup(void *opaque)
    {
        VlcVideoWidget::cleanupCb(static_cast<CallbackProbe *>(opaque)->widget);
    }
    static void *lock(void *opaque, void **planes)
    {
        return VlcVideoWidget::lockCb(static_cast<CallbackProbe *>(opaque)->widget, planes);
    }
    static void display(void *opaque, void *picture)
    {
        auto *self = static_cast<CallbackProbe *>(opaque);
        QElapsedTimer t;
        t.start();
        VlcVideoWidget::displayCb(self->widget, picture);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        QMutexLocker guard(&self->mutex);
        self->displayMs.append(ms);
    }
};

// Times every paint of one render widget, GPU work included.
class RenderTimer : public QObject
{
public:
    explicit RenderTimer(VlcVideoWidget *widget)
        : m_widget(widget)
    {
        widget->installEventFilter(this);
    }
    QList<double> ms;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (obj != m_widget || e->type() != QEvent::Paint || m_inside)
            return false;
        m_inside = true;
        QElapsedTimer t;
        t.start();
        static_cast<QObject *>(m_widget)->event(e);
        if (QOpenGLContext *ctx = m_widget->context()) {
            m_widget->makeCurrent();
            ctx->functions()->glFinish();
        }
        ms.append(double(t.nsecsElapsed()) / 1e6);
        m_inside = false;
        return true;
    }

private:
    VlcVideoWidget *m_widget;
    bool m_inside = false;
};

// Share of wall time the GUI thread spent on its CPU (waiting for events
// costs none).
class BusyMeter
{
public:
    BusyMeter()
        : m_cpu(bench::threadCpuSeconds())
    {
        m_wall.start();
    }
    double share() const
    {
        return (bench::threadCpuSeconds() - m_cpu) / (double(m_wall.nsecsElapsed()) / 1e9);
    }

private:
    QElapsedTimer m_wall;
    double m_cpu;
};

// Runs the event loop for `ms`, sleeping while there is nothing to do (a
// loop around processEvents would spin and count as busy).
void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Stream
{
    VideoSurface *surface = nullptr;
    VlcVideoWidget *widget = nullptr;
    std::unique_ptr<CallbackProbe> probe;
    std::unique_ptr<RenderTimer> timer;
    StatsSnapshot stats;
};

void attachProbe(Stream &s)
{
    s.surface->ensureInitialized();
    auto *engine = qobject_cast<Vlc3xEngineBase *>(s.surface->engine());
    VlcController *c = engine->controller();
    s.widget = static_cast<VlcVideoWidget *>(s.surface->renderWidget());
    s.probe = std::make_unique<CallbackProbe>();
    s.probe->widget = s.widget;
    c->api()->libvlc_video_set_format_callbacks(c->mediaPlayer(), &CallbackProbe::format,
                                                &CallbackProbe::cleanup);
    c->api()->libvlc_video_set_callbacks(c->mediaPlayer(), &CallbackProbe::lock, nullptr,
                                         &CallbackProbe::display, s.probe.get());
    s.timer = std::make_unique<RenderTimer>(s.widget);
    QObject::connect(s.surface, &VideoSurface::statsChanged, s.surface,
                     [&s](const StatsSnapshot &st) { s.stats = st; });
}

void run(const char *name, int count, int fps, int seconds, const QString &snapshot)
{
    const QString path = clip(fps, seconds);
    if (path.isEmpty()) {
        std::fprintf(stderr, "video_path: no clip\n");
        return;
    }
    QWidget window;
    window.resize(1280, 720);
    auto *grid = new QGridLayout(&window);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    std::vector<Stream> streams(static_cast<size_t>(count));
    const int columns = count > 1 ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        streams[size_t(i)].surface = new VideoSurface;
        grid->addWidget(streams[size_t(i)].surface, i / columns, i % columns);
    }
    window.show();
    QElapsedTimer wait;
    wait.start();
    while (!window.isVisible() && wait.elapsed() < 5000)
        QCoreApplication::processEvents();
    for (Stream &s : streams) {
        attachProbe(s);
        s.surface->play(testsupport::clipUrl(path), QString::fromLatin1(name));
    }
    // Let the streams start, then measure from a clean slate.
    runEventsFor(2000);
    quint64 deliveredBefore = 0, drawnBefore = 0;
    int lostBefore = 0, displayedBefore = 0;
    for (Stream &s : streams) {
        QMutexLocker guard(&s.probe->mutex);
        s.probe->displayMs.clear();
        s.timer->ms.clear();
        deliveredBefore += s.widget->deliveredFrameCount();
        drawnBefore += s.widget->drawnFrameCount();
        lostBefore += s.stats.lostPictures;
        displayedBefore += s.stats.displayedPictures;
    }
    BusyMeter busy;
    runEventsFor(seconds * 1000);
    const double busyShare = busy.share();

    QList<double> render, display;
    quint64 delivered = 0, drawn = 0;
    int lost = 0, displayed = 0;
    for (Stream &s : streams) {
        QMutexLocker guard(&s.probe->mutex);
        render += s.timer->ms;
        display += s.probe->displayMs;
        delivered += s.widget->deliveredFrameCount();
        drawn += s.widget->drawnFrameCount();
        lost += s.stats.lostPictures;
        displayed += s.stats.displayedPictures;
    }
    if (!snapshot.isEmpty())
        streams.front().widget->grabPicture().save(snapshot);
    for (Stream &s : streams)
        s.surface->forceShutdown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QByteArray prefix = QByteArray(name) + "_";
    bench::printFigure(prefix + "render_p95", percentile(render, 0.95), "ms");
    bench::printFigure(prefix + "render_median", percentile(render, 0.5), "ms");
    bench::printFigure(prefix + "callback_wait_p95", percentile(display, 0.95), "ms");
    bench::printFigure(prefix + "callback_wait_max", percentile(display, 1.0), "ms");
    bench::printFigure(prefix + "pictures_delivered", double(delivered - deliveredBefore), "pictures");
    bench::printFigure(prefix + "pictures_displayed_by_libvlc", double(displayed - displayedBefore),
                       "pictures");
    bench::printFigure(prefix + "pictures_lost_by_libvlc", double(lost - lostBefore), "pictures");
    bench::printFigure(prefix + "pictures_never_drawn",
                       double(delivered - deliveredBefore) - double(drawn - drawnBefore), "pictures");
    bench::printFigure(prefix + "gui_busy_share", busyShare * 100.0, "%");
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::TestHome home;
    testsupport::applyApplicationIdentity();
    QApplication app(argc, argv);
    int seconds = 60;
    QString snapshot;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--seconds"))
            seconds = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--snapshot"))
            snapshot = args[i + 1];
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "video_path: run on an X server (xvfb-run -a with QT_QPA_PLATFORM=xcb)\n");
        return 1;
    }
    VlcEngineConfig::setGlobalParams(VlcEngineConfig::defaultGlobalParams() +
                                     QList<VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
    bench::printFigure("measured_seconds_per_part", seconds, "s");
    run("single_1080p50", 1, 50, seconds, snapshot);
    run("tiles4_1080p25", 4, 25, seconds, QString());
    return 0;
}
