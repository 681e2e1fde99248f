#pragma once

#include "engine/vlc/VlcController.h"
#include "engine/vout_module/DirectPictureSink.h"
#include "player/video/PaintedPicture.h"
#include "player/video/VideoDrawing.h"
#include "player/video/VideoFrameStore.h"
#include "player/video/X11WindowPut.h"

#include <QElapsedTimer>
#include <QImage>
#include <QOpenGLWidget>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

class QOpenGLContext;
class QWindow;

namespace player {

class YuvRenderer;
struct VideoHub;
struct VideoSink;

// The on-screen picture of a player. libVLC's video callbacks on the
// controller's media player bring every picture in planar I420 into memory of
// this widget: the player's own video output module hands over the decoder's
// I420 pictures at their visible size, copied into the back buffer
// (engine/vout_module/DirectPictureSink.h); pictures of other formats libVLC
// converts into the buffer itself. The widget draws them with its own YUV
// shaders on an OpenGL surface (or paints them, converted once, without); colour standard, range, picture
// adjustment and the display aspect ratio are applied here, not by libVLC.
// Painting without OpenGL on X11, a picture nothing else of the window is
// drawn over is put straight onto the window from memory shared with the X
// server, so the window thread copies no picture into the backing store.
//
// Created and owned by the engine; lives on the GUI thread. The callbacks run
// on libVLC's video output thread and meet the GUI thread only in the frame
// store, behind its one mutex: decoding goes into the back buffer, delivery
// swaps the buffers, and the render pass reads the front buffer while holding
// the mutex.
// The controller may play on several media players in turn (an old one still
// stopping while a new one starts): each gets a target of its own (a sink),
// and only the sink installed last reaches the widget. An older sink writes
// its pictures into memory of its own and drops them, so a late picture or
// clean-up of a replaced player never touches the buffers or the picture of
// the new one. Detaching ends every sink's access to the widget, so an old
// player that stops after the widget is gone calls nothing of it.
class VlcVideoWidget : public QOpenGLWidget
{
    Q_OBJECT

public:
    explicit VlcVideoWidget(QWidget *parent = nullptr);
    ~VlcVideoWidget() override;

    QSize sizeHint() const override;

    void setController(VlcController *controller);
    void attachToPlayer();
    void detachFromPlayer();
    bool isAttached() const { return m_attached; }

    // Reads "render/color_space" and "render/color_range" and repaints.
    void applyColorSettings();
    // Only the background is drawn while suspended.
    void setSuspended(bool suspended);
    // The background until libVLC delivers the next picture.
    void blankUntilNextFrame();
    // Delivered pictures are swapped in but neither marked nor repainted.
    void setDiscardFrames(bool discard);
    // The stream's picture size as libVLC reports it; 0x0 before any.
    QSize videoSize() const;
    // "W:H"; anything else shows the picture's own ratio.
    void setAspectRatio(const QString &ratio);
    void setVideoAdjustEnabled(bool enabled);
    // libVLC's adjust options: 1 contrast, 2 brightness, 4 saturation, 5 gamma.
    void setVideoAdjust(int option, double value);

    // Pictures delivered for display, and how many distinct ones were drawn.
    quint64 deliveredFrameCount() const;
    quint64 drawnFrameCount() const { return m_drawnFrames; }
    // Of the pictures shown, those put straight onto the window, past its
    // backing store (no paint event of the widget shows them).
    quint64 windowPutCount() const { return m_windowPuts; }
    // Where the last picture was drawn, in device pixels of the widget;
    // empty before any.
    QRect drawnViewport() const { return m_drawnViewport; }
    // Bytes of picture buffers the widget holds for libVLC's output (its
    // own, and a decoder's picture it keeps from libVLC) and, painting
    // without OpenGL, of the converted pictures.
    qsizetype heldFrameBytes();
    // Of those, the bytes of the decoder's picture it keeps (painted
    // pictures of the player's own output, read in place of a copy).
    qsizetype lentFrameBytes() const;
    // Painting without OpenGL: pictures converted on the window thread.
    quint64 windowThreadConversions() const { return m_painted.windowThreadConversions(); }
    // Whether the shader program for the current context is built.
    bool isRendererPrepared() const;

    // libVLC's video callbacks with the widget itself as `opaque` (the
    // widget's pictures, whatever installed them).
    static unsigned formatCb(void **opaque, char *chroma, unsigned *width, unsigned *height,
                             unsigned *pitches, unsigned *lines);
    static void cleanupCb(void *opaque);
    static void *lockCb(void *opaque, void **planes);
    static void displayCb(void *opaque, void *picture);

    // Whether pictures are drawn with OpenGL: false where the platform has
    // no OpenGL for widgets (an X server without GLX) or only a software
    // renderer (videoDrawsWithOpenGL), where the widget paints them into the
    // window like any other widget instead.
    bool drawsWithOpenGL() const { return m_openGL; }
    // What the widget shows, drawn the way it draws on screen.
    QImage grabPicture();

signals:
    // A delivered picture was scheduled for display.
    void framePresented();

protected:
    void initializeGL() override;
    void paintGL() override;
    bool event(QEvent *event) override;
    // Without OpenGL, painting goes into the window like any widget's.
    QPaintDevice *redirected(QPoint *offset) const override;
    QPaintEngine *paintEngine() const override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend struct VideoSink;

    // The format answer for an offered picture; `picture` is the stream's
    // own size when libVLC knows it. libVLC's output thread.
    unsigned answerFormat(char *chroma, unsigned *width, unsigned *height, unsigned *pitches, unsigned *lines,
                          const QSize &picture);
    // libVLC's output thread: where the next picture goes.
    void beginPicture(void **planes);
    // The player's own video output: its pictures come at `visible` size.
    // Painted, each is lent to the store as the decoder made it (true: the
    // widget gives it back); with OpenGL it is copied from the decoder's
    // planes into the back buffer (false: libVLC's to give back).
    void answerDirect(const QSize &visible);
    bool deliverDirect(picture_t *picture, lumivex_direct_release release, const uint8_t *const planes[3],
                       const int pitches[3], const QSize &size);
    void deliverPlanes(const uint8_t *const planes[3], const int pitches[3], const QSize &size);
    // Format agreed, and output ended: the buffers are sized anew or given
    // back. `lent`: the pictures come lent, no buffer is sized.
    void negotiateBuffers(const QSize &buffer, const QSize &picture, const QSize &offered, bool lent = false);
    void releaseBuffers();
    // A picture was written into the back buffer: shown, unless discarded.
    void deliverPicture();
    // Something shown changed without a new picture: repainted, and when
    // painting without OpenGL, the last picture converted anew first.
    void showChange();
    // On the GUI thread, for the pictures delivered since the last time:
    // the newest is scheduled for display.
    void presentNewest();
    // Asks for a paint now, or when the screen's next refresh is due.
    void schedulePaint();
    // The newest picture onto the screen: put straight onto the window when
    // it can be (putOnWindow), else painted.
    void showNewest();
    // Painting without OpenGL on X11: the ready picture put straight onto
    // the window, past its backing store (no copy into it on this thread),
    // when nothing else of the window is drawn over the picture and the
    // background around it was painted for the same place; false, and
    // nothing done, otherwise.
    bool putOnWindow();
    // A distinct picture was drawn at `viewport` (device pixels).
    void noteDrawn(quint64 serial, const QRect &viewport, const QSize &pictureSize);
    int paintIntervalMs() const;
    void releaseResources();
    // Builds the shader program for the current context in an event of its
    // own, before the first picture is drawn.
    void prepareRenderer();
    // The stream's picture size as libVLC reports it; invalid while unknown.
    // After a delivered picture, on the GUI thread: takes the visible size
    // and sample aspect that libVLC knows once pictures flow.
    void checkGeometry();

    QPointer<VlcController> m_controller;
    bool m_attached = false;
    VideoFrameStore m_store;
    VlcController *m_formatController = nullptr; // told of refused formats
    // Which sink reaches the widget, shared with every sink made.
    std::shared_ptr<VideoHub> m_hub;

    std::unique_ptr<YuvRenderer> m_renderer;
    QOpenGLContext *m_resourceContext = nullptr;
    QMetaObject::Connection m_contextConnection;
    quint64 m_drawnSerial = 0;
    quint64 m_drawnFrames = 0;
    bool m_firstFrameLogged = false;
    // Pictures after a negotiation for which libVLC is asked for the picture
    // geometry each time; after them, every kGeometryRetryEvery-th picture
    // until it answers.
    static constexpr int kGeometryTries = 50;
    // Pictures after a negotiation that wait, undrawn, for libVLC to describe
    // them before they are drawn at the shape of the buffer it offered.
    static constexpr int kProvisionalAfterTries = 12;
    static constexpr int kGeometryRetryEvery = 25;
    int m_geometryTries = 0;
    // Set by each negotiation (libVLC's thread), taken by checkGeometry.
    std::atomic<bool> m_newNegotiation{false};
    bool m_geometryAnswered = false;
    QRect m_drawnViewport;
    const bool m_openGL;
    // A hand-over of delivered pictures is queued to the GUI thread.
    std::atomic<bool> m_presentQueued{false};
    // Since the last paint began, and the paint put off until the next
    // refresh of the screen.
    QElapsedTimer m_paintClock;
    QTimer m_paintTimer;
    // Asks libVLC again for a picture's geometry while it waits undrawn: a
    // stream of stills delivers its next picture seconds later, and its
    // first would otherwise wait kProvisionalAfterTries pictures to show.
    QTimer m_geometryRetry;
    static constexpr int kGeometryRetryMs = 50;
    // Painting without OpenGL: each picture converted as it is delivered.
    PaintedPicture m_painted;
    // Pictures put straight onto the window (putOnWindow).
    X11WindowPut m_windowPut;
    // Where the last paint of the whole widget placed the picture (device
    // pixels): the background around it is painted for that place.
    QRect m_paintedViewport;
    // A picture was put onto the window since the last paint: the window's
    // backing store holds an older one there. When the window is exposed,
    // the newest is painted into the store before the store is shown.
    bool m_backingBehind = false;
    quint64 m_windowPuts = 0;
    QPointer<QWindow> m_watchedWindow;
};

} // namespace player
