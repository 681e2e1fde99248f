#include "player/video/VlcVideoWidget.h"

#include "core/log/LogCategories.h"
#include "engine/config/PlayerSettingsKeys.h"
#include "engine/vlc/VlcController.h"
#include "engine/vout_module/DirectPictureSink.h"
#include "player/video/AloneOnWindow.h"
#include "player/video/VideoBackground.h"
#include "player/video/VideoGeometry.h"
#include "player/video/X11SharedImage.h"
#include "player/video/YuvRenderer.h"

#include <QBackingStore>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWindow>
#include <private/qwidget_p.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace player {
namespace {

// The backend is the same for every widget of the process: said once.
std::atomic<bool> g_backendLogged{false};

VlcVideoWidget *widgetOf(void *opaque)
{
    return static_cast<VlcVideoWidget *>(opaque);
}

// Chromas of pictures that stay in a graphics card's memory (VA-API, VDPAU,
// DXVA, Direct3D 11, VideoToolbox, MediaCodec, MMAL). libVLC offers them
// first when a hardware decoder might be used; no converter turns them into
// I420, so answering I420 makes libVLC fail to build its converter chain (and
// log it hundreds of times) before its software decoder takes over. Refusing
// them lets the software decoder start at once.
bool isHardwareChroma(const char *chroma)
{
    static constexpr const char *kPrefixes[] = {"VAO", "VDV", "VDO",  "DXA", "DX1",
                                                "D3D", "CVP", "ANOP", "MMAL"};
    for (const char *prefix : kPrefixes) {
        if (std::strncmp(chroma, prefix, std::strlen(prefix)) == 0)
            return true;
    }
    return false;
}

// Copies `rows` rows of `width` bytes between planes of different pitches.
void copyPlane(uchar *to, int toPitch, const uint8_t *from, int fromPitch, int width, int rows)
{
    for (int row = 0; row < rows; ++row)
        std::memcpy(to + qsizetype(row) * toPitch, from + qsizetype(row) * fromPitch, size_t(width));
}

// How long the widget waits for an older sink's picture in progress (a
// copy of one picture) before it goes on: a bound, never reached in practice.
constexpr auto kWriterWaitLimit = std::chrono::seconds(2);

} // namespace

// Shared by a widget and the sinks made for it. A sink's callback counts
// itself in `writers` before it looks at `active`, and the widget (or a new
// sink) changes `active` before it waits for `writers`: either the callback
// sees the change, or the waiter sees the callback.
struct VideoHub
{
    std::atomic<const VideoSink *> active{nullptr};
    // Whether the active sink has begun to agree on a format: until then the
    // widget's buffers hold the pictures of a player replaced before.
    std::atomic<bool> activeFormatted{false};
    std::atomic<int> writers{0};
    VlcVideoWidget *widget = nullptr; // reached only by the active sink's callbacks

    // Waits until at most `others` callbacks are counted.
    void waitForWriters(int others) const
    {
        const auto until = std::chrono::steady_clock::now() + kWriterWaitLimit;
        while (writers.load() > others && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
};

// The target of one media player's video callbacks.
struct VideoSink
{
    std::shared_ptr<VideoHub> hub;
    libvlc_media_player_t *player = nullptr;
    int (*getSize)(libvlc_media_player_t *, unsigned, unsigned *, unsigned *) = nullptr;
    // The format this sink answered, and the memory its pictures go to once
    // the sink no longer reaches the widget (output thread only).
    unsigned pitches[3] = {};
    unsigned lines[3] = {};
    QByteArray scratch;
    // What the player's own video output is answered with
    // (engine/vout_module/DirectPictureSink.h).
    lumivex_direct_sink direct{LUMIVEX_DIRECT_MAGIC, this, &VideoSink::deliverDirect, &VideoSink::cleanup};

    // A callback that reaches the widget counts itself; false (and not
    // counted) when this sink is not the active one.
    bool enter() const
    {
        hub->writers.fetch_add(1);
        if (hub->active.load() == this)
            return true;
        hub->writers.fetch_sub(1);
        return false;
    }
    void leave() const { hub->writers.fetch_sub(1); }

    void remember(const unsigned *p, const unsigned *l)
    {
        std::copy(p, p + 3, pitches);
        std::copy(l, l + 3, lines);
    }

    void scratchPlanes(void **planes)
    {
        const qsizetype sizes[3] = {qsizetype(pitches[0]) * lines[0], qsizetype(pitches[1]) * lines[1],
                                    qsizetype(pitches[2]) * lines[2]};
        const qsizetype total = sizes[0] + sizes[1] + sizes[2];
        if (scratch.size() < total)
            scratch.resize(std::max<qsizetype>(total, 1));
        char *at = scratch.data();
        for (int i = 0; i < 3; ++i) {
            planes[i] = at;
            at += sizes[i];
        }
    }

    QSize pictureSize() const
    {
        unsigned w = 0;
        unsigned h = 0;
        if (getSize && player && getSize(player, 0, &w, &h) == 0 && w != 0 && h != 0)
            return QSize(int(w), int(h));
        return {};
    }

    // A tag for pictures written into the widget's back buffer.
    static void *intoWidget() { return reinterpret_cast<void *>(quintptr(1)); }

    static unsigned format(void **opaque, char *chroma, unsigned *width, unsigned *height, unsigned *p,
                           unsigned *l)
    {
        auto *self = static_cast<VideoSink *>(*opaque);
        // The player's own output asks with a chroma of its own: it hands
        // over the decoder's pictures at their visible size through
        // `direct`, and the pictures of a replaced player are dropped there.
        if (std::memcmp(chroma, LUMIVEX_DIRECT_CHROMA, 4) == 0) {
            if (self->enter()) {
                self->hub->activeFormatted.store(true);
                self->hub->waitForWriters(1);
                self->hub->widget->answerDirect(QSize(int(*width), int(*height)));
                self->leave();
            }
            *opaque = &self->direct;
            return 1;
        }
        if (self->enter()) {
            self->hub->activeFormatted.store(true);
            // A replaced player may still be writing its last picture into
            // the buffers this negotiation resizes (or giving them back).
            self->hub->waitForWriters(1);
            const unsigned answer =
                self->hub->widget->answerFormat(chroma, width, height, p, l, self->pictureSize());
            self->leave();
            if (answer)
                self->remember(p, l);
            return answer;
        }
        // A replaced player's output: pictures of the offered size, dropped.
        if (isHardwareChroma(chroma))
            return 0;
        std::memcpy(chroma, "I420", 4);
        p[0] = *width;
        p[1] = p[2] = (*width + 1) / 2;
        l[0] = *height;
        l[1] = l[2] = (*height + 1) / 2;
        self->remember(p, l);
        return 1;
    }

    static void cleanup(void *opaque)
    {
        auto *self = static_cast<VideoSink *>(opaque);
        if (self->enter() || self->enterWhileNoOutputFollows()) {
            self->hub->widget->releaseBuffers();
            self->leave();
        }
        self->scratch = QByteArray();
    }

    // A replaced player's output ends (a stopped stream ends in the
    // background, on a player of its own): while the active player has no
    // output yet, the widget's buffers still hold this player's pictures and
    // are given back as if it were the active one. Counted like enter(): a
    // format agreed meanwhile waits for it. False once the widget is detached.
    bool enterWhileNoOutputFollows() const
    {
        hub->writers.fetch_add(1);
        if (hub->active.load() != nullptr && !hub->activeFormatted.load())
            return true;
        hub->writers.fetch_sub(1);
        return false;
    }

    static void *lock(void *opaque, void **planes)
    {
        auto *self = static_cast<VideoSink *>(opaque);
        if (self->enter()) {
            // Counted until unlock: the picture is being written into the widget.
            self->hub->widget->beginPicture(planes);
            return intoWidget();
        }
        self->scratchPlanes(planes);
        return nullptr;
    }

    static void unlock(void *opaque, void *picture, void *const *)
    {
        if (picture == intoWidget()) {
            auto *self = static_cast<VideoSink *>(opaque);
            self->hub->widget->m_store.writeEnded();
            self->leave();
        }
    }

    // One picture of the player's own output, on libVLC's output thread;
    // true when the widget keeps it (and gives it back itself).
    static int deliverDirect(void *opaque, picture_t *picture, lumivex_direct_release release,
                             const uint8_t *const planes[3], const int pitches[3], unsigned width,
                             unsigned height)
    {
        auto *self = static_cast<VideoSink *>(opaque);
        if (!self->enter())
            return 0;
        const bool kept = self->hub->widget->deliverDirect(picture, release, planes, pitches,
                                                           QSize(int(width), int(height)));
        self->leave();
        return kept ? 1 : 0;
    }

    static void display(void *opaque, void *picture)
    {
        auto *self = static_cast<VideoSink *>(opaque);
        if (picture != intoWidget() || !self->enter())
            return;
        self->hub->widget->deliverPicture();
        self->leave();
    }
};

VlcVideoWidget::VlcVideoWidget(QWidget *parent)
    // With OpenGL the widget is made in its parent as any QOpenGLWidget is.
    : QOpenGLWidget(videoDrawsWithOpenGL() ? parent : nullptr)
    // Painted without OpenGL, a picture is converted as it is delivered and
    // needs no second buffer.
    , m_store(!videoDrawsWithOpenGL())
    , m_hub(std::make_shared<VideoHub>())
    , m_openGL(videoDrawsWithOpenGL())
    , m_painted(m_store)
{
    // A QOpenGLWidget marks itself, and every window it is put in, for
    // OpenGL composition wherever the platform composes through QRhi at all,
    // even with no OpenGL to compose with (such a window then crashes on its
    // first flush) or only a software renderer (every flush of the window
    // then waits for it). Drawing without OpenGL, the widget is unmarked
    // before it has a parent and paints like any other widget.
    if (!m_openGL) {
        QWidgetPrivate *d = QWidgetPrivate::get(this);
        d->renderToTexture = false;
        d->textureChildSeen = false;
        // Each paint covers the whole widget (the picture and the
        // background around it): nothing below it is repainted with every
        // picture.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // A picture converted again on the painted path's worker is drawn.
        m_painted.setRedone(
            [this] { QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection); });
        m_painted.shareWithServer();
    }
    if (!m_openGL && parent) {
        setParent(parent);
        QWidgetPrivate::get(window())->usesRhiFlush = false;
    }
    m_hub->widget = this;
    setMouseTracking(true);
    m_paintTimer.setSingleShot(true);
    m_paintTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_paintTimer, &QTimer::timeout, this, &VlcVideoWidget::showNewest);
    m_geometryRetry.setSingleShot(true);
    m_geometryRetry.setInterval(kGeometryRetryMs);
    connect(&m_geometryRetry, &QTimer::timeout, this, [this] {
        if (m_store.hasFrame() && m_store.needsGeometryCheck())
            presentNewest();
    });
}

VlcVideoWidget::~VlcVideoWidget()
{
    detachFromPlayer();
    m_painted.waitForRedo();
    // The base class destroys the context after this body: its clean-up
    // signal must not reach members that are gone by then.
    disconnect(m_contextConnection);
    makeCurrent();
    releaseResources();
    doneCurrent();
}

QSize VlcVideoWidget::sizeHint() const
{
    return {640, 360};
}

void VlcVideoWidget::setController(VlcController *controller)
{
    m_controller = controller;
    attachToPlayer();
}

void VlcVideoWidget::attachToPlayer()
{
    if (m_attached || !m_controller)
        return;
    const VlcApi *api = m_controller->api();
    if (!api || !m_controller->mediaPlayer() || !api->libvlc_video_set_format_callbacks ||
        !api->libvlc_video_set_callbacks)
        return;
    m_formatController = m_controller;
    // Every player the controller plays on gets a sink of its own; the one
    // installed last is the one shown.
    m_controller->setVideoInstaller(
        [hub = m_hub](const VlcApi &vlc, libvlc_media_player_t *player) -> std::shared_ptr<void> {
            auto sink = std::make_shared<VideoSink>();
            sink->hub = hub;
            sink->player = player;
            sink->getSize = vlc.libvlc_video_get_size;
            vlc.libvlc_video_set_format_callbacks(player, &VideoSink::format, &VideoSink::cleanup);
            vlc.libvlc_video_set_callbacks(player, &VideoSink::lock, &VideoSink::unlock, &VideoSink::display,
                                           sink.get());
            hub->activeFormatted.store(false);
            hub->active.store(sink.get());
            return sink;
        });
    m_controller->setShowHook([this](bool show) { m_store.setDiscardFrames(!show); });
    m_attached = true;
    applyColorSettings();
    qCDebug(lcPlayer) << "render attached";
}

void VlcVideoWidget::detachFromPlayer()
{
    if (!m_attached)
        return;
    m_attached = false;
    if (m_controller) {
        m_controller->setShowHook({});
        m_controller->setVideoInstaller({});
    }
    // No sink reaches the widget from here on; a picture being written into
    // it is waited for (the copy of one picture).
    m_hub->active.store(nullptr);
    m_hub->waitForWriters(0);
    qCDebug(lcPlayer) << "render detached";
}

void VlcVideoWidget::applyColorSettings()
{
    // Without a colour space chosen, a picture's standard follows its size,
    // as it does in other players for streams that do not name theirs (the
    // callbacks carry no colour tags): BT.601 for SD, BT.709 for HD.
    QSettings settings;
    m_store.setColor(settings.value(QLatin1String(player::settings_keys::kColorSpace)).toString(),
                     settings.value(QLatin1String(player::settings_keys::kColorRange)).toString());
    showChange();
}

void VlcVideoWidget::setSuspended(bool suspended)
{
    m_store.setSuspended(suspended);
    update();
}

void VlcVideoWidget::blankUntilNextFrame()
{
    m_store.blank();
    update();
}

void VlcVideoWidget::setDiscardFrames(bool discard)
{
    m_store.setDiscardFrames(discard);
}

QSize VlcVideoWidget::videoSize() const
{
    return m_store.videoSize();
}

void VlcVideoWidget::setAspectRatio(const QString &ratio)
{
    m_store.setAspect(parseAspectRatio(ratio));
    showChange();
}

void VlcVideoWidget::setVideoAdjustEnabled(bool enabled)
{
    m_store.setAdjustEnabled(enabled);
    showChange();
}

void VlcVideoWidget::setVideoAdjust(int option, double value)
{
    m_store.setAdjustOption(option, value);
    showChange();
}

void VlcVideoWidget::showChange()
{
    if (!m_openGL)
        m_painted.redoLater();
    update();
}

qsizetype VlcVideoWidget::heldFrameBytes()
{
    return m_store.heldBytes() + m_store.lentBytes() + (m_openGL ? 0 : m_painted.heldBytes());
}

qsizetype VlcVideoWidget::lentFrameBytes() const
{
    return m_store.lentBytes();
}

quint64 VlcVideoWidget::deliveredFrameCount() const
{
    return m_store.deliveredCount();
}

void VlcVideoWidget::checkGeometry()
{
    // A new negotiation asks anew. libVLC is asked with every picture for a
    // while, even once it has answered (an answer read while libVLC still
    // described the stream's previous part is put right), and then, until
    // it answers, about once a second: a decoder that describes its output
    // late (four players starting on a busy machine) still gets its picture
    // drawn at the right shape.
    // The count starts again at a new negotiation only: a picture that
    // waits undrawn for its geometry is checked again, and counts.
    const bool firstCheck = m_newNegotiation.exchange(false);
    const bool wasUnchecked = m_store.needsGeometryCheck();
    if (firstCheck) {
        m_geometryTries = 0;
        m_geometryAnswered = false;
    }
    ++m_geometryTries;
    if (m_geometryTries > kGeometryTries &&
        (m_geometryAnswered || m_geometryTries % kGeometryRetryEvery != 0))
        return;
    VlcController::PictureGeometry g;
    if (m_controller)
        g = m_controller->pictureGeometry();
    // An answer is a picture size together with its sample aspect, the size
    // one that fits the buffer libVLC offered. Before the decoder has
    // described its output, libVLC reports the decoder's padded buffer size
    // (480x290 for a 480x270 picture) and no sample aspect; after a change of
    // picture size, for a while the previous part's size: neither is taken.
    const bool answered =
        !g.size.isEmpty() && g.sampleAspect > 0.0 && pictureFitsBuffer(g.size, m_store.offeredSize());
    bool changed = false;
    // Until libVLC answers, the pictures are not drawn: the buffer it offered
    // is padded (320x258 for 320x240), and a picture drawn at its shape is
    // too narrow. libVLC describes a picture by its second or third; only a
    // decoder that does not after kProvisionalAfterTries has its pictures
    // drawn at the buffer's shape meanwhile.
    if (answered)
        changed = m_store.confirmGeometry(g.size, g.sampleAspect);
    else if (!m_geometryAnswered && (m_geometryTries >= kProvisionalAfterTries || !m_controller))
        changed = m_store.confirmGeometry(QSize(), 0.0);
    m_geometryAnswered = m_geometryAnswered || answered || !m_controller;
    // The picture delivered before its geometry was checked is not drawn
    // yet; it is, now, at the shape it has.
    const bool nowChecked = wasUnchecked && !m_store.needsGeometryCheck();
    if ((firstCheck || changed || nowChecked) && !m_openGL)
        m_painted.redoLater();
    if (changed) {
        const QSize size = m_store.videoSize();
        qCDebug(lcPlayer).noquote() << QStringLiteral("picture geometry size=%1x%2 sar=%3%4")
                                           .arg(size.width())
                                           .arg(size.height())
                                           .arg(g.sampleAspect, 0, 'f', 3)
                                           .arg(answered ? QString() : QStringLiteral(" provisional"));
    }
}

unsigned VlcVideoWidget::formatCb(void **opaque, char *chroma, unsigned *width, unsigned *height,
                                  unsigned *pitches, unsigned *lines)
{
    return widgetOf(*opaque)->answerFormat(chroma, width, height, pitches, lines, QSize());
}

unsigned VlcVideoWidget::answerFormat(char *chroma, unsigned *width, unsigned *height, unsigned *pitches,
                                      unsigned *lines, const QSize &picture)
{
    VlcVideoWidget *self = this;
    if (isHardwareChroma(chroma)) {
        if (self->m_formatController)
            self->m_formatController->noteRefusedVideoFormat();
        qCDebug(lcPlayer).noquote()
            << QStringLiteral("video format refused chroma=%1").arg(QString::fromLatin1(chroma, 4));
        return 0;
    }
    // libVLC offers its decoder's buffer size (1920x1090 for 1080p H.264)
    // and scales the whole picture into whatever size is answered. Where the
    // picture's own size is known already (MP4) the answer is that size, so
    // the picture arrives exactly; where it is not (MPEG-TS), the offered size
    // holds the whole picture, scaled, and is drawn at the picture's aspect
    // once libVLC reports it (checkGeometry). When a stream's picture size
    // changes, libVLC offers the new buffer while it still reports the
    // previous part's size: a size that does not fit the offered buffer is
    // not the new picture's, and the offered size is answered.
    const QSize offered(static_cast<int>(*width), static_cast<int>(*height));
    const QSize known = pictureFitsBuffer(picture, offered) ? picture : QSize();
    const QSize answer = known.isValid() ? known : offered;
    const unsigned w = unsigned(answer.width());
    const unsigned h = unsigned(answer.height());
    *width = w;
    *height = h;
    std::memcpy(chroma, "I420", 4);
    pitches[0] = w;
    pitches[1] = pitches[2] = (w + 1) / 2;
    lines[0] = h;
    lines[1] = lines[2] = (h + 1) / 2;
    self->negotiateBuffers(answer, known, offered);
    qCDebug(lcPlayer).noquote() << QStringLiteral("video format chroma=I420 size=%1x%2 offered=%3x%4")
                                       .arg(w)
                                       .arg(h)
                                       .arg(offered.width())
                                       .arg(offered.height());
    return 1;
}

void VlcVideoWidget::answerDirect(const QSize &visible)
{
    // The picture arrives at its visible size: the buffers hold exactly it.
    // Painted, the pictures are converted from the decoder's own (lent):
    // no buffer of the widget's holds a copy.
    negotiateBuffers(visible, visible, visible, !m_openGL);
    qCDebug(lcPlayer).noquote() << QStringLiteral("video format chroma=I420 size=%1x%2 offered=%1x%2 direct")
                                       .arg(visible.width())
                                       .arg(visible.height());
}

bool VlcVideoWidget::deliverDirect(picture_t *picture, lumivex_direct_release release,
                                   const uint8_t *const planes[3], const int pitches[3], const QSize &size)
{
    // With OpenGL the planes are copied into the back buffer: the render
    // pass uploads from the front one while libVLC goes on.
    if (m_openGL) {
        deliverPlanes(planes, pitches, size);
        return false;
    }
    VideoFrameStore::LentPicture lent;
    for (int i = 0; i < 3; ++i) {
        lent.planes[i] = planes[i];
        lent.pitches[i] = pitches[i];
    }
    lent.size = size;
    lent.giveBack = [picture, release] { release(picture); };
    {
        // A conversion on the painted path's worker reads the picture lent
        // before; it ends before that one is given back.
        QMutexLocker lock(&m_painted.bufferMutex());
        if (!m_store.lend(std::move(lent)))
            return true;
    }
    deliverPicture();
    return true;
}

void VlcVideoWidget::deliverPlanes(const uint8_t *const planes[3], const int pitches[3], const QSize &size)
{
    const I420Layout layout = m_store.backLayout();
    if (layout.width <= 0 || layout.height <= 0)
        return;
    void *back[3];
    beginPicture(back);
    const int width = std::min(size.width(), layout.width);
    const int height = std::min(size.height(), layout.height);
    copyPlane(static_cast<uchar *>(back[0]), layout.lumaPitch, planes[0], pitches[0], width, height);
    for (int i = 1; i < 3; ++i) {
        copyPlane(static_cast<uchar *>(back[i]), layout.chromaPitch, planes[i], pitches[i], (width + 1) / 2,
                  (height + 1) / 2);
    }
    m_store.writeEnded();
    deliverPicture();
}

void VlcVideoWidget::cleanupCb(void *opaque)
{
    widgetOf(opaque)->releaseBuffers();
}

void *VlcVideoWidget::lockCb(void *opaque, void **planes)
{
    widgetOf(opaque)->beginPicture(planes);
    return nullptr;
}

void VlcVideoWidget::beginPicture(void **planes)
{
    // A conversion on the painted path's worker reading the buffer ends
    // before libVLC writes into it again.
    QMutexLocker lock(&m_painted.bufferMutex());
    m_store.backPlanes(planes);
}

void VlcVideoWidget::negotiateBuffers(const QSize &buffer, const QSize &picture, const QSize &offered,
                                      bool lent)
{
    QMutexLocker lock(&m_painted.bufferMutex());
    m_store.negotiate(buffer, picture, offered, lent);
    m_painted.dropLocked();
    m_newNegotiation.store(true);
}

void VlcVideoWidget::releaseBuffers()
{
    QMutexLocker lock(&m_painted.bufferMutex());
    m_store.clearFrame();
    m_painted.dropLocked();
}

void VlcVideoWidget::displayCb(void *opaque, void *)
{
    widgetOf(opaque)->deliverPicture();
}

void VlcVideoWidget::deliverPicture()
{
    VlcVideoWidget *self = this;
    if (!self->m_store.deliver())
        return;
    // Painting without OpenGL, the one conversion of the picture, to the
    // size it is shown at, runs here on libVLC's output thread: the window
    // thread only draws the result.
    if (!self->m_openGL)
        self->m_painted.convertDelivered();
    // One hand-over waits on the GUI thread at a time: pictures delivered
    // before it runs are overwritten in the buffers, and the newest is shown.
    if (self->m_presentQueued.exchange(true))
        return;
    QMetaObject::invokeMethod(
        self,
        [self] {
            self->m_presentQueued.store(false);
            self->presentNewest();
        },
        Qt::QueuedConnection);
}

void VlcVideoWidget::presentNewest()
{
    checkGeometry();
    schedulePaint();
    // A picture blanked since it was queued (a new stream began) is not
    // going to be shown; one that waits for libVLC to describe it is shown
    // once it has (asked again here without waiting for the next picture).
    if (!m_store.hasFrame())
        return;
    if (m_store.needsGeometryCheck())
        m_geometryRetry.start();
    else
        emit framePresented();
}

int VlcVideoWidget::paintIntervalMs() const
{
    // The screen's refresh rate, within reason (a screen that reports none
    // counts as 60 Hz).
    const QScreen *shownOn = screen();
    qreal rate = shownOn ? shownOn->refreshRate() : 0.0;
    if (!(rate >= 1.0))
        rate = 60.0;
    rate = std::clamp<qreal>(rate, 24.0, 240.0);
    return std::max(1, int(1000.0 / rate));
}

void VlcVideoWidget::schedulePaint()
{
    // At most one paint per refresh of the screen: a stream with more
    // pictures than that (or pictures arriving in bursts) has only the newest
    // one converted and drawn, the others are never seen anyway.
    if (m_paintTimer.isActive())
        return;
    const int interval = paintIntervalMs();
    const qint64 since = m_paintClock.isValid() ? m_paintClock.elapsed() : interval;
    if (since >= interval) {
        showNewest();
        return;
    }
    m_paintTimer.start(int(interval - since));
}

void VlcVideoWidget::showNewest()
{
    if (!putOnWindow())
        update();
}

bool VlcVideoWidget::putOnWindow()
{
    // Device pixels are the widget's own only at a ratio of 1.
    if (m_openGL || devicePixelRatio() != 1.0 || m_paintedViewport.isEmpty())
        return false;
    VideoFrameStore::View view;
    {
        QMutexLocker lock(&m_store.mutex());
        view = m_store.viewLocked();
    }
    const QRect viewport = view.drawable ? letterboxViewport(size(), view.aspect, view.visible) : QRect();
    if (viewport != m_paintedViewport || !aloneOnWindow(this, viewport))
        return false;
    QWidget *top = window();
    QWindow *handle = top->windowHandle();
    if (!handle || !handle->isExposed())
        return false;
    const QPoint at = mapTo(top, viewport.topLeft());
    quint64 serial = 0;
    const bool put =
        m_painted.putReady([&](X11SharedImage &image, const QRect &readyViewport, quint64 pictureSerial) {
            // A picture converted for another place waits for its paint.
            if (readyViewport != viewport)
                return false;
            serial = pictureSerial;
            return m_windowPut.put(quint32(handle->winId()), at, image);
        });
    if (!put)
        return false;
    m_paintClock.start();
    ++m_windowPuts;
    m_backingBehind = true;
    if (m_watchedWindow != handle) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = handle;
        handle->installEventFilter(this);
    }
    noteDrawn(serial, viewport, view.visible);
    return true;
}

bool VlcVideoWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The window shows its backing store where it was exposed: the newest
    // picture is painted into the store first, in the same pass.
    if (watched == m_watchedWindow && event->type() == QEvent::Expose && m_backingBehind)
        update();
    return QOpenGLWidget::eventFilter(watched, event);
}

void VlcVideoWidget::noteDrawn(quint64 serial, const QRect &viewport, const QSize &pictureSize)
{
    if (!m_firstFrameLogged) {
        m_firstFrameLogged = true;
        qCDebug(lcPlayer).noquote() << QStringLiteral("first frame painted size=%1x%2")
                                           .arg(pictureSize.width())
                                           .arg(pictureSize.height());
    }
    if (serial != m_drawnSerial) {
        m_drawnSerial = serial;
        ++m_drawnFrames;
    }
    m_drawnViewport = viewport;
}

void VlcVideoWidget::initializeGL()
{
    if (!g_backendLogged.exchange(true))
        qCInfo(lcSystem).noquote() << QStringLiteral("rhi backend=%1").arg(rendererDisplayName());
    // A new context (the widget moved to another window, for one) means new
    // GPU objects; the old ones go with the old context.
    QOpenGLContext *ctx = context();
    if (ctx != m_resourceContext) {
        m_renderer.reset();
        m_resourceContext = ctx;
        disconnect(m_contextConnection);
        m_contextConnection = connect(
            ctx, &QOpenGLContext::aboutToBeDestroyed, this,
            [this] {
                makeCurrent();
                releaseResources();
                doneCurrent();
            },
            Qt::DirectConnection);
    }
    // initializeGL runs inside a resize or, for the window's first OpenGL
    // widget, inside the window's repaint that sets up its composition; the
    // shaders are compiled on the next turn of the event loop instead of in
    // the pass that draws the first picture.
    QTimer::singleShot(0, this, [this] { prepareRenderer(); });
}

bool VlcVideoWidget::isRendererPrepared() const
{
    return m_renderer && m_renderer->hasProgram() && m_resourceContext == context();
}

void VlcVideoWidget::prepareRenderer()
{
    QOpenGLContext *ctx = context();
    if (!ctx || !isValid() || (ctx == m_resourceContext && m_renderer && m_renderer->hasProgram()))
        return;
    makeCurrent();
    if (context() != m_resourceContext || !m_renderer) {
        m_renderer = std::make_unique<YuvRenderer>();
        m_resourceContext = context();
    }
    QElapsedTimer clock;
    clock.start();
    if (m_renderer->ensureProgram())
        qCDebug(lcPlayer).noquote() << QStringLiteral("video shaders built ms=%1").arg(clock.elapsed());
    doneCurrent();
}

void VlcVideoWidget::releaseResources()
{
    if (m_renderer)
        m_renderer->release();
    m_renderer.reset();
    m_resourceContext = nullptr;
}

bool VlcVideoWidget::event(QEvent *event)
{
    if (m_openGL)
        return QOpenGLWidget::event(event);
    // Without OpenGL nothing of QOpenGLWidget's own handling applies (it
    // would try to make a context on every show and resize). Qt still
    // switches a window that gains a QOpenGLWidget to OpenGL composition,
    // with nothing to compose with, and the window's next flush crashes:
    // the window is switched back as soon as the widget arrives in it, or
    // shows in it, before anything of it is flushed.
    switch (event->type()) {
    case QEvent::ParentChange:
    case QEvent::Show:
    case QEvent::ShowToParent:
    case QEvent::Polish:
        if (QWidget *top = window(); top != this)
            QWidgetPrivate::get(top)->usesRhiFlush = false;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

QImage VlcVideoWidget::grabPicture()
{
    if (m_openGL)
        return grabFramebuffer();
    // What is on screen once the picture's conversion asked for has ended.
    m_painted.waitForRedo();
    return grab().toImage();
}

QPaintDevice *VlcVideoWidget::redirected(QPoint *offset) const
{
    return m_openGL ? QOpenGLWidget::redirected(offset) : QWidget::redirected(offset);
}

QPaintEngine *VlcVideoWidget::paintEngine() const
{
    return m_openGL ? QOpenGLWidget::paintEngine() : QWidget::paintEngine();
}

void VlcVideoWidget::resizeEvent(QResizeEvent *event)
{
    if (m_openGL) {
        QOpenGLWidget::resizeEvent(event);
        return;
    }
    QWidget::resizeEvent(event);
    const qreal dpr = devicePixelRatio();
    m_painted.setWidgetSize(QSize(int(width() * dpr + 0.5), int(height() * dpr + 0.5)));
}

void VlcVideoWidget::paintEvent(QPaintEvent *event)
{
    if (m_openGL) {
        QOpenGLWidget::paintEvent(event);
        return;
    }
    m_paintClock.start();
    // Without OpenGL the widget is an ordinary one: it draws the picture
    // converted when it was delivered, at the size it is shown.
    if (!g_backendLogged.exchange(true))
        qCInfo(lcSystem).noquote() << QStringLiteral("rhi backend=%1").arg(rendererDisplayName());
    QPainter painter(this);
    const QColor background = videoBackgroundColor();
    const qreal dpr = devicePixelRatio();
    const QSize target(int(width() * dpr + 0.5), int(height() * dpr + 0.5));
    // A change of the screen's pixel ratio changes the size shown too.
    m_painted.setWidgetSize(target);
    VideoFrameStore::View view;
    {
        QMutexLocker lock(&m_store.mutex());
        view = m_store.viewLocked();
    }
    // A stopped, blanked or suspended player shows only the background.
    const QRect viewport = view.drawable ? letterboxViewport(target, view.aspect, view.visible) : QRect();
    // What is painted into the window's backing store (not a grab into an
    // image of its own): a paint of the whole widget places the background
    // for this viewport, and one of the picture's place brings the store up
    // to the picture put onto the window.
    QBackingStore *store = window()->backingStore();
    const bool intoWindow = store && redirected(nullptr) == store->paintDevice();
    const auto covers = [event](const QRect &area) { return (QRegion(area) - event->region()).isEmpty(); };
    const bool wholeWidget = intoWindow && covers(rect());
    if (wholeWidget || viewport != m_paintedViewport)
        m_paintedViewport = wholeWidget ? viewport : QRect();
    if (intoWindow && (wholeWidget || covers(viewport)))
        m_backingBehind = false;
    if (viewport.isEmpty()) {
        painter.fillRect(rect(), background);
        return;
    }
    const QRectF picture(viewport.x() / dpr, viewport.y() / dpr, viewport.width() / dpr,
                         viewport.height() / dpr);
    // The background only around the picture: filled under it too, every
    // picture was written twice on the window thread. The bars reach a pixel
    // into the picture's place, which the picture then covers, so no line
    // between them keeps an earlier frame at a fractional pixel ratio.
    const QRectF inner = picture.adjusted(1, 1, -1, -1);
    const QRectF whole(rect());
    painter.fillRect(QRectF(whole.left(), whole.top(), whole.width(), inner.top() - whole.top()), background);
    painter.fillRect(QRectF(whole.left(), inner.bottom(), whole.width(), whole.bottom() - inner.bottom()),
                     background);
    painter.fillRect(QRectF(whole.left(), inner.top(), inner.left() - whole.left(), inner.height()),
                     background);
    painter.fillRect(QRectF(inner.right(), inner.top(), whole.right() - inner.right(), inner.height()),
                     background);
    quint64 serial = 0;
    const bool drawn = m_painted.drawReady([&](const QImage &image, const QRect &, quint64 pictureSerial) {
        // Converted for this viewport, the image is copied as it is; for
        // the paint or two after a resize or a new aspect, until the
        // picture converted for the new one is ready, it is scaled.
        serial = pictureSerial;
        painter.drawImage(picture, image, QRectF(image.rect()));
    });
    if (!drawn) {
        painter.fillRect(picture, background);
        return;
    }
    noteDrawn(serial, viewport, view.visible);
}

void VlcVideoWidget::paintGL()
{
    m_paintClock.start();
    QOpenGLFunctions *f = context()->functions();
    const QColor background = videoBackgroundColor();
    f->glClearColor(background.redF(), background.greenF(), background.blueF(), 1.0f);
    f->glClearDepthf(1.0f);
    f->glClearStencil(0);
    f->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    QMutexLocker lock(&m_store.mutex());
    const VideoFrameStore::View view = m_store.viewLocked();
    if (!view.drawable)
        return;
    if (context() != m_resourceContext || !m_renderer) {
        m_renderer = std::make_unique<YuvRenderer>();
        m_resourceContext = context();
    }
    if (!m_renderer->ensureResources(view.visible))
        return;
    if (!m_firstFrameLogged) {
        m_firstFrameLogged = true;
        qCDebug(lcPlayer).noquote() << QStringLiteral("first frame to gpu size=%1x%2")
                                           .arg(view.visible.width())
                                           .arg(view.visible.height());
    }
    m_renderer->upload(view);
    // OpenGL has taken its copy of the planes: the output thread may swap again.
    lock.unlock();
    if (view.serial != m_drawnSerial) {
        m_drawnSerial = view.serial;
        ++m_drawnFrames;
    }

    const qreal dpr = devicePixelRatio();
    const QSize target(int(width() * dpr + 0.5), int(height() * dpr + 0.5));
    const QRect viewport = letterboxViewport(target, view.aspect, view.visible);
    m_drawnViewport = viewport;
    m_renderer->draw(viewport, target.height());
}

} // namespace player
