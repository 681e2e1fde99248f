// The favourites tab: the channel and the movie the person marked on the
// way (live step, movie detail step), each in its column.
#include "tour/Tour.h"

#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/FavoritesView.h"
#include "ui/pages/browse/ListColumn.h"
#include "ui/pages/browse/ResultChip.h"

#include <QTest>

namespace {

int chipsIn(const xui::list_column::Column &column)
{
    return int(column.root->findChildren<xui::ResultChip *>().size());
}

void favorites(tour::Tour &tour)
{
    QVERIFY2(tour.browser(), "the playlist page was not opened");
    QVERIFY(tour.clickTab(QStringLiteral("favorites")));
    xui::FavoritesView *view = tour.browser()->favoritesView();
    QVERIFY(view);
    QTRY_VERIFY_WITH_TIMEOUT(chipsIn(view->liveColumn()) == 1 && chipsIn(view->moviesColumn()) == 1, 10000);
    QCOMPARE(chipsIn(view->seriesColumn()), 0);
    const QString wrong = tour.lookAt(QStringLiteral("110-favorites"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

tour::Registration step({110, QStringLiteral("favorites"), favorites});

} // namespace
