// The sign-in page as the demo opens it: the demo account already filled in.
// The person presses "Sign in" and the account service lets them in.
#include "tour/Tour.h"

#include "DemoAccount.h"
#include "DemoServices.h"

#include "kit/widgets/Button.h"
#include "kit/widgets/TextField.h"
#include "support/WindowWait.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/PageStack.h"
#include "ui/shell/TotpDialog.h"

#include <QTest>

namespace {

void signIn(tour::Tour &tour)
{
    AppWindow *window = tour.window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, testsupport::kWindowWaitMs));
    QTRY_VERIFY(window->firstPageChosen());
    QTRY_COMPARE(window->windowOpacity(), 1.0);
    LoginWindow *login = tour.waitForPage<LoginWindow>();
    QCOMPARE(login, window->loginPage());
    QCOMPARE(login->emailField()->text(), demo::kDemoEmail);
    QCOMPARE(login->passwordField()->text(), demo::kDemoPassword);
    QVERIFY(login->submitButton()->isEnabled());
    const QImage picture = tour.shot(QStringLiteral("010-sign-in"));
    QVERIFY(tour::look::hasContent(picture));
    const QStringList cut = tour::look::cutTexts(login);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));

    QTest::mouseClick(login->submitButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window->pageStack()->currentWidget() != login, 10000);
    QCOMPARE(tour.services().accountService().requestCount(QStringLiteral("/v1/auth/login")), 1);
    // The password never waits in the hidden page.
    QVERIFY(login->passwordField()->text().isEmpty());
}

tour::Registration step({10, QStringLiteral("sign-in"), signIn});

} // namespace
