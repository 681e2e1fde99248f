// The movies tab: the first movie category as a grid of posters with titles,
// the generated posters drawn in the cards.
#include "tour/Tour.h"

#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/ContentModel.h"
#include "ui/pages/browse/GridPane.h"
#include "ui/pages/browse/PosterGridView.h"

#include <QSortFilterProxyModel>
#include <QTest>

namespace {

void moviesGrid(tour::Tour &tour)
{
    QString why;
    QVERIFY2(tour.openDemoTv(&why), qPrintable(why));
    QVERIFY(tour.clickTab(QStringLiteral("vod")));
    xui::GridPane *grid = tour.browser()->movieGrid();
    QVERIFY(grid);
    // No page empty that should have data: the category's movies are shown.
    QTRY_VERIFY_WITH_TIMEOUT(grid->model()->rowCount() > 0 && grid->grid()->isVisible(), 10000);
    QVERIFY(!grid->grid()->visualRect(grid->proxy()->index(0, 0)).isEmpty());
    const QString wrong = tour.lookAt(QStringLiteral("070-movies-grid"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

tour::Registration step({70, QStringLiteral("movies-grid"), moviesGrid});

} // namespace
