#include "player/video/VlcVideoWidget.h"

#include "core/log/LogCategories.h"
#include "player/engine/vlc/VlcController.h"
#include "player/video/VideoBackground.h"
#include "player/video/VideoGeometry.h"
#include "player/video/YuvRenderer.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSettings>

#include <atomic>
#include <cstring>

namespace player {
namespace {

// The backend is the same for every widget of the process: said once.
std::atomic<bool> g_backendLogged{false};

VlcVideoWidget *widgetOf(void *opaque)
{
    return static_cast<VlcVideoWidget *>(opaque);
}

} // namespace

QString rendererDisplayName()
{
    return QStringLiteral("OpenGL");
}

VlcVideoWidget::VlcVideoWidget(QWidget *parent)
    : QOpenGLWidget(parent)
{
    setMouseTracking(true);
}

VlcVideoWidget::~VlcVideoWidget()
{
    detachFromPlayer();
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
    libvlc_media_player_t *player = m_controller->mediaPlayer();
    if (!api || !player || !api->libvlc_video_set_format_callbacks || !api->libvlc_video_set_callbacks)
        return;
    m_sizePlayer = player;
    m_getSize = api->libvlc_video_get_size;
    api->libvlc_video_set_format_callbacks(player, &VlcVideoWidget::formatCb, &VlcVideoWidget::cleanupCb);
    api->libvlc_video_set_callbacks(player, &VlcVideoWidget::lockCb, nullptr, &VlcVideoWidget::displayCb,
                                    this);
    m_attached = true;
    applyColorSettings();
    qCDebug(lcPlayer) << "render attached";
}

void VlcVideoWidget::detachFromPlayer()
{
    if (!m_attached)
        return;
    m_attached = false;
    if (!m_controller)
        return;
    const VlcApi *api = m_controller->api();
    libvlc_media_player_t *player = m_controller->mediaPlayer();
    if (api && player) {
        if (api->libvlc_video_set_callbacks)
            api->libvlc_video_set_callbacks(player, nullptr, nullptr, nullptr, nullptr);
        if (api->libvlc_video_set_format_callbacks)
            api->libvlc_video_set_format_callbacks(player, nullptr, nullptr);
    }
    qCDebug(lcPlayer) << "render detached";
}

void VlcVideoWidget::applyColorSettings()
{
    QSettings settings;
    m_store.setColor(settings.value(QStringLiteral("render/color_space"), QStringLiteral("709")).toString(),
                     settings.value(QStringLiteral("render/color_range")).toString());
    update();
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
    update();
}

void VlcVideoWidget::setVideoAdjustEnabled(bool enabled)
{
    m_store.setAdjustEnabled(enabled);
    update();
}

void VlcVideoWidget::setVideoAdjust(int option, double value)
{
    m_store.setAdjustOption(option, value);
    update();
}

quint64 VlcVideoWidget::deliveredFrameCount() const
{
    return m_store.deliveredCount();
}

QSize VlcVideoWidget::visibleSizeFromPlayer(const QSize &padded) const
{
    // libVLC decodes into a size rounded up for the codec (1920x1090 for
    // 1080p H.264) but reports the stream's own picture size here.
    unsigned w = 0;
    unsigned h = 0;
    if (m_getSize && m_sizePlayer && m_getSize(m_sizePlayer, 0, &w, &h) == 0)
        return QSize(int(w), int(h));
    return padded;
}

unsigned VlcVideoWidget::formatCb(void **opaque, char *chroma, unsigned *width, unsigned *height,
                                  unsigned *pitches, unsigned *lines)
{
    VlcVideoWidget *self = widgetOf(*opaque);
    const unsigned w = *width;
    const unsigned h = *height;
    std::memcpy(chroma, "I420", 4);
    pitches[0] = w;
    pitches[1] = pitches[2] = (w + 1) / 2;
    lines[0] = h;
    lines[1] = lines[2] = (h + 1) / 2;
    const QSize padded(static_cast<int>(w), static_cast<int>(h));
    self->m_store.negotiate(padded, self->visibleSizeFromPlayer(padded));
    qCDebug(lcPlayer).noquote() << QStringLiteral("video format chroma=I420 size=%1x%2").arg(w).arg(h);
    return 1;
}

void VlcVideoWidget::cleanupCb(void *opaque)
{
    widgetOf(opaque)->m_store.clearFrame();
}

void *VlcVideoWidget::lockCb(void *opaque, void **planes)
{
    widgetOf(opaque)->m_store.backPlanes(planes);
    return nullptr;
}

void VlcVideoWidget::displayCb(void *opaque, void *)
{
    VlcVideoWidget *self = widgetOf(opaque);
    if (!self->m_store.deliver())
        return;
    QMetaObject::invokeMethod(
        self,
        [self] {
            self->update();
            // A picture blanked since it was queued (a new stream began) is
            // not going to be shown.
            if (self->m_store.hasFrame())
                emit self->framePresented();
        },
        Qt::QueuedConnection);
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
}

void VlcVideoWidget::releaseResources()
{
    if (m_renderer)
        m_renderer->release();
    m_renderer.reset();
    m_resourceContext = nullptr;
}

void VlcVideoWidget::paintGL()
{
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
    m_renderer->draw(viewport, target.height());
}

} // namespace player
