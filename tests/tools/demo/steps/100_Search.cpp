// The search tab: a word typed into the field finds channels, movies and
// series of the demo catalogue, shown as chips in three columns.
#include "tour/Tour.h"

#include "kit/widgets/GradientLineEdit.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/ListColumn.h"
#include "ui/pages/browse/ResultChip.h"
#include "ui/pages/browse/SearchView.h"

#include <QTest>

namespace {

int chipsIn(const xui::list_column::Column &column)
{
    return int(column.root->findChildren<xui::ResultChip *>().size());
}

void search(tour::Tour &tour)
{
    QString why;
    QVERIFY2(tour.openDemoTv(&why), qPrintable(why));
    QVERIFY(tour.clickTab(QStringLiteral("search")));
    xui::SearchView *view = tour.browser()->searchView();
    QVERIFY(view);
    view->searchField()->setFocus();
    QTest::keyClicks(view->searchField(), QStringLiteral("Family"));
    QTRY_VERIFY_WITH_TIMEOUT(view->isSearched() && view->pendingChips() == 0, 15000);
    // "Family" is a word of the demo's channel, movie and series names.
    QVERIFY(chipsIn(view->liveColumn()) > 0);
    QVERIFY(chipsIn(view->moviesColumn()) > 0);
    QVERIFY(chipsIn(view->seriesColumn()) > 0);
    const QString wrong = tour.lookAt(QStringLiteral("100-search"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

tour::Registration step({100, QStringLiteral("search"), search});

} // namespace
