// The main window right after sign-in: the chrome bar over the first page,
// the account's name in the side menu and the demo playlists fetched.
#include "tour/Tour.h"

#include "DemoServices.h"

#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "ui/shell/AppChromeBar.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/Sidebar.h"

#include <QSignalSpy>
#include <QTest>

namespace {

void mainWindow(tour::Tour &tour)
{
    AppWindow *window = tour.window();
    QVERIFY2(tour.ensureSignedIn(), "the demo account could not sign in");
    QTRY_VERIFY_WITH_TIMEOUT(window->cascade().networkStarted(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(window->sidebar()->nameLabel()->text(), QStringLiteral("Demo Viewer"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(
        tour.services().accountService().requestCount(QStringLiteral("/v1/playlists")) >= 1, 10000);
    QVERIFY(window->chromeBar()->isVisible());

    // The account lists the four demo playlists, the locked and the expired one among them.
    QSignalSpy listed(window->apiClient(), &ApiClient::playlistsListed);
    window->apiClient()->listPlaylists();
    // (The window's own start-up may list them at the same time.)
    QTRY_VERIFY_WITH_TIMEOUT(listed.count() >= 1, 10000);
    const auto playlists = listed.last().first().value<QList<ApiClient::Playlist>>();
    QCOMPARE(playlists.size(), 4);
    QVERIFY(!playlists.at(2).lockPassword.isEmpty());
    QVERIFY(playlists.at(0).apiSupport);
    QVERIFY(!playlists.at(1).apiSupport);

    const QImage picture = tour.shot(QStringLiteral("020-main-window"));
    QVERIFY(tour::look::hasContent(picture));
    QStringList cut = tour::look::cutTexts(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));

    // The side menu with the account's name, and closed again for the next step.
    QVERIFY(tour.openSideMenu());
    // The menu comes in from the side its button is on: the right, right to left.
    xui::Sidebar *menu = window->sidebar();
    QCOMPARE(menu->x(), window->isRightToLeft() ? window->contentWidget()->width() - menu->width() : 0);
    QVERIFY(!tour.shot(QStringLiteral("020-side-menu")).isNull());
    cut = tour::look::cutTexts(window->sidebar());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    QTest::mouseClick(window->sidebar()->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(!window->sidebar()->isOpen() && !window->sidebar()->isSliding());
}

tour::Registration step({20, QStringLiteral("main-window"), mainWindow});

} // namespace
