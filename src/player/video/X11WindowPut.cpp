/*
 * Puts a shared-memory picture straight onto an X11 window whose pixels are laid out like the
 * picture's. What was learned about a window is kept with a graphics context until a different
 * window is given, so repeated puts cost no round trip here. Where there is no connection or the
 * layout differs, the put reports false and sends no picture.
 */
#include "player/video/X11WindowPut.h"

#include "player/video/X11SharedImage.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace player {
namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// Whether pixels of `visual` at `depth` are 32-bit words of 0xXXRRGGBB.
bool rgb32(const xcb_setup_t *setup, xcb_visualid_t visual, uint8_t depth)
{
    // Depth alone does not give the storage size: depth 24 may be stored in 24 or 32 bits per
    // pixel, and the image's rows are width * 4 bytes.
    bool wordPerPixel = false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem > 0; xcb_format_next(&formats))
        if (formats.data->depth == depth)
            wordPerPixel = formats.data->bits_per_pixel == 32;
    if (!wordPerPixel)
        return false;
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem > 0; xcb_screen_next(&screens))
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem > 0;
             xcb_depth_next(&depths))
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
                 xcb_visualtype_next(&visuals))
                if (visuals.data->visual_id == visual)
                    return visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                           visuals.data->red_mask == 0xff0000 && visuals.data->green_mask == 0xff00 &&
                           visuals.data->blue_mask == 0xff;
    return false;
}

} // namespace

X11WindowPut::~X11WindowPut()
{
    forgetWindow();
}

void X11WindowPut::forgetWindow()
{
    xcb_connection_t *connection = X11SharedImage::connection();
    if (m_gc && connection) {
        xcb_free_gc(connection, m_gc);
        xcb_flush(connection);
    }
    // With the window back at 0, the next put of a non-zero window asks the server anew.
    m_gc = 0;
    m_window = 0;
    m_fits = false;
}

bool X11WindowPut::put(quint32 window, const QPoint &at, X11SharedImage &image)
{
    xcb_connection_t *connection = X11SharedImage::connection();
    if (!connection || !window)
        return false;
    if (window != m_window) {
        forgetWindow();
        // Stored before the answers arrive, so a window that does not fit, or whose queries fail,
        // is refused from then on without being asked again.
        m_window = window;
        // Asked once per window: two round trips when a widget first shows
        // on a window (or moves to another).
        const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, window), nullptr));
        const ReplyPtr<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
        m_fits =
            attributes && geometry && rgb32(xcb_get_setup(connection), attributes->visual, geometry->depth);
        if (m_fits) {
            m_depth = geometry->depth;
            m_gc = xcb_generate_id(connection);
            // A context is valid only for drawables of the same root and depth, hence a new one
            // per window.
            xcb_create_gc(connection, m_gc, window, 0, nullptr);
        }
    }
    if (!m_fits)
        return false;
    image.put(window, m_gc, m_depth, at);
    // True means sent, not yet read: the image must stay unwritten until its waitUntilRead()
    // returns.
    return true;
}

} // namespace player
