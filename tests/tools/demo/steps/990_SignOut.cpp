// Signing out from the side menu: the window goes back to the sign-in page,
// which the demo fills in again so the next sign-in is one press away.
#include "tour/Tour.h"

#include "DemoAccount.h"
#include "DemoServices.h"

#include "kit/widgets/TextField.h"
#include "ui/shell/AppChromeBar.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/PageStack.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/TotpDialog.h"

#include <QPushButton>
#include <QTest>

namespace {

void signOut(tour::Tour &tour)
{
    AppWindow *window = tour.window();
    QVERIFY2(tour.ensureSignedIn(), "the demo account could not sign in");
    QVERIFY(tour.openSideMenu());
    QTest::mouseClick(window->sidebar()->logoutItem(), Qt::LeftButton);
    LoginWindow *login = window->loginPage();
    QTRY_COMPARE_WITH_TIMEOUT(window->pageStack()->currentWidget(), static_cast<QWidget *>(login), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(
        tour.services().accountService().requestCount(QStringLiteral("/v1/auth/logout")) == 1, 10000);
    QTRY_COMPARE(login->passwordField()->text(), demo::kDemoPassword);
    QCOMPARE(login->emailField()->text(), demo::kDemoEmail);
    QVERIFY(tour::look::hasContent(tour.shot(QStringLiteral("990-signed-out"))));
}

tour::Registration step({990, QStringLiteral("sign-out"), signOut});

} // namespace
