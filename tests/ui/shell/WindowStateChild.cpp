// The player's own run (app::runPlayer, all that src/main.cpp does), with a
// hook that runs when the application object is built. The account service
// is the test's stand-in at LUMIVEX_TEST_ACCOUNT_HOST. The hook takes
// commands on stdin:
//   window   prints "window <X id of the main window> maximized=<0|1>
//            made=<native windows made for it since it was shown>"
//   signin   signs in on the sign-in page as the person does, and prints
//            "signed in" once the dashboard shows
//   place X Y W H  gives the main window (not maximized) this place and
//            size, as the person's drag and resize do
//   close    closes the main window, as the person does
//   restart  "Restart now", whose new copy the test starts itself: prints
//            "relaunch" where the program would start it
// and prints "ready" once the main window has chosen its first page. The
// rest (the window's place and state, the settings file, the end) is the
// program's own.
#include "app/PlayerMain.h"
#include "kit/platform/AppRestart.h"
#include "kit/widgets/TextField.h"
#include "support/AccountTestValues.h"
#include "support/PlayerChild.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/PageStack.h"
#include "ui/shell/TotpDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

namespace {

AppWindow *mainWindow()
{
    return testsupport::playerMainWindow();
}

void say(const QByteArray &line)
{
    testsupport::tellTest(line);
}

// Counts the native windows Qt makes for the main window after the first.
class NativeWindowCount : public QObject
{
public:
    using QObject::QObject;
    int made = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WinIdChange)
            ++made;
        return QObject::eventFilter(watched, event);
    }
};

NativeWindowCount *nativeWindows = nullptr;

void announceSignedIn()
{
    AppWindow *window = mainWindow();
    if (!window || window->pageStack()->currentWidget() != window->dashboardPage()) {
        QTimer::singleShot(10, qApp, announceSignedIn);
        return;
    }
    say("signed in");
}

void onCommand(const QByteArray &command)
{
    AppWindow *window = mainWindow();
    if (!window)
        return;
    if (command == "window") {
        say("window " + QByteArray::number(quint64(window->winId())) +
            " maximized=" + QByteArray(window->isMaximized() ? "1" : "0") +
            " made=" + QByteArray::number(nativeWindows ? nativeWindows->made : 0));
    } else if (command == "signin") {
        LoginWindow *login = window->loginPage();
        login->emailField()->setText(QStringLiteral("ada@example.org"));
        login->passwordField()->setText(QStringLiteral("correct horse"));
        QTest::keyClick(login->passwordField()->edit(), Qt::Key_Return);
        announceSignedIn();
    } else if (command.startsWith("place ")) {
        const QList<QByteArray> n = command.split(' ');
        if (n.size() == 5)
            window->setGeometry(n.at(1).toInt(), n.at(2).toInt(), n.at(3).toInt(), n.at(4).toInt());
    } else if (command == "close") {
        window->close();
    } else if (command == "restart") {
        xui::app_restart::setRelaunch([] {
            say("relaunch");
            return true;
        });
        xui::app_restart::restartNow(window, QString());
    }
}

void listen()
{
    testsupport::listenForCommands(qApp, onCommand);
}

// Once the event loop runs, the window of runPlayer exists; it is ready once
// its first page is chosen.
void announceWhenReady()
{
    AppWindow *window = mainWindow();
    if (window && !nativeWindows) {
        nativeWindows = new NativeWindowCount(window);
        window->installEventFilter(nativeWindows);
    }
    if (!window || !window->isVisible() || !window->firstPageChosen()) {
        QTimer::singleShot(10, qApp, announceWhenReady);
        return;
    }
    say("ready");
}

void hook()
{
    const QString host = qEnvironmentVariable("LUMIVEX_TEST_ACCOUNT_HOST");
    if (!host.isEmpty())
        testsupport::accountTestValues().defaultApiHost = host;
    listen();
    QTimer::singleShot(0, qApp, announceWhenReady);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(hook)

int main(int argc, char **argv)
{
    return app::runPlayer(argc, argv);
}
