// The main window comes back as the person left it: a window opened for the
// first time (no stored geometry) that the person maximizes, or moves to
// another screen, and then leaves by quitting or by "Restart now" opens
// again maximized, on the same screen, never in full screen. The second
// window reads the settings file the first one wrote, as the next start does.
#include "AppWindowFixture.h"
#include "kit/platform/AppRestart.h"
#include "kit/platform/WindowManager.h"
#include "support/WindowWait.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

using apptest::Fixture;
using apptest::kStartupTimeoutMs;

enum class Leave { Quit, RestartNow };

// The rectangle the window covers on the screen, its frame included.
QRect covered(const QWidget *window)
{
    return window->frameGeometry();
}

// What the X server holds for a window, asked on a connection of the test's
// own: the states the window manager was told ("_NET_WM_STATE"), where the
// window's inside lies, and whether a window manager runs.
class XServer
{
public:
    XServer()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        int screen = 0;
        m_c = xcb_connect(nullptr, &screen);
        if (xcb_connection_has_error(m_c))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        for (int i = 0; i < screen && it.rem > 0; ++i)
            xcb_screen_next(&it);
        if (it.rem > 0)
            m_root = it.data->root;
    }
    ~XServer()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    bool isOpen() const { return m_c && !xcb_connection_has_error(m_c) && m_root != XCB_WINDOW_NONE; }

    bool windowManagerRuns() const
    {
        const QList<quint32> named = property(m_root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
        if (named.isEmpty())
            return false;
        const QList<quint32> self = property(named.first(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
        return !self.isEmpty() && self.first() == named.first();
    }

    bool hasState(WId window, const QByteArray &state) const
    {
        return property(xcb_window_t(window), "_NET_WM_STATE", XCB_ATOM_ATOM).contains(quint32(atom(state)));
    }

    QRect onScreen(WId window) const
    {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, xcb_window_t(window)), nullptr), &std::free);
        std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
            xcb_translate_coordinates_reply(
                m_c, xcb_translate_coordinates(m_c, xcb_window_t(window), m_root, 0, 0), nullptr),
            &std::free);
        if (!geometry || !origin)
            return {};
        return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    }

private:
    xcb_atom_t atom(const QByteArray &name) const
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, quint16(name.size()), name.constData()),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QList<quint32> property(xcb_window_t window, const QByteArray &name, xcb_atom_t type) const
    {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, window, atom(name), type, 0, 4096), nullptr),
            &std::free);
        if (!reply || reply->type != type || reply->format != 32)
            return {};
        const auto *items = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
        return QList<quint32>(items, items + xcb_get_property_value_length(reply.get()) / 4);
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};

} // namespace

Q_DECLARE_METATYPE(Leave)

class TestWindowState : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        xui::app_restart::setRelaunch({});
        qApp->setProperty("lumivex/restarting", QVariant());
    }

    void theNextStartShowsTheWindowAsLeft_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<int>("screen");
        QTest::addColumn<Leave>("leave");
        QTest::newRow("maximized, quit") << true << 0 << Leave::Quit;
        QTest::newRow("maximized, Restart now") << true << 0 << Leave::RestartNow;
        // Screens beside the first one: the offscreen run has two.
        if (QGuiApplication::screens().size() > 1) {
            QTest::newRow("second screen, maximized, quit") << true << 1 << Leave::Quit;
            QTest::newRow("second screen, as a window, Restart now") << false << 1 << Leave::RestartNow;
        }
    }

    void theNextStartShowsTheWindowAsLeft()
    {
        QFETCH(bool, maximized);
        QFETCH(int, screen);
        QFETCH(Leave, leave);
        QScreen *target = QGuiApplication::screens().at(screen);

        Fixture f;
        f.open();
        QVERIFY(!f.window->geometryRestored());
        if (f.window->screen() != target) {
            const QRect area = target->availableGeometry();
            const QSize size = f.window->size().boundedTo(area.size());
            f.window->move(area.topLeft() +
                           QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2));
            QTRY_COMPARE_WITH_TIMEOUT(f.window->screen(), target, 10000);
        }
        if (maximized) {
            f.window->showMaximized();
            QTRY_VERIFY_WITH_TIMEOUT(f.window->isMaximized(), 10000);
            QCOMPARE(f.window->screen(), target);
        }

        if (leave == Leave::Quit) {
            QVERIFY(f.window->close());
        } else {
            xui::app_restart::setRelaunch([] { return true; });
            QVERIFY(xui::app_restart::restartNow(f.window.get(), QString()));
        }
        QTRY_COMPARE_WITH_TIMEOUT(f.quits, 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!f.window->isVisible(), 10000);
        f.window.reset();
        qApp->setProperty("lumivex/restarting", QVariant());

        // The next start, on the same settings file.
        f.open();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get(), testsupport::kWindowWaitMs));
        QTRY_COMPARE_WITH_TIMEOUT(f.window->isMaximized(), maximized, kStartupTimeoutMs);
        QVERIFY(!f.window->isFullScreen());
        QTRY_COMPARE_WITH_TIMEOUT(f.window->screen(), target, 10000);
        const QRect area = target->availableGeometry();
        // Without a window manager on X, nobody gives a maximized window the
        // screen's size: the state is all there is to check.
        const bool sized =
            QGuiApplication::platformName() != QLatin1String("xcb") || win_manager::supportsFullscreenState();
        if (maximized && sized)
            QTRY_VERIFY_WITH_TIMEOUT(covered(f.window.get()).intersected(area).size() == area.size(), 10000);
        else if (!maximized)
            QVERIFY2(area.contains(covered(f.window.get())),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(covered(f.window.get()).x())
                                    .arg(covered(f.window.get()).y())
                                    .arg(covered(f.window.get()).width())
                                    .arg(covered(f.window.get()).height())));
        // The window manager was told: it offers to restore the window (not
        // to maximize it) and keeps it off its panels.
        XServer x;
        if (x.isOpen() && x.windowManagerRuns()) {
            const WId id = f.window->winId();
            QTRY_COMPARE_WITH_TIMEOUT(x.hasState(id, "_NET_WM_STATE_MAXIMIZED_VERT") &&
                                          x.hasState(id, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                                      maximized, 10000);
            if (maximized)
                QTRY_VERIFY2_WITH_TIMEOUT(area.contains(x.onScreen(id)),
                                          qPrintable(QStringLiteral("inside %1,%2 %3x%4")
                                                         .arg(x.onScreen(id).x())
                                                         .arg(x.onScreen(id).y())
                                                         .arg(x.onScreen(id).width())
                                                         .arg(x.onScreen(id).height())),
                                          10000);
        }
        // Still a window a person can take out of the maximized state.
        f.window->close();
    }
};

QTEST_MAIN(TestWindowState)
#include "tst_windowstate.moc"
