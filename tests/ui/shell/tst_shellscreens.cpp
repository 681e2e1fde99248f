// Pictures of the shell's screens for people to look at: the sign-in page at
// the smallest and the largest fitted window, with its browser step, its
// input errors and the two-factor dialog, the chrome bar with its switcher
// menu and sync indicator, and the switching cover, each in a light and a
// dark theme. Written to shell-screens/<theme>/ in the build folder; the test
// checks the sizes the screens are specified with while it takes them.
#include "core/i18n/Language.h"
#include "core/secrets/SecretStore.h"
#include "kit/KitTheme.h"
#include "kit/layers/LayerHost.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Card.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Link.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"
#include "support/AccountBrowser.h"
#include "support/AccountTestFixture.h"
#include "support/WindowWait.h"
#include "ui/shell/AppChromeBar.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/PageStack.h"
#include "ui/shell/PlaylistNavMenu.h"
#include "ui/shell/SplitLayout.h"
#include "ui/shell/TotpDialog.h"
#include "ui/shell/TransitionOverlay.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

namespace {

const QString kFolder = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/shell-screens");

// Runs events for at least ms milliseconds, and at least one pass even for 0, because the time is
// checked after the work. Deferred deletes are sent by hand since processEvents() called outside a
// running event loop may leave deleteLater() objects waiting, and an old popup or dialog could
// then still be found.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (timer.elapsed() < ms);
}

// A window like the main one: chrome bar over a page stack, a layer host and
// the switching cover on the content.
struct Shell
{
    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the sign-in page holds a raw pointer to this fixture's client. The pointers below own
    // nothing; the widgets belong to the window's tree.
    testsupport::AccountTestFixture account;
    QWidget window;
    xui::AppChromeBar *bar = nullptr;
    PageStack *stack = nullptr;
    LoginWindow *login = nullptr;
    QWidget *dashboard = nullptr;
    xui::LayerHost *host = nullptr;
    xui::TransitionOverlay *cover = nullptr;

    explicit Shell(QSize size)
    {
        // The id in the selector keeps the background on the window itself, so it does not spread
        // to the child widgets. The object name and the selector in the sheet have to stay the
        // same.
        window.setObjectName(QStringLiteral("ShellWindow"));
        window.setAttribute(Qt::WA_StyledBackground);
        theme::applyThemedStyleSheet(&window, [] {
            return QStringLiteral("QWidget#ShellWindow { background: %1; }")
                .arg(xui::kit::qss(theme::roles()->bgApp));
        });
        // A fixed size keeps the layout from enlarging the window to fit its content, so a form
        // that is too tall fails the checks instead of stretching the picture.
        window.setFixedSize(size);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        bar = new xui::AppChromeBar(&window);
        // A hidden widget takes no room in the layout. Until showDashboard() shows the bar, the
        // page stack has the full window height, which signIn() checks by comparing the page's
        // size with the window's.
        bar->hide();
        stack = new PageStack(&window);
        layout->addWidget(bar, 0);
        layout->addWidget(stack, 1);
        login = new LoginWindow(account.client.get());
        // Added before the dashboard. No page is chosen here, so signIn() relies on the first page
        // being the one in view.
        stack->addWidget(login);
        dashboard = makeDashboard();
        stack->addWidget(dashboard);
        host = new xui::LayerHost(&window);
        // The cover is in no layout, so nothing sizes it. A caller has to give it the window's
        // rectangle before showing it, as chromeBar() does.
        cover = new xui::TransitionOverlay(QString(), &window);
        cover->setOverlayText(QStringLiteral("Switching"));
        window.show();
        // A window that never appears only leaves a warning in the log. The test goes on and is
        // judged by its own checks.
        if (!QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs))
            qWarning("the shell window was never exposed");
        // activateWindow() is only a request to the window system, which may have no window
        // manager to grant it. setActiveWindow() sets Qt's own idea of the active window, so that
        // focus and typed keys work there too.
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        settle(50);
    }

    // Some page content for the bar and the cover to sit over.
    QWidget *makeDashboard()
    {
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(32, 20, 32, 28);
        layout->setSpacing(16);
        layout->addWidget(
            new xui::Text(QStringLiteral("Playlists"), xui::Text::Variant::HeadlineMedium, page));
        auto *grid = new QGridLayout;
        grid->setSpacing(16);
        const QStringList names{"Living room", "Sports", "Kids", "News", "Films", "Music"};
        // Three cards to a row: index 4, Films, lands in row 1, column 1 and reads 268 channels
        // (120 + 37 * 4). The numbers are fixed so that the pictures are the same from run to run.
        for (int i = 0; i < names.size(); ++i) {
            QFrame *card = xui::makeCard(page, "PlaylistCard", theme::surface::card, theme::border::card, 12);
            card->setMinimumHeight(140);
            auto *cardLayout = new QVBoxLayout(card);
            cardLayout->setContentsMargins(16, 14, 16, 14);
            cardLayout->addWidget(new xui::Text(names.at(i), xui::Text::Variant::TitleSmall, card));
            cardLayout->addWidget(new xui::Text(QStringLiteral("%1 channels").arg(120 + 37 * i),
                                                xui::Text::Variant::BodySmall, xui::Text::Tone::Secondary,
                                                card));
            cardLayout->addStretch();
            grid->addWidget(card, i / 3, i % 3);
        }
        layout->addLayout(grid);
        layout->addStretch();
        return page;
    }

    // Puts the given name in as playlist 3 and passes 3 as the id that goes with the list. The bar
    // takes its room from the page only once the layout has run, so the wait at the end is needed
    // before a caller measures positions.
    void showDashboard(const QString &current)
    {
        stack->setCurrentWidget(dashboard);
        bar->show();
        bar->setPlaylists({{1, "Living room"}, {2, "Sports"}, {3, current}}, 3);
        settle(50);
    }

    // The window, with the popup windows of the moment painted where they
    // show on screen.
    QImage capture()
    {
        // A grab freezes one moment, so pending layout, repaints and short animations get time to
        // finish first. Callers can therefore change something and capture at once.
        settle(350);
        QImage image = window.grab().toImage();
        QPainter painter(&image);
        // grab() renders the window and its children only, while an open menu is a top-level
        // window of its own and would be missing from the picture.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // A top-level widget's pos() is in screen coordinates, so the window's own screen
            // origin is taken off. A menu at (900, 60) over a window at (100, 20) is drawn at
            // (800, 40). Whatever reaches beyond the window is clipped by the image.
            if (widget != &window && widget->isVisible() && qobject_cast<xui::PopupMenuBase *>(widget))
                painter.drawPixmap(widget->pos() - window.mapToGlobal(QPoint(0, 0)), widget->grab());
        }
        return image;
    }
};

// The pictures this test writes. Other screen tests (the main window, the
// dialogs) write beside them into the same folders and may run at the same
// time, so only these are cleared before a run.
const QStringList kOwnPictures = {QStringLiteral("signin*.png"), QStringLiteral("totp*.png"),
                                  QStringLiteral("chrome-bar*.png"), QStringLiteral("switching-cover*.png")};

// Goes through whatever folders exist rather than a list of themes, so light-ar-SA is covered as
// well. On a first run the folder is missing, the list is empty and nothing happens. The folders
// themselves stay.
void removeOwnPictures()
{
    const QDir screens(kFolder);
    for (const QString &theme : screens.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir folder(screens.filePath(theme));
        for (const QString &file : folder.entryList(kOwnPictures, QDir::Files))
            folder.remove(file);
    }
}

// Creates the theme folder on demand; mkpath() also succeeds when it is already there. A failed
// check marks the test as failed but returns only from save(), so the calling test carries on with
// its next picture.
void save(const QImage &image, const QString &theme, const QString &name)
{
    const QString folder = QDir(kFolder).filePath(theme);
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    QVERIFY2(image.save(file), qPrintable(file));
}

} // namespace

class tst_ShellScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Chosen before the first Shell creates its account fixture, so that every row works with
        // the file store.
        secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File);
        removeOwnPictures();
    }

    // The previewed theme outlives the test that set it. Each test picks its own at the start, and
    // this leaves the process on light at the end.
    void cleanupTestCase() { theme::previewThemeSelection(QStringLiteral("light")); }

    void signIn_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QSize>("size");
        for (const char *theme : {"light", "dark"}) {
            QTest::addRow("%s 1200x680", theme) << theme << QSize(1200, 680);
            QTest::addRow("%s 1680x960", theme) << theme << QSize(1680, 960);
        }
    }

    void signIn()
    {
        QFETCH(QString, theme);
        QFETCH(QSize, size);
        // Set before the Shell is built, so that its widgets are created under the theme being
        // pictured.
        theme::previewThemeSelection(theme);
        Shell shell(size);
        const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());

        QVERIFY(shell.bar->isHidden());
        xui::SplitLayout *split = shell.login->splitLayout();
        QCOMPARE(shell.login->size(), size);
        // The form panel has the same width at both sizes and the hero panel takes the rest: 660
        // at 1200 and 1140 at 1680.
        QCOMPARE(split->formPanel()->width(), 540);
        QCOMPARE(split->heroPanel()->width(), size.width() - 540);
        // The whole form fits in the window.
        auto *column = shell.login->findChild<QWidget *>(QStringLiteral("LoginFormColumn"));
        // The column sits several parents deep, so its corner is mapped to window coordinates
        // before it is compared with the window's rectangle.
        const QRect form(column->mapTo(&shell.window, QPoint()), column->size());
        QVERIFY(shell.window.rect().contains(form));
        QVERIFY(form.top() >= 16);
        save(shell.capture(), theme, QStringLiteral("signin") + suffix);

        // An address without a dot in its domain and a password of five characters, entered to
        // bring up the input errors. The messages need room of their own, so the fit in the window
        // is checked a second time.
        shell.login->emailField()->setText(QStringLiteral("ada@example"));
        shell.login->passwordField()->setText(QStringLiteral("12345"));
        shell.login->onSubmit();
        const QRect withErrors(column->mapTo(&shell.window, QPoint()), column->size());
        QVERIFY(shell.window.rect().contains(withErrors));
        save(shell.capture(), theme, QStringLiteral("signin-errors") + suffix);
        // The steps below are pictured at the smaller size only, once for each theme.
        if (size.width() != 1200)
            return;

        // Collects the address the sign-in would open, so the test can wait for exactly one. The
        // attempt is then cancelled, and the page must be idle again before the password sign-in
        // is played through.
        testsupport::AccountUrlCatcher browser;
        shell.login->googleButton()->click();
        QTRY_COMPARE(browser.urls.size(), 1);
        save(shell.capture(), theme, QStringLiteral("signin-browser") + suffix);
        shell.account.client->cancelGoogleSignIn();
        QTRY_VERIFY(!shell.login->isBusy());

        // The code goes out to an answer that never comes; the page is told
        // of the wrong code instead.
        testsupport::AccountAnswer never = testsupport::AccountAnswer::stalled();
        shell.account.standIn.answer("POST", "/v1/auth/login", never);
        emit shell.account.client->totpRequired();
        // A QPointer turns null when its object is deleted. That gives the later check its
        // meaning: the dialog must still exist after the wrong code was reported.
        QPointer<xui::TotpDialog> dialog = shell.login->totpDialog();
        QVERIFY(dialog);
        // Only four of the six digits, so that the picture shows a partly filled field. The other
        // two and the Return key follow after it.
        QTest::keyClicks(dialog->codeField()->edit(), QStringLiteral("1234"));
        save(shell.capture(), theme, QStringLiteral("totp") + suffix);
        QVERIFY(dialog->width() >= 480 && dialog->width() <= 560);
        // Centred across the window with whole-number division: a dialog 520 wide in the 1200
        // window starts at x = 340.
        QCOMPARE(dialog->x(), (size.width() - dialog->width()) / 2);

        QTest::keyClicks(dialog->codeField()->edit(), QStringLiteral("56"));
        QTest::keyClick(dialog->codeField()->edit(), Qt::Key_Return);
        ApiClient::Error error;
        error.kind = ApiClient::Error::BackendError;
        error.code = QStringLiteral("totp_invalid");
        emit shell.account.client->loginFailed(error);
        QVERIFY(dialog);
        // After the refusal the dialog has to accept input again, although the stalled request
        // never answered.
        QVERIFY(!dialog->isBusy());
        save(shell.capture(), theme, QStringLiteral("totp-error") + suffix);
        dialog->done(0);
    }

    // Right to left (Arabic) the bar is mirrored, with the window against
    // the screen's left edge, where the playlist menu opens.
    void chromeBar_data()
    {
        // The output folder is a column of its own because the Arabic row also uses the light
        // theme and would otherwise overwrite the pictures of the light row.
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

    void chromeBar()
    {
        QFETCH(QString, theme);
        QFETCH(QString, language);
        QFETCH(QString, folder);
        theme::previewThemeSelection(theme);
        i18n::load(language);
        // The language is process-wide. The guard puts English back even when a failing check
        // leaves the function early, so the next row does not inherit Arabic.
        const auto restore = qScopeGuard([] { i18n::load(QStringLiteral("en-US")); });
        Shell shell(QSize(1200, 680));
        if (const QScreen *screen = shell.window.screen())
            shell.window.move(screen->availableGeometry().topLeft());
        // A name too long for the button on purpose: the check further down wants it held to 280
        // pixels.
        shell.showDashboard(QStringLiteral("Family movies and the long weekend specials from the provider"));
        const bool mirrored = shell.window.isRightToLeft();
        QCOMPARE(mirrored, language == QLatin1String("ar-SA"));
        QCOMPARE(shell.bar->menuButton()->size(), QSize(32, 32));
        // The button keeps 12 pixels from its edge. Mirrored, its left side is at 1200 - 12 - 32 =
        // 1156.
        QCOMPARE(shell.bar->menuButton()->pos(), mirrored ? QPoint(1200 - 12 - 32, 12) : QPoint(12, 12));
        QVERIFY(shell.bar->playlistButton()->width() <= 280);
        // The playlist button sits at the end opposite the menu button. QRect::right() is the last
        // pixel inside, one less than left plus width, hence the + 1 before comparing with 1188.
        if (mirrored)
            QCOMPARE(shell.bar->playlistButton()->geometry().left(), 12);
        else
            QCOMPARE(shell.bar->playlistButton()->geometry().right() + 1, 1200 - 12);
        save(shell.capture(), folder, QStringLiteral("chrome-bar"));

        shell.bar->setSyncActive(true);
        save(shell.capture(), folder, QStringLiteral("chrome-bar-sync"));
        shell.bar->setSyncActive(false);

        shell.bar->setPlaylists({{1, "Living room"}, {2, "Sports"}, {3, "Kids"}}, 2);
        shell.bar->showPlaylistMenu();
        save(shell.capture(), folder, QStringLiteral("chrome-bar-menu"));
        // Closed before the next picture, since capture() paints every visible popup menu and
        // would put this one on top of the cover. topLevelWidgets() returns a list of its own, so
        // closing while looping does not disturb it.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *menu = qobject_cast<xui::PlaylistNavMenu *>(widget))
                menu->close();
        }

        shell.cover->setGeometry(shell.window.rect());
        shell.cover->showOverlay();
        save(shell.capture(), folder, QStringLiteral("switching-cover"));
        shell.cover->hideImmediately();
        QTRY_VERIFY(shell.cover->isHidden());
    }
};

// Written out instead of using QTEST_MAIN because Qt reads the platform variable while
// QApplication is constructed, so it has to be set earlier. With DISPLAY set, xcb replaces any
// value given from outside; without it the variable is left as it was.
int main(int argc, char *argv[])
{
    // The pictures are taken on a real X server (Xvfb in the test run) where
    // there is one; elsewhere offscreen.
    if (qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    tst_ShellScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shellscreens.moc"
