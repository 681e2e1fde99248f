#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QtGui/qwindowdefs.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>
#include <utility>

// What the X server and its window manager make of the program's windows,
// asked on a connection of the test's own, so the answers are the server's
// and not Qt's idea of them; and real pointer input through the server's
// XTEST extension, which the window manager sees as a person's. Tests that
// run under a window manager (scripts/test-launch with LUMIVEX_WM) and
// without one use it alike.
class XDisplayProbe
{
public:
    XDisplayProbe()
    {
        int screenNumber = 0;
        m_c = xcb_connect(nullptr, &screenNumber);
        if (!m_c || xcb_connection_has_error(m_c))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        for (int i = 0; i < screenNumber && it.rem > 0; ++i)
            xcb_screen_next(&it);
        if (it.rem > 0)
            m_root = it.data->root;
    }
    ~XDisplayProbe()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }
    XDisplayProbe(const XDisplayProbe &) = delete;
    XDisplayProbe &operator=(const XDisplayProbe &) = delete;

    bool isOpen() const { return m_c && !xcb_connection_has_error(m_c) && m_root != XCB_WINDOW_NONE; }

    // A window manager runs: the root names a check window that names itself.
    bool windowManagerRuns() const
    {
        const QList<quint32> named = property(m_root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
        if (named.isEmpty())
            return false;
        const QList<quint32> self = property(named.first(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
        return !self.isEmpty() && self.first() == named.first();
    }

    // The work area the window manager publishes (the screen less its
    // panels); empty without one.
    QRect workArea() const
    {
        const QList<quint32> area = property(m_root, "_NET_WORKAREA", XCB_ATOM_CARDINAL);
        if (area.size() < 4)
            return {};
        return QRect(int(area.at(0)), int(area.at(1)), int(area.at(2)), int(area.at(3)));
    }

    // The window is mapped and, with all its ancestors, shown.
    bool isViewable(WId window) const
    {
        Reply<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(
            m_c, xcb_get_window_attributes(m_c, xcb_window_t(window)), nullptr));
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // The window manager lists the window among the ones it manages.
    bool isManaged(WId window) const
    {
        return property(m_root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW).contains(quint32(window));
    }

    // Where the window's inside lies on the root window.
    QRect onScreen(WId window) const
    {
        Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, xcb_window_t(window)), nullptr));
        Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
            m_c, xcb_translate_coordinates(m_c, xcb_window_t(window), m_root, 0, 0), nullptr));
        if (!geometry || !origin)
            return {};
        return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    }

    // From now on the server tells this connection each place and size it
    // gives a child of the root (a window, or the frame a window manager put
    // it in), as it gives it: what a person saw, moments between Qt's
    // requests included.
    void watchTopLevelPlaces()
    {
        const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_c);
    }

    // The places the server gave `window` (or its frame) since the last
    // call, in order; everything the server did before the call is in.
    QList<QRect> placesGiven(WId window)
    {
        // A round trip: every event the server sent before it has arrived.
        std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_c)) {
            if ((event->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY) {
                const auto *configure = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
                const int border = configure->border_width;
                if (configure->event == m_root)
                    m_places.append(
                        {configure->window, QRect(configure->x, configure->y, configure->width + 2 * border,
                                                  configure->height + 2 * border)});
            }
            std::free(event);
        }
        const xcb_window_t own = xcb_window_t(window);
        const xcb_window_t frame = topLevelOf(own);
        QList<QRect> given;
        QList<std::pair<xcb_window_t, QRect>> others;
        for (const auto &place : std::as_const(m_places)) {
            if (place.first == own || place.first == frame)
                given.append(place.second);
            else
                others.append(place);
        }
        m_places = others;
        return given;
    }

    // Whether the window's "_NET_WM_STATE" holds the named state.
    bool hasState(WId window, const QByteArray &state) const
    {
        const xcb_atom_t wanted = atom(state);
        return wanted != XCB_ATOM_NONE &&
               property(xcb_window_t(window), "_NET_WM_STATE", XCB_ATOM_ATOM).contains(quint32(wanted));
    }

    // Asks the window manager to maximize the window, as its title bar's
    // button and key do: the request every desktop tool sends to the root.
    void askToMaximize(WId window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = xcb_window_t(window);
        message.type = atom("_NET_WM_STATE");
        message.data.data32[0] = 1; // add
        message.data.data32[1] = atom("_NET_WM_STATE_MAXIMIZED_VERT");
        message.data.data32[2] = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
        message.data.data32[3] = 1; // from an application, for a person
        xcb_send_event(m_c, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(m_c);
    }

    // Asks the window manager to restore a maximized window, as its title
    // bar's Restore button does.
    void askToRestore(WId window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = xcb_window_t(window);
        message.type = atom("_NET_WM_STATE");
        message.data.data32[0] = 0; // remove
        message.data.data32[1] = atom("_NET_WM_STATE_MAXIMIZED_VERT");
        message.data.data32[2] = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
        message.data.data32[3] = 1; // from an application, for a person
        xcb_send_event(m_c, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(m_c);
    }

    // Left button pressed at `from`, the pointer moved to `to` in `steps`
    // moves, released there: as a hand does it, through the server.
    void drag(const QPoint &from, const QPoint &to, int steps = 8)
    {
        fake(XCB_MOTION_NOTIFY, 0, from);
        fake(XCB_BUTTON_PRESS, 1, from);
        for (int i = 1; i <= steps; ++i)
            fake(XCB_MOTION_NOTIFY, 0, from + (to - from) * i / steps);
        fake(XCB_BUTTON_RELEASE, 1, to);
        xcb_flush(m_c);
    }

    // Puts the pointer at `at`.
    void movePointer(const QPoint &at)
    {
        fake(XCB_MOTION_NOTIFY, 0, at);
        xcb_flush(m_c);
    }

    // A left click at `at`, through the server.
    void click(const QPoint &at) { drag(at, at, 1); }

    // Whether the server stacks `upper` above `lower`: the windows (or the
    // frames a window manager put them in) among the root's children, which
    // the server lists from the bottom up.
    bool isAbove(WId upper, WId lower) const
    {
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(m_c, xcb_query_tree(m_c, m_root), nullptr));
        if (!tree)
            return false;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        const QList<xcb_window_t> order(children, children + xcb_query_tree_children_length(tree.get()));
        const qsizetype up = order.indexOf(topLevelOf(xcb_window_t(upper)));
        const qsizetype down = order.indexOf(topLevelOf(xcb_window_t(lower)));
        return up >= 0 && down >= 0 && up > down;
    }

private:
    struct FreeReply
    {
        void operator()(void *reply) const { std::free(reply); }
    };
    template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

    xcb_atom_t atom(const QByteArray &name) const
    {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            m_c, xcb_intern_atom(m_c, 1, quint16(name.size()), name.constData()), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // A property of 32-bit items of one type; empty when missing.
    QList<quint32> property(xcb_window_t window, const QByteArray &name, xcb_atom_t type) const
    {
        const xcb_atom_t key = atom(name);
        if (key == XCB_ATOM_NONE)
            return {};
        Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, window, key, type, 0, 4096), nullptr));
        if (!reply || reply->type != type || reply->format != 32)
            return {};
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        const auto *items = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
        return QList<quint32>(items, items + count);
    }

    // The child of the root that holds `window`: the window itself, or the
    // frame a window manager put it in.
    xcb_window_t topLevelOf(xcb_window_t window) const
    {
        for (int depth = 0; depth < 16; ++depth) {
            Reply<xcb_query_tree_reply_t> tree(
                xcb_query_tree_reply(m_c, xcb_query_tree(m_c, window), nullptr));
            if (!tree)
                return XCB_WINDOW_NONE;
            if (tree->parent == m_root)
                return window;
            window = tree->parent;
        }
        return XCB_WINDOW_NONE;
    }

    void fake(quint8 type, quint8 detail, const QPoint &at)
    {
        xcb_test_fake_input(m_c, type, detail, XCB_CURRENT_TIME, m_root, qint16(at.x()), qint16(at.y()), 0);
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    QList<std::pair<xcb_window_t, QRect>> m_places; // told by the server, not yet asked for
};
