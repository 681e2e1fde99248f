/*
 * Checks with the X server that a live window manager supports the fullscreen state. The atoms are
 * looked up first, then the check window is followed from the root and asked to name itself, and
 * only then is the root's list of supported atoms searched. A missing atom, reply or property at
 * any step ends in false, and nothing is cached between calls.
 */
#include "kit/platform/WindowManager.h"

#include "kit/platform/X11Display.h"

#include <QByteArray>

#include <cstdlib>
#include <memory>

namespace win_manager {

namespace {

// xcb replies are malloc'd and owned by the caller; with this deleter each early return releases
// the reply it holds.
struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

// Looks a name up without creating it (the 1 is only_if_exists). None means that no client has
// interned the name, so no window can carry a property called that.
xcb_atom_t existingAtom(xcb_connection_t *connection, const QByteArray &name)
{
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, quint16(name.size()), name.constData()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window a window's "_NET_SUPPORTING_WM_CHECK" names; none when the
// property is missing or the window is gone.
xcb_window_t checkWindowOf(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t check)
{
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
    // A missing property still yields a reply, with type none and no data, so type, format and
    // length are checked before the value is read as a window id.
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) < int(sizeof(xcb_window_t)))
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

bool listsAtom(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t list, xcb_atom_t wanted)
{
    // Window managers list a few hundred at most; 4096 atoms is plenty.
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, list, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return false;
    // The length is in bytes: 400 bytes hold 100 atoms of 4 bytes each.
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == wanted)
            return true;
    }
    return false;
}

} // namespace

bool supportsFullscreenState()
{
    xcb_connection_t *connection = x11_display::connection();
    const xcb_window_t root = x11_display::rootWindow();
    if (!connection || root == XCB_WINDOW_NONE)
        return false;
    const xcb_atom_t check = existingAtom(connection, QByteArrayLiteral("_NET_SUPPORTING_WM_CHECK"));
    const xcb_atom_t supported = existingAtom(connection, QByteArrayLiteral("_NET_SUPPORTED"));
    const xcb_atom_t fullscreen = existingAtom(connection, QByteArrayLiteral("_NET_WM_STATE_FULLSCREEN"));
    if (check == XCB_ATOM_NONE || supported == XCB_ATOM_NONE || fullscreen == XCB_ATOM_NONE)
        return false;
    const xcb_window_t child = checkWindowOf(connection, root, check);
    // A manager that exited leaves the root's properties behind but takes its
    // check window along.
    if (child == XCB_WINDOW_NONE || checkWindowOf(connection, child, check) != child)
        return false;
    return listsAtom(connection, root, supported, fullscreen);
}

} // namespace win_manager
