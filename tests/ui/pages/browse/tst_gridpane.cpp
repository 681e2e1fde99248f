// The grid pane over a real playlist database: paging and filtering, the
// sort menu and its reload, the spinner's minimum time, favourites of every
// batch, and activation of a poster.
#include "ui/pages/browse/GridPane.h"

#include "BrowseTestSupport.h"
#include "core/i18n/Language.h"
#include "kit/layers/PopupMenuBase.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/EmptyState.h"
#include "kit/widgets/GradientLineEdit.h"
#include "kit/widgets/Spinner.h"
#include "kit/widgets/Text.h"
#include "storage/PlaylistDb.h"
#include "support/MenuOnScreen.h"
#include "support/TestHome.h"
#include "ui/pages/browse/ContentModel.h"
#include "ui/pages/browse/PosterGridView.h"

#include <QApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

using browsetest::MovieSpec;
using storage::PlaylistDb;
using xui::ContentModel;
using xui::GridPane;
using xui::GridSort;

namespace {

// More than GridPane::kAllRowSearchLimit, so that a search matching all of these shows the limit
// at work.
constexpr int kStarMovies = 600;
// Several batches' worth, so the model starts with part of the category and has to fetch the rest.
constexpr int kCategoryMovies = 200;

} // namespace

// The database is filled once and shared, and Qt Test runs the slots in the order they are
// declared. categoryFilterReadsTheCategoryOnce() leaves one more title in "Action", so tests that
// count exactly 200 or 800 titles stand before it and later ones allow for it. Each test makes its
// own pane, and favourites are removed by the test that adds them.
class tst_GridPane : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<PlaylistDb> m_db;
    QList<int> m_categories; // database ids of "Action", "Drama", "Empty"

    // Gives the caller a shown pane of a fixed size with no category chosen yet. The pane borrows
    // the database, so it has to be gone before cleanupTestCase() releases it.
    std::unique_ptr<GridPane> makePane(xui::BrowseType type = xui::BrowseType::Vod)
    {
        auto pane = std::make_unique<GridPane>(m_db.get(), type);
        pane->resize(1000, 700);
        pane->show();
        return pane;
    }

    // The browser's sequence for a chosen category.
    static void openCategory(GridPane &pane, int categoryId)
    {
        // The category must be set before setContent(), because an empty list makes the pane page
        // that category from the database itself. An id of -1 stands for the row of all titles.
        // The model is filled on return, but the spinner keeps its minimum time, so the grid page
        // may appear up to half a second later.
        pane.showSpinner(true);
        pane.setCategoryContext(categoryId);
        pane.setContent({});
        pane.showSpinner(false);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        m_db = std::make_unique<PlaylistDb>();
        QVERIFY(m_db->open(1, QStringLiteral("gridpane")));
        m_db->setMetaValue(QStringLiteral("kind"), QStringLiteral("xtream"));
        // The returned database ids are what openCategory() takes. The titles below name their
        // category by the other number, counted from 1001: "Action" is 1001 and "Drama" 1002.
        m_categories = browsetest::addCategories(
            *m_db, QStringLiteral("vod"), 1001,
            {QStringLiteral("Action"), QStringLiteral("Drama"), QStringLiteral("Empty")});
        // The tests index this list directly, up to at(2).
        QCOMPARE(m_categories.size(), 3);
        // Every third "Action" title begins with "The", the others with "A", which gives 66 and
        // 134. Added times grow with the id, so title 200 is the newest. The stars all have
        // earlier times than the action titles, and their ids start at 1001 to stay clear of 1 to
        // 200.
        QList<MovieSpec> movies;
        // Category "Action": 200 titles, ratings 0.0 .. 9.9, added in order.
        for (int i = 1; i <= kCategoryMovies; ++i)
            movies << MovieSpec{i,
                                QStringLiteral("%1 Action %2").arg(i % 3 == 0 ? "The" : "A").arg(i),
                                QString(),
                                (i % 100) / 10.0,
                                1700000000000LL + i * 1000LL,
                                1001};
        // Category "Drama": 600 stars.
        for (int i = 1; i <= kStarMovies; ++i)
            movies << MovieSpec{1000 + i, QStringLiteral("Star %1").arg(i), QString(),
                                5.0,      1600000000000LL + i * 1000LL,     1002};
        QVERIFY(browsetest::addMovies(*m_db, movies));
        QList<MovieSpec> series;
        for (int i = 1; i <= 5; ++i)
            series << MovieSpec{i, QStringLiteral("Show %1").arg(i), QString(), 7.0, 0, 0};
        QVERIFY(browsetest::addSeries(*m_db, series));
    }

    // The database is closed before the home it was opened in is released.
    void cleanupTestCase()
    {
        m_db.reset();
        m_home.reset();
    }

    // Once up, the spinner stays for at least 500 ms, counted from the first showSpinner(true).
    // Switching it off earlier starts a timer for the remainder; switching it off later takes
    // effect at once.
    void spinnerStaysHalfASecond()
    {
        auto pane = makePane();
        qint64 now = 0;
        // The pane measures elapsed time by this variable, so the test sets the times exactly. The
        // timer itself still runs in real time.
        pane->setClockForTest([&now] { return now; });

        pane->showSpinner(true);
        QCOMPARE(pane->stack()->currentIndex(), int(GridPane::SpinnerPage));
        QVERIFY(pane->spinner()->isSpinning());
        now = 120;
        pane->showSpinner(false);
        QCOMPARE(pane->stack()->currentIndex(), int(GridPane::SpinnerPage));
        QVERIFY(pane->spinnerTimer()->isActive());
        // Shown at 0 and switched off at 120, so 500 - 120 = 380 ms remain.
        QCOMPARE(pane->spinnerTimer()->interval(), 380); // returns at 500 ms
        QTRY_COMPARE(pane->stack()->currentIndex(), int(GridPane::GridPage));
        QVERIFY(!pane->spinner()->isSpinning());

        // Off at 700 ms: at once.
        now = 1000;
        pane->showSpinner(true);
        now = 1700;
        pane->showSpinner(false);
        QCOMPARE(pane->stack()->currentIndex(), int(GridPane::GridPage));
        QVERIFY(!pane->spinnerTimer()->isActive());

        // Shown again while up: the first start counts.
        now = 2000;
        pane->showSpinner(true);
        now = 2300;
        pane->showSpinner(true);
        // 520 ms after the first start but 220 ms after the second. Had the second call restarted
        // the count, the spinner would still be up.
        now = 2520;
        pane->showSpinner(false);
        QCOMPARE(pane->stack()->currentIndex(), int(GridPane::GridPage));

        // Off without on does nothing.
        pane->showEmptyState();
        // A stray call must not replace the empty page with the grid.
        pane->showSpinner(false);
        QCOMPARE(pane->stack()->currentIndex(), int(GridPane::EmptyPage));
    }

    // The total comes from the database at once, while the model holds just the first batch.
    void categoryPagesFromTheDatabase()
    {
        auto pane = makePane();
        openCategory(*pane, m_categories.at(0));
        QCOMPARE(pane->model()->total(), kCategoryMovies);
        // 40 of the 200 rows are loaded; the rest waits for fetchMore().
        QCOMPARE(pane->model()->rowCount(), 40);
        // Recently added first, in the database and in the proxy.
        QCOMPARE(pane->proxy()->index(0, 0).data(ContentModel::IdRole).toInt(), kCategoryMovies);
        // The placeholder counts the whole category, not the rows loaded so far.
        QCOMPARE(pane->searchField()->placeholderText(), QStringLiteral("Search in 200 movies"));
        QCOMPARE(pane->sortButton()->text(), QStringLiteral(" Recently added"));
    }

    // Searching all titles stops at kAllRowSearchLimit matches, and the matches are paged like any
    // other content.
    void allRowFilterSearchesWithLimit()
    {
        auto pane = makePane();
        openCategory(*pane, -1);
        QCOMPARE(pane->model()->total(), kCategoryMovies + kStarMovies);
        pane->searchField()->setText(QStringLiteral("star"));
        // The answer comes from a worker, so the total is read after the filter is no longer
        // pending. The long timeout leaves room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(!pane->isFilterPending(), 10000);
        // All 600 stars match, of which 500 are kept.
        QCOMPARE(pane->model()->total(), GridPane::kAllRowSearchLimit);
        QCOMPARE(pane->model()->rowCount(), 40);
        // The lower-case "star" finds "Star", so the search ignores case.
        for (int row = 0; row < pane->model()->rowCount(); ++row)
            QVERIFY(pane->model()->rowAt(row).name.startsWith(QStringLiteral("Star")));
        QCOMPARE(pane->searchField()->placeholderText(), QStringLiteral("Search in 500 movies"));
        pane->model()->fetchMore(QModelIndex());
        // The next batch adds 60 rows to the first 40.
        QCOMPARE(pane->model()->rowCount(), 100);
    }

    // The first filter text in a category has the worker read all its titles. Later texts are
    // matched against that copy in memory, until setContent() discards it or a blank text goes
    // back to the database.
    void categoryFilterReadsTheCategoryOnce()
    {
        auto pane = makePane();
        openCategory(*pane, m_categories.at(0));
        pane->searchField()->setText(QStringLiteral("the"));
        QTRY_VERIFY_WITH_TIMEOUT(!pane->isFilterPending(), 10000);
        const int theCount = pane->model()->total();
        // Integer division: 200 / 3 = 66, the number of titles that begin with "The".
        QCOMPARE(theCount, kCategoryMovies / 3);

        // A title added to the category now is not seen by further typing:
        // the category was read once and is filtered in memory.
        QVERIFY(browsetest::addMovies(
            *m_db, {MovieSpec{5000, QStringLiteral("The Newcomer"), QString(), 1.0, 1800000000000LL, 1001}}));
        // "The Newcomer" matches this text as well, so a fresh read would give 67 instead of 66.
        pane->searchField()->setText(QStringLiteral("the "));
        QVERIFY(!pane->isFilterPending()); // filtered in memory, at once
        QCOMPARE(pane->model()->total(), theCount);
        QVERIFY(
            pane->searchField()->placeholderText().startsWith(QStringLiteral("Search in %1 ").arg(theCount)));

        // Blanks alone are no filter: paging again, with the new count.
        pane->searchField()->setText(QStringLiteral("   "));
        // Paging asks the database again and so includes the new title: 201.
        QCOMPARE(pane->model()->total(), kCategoryMovies + 1);

        // Re-applied content reads the category again.
        pane->setContent({});
        pane->searchField()->setText(QStringLiteral("the"));
        QTRY_VERIFY_WITH_TIMEOUT(!pane->isFilterPending(), 10000);
        // The new copy holds the newcomer, which makes 67.
        QCOMPARE(pane->model()->total(), theCount + 1);
    }

    // Answers of the worker that newer text or another category has
    // overtaken never reach the grid: what it shows at the end is the
    // answer to the last text in the last category.
    void overtakenFilterAnswersAreDropped()
    {
        auto pane = makePane();
        openCategory(*pane, -1);
        pane->searchField()->setText(QStringLiteral("star"));
        // Set before the event loop has run again, so the answer to "star" is still on its way
        // when this text replaces it.
        pane->searchField()->setText(QStringLiteral("the action"));
        QTRY_VERIFY_WITH_TIMEOUT(!pane->isFilterPending(), 10000);
        // The 66 titles with "The Action". "The Newcomer" does not match, and an accepted answer
        // to "star" would have given 500.
        QCOMPARE(pane->model()->total(), kCategoryMovies / 3);
        for (int row = 0; row < pane->model()->rowCount(); ++row)
            QVERIFY(pane->model()->rowAt(row).name.startsWith(QStringLiteral("The Action")));

        // Typed in one category, then another chosen before the answer.
        openCategory(*pane, m_categories.at(1));
        pane->searchField()->setText(QStringLiteral("star 1"));
        // The text stays in the field across the change of category, so the filter starts again
        // for "Action" and is pending once more.
        openCategory(*pane, m_categories.at(0));
        QVERIFY(pane->isFilterPending());
        QTRY_VERIFY_WITH_TIMEOUT(!pane->isFilterPending(), 10000);
        // No action title contains "star 1". Anything above zero would be the late answer for
        // "Drama".
        QCOMPARE(pane->model()->total(), 0);
        pane->searchField()->setText(QStringLiteral("a action 1"));
        // "Action" has been read by now, so this text is matched in memory without waiting.
        QVERIFY(!pane->isFilterPending());
        // Without the multiples of three, 1 title remains from the number 1, 7 from 10 to 19 and
        // 67 from 100 to 199.
        QCOMPARE(pane->model()->total(), 75); // 1, 10-19 and 100-199 but the "The" ones
    }

    // With a category chosen, a new sort order relabels the button and emits reloadRequested,
    // leaving the reload to the receiver. Without one, the pane sorts its proxy itself and stays
    // silent.
    void ratingHighReloadsAndRelabels()
    {
        auto pane = makePane();
        openCategory(*pane, m_categories.at(0));
        QSignalSpy reload(pane.get(), &GridPane::reloadRequested);
        pane->chooseSort(GridSort::RatingHigh);
        QCOMPARE(reload.count(), 1);
        QCOMPARE(pane->sortButton()->text(), QStringLiteral(" Rating: high"));
        QCOMPARE(pane->sortButton()->property("sortValue").toInt(), int(GridSort::RatingHigh));
        // The browser answers with the category's reload.
        openCategory(*pane, m_categories.at(0));
        QCOMPARE(pane->proxy()->sortRole(), int(ContentModel::RatingRole));
        QCOMPARE(pane->proxy()->sortOrder(), Qt::DescendingOrder);
        // Titles 99 and 199 share this top rating, so the rating is compared and not the id.
        QCOMPARE(pane->proxy()->index(0, 0).data(ContentModel::RatingRole).toDouble(), 9.9);

        // Without a category the pane re-sorts by itself, without a signal.
        auto loose = makePane();
        QSignalSpy looseReload(loose.get(), &GridPane::reloadRequested);
        loose->chooseSort(GridSort::AToZ);
        QCOMPARE(looseReload.count(), 0);
        QCOMPARE(loose->proxy()->sortRole(), int(ContentModel::NameRole));
        QCOMPARE(loose->proxy()->sortCaseSensitivity(), Qt::CaseInsensitive);
        QCOMPARE(loose->proxy()->sortOrder(), Qt::AscendingOrder);
        // The order used for database reads follows the choice too, so batches read later arrive
        // in the same order as the proxy sorts.
        QCOMPARE(loose->currentDbSort(), storage::ContentSort::NameAsc);
    }

    // Opens the menu by a real click and checks its rows, the one check mark, its place under the
    // button and the effect of choosing another row.
    void sortMenuMarksTheCurrentChoice()
    {
        auto pane = makePane();
        // Wholly on the screen, so the menu has room where its button is.
        const QRect area = pane->screen()->availableGeometry();
        pane->resize(pane->size().boundedTo(area.size() - QSize(16, 16)));
        pane->move(area.topLeft());
        openCategory(*pane, m_categories.at(0));
        pane->chooseSort(GridSort::RatingLow);
        QTest::mouseClick(pane->sortButton(), Qt::LeftButton);
        QVERIFY(pane->sortMenu());
        QCOMPARE(pane->sortMenu()->objectName(), QStringLiteral("GridSortMenu"));
        const auto items = pane->sortMenu()->findChildren<QPushButton *>();
        QStringList labels;
        int checks = 0;
        QPushButton *oldest = nullptr;
        for (QPushButton *item : items) {
            // Buttons without a sortValue are not choices and are left out of the labels.
            if (!item->property("sortValue").isValid())
                continue;
            labels << item->text();
            if (item->property("iconPath").toString() == QStringLiteral(":/icons/check.svg")) {
                ++checks;
                QCOMPARE(item->property("sortValue").toInt(), int(GridSort::RatingLow));
            }
            if (item->property("sortValue").toInt() == int(GridSort::OldestAdded))
                oldest = item;
        }
        QCOMPARE(labels, (QStringList{"A-Z", "Z-A", "Rating: high", "Rating: low", "Recently added",
                                      "Oldest added"}));
        // Together with the comparison in the loop, this says that the current choice is marked
        // and no other is.
        QCOMPARE(checks, 1);
        // Right edges aligned, 4 px below the button.
        const QPoint buttonCorner = pane->sortButton()->mapToGlobal(
            QPoint(pane->sortButton()->width(), pane->sortButton()->height()));
        // QRect::right() is the last column inside the rectangle, so 1 is added to get the outer
        // edge that the button's corner is measured at.
        QCOMPARE(pane->sortMenu()->geometry().right() + 1, buttonCorner.x());
        QCOMPARE(pane->sortMenu()->geometry().top(), buttonCorner.y() + 4);

        // Connected after the earlier chooseSort(), so the count covers the click on the menu row
        // alone.
        QSignalSpy reload(pane.get(), &GridPane::reloadRequested);
        QVERIFY(oldest);
        QTest::mouseClick(oldest, Qt::LeftButton);
        QCOMPARE(reload.count(), 1);
        QCOMPARE(pane->sortButton()->text(), QStringLiteral(" Oldest added"));
        // The menu goes away after the click has been handled, hence the wait.
        QTRY_VERIFY(!pane->sortMenu());
    }

    // The sort menu, in a language of each direction, with its button near
    // each edge of the screen: the menu stays inside the work area, hangs by
    // its button, and shows every row whole.
    void sortMenuStaysOnTheScreenInBothDirections_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("edge");
        // Two languages and three edges give six rows, each named after its pair.
        for (const QString &language : {QStringLiteral("en-US"), QStringLiteral("ar-SA")}) {
            for (const QString &edge :
                 {QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("bottom")})
                QTest::newRow(qPrintable(QStringLiteral("%1 near the %2 edge").arg(language, edge)))
                    << language << edge;
        }
    }

    void sortMenuStaysOnTheScreenInBothDirections()
    {
        QFETCH(QString, language);
        QFETCH(QString, edge);
        i18n::load(language);
        // Runs on every way out, including the early return of a failed check. Otherwise the tests
        // that follow would compare English labels with Arabic ones.
        const auto english = qScopeGuard([] { i18n::load(QStringLiteral("en-US")); });
        QCOMPARE(QGuiApplication::layoutDirection() == Qt::RightToLeft, i18n::isRightToLeft(language));
        auto pane = makePane();
        openCategory(*pane, m_categories.at(0));
        // The button's place on the screen is used below, so the window has to be up before
        // anything is measured.
        QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
        QPushButton *button = pane->sortButton();
        const QRect area = pane->screen()->availableGeometry();
        const QSize side = button->size();
        // The wanted top left corner of the button, first in the middle of the screen; one
        // coordinate is then moved to 4 px from the chosen edge. With area.right() at 1919 and a
        // button 150 px wide, x becomes 1919 + 1 - 4 - 150 = 1766, which leaves columns 1916 to
        // 1919 free.
        QPoint wanted(area.center().x() - side.width() / 2, area.center().y() - side.height());
        if (edge == QLatin1String("left"))
            wanted.setX(area.left() + 4);
        else if (edge == QLatin1String("right"))
            wanted.setX(area.right() + 1 - 4 - side.width());
        else
            wanted.setY(area.bottom() + 1 - 4 - side.height());
        // Moves the window by the distance between where the button is and where it should be.
        // Parts of the pane may end up off the screen, which does not matter as long as the button
        // is on it.
        pane->move(pane->pos() + wanted - button->mapToGlobal(QPoint()));
        // Within the few pixels a window's frame may add.
        QTRY_VERIFY((button->mapToGlobal(QPoint()) - wanted).manhattanLength() <= 8);

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(pane->sortMenu());
        QWidget *menu = pane->sortMenu();
        QTRY_VERIFY(menu->isVisible());
        QVERIFY2(testsupport::menuOutside(menu).isEmpty(), qPrintable(testsupport::menuOutside(menu)));
        const QStringList cut = testsupport::cutMenuRows(menu);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        const QRect opened = menu->geometry();
        const QRect under(button->mapToGlobal(QPoint()), side);
        // The two ranges of columns must overlap, so the menu may be shifted sideways to fit but
        // not detached from its button.
        QVERIFY2(opened.left() <= under.right() && opened.right() >= under.left(),
                 "the menu does not hang by its button");
        menu->close();
    }

    // A favourite in the first batch and one in a later batch must both carry the mark, so each
    // batch has to be matched with the favourites as it is loaded.
    void favouritesOfEveryBatchShowTheirHeart()
    {
        const QString kind = QStringLiteral("movie");
        storage::ContentRow early;
        early.kind = kind;
        // The newest titles come first, so 195 is within the first 40 rows while 20 is far beyond
        // them.
        early.id = 195;
        early.name = QStringLiteral("A Action 195");
        storage::ContentRow late = early;
        late.id = 20;
        late.name = QStringLiteral("A Action 20");
        QVERIFY(m_db->addFavorite(early));
        QVERIFY(m_db->addFavorite(late));

        auto pane = makePane();
        openCategory(*pane, m_categories.at(0));
        ContentModel *model = pane->model();
        const int earlyRow = model->findIndexByXtreamId(kind, 195);
        QVERIFY(earlyRow >= 0);
        QVERIFY(model->index(earlyRow, 0).data(ContentModel::FavoriteRole).toBool());
        QCOMPARE(model->findIndexByXtreamId(kind, 20), -1); // not loaded yet
        // Loads batch after batch until the model has no more, which brings in title 20.
        while (model->canFetchMore(QModelIndex()))
            model->fetchMore(QModelIndex());
        const int lateRow = model->findIndexByXtreamId(kind, 20);
        QVERIFY(lateRow >= 0);
        QVERIFY(model->index(lateRow, 0).data(ContentModel::FavoriteRole).toBool());

        // Removed elsewhere: the heart goes on refresh; added: it shows.
        QVERIFY(m_db->removeFavorite(kind, 195));
        storage::ContentRow added = early;
        added.id = 7;
        QVERIFY(m_db->addFavorite(added));
        // Updates the marks on rows that are already loaded. The rows keep their places, so
        // earlyRow still points at title 195.
        pane->refreshFavorites();
        QVERIFY(!model->index(earlyRow, 0).data(ContentModel::FavoriteRole).toBool());
        QVERIFY(
            model->index(model->findIndexByXtreamId(kind, 7), 0).data(ContentModel::FavoriteRole).toBool());
        // This class has no init() that empties the favourites, so the test removes its own.
        QVERIFY(m_db->clearFavorites());
    }

    void clickingAPosterSelectsItsRow()
    {
        auto pane = makePane();
        openCategory(*pane, m_categories.at(0));
        QSignalSpy selected(pane.get(), &GridPane::contentSelected);
        xui::PosterGridView *grid = pane->grid();
        // The posters have no place until the grid is laid out. Once the second has one, both
        // positions can be read.
        QTRY_VERIFY(grid->visualRect(pane->proxy()->index(1, 0)).isValid());
        const QPoint a = grid->visualRect(pane->proxy()->index(0, 0)).center();
        const QPoint b = grid->visualRect(pane->proxy()->index(1, 0)).center();
        // A press on one poster and a release on another is not a click and must select nothing.
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, a);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, b);
        QCOMPARE(selected.count(), 0);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, b);
        QCOMPARE(selected.count(), 1);
        const auto row = selected.at(0).at(0).value<storage::ContentRow>();
        // The position clicked belongs to the proxy's order, so the expected id is read through
        // the proxy and not from the source model.
        QCOMPARE(row.id, pane->proxy()->index(1, 0).data(ContentModel::IdRole).toInt());
        QCOMPARE(row.kind, QStringLiteral("movie"));
        QVERIFY(row.num >= 1);
    }

    void reappliedContentScrollsToTheTop()
    {
        auto pane = makePane();
        openCategory(*pane, m_categories.at(1));
        QScrollBar *bar = pane->grid()->verticalScrollBar();
        // The range must exceed 200 before the bar is set, or the value would be cut down to a
        // smaller maximum.
        QTRY_VERIFY(bar->maximum() > 200);
        bar->setValue(200);
        // The same category again: the grid starts over from the top, before the call returns.
        pane->setContent({});
        QCOMPARE(bar->value(), 0);
    }

    // Covers the resting states of a pane: no content, a category without titles, cleared,
    // disabled, and a filter taken back.
    void emptyAndClearedStates()
    {
        auto series = makePane(xui::BrowseType::Series);
        QCOMPARE(series->contentTypeString(), QStringLiteral("series"));
        QCOMPARE(series->searchField()->placeholderText(), QStringLiteral("Search in series"));
        series->showEmptyState();
        QCOMPARE(series->stack()->currentIndex(), int(GridPane::EmptyPage));
        QCOMPARE(series->emptyState()->titleLabel()->text(), QStringLiteral("No series"));
        QCOMPARE(series->emptyState()->iconPath(), QStringLiteral(":/icons/clapperboard.svg"));

        auto pane = makePane();
        openCategory(*pane, m_categories.at(2)); // no titles
        QCOMPARE(pane->model()->rowCount(), 0);
        // With no titles the placeholder leaves out the count.
        QCOMPARE(pane->searchField()->placeholderText(), QStringLiteral("Search in movies"));
        openCategory(*pane, m_categories.at(0));
        // Drops the rows and the category, whose id goes back to 0.
        pane->clear();
        QCOMPARE(pane->model()->rowCount(), 0);
        QCOMPARE(pane->categoryId(), 0);
        pane->setControlsEnabled(false);
        QVERIFY(!pane->searchField()->isEnabled());
        QVERIFY(!pane->sortButton()->isEnabled());

        // clearFilter empties the field without a reload.
        pane->setControlsEnabled(true);
        openCategory(*pane, m_categories.at(0));
        pane->searchField()->setText(QStringLiteral("the"));
        QTRY_VERIFY_WITH_TIMEOUT(!pane->isFilterPending(), 10000);
        const int filtered = pane->model()->total();
        // Emptying the field by hand would start paging the category again. This call leaves the
        // filtered rows in place, so the total stays as it was until new content is set.
        pane->clearFilter();
        QCOMPARE(pane->searchField()->text(), QString());
        QCOMPARE(pane->model()->total(), filtered);
    }
};

// Creates the application before any widget and returns the number of failed tests as the exit
// code.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tst_GridPane test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gridpane.moc"
