#include "player/video/X11SharedImage.h"

#include <QGuiApplication>
#include <QSysInfo>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <atomic>
#include <cstdlib>

namespace player {
namespace {

// Qt's own connection, taken on the GUI thread by available(); libxcb may be
// used from any thread.
std::atomic<xcb_connection_t *> g_connection{nullptr};
// Set when the server refused a segment: it is not asked again.
std::atomic<bool> g_refused{false};

xcb_connection_t *qtConnection()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Whether the server takes shared memory, and lays pixels out as this
// machine's own 32-bit words (as QImage::Format_RGB32 holds them).
bool serverShares(xcb_connection_t *connection)
{
    const xcb_query_extension_reply_t *shm = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!shm || !shm->present)
        return false;
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const auto ownOrder =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    return setup && setup->image_byte_order == ownOrder;
}

} // namespace

bool X11SharedImage::available()
{
    if (g_refused.load())
        return false;
    if (g_connection.load())
        return true;
    xcb_connection_t *connection = qtConnection();
    if (!connection || !serverShares(connection))
        return false;
    g_connection.store(connection);
    return true;
}

xcb_connection_t *X11SharedImage::connection()
{
    return g_refused.load() ? nullptr : g_connection.load();
}

std::unique_ptr<X11SharedImage> X11SharedImage::make(const QSize &size)
{
    xcb_connection_t *connection = g_connection.load();
    if (!connection || g_refused.load() || size.isEmpty())
        return nullptr;
    const size_t bytes = size_t(size.width()) * size_t(size.height()) * 4;
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0)
        return nullptr;
    void *memory = shmat(id, nullptr, 0);
    if (memory == reinterpret_cast<void *>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return nullptr;
    }
    const xcb_shm_seg_t segment = xcb_generate_id(connection);
    // The server attaches read-only; the segment is marked for removal once
    // it has (or has failed to), so it goes when both sides let it go, even
    // if this process ends without a word.
    xcb_generic_error_t *error =
        xcb_request_check(connection, xcb_shm_attach_checked(connection, segment, uint32_t(id), 1));
    shmctl(id, IPC_RMID, nullptr);
    if (error) {
        // A display on another machine has the extension but not this
        // machine's memory.
        std::free(error);
        shmdt(memory);
        g_refused.store(true);
        return nullptr;
    }
    return std::unique_ptr<X11SharedImage>(
        new X11SharedImage(connection, segment, static_cast<uchar *>(memory), size));
}

X11SharedImage::X11SharedImage(xcb_connection_t *connection, quint32 segment, uchar *memory,
                               const QSize &size)
    : m_connection(connection)
    , m_segment(segment)
    , m_memory(memory)
    , m_image(memory, size.width(), size.height(), qsizetype(size.width()) * 4, QImage::Format_RGB32)
{}

X11SharedImage::~X11SharedImage()
{
    // The server reads a put before it takes the detach that follows it, so
    // the memory is not waited for; an unread confirmation is let go.
    if (m_readConfirmation)
        xcb_discard_reply(m_connection, *m_readConfirmation);
    xcb_shm_detach(m_connection, m_segment);
    xcb_flush(m_connection);
    m_image = QImage();
    shmdt(m_memory);
}

bool X11SharedImage::holds(const QImage &image) const
{
    return image.constBits() == m_memory && image.size() == m_image.size();
}

void X11SharedImage::put(quint32 window, quint32 gc, quint8 depth, const QPoint &at)
{
    const auto width = uint16_t(m_image.width());
    const auto height = uint16_t(m_image.height());
    xcb_shm_put_image(m_connection, window, gc, width, height, 0, 0, width, height, int16_t(at.x()),
                      int16_t(at.y()), depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, m_segment, 0);
    // Requests are taken in order: once this one is answered, the put before
    // it has been read.
    if (m_readConfirmation)
        xcb_discard_reply(m_connection, *m_readConfirmation);
    m_readConfirmation = xcb_get_input_focus(m_connection).sequence;
    xcb_flush(m_connection);
}

void X11SharedImage::waitUntilRead()
{
    if (!m_readConfirmation)
        return;
    xcb_get_input_focus_cookie_t cookie{*m_readConfirmation};
    m_readConfirmation.reset();
    std::free(xcb_get_input_focus_reply(m_connection, cookie, nullptr));
}

} // namespace player
