#include "player/video/PaintedPicture.h"

#include "core/thread/BackgroundWork.h"
#include "player/video/VideoGeometry.h"

#include <QThread>
#include <QThreadPool>

#include <utility>

namespace player {
namespace {

// One worker for the conversions of every painted widget: they are rare
// (a resize, a changed setting) and each is short. Owned by the program's
// end, which waits for its jobs and its thread; never destroyed, so no
// static destructor joins a thread.
QThreadPool &redoPool()
{
    static QThreadPool *const pool = [] {
        auto *one = new QThreadPool;
        one->setMaxThreadCount(1);
        core::addThreadPool(one);
        return one;
    }();
    return *pool;
}

} // namespace

PaintedPicture::PaintedPicture(VideoFrameStore &store)
    : m_store(store)
    , m_windowThread(QThread::currentThread())
{}

PaintedPicture::~PaintedPicture()
{
    waitForRedo();
}

void PaintedPicture::dropLocked()
{
    QImage ready;
    QImage spare;
    std::unique_ptr<X11SharedImage> readyShared;
    std::unique_ptr<X11SharedImage> spareShared;
    {
        QMutexLocker lock(&m_readyMutex);
        std::swap(ready, m_ready);
        std::swap(readyShared, m_readyShared);
        m_readyVersion = 0;
    }
    std::swap(spare, m_spare);
    std::swap(spareShared, m_spareShared);
}

QImage &PaintedPicture::spareFor(const QSize &size)
{
    if (m_shareWithServer) {
        if (m_spareShared && m_spareShared->holds(m_spareShared->image()) &&
            m_spareShared->image().size() == size) {
            m_spareShared->waitUntilRead();
            m_spare = QImage();
            return m_spareShared->image();
        }
        m_spareShared = X11SharedImage::make(size);
        if (m_spareShared) {
            m_spare = QImage();
            return m_spareShared->image();
        }
    }
    return m_spare;
}

void PaintedPicture::convertDelivered()
{
    QMutexLocker lock(&m_bufferMutex);
    convertLatest();
}

bool PaintedPicture::convertLatest()
{
    VideoFrameStore::View view;
    {
        QMutexLocker lock(&m_store.mutex());
        view = m_store.viewLocked();
    }
    // The buffer stays as it is while bufferMutex is held: no negotiation,
    // clean-up or new picture's write begins meanwhile. A picture whose
    // geometry is not checked yet is converted too (it is not drawn before
    // it is): at its first paint, it is ready.
    if (!view.convertible || view.beingWritten)
        return false;
    QRect viewport;
    {
        QMutexLocker lock(&m_readyMutex);
        viewport = letterboxViewport(m_widgetSize, view.aspect, view.visible);
        if (viewport.isEmpty())
            return false;
        if (!readyLocked().isNull() && m_readyVersion == view.frontVersion &&
            m_readyAdjust == view.adjust.block && m_readyViewport == viewport)
            return false;
    }
    if (QThread::currentThread() == m_windowThread)
        m_windowThreadConversions.fetch_add(1);
    QImage &spare = spareFor(viewport.size());
    m_converter.convert(view, viewport.size(), spare);
    if (spare.isNull())
        return false;
    QMutexLocker lock(&m_readyMutex);
    std::swap(m_ready, m_spare);
    std::swap(m_readyShared, m_spareShared);
    m_readyViewport = viewport;
    m_readySerial = view.serial;
    m_readyVersion = view.frontVersion;
    m_readyAdjust = view.adjust.block;
    return true;
}

void PaintedPicture::setWidgetSize(const QSize &devicePixels)
{
    {
        QMutexLocker lock(&m_readyMutex);
        if (m_widgetSize == devicePixels)
            return;
        m_widgetSize = devicePixels;
    }
    redoLater();
}

void PaintedPicture::redoLater()
{
    if (m_redoQueued.exchange(true))
        return;
    {
        std::lock_guard<std::mutex> lock(m_redoMutex);
        ++m_redosPending;
    }
    redoPool().start([this] {
        m_redoQueued.store(false);
        {
            QMutexLocker lock(&m_bufferMutex);
            if (convertLatest() && m_redone)
                m_redone();
        }
        std::lock_guard<std::mutex> lock(m_redoMutex);
        if (--m_redosPending == 0)
            m_redoDone.notify_all();
    });
}

void PaintedPicture::waitForRedo()
{
    // Waits for the worker: a QFuture's wait would run a conversion not yet
    // begun on the waiting thread, the window's.
    std::unique_lock<std::mutex> lock(m_redoMutex);
    m_redoDone.wait(lock, [this] { return m_redosPending == 0; });
}

qsizetype PaintedPicture::heldBytes()
{
    QMutexLocker buffer(&m_bufferMutex);
    QMutexLocker lock(&m_readyMutex);
    const auto sharedBytes = [](const std::unique_ptr<X11SharedImage> &shared) {
        return shared ? shared->image().sizeInBytes() : 0;
    };
    return m_ready.sizeInBytes() + m_spare.sizeInBytes() + sharedBytes(m_readyShared) +
           sharedBytes(m_spareShared);
}

} // namespace player
