// The main window comes back as the person left it: a window opened for the
// first time (no stored geometry) that the person maximizes, or moves to
// another screen, and then leaves by quitting or by "Restart now" opens
// again maximized, on the same screen, never in full screen. The second
// window reads the settings file the first one wrote, as the next start does.
#include "AppWindowFixture.h"
#include "kit/platform/AppRestart.h"
#include "kit/platform/WindowManager.h"
#include "support/WindowWait.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>

namespace {

using apptest::Fixture;
using apptest::kStartupTimeoutMs;

enum class Leave { Quit, RestartNow };

// The rectangle the window covers on the screen, its frame included.
QRect covered(const QWidget *window)
{
    return window->frameGeometry();
}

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
        // Still a window a person can take out of the maximized state.
        f.window->close();
    }
};

QTEST_MAIN(TestWindowState)
#include "tst_windowstate.moc"
