#pragma once

// The main window against the account stand-in, as the window tests open it:
// a returning user (no first-run welcome), every update dialog of the
// stand-in's offer closed as the installer taking over would, and the quit
// counted instead of ending the test's event loop.

#include "kit/layers/MessageDialog.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/TextField.h"
#include "support/AccountTestFixture.h"
#include "support/WindowWait.h"
#include "ui/dialogs/UpdateDialog.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/PageStack.h"
#include "ui/shell/TotpDialog.h"

#include <QLineEdit>

#include <QSettings>
#include <QTest>
#include <QTimer>

#include <memory>

namespace apptest {

// How long a step that goes through the whole masked start-up (building the
// playlist page, warming the player, the version check) may take on a loaded
// machine before a test gives up on it.
constexpr int kStartupTimeoutMs = 30000;

struct Fixture
{
    testsupport::AccountTestFixture account;
    std::unique_ptr<AppWindow> window;
    int quits = 0;
    QList<QObject *> closedDialogs;
    QList<bool> offeredLater; // per update dialog: whether it could be put off

    // The version check never answers: tests that hand the window an offer of
    // their own must not race the stand-in's.
    void holdVersionCheck()
    {
        account.standIn.answer("GET", QStringLiteral("/v1/app/version"),
                               testsupport::AccountAnswer::stalled());
    }

    void create()
    {
        QSettings().setValue(QStringLiteral("app/onboarding_done"), true);
        window = std::make_unique<AppWindow>();
        window->setQuitFunction([this] { ++quits; });
        closeUpdateDialogs();
    }

    void open()
    {
        create();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), testsupport::kWindowWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(window->firstPageChosen(), kStartupTimeoutMs);
    }
    QWidget *current() const { return window->pageStack()->currentWidget(); }

    // Counts the update dialogs shown over the window and closes each; a
    // forced one offers no way out.
    void closeUpdateDialogs()
    {
        auto *timer = new QTimer(window.get());
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, window.get(), [this] {
            for (auto *dialog : window->findChildren<xui::UpdateDialog *>()) {
                if (!dialog->isVisible() || closedDialogs.contains(dialog))
                    continue;
                closedDialogs.append(dialog);
                offeredLater.append(dialog->laterButton()->isVisible());
                dialog->done(0);
            }
        });
        timer->start();
    }

    void signIn()
    {
        LoginWindow *login = window->loginPage();
        login->emailField()->setText(QStringLiteral("ada@example.org"));
        login->passwordField()->setText(QStringLiteral("correct horse"));
        QTest::keyClick(login->passwordField()->edit(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(current() == window->dashboardPage(), kStartupTimeoutMs);
    }

    // Answers the next confirmation over the window.
    void answerConfirmation(bool confirm, bool *asked)
    {
        auto *timer = new QTimer(window.get());
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, window.get(), [this, timer, confirm, asked] {
            for (auto *dialog : window->findChildren<xui::MessageDialog *>()) {
                if (!dialog->isVisible())
                    continue;
                *asked = true;
                timer->stop();
                timer->deleteLater();
                if (confirm)
                    dialog->confirmButton()->click();
                else
                    dialog->reject();
                return;
            }
        });
        timer->start();
    }
};

} // namespace apptest
