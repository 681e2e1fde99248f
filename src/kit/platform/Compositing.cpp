#include "kit/platform/Compositing.h"

#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace win_compositing {

namespace {

// The screen number of the X display the program talks to: "host:0.1" is
// screen 1; without one, screen 0.
int displayScreen()
{
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    const qsizetype dot = display.indexOf('.', colon < 0 ? 0 : colon);
    if (dot < 0)
        return 0;
    bool ok = false;
    const int screen = display.mid(dot + 1).toInt(&ok);
    return ok && screen >= 0 ? screen : 0;
}

bool compositorOwnsSelection(xcb_connection_t *connection)
{
    const QByteArray name = QByteArrayLiteral("_NET_WM_CM_S") + QByteArray::number(displayScreen());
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
    std::free(ownerReply);
    return owned;
}

} // namespace

bool translucentWindowsComposed()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return true;
    return compositorOwnsSelection(connection);
}

} // namespace win_compositing
