// The favourites view over a real playlist database: the columns it shows,
// the cross that removes at once (and the chip that survives its own click),
// clear-all with its confirmation, labels and the two playlist modes.
#include "ui/pages/browse/FavoritesView.h"

#include "BrowseTestSupport.h"
#include "kit/layers/LayerHost.h"
#include "kit/layers/MessageDialog.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/EmptyState.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "storage/PlaylistDb.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "ui/pages/browse/ResultChip.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

using storage::ContentRow;
using storage::PlaylistDb;
using xui::FavoritesView;
using xui::MessageDialog;
using xui::ResultChip;
namespace list_column = xui::list_column;

namespace {

// Sets kind, id and name and leaves the other fields at their defaults. Kind and id together
// identify a favourite in the database calls below, so a film and a series may share an id.
ContentRow favourite(const QString &kind, int id, const QString &name)
{
    ContentRow row;
    row.kind = kind;
    row.id = id;
    row.name = name;
    return row;
}

// Reads the titles from the column's layout in layout order, which is the order on screen. Layout
// items that are not chips are skipped: itemAt(i)->widget() is null for a spacer, and the cast
// then gives null too. Chips still waiting to be placed are not in the result.
QStringList titlesOf(const list_column::Column &column)
{
    QStringList titles;
    for (int i = 0; i < column.list->count(); ++i) {
        if (auto *chip = qobject_cast<ResultChip *>(column.list->itemAt(i)->widget()))
            titles << chip->titleLabel()->text();
    }
    return titles;
}

// Gives the topmost chip, which is the newest favourite of its kind, or null when the column holds
// none. A rebuild destroys the chips, so the pointer must not be kept across one.
ResultChip *firstChip(const list_column::Column &column)
{
    for (int i = 0; i < column.list->count(); ++i) {
        if (auto *chip = qobject_cast<ResultChip *>(column.list->itemAt(i)->widget()))
            return chip;
    }
    return nullptr;
}

// Scrolls a column to its end again and again, as a person reading it to
// the last favourite would, until nothing is left to place.
void scrollToEnd(const list_column::Column &column, const FavoritesView &view)
{
    // Pending chips and a running fill are separate states: a fill can stop with chips left over
    // and wait for the next scroll. The limit of 200 rounds keeps a view that never finishes from
    // hanging the test, so the caller checks pendingChips() afterwards.
    for (int round = 0; round < 200 && (view.pendingChips() > 0 || view.isFilling()); ++round) {
        // A running fill still changes the length of the column, so the scroll maximum is read
        // after it has stopped.
        QTRY_VERIFY(!view.isFilling());
        QScrollBar *bar = column.scroll->verticalScrollBar();
        QCoreApplication::processEvents(); // the layout takes in the new chips
        // Reaching the end is what asks for the next chips. Setting a scroll bar to the value it
        // already has emits nothing, which is why the layout must first have raised the maximum.
        bar->setValue(bar->maximum());
        // Gives the event loop a moment to start the next fill before the loop condition is tested
        // again.
        QTest::qWait(5);
    }
}

// A window with a layer host, as the main window has, around the view.
struct Window
{
    // Owns the host and the view as its child widgets, so the two raw pointers below are valid for
    // as long as the Window is and are never deleted by hand.
    QWidget top;
    xui::LayerHost *host = nullptr;
    FavoritesView *view = nullptr;

    // Builds and shows the view without filling it: each test saves its rows and calls refresh()
    // itself. The database pointer is borrowed, so the Window has to go before the database does.
    explicit Window(PlaylistDb *db)
    {
        top.resize(1100, 700);
        host = new xui::LayerHost(&top);
        auto *layout = new QVBoxLayout(&top);
        view = new FavoritesView(db, &top);
        layout->addWidget(view);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top, testsupport::kWindowWaitMs));
    }

    // Runs `step` on the confirmation once it shows.
    void whenDialogShown(std::function<void(MessageDialog *)> step)
    {
        // Must be armed before the click that opens the dialog. The click does not return until
        // the dialog is answered, and the zero timer fires from the event loop running meanwhile.
        // With the host as context, the timer dies with the window.
        QTimer::singleShot(0, host, [this, step] {
            QVERIFY(!host->layers().isEmpty());
            step(qobject_cast<MessageDialog *>(host->layers().last()));
        });
    }
};

} // namespace

// One database serves all the tests, and init() empties its favourites before each. A test saves
// rows, builds its own Window, refreshes the view and then compares columns, database and log.
// Several checks write to the database behind the view's back, and a refresh or rebuild has to
// bring those changes in.
class tst_FavoritesView : public QObject
{
    Q_OBJECT

private:
    // Created before the database and released after it. The declaration order gives the same
    // sequence if the object is destroyed without cleanupTestCase().
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<PlaylistDb> m_db;

    // Saves one favourite and lets the clock move on before the next. Two rows added as A, then B
    // are therefore listed as B, A, and the tests rely on that order. A failed QVERIFY leaves this
    // helper alone, but still marks the test as failed.
    void add(const ContentRow &row)
    {
        QVERIFY(m_db->addFavorite(row));
        QThread::msleep(2); // distinct added times keep the order newest first
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        m_db = std::make_unique<PlaylistDb>();
        QVERIFY(m_db->open(3, QStringLiteral("favoritesview")));
        m_db->setMetaValue(QStringLiteral("kind"), QStringLiteral("xtream"));
    }

    // Qt Test runs this before each test function, so no test sees the favourites of the one
    // before.
    void init() { QVERIFY(m_db->clearFavorites()); }

    // The database is closed first, while the home it was opened in still exists.
    void cleanupTestCase()
    {
        m_db.reset();
        m_home.reset();
    }

    // No rows and no database at all must both lead to the empty page.
    void emptyWithoutFavourites()
    {
        Window window(m_db.get());
        window.view->refresh();
        QCOMPARE(window.view->stack()->currentIndex(), int(FavoritesView::EmptyPage));
        QCOMPARE(window.view->emptyState()->titleLabel()->text(), QStringLiteral("No favorites yet"));
        QCOMPARE(window.view->emptyState()->iconPath(), QStringLiteral(":/icons/heart.svg"));

        // With a null database refresh() has nothing to read and must still settle on a page
        // instead of using the pointer.
        FavoritesView noDatabase(nullptr);
        noDatabase.refresh();
        QCOMPARE(noDatabase.stack()->currentIndex(), int(FavoritesView::EmptyPage));
    }

    // Columns without rows are hidden, and a divider shows when there are columns on both sides to
    // separate. Films alone need none; live and films need the first one.
    void onlyTheKindsWithFavouritesShow()
    {
        add(favourite(QStringLiteral("movie"), 1, QStringLiteral("Old film")));
        add(favourite(QStringLiteral("movie"), 2, QStringLiteral("New film")));
        Window window(m_db.get());
        window.view->refresh();
        QCOMPARE(window.view->stack()->currentIndex(), int(FavoritesView::ColumnsPage));
        // isHidden() tells whether the widget itself was hidden, whatever the state of its
        // parents, so it suits both the hidden and the shown columns here.
        QVERIFY(window.view->liveColumn().root->isHidden());
        QVERIFY(!window.view->moviesColumn().root->isHidden());
        QVERIFY(window.view->seriesColumn().root->isHidden());
        QVERIFY(window.view->firstDivider()->isHidden());
        QVERIFY(window.view->secondDivider()->isHidden());
        QCOMPARE(titlesOf(window.view->moviesColumn()), (QStringList{"New film", "Old film"}));
        QCOMPARE(window.view->moviesColumn().countLabel->text(), QStringLiteral("2 favorites"));
        QVERIFY(!window.view->moviesColumn().clearButton->isHidden());
        QCOMPARE(window.view->moviesColumn().clearButton->toolTip(), QStringLiteral("Clear all"));

        // A second kind brings its column and the first divider, while series stays empty and
        // keeps the second divider hidden. One row also checks the singular form of the count.
        add(favourite(QStringLiteral("live"), 7, QStringLiteral("News")));
        window.view->refresh();
        QVERIFY(!window.view->firstDivider()->isHidden());
        QVERIFY(window.view->secondDivider()->isHidden());
        QCOMPARE(window.view->liveColumn().countLabel->text(), QStringLiteral("1 favorite"));
    }

    // A click on the cross writes to the database at once but leaves the widgets for later,
    // because the chip is still inside its own mouse handler. The test checks both halves: the row
    // gone immediately, the chip gone after the event loop has run.
    void crossRemovesAtOnceAndTheChipOutlivesItsClick()
    {
        add(favourite(QStringLiteral("series"), 5, QStringLiteral("Show A")));
        add(favourite(QStringLiteral("series"), 6, QStringLiteral("Show B")));
        add(favourite(QStringLiteral("movie"), 3, QStringLiteral("Film C")));
        add(favourite(QStringLiteral("movie"), 4, QStringLiteral("Film D")));
        // Set up before the click, so that the line written by the removal is captured.
        testsupport::LogCapture log;
        Window window(m_db.get());
        window.view->refresh();
        ResultChip *chip = firstChip(window.view->moviesColumn()); // "Film D"
        QVERIFY(chip);
        // Turns null when the chip is destroyed, which a plain pointer could not show.
        QPointer<ResultChip> guard(chip);
        // Aimed at the middle of the cross, since a click elsewhere on the chip selects the row.
        // mouseClick() delivers press and release before it returns, so the checks below see the
        // state right after the handler.
        QTest::mouseClick(chip, Qt::LeftButton, {}, chip->deleteHitRect().center());
        // Removed at once, without a dialog; the chip is still alive while
        // its own release handling unwinds, and goes with the rebuild.
        QVERIFY(window.host->layers().isEmpty());
        QVERIFY(!m_db->isFavorite(QStringLiteral("movie"), 4));
        QVERIFY(guard);
        // Waiting here runs the event loop, which lets the rebuild take place and delete the old
        // chip.
        QTRY_VERIFY(!guard);
        QCOMPARE(titlesOf(window.view->moviesColumn()), QStringList{"Film C"});
        QCOMPARE(titlesOf(window.view->seriesColumn()), (QStringList{"Show B", "Show A"}));
        QVERIFY(log.contains(QStringLiteral("database"), logger::Severity::Info,
                             QStringLiteral("favorite removed name=\"Film D\"")));

        // The last favourite of all gone: the empty page.
        for (const QString &kind :
             {QStringLiteral("series"), QStringLiteral("series"), QStringLiteral("movie")}) {
            // Three favourites are left: Show B, Show A and Film C. The first chip is looked up
            // anew in each round, as the rebuild after a removal replaces the chips.
            ResultChip *next = firstChip(kind == QLatin1String("movie") ? window.view->moviesColumn()
                                                                        : window.view->seriesColumn());
            QVERIFY(next);
            QTest::mouseClick(next, Qt::LeftButton, {}, next->deleteHitRect().center());
            // Lets the rebuild finish. Without it the next round could find the chip of a row that
            // is already removed.
            QTest::qWait(10);
        }
        QTRY_COMPARE(window.view->stack()->currentIndex(), int(FavoritesView::EmptyPage));
    }

    // A click on the body of a chip, away from its cross, emits contentSelected with the whole row
    // as its argument.
    void clickSelectsTheRow()
    {
        add(favourite(QStringLiteral("live"), 9, QStringLiteral("Sports")));
        Window window(m_db.get());
        window.view->refresh();
        QSignalSpy selected(window.view, &FavoritesView::contentSelected);
        ResultChip *chip = firstChip(window.view->liveColumn());
        // This point lies outside the cross, so the click selects and does not remove.
        QTest::mouseClick(chip, Qt::LeftButton, {}, QPoint(80, 30));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).value<ContentRow>().id, 9);
    }

    void clearAllCancelledChangesNothing()
    {
        add(favourite(QStringLiteral("movie"), 1, QStringLiteral("One")));
        add(favourite(QStringLiteral("movie"), 2, QStringLiteral("Two")));
        testsupport::LogCapture log;
        Window window(m_db.get());
        window.view->refresh();
        QString title;
        QString message;
        // Capturing by reference is sound because the step runs during click() below, while title
        // and message are still in scope.
        window.whenDialogShown([&](MessageDialog *dialog) {
            title = dialog->titleLabel()->text();
            message = dialog->messageLabel()->text();
            dialog->reject();
        });
        window.view->moviesColumn().clearButton->click();
        // Both texts carry the plural label of the column, "movies", not the kind "movie" stored
        // in the database.
        QCOMPARE(title, QStringLiteral("Clear movies?"));
        QCOMPARE(message,
                 QStringLiteral("This will remove all your saved movies favorites. This cannot be undone."));
        QCOMPARE(m_db->favoritesFor(QStringLiteral("movie")).size(), 2);
        QVERIFY(log.contains(QStringLiteral("favorites clear cancelled")));
    }

    // The rows to delete are fixed when the question is asked, not when it is answered. Films 1
    // and 2 are listed then, so the log counts two and film 8 survives.
    void clearAllRemovesExactlyTheListedRows()
    {
        add(favourite(QStringLiteral("movie"), 1, QStringLiteral("One")));
        add(favourite(QStringLiteral("movie"), 2, QStringLiteral("Two")));
        add(favourite(QStringLiteral("series"), 3, QStringLiteral("Kept series")));
        testsupport::LogCapture log;
        Window window(m_db.get());
        window.view->refresh();
        window.whenDialogShown([&](MessageDialog *dialog) {
            // Saved elsewhere while the question is open: not listed, so kept.
            QVERIFY(m_db->addFavorite(favourite(QStringLiteral("movie"), 8, QStringLiteral("Late"))));
            dialog->confirmButton()->click();
        });
        window.view->moviesColumn().clearButton->click();
        const QList<ContentRow> movies = m_db->favoritesFor(QStringLiteral("movie"));
        // Deleting by kind would have left none here.
        QCOMPARE(movies.size(), 1);
        QCOMPARE(movies.at(0).id, 8);
        QCOMPARE(m_db->favoritesFor(QStringLiteral("series")).size(), 1);
        QVERIFY(log.contains(QStringLiteral("database"), logger::Severity::Info,
                             QStringLiteral("favorites cleared type=\"movies\" count=2")));
        // No waiting is needed, unlike after the cross: the column is already rebuilt when click()
        // returns, and it now shows the film saved meanwhile.
        QCOMPARE(titlesOf(window.view->moviesColumn()), QStringList{"Late"});
    }

    // Checks that a long column is built in steps without losing, doubling or reordering a chip,
    // also when a second refresh interrupts the first.
    void manyFavouritesArriveInChunksAndInOrder()
    {
        // Saved in one go with growing added times: listed newest first.
        constexpr int kMany = 450;
        QList<ContentRow> rows;
        for (int i = 1; i <= kMany; ++i)
            rows << favourite(QStringLiteral("movie"), i, QStringLiteral("Film %1").arg(i));
        for (const ContentRow &row : rows)
            QVERIFY(m_db->addFavorite(row));
        // The expected order is read back from the database and not computed, since these saves
        // have no pause between them as add() has.
        QStringList expected;
        for (const ContentRow &row : m_db->favoritesFor(QStringLiteral("movie")))
            expected << row.name;
        QCOMPARE(expected.size(), kMany);
        // A short column next to the long one: it has to be complete after the first pass and stay
        // so.
        add(favourite(QStringLiteral("series"), 1, QStringLiteral("Only show")));

        Window window(m_db.get());
        window.view->refresh();
        // The top is there at once, the rest follows over later passes.
        QCOMPARE(window.view->moviesColumn().countLabel->text(), QStringLiteral("450 favorites"));
        // refresh() places a first share before it returns, at least one chip and at most
        // kMaxChipsPerPass. Whatever its size, it must be the beginning of the expected list.
        const int first = int(titlesOf(window.view->moviesColumn()).size());
        QVERIFY(first >= 1);
        QVERIFY(first <= FavoritesView::kMaxChipsPerPass);
        QVERIFY(window.view->pendingChips() > 0);
        QCOMPARE(titlesOf(window.view->seriesColumn()), QStringList{"Only show"});
        QCOMPARE(titlesOf(window.view->moviesColumn()), expected.mid(0, first));

        // A refresh while the fill runs starts over; the older fill stops.
        QCoreApplication::processEvents();
        // If the older fill went on beside the new one, chips would appear twice or out of place,
        // and the comparisons below would fail.
        window.view->refresh();
        QTRY_VERIFY(!window.view->isFilling());
        // Only the first screens are placed until the column is scrolled.
        QVERIFY(window.view->pendingChips() > 0);
        QStringList shown = titlesOf(window.view->moviesColumn());
        QVERIFY(shown.size() < kMany);
        QCOMPARE(shown, expected.mid(0, shown.size()));
        scrollToEnd(window.view->moviesColumn(), *window.view);
        QCOMPARE(window.view->pendingChips(), 0);
        QCOMPARE(titlesOf(window.view->moviesColumn()), expected);
        QCOMPARE(titlesOf(window.view->seriesColumn()), QStringList{"Only show"});

        // Removed while listed: the refresh lists the rest, in order.
        QVERIFY(m_db->removeFavorite(QStringLiteral("movie"), 1));
        // The refresh starts again with the first screens, so the column has to be scrolled down
        // once more. Film 1 was saved first and sat at the far end, where a partly filled column
        // would not show whether it is gone.
        window.view->refresh();
        scrollToEnd(window.view->moviesColumn(), *window.view);
        // Compares whole strings, so "Film 10" and "Film 100" stay in the list.
        expected.removeAll(QStringLiteral("Film 1"));
        QCOMPARE(titlesOf(window.view->moviesColumn()), expected);
    }

    // The API mode decides what the live column is called, both in its heading and in the question
    // before clearing.
    void channelsOrLiveChannels()
    {
        add(favourite(QStringLiteral("live"), 4, QStringLiteral("News")));
        Window window(m_db.get());
        window.view->refresh();
        QCOMPARE(window.view->clearLabelForType(QStringLiteral("live")), QStringLiteral("live channels"));
        QCOMPARE(window.view->liveColumn().title->text(), QStringLiteral("LIVE"));
        // The heading changes at once, without another refresh.
        window.view->setApiMode(false);
        QCOMPARE(window.view->liveColumn().title->text(), QStringLiteral("CHANNELS"));
        QString title;
        window.whenDialogShown([&](MessageDialog *dialog) {
            title = dialog->titleLabel()->text();
            dialog->reject();
        });
        window.view->liveColumn().clearButton->click();
        QCOMPARE(title, QStringLiteral("Clear channels?"));
        QCOMPARE(window.view->clearLabelForType(QStringLiteral("series")), QStringLiteral("series"));
        QCOMPARE(window.view->clearLabelForType(QStringLiteral("movie")), QStringLiteral("movies"));
        // A type the view has no label for comes back unchanged.
        QCOMPARE(window.view->clearLabelForType(QStringLiteral("radio")), QStringLiteral("radio"));

        // Nothing listed: no question at all.
        QVERIFY(m_db->clearFavorites());
        window.view->clearAll(QStringLiteral("movie"), QStringLiteral("movies"));
        QVERIFY(window.host->layers().isEmpty());
    }
};

// The application object has to exist before any widget is made. qExec() returns the number of
// failed tests, so the exit code is zero when all pass.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tst_FavoritesView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_favoritesview.moc"
