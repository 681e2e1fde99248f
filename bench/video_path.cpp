// The video path under load: real libVLC decoding generated 1080p H.264 into
// the video surfaces, drawn on the X server the way the player draws there
// (run under Xvfb: its OpenGL is a software renderer, so the pictures are
// painted without OpenGL; LUMIVEX_VIDEO_OPENGL=always draws them with it).
//
// Two parts: one 1080p50 stream in a 1280x720 window, then four 1080p25
// streams as 640x360 tiles of one window. For each: the render pass time
// (the widget's paint, with OpenGL including the GPU finishing it), the time
// libVLC's display callback spends handing a picture over (painted without
// OpenGL, mostly the picture's conversion to the size shown, which runs
// there; with OpenGL, waiting for a render pass to let go of the frame
// mutex), pictures libVLC reports
// lost, pictures delivered but overwritten before any render pass drew
// them, and the CPU time of the GUI thread as a share of wall time. Painted
// without OpenGL on X11, a picture nothing is drawn over is put straight
// onto the window instead of painted: those are counted
// (pictures_put_on_window), their cost is in the GUI thread's share, and the
// render pass times are of the paints alone (none printed without paints).
//
// First, without libVLC, the painted path's conversion of one I420 picture
// into the RGB image it paints, on the same pictures (SD, HD, 1080p and a
// tiny one, shown in a 1280x720 player and full screen at 1920x1080): by the
// player's converter with the picture adjustments off and on, and by
// libswscale called directly (bilinear, limited range in, full range out,
// BT.601 for SD and BT.709 for HD, on one thread and with its slice threads
// on every core): wall milliseconds per picture, the median of repeated
// runs.
//
// Usage: video_path [--seconds N] [--snapshot file.png] [--conversion-only]

#include "BenchSupport.h"
#include "engine/config/VlcEngineConfig.h"
#include "engine/vlc/VlcController.h"
#include "player/video/I420Converter.h"
#include "player/video/VideoFrameStore.h"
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

#include <QThread>

#include <memory>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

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

// A picture with detail everywhere (gradients and a fine checker), so
// neither converter meets flat areas only.
QByteArray syntheticPicture(const I420Layout &l)
{
    QByteArray bytes(l.bufferSize(), Qt::Uninitialized);
    auto *y = reinterpret_cast<uchar *>(bytes.data());
    for (int row = 0; row < l.height; ++row)
        for (int x = 0; x < l.width; ++x)
            y[row * l.lumaPitch + x] =
                uchar(16 + ((x + row) % 220) + (((x / 4 + row / 4) % 2) ? 0 : 10) % 220);
    uchar *u = y + l.uOffset();
    uchar *v = y + l.vOffset();
    for (int row = 0; row < l.chromaHeight(); ++row)
        for (int x = 0; x < l.chromaPitch; ++x) {
            u[row * l.chromaPitch + x] = uchar(16 + (x * 224) / std::max(1, l.chromaPitch));
            v[row * l.chromaPitch + x] = uchar(16 + (row * 224) / std::max(1, l.chromaHeight()));
        }
    return bytes;
}

template <typename F> double medianMs(int runs, F convertOnce)
{
    QList<double> ms;
    convertOnce(); // first run: allocations and tables
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        convertOnce();
        ms.append(double(t.nsecsElapsed()) / 1e6);
    }
    return percentile(ms, 0.5);
}

// libswscale converting the picture to 32-bit RGB at `target`, bilinear, from
// limited range with the matrix of `space` (SWS_CS_*), with `threads` slice
// threads (sws_scale_frame). Null when libswscale refuses the setup.
struct SwsConverter
{
    SwsContext *context = nullptr;
    AVFrame *source = nullptr;
    AVFrame *output = nullptr;

    SwsConverter(const QSize &picture, const QSize &target, int space, int threads)
    {
        context = sws_alloc_context();
        av_opt_set_int(context, "srcw", picture.width(), 0);
        av_opt_set_int(context, "srch", picture.height(), 0);
        av_opt_set_int(context, "src_format", AV_PIX_FMT_YUV420P, 0);
        av_opt_set_int(context, "dstw", target.width(), 0);
        av_opt_set_int(context, "dsth", target.height(), 0);
        av_opt_set_int(context, "dst_format", AV_PIX_FMT_BGRA, 0);
        av_opt_set_int(context, "sws_flags", SWS_BILINEAR, 0);
        av_opt_set_int(context, "threads", threads, 0);
        if (sws_init_context(context, nullptr, nullptr) < 0) {
            sws_freeContext(context);
            context = nullptr;
            return;
        }
        const int *matrix = sws_getCoefficients(space);
        sws_setColorspaceDetails(context, matrix, 0, matrix, 1, 0, 1 << 16, 1 << 16);
        source = av_frame_alloc();
        output = av_frame_alloc();
    }
    ~SwsConverter()
    {
        av_frame_free(&source);
        av_frame_free(&output);
        sws_freeContext(context);
    }

    void convert(const VideoFrameStore::View &view, QImage &image)
    {
        source->format = AV_PIX_FMT_YUV420P;
        source->width = view.visible.width();
        source->height = view.visible.height();
        source->data[0] = const_cast<uchar *>(view.y);
        source->data[1] = const_cast<uchar *>(view.u);
        source->data[2] = const_cast<uchar *>(view.v);
        source->linesize[0] = view.layout.lumaPitch;
        source->linesize[1] = source->linesize[2] = view.layout.chromaPitch;
        output->format = AV_PIX_FMT_BGRA;
        output->width = image.width();
        output->height = image.height();
        output->data[0] = image.bits();
        output->linesize[0] = int(image.bytesPerLine());
        sws_scale_frame(context, output, source);
    }
};

void conversionPart()
{
    struct Case
    {
        const char *name;
        QSize picture;
        QSize target;
    };
    // Pictures as the painted path meets them in a 1280x720 player (and a
    // quarter tile of four) and full screen on a 1920x1080 display: each
    // converted at the size it is shown.
    const Case cases[] = {
        {"sd576_to_720p", {720, 576}, {900, 720}},     {"sd240_to_720p", {320, 240}, {960, 720}},
        {"hd720_to_720p", {1280, 720}, {1280, 720}},   {"fhd1080_to_720p", {1920, 1080}, {1280, 720}},
        {"fhd1080_to_360p", {1920, 1080}, {640, 360}}, {"tiny16_to_720p", {16, 16}, {720, 720}},
        {"sd576_to_1080p", {720, 576}, {1350, 1080}},  {"fhd1080_to_1080p", {1920, 1080}, {1920, 1080}},
    };
    const int cores = std::max(1, QThread::idealThreadCount());
    bench::printFigure("conversion_cores", cores, "cores");
    for (const Case &c : cases) {
        VideoFrameStore store;
        const I420Layout layout = store.negotiate(c.picture, c.picture);
        const QByteArray bytes = syntheticPicture(layout);
        VideoFrameStore::View view;
        view.layout = layout;
        view.visible = c.picture;
        view.y = reinterpret_cast<const uchar *>(bytes.constData());
        view.u = view.y + layout.uOffset();
        view.v = view.y + layout.vOffset();
        // Untagged, as most streams are: limited range, and the standard of
        // the picture's size (BT.601 for SD, BT.709 for HD).
        view.adjust.setColor(QString(), QString());
        view.adjust.setMatrix(PictureAdjust::matrixForSize(c.picture.width(), c.picture.height()));
        const bool hd = view.adjust.matrix() == PictureAdjust::matrixFor(QStringLiteral("709"));
        const int space = hd ? SWS_CS_ITU709 : SWS_CS_ITU601;
        const int runs = c.picture.width() * c.picture.height() > 1000000 ? 40 : 80;
        QImage ours;
        I420Converter converter;
        const double oursMs = medianMs(runs, [&] { converter.convert(view, c.target, ours); });
        VideoFrameStore::View adjusted = view;
        adjusted.adjust.setEnabled(true);
        adjusted.adjust.setOption(PictureAdjust::Contrast, 1.2);
        adjusted.adjust.setOption(PictureAdjust::Gamma, 1.1);
        I420Converter adjustedConverter;
        const double adjustedMs =
            medianMs(runs, [&] { adjustedConverter.convert(adjusted, c.target, ours); });
        QImage theirs(c.target, QImage::Format_RGB32);
        SwsConverter single(c.picture, c.target, space, 1);
        SwsConverter sliced(c.picture, c.target, space, cores);
        const QByteArray prefix = QByteArray("conversion_") + c.name + "_";
        bench::printFigure(prefix + "player_ms", oursMs, "ms");
        bench::printFigure(prefix + "player_adjusted_ms", adjustedMs, "ms");
        if (single.context)
            bench::printFigure(prefix + "swscale_1thread_ms",
                               medianMs(runs, [&] { single.convert(view, theirs); }), "ms");
        if (sliced.context)
            bench::printFigure(prefix + "swscale_threads_ms",
                               medianMs(runs, [&] { sliced.convert(view, theirs); }), "ms");
    }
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
    quint64 deliveredBefore = 0, drawnBefore = 0, putBefore = 0;
    int lostBefore = 0, displayedBefore = 0;
    for (Stream &s : streams) {
        QMutexLocker guard(&s.probe->mutex);
        s.probe->displayMs.clear();
        s.timer->ms.clear();
        deliveredBefore += s.widget->deliveredFrameCount();
        drawnBefore += s.widget->drawnFrameCount();
        putBefore += s.widget->windowPutCount();
        lostBefore += s.stats.lostPictures;
        displayedBefore += s.stats.displayedPictures;
    }
    BusyMeter busy;
    runEventsFor(seconds * 1000);
    const double busyShare = busy.share();

    QList<double> render, display;
    quint64 delivered = 0, drawn = 0, put = 0;
    int lost = 0, displayed = 0;
    for (Stream &s : streams) {
        QMutexLocker guard(&s.probe->mutex);
        render += s.timer->ms;
        display += s.probe->displayMs;
        delivered += s.widget->deliveredFrameCount();
        drawn += s.widget->drawnFrameCount();
        put += s.widget->windowPutCount();
        lost += s.stats.lostPictures;
        displayed += s.stats.displayedPictures;
    }
    if (!snapshot.isEmpty())
        streams.front().widget->grabPicture().save(snapshot);
    for (Stream &s : streams)
        s.surface->forceShutdown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QByteArray prefix = QByteArray(name) + "_";
    bench::printFigure(prefix + "render_paints", double(render.size()), "paints");
    if (!render.isEmpty()) {
        bench::printFigure(prefix + "render_p95", percentile(render, 0.95), "ms");
        bench::printFigure(prefix + "render_median", percentile(render, 0.5), "ms");
    }
    bench::printFigure(prefix + "pictures_put_on_window", double(put - putBefore), "pictures");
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
    conversionPart();
    if (args.contains(QLatin1String("--conversion-only")))
        return 0;
    bench::printFigure("measured_seconds_per_part", seconds, "s");
    run("single_1080p50", 1, 50, seconds, snapshot);
    run("tiles4_1080p25", 4, 25, seconds, QString());
    return 0;
}
