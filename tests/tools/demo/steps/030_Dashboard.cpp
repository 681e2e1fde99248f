// The dashboard with the demo playlists as cards; a click on "Demo TV" checks
// the provider account and opens the playlist page, which loads the whole
// catalogue and guide from the demo provider and enters the browser.
#include "tour/Tour.h"

#include "kit/widgets/Button.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/pages/dashboard/PlaylistCard.h"
#include "ui/pages/dashboard/PlaylistCarousel.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/PageStack.h"

#include <QTest>

namespace {

void dashboardAndPlaylist(tour::Tour &tour)
{
    AppWindow *window = tour.window();
    QVERIFY2(tour.ensureSignedIn(), "the demo account could not sign in");
    DashboardPage *dashboard = window->dashboardPage();
    QVERIFY(dashboard);
    QTRY_COMPARE_WITH_TIMEOUT(tour::currentPage(window), static_cast<QWidget *>(dashboard), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(dashboard->playlistCarousel()->cardList().size(), 4, 10000);
    // The first card leads: at the left, or at the right right to left.
    const auto cards = dashboard->playlistCarousel()->cardList();
    QCOMPARE(cards.at(0)->x() > cards.at(1)->x(), window->isRightToLeft());
    QVERIFY(tour::look::hasContent(tour.shot(QStringLiteral("030-dashboard"))));
    QStringList cut = tour::look::cutTexts(dashboard);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));

    xui::PlaylistCard *demoTv = dashboard->playlistCarousel()->cardList().first();
    QTest::mouseClick(demoTv, Qt::LeftButton, {}, demoTv->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(
        window->playlistPage() && window->pageStack()->currentWidget() == window->playlistPage(), 20000);
    xui::PlaylistDetailPage *page = window->playlistPage();
    tour.shot(QStringLiteral("040-playlist-loading"));
    // A first sync ends on its summary; "Continue" enters the browser.
    QTRY_VERIFY_WITH_TIMEOUT(page->phase() == xui::PlaylistDetailPage::Phase::Summary ||
                                 page->phase() == xui::PlaylistDetailPage::Phase::Browser,
                             90000);
    if (page->phase() == xui::PlaylistDetailPage::Phase::Summary) {
        QVERIFY(tour::look::hasContent(tour.shot(QStringLiteral("040-sync-summary"))));
        page->continueButton()->click();
    }
    QTRY_COMPARE_WITH_TIMEOUT(page->phase(), xui::PlaylistDetailPage::Phase::Browser, 10000);
    QVERIFY(page->browser());
    QVERIFY(tour::look::hasContent(tour.shot(QStringLiteral("045-browser"))));
}

tour::Registration step({30, QStringLiteral("dashboard-and-playlist"), dashboardAndPlaylist});

} // namespace
