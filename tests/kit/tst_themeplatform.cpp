/*
 * Checks how the light or dark scheme of the system is found, overridden for tests and watched for
 * changes. The override and the requested scheme outlast a single test, so the tests that depend
 * on the override set or remove it first. The watcher is a single shared object, observed here
 * with a signal spy that counts announcements.
 */
#include "kit/theme/ThemePlatform.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using theme::platform::ColorScheme;

class ThemePlatformTest : public QObject
{
    Q_OBJECT

private slots:
    void systemSchemeComesFromThePlatformPalette()
    {
        // No value means no override, so the answer comes from the platform again.
        theme::platform::setColorSchemeOverrideForTesting(std::nullopt);
        // The offscreen platform offers the light default palette.
        QCOMPARE(theme::platform::systemColorScheme(), ColorScheme::Light);

        // The application's own palette is not the system's: a dark
        // application palette leaves the answer alone.
        const QPalette before = QApplication::palette();
        QPalette dark = before;
        dark.setColor(QPalette::Window, Qt::black);
        dark.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(dark);
        QCOMPARE(theme::platform::systemColorScheme(), ColorScheme::Light);
        // The palette belongs to the application and would otherwise stay dark for the tests that
        // follow.
        QApplication::setPalette(before);
    }

    void overrideIsNoticedOnce()
    {
        // Sets a known starting scheme before the spy exists, so a change caused by this line is
        // not counted.
        theme::platform::setColorSchemeOverrideForTesting(ColorScheme::Light);
        auto *watcher = theme::platform::SchemeWatcher::instance();
        QSignalSpy changed(watcher, &theme::platform::SchemeWatcher::colorSchemeChanged);

        theme::platform::setColorSchemeOverrideForTesting(ColorScheme::Dark);
        QCOMPARE(theme::platform::systemColorScheme(), ColorScheme::Dark);
        QCOMPARE(changed.count(), 1);
        theme::platform::setColorSchemeOverrideForTesting(ColorScheme::Dark);
        // Setting Dark again is no change and sends no signal. The spy's count adds up: one for
        // Dark, still one, then two for the return to Light.
        QCOMPARE(changed.count(), 1);
        theme::platform::setColorSchemeOverrideForTesting(ColorScheme::Light);
        QCOMPARE(changed.count(), 2);
    }

    void themeChangeEventsRecheckWithoutFalseAlarms()
    {
        // Removed before the spy is created, for the same reason as above: only signals after that
        // point may count.
        theme::platform::setColorSchemeOverrideForTesting(std::nullopt);
        auto *watcher = theme::platform::SchemeWatcher::instance();
        QSignalSpy changed(watcher, &theme::platform::SchemeWatcher::colorSchemeChanged);
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));

        // The system sends these when its theme changes; nothing changed here.
        QEvent themeChange(QEvent::ThemeChange);
        // windowHandle() is null until the native window has been created, so the window is shown
        // first. The event goes to that window and not to the widget.
        QCoreApplication::sendEvent(window.windowHandle(), &themeChange);
        QEvent paletteChange(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(qApp, &paletteChange);
        // The events only prompt another look at the scheme. As it is the same as before, the
        // watcher must stay silent.
        QCOMPARE(changed.count(), 0);
    }

    void requestedSchemeIsKept()
    {
        theme::platform::setRequestedColorScheme(ColorScheme::Dark);
        QCOMPARE(theme::platform::requestedColorScheme(), ColorScheme::Dark);
        // Unknown is kept like the other values and is not replaced by the scheme of the system.
        theme::platform::setRequestedColorScheme(ColorScheme::Unknown);
        QCOMPARE(theme::platform::requestedColorScheme(), ColorScheme::Unknown);
    }
};

QTEST_MAIN(ThemePlatformTest)
#include "tst_themeplatform.moc"
