// The favourites tab: a channel (marked from its menu in the live list) and
// a movie (marked with the heart of its detail page), each in its column.
// The step marks them itself unless an earlier step already did.
#include "tour/Tour.h"

#include "kit/widgets/FavoriteButton.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/ContentModel.h"
#include "ui/pages/browse/FavoritesView.h"
#include "ui/pages/browse/GridPane.h"
#include "ui/pages/browse/ListColumn.h"
#include "ui/pages/browse/PosterGridView.h"
#include "ui/pages/browse/ResultChip.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/detail/DetailPage.h"

#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTest>

namespace {

// Counts chips at every depth below the column's root, because findChildren searches recursively,
// and counts hidden ones too.
int chipsIn(const xui::list_column::Column &column)
{
    return int(column.root->findChildren<xui::ResultChip *>().size());
}

// The first movie's heart, on its detail page; closed again with Escape.
void favouriteFirstMovie(tour::Tour &tour, xui::PlaylistDetailPage *page)
{
    QVERIFY(tour.clickTab(QStringLiteral("vod")));
    xui::GridPane *pane = tour.browser()->movieGrid();
    QTRY_VERIFY_WITH_TIMEOUT(pane->proxy()->rowCount() > 0 && pane->grid()->isVisible(), 10000);
    const QRect first = pane->grid()->visualRect(pane->proxy()->index(0, 0));
    QTest::mouseClick(pane->grid()->viewport(), Qt::LeftButton, {}, first.center());
    // The emptiness test has to come first, since front() on an empty container is undefined. The
    // short-circuit keeps each retry valid until the overlay appears.
    QTRY_VERIFY_WITH_TIMEOUT(!page->detailOverlays().empty() &&
                                 page->detailOverlays().front().mode ==
                                     xui::PlaylistDetailPage::DetailMode::Expanded,
                             10000);
    xui::DetailPage *detail = page->detailOverlays().front().page;
    QTRY_VERIFY_WITH_TIMEOUT(detail->stack()->currentWidget() == detail->contentPage(), 15000);
    xui::FavoriteButton *heart = detail->favoriteButton();
    QTRY_VERIFY(heart->isEnabled() && heart->isVisible());
    // The movie-detail step marks this same first movie, so the click is made only on an unmarked
    // heart; the check below holds either way.
    if (!heart->isFavorite())
        QTest::mouseClick(heart, Qt::LeftButton);
    QTRY_VERIFY(heart->isFavorite());
    // Nothing was played here, so unlike the movie-detail step no question about stopping the
    // movie is awaited.
    QTest::keyClick(detail, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(
        page->detailOverlays().front().mode == xui::PlaylistDetailPage::DetailMode::Closed, 10000);
}

void favorites(tour::Tour &tour)
{
    QString why;
    xui::PlaylistDetailPage *page = tour.openDemoTv(&why);
    QVERIFY2(page, qPrintable(why));
    QVERIFY2(tour.favouriteChannel(0), "the first channel did not become a favourite");
    favouriteFirstMovie(tour, page);
    // A failed QVERIFY or QTRY check inside favouriteFirstMovie returns from that function only,
    // so the failure is picked up here before the step goes on.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(tour.clickTab(QStringLiteral("favorites")));
    xui::FavoritesView *view = tour.browser()->favoritesView();
    QVERIFY(view);
    // Exactly one chip each, even after the earlier steps: live and movie-detail mark the first
    // channel and first movie, the same two as here, so the counts stay at 1 and 1.
    QTRY_VERIFY_WITH_TIMEOUT(chipsIn(view->liveColumn()) == 1 && chipsIn(view->moviesColumn()) == 1, 10000);
    QCOMPARE(chipsIn(view->seriesColumn()), 0);
    const QString wrong = tour.lookAt(QStringLiteral("110-favorites"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

tour::Registration step({110, QStringLiteral("favorites"), favorites});

} // namespace
