// The search view over a real playlist database: the debounce, the idle
// state, the first screen of chips in one pass and the rest after it,
// cancellation by a newer
// search, the result labels for each limit, hearts and focus.
#include "ui/pages/browse/SearchView.h"

#include "BrowseTestSupport.h"
#include "kit/widgets/GradientLineEdit.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Spinner.h"
#include "kit/widgets/Text.h"
#include "storage/PlaylistDb.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "ui/pages/browse/MessageThreads.h"
#include "ui/pages/browse/ResultChip.h"
#include "ui/pages/browse/SearchWorker.h"
#include "ui/settings/PlaybackPreferences.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMutex>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

using browsetest::MovieSpec;
using storage::PlaylistDb;
using xui::ResultChip;
using xui::SearchView;
using xui::SearchWorker;
namespace list_column = xui::list_column;

namespace {

// Gives the chips in layout order, top to bottom. Layout items that hold no widget, or a widget of
// another type, turn into null in the cast and are skipped.
QList<ResultChip *> chipsOf(const list_column::Column &column)
{
    QList<ResultChip *> chips;
    for (int i = 0; i < column.list->count(); ++i) {
        if (auto *chip = qobject_cast<ResultChip *>(column.list->itemAt(i)->widget()))
            chips << chip;
    }
    return chips;
}

// These are the texts as drawn, which are cut when a chip is too narrow. Comparing them with full
// names only works for names that fit the column.
QStringList titlesOf(const list_column::Column &column)
{
    QStringList titles;
    for (ResultChip *chip : chipsOf(column))
        titles << chip->titleLabel()->text();
    return titles;
}

// Stores the limit where the view reads it for a search, so a change takes effect with the next
// search, even in a view that already exists. Values below 1 mean no limit.
void setLimit(int limit)
{
    QSettings().setValue(QLatin1String(xui::customize::kSearchResultLimitKey), limit);
}

// Records which column each new chip joins, in creation order.
class ChipOrder : public QObject
{
public:
    // Filters on the application object and so sees events before their receivers do. It has to be
    // created before the search it is meant to record.
    ChipOrder(const SearchView &view)
        : m_view(view)
    {
        qApp->installEventFilter(this);
    }
    ~ChipOrder() override { qApp->removeEventFilter(this); }
    // Holds "L", "M" or "S" for a widget joining that column and "|" for a queued call to the
    // view, so the joined string shows both the order and the grouping into passes.
    QStringList order;

protected:
    // Only listens: it returns false for every event, so delivery goes on as if the filter were
    // not there.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Each render tick is a queued call to the view: mark where it starts.
        if (event->type() == QEvent::MetaCall && watched == &m_view)
            order << QStringLiteral("|");
        if (event->type() == QEvent::ChildAdded) {
            // At this moment only the base part of the child exists, so a cast to ResultChip would
            // fail. The column is told from the parent instead, which is the content widget of the
            // column's scroll area.
            auto *child = static_cast<QChildEvent *>(event)->child();
            // A chip announces itself while still being built, as a widget.
            if (child->isWidgetType()) {
                if (watched == m_view.liveColumn().scroll->widget())
                    order << QStringLiteral("L");
                else if (watched == m_view.moviesColumn().scroll->widget())
                    order << QStringLiteral("M");
                else if (watched == m_view.seriesColumn().scroll->widget())
                    order << QStringLiteral("S");
            }
        }
        return false;
    }

private:
    // Read on every event the filter gets, so the view must outlive the recorder. Declaring the
    // recorder after the view ensures that, as locals are destroyed in reverse order.
    const SearchView &m_view;
};

} // namespace

// All tests share one database that initTestCase fills once, and build their own view on it, so a
// test that changes stored data must undo it. A search starts in one of three ways: by setting the
// text and letting the debounce run out, by startSearch, which returns before the outcome, or by
// searchNow, which returns once the outcome is in. waitRendered then waits for the chips.
class tst_SearchView : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<PlaylistDb> m_db;

    // Sets the text and starts the search without waiting for the debounce.
    static void startSearch(SearchView &view, const QString &text)
    {
        // Setting the text starts the debounce timer through the field's change signal. The timer
        // is stopped before the direct call, or the same search would run again 700 ms later.
        view.searchField()->setText(text);
        view.debounceTimer()->stop();
        view.runSearch();
    }

    // Starts the search and waits until the worker's outcome has been taken
    // in (the chips follow in later passes of the event loop).
    static void searchNow(SearchView &view, const QString &text)
    {
        view.searchField()->setText(text);
        view.debounceTimer()->stop();
        // The worker is looked up among the view's children. If there is none, or the trimmed text
        // has fewer than two characters, no outcome will be announced, so the helper returns after
        // runSearch instead of waiting ten seconds in vain.
        auto *worker = view.findChild<SearchWorker *>();
        if (!worker || text.trimmed().size() < 2) {
            view.runSearch();
            return;
        }
        // The spy is connected before the search starts, so that a quick answer cannot slip by
        // unseen.
        QSignalSpy answered(worker, &SearchWorker::finished);
        view.runSearch();
        // A failed check returns from this helper only; the calling test goes on, but is already
        // recorded as failed.
        QVERIFY(answered.wait(10000));
    }

    static void waitRendered(SearchView &view)
    {
        // No pending chips is also the state before an outcome arrives, so the timing label is
        // needed to show that rendering has finished. isVisible is true only inside a shown
        // window, so a test must show its view before calling this.
        QTRY_VERIFY(view.pendingChips() == 0 && view.timingLabel()->isVisible());
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        m_db = std::make_unique<PlaylistDb>();
        // A later test opens the same number and name through a second PlaylistDb and finds these
        // rows there.
        QVERIFY(m_db->open(2, QStringLiteral("searchview")));
        m_db->setMetaValue(QStringLiteral("kind"), QStringLiteral("xtream"));
        // The first ids 1, 1001 and 2001 come back as the last value of the rows below and tie
        // each row to its category. That is why the heart test can expect "Films" for movie 301.
        browsetest::addCategories(*m_db, QStringLiteral("live"), 1, {QStringLiteral("News")});
        browsetest::addCategories(*m_db, QStringLiteral("vod"), 1001, {QStringLiteral("Films")});
        browsetest::addCategories(*m_db, QStringLiteral("series"), 2001, {QStringLiteral("Shows")});
        // Ids are unique within a kind but not across kinds: channel 1 and series 1 both exist, so
        // an item is identified by its kind and id together.
        QList<MovieSpec> live, movies, series;
        // "alpha": 1 channel, 100 movies, 99 series.
        live << MovieSpec{1, QStringLiteral("Alpha News"), {}, 0, 0, 1};
        // The counts sit on both sides of the usual limit of 100. The 100 movies reach it and get
        // a "First 100 of many" label, while the 99 series stay one below and get an exact count.
        for (int i = 1; i <= 100; ++i)
            movies << MovieSpec{100 + i, QStringLiteral("Alpha Film %1").arg(i), {}, 0, 0, 1001};
        for (int i = 1; i <= 99; ++i)
            series << MovieSpec{i, QStringLiteral("Alpha Show %1").arg(i), {}, 0, 0, 2001};
        // "beta": 4 channels, 2 movies, 3 series.
        for (int i = 1; i <= 4; ++i)
            live << MovieSpec{10 + i, QStringLiteral("Beta Channel %1").arg(i), {}, 0, 0, 1};
        // Gives the ids 301 and 302, which the heart test uses by number.
        for (int i = 1; i <= 2; ++i)
            movies << MovieSpec{300 + i, QStringLiteral("Beta Film %1").arg(i), {}, 0, 0, 1001};
        for (int i = 1; i <= 3; ++i)
            series << MovieSpec{200 + i, QStringLiteral("Beta Show %1").arg(i), {}, 0, 0, 2001};
        // "gamma": 1 channel whose name no chip holds in full.
        live << MovieSpec{
            40, QStringLiteral("Gamma Regional Morning Programmes and the Weekend Highlights"), {}, 0, 0, 1};
        // "zeta": 350 movies, for the unlimited search.
        for (int i = 1; i <= 350; ++i)
            movies << MovieSpec{1000 + i, QStringLiteral("Zeta %1").arg(i), {}, 0, 0, 1001};
        QVERIFY(browsetest::addLive(*m_db, live));
        QVERIFY(browsetest::addMovies(*m_db, movies));
        QVERIFY(browsetest::addSeries(*m_db, series));
    }

    // Runs before every test function and every data row, so a limit set by one of them does not
    // carry over into the next.
    void init() { setLimit(100); }

    void cleanupTestCase()
    {
        // The database is closed before the home that was set up ahead of it goes away, the
        // reverse of the order in initTestCase.
        m_db.reset();
        m_home.reset();
    }

    void idleBeforeTheFirstSearch()
    {
        SearchView view(m_db.get());
        QCOMPARE(view.searchField()->placeholderText(), QStringLiteral("Search across Live, Movies, Series"));
        QCOMPARE(view.liveColumn().title->text(), QStringLiteral("LIVE"));
        QCOMPARE(view.moviesColumn().title->text(), QStringLiteral("MOVIES"));
        QCOMPARE(view.seriesColumn().title->text(), QStringLiteral("SERIES"));
        QCOMPARE(view.liveColumn().emptyText->text(), QStringLiteral("Find a channel"));
        QCOMPARE(view.moviesColumn().emptyText->text(), QStringLiteral("Find a movie"));
        QCOMPARE(view.seriesColumn().emptyText->text(), QStringLiteral("Find a series"));
        for (const auto *column : {&view.liveColumn(), &view.moviesColumn(), &view.seriesColumn()}) {
            // This view is never shown, so isVisible would be false for all its parts. isHidden
            // looks at a widget's own state and works without a window.
            QVERIFY(!column->root->isHidden());
            QVERIFY(!column->emptyWidget->isHidden());
            QVERIFY(column->clearButton->isHidden());
            QCOMPARE(column->countLabel->text(), QStringLiteral("0 results"));
        }
        QVERIFY(view.timingLabel()->isHidden());
        QVERIFY(view.spinner()->isHidden());
    }

    void debounceAndShortTexts()
    {
        SearchView view(m_db.get());
        view.show();
        QCOMPARE(view.debounceTimer()->interval(), 700);
        QVERIFY(view.debounceTimer()->isSingleShot());

        // The text is three characters long but only one after trimming, which is below the two a
        // search needs.
        view.searchField()->setText(QStringLiteral(" b "));
        QVERIFY(!view.debounceTimer()->isActive()); // one trimmed character: idle at once
        QVERIFY(!view.isSearched());

        view.searchField()->setText(QStringLiteral("be"));
        QVERIFY(view.debounceTimer()->isActive());
        QVERIFY(!view.isSearched());
        // Return starts nothing: the wait goes on.
        QTest::keyClick(view.searchField(), Qt::Key_Return);
        QVERIFY(!view.isSearched());
        QVERIFY(view.debounceTimer()->isActive());
        // Allows for the 700 ms debounce plus the time of the search itself.
        QTRY_VERIFY_WITH_TIMEOUT(view.isSearched(), 3000);
        waitRendered(view);
        QCOMPARE(chipsOf(view.liveColumn()).size(), 4);
        QCOMPARE(view.timingLabel()->text(), QStringLiteral("%1 ms").arg(view.elapsedMs()));

        // Deleting down to one character returns to idle without waiting.
        view.searchField()->setText(QStringLiteral("b"));
        // The field's change signal runs its slots directly, so the return to idle can be checked
        // on the next lines without running the event loop. The columns must lose their chips and
        // show the idle prompts again.
        QVERIFY(!view.isSearched());
        QVERIFY(chipsOf(view.liveColumn()).isEmpty());
        QCOMPARE(view.liveColumn().emptyText->text(), QStringLiteral("Find a channel"));
        QVERIFY(view.timingLabel()->isHidden());
    }

    void chipsInterleaveRowByRow()
    {
        SearchView view(m_db.get());
        view.show();
        ChipOrder order(view);
        searchNow(view, QStringLiteral("beta"));
        // Nothing is placed before the event loop runs.
        QCOMPARE(view.pendingChips(), 9);
        QVERIFY(chipsOf(view.liveColumn()).isEmpty());
        QVERIFY(!view.spinner()->isHidden());
        waitRendered(view);
        // Interleaved row by row; nine chips fit the first screen, so one
        // pass places them all.
        const QString all = order.order.join(QString());
        // Each row takes one chip from every column that still has some: LMS, LMS, then LS because
        // the two movies are used up, then L because the three series are too.
        QCOMPARE(QString(all).remove(QLatin1Char('|')), QStringLiteral("LMSLMSLSL"));
        // Other queued calls to the view also leave a mark, and a call that places no chip leaves
        // an empty part. Dropping the empty parts keeps only the passes that added chips.
        const QStringList ticks = all.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        QCOMPARE(ticks, (QStringList{"LMSLMSLSL"}));
        QCOMPARE(titlesOf(view.liveColumn()),
                 (QStringList{"Beta Channel 1", "Beta Channel 2", "Beta Channel 3", "Beta Channel 4"}));
        QCOMPARE(view.liveColumn().countLabel->text(), QStringLiteral("4 results"));
        QVERIFY(view.spinner()->isHidden());
        QVERIFY(!view.timingLabel()->isHidden());
    }

    // The first pass after the queries fills the columns' visible height and
    // lets them paint; the chips below the fold follow, and every hit of the
    // limit gets its chip in the end.
    void firstScreenShowsInOnePass()
    {
        // The view sits in a shown window of a fixed size because the size of the first pass
        // depends on how high the columns really are.
        QWidget window;
        window.resize(1200, 800);
        auto *layout = new QVBoxLayout(&window);
        auto *view = new SearchView(m_db.get(), &window);
        layout->addWidget(view);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        searchNow(*view, QStringLiteral("alpha"));
        // 1 channel, 100 movies and 99 series.
        QCOMPARE(view->pendingChips(), 200);
        // Delivers only the calls queued for the view, so timers, painting and other objects get
        // no turn before the checks below.
        QCoreApplication::sendPostedEvents(view, QEvent::MetaCall); // one pass
        const int viewport = view->moviesColumn().scroll->viewport()->height();
        // Without this a collapsed viewport would let the height check below pass with hardly any
        // chips.
        QVERIFY(viewport > ResultChip::kHeight);
        const int placed = int(chipsOf(view->moviesColumn()).size());
        const int pitch = ResultChip::kHeight + view->moviesColumn().list->spacing();
        // The placed chips must reach down to the viewport's lower edge. With a viewport of 600 px
        // and a pitch of 70, nine chips (630) would do and eight (560) would not.
        QVERIFY2(placed * pitch >= viewport, qPrintable(QString::number(placed)));
        // Some chips must still be waiting, or the pass would have built the whole list before the
        // first paint.
        QVERIFY(view->pendingChips() > 0);
        // Painting must be switched on in all three columns once the pass ends, otherwise the
        // first screen would be filled but not drawn.
        for (const list_column::Column *column :
             {&view->liveColumn(), &view->moviesColumn(), &view->seriesColumn()})
            QVERIFY(column->scroll->updatesEnabled());
        QCOMPARE(chipsOf(view->liveColumn()).size(), 1);
        waitRendered(*view);
        const QStringList movies = titlesOf(view->moviesColumn());
        QCOMPARE(movies.size(), 100);
        // Equal titles collapse in the set, so 100 entries prove that no hit was placed twice
        // where the passes join.
        QCOMPARE(QSet<QString>(movies.begin(), movies.end()).size(), 100);
        QCOMPARE(chipsOf(view->seriesColumn()).size(), 99);
        QCOMPARE(view->moviesColumn().countLabel->text(), QStringLiteral("First 100 of many"));
    }

    void newerSearchDropsTheOlderTicks()
    {
        SearchView view(m_db.get());
        view.show();
        searchNow(view, QStringLiteral("alpha"));
        // Most of the older search must still be open, or there would be nothing for the newer one
        // to cancel.
        QVERIFY(view.pendingChips() > 100);
        const int generation = view.renderGeneration();
        // Gives the older rendering a few milliseconds to get going, so the newer search can meet
        // partly filled columns and further work already scheduled.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        searchNow(view, QStringLiteral("beta"));
        QVERIFY(view.renderGeneration() > generation);
        // The count starts afresh with the nine new hits; the chips left from the older search are
        // not added to it.
        QCOMPARE(view.pendingChips(), 9);
        waitRendered(view);
        QCOMPARE(chipsOf(view.moviesColumn()).size(), 2);
        for (const QString &title : titlesOf(view.moviesColumn()))
            QVERIFY(title.startsWith(QStringLiteral("Beta")));
        // Leaves time for a late tick of the older search to fire. If it were not dropped, "Alpha"
        // chips would appear and the count would rise above 2.
        QTest::qWait(50);
        QCOMPARE(chipsOf(view.moviesColumn()).size(), 2);
    }

    void labelsFollowTheLimit()
    {
        SearchView view(m_db.get());
        view.show();
        searchNow(view, QStringLiteral("alpha"));
        QCOMPARE(view.resultLimit(), 100);
        // A search that finds exactly as many hits as its limit cannot tell whether there are
        // more, hence "of many". The 99 series stay below the limit, so their number is exact, and
        // a single hit takes the singular.
        QCOMPARE(view.moviesColumn().countLabel->text(), QStringLiteral("First 100 of many"));
        QCOMPARE(view.seriesColumn().countLabel->text(), QStringLiteral("99 results"));
        QCOMPARE(view.liveColumn().countLabel->text(), QStringLiteral("1 result"));
        waitRendered(view);

        searchNow(view, QStringLiteral("nothing like it"));
        for (const auto *column : {&view.liveColumn(), &view.moviesColumn(), &view.seriesColumn()}) {
            QCOMPARE(column->countLabel->text(), QStringLiteral("0 results"));
            // An empty result has its own text, different from the "Find a movie" prompts of the
            // idle state.
            QCOMPARE(column->emptyText->text(), QStringLiteral("No matches"));
            QVERIFY(!column->emptyWidget->isHidden());
        }

        // Without a limit the outcome comes from the worker.
        setLimit(0);
        searchNow(view, QStringLiteral("alpha"));
        QCOMPARE(view.resultLimit(), 0);
        QTRY_COMPARE(view.moviesColumn().countLabel->text(), QStringLiteral("100 results"));
        // Without a limit the number passed in is the true total. Up to 300 it is shown as it is,
        // with 300 itself still counting as complete; above that the label names the 300 chips
        // shown and the total.
        QCOMPARE(view.resultLabel(0), QStringLiteral("0 results"));
        QCOMPARE(view.resultLabel(300), QStringLiteral("300 results"));
        QCOMPARE(view.resultLabel(5000), QStringLiteral("First 300 of 5000"));
        waitRendered(view);
        searchNow(view, QStringLiteral("beta"));
        QTRY_COMPARE(view.moviesColumn().countLabel->text(), QStringLiteral("2 results"));
        // A negative setting acts like 0: the label gives the plain total of 100, where a limit of
        // 100 would say "of many".
        setLimit(-3);
        searchNow(view, QStringLiteral("alpha"));
        QTRY_COMPARE(view.moviesColumn().countLabel->text(), QStringLiteral("100 results"));
    }

    // More hits than a column holds chips: the label counts the chips shown
    // and the hits found, never the hits alone.
    void unlimitedSearchSaysHowManyShow()
    {
        setLimit(0);
        SearchView view(m_db.get());
        view.show();
        // Uses startSearch and not searchNow because the next checks are about the time before the
        // outcome is in.
        startSearch(view, QStringLiteral("zeta"));
        // Read on the worker: nothing shows before its outcome comes back.
        QVERIFY(!view.isSearched());
        QVERIFY(!view.spinner()->isHidden());
        // All 350 hits were counted, but a column takes no more than 300 chips, so the label names
        // both numbers.
        QTRY_COMPARE(view.moviesColumn().countLabel->text(), QStringLiteral("First 300 of 350"));
        waitRendered(view);
        QCOMPARE(chipsOf(view.moviesColumn()).size(), SearchView::kMaxChipsPerColumn);
        // The 500 limit the settings offer: what the column shows, of many.
        setLimit(500);
        searchNow(view, QStringLiteral("zeta"));
        // The 350 hits stay below the limit of 500, so the total is still exact.
        QCOMPARE(view.moviesColumn().countLabel->text(), QStringLiteral("First 300 of 350"));
        waitRendered(view);
        // 500 hits would reach the limit and leave the true total unknown, so the label turns to
        // "of many", while the shown part stays at the 300 chips a column holds.
        QCOMPARE(view.resultLabel(500), QStringLiteral("First 300 of many"));
    }

    // Each row is a different way to overtake an unlimited search that is still running: by
    // another unlimited one, by a limited one, or by a text too short to search for.
    void staleUnlimitedOutcomesNeverShow_data()
    {
        QTest::addColumn<QString>("newer");
        QTest::addColumn<int>("newerLimit");
        QTest::newRow("newer search without a limit") << QStringLiteral("beta") << 0;
        QTest::newRow("newer search with a limit") << QStringLiteral("beta") << 100;
        QTest::newRow("field cleared") << QStringLiteral("z") << 0;
    }

    void staleUnlimitedOutcomesNeverShow()
    {
        QFETCH(QString, newer);
        QFETCH(int, newerLimit);
        setLimit(0);
        SearchView view(m_db.get());
        view.show();
        // No event loop runs between the two searches, so the older one is still unanswered when
        // the newer one starts. The limit is changed in between because each search reads it
        // afresh.
        startSearch(view, QStringLiteral("zeta"));
        setLimit(newerLimit);
        startSearch(view, newer);
        if (newer.size() < 2) {
            // Back to idle; the older outcome arrives and is dropped.
            QTest::qWait(300);
            QVERIFY(!view.isSearched());
            QVERIFY(chipsOf(view.moviesColumn()).isEmpty());
            QVERIFY(view.spinner()->isHidden());
            return;
        }
        QTRY_VERIFY(view.isSearched());
        waitRendered(view);
        // Gives a late "zeta" outcome time to arrive after rendering. If it were taken in, the
        // label would change to "First 300 of 350".
        QTest::qWait(300);
        QCOMPARE(view.moviesColumn().countLabel->text(), QStringLiteral("2 results"));
        QCOMPARE(titlesOf(view.moviesColumn()), (QStringList{"Beta Film 1", "Beta Film 2"}));
    }

    // The first search on a playlist opened anew copies every name of the
    // three kinds into memory; the worker does it on its own thread, and the
    // chips are the ones the window's own connection finds.
    void firstSearchCopiesTheNamesOffTheWindowThread_data()
    {
        QTest::addColumn<int>("limit");
        QTest::newRow("the usual limit") << 100;
        QTest::newRow("no limit") << 0;
    }

    void firstSearchCopiesTheNamesOffTheWindowThread()
    {
        QFETCH(int, limit);
        setLimit(limit);
        PlaylistDb fresh; // a connection that has never searched
        QVERIFY(fresh.open(2, QStringLiteral("searchview")));
        // Created before the view, so that no message from the first search is missed.
        const browsetest::MessageThreads copies(QStringLiteral("search names copied"));
        SearchView view(&fresh);
        view.resize(1100, 700);
        view.show();
        // This search goes through the field and its debounce, the way a typed one does, and not
        // through the helpers.
        view.searchField()->setText(QStringLiteral("alpha"));
        QTRY_VERIFY_WITH_TIMEOUT(view.isSearched(), 10000);
        waitRendered(view);
        // One message for each of the three kinds, and none of them may come from the window's
        // thread.
        QCOMPARE(copies.threads().size(), 3);
        for (QThread *thread : copies.threads())
            QVERIFY(thread != qApp->thread());

        // The setting uses values below 1 for no limit while searchContent is given -1 here: 0
        // becomes -1 and 100 stays 100.
        const int rows = limit < 1 ? -1 : limit;
        QStringList expected;
        for (const storage::ContentRow &row :
             m_db->searchContent(QStringLiteral("alpha"), QStringLiteral("movie"), rows))
            expected << row.name;
        // The expected names come from the other connection, so both must find the same rows in
        // the same order. The view was made 1100 px wide, which leaves room for these short titles
        // uncut.
        QCOMPARE(titlesOf(view.moviesColumn()), expected);
        QCOMPARE(chipsOf(view.seriesColumn()).size(), 99);
        QCOMPARE(titlesOf(view.liveColumn()), QStringList{QStringLiteral("Alpha News")});
    }

    void heartChangesTheDatabaseAndTheChip()
    {
        SearchView view(m_db.get());
        view.resize(1100, 700);
        view.show();
        // The favourite is stored before the search because the chips get their hearts while being
        // rendered. Kind and id are what match it to the second movie, so the other fields stay at
        // their defaults.
        QVERIFY(m_db->addFavorite([] {
            storage::ContentRow row;
            row.kind = QStringLiteral("movie");
            row.id = 302;
            row.name = QStringLiteral("Beta Film 2");
            return row;
        }()));
        searchNow(view, QStringLiteral("beta"));
        waitRendered(view);
        const QList<ResultChip *> chips = chipsOf(view.moviesColumn());
        QCOMPARE(chips.size(), 2);
        QVERIFY(!chips.at(0)->isFavorite()); // Beta Film 1
        QVERIFY(chips.at(1)->isFavorite());  // Beta Film 2, read once per render

        QSignalSpy selected(&view, &SearchView::contentSelected);
        const QPoint hit = chips.at(0)->deleteHitRect().center();
        // The click lands on the hit area, so it must change both the stored favourite and the
        // chip's own state without counting as a selection. The same click on the second chip
        // removes its favourite.
        QTest::mouseClick(chips.at(0), Qt::LeftButton, {}, hit);
        QVERIFY(m_db->isFavorite(QStringLiteral("movie"), 301));
        QVERIFY(chips.at(0)->isFavorite());
        QTest::mouseClick(chips.at(1), Qt::LeftButton, {}, chips.at(1)->deleteHitRect().center());
        QVERIFY(!m_db->isFavorite(QStringLiteral("movie"), 302));
        QVERIFY(!chips.at(1)->isFavorite());
        QCOMPARE(selected.count(), 0);

        // A click on the body selects the row as the search returned it.
        QTest::mouseClick(chips.at(0), Qt::LeftButton, {}, QPoint(80, 30));
        QCOMPARE(selected.count(), 1);
        const auto row = selected.at(0).at(0).value<storage::ContentRow>();
        QCOMPARE(row.id, 301);
        QCOMPARE(row.kind, QStringLiteral("movie"));
        // The category name was not part of the inserted movie; the search adds it, and the signal
        // has to carry the row with it.
        QCOMPARE(row.categoryName, QStringLiteral("Films"));
        // The database is shared with the tests that follow, so the favourites are cleared again.
        QVERIFY(m_db->clearFavorites());
    }

    // A title cut to the chip's width shows in full in a tip where the
    // pointer rests on it, as the application delivers the tip's event.
    void cutTitleShowsInFullInATip()
    {
        SearchView view(m_db.get());
        view.resize(900, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, testsupport::kWindowWaitMs));
        searchNow(view, QStringLiteral("gamma"));
        waitRendered(view);
        const QList<ResultChip *> chips = chipsOf(view.liveColumn());
        QCOMPARE(chips.size(), 1);
        const QString full = QStringLiteral("Gamma Regional Morning Programmes and the Weekend Highlights");
        // Polled because the title is cut only once the layout has given the chip its final width.
        QTRY_VERIFY(chips.at(0)->titleLabel()->text() != full);
        QLabel *title = chips.at(0)->titleLabel();
        const QPoint global = title->mapToGlobal(title->rect().center());
        // Finds the widget that would really receive the pointer at the title's centre. childAt
        // passes over widgets that are transparent to the mouse, so sending the event to the label
        // directly would not test the same path.
        QWidget *under = view.childAt(view.mapFromGlobal(global));
        QVERIFY(under);
        // A help event carries the position twice, once relative to its receiver and once on the
        // screen, so the point is mapped again for the widget found.
        QHelpEvent help(QEvent::ToolTip, under->mapFromGlobal(global), global);
        QApplication::sendEvent(under, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains(full), qPrintable(QToolTip::text()));
        // The tip is a window of its own and shared by the application, so it is hidden before the
        // next test.
        QToolTip::hideText();
    }

    void clickOutsideDropsFocus()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *other = new QPushButton(QStringLiteral("Elsewhere"), &window);
        auto *view = new SearchView(m_db.get(), &window);
        layout->addWidget(other);
        layout->addWidget(view);
        window.resize(1100, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        // A widget only has keyboard focus while its window is the active one, so the window is
        // activated before the first click.
        window.activateWindow();
        QTest::mouseClick(view->searchField(), Qt::LeftButton);
        QTRY_VERIFY(view->searchField()->hasFocus());
        QSignalSpy clicked(other, &QPushButton::clicked);
        QTest::mouseClick(other, Qt::LeftButton);
        // Checked without waiting: the focus has to be gone by the time the click on the other
        // widget has been handled.
        QVERIFY(!view->searchField()->hasFocus());
        QCOMPARE(clicked.count(), 1); // the click still reaches its target
        QTest::mouseClick(view->searchField(), Qt::LeftButton);
        QTRY_VERIFY(view->searchField()->hasFocus());
        // The direct call must have the same effect as the click outside, also without waiting.
        view->clearInputFocus();
        QVERIFY(!view->searchField()->hasFocus());
    }

    void withoutDatabaseOnlyCancels()
    {
        // With a null database a search must neither fail nor leave the view half started: it
        // stays idle, with no chips pending and no spinner.
        SearchView view(nullptr);
        searchNow(view, QStringLiteral("beta"));
        QVERIFY(!view.isSearched());
        QCOMPARE(view.pendingChips(), 0);
        QVERIFY(view.spinner()->isHidden());
    }
};

// The application object comes first because the tests create widgets, and qExec's count of failed
// tests becomes the exit code.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tst_SearchView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_searchview.moc"
