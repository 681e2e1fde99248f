/*
 * Finds Qt's own X connection, the screen number in DISPLAY and the root window the two lead to.
 * Callers get null or none when Qt runs on another platform, so that result doubles as the
 * platform check.
 */
#include "kit/platform/X11Display.h"

#include <QByteArray>
#include <QGuiApplication>

namespace x11_display {

xcb_connection_t *connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

int screenNumber()
{
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    // Searching from the last colon skips dots in the host name: "a.b:0.1" gives 1, while ":0" has
    // no dot and gives 0.
    const qsizetype dot = display.indexOf('.', colon < 0 ? 0 : colon);
    if (dot < 0)
        return 0;
    bool ok = false;
    const int screen = display.mid(dot + 1).toInt(&ok);
    return ok && screen >= 0 ? screen : 0;
}

xcb_window_t rootWindow()
{
    xcb_connection_t *c = connection();
    const xcb_setup_t *setup = c ? xcb_get_setup(c) : nullptr;
    if (!setup)
        return XCB_WINDOW_NONE;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    // A number past the server's last screen runs rem down to 0, which gives none below.
    for (int i = screenNumber(); i > 0 && screens.rem > 0; --i)
        xcb_screen_next(&screens);
    return screens.rem > 0 ? screens.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

} // namespace x11_display
