/*
 * Drives LivePane against a database that the test fills itself, and checks the rows, item roles,
 * timers, search text and now/next strip that come out. A render puts the first rows in the list
 * at once; a SearchWorker found as a child of the pane reads the rest and answers by signal, and a
 * chunk timer then appends what is missing. The tests therefore mix immediate comparisons, which
 * pin down what must happen synchronously, with waits for what needs the event loop. Data goes
 * into the database before the render that should show it, and the database object is declared
 * ahead of the pane, so it outlives the pane that holds a pointer to it.
 */
#include "LiveTestDb.h"
#include "LiveTestUtil.h"

#include "imagecache/Service.h"
#include "kit/layers/PopupMenuBase.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/WindowWait.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/browse/SearchWorker.h"
#include "ui/pages/live/EpgNowNextStrip.h"
#include "ui/pages/live/LiveChannelRole.h"
#include "ui/pages/live/LivePane.h"

#include <QBuffer>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace xui;
using namespace xui::LiveChannelRole;
using livetest::LiveDb;

namespace {

// Reads the ids from the list items in display order, so the result covers the rows appended so
// far and not the whole category.
QList<int> streamIds(const LivePane &pane)
{
    QList<int> ids;
    for (int i = 0; i < pane.channelList()->count(); ++i)
        ids << pane.channelList()->item(i)->data(StreamIdRole).toInt();
    return ids;
}

// The cast is unchecked: it holds as long as the pane's search field really is a QLineEdit.
QLineEdit *search(LivePane &pane)
{
    return static_cast<QLineEdit *>(pane.searchField());
}

// The entries of the channel menu a right click on the row opens.
QStringList menuEntries(LivePane &pane, int row)
{
    // visualItemRect gives viewport coordinates, and its centre is passed on as the menu position.
    // The signal is emitted directly, so no mouse event is needed.
    const QRect rect = pane.channelList()->visualItemRect(pane.channelList()->item(row));
    emit pane.channelList()->customContextMenuRequested(rect.center());
    const auto menus = pane.channelList()->findChildren<InlinePopupMenu *>(QStringLiteral("LiveChannelMenu"));
    QStringList entries;
    // No menu gives an empty list, so a caller that expects an entry fails on its own comparison
    // and not on a missing menu here.
    if (menus.isEmpty())
        return entries;
    // Child lists are in order of creation, so the last menu is the one just opened even if an
    // earlier one still exists. The texts are copied before the menu is closed.
    for (const MenuItemButton *button : menus.last()->findChildren<MenuItemButton *>())
        entries << button->text();
    menus.last()->close();
    // Deferred deletions wait for the event loop, which does not run here. Flushing them by type
    // lets a menu that deletes itself after closing go away before the next call looks for menus.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return entries;
}

// Encodes a 32 by 32 image of one colour in memory, which gives the test server a real PNG to hand
// out.
QByteArray pngBytes(const QColor &color)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format has to be named, because a buffer has no file name from which it could be
    // derived.
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Qt Test runs the private slots as test functions, except that a slot ending in _data supplies
// the rows for the function of the same name. No state is kept between tests: each builds its own
// database and pane.
class tst_LivePane : public QObject
{
    Q_OBJECT

private slots:
    // 120 rows: 50 at once, then 30, 30 and 10 per tick, then the timer stops.
    void categoryFillsInChunks()
    {
        LiveDb data;
        const int cat = data.addCategory(10, QStringLiteral("News"));
        QVERIFY(data.addChannels(10, 1, 120));
        LivePane pane(data.db.get());
        pane.renderCategory(data.category(cat));
        QCOMPARE(pane.channelList()->count(), 50);
        // The rest of the category is read by the worker on its own
        // connection; the list takes it in when the answer arrives.
        QVERIFY(!pane.chunkTimer()->isActive());
        auto *worker = pane.findChild<SearchWorker *>();
        QVERIFY(worker);
        // A spy records only what is emitted after it is made, so it has to exist before the event
        // loop is allowed to run.
        QSignalSpy rest(worker, &SearchWorker::categoryRead);
        QVERIFY(rest.wait(10000));
        const auto outcome = rest.first().first().value<CategoryRowsOutcome>();
        QVERIFY(outcome.ok);
        // The answer holds the whole category, including the 50 rows already shown. The pane has
        // to continue after those: the first tick must lead to 80 rows, with no repeats.
        QCOMPARE(outcome.rows.size(), 120);
        QVERIFY(pane.chunkTimer()->isActive());
        // The answer by itself appends nothing; it starts the timer, and the ticks do the
        // appending.
        QCOMPARE(pane.channelList()->count(), 50);
        QCOMPARE(pane.chunkTimer()->interval(), 16);
        // From here the test issues the ticks itself, so the count can be compared after each one.
        livetest::hold(pane.chunkTimer());
        for (int expected : {80, 110, 120}) {
            QVERIFY(livetest::tick(pane.chunkTimer()));
            QCOMPARE(pane.channelList()->count(), expected);
        }
        QVERIFY(!pane.chunkTimer()->isActive());
        QCOMPARE(streamIds(pane).first(), 1);
        QCOMPARE(streamIds(pane).last(), 120);
        QCOMPARE(pane.searchPlaceholder(), QStringLiteral("Search in 120 live channels"));
    }

    // A category chosen while the worker still reads the one before: the
    // older answer is dropped, the list holds the newer category alone.
    void anOlderCategoryAnswerIsDropped()
    {
        LiveDb data;
        const int news = data.addCategory(10, QStringLiteral("News"));
        const int sport = data.addCategory(20, QStringLiteral("Sport"));
        QVERIFY(data.addChannels(10, 1, 300));
        // The two id ranges do not overlap (1 to 300 and 1001 to 1120), so a row from the wrong
        // category shows up by its id.
        QVERIFY(data.addChannels(20, 1001, 120));
        LivePane pane(data.db.get());
        pane.renderCategory(data.category(news));
        auto *worker = pane.findChild<SearchWorker *>();
        QVERIFY(worker);
        QSignalSpy answers(worker, &SearchWorker::categoryRead);
        // No event loop has run since the first render, so the answer for the first category is
        // still outstanding when the second one is chosen.
        pane.renderCategory(data.category(sport));
        QCOMPARE(streamIds(pane).first(), 1001);
        // Both reads are answered, the outdated one too. Dropping it is the pane's work, which is
        // why two signals are expected but the rows of one category.
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, 10000);
        QTRY_COMPARE(pane.channelList()->count(), 120);
        const QList<int> ids = streamIds(pane);
        QCOMPARE(ids.first(), 1001);
        QCOMPARE(ids.last(), 1120);
        // A set removes duplicates, so 120 distinct ids in 120 rows means that no row was appended
        // twice.
        QCOMPARE(QSet<int>(ids.begin(), ids.end()).size(), 120);
        // At 16 ms per tick this leaves room for about three more, enough for a wrongly running
        // timer to add rows.
        QTest::qWait(50);
        QCOMPARE(pane.channelList()->count(), 120);
    }

    // Revealing a row that is known but not yet appended fills the list just far enough: from 50
    // rows to 95 in one step, with the other 25 left to the timer.
    void revealFlushesUpToTheChannel()
    {
        LiveDb data;
        const int cat = data.addCategory(10, QStringLiteral("News"));
        QVERIFY(data.addChannels(10, 1, 120));
        LivePane pane(data.db.get());
        pane.resize(1200, 800);
        pane.show();
        pane.renderCategory(data.category(cat));
        QSignalSpy rest(pane.findChild<SearchWorker *>(), &SearchWorker::categoryRead);
        QVERIFY(rest.wait(10000));
        // Without this a tick could add 30 rows and blur the exact count compared below.
        livetest::hold(pane.chunkTimer());
        testsupport::LogCapture log;
        pane.revealChannel(95);
        QCOMPARE(pane.channelList()->count(), 95);
        QVERIFY(pane.chunkTimer()->isActive());
        QCOMPARE(pane.channelList()->currentItem()->data(StreamIdRole).toInt(), 95);
        QVERIFY(log.contains(QStringLiteral("reveal flush up to xtreamId=95")));
        QVERIFY(log.contains(QStringLiteral("channel revealed xtreamId=95")));

        // An id that is not in the category appends everything, selects nothing.
        pane.channelList()->setCurrentItem(nullptr);
        // An unknown id can be ruled out only once the remaining 25 rows are in, so the list goes
        // from 95 to 120 and the timer has no more work.
        pane.revealChannel(5000);
        QCOMPARE(pane.channelList()->count(), 120);
        QVERIFY(!pane.chunkTimer()->isActive());
        QVERIFY(!pane.channelList()->currentItem());
        // Zero and negative ids do nothing.
        pane.revealChannel(0);
        pane.revealChannel(-3);
        QVERIFY(!pane.channelList()->currentItem());
    }

    // 2500 channels: pages of 1000 as the list is scrolled to 85 %.
    void allChannelsPageAtEightyFivePercent()
    {
        LiveDb data;
        data.addCategory(10, QStringLiteral("A"));
        QVERIFY(data.addChannels(10, 1, 2500));
        LivePane pane(data.db.get());
        pane.resize(1200, 800);
        pane.show();
        // The scroll range depends on the laid-out size of the list, so the window has to be on
        // screen before the bar is used.
        QVERIFY(QTest::qWaitForWindowExposed(&pane, testsupport::kWindowWaitMs));
        pane.renderCategory(livetest::allChannels());
        QCOMPARE(pane.allTotal(), 2500);
        // All channels are paged differently from a category: the first page of 1000 is there when
        // the render returns.
        QCOMPARE(pane.channelList()->count(), 1000);
        QCOMPARE(pane.allLoaded(), 1000);
        QCOMPARE(pane.searchPlaceholder(), QStringLiteral("Search in 2500 live channels"));
        QScrollBar *bar = pane.channelList()->verticalScrollBar();
        // The maximum stays 0 until the items are laid out, and a share of 0 would test nothing.
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(int(bar->maximum() * 0.80));
        QCOMPARE(pane.channelList()->count(), 1000);
        // Rounding up keeps the value from falling just short of the threshold. With a maximum of
        // 999, 85 % is 849.15: cutting it to 849 would be 84.98 %, while 850 is 85.09 %.
        bar->setValue(int(std::ceil(bar->maximum() * 0.85)));
        // No event loop runs in between, so the next page has to be appended while the scroll
        // value is being set.
        QCOMPARE(pane.channelList()->count(), 2000);
        // Index 1000 is the first row of the second page. Id 1001 there shows that the pages join
        // without a gap or a repeat.
        QCOMPARE(streamIds(pane).at(1000), 1001);
        // The maximum is read anew because the second page has made the list longer. The last page
        // is short: 500 rows.
        bar->setValue(bar->maximum());
        QCOMPARE(pane.channelList()->count(), 2500);
        QCOMPARE(pane.allLoaded(), pane.allTotal());
        // The bar reports a change only when its value differs, so it goes to the top first.
        // Reaching the end again with everything loaded must not read another page.
        bar->setValue(0);
        bar->setValue(bar->maximum());
        QCOMPARE(pane.channelList()->count(), 2500);
    }

    // The filter of all channels searches the whole playlist, beyond the
    // pages already read; a category filter matches anywhere, any case.
    void filters()
    {
        LiveDb data;
        const int cat = data.addCategory(10, QStringLiteral("A"));
        QVERIFY(data.addChannels(10, 1, 1500));
        QVERIFY(data.db->insertLiveStreamsBatch({LiveDb::channel(9001, QStringLiteral("Zebra Sport"), 10)}));
        LivePane pane(data.db.get());
        pane.renderCategory(livetest::allChannels());
        QCOMPARE(pane.channelList()->count(), 1000);
        // The spaces around the word and its lower case must not matter: the text still has to
        // find "Zebra Sport".
        search(pane)->setText(QStringLiteral("  zebra "));
        // Found by the worker, on its own connection.
        QTRY_COMPARE(streamIds(pane), QList<int>{9001});
        QCOMPARE(pane.searchPlaceholder(), QStringLiteral("Search in 1501 live channels"));
        search(pane)->clear();
        // Clearing the field brings back the first page of 1000 at once, not all 1501 channels.
        QCOMPARE(pane.channelList()->count(), 1000);

        pane.renderCategory(data.category(cat));
        search(pane)->setText(QStringLiteral("EL 14"));
        // The rows known so far at once ("Channel 14" of the first 50), the
        // matches among the rest when the worker's read is in: "Channel
        // 140".."149", "Channel 1400".."1499".
        QCOMPARE(streamIds(pane), QList<int>{14});
        // 1 match for "Channel 14", 10 for 140 to 149 and 100 for 1400 to 1499 make 111.
        QTRY_COMPARE_WITH_TIMEOUT(pane.channelList()->count(), 111, 10000);
        QCOMPARE(streamIds(pane).at(1), 140);
        QCOMPARE(streamIds(pane).last(), 1499);
        // The number in the placeholder is the size of the category, 1500 channels and the zebra,
        // and not the number of matches.
        QCOMPARE(pane.searchPlaceholder(), QStringLiteral("Search in 1501 live channels"));
    }

    // A channel found by the filter of all channels is the channel of its
    // category: with a guide, its row shows the programme on air and its
    // menu offers the guide before it is ever played; one without a guide
    // offers none. A folded search (read from the copy of the names) and a
    // quoted one (the plain names, read by a statement) alike.
    void allChannelsFilterKeepsTheGuide_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("folded") << QStringLiteral("channel");
        QTest::newRow("quoted") << QStringLiteral("\"Channel\"");
    }

    // Runs once for each row of the data function and covers three cases: channel 1 has a
    // programme on air, channel 2 has no listing, and channel 3 has one that starts in a minute.
    void allChannelsFilterKeepsTheGuide()
    {
        QFETCH(QString, text);
        LiveDb data;
        data.addCategory(10, QStringLiteral("News"));
        QVERIFY(data.addChannels(10, 1, 3));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        QVERIFY(
            data.addProgrammes({{QStringLiteral("ch1"), now - 60, now + 3600, QStringLiteral("Bulletin"), {}},
                                {QStringLiteral("ch3"), now + 60, now + 3600, QStringLiteral("Later"), {}}}));
        LivePane pane(data.db.get());
        pane.resize(1200, 800);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane, testsupport::kWindowWaitMs));
        pane.renderCategory(livetest::allChannels());
        search(pane)->setText(text);
        // The parentheses keep the preprocessor from splitting the list at its commas; braces
        // alone do not protect a macro argument.
        QTRY_COMPARE_WITH_TIMEOUT(streamIds(pane), (QList<int>{1, 2, 3}), 10000);
        // The programme table is read separately from the matches, so the title may appear later
        // than the row and gets its own wait.
        QTRY_COMPARE_WITH_TIMEOUT(pane.channelList()->item(0)->data(ProgrammeTitleRole).toString(),
                                  QStringLiteral("Bulletin"), 10000);
        QVERIFY(pane.channelList()->item(1)->data(ProgrammeTitleRole).toString().isEmpty());
        const QString guide = QStringLiteral("Program guide");
        QVERIFY2(menuEntries(pane, 0).contains(guide),
                 qPrintable(menuEntries(pane, 0).join(QLatin1Char('|'))));
        QVERIFY(!menuEntries(pane, 1).contains(guide));
        // Only the next programme known: the guide still has something to show.
        QVERIFY(menuEntries(pane, 2).contains(guide));
    }

    // Many matches: the first 50 at once, the rest read one turn later and
    // appended by the chunk timer; a clear in between drops the rest.
    void allChannelsSearchInStages()
    {
        LiveDb data;
        data.addCategory(10, QStringLiteral("A"));
        QVERIFY(data.addChannels(10, 1, 300));
        LivePane pane(data.db.get());
        pane.renderCategory(livetest::allChannels());
        search(pane)->setText(QStringLiteral("channel"));
        // Every match is read by the worker; the list waits for its answer.
        QCOMPARE(pane.channelList()->count(), 0);
        auto *worker = pane.findChild<SearchWorker *>();
        QVERIFY(worker);
        QSignalSpy answers(worker, &SearchWorker::finished);
        QVERIFY(answers.wait(10000));
        const auto outcome = answers.first().first().value<SearchOutcome>();
        // The outcome carries all 300 matches in one answer; the stages are in how the pane places
        // them.
        QCOMPARE(outcome.live.size(), 300);
        QVERIFY(outcome.movies.isEmpty() && outcome.series.isEmpty());
        // Looked at straight after the answer, before the chunk timer has had time to complete the
        // list.
        QCOMPARE(pane.channelList()->count(), 50);
        QVERIFY(pane.chunkTimer()->isActive());
        QTRY_COMPARE(pane.channelList()->count(), 300);
        QCOMPARE(streamIds(pane).last(), 300);

        // A newer text drops the older answer; a clear drops both.
        answers.clear();
        search(pane)->setText(QStringLiteral("channel 1"));
        // The two texts follow each other without an event loop turn, so the first search is
        // outdated before its answer can be handled.
        search(pane)->setText(QStringLiteral("channe"));
        QTRY_COMPARE(pane.channelList()->count(), 300);
        QTest::qWait(50);
        const QList<int> ids = streamIds(pane);
        // Distinct ids in a list of 300 show that the 111 rows of the older search (1, 10 to 19
        // and 100 to 199) were not mixed in.
        QCOMPARE(QSet<int>(ids.begin(), ids.end()).size(), 300); // "channel 1" matches 111
        answers.clear();
        search(pane)->setText(QStringLiteral("chann"));
        // The search is already under way, so its answer still arrives after the clear. The pane
        // has to ignore it and leave both the list and the timer alone.
        pane.clearList();
        QVERIFY(answers.wait(10000));
        QTest::qWait(50);
        QCOMPARE(pane.channelList()->count(), 0);
        QVERIFY(!pane.chunkTimer()->isActive());
    }

    // The table of every channel's programme on air is read by the worker on
    // its own connection, after the first rows; the rows placed before and
    // after its answer all show their programme.
    void onAirTableReadOffTheWindowThread()
    {
        LiveDb data;
        const int cat = data.addCategory(10, QStringLiteral("News"));
        QVERIFY(data.addChannels(10, 1, 200));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        QList<livetest::Programme> programmes;
        // Each channel gets a title with its own number, so a row that shows the programme of a
        // neighbour fails the comparison at the end.
        for (int i = 1; i <= 200; ++i)
            programmes << livetest::Programme{
                QStringLiteral("ch%1").arg(i), now - 600, now + 3600, QStringLiteral("Show %1").arg(i), {}};
        QVERIFY(data.addProgrammes(programmes));
        LivePane pane(data.db.get());
        pane.renderCategory(data.category(cat));
        QCOMPARE(pane.channelList()->count(), 50);
        // The worker is waited for and not assumed to exist as soon as the first rows are there.
        QTRY_VERIFY(pane.findChild<SearchWorker *>());
        QSignalSpy answered(pane.findChild<SearchWorker *>(), &SearchWorker::onAirRead);
        QVERIFY(answered.wait(10000));
        const auto outcome = answered.first().first().value<OnAirOutcome>();
        QVERIFY(outcome.ok);
        QCOMPARE(outcome.programmes.size(), 200);
        QTRY_COMPARE(pane.channelList()->count(), 200);
        // Rows 0 to 49 were placed by the render and the others by later chunks, so the loop
        // checks both ways a row can get its programme.
        for (int row = 0; row < 200; ++row)
            QCOMPARE(pane.channelList()->item(row)->data(ProgrammeTitleRole).toString(),
                     QStringLiteral("Show %1").arg(row + 1));
    }

    // Here the wanted row is not even known to the pane yet, so the request has to be kept until
    // the category has been read.
    void revealBeforeTheRestArrived()
    {
        LiveDb data;
        const int cat = data.addCategory(10, QStringLiteral("News"));
        QVERIFY(data.addChannels(10, 1, 200));
        LivePane pane(data.db.get());
        pane.renderCategory(data.category(cat));
        QCOMPARE(pane.channelList()->count(), 50);
        testsupport::LogCapture log;
        pane.revealChannel(120);
        // Revealed when the worker's read of the category is in.
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("channel revealed xtreamId=120")), 10000);
        // At least 120 and not exactly: the chunk timer is left running in this test and may
        // already have added rows behind the revealed one.
        QVERIFY(pane.channelList()->count() >= 120);
        QCOMPARE(pane.channelList()->currentItem()->data(StreamIdRole).toInt(), 120);
        // The deferred read of this render has nothing left to do.
        QTest::qWait(50);
        QVERIFY(pane.channelList()->count() >= 120);
        QCOMPARE(streamIds(pane).at(119), 120);
    }

    // An empty category has no number to show, so the placeholder falls back to a text without
    // one. The empty state disables the search and hides the player column, and enabling the list
    // undoes both.
    void placeholderWithoutChannels()
    {
        LiveDb data;
        const int cat = data.addCategory(10, QStringLiteral("Empty"));
        LivePane pane(data.db.get());
        pane.renderCategory(data.category(cat));
        QCOMPARE(pane.searchPlaceholder(), QStringLiteral("Search live channels"));
        pane.showEmptyState();
        QVERIFY(!pane.searchField()->isEnabled());
        // The pane is never shown in this test, so isVisible would be false in any case; isHidden
        // tells whether the column itself was hidden.
        QVERIFY(pane.playerColumn()->isHidden());
        pane.setListEnabled(true);
        QVERIFY(pane.searchField()->isEnabled());
        QVERIFY(!pane.playerColumn()->isHidden());
    }

    // Two rows side by side: the first has every property the roles describe except a logo, the
    // second none, so each flag is seen both set and unset.
    void rolesOfARow()
    {
        LiveDb data;
        const int cat = data.addCategory(10, QStringLiteral("A"));
        storage::LiveStreamRow direct = LiveDb::channel(1, QStringLiteral("Direct"), 10, QStringLiteral("d"));
        direct.directSource = QStringLiteral("http://127.0.0.1/x.ts");
        storage::LiveStreamRow blank = LiveDb::channel(2, QStringLiteral("Blank"), 10);
        // A source made of spaces counts as no source, which the second row's role confirms below.
        blank.directSource = QStringLiteral("   ");
        QVERIFY(data.db->insertLiveStreamsBatch({direct, blank}));
        // The favourite is stored from a row read back from the database, the first one of the
        // category, which is "Direct".
        QVERIFY(data.db->addFavorite(
            data.db->contentFor(cat, QStringLiteral("live"), storage::ContentSort(0), 0, -1).first()));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        QVERIFY(data.addProgrammes(
            {{QStringLiteral("d"), now - 600, now + 600, QStringLiteral("Live show"), {}}}));
        LivePane pane(data.db.get());
        pane.renderCategory(data.category(cat));
        QListWidgetItem *first = pane.channelList()->item(0);
        QCOMPARE(first->text(), QStringLiteral("Direct"));
        QCOMPARE(first->data(StreamIdRole).toInt(), 1);
        QCOMPARE(first->data(EpgChannelIdRole).toString(), QStringLiteral("d"));
        QVERIFY(first->data(FavoriteRole).toBool());
        QVERIFY(first->data(DirectSourceRole).toBool());
        QVERIFY(first->data(HasProgrammeRole).toBool());
        QCOMPARE(first->data(ProgrammeTitleRole).toString(), QStringLiteral("Live show"));
        QCOMPARE(first->data(ProgrammeStopRole).toLongLong(), now + 600);
        QListWidgetItem *second = pane.channelList()->item(1);
        QVERIFY(!second->data(FavoriteRole).toBool());
        QVERIFY(!second->data(DirectSourceRole).toBool());
        QVERIFY(!second->data(HasProgrammeRole).toBool());
        // The roles are left unset and not filled with an empty value, hence the check on the
        // variant and not on its text.
        QVERIFY(!second->data(ProgrammeTitleRole).isValid());
        QVERIFY(!second->data(LogoRole).isValid());
    }

    // An empty title gives no programme; the tick re-reads only when a shown
    // programme ended; turning the lines off clears them and stops the tick.
    void programmeLinesAndTick()
    {
        LiveDb data;
        const int cat = data.addCategory(10, QStringLiteral("A"));
        QVERIFY(data.addChannels(10, 1, 3));
        // A fixed base makes the programme boundaries exact and independent of the time of the
        // run.
        const qint64 base = 1'900'000'000;
        // First ends in the very second in which Second starts. The second channel has a listing
        // that covers the base time but has no title, and the third has one without a stop.
        QVERIFY(data.addProgrammes({
            {QStringLiteral("ch1"), base - 100, base + 100, QStringLiteral("First"), {}},
            {QStringLiteral("ch1"), base + 100, base + 500, QStringLiteral("Second"), {}},
            {QStringLiteral("ch2"), base - 100, base + 1000, QString(), {}},
            {QStringLiteral("ch3"), base - 100, std::nullopt, QStringLiteral("Open"), {}},
        }));
        qint64 now = base;
        LivePane pane(data.db.get());
        // The clock reads the local variable by reference, so assigning to it moves the time. It
        // has to be set before the render, which already picks the programmes on air.
        pane.setClockForTesting([&now] { return now; });
        pane.renderCategory(data.category(cat));
        QVERIFY(pane.progressTimer()->isActive());
        QCOMPARE(pane.progressTimer()->interval(), 60000);
        auto title = [&](int row) {
            return pane.channelList()->item(row)->data(ProgrammeTitleRole).toString();
        };
        QCOMPARE(title(0), QStringLiteral("First"));
        QVERIFY(!pane.channelList()->item(1)->data(HasProgrammeRole).toBool());
        QCOMPARE(title(2), QStringLiteral("Open"));
        // A programme without a stop is shown, with 0 as its stop time.
        QCOMPARE(pane.channelList()->item(2)->data(ProgrammeStopRole).toLongLong(), 0);

        // A tick before any shown programme ended changes nothing.
        livetest::hold(pane.progressTimer());
        // First runs until base + 100, so at base + 50 there is nothing to replace.
        now = base + 50;
        livetest::tick(pane.progressTimer());
        QCOMPARE(title(0), QStringLiteral("First"));
        // After its stop the next tick has the worker read the guide again
        // (a large guide takes a few hundred milliseconds): the rows keep
        // what they show until its answer is in.
        now = base + 150;
        livetest::tick(pane.progressTimer());
        QCOMPARE(title(0), QStringLiteral("First"));
        auto *worker = pane.findChild<SearchWorker *>();
        QVERIFY(worker);
        // The spy is made after the tick but before the event loop runs again, in time for the
        // worker's answer.
        QSignalSpy answered(worker, &SearchWorker::onAirRead);
        QVERIFY(answered.wait(10000));
        QTRY_COMPARE(title(0), QStringLiteral("Second"));
        QCOMPARE(title(2), QStringLiteral("Open"));

        pane.setShowEpgOnCards(false);
        QVERIFY(!pane.progressTimer()->isActive());
        for (int row = 0; row < 3; ++row) {
            QVERIFY(!pane.channelList()->item(row)->data(HasProgrammeRole).toBool());
            QCOMPARE(title(row), QString());
        }
        pane.setShowEpgOnCards(true);
        QVERIFY(pane.progressTimer()->isActive());
        // Turning the lines on again has to bring the programme back without a new render; at base
        // + 150 that is Second.
        QTRY_COMPARE(title(0), QStringLiteral("Second"));
    }

    // Overlapping listings: rows and strip agree on the latest start.
    void programmeOnAirIsTheLatestStart()
    {
        LiveDb data;
        const int cat = data.addCategory(10, QStringLiteral("A"));
        // With 60 channels, channel 1 is among the first 50 rows and channel 55 among those
        // appended later, so the same choice is checked on both paths.
        QVERIFY(data.addChannels(10, 1, 60));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Both programmes cover the current time; Short wins because it began 600 seconds ago and
        // Long 7200.
        QVERIFY(data.addProgrammes(
            {{QStringLiteral("ch1"), now - 7200, now + 7200, QStringLiteral("Long"), {}},
             {QStringLiteral("ch1"), now - 600, now + 600, QStringLiteral("Short"), {}},
             {QStringLiteral("ch55"), now - 7200, now + 7200, QStringLiteral("Long"), {}},
             {QStringLiteral("ch55"), now - 600, now + 600, QStringLiteral("Short"), {}}}));
        LivePane pane(data.db.get());
        pane.renderCategory(data.category(cat));
        QTRY_COMPARE(pane.channelList()->count(), 60);
        QCOMPARE(pane.channelList()->item(0)->data(ProgrammeTitleRole).toString(), QStringLiteral("Short"));
        QCOMPARE(pane.channelList()->item(54)->data(ProgrammeTitleRole).toString(), QStringLiteral("Short"));
        pane.refreshLiveEpg();
        QCOMPARE(pane.channelList()->item(0)->data(ProgrammeTitleRole).toString(), QStringLiteral("Short"));
        // Activating the row binds the channel, which fills the strip.
        emit pane.channelList()->itemActivated(pane.channelList()->item(0));
        QCOMPARE(pane.nowNextStrip()->current().title, QStringLiteral("Short"));
    }

    // Clearing the list forgets the logos it waits for: a late logo then
    // touches nothing (the sanitizer build checks the freed items).
    void lateLogoAfterClearList()
    {
        LiveDb data;
        const int cat = data.addCategory(10, QStringLiteral("A"));
        QVERIFY(data.db->insertLiveStreamsBatch({LiveDb::channel(
            1, QStringLiteral("One"), 10, {}, QStringLiteral("http://127.0.0.1:9/one.png"))}));
        LivePane pane(data.db.get());
        pane.renderCategory(data.category(cat));
        // The pane counts the URL as awaited from the render on. Clearing the list has to bring
        // this back to 0.
        QCOMPARE(pane.pendingIconUrlCount(), 1);
        pane.clearList();
        QCOMPARE(pane.channelList()->count(), 0);
        QCOMPARE(pane.pendingIconUrlCount(), 0);
        QImage logo(8, 8, QImage::Format_ARGB32);
        logo.fill(Qt::red);
        // The test plays the part of the image cache by emitting its signal for the URL of a row
        // that is gone.
        emit imagecache::Service::instance()->imageReady(QStringLiteral("http://127.0.0.1:9/one.png"), logo,
                                                         imagecache::Kind::Icon);
        QCOMPARE(pane.channelList()->count(), 0);
    }

    // Two rows with one logo URL both get it from one download; a row without
    // a URL starts none.
    void logosFromTheImageCache()
    {
        // The server counts its requests, which is how the single download is proved below.
        testsupport::HttpServer server;
        server.route(QStringLiteral("/shared.png"),
                     testsupport::HttpResponse::ok(pngBytes(Qt::green), "image/png"));
        LiveDb data;
        const int cat = data.addCategory(10, QStringLiteral("A"));
        const QString url = server.url(QStringLiteral("/shared.png")).toString();
        QVERIFY(data.db->insertLiveStreamsBatch({LiveDb::channel(1, QStringLiteral("One"), 10, {}, url),
                                                 LiveDb::channel(2, QStringLiteral("Two"), 10, {}, url),
                                                 LiveDb::channel(3, QStringLiteral("Three"), 10)}));
        LivePane pane(data.db.get());
        pane.renderCategory(data.category(cat));
        QTRY_VERIFY_WITH_TIMEOUT(pane.channelList()->item(0)->data(LogoRole).isValid(), 10000);
        // No wait is needed here: the one answer serves every row with that URL, so the second row
        // has its logo as soon as the first does.
        QVERIFY(pane.channelList()->item(1)->data(LogoRole).isValid());
        QVERIFY(!pane.channelList()->item(2)->data(LogoRole).isValid());
        QCOMPARE(server.requestCount(QStringLiteral("/shared.png")), 1);
        // The URL is taken off the waiting list once its logo has arrived.
        QCOMPARE(pane.pendingIconUrlCount(), 0);
    }

    // Activation has two steps: the channel is bound and logged at once, while contentSelected
    // follows when the event loop runs. Code that listens to the signal therefore finds the row
    // already bound.
    void activationBindsAndEmitsNextTurn()
    {
        LiveDb data;
        const int cat = data.addCategory(10, QStringLiteral("News"));
        QVERIFY(data.addChannels(10, 1, 3));
        LivePane pane(data.db.get());
        pane.renderCategory(data.category(cat));
        QSignalSpy spy(&pane, &LivePane::contentSelected);
        testsupport::LogCapture log;
        emit pane.channelList()->itemActivated(pane.channelList()->item(1));
        // Nothing has been emitted yet although the handler for the activation has returned.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(pane.boundRow().id, 2);
        QVERIFY(log.contains(QStringLiteral("channel opened name=\"Channel 2\"")));
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<storage::ContentRow>().id, 2);
    }

    // A re-render (after a sync, a tab switch) keeps the channel that plays
    // bound: title, favourite button, now/next.
    void browseClearKeepsTheBoundChannel()
    {
        LiveDb data;
        const int cat = data.addCategory(10, QStringLiteral("News"));
        QVERIFY(data.addChannels(10, 1, 3));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // The second programme starts when the first one stops, so one is current and the other
        // next.
        QVERIFY(data.addProgrammes(
            {{QStringLiteral("ch2"), now - 60, now + 600, QStringLiteral("Now on 2"), {}},
             {QStringLiteral("ch2"), now + 600, now + 1200, QStringLiteral("Later"), {}}}));
        LivePane pane(data.db.get());
        pane.renderCategory(data.category(cat));
        emit pane.channelList()->itemActivated(pane.channelList()->item(1));
        QVERIFY(pane.nowNextStrip()->current().valid);
        testsupport::LogCapture log;
        // Both this call and the clearList below empty the list, and neither may touch the bound
        // channel.
        pane.clearBrowseState();
        QCOMPARE(pane.channelList()->count(), 0);
        QVERIFY(log.contains(QStringLiteral("browse cleared keeping now-playing name=\"Channel 2\"")));
        pane.clearList();
        pane.renderCategory(data.category(cat));
        QCOMPARE(pane.boundRow().id, 2);
        QVERIFY(pane.nowNextStrip()->current().valid);
        QCOMPARE(pane.nowNextStrip()->next().title, QStringLiteral("Later"));
        // Unlike the two clears, a reset also lets go of the channel. An unbound row is recognised
        // by a num of 0, and the strip has no current programme.
        pane.reset();
        QCOMPARE(pane.boundRow().num, 0);
        QVERIFY(!pane.nowNextStrip()->current().valid);
    }

    void favoritesRefresh()
    {
        LiveDb data;
        const int cat = data.addCategory(10, QStringLiteral("News"));
        QVERIFY(data.addChannels(10, 1, 2));
        LivePane pane(data.db.get());
        pane.renderCategory(data.category(cat));
        QVERIFY(!pane.channelList()->item(0)->data(FavoriteRole).toBool());
        // The favourite is written straight to the database, past the pane, so the existing row
        // has to get its flag from the refresh.
        QVERIFY(data.db->addFavorite(pane.appendedRows().first()));
        pane.refreshFavorites();
        QVERIFY(pane.channelList()->item(0)->data(FavoriteRole).toBool());
        QVERIFY(!pane.channelList()->item(1)->data(FavoriteRole).toBool());
    }

    // The delegate remembers which row is held down, and -1 stands for none.
    void pressedRowFeedback()
    {
        LiveDb data;
        const int cat = data.addCategory(10, QStringLiteral("News"));
        QVERIFY(data.addChannels(10, 1, 3));
        LivePane pane(data.db.get());
        pane.resize(1000, 700);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane, testsupport::kWindowWaitMs));
        pane.renderCategory(data.category(cat));
        QWidget *viewport = pane.channelList()->viewport();
        // The position is in viewport coordinates, which is why the mouse events go to the
        // viewport and not to the list widget.
        const QPoint second = pane.channelList()->visualItemRect(pane.channelList()->item(1)).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, second);
        QCOMPARE(pane.channelDelegate()->pressedRow(), 1);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, second);
        QCOMPARE(pane.channelDelegate()->pressedRow(), -1);
    }
};

// Provides main with a QApplication, which the widgets need. The moc output is included after it
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(tst_LivePane)
#include "tst_livepane.moc"
