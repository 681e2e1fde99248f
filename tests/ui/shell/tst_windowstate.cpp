// The main window comes back as the person left it: a window opened for the
// first time (no stored geometry) that the person maximizes, or moves to
// another screen, and then leaves by quitting or by "Restart now" opens
// again maximized, on the same screen, never in full screen. The second
// window reads the settings file the first one wrote, as the next start does.
#include "AppWindowFixture.h"
#include "kit/platform/AppRestart.h"
#include "kit/platform/WindowManager.h"
#include "support/WindowWait.h"
#include "support/XDisplayProbe.h"
#include "ui/shell/settings/SettingsDialog.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace {

using apptest::Fixture;
using apptest::kStartupTimeoutMs;

enum class Leave { Quit, RestartNow };

// How the players draw their pictures: with OpenGL, as on a machine with a
// graphics card, or painted like any widget, as where the only OpenGL is a
// software renderer (a machine or a virtual one without a card). Painted,
// the first player put in the shown window makes Qt build the window's
// native window anew during the start.
enum class Drawing { OpenGL, Painted };

// The rectangle the window covers on the screen, its frame included.
QRect covered(const QWidget *window)
{
    return window->frameGeometry();
}

// The player's own run in a second process (WindowStateChild.cpp), on the
// test's home, display and account stand-in, stopped when it goes out of scope.
class Program
{
public:
    Program(const Fixture &f, const QStringList &arguments, Drawing drawing = Drawing::OpenGL)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // the test home included
        env.insert(QStringLiteral("LUMIVEX_TEST_ACCOUNT_HOST"), f.account.standIn.base());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // The test's X server draws OpenGL on the CPU: left alone, the
        // program paints its pictures; told so, it draws them with OpenGL.
        if (drawing == Drawing::OpenGL)
            env.insert(QStringLiteral("LUMIVEX_VIDEO_OPENGL"), QStringLiteral("always"));
        else
            env.remove(QStringLiteral("LUMIVEX_VIDEO_OPENGL"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(WINDOWSTATE_CHILD), arguments);
    }
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kStartupTimeoutMs);
        }
    }
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // The next line the program prints, without its end; empty when it
    // prints none before it ends or the limit passes.
    QByteArray nextLine()
    {
        if (!QTest::qWaitFor(
                [this] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; },
                kStartupTimeoutMs))
            return {};
        return m_process.readLine().trimmed();
    }

    void tell(const QByteArray &command) { m_process.write(command + '\n'); }

    // The main window as the program sees it now: its native window's X id
    // and whether Qt holds it maximized.
    bool askWindow(WId *id, bool *maximized)
    {
        tell("window");
        const QList<QByteArray> words = nextLine().split(' ');
        if (words.size() < 4 || words.at(0) != "window")
            return false;
        *id = WId(words.at(1).toULongLong());
        *maximized = words.at(2) == "maximized=1";
        m_made = words.at(3).mid(5).toInt();
        return true;
    }
    // How many native windows Qt made anew for the main window after it
    // was shown, when last asked.
    int nativeWindowsMade() const { return m_made; }

    // Runs `check` on the main window's native window as the program names
    // it, then asks again. Qt may make the native window anew between the
    // answer and the check, the old one gone: the X server then tells of a
    // window nobody shows any more, and such a try tells nothing, so it
    // counts as not passed. `id` and `maximized` keep the last answer.
    template <typename Check> bool checkWindow(WId *id, bool *maximized, Check check)
    {
        if (!askWindow(id, maximized))
            return false;
        const WId checked = *id;
        const int made = m_made;
        const bool held = check(checked);
        return askWindow(id, maximized) && *id == checked && m_made == made && held;
    }

    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    int m_made = 0;
};

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where the server shows a window with the frame its window manager put it
// in: the root's child that holds the window, asked on a connection of the
// test's own (XDisplayProbe tells where the window's inside lies).
class FrameProbe
{
public:
    FrameProbe()
        : m_c(xcb_connect(nullptr, nullptr))
    {}
    ~FrameProbe() { xcb_disconnect(m_c); }
    FrameProbe(const FrameProbe &) = delete;
    FrameProbe &operator=(const FrameProbe &) = delete;

    // Empty when the server no longer knows the window.
    QRect frameOnScreen(WId window) const
    {
        if (xcb_connection_has_error(m_c))
            return {};
        auto top = xcb_window_t(window);
        for (int depth = 0; depth < 16; ++depth) {
            Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(m_c, xcb_query_tree(m_c, top), nullptr));
            if (!tree)
                return {};
            if (tree->parent == tree->root) {
                Reply<xcb_get_geometry_reply_t> g(
                    xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, top), nullptr));
                if (!g)
                    return {};
                return QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
            }
            top = tree->parent;
        }
        return {};
    }

private:
    struct FreeReply
    {
        void operator()(void *reply) const { std::free(reply); }
    };
    template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

    xcb_connection_t *m_c;
};

// A double click on the title bar of the window's frame: a few pixels above
// the window's inside, a third of the way along.
void doubleClickTitleBar(XDisplayProbe &x, WId window)
{
    const QRect shown = x.onScreen(window);
    const QPoint bar(shown.x() + shown.width() / 3, shown.y() - 6);
    x.click(bar);
    x.click(bar);
}

} // namespace

Q_DECLARE_METATYPE(Leave)
Q_DECLARE_METATYPE(Drawing)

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
        XDisplayProbe x;
        if (QGuiApplication::platformName() == QLatin1String("xcb") && x.isOpen() && x.windowManagerRuns()) {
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
    // The program itself, of a person who is signed in: its window
    // maximized through the window manager, left by quitting or by "Restart
    // now", and the program started again (with the restart switch after
    // "Restart now") on the settings file it wrote, with its pictures drawn
    // through OpenGL or painted. The window manager holds the new window
    // maximized: it offers to restore it, and keeps it within the work area,
    // off its panels.
    void theProgramComesBackMaximizedForTheWindowManager_data()
    {
        QTest::addColumn<Leave>("leave");
        QTest::addColumn<Drawing>("drawing");
        // Only where a window manager runs on X (the test's window-manager
        // variants): without one nobody is told a state.
        const XDisplayProbe x;
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !x.isOpen() || !x.windowManagerRuns())
            return;
        QTest::newRow("quit") << Leave::Quit << Drawing::OpenGL;
        QTest::newRow("Restart now") << Leave::RestartNow << Drawing::OpenGL;
        QTest::newRow("pictures painted, quit") << Leave::Quit << Drawing::Painted;
        QTest::newRow("pictures painted, Restart now") << Leave::RestartNow << Drawing::Painted;
    }

    void theProgramComesBackMaximizedForTheWindowManager()
    {
        // Without a window manager the table is empty: nothing to run.
        if (!QTest::currentDataTag())
            return;
        QFETCH(Leave, leave);
        QFETCH(Drawing, drawing);
        XDisplayProbe x;
        QVERIFY(x.isOpen());
        Fixture f;
        {
            QSettings settings(f.account.home.settingsFile(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("app/onboarding_done"), true);
            // Closing the window quits, without a question.
            settings.setValue(QLatin1String(xui::SettingsDialog::kCloseToTrayKey), false);
            settings.setValue(QLatin1String(xui::SettingsDialog::kConfirmBeforeQuitKey), false);
        }
        WId id = 0;
        bool maximized = false;
        {
            Program first(f, {}, drawing);
            QCOMPARE(first.nextLine(), QByteArray("ready"));
            // A person who is signed in: the next start opens the dashboard
            // and builds the players during its start-up.
            first.tell("signin");
            QCOMPARE(first.nextLine(), QByteArray("signed in"));
            QVERIFY(first.askWindow(&id, &maximized));
            QVERIFY(!maximized);
            // Painted, the dashboard's first player makes Qt build the
            // window's native window anew: the window manager is asked to
            // maximize the one that stays.
            if (drawing == Drawing::Painted)
                QTRY_VERIFY_WITH_TIMEOUT(first.askWindow(&id, &maximized) && first.nativeWindowsMade() >= 2,
                                         kStartupTimeoutMs);
            QTRY_VERIFY_WITH_TIMEOUT(x.isManaged(id), kStartupTimeoutMs);
            x.askToMaximize(id);
            QTRY_VERIFY_WITH_TIMEOUT(first.askWindow(&id, &maximized) && maximized, kStartupTimeoutMs);
            first.tell(leave == Leave::Quit ? "close" : "restart");
            if (leave == Leave::RestartNow)
                QCOMPARE(first.nextLine(), QByteArray("relaunch"));
            QVERIFY(first.process().waitForFinished(kStartupTimeoutMs));
            QCOMPARE(first.process().exitStatus(), QProcess::NormalExit);
            QCOMPARE(first.process().exitCode(), 0);
        }

        Program next(f, leave == Leave::RestartNow ? QStringList{QStringLiteral("--restart")} : QStringList{},
                     drawing);
        QCOMPARE(next.nextLine(), QByteArray("ready"));
        // The start builds its pages and players while the window shows: on
        // a busy machine, with the pictures painted on the CPU, the program
        // may take long to answer.
        const int shownMs = 2 * kStartupTimeoutMs;
        QTRY_VERIFY_WITH_TIMEOUT(next.askWindow(&id, &maximized) && maximized, shownMs);
        // Painted, the checks below are about the native window Qt made
        // anew for the first player (the one that must have kept the state),
        // not the one it replaces.
        if (drawing == Drawing::Painted)
            QTRY_VERIFY2_WITH_TIMEOUT(next.askWindow(&id, &maximized) && next.nativeWindowsMade() >= 2,
                                      "Qt did not make the window's native window anew for its first player",
                                      shownMs);
        const QRect work = x.workArea();
        QVERIFY(work.isValid());
        // Each check is one try after another until one passes, each try on
        // the window the program shows at that moment; the passing try is
        // the answer (a second look could meet a native window being
        // replaced, which says nothing of the one that follows).
        const bool shown = QTest::qWaitFor(
            [&] {
                return next.checkWindow(&id, &maximized, [&x](WId window) {
                    return x.isManaged(window) && x.isViewable(window);
                });
            },
            shownMs);
        QVERIFY2(shown,
                 qPrintable(QStringLiteral("window %1 not shown by the window manager, the "
                                           "program %2 (exit status %3, code %4)")
                                .arg(quint64(id))
                                .arg(next.process().state() == QProcess::NotRunning ? QStringLiteral("ended")
                                                                                    : QStringLiteral("runs"))
                                .arg(int(next.process().exitStatus()))
                                .arg(next.process().exitCode())));
        const bool maximizedForManager = QTest::qWaitFor(
            [&] {
                return next.checkWindow(&id, &maximized, [&x](WId window) {
                    return x.hasState(window, "_NET_WM_STATE_MAXIMIZED_VERT") &&
                           x.hasState(window, "_NET_WM_STATE_MAXIMIZED_HORZ");
                });
            },
            shownMs);
        QVERIFY2(maximizedForManager,
                 qPrintable(QStringLiteral("window %1 not maximized for the window manager, "
                                           "Qt's maximized=%2, shown at %3, native windows made anew %4")
                                .arg(quint64(id))
                                .arg(maximized)
                                .arg(rectText(x.onScreen(id)))
                                .arg(next.nativeWindowsMade())));
        const bool withinWork = QTest::qWaitFor(
            [&] {
                return next.checkWindow(
                    &id, &maximized, [&x, &work](WId window) { return work.contains(x.onScreen(window)); });
            },
            shownMs);
        QVERIFY2(withinWork, qPrintable(QStringLiteral("shown at %1 beyond the work area %2")
                                            .arg(rectText(x.onScreen(id)))
                                            .arg(rectText(work))));
        qInfo("native windows made anew after the window was shown: %d", next.nativeWindowsMade());
        next.tell("close");
        QVERIFY(next.process().waitForFinished(kStartupTimeoutMs));
    }

    // A window of 1400x800 that the person maximizes, then quits; the next
    // start opens it maximized, and the window manager's Restore gives back
    // the 1400x800 window, its frame inside the work area: the size kept as
    // the window's own is not the maximized one. With the pictures painted,
    // the dashboard's first player makes Qt build the window's native window
    // anew during each start, after the window was maximized: the one the
    // person restores is that one. The person maximizes and restores by a
    // request (the title bar's button, a key) or by double clicks on the
    // title bar; `starts` is how many starts open the window maximized
    // before the one where the person restores it, each but the last
    // quit as it opened.
    void restoreAfterAStartGivesBackTheWindowsSize_data()
    {
        QTest::addColumn<bool>("titleBar");
        QTest::addColumn<Drawing>("drawing");
        QTest::addColumn<int>("starts");
        const XDisplayProbe x;
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !x.isOpen() || !x.windowManagerRuns())
            return;
        QTest::newRow("by a request") << false << Drawing::OpenGL << 1;
        QTest::newRow("by a double click on the title bar") << true << Drawing::OpenGL << 1;
        QTest::newRow("pictures painted, by a request") << false << Drawing::Painted << 1;
        QTest::newRow("pictures painted, by a double click on the title bar")
            << true << Drawing::Painted << 1;
        QTest::newRow("pictures painted, quit maximized twice") << false << Drawing::Painted << 2;
    }

    void restoreAfterAStartGivesBackTheWindowsSize()
    {
        if (!QTest::currentDataTag())
            return;
        QFETCH(bool, titleBar);
        QFETCH(Drawing, drawing);
        QFETCH(int, starts);
        XDisplayProbe x;
        QVERIFY(x.isOpen());
        Fixture f;
        {
            QSettings settings(f.account.home.settingsFile(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("app/onboarding_done"), true);
            settings.setValue(QLatin1String(xui::SettingsDialog::kCloseToTrayKey), false);
            settings.setValue(QLatin1String(xui::SettingsDialog::kConfirmBeforeQuitKey), false);
        }
        const QSize size(1400, 800);
        const QRect work = x.workArea();
        QVERIFY(work.isValid());
        QVERIFY(work.width() > size.width() + 100 && work.height() > size.height() + 100);
        WId id = 0;
        bool maximized = false;
        {
            Program first(f, {}, drawing);
            QCOMPARE(first.nextLine(), QByteArray("ready"));
            first.tell("signin");
            QCOMPARE(first.nextLine(), QByteArray("signed in"));
            QVERIFY(first.askWindow(&id, &maximized));
            if (drawing == Drawing::Painted)
                QTRY_VERIFY_WITH_TIMEOUT(first.askWindow(&id, &maximized) && first.nativeWindowsMade() >= 2,
                                         kStartupTimeoutMs);
            QTRY_VERIFY_WITH_TIMEOUT(x.isManaged(id), kStartupTimeoutMs);
            first.tell(QStringLiteral("place %1 %2 %3 %4")
                           .arg(work.x() + 60)
                           .arg(work.y() + 60)
                           .arg(size.width())
                           .arg(size.height())
                           .toLatin1());
            QTRY_COMPARE_WITH_TIMEOUT(x.onScreen(id).size(), size, kStartupTimeoutMs);
            if (titleBar)
                doubleClickTitleBar(x, id);
            else
                x.askToMaximize(id);
            QTRY_VERIFY_WITH_TIMEOUT(first.askWindow(&id, &maximized) && maximized, kStartupTimeoutMs);
            QTRY_VERIFY_WITH_TIMEOUT(x.onScreen(id).width() > size.width(), kStartupTimeoutMs);
            first.tell("close");
            QVERIFY(first.process().waitForFinished(kStartupTimeoutMs));
            QCOMPARE(first.process().exitCode(), 0);
        }

        const int shownMs = 2 * kStartupTimeoutMs;
        // A start that opens the window maximized for the window manager.
        const auto comesBackMaximized = [&](Program &program) {
            if (program.nextLine() != "ready")
                return false;
            // The native window Qt made anew for the first player is the one
            // to restore, not the one it replaced.
            if (drawing == Drawing::Painted &&
                !QTest::qWaitFor(
                    [&] { return program.askWindow(&id, &maximized) && program.nativeWindowsMade() >= 2; },
                    shownMs)) {
                qWarning("Qt did not make the window's native window anew for its first player");
                return false;
            }
            return QTest::qWaitFor(
                [&] {
                    return program.checkWindow(&id, &maximized, [&x](WId window) {
                        return x.isViewable(window) && x.hasState(window, "_NET_WM_STATE_MAXIMIZED_VERT") &&
                               x.hasState(window, "_NET_WM_STATE_MAXIMIZED_HORZ");
                    });
                },
                shownMs);
        };
        // Quit again maximized: what that start kept as the window's size
        // is what the last one maps.
        for (int start = 1; start < starts; ++start) {
            Program again(f, {}, drawing);
            QVERIFY2(comesBackMaximized(again), "a start did not come back maximized for the window manager");
            again.tell("close");
            QVERIFY(again.process().waitForFinished(kStartupTimeoutMs));
            QCOMPARE(again.process().exitCode(), 0);
        }
        Program next(f, {}, drawing);
        QVERIFY2(comesBackMaximized(next),
                 "the next start did not come back maximized for the window manager");
        if (titleBar)
            doubleClickTitleBar(x, id);
        else
            x.askToRestore(id);
        const FrameProbe frames;
        const bool restored = QTest::qWaitFor(
            [&] {
                return next.checkWindow(&id, &maximized, [&x, &frames, size, work](WId window) {
                    return x.onScreen(window).size() == size && work.contains(frames.frameOnScreen(window));
                });
            },
            shownMs);
        QVERIFY2(restored, qPrintable(QStringLiteral("Restore left the window at %1, its frame at %2 (work "
                                                     "area %3), Qt's maximized=%4, native windows made anew "
                                                     "%5; wanted %6x%7")
                                          .arg(rectText(x.onScreen(id)))
                                          .arg(rectText(frames.frameOnScreen(id)))
                                          .arg(rectText(work))
                                          .arg(maximized)
                                          .arg(next.nativeWindowsMade())
                                          .arg(size.width())
                                          .arg(size.height())));
        QTRY_VERIFY_WITH_TIMEOUT(next.askWindow(&id, &maximized) && !maximized, kStartupTimeoutMs);
        next.tell("close");
        QVERIFY(next.process().waitForFinished(kStartupTimeoutMs));
    }
};

QTEST_MAIN(TestWindowState)
#include "tst_windowstate.moc"
