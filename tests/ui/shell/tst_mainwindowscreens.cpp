// Pictures of the main window for people to look at: the sign-in page, the
// main page with its chrome bar and capture button after sign-in, and the
// side menu open over it, in a light and a dark theme and right to left in
// Arabic. Written to shell-screens/<theme>/ in the build folder; the test
// checks the window's layout while it takes them.
#include "core/i18n/Language.h"
#include "core/secrets/SecretStore.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/ScreenshotButton.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"
#include "support/AccountTestFixture.h"
#include "support/WindowWait.h"
#include "ui/dialogs/UpdateDialog.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/shell/AppChromeBar.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/PageStack.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/TotpDialog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace {

const QString kFolder = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/shell-screens");

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (timer.elapsed() < ms);
}

void save(QWidget *window, const QString &theme, const QString &name)
{
    settle(350);
    const QString folder = QDir(kFolder).filePath(theme);
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    QVERIFY2(window->grab().save(file), qPrintable(file));
}

} // namespace

class TestMainWindowScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File); }
    void cleanupTestCase() { theme::previewThemeSelection(QStringLiteral("light")); }
    void cleanup() { i18n::load(QStringLiteral("en-US")); }

    void mainWindow_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("folder");
        QTest::newRow("light") << "light"
                               << "en-US"
                               << "light";
        QTest::newRow("dark") << "dark"
                              << "en-US"
                              << "dark";
        QTest::newRow("arabic") << "light"
                                << "ar-SA"
                                << "light-ar-SA";
    }
    void mainWindow()
    {
        QFETCH(QString, theme);
        QFETCH(QString, language);
        QFETCH(QString, folder);
        theme::previewThemeSelection(theme);
        i18n::load(language);
        testsupport::AccountTestFixture account;
        QSettings().setValue(QStringLiteral("app/onboarding_done"), true);
        xui::ScreenshotButton::setCaptureEnabled(true);
        AppWindow window;
        window.setQuitFunction([] {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        QTRY_VERIFY(window.firstPageChosen());
        QTRY_COMPARE(window.windowOpacity(), 1.0);
        QVERIFY(window.chromeBar()->isHidden());
        save(&window, folder, QStringLiteral("main-signin"));

        // The stand-in offers a newer optional version: its dialog comes up
        // over the main page once the playlists are listed; it is pictured
        // and put away with "Later" from inside its own loop.
        bool offered = false;
        QTimer watcher;
        watcher.setInterval(50);
        connect(&watcher, &QTimer::timeout, this, [&] {
            const auto dialogs = window.findChildren<xui::UpdateDialog *>();
            for (xui::UpdateDialog *dialog : dialogs) {
                if (!dialog->isVisible() || dialog->layerOpacity() < 1.0)
                    continue;
                watcher.stop();
                offered = true;
                save(&window, folder, QStringLiteral("main-update-offer"));
                dialog->laterButton()->click();
            }
        });
        watcher.start();

        window.loginPage()->emailField()->setText(QStringLiteral("ada@example.org"));
        window.loginPage()->passwordField()->setText(QStringLiteral("correct horse"));
        QTest::keyClick(window.loginPage()->passwordField()->edit(), Qt::Key_Return);
        QTRY_COMPARE(window.pageStack()->currentWidget(), static_cast<QWidget *>(window.dashboardPage()));
        QTRY_VERIFY(window.cascade().networkStarted());
        QTRY_VERIFY(offered);
        QTRY_VERIFY(!window.sidebar()->nameLabel()->text().isEmpty());
        QVERIFY(window.chromeBar()->isVisible());
        QCOMPARE(window.chromeBar()->width(), window.width());
        QCOMPARE(window.dashboardPage()->mapTo(&window, QPoint()).y(), window.chromeBar()->height());
        QVERIFY(window.screenshotButton()->isVisible());
        save(&window, folder, QStringLiteral("main-dashboard"));

        window.chromeBar()->menuRequested();
        QTRY_VERIFY(window.sidebar()->isOpen() && !window.sidebar()->isSliding());
        // The menu comes in from the side its button is on.
        QCOMPARE(window.sidebar()->x(),
                 window.isRightToLeft() ? window.contentWidget()->width() - window.sidebar()->width() : 0);
        QCOMPARE(window.sidebar()->width(), std::max(272, int(window.width() * 0.21)));
        QCOMPARE(window.sidebar()->height(), window.contentWidget()->height());
        save(&window, folder, QStringLiteral("main-sidemenu"));
    }
};

QTEST_MAIN(TestMainWindowScreens)
#include "tst_mainwindowscreens.moc"
