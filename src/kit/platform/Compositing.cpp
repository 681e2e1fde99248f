/*
 * Asks the X server whether the compositing manager's selection for the current screen has an
 * owner. This takes two round trips, from name to atom and from atom to owner, and a failed reply
 * in either counts as no compositor.
 */
#include "kit/platform/Compositing.h"

#include "kit/platform/X11Display.h"

#include <QByteArray>

#include <cstdlib>

namespace win_compositing {

namespace {

bool compositorOwnsSelection(xcb_connection_t *connection)
{
    // Screen 0 gives "_NET_WM_CM_S0".
    const QByteArray name =
        QByteArrayLiteral("_NET_WM_CM_S") + QByteArray::number(x11_display::screenNumber());
    const xcb_intern_atom_cookie_t atomCookie =
        xcb_intern_atom(connection, 1, quint16(name.size()), name.constData());
    xcb_intern_atom_reply_t *atomReply = xcb_intern_atom_reply(connection, atomCookie, nullptr);
    if (!atomReply)
        return false;
    const xcb_atom_t atom = atomReply->atom;
    std::free(atomReply);
    // Only if it exists: an atom nobody ever made has no owner either.
    if (atom == XCB_ATOM_NONE)
        return false;
    const xcb_get_selection_owner_cookie_t ownerCookie = xcb_get_selection_owner(connection, atom);
    xcb_get_selection_owner_reply_t *ownerReply =
        xcb_get_selection_owner_reply(connection, ownerCookie, nullptr);
    const bool owned = ownerReply && ownerReply->owner != XCB_WINDOW_NONE;
    // The caller owns xcb replies; free accepts the null of a failed request.
    std::free(ownerReply);
    return owned;
}

} // namespace

bool translucentWindowsComposed()
{
    xcb_connection_t *connection = x11_display::connection();
    // Without an X connection there is no selection to ask about, so windows count as composed.
    if (!connection)
        return true;
    return compositorOwnsSelection(connection);
}

} // namespace win_compositing
