// The demo started again: a person favourites a channel and picks a live
// category, quits from the tray and starts the demo again on the same demo
// home. The servers come back on the same ports, so the playlist keeps its
// address: it opens from its cache without a sync, on the category left,
// with the favourite still there.
#include "tour/Tour.h"

#include "DemoServices.h"

#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/FavoritesView.h"
#include "ui/pages/browse/ListColumn.h"
#include "ui/pages/browse/ResultChip.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/TotpDialog.h"

#include <QListWidget>
#include <QTest>

namespace {

int chipsIn(const xui::list_column::Column &column)
{
    return int(column.root->findChildren<xui::ResultChip *>().size());
}

void restart(tour::Tour &tour)
{
    QString why;
    QVERIFY2(tour.openDemoTv(&why), qPrintable(why));
    QVERIFY2(tour.favouriteChannel(0), "the first channel did not become a favourite");
    QVERIFY(tour.clickTab(QStringLiteral("live")));
    // A category other than the first, chosen with a click.
    QListWidget *categories = tour.browser()->categoryList();
    QTRY_VERIFY_WITH_TIMEOUT(categories->count() > 3, 10000);
    const int before = tour.browser()->currentCategory().id;
    const QRect third = categories->visualItemRect(categories->item(3));
    QTest::mouseClick(categories->viewport(), Qt::LeftButton, {}, third.center());
    QTRY_VERIFY_WITH_TIMEOUT(
        tour.browser()->currentCategory().id != 0 && tour.browser()->currentCategory().id != before, 10000);
    const int chosen = tour.browser()->currentCategory().id;
    const QString provider = tour.services().provider().base();
    const QString account = tour.services().accountService().base();

    tour.restart();
    QCOMPARE(tour.services().provider().base(), provider);
    QCOMPARE(tour.services().accountService().base(), account);
    QVERIFY2(tour.services().portNotices().isEmpty(),
             qPrintable(tour.services().portNotices().join(QLatin1Char(' '))));

    // Still signed in: the first page is not the sign-in page.
    QVERIFY(QTest::qWaitForWindowExposed(tour.window()));
    QTRY_VERIFY_WITH_TIMEOUT(tour.window()->firstPageChosen(), 20000);
    QVERIFY(tour::currentPage(tour.window()) != tour.window()->loginPage());
    const int signIns = tour.services().accountService().requestCount(QStringLiteral("/v1/auth/login"));
    xui::PlaylistDetailPage *page = tour.openDemoTv(&why);
    QVERIFY2(page, qPrintable(why));
    QCOMPARE(tour.services().accountService().requestCount(QStringLiteral("/v1/auth/login")), signIns);
    // No sync: the catalogue was not asked for again.
    const QStringList asked = tour.services().provider().standIn().actions();
    for (const QString &list : {QStringLiteral("get_live_streams"), QStringLiteral("get_vod_streams"),
                                QStringLiteral("get_series")})
        QVERIFY2(!asked.contains(list), qPrintable(asked.join(QLatin1Char(' '))));
    // Back where the person left: the live tab on the chosen category.
    QTRY_COMPARE_WITH_TIMEOUT(tour.browser()->currentType(), xui::CategoryBrowserView::Live, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(tour.browser()->currentCategory().id, chosen, 10000);
    QString wrong = tour.lookAt(QStringLiteral("180-restarted-live"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QVERIFY(tour.clickTab(QStringLiteral("favorites")));
    xui::FavoritesView *view = tour.browser()->favoritesView();
    QTRY_VERIFY_WITH_TIMEOUT(chipsIn(view->liveColumn()) >= 1, 10000);
    wrong = tour.lookAt(QStringLiteral("180-restarted-favorites"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

tour::Registration step({180, QStringLiteral("restart"), restart});

} // namespace
