#pragma once

#include "player/video/I420Converter.h"
#include "player/video/VideoFrameStore.h"
#include "player/video/X11SharedImage.h"

#include <QImage>
#include <QMutex>
#include <QRect>

class QThread;

#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace player {

// The picture of a video widget that paints without OpenGL, ready to draw.
//
// Each delivered picture is converted once, straight to the size it is shown
// at, on libVLC's output thread as it is delivered (convertDelivered), into
// a spare image that then changes places with the ready one; the window
// thread only draws the ready image. When what is shown changes without a
// new picture (the widget's size, aspect, colour or adjustments), the last
// picture is converted again on a worker of its own (redoLater), never on
// the window thread.
//
// Memory per stream: the store's one I420 buffer that libVLC writes into,
// and two RGB images of the size shown (the one drawn and the one being
// converted). On an X11 display that shares memory, the two images are in
// memory shared with the X server, so the ready one can also be put straight
// onto the window (putReady); an image put is written again only once the
// server has read it. bufferMutex() is held by everything that writes, resizes or
// frees the store's buffer and by every conversion, so a conversion on the
// worker never reads a picture libVLC is changing.
class PaintedPicture
{
public:
    explicit PaintedPicture(VideoFrameStore &store);
    ~PaintedPicture();
    PaintedPicture(const PaintedPicture &) = delete;
    PaintedPicture &operator=(const PaintedPicture &) = delete;

    QMutex &bufferMutex() { return m_bufferMutex; }
    // The images are made in memory shared with the X server from the next
    // conversion on. GUI thread, before pictures come.
    void shareWithServer() { m_shareWithServer = X11SharedImage::available(); }

    // --- libVLC's output thread, with bufferMutex() held ---
    // A new negotiation or a stopped output: no picture is ready any more.
    void dropLocked();

    // --- libVLC's output thread ---
    // The picture just delivered, converted for the size shown.
    void convertDelivered();

    // --- GUI thread ---
    // The widget's size in device pixels.
    void setWidgetSize(const QSize &devicePixels);
    // Something shown changed without a new picture: converted again on the
    // worker; `redone` is called there once the ready image is new.
    void redoLater();
    void setRedone(std::function<void()> redone) { m_redone = std::move(redone); }
    // Returns once a conversion asked for by redoLater() has ended.
    void waitForRedo();

    // Calls `draw(image, viewport, serial)` with the ready image, the
    // viewport (device pixels) it was converted for and the serial of its
    // picture, while the image is held; not at all when none is ready.
    template <typename Draw> bool drawReady(Draw draw) const
    {
        QMutexLocker lock(&m_readyMutex);
        const QImage &ready = readyLocked();
        if (ready.isNull())
            return false;
        draw(ready, m_readyViewport, m_readySerial);
        return true;
    }
    // Calls `put(image, viewport, serial)` with the ready image when it is
    // in memory shared with the X server, while it is held, and returns what
    // `put` returns; false when there is no such image.
    template <typename Put> bool putReady(Put put)
    {
        QMutexLocker lock(&m_readyMutex);
        if (!m_readyShared || !m_readyShared->holds(m_readyShared->image()))
            return false;
        return put(*m_readyShared, m_readyViewport, m_readySerial);
    }
    // Bytes of the two images (waits for a conversion under way).
    qsizetype heldBytes();
    // Conversions that ran on the thread the picture was made on (the
    // window's): none while libVLC delivers the pictures.
    quint64 windowThreadConversions() const { return m_windowThreadConversions.load(); }

private:
    // The store's shown picture converted when the ready image is not of it,
    // of its settings or of the size now shown; false when none was made.
    bool convertLatest();
    // The image to convert into for `size`, with bufferMutex held: the
    // spare shared image once the server has read it, else the spare one.
    QImage &spareFor(const QSize &size);
    const QImage &readyLocked() const { return m_readyShared ? m_readyShared->image() : m_ready; }

    VideoFrameStore &m_store;
    QMutex m_bufferMutex;
    // Used only with m_bufferMutex held.
    I420Converter m_converter;
    QImage m_spare;
    std::unique_ptr<X11SharedImage> m_spareShared;
    bool m_shareWithServer = false;

    mutable QMutex m_readyMutex;
    QImage m_ready;
    std::unique_ptr<X11SharedImage> m_readyShared;
    QRect m_readyViewport;
    quint64 m_readySerial = 0;
    quint64 m_readyVersion = 0;
    std::array<float, 12> m_readyAdjust{};
    QSize m_widgetSize;

    QThread *const m_windowThread;
    std::atomic<quint64> m_windowThreadConversions{0};
    std::function<void()> m_redone;
    std::atomic<bool> m_redoQueued{false};
    std::mutex m_redoMutex;
    std::condition_variable m_redoDone;
    int m_redosPending = 0; // guarded by m_redoMutex
};

} // namespace player
