// The detail page over a real session: opening and revealing against the
// Xtream stand-in, static and request errors, the close request, the pill,
// watch progress in the playlist database and a movie that plays in libVLC.
#include "DetailPageFixture.h"
#include "imagecache/Service.h"
#include "kit/layers/LayerHost.h"
#include "kit/layers/MessageDialog.h"
#include "kit/layers/Toast.h"
#include "kit/widgets/Badge.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/FavoriteButton.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "support/LogCapture.h"
#include "support/TestMedia.h"
#include "support/WindowWait.h"
#include "ui/dialogs/SceneCell.h"
#include "ui/dialogs/ScenePreviewDialog.h"
#include "ui/pages/detail/DetailContentPanel.h"
#include "ui/pages/detail/DetailEpisodeCard.h"
#include "ui/pages/detail/DetailMovieInfoPanel.h"
#include "ui/pages/detail/DetailMoviePanel.h"
#include "ui/pages/detail/DetailSeriesPanel.h"
#include "ui/pages/detail/DetailTexts.h"
#include "ui/settings/PlaybackPreferences.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using namespace xui;
using detailtest::PageFixture;

namespace {

// Reads the genre out of the info panel's badge, so it tells when the provider's answer has been
// put into the widgets, whatever page the stack shows. The two can differ: revealTiming needs this
// to be true while the loading page is still current.
bool movieRendered(DetailPage *page)
{
    return page->contentPanel()->moviePanel()->infoPanel()->genreBadge()->toolTip() ==
           detail::plainToolTip(QStringLiteral("Drama"));
}

bool showsContent(DetailPage *page)
{
    return page->stack()->currentWidget() == page->contentPage();
}

// Counts the events a filter function picks, per key it returns (0: not counted).
struct EventWatch : QObject
{
    // Pass a filter that returns a non-zero key for each event to count. The watch works from
    // construction until it is destroyed, when Qt drops the filter by itself.
    explicit EventWatch(std::function<int(QObject *, QEvent *)> pick)
        : m_pick(std::move(pick))
    {
        // A filter on the application object sees the events of objects created later too, so
        // cards that do not exist yet need no registration of their own.
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *object, QEvent *event) override
    {
        // Zero doubles as "not counted", so a key must never be 0. A key seen for the first time
        // starts from a default count of 0 and becomes 1.
        if (const int key = m_pick(object, event))
            ++counts[key];
        // Returning false passes the event on to its receiver; returning true would swallow the
        // paints being counted and change what is measured.
        return false;
    }
    QHash<int, int> counts;

private:
    std::function<int(QObject *, QEvent *)> m_pick;
};

// Returns once every layout and repaint asked for so far has been handled.
// Widgets post their layout requests, and their repaints at the lowest
// priority; a marker posted after them at that priority is handled after
// them. A second round covers what the first round's layouts ask for in turn.
bool handlePendingLayoutAndPaint()
{
    // Lives on the stack of one round. Should the wait time out, destroying the marker also
    // removes its event from the queue, so nothing is delivered to a dead object.
    struct Marker : QObject
    {
        bool reached = false;
        bool event(QEvent *event) override
        {
            if (event->type() != QEvent::User)
                return QObject::event(event);
            reached = true;
            return true;
        }
    };
    for (int round = 0; round < 2; ++round) {
        Marker marker;
        // The queue takes ownership of a posted event, so it has to come from the heap. Events of
        // equal priority keep their posting order, which puts this one behind the repaints already
        // waiting.
        QCoreApplication::postEvent(&marker, new QEvent(QEvent::User), Qt::LowEventPriority);
        if (!QTest::qWaitFor([&] { return marker.reached; }, 30000))
            return false;
    }
    return true;
}

} // namespace

// Each test builds its own page, so they can run in any order. The usual path is to open a row,
// set the fake clock, let the event loop deliver the real HTTP answer and then look at the page's
// stack. Answers take real time, while the page's reveal delays are measured on the fake clock, so
// the exact moments can be checked without sleeping.
class tst_DetailPage : public QObject
{
    Q_OBJECT

private slots:
    // With a cover at hand, or none to wait for, an answer at 100 is held back until 500 after the
    // open, and one at 800 is past that mark and shows immediately. A cover that stays pending
    // holds the page for 900 after the answer: 100 + 900 = 1000 and 700 + 900 = 1600.
    void revealTiming_data()
    {
        QTest::addColumn<QString>("cover"); // "cached", "never", "failed", "none"
        QTest::addColumn<qint64>("answerAt");
        QTest::addColumn<qint64>("revealAt"); // -1: at once when the answer is rendered
        QTest::newRow("cached cover, answer at 100") << "cached" << 100ll << 500ll;
        QTest::newRow("cached cover, answer at 800") << "cached" << 800ll << -1ll;
        QTest::newRow("no cover, answer at 100") << "none" << 100ll << 500ll;
        QTest::newRow("cover never comes") << "never" << 100ll << 1000ll;
        QTest::newRow("cover never comes, late answer") << "never" << 700ll << 1600ll;
    }
    void revealTiming()
    {
        QFETCH(QString, cover);
        QFETCH(qint64, answerAt);
        QFETCH(qint64, revealAt);
        PageFixture f;
        QVERIFY(f.loaded);
        detailtest::ImageServer images;
        // Stays empty for the "none" rows, which gives the movie row no cover to wait for.
        QString icon;
        if (cover == QStringLiteral("cached")) {
            icon = images.add(QStringLiteral("cover"), QColor(40, 90, 200));
            // The fetch is asynchronous, so the loop below waits until the picture can be read
            // back from the cache. Opening the page before that would test a cover still loading
            // instead of a cached one.
            imagecache::Service::instance()->fetch(icon, imagecache::Kind::Poster);
            QTRY_VERIFY(!imagecache::Service::instance()->tryGet(icon, imagecache::Kind::Poster).isNull());
        } else if (cover == QStringLiteral("never")) {
            // The server takes the request and leaves it open, so the cover neither arrives nor
            // fails. Only the passing of time can then reveal the page.
            testsupport::HttpResponse silent;
            silent.neverAnswer = true;
            images.server.route(QStringLiteral("/img/never.jpg"), silent);
            icon = images.server.url(QStringLiteral("/img/never.jpg")).toString();
        }
        f.page->show();
        f.page->openMovie(f.movieRow(0, icon));
        // Checked without waiting: the loading page has to be current by the time openMovie
        // returns.
        QCOMPARE(f.page->stack()->currentWidget(), f.page->loadingPage());
        // Set before the event loop runs again, so that the answer, whenever it really arrives, is
        // handled with the clock standing at answerAt.
        f.clock.now = answerAt;
        QTRY_VERIFY(movieRendered(f.page.get()));
        if (revealAt < 0) {
            // A plain check instead of a retrying one: rendering the answer and revealing it must
            // belong to the same step when the minimum time is already over.
            QVERIFY(showsContent(f.page.get()));
            return;
        }
        QVERIFY(!showsContent(f.page.get()));
        // The two steps pin the exact moment. For the first row the content is still hidden at 499
        // and shown at 500. Neither check waits, so the reveal has to happen inside the advanceTo
        // call.
        f.clock.advanceTo(revealAt - 1);
        QVERIFY(!showsContent(f.page.get()));
        f.clock.advanceTo(revealAt);
        QVERIFY(showsContent(f.page.get()));
    }

    // At 600 the minimum of 500 is over, but a cover still pending would hold the page until 600 +
    // 900 = 1500. The clock stays at 600, so seeing the content proves that the failed cover ended
    // the wait, not a timeout.
    void failedCoverRevealsAtOnce()
    {
        PageFixture f;
        QVERIFY(f.loaded);
        detailtest::ImageServer images;
        f.page->show();
        f.page->openMovie(f.movieRow(1, images.missing(QStringLiteral("cover"))));
        f.clock.now = 600;
        QTRY_VERIFY(movieRendered(f.page.get()));
        // The cache's failure answer arrives without the clock moving on.
        QTRY_VERIFY(showsContent(f.page.get()));
    }

    // Two opens overlap and the older answer comes in last. It must not overwrite the title or
    // move the stack, because the page by then belongs to the second movie.
    void firstOfTwoOpensNeverRenders()
    {
        PageFixture f;
        QVERIFY(f.loaded);
        f.page->show();
        testsupport::XtreamFault slow;
        slow.delayMs = 400;
        f.provider.setFault(QStringLiteral("get_vod_info"), slow);
        f.page->openMovie(f.movieRow(0));
        // The slow answer has to be tied to the first request before the fault is lifted. Without
        // this wait the fault could be gone when the request arrives, and both answers would come
        // quickly and in order.
        f.provider.http().waitForRequests(f.provider.requestCount() + 1);
        f.provider.clearFault(QStringLiteral("get_vod_info"));
        f.page->openMovie(f.movieRow(2));
        f.clock.now = 900;
        QTRY_VERIFY(showsContent(f.page.get()));
        const QString second = f.provider.catalogue().movieName(2);
        auto *title = f.page->contentPanel()->moviePanel()->infoPanel()->titleLabel();
        QCOMPARE(title->text(), second);
        // 700 ms of real time is longer than the 400 ms delay, so the late answer has had its
        // chance to do damage before the title is compared again.
        detailtest::settle(700); // the first answer arrives meanwhile
        QCOMPARE(title->text(), second);
        QVERIFY(showsContent(f.page.get()));
    }

    // A row stored before its reader cut names (a file from an older
    // version) hands the page a title of a megabyte: every label lays out a
    // bounded part of it, whatever the road the text came by.
    void storedLongTitleIsLaidOutBounded()
    {
        PageFixture f;
        QVERIFY(f.loaded);
        storage::ContentRow row = f.movieRow(0);
        // A million characters, far above the label limit, so a label that takes the row's name
        // uncut is certain to fail the size check.
        row.name = QString(1000 * 1000, QLatin1Char('M'));
        f.page->show();
        // Looks at all labels below the page, not only the title, since the name can reach several
        // of them. A failing QVERIFY2 leaves only this lambda, which is why the caller asks
        // currentTestFailed before going on.
        const auto labelsAreBounded = [&](bool titleFromRow) {
            bool titleShown = false;
            for (const QLabel *label : f.page->findChildren<QLabel *>()) {
                QVERIFY2(label->text().size() <= xui::Text::kMaxLabelChars + 1,
                         qPrintable(QStringLiteral("a label holds %1 characters").arg(label->text().size())));
                // Finding the start of the long name shows that some label really displays it.
                // Otherwise the size check would also pass on a page that shows no title at all.
                titleShown = titleShown || label->text().startsWith(QStringLiteral("MMMM"));
            }
            QCOMPARE(titleShown, titleFromRow);
        };
        // The row's title shows until the provider's answer names the movie.
        f.page->openMovie(row);
        labelsAreBounded(true);
        if (QTest::currentTestFailed())
            return;
        f.clock.now = 1000;
        QTRY_VERIFY(movieRendered(f.page.get()));
        // Later than any reveal time in the revealTiming table, so the content is due whatever
        // state the cover is in.
        f.clock.advanceTo(5000);
        QVERIFY(showsContent(f.page.get()));
        // The name in the provider's answer has replaced the one from the row, so no label may
        // begin with the long title any more.
        labelsAreBounded(false);
    }

    // The page gets no session here, so neither open can make a request. The error still waits
    // behind the loading page until the clock has moved 500 on from the open, so it does not flash
    // up.
    void staticErrors()
    {
        testsupport::TestHome home;
        DetailPage page;
        detailtest::FakeClock clock;
        // Has to come before the first open, so that the open is timed by the fake clock.
        page.setTimings(clock.timings());
        storage::ContentRow row;
        row.id = 5;
        row.name = QStringLiteral("Lonely");
        page.openMovie(row);
        QCOMPARE(page.stack()->currentWidget(), page.loadingPage());
        clock.advanceTo(500);
        QCOMPARE(page.stack()->currentWidget(), page.errorPage());
        QCOMPARE(page.errorText()->text(), QStringLiteral("Movie details cannot be loaded right now."));
        page.openSeries(row);
        // The second open happened with the clock at 500, so 1000 is again 500 after its own
        // start.
        clock.advanceTo(1000);
        QCOMPARE(page.errorText()->text(), QStringLiteral("Not connected."));
        QCOMPARE(page.staticError(), int(DetailPage::NotConnected));
    }

    void failedRequestShowsFixedSentenceAndMasksLog()
    {
        PageFixture f;
        QVERIFY(f.loaded);
        testsupport::XtreamFault broken;
        broken.status = 500;
        f.provider.setFault(QStringLiteral("get_vod_info"), broken);
        // Capturing starts before the open, so the lines written while the request is made and
        // while it fails are both in it.
        testsupport::LogCapture log;
        f.page->openMovie(f.movieRow(0));
        f.clock.now = 700;
        QTRY_COMPARE(f.page->stack()->currentWidget(), f.page->errorPage());
        QCOMPARE(f.page->errorText()->text(), QStringLiteral("Movie details cannot be loaded right now."));
        const QString lines = log.messages().join(QLatin1Char('\n'));
        // This line has to be there for the next check to mean anything: a log without any entry
        // would also contain no password.
        QVERIFY(lines.contains(QStringLiteral("detail fetch failed")));
        QVERIFY2(!lines.contains(QStringLiteral("password=pass")), qPrintable(lines));
    }

    // A series takes the same road through loading and reveal as a movie, but fills the series
    // panel. The scene preview and stream info buttons stay hidden for it, while the favourite
    // button can be used.
    void seriesOpenFeedsSeasons()
    {
        PageFixture f;
        QVERIFY(f.loaded);
        f.page->show();
        f.page->openSeries(f.seriesRow(0));
        f.clock.now = 600;
        QTRY_VERIFY(showsContent(f.page.get()));
        DetailSeriesPanel *panel = f.page->contentPanel()->seriesPanel();
        QCOMPARE(panel->seasonKeys(), (QStringList{"1", "2", "3"}));
        QCOMPARE(f.page->kind(), DetailPage::Series);
        QVERIFY(f.page->scenePreviewButton()->isHidden());
        QVERIFY(f.page->streamInfoButton()->isHidden());
        QVERIFY(f.page->favoriteButton()->isEnabled());
        // The player's episode picker holds the seasons; an id it does not
        // know only logs.
        QVERIFY(player::PlayerChromeWidgets::of(f.page->player())->episodesRowAllowed());
        testsupport::LogCapture log;
        // The signal is emitted by hand in place of a click in the player. The empty playing type
        // afterwards shows that the unknown id started nothing.
        emit f.page->player()->episodeSelected(987654);
        QVERIFY(log.contains(QStringLiteral("unknown episode id=987654")));
        QVERIFY(f.page->playingType().isEmpty());
    }

    // A long season fills in batches after its first screenful. The page
    // has the season's whole height from the start, so the batches change
    // nothing on screen: the cards shown are not painted again with each
    // batch, the scroll bar keeps its range, and every card ends where the
    // layout puts it.
    void longSeasonFillsWithoutRepaintingWhatIsOnScreen()
    {
        constexpr int kEpisodes = 250;
        // One series with one season of 250 episodes, so that every card belongs to season "1" and
        // the batches have plenty left to add after the first screenful.
        testsupport::XtreamCatalogueSpec spec = PageFixture::smallSpec();
        spec.series = 1;
        spec.seasonsPerSeries = 1;
        spec.episodesPerSeason = kEpisodes;
        PageFixture f(spec);
        QVERIFY(f.loaded);
        f.page->show();
        // Qt sends no paint events to a window that is not exposed, and the counts below would
        // stay empty.
        QVERIFY(QTest::qWaitForWindowExposed(f.page.get(), testsupport::kWindowWaitMs));
        DetailSeriesPanel *panel = f.page->contentPanel()->seriesPanel();
        QScrollArea *area = nullptr;
        // Climbs from the panel through its parents to the nearest scroll area, so the test does
        // not depend on how many widgets lie between them.
        for (QWidget *w = panel; w && !area; w = w->parentWidget())
            area = qobject_cast<QScrollArea *>(w);
        QVERIFY(area);
        QScrollBar *bar = area->verticalScrollBar();
        // Paints per card once the content's reveal fade has ended (while it
        // runs, the fade paints the content anew whenever a batch adds a
        // card below, however long the fade's frames take on a busy
        // machine), and each range the scroll bar takes from the first card
        // painted on.
        QWidget *content = f.page->contentPanel();
        bool cardPainted = false;
        // Created before the series is opened, so the first paint of the first card is not missed.
        EventWatch watch([&](QObject *object, QEvent *event) {
            if (event->type() == QEvent::Paint) {
                if (auto *card = qobject_cast<DetailEpisodeCard *>(object)) {
                    cardPainted = true;
                    // The flag above is set during the fade too, but the paint itself is only
                    // counted once the effect is gone. Counts are kept per episode id, which makes
                    // a single card that repaints too often stand out.
                    return content->graphicsEffect() ? 0 : card->episodeId();
                }
            }
            return 0;
        });
        QList<int> ranges;
        connect(bar, &QScrollBar::rangeChanged, this, [&](int, int max) {
            if (cardPainted)
                ranges << max;
        });
        f.page->openSeries(f.seriesRow(0));
        f.clock.now = 600;
        // Both halves are needed: the content is revealed after the first screenful, while the
        // season is complete only after its last batch.
        QTRY_VERIFY_WITH_TIMEOUT(showsContent(f.page.get()) && panel->isSeasonComplete(QStringLiteral("1")),
                                 30000);
        const QList<DetailEpisodeCard *> cards = panel->cardsOnScreen();
        QCOMPARE(cards.size(), kEpisodes);
        // The window's repaint may come on a later turn than the last batch
        // (on a busy machine after every batch): the fade ends and the first
        // card, in view from the start, is painted; then the last batch's
        // layout and repaint.
        QTRY_VERIFY_WITH_TIMEOUT(!content->graphicsEffect(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(watch.counts.contains(cards.first()->episodeId()), 30000);
        QVERIFY(handlePendingLayoutAndPaint());
        // The worst card decides. A total over all cards would grow with the number of cards in
        // view and say little about repeated paints.
        int mostPaints = 0;
        for (auto it = watch.counts.cbegin(); it != watch.counts.cend(); ++it)
            mostPaints = std::max(mostPaints, it.value());
        // Its paint as the fade ends and the one when its thumbnail arrives; a paint
        // per batch would be dozens.
        QVERIFY2(mostPaints <= 3, qPrintable(QString::number(mostPaints)));
        // No entry at all is allowed: the range has to be final when the first card is painted, or
        // the scroll bar's handle would shrink while the user looks on.
        QVERIFY2(ranges.isEmpty(), qPrintable(QString::number(ranges.size())));
        // Card i starts at i times the card height plus a gap of 12, so the fourth card lies at 3
        // * (kHeight + 12). All cards share the first one's width.
        for (int i = 0; i < kEpisodes; ++i)
            QCOMPARE(cards.at(i)->geometry(), QRect(0, i * (DetailEpisodeCard::kHeight + 12),
                                                    cards.first()->width(), DetailEpisodeCard::kHeight));
        // QRect::bottom is the last row inside the rectangle, hence the + 1. The container ends
        // exactly with its last card: 250 card heights and 249 gaps, which add up to 2988 pixels.
        QCOMPARE(cards.last()->parentWidget()->height(), cards.last()->geometry().bottom() + 1);
        // A person scrolling to the end sees the last episode.
        QCOMPARE(f.page->contentPanel()->activeScrollArea(), area);
        bar->setValue(bar->maximum());
        // Maps the card into the viewport's coordinates and asks for the whole of it, so a list
        // that stops a few pixels short fails. The retry gives the scrolling time to move the
        // widgets.
        QTRY_VERIFY(area->viewport()->rect().contains(
            QRect(cards.last()->mapTo(area->viewport(), QPoint(0, 0)), cards.last()->size())));
    }

    // Opening the next title leaves the previous season's hundreds of cards
    // to later turns of the event loop: the call that opens it hides them
    // and returns, and they are all deleted soon after.
    void nextTitleDeletesTheLongSeasonAfterwards()
    {
        testsupport::XtreamCatalogueSpec spec = PageFixture::smallSpec();
        spec.series = 2;
        spec.seasonsPerSeries = 1;
        spec.episodesPerSeason = 250;
        PageFixture f(spec);
        QVERIFY(f.loaded);
        f.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.page.get(), testsupport::kWindowWaitMs));
        DetailSeriesPanel *panel = f.page->contentPanel()->seriesPanel();
        f.page->openSeries(f.seriesRow(0));
        f.clock.now = 600;
        QTRY_VERIFY_WITH_TIMEOUT(showsContent(f.page.get()) && panel->isSeasonComplete(QStringLiteral("1")),
                                 30000);
        // A QPointer turns null when its object is deleted, so the list can tell hidden cards from
        // deleted ones without touching freed memory.
        QList<QPointer<DetailEpisodeCard>> previous;
        for (DetailEpisodeCard *card : panel->allCards())
            previous << card;
        QCOMPARE(previous.size(), 250);

        f.page->openSeries(f.seriesRow(1));
        // The event loop has not run since openSeries returned. The panel must already have let go
        // of the old cards, while the loop below finds each of them alive but hidden.
        QVERIFY(panel->allCards().isEmpty());
        for (const QPointer<DetailEpisodeCard> &card : std::as_const(previous))
            QVERIFY(card && !card->isVisible());
        QTRY_VERIFY(std::none_of(previous.cbegin(), previous.cend(),
                                 [](const auto &card) { return !card.isNull(); }));
        // The second open was made with the clock at 600, so 1200 gives it the same 600 as the
        // first.
        f.clock.now = 1200;
        QTRY_VERIFY_WITH_TIMEOUT(showsContent(f.page.get()) && panel->isSeasonComplete(QStringLiteral("1")),
                                 30000);
        QCOMPARE(panel->allCards().size(), 250);
        // The first card belongs to the second series, so the panel has not kept or reused the old
        // season's data.
        QCOMPARE(panel->allCards().first()->episodeId(), f.provider.catalogue().episodeId(1, 1, 1));
        // Counts the widgets that really are below the panel, not those it keeps in its list. An
        // old card left behind would push the number above 250.
        QCOMPARE(panel->findChildren<DetailEpisodeCard *>().size(), 250);
    }

    // The page is neither shown nor playing, so Escape asks no question and the signal is there
    // when keyClick returns. In the pill the count stays at 1, as the key must not close it.
    void escapeClosesAtOnceWhenNotPlayingAndNeverInThePill()
    {
        testsupport::TestHome home;
        DetailPage page;
        QSignalSpy back(&page, &DetailPage::backRequested);
        QTest::keyClick(&page, Qt::Key_Escape);
        QCOMPARE(back.count(), 1);
        page.setCompact(true);
        QTest::keyClick(&page, Qt::Key_Escape);
        QCOMPARE(back.count(), 1);
    }

    void pillClickAndDrag()
    {
        testsupport::TestHome home;
        QWidget parent;
        // The sizes matter for the clamping below: a pill of 360 x 64 in a parent of 900 x 600 can
        // have its top at 536 at most.
        parent.resize(900, 600);
        auto *page = new DetailPage(&parent);
        page->setGeometry(100, 100, 360, 64);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent, testsupport::kWindowWaitMs));
        page->setCompact(true);
        QVERIFY(!page->compactHeader()->isHidden());
        QSignalSpy restore(page, &DetailPage::restoreRequested);
        QSignalSpy moved(page, &DetailPage::pillMoved);
        QWidget *bar = page->compactHeader();
        const QPoint start(200, 30);
        QTest::mousePress(bar, Qt::LeftButton, {}, start);
        // 3 + 3 makes 6 pixels in all, still a click. The release then asks to restore the page,
        // and the pill has not moved.
        QTest::mouseMove(bar, start + QPoint(3, 3));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, start + QPoint(3, 3));
        QCOMPARE(restore.count(), 1);
        QCOMPARE(moved.count(), 0);
        QCOMPARE(page->pos(), QPoint(100, 100));

        QTest::mousePress(bar, Qt::LeftButton, {}, start);
        // One pixel more, 4 + 3 = 7, begins a drag. The pill follows by the full offset from the
        // press, from (100, 100) to (104, 103), without losing the pixels that went into reaching
        // the threshold.
        sendMove(bar, start + QPoint(4, 3));
        QCOMPARE(page->pos(), QPoint(104, 103));
        // Far outside the parent to the left and below, so both axes are clamped: x to 0 and y to
        // 600 - 64 = 536.
        sendMove(bar, start + QPoint(-500, 900));
        QCOMPARE(page->pos(), QPoint(0, 600 - 64));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, start);
        // Still the one from the click above: a release that ends a drag must not also count as a
        // click.
        QCOMPARE(restore.count(), 1);
        QVERIFY(moved.count() >= 2);

        page->setCompact(false);
        QVERIFY(page->compactHeader()->isHidden());
    }

    // Nothing has been fetched and no clock has moved, so the pill has to fill itself from the row
    // alone. The row has no cover, yet the small cover needs a picture, and the time reads zero
    // while nothing plays.
    void compactPillFinishedAndPlaceholder()
    {
        testsupport::TestHome home;
        DetailPage page;
        page.resize(360, 64);
        storage::ContentRow row;
        row.name = QStringLiteral("Pill title");
        page.openMovie(row);
        page.setCompact(true);
        QCOMPARE(page.compactTitle()->text(), QStringLiteral("Pill title"));
        QVERIFY(!page.miniCover()->pixmap().isNull());
        QCOMPARE(page.compactSubtitle()->text(), QStringLiteral("00:00:00"));
        page.setCompact(true); // the same value changes nothing
        QVERIFY(page.isCompact());
    }

    void watchProgressFollowsThePlayingTitle()
    {
        PageFixture f;
        QVERIFY(f.loaded);
        // A clip of 90 s leaves room on both sides of the rules: the start at 40 is above the 30 s
        // minimum, and the finish mark at 95 % is about 85. At 10 frames a second, a key frame
        // every 10 frames gives one per second, so a seek lands close to its target. The index at
        // the front of the file lets playback over HTTP begin before everything is read.
        const QString clip = testsupport::TestMedia::make(
            QStringLiteral("detail-90s"),
            {QStringLiteral("-f"),        QStringLiteral("lavfi"),
             QStringLiteral("-i"),        QStringLiteral("testsrc2=size=160x120:rate=10"),
             QStringLiteral("-f"),        QStringLiteral("lavfi"),
             QStringLiteral("-i"),        QStringLiteral("sine=frequency=440"),
             QStringLiteral("-t"),        QStringLiteral("90"),
             QStringLiteral("-c:v"),      QStringLiteral("libx264"),
             QStringLiteral("-preset"),   QStringLiteral("ultrafast"),
             QStringLiteral("-pix_fmt"),  QStringLiteral("yuv420p"),
             QStringLiteral("-g"),        QStringLiteral("10"),
             QStringLiteral("-c:a"),      QStringLiteral("aac"),
             QStringLiteral("-b:a"),      QStringLiteral("32k"),
             QStringLiteral("-movflags"), QStringLiteral("+faststart")},
            QStringLiteral("mp4"));
        QVERIFY(!clip.isEmpty());
        const storage::ContentRow row = f.movieRow(0);
        f.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.page.get(), testsupport::kWindowWaitMs));
        f.page->openMovie(row);
        f.clock.now = 600;
        QTRY_VERIFY(showsContent(f.page.get()));
        // Built from the panel's row after the reveal, so the address is the one the page will
        // play. Only its path is routed to the clip; until this is done the provider has no media
        // to serve there.
        const QString url = f.session.buildStreamUrl(f.page->contentPanel()->row(), app::StreamKind::Movie);
        QVERIFY(!url.isEmpty());
        f.provider.http().route(QUrl(url).path(), testsupport::HttpResponse::file(clip, "video/mp4"));

        QSignalSpy starting(f.page.get(), &DetailPage::playbackStarting);
        f.page->startMoviePlayback(40.0, true);
        QCOMPARE(starting.count(), 1);
        QCOMPARE(f.page->playingType(), QStringLiteral("movie"));
        QCOMPARE(f.page->lastContext().resumeSeconds, 40.0);
        QCOMPARE(f.page->lastContext().kind, 1);
        QCOMPARE(f.page->lastContext().settingsScope, detailtest::kPlaylistId);
        QTRY_VERIFY_WITH_TIMEOUT(f.page->player()->state() == player::Player::Playing, 20000);
        // One second beyond the start at 40 shows that the player really runs from there and does
        // not merely report the position it was asked to seek to.
        QTRY_VERIFY_WITH_TIMEOUT(f.page->player()->position() >= 41.0, 20000);
        QVERIFY(f.page->isMinimizeActive());

        // Closing while playing asks first when the setting says so; "Keep
        // watching" leaves the page open and playing.
        auto *host = new LayerHost(f.page.get());
        host->setGeometry(f.page->rect());
        QSignalSpy back(f.page.get(), &DetailPage::backRequested);
        // Arm the answer before the call that asks. The result is checked directly after that
        // call, so the question is answered while the call is still running.
        answerNextMessage(host, false);
        QTest::keyClick(f.page.get(), Qt::Key_Escape);
        QCOMPARE(back.count(), 0);
        QVERIFY(f.page->isPlaybackActive());
        answerNextMessage(host, true);
        f.page->requestClose();
        QCOMPARE(back.count(), 1);
        // No answer is armed this time: with the setting off the signal has to come without a
        // question. Closing only emits the signal, so the movie plays on for the steps below.
        QSettings().setValue(QStringLiteral("customize/confirm_close_player"), false);
        f.page->requestClose();
        QCOMPARE(back.count(), 2);
        // Puts the default back, so that the setting does not carry over to whatever reads it
        // next.
        QSettings().remove(QStringLiteral("customize/confirm_close_player"));
        delete host;

        // Another title opens while the player sits elsewhere (fullscreen):
        // saves still go to the movie being played.
        auto *elsewhere = new QWidget;
        elsewhere->resize(640, 360);
        f.page->player()->setParent(elsewhere);
        elsewhere->show();
        // The page now shows movie 2 while the player still plays the first one. The progress must
        // be stored under the playing id, since using the open row would credit the wrong movie.
        f.page->openMovie(f.movieRow(2));
        QCOMPARE(f.page->playingId(), row.id);
        f.page->persistWatchProgress();
        const auto stored = f.session.database()->watchProgress(QStringLiteral("movie"), row.id);
        QVERIFY(stored.has_value());
        QVERIFY(stored->positionSecs >= 40);
        QCOMPARE(stored->durationSecs, 90ll);
        QVERIFY(!f.session.database()->watchProgress(QStringLiteral("movie"), f.movieRow(2).id));

        // With the switch off nothing new is saved; a seek below 30 s clears.
        iptv::watch_config::setResumeEnabled(detailtest::kPlaylistId, false);
        // Removing the stored entry first means that one found afterwards could only have been
        // written while the switch was off.
        f.session.database()->clearWatchProgress(QStringLiteral("movie"), row.id);
        f.page->persistWatchProgress();
        QVERIFY(!f.session.database()->watchProgress(QStringLiteral("movie"), row.id));
        iptv::watch_config::setResumeEnabled(detailtest::kPlaylistId, true);
        f.page->persistWatchProgress();
        QVERIFY(f.session.database()->watchProgress(QStringLiteral("movie"), row.id));
        // 10 is below the 30 s minimum and the 90 s clip is long enough to be tracked, so the seek
        // removes the entry that the line above has just found.
        f.page->onUserSeeked(10.0);
        QVERIFY(!f.session.database()->watchProgress(QStringLiteral("movie"), row.id));

        // A QWidget deletes its children, so the player has to move back to its host before the
        // temporary parent goes.
        f.page->player()->setParent(f.page->playerHost());
        delete elsewhere;

        // Every start saves the title played until then first.
        f.session.database()->clearWatchProgress(QStringLiteral("movie"), row.id);
        f.page->replayCurrent();
        QCOMPARE(f.page->lastContext().resumeSeconds, 0.0);
        QVERIFY(f.session.database()->watchProgress(QStringLiteral("movie"), row.id));
        f.page->stopPlayback();
        QVERIFY(f.page->lastUrl().isEmpty());
    }

    // Runs the whole way from the dialog to the player: a frame arrives for a cell, the cell is
    // clicked, and the movie starts at that frame's time.
    void sceneChosenStartsTheMovieThere()
    {
        PageFixture f;
        QVERIFY(f.loaded);
        QWidget top;
        top.resize(1280, 800);
        auto *host = new LayerHost(&top);
        f.page->setParent(&top);
        f.page->setGeometry(top.rect());
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top, testsupport::kWindowWaitMs));
        f.page->openMovie(f.movieRow(1));
        f.clock.now = 600;
        QTRY_VERIFY(showsContent(f.page.get()));
        QVERIFY(f.page->scenePreviewButton()->isEnabled());
        // Queued first because openScenePreview returns only after the dialog has closed. The
        // timer fires inside the dialog's own event loop and plays the part of the user.
        QTimer::singleShot(0, [host] {
            QTRY_VERIFY(!host->layers().isEmpty());
            auto *dialog = qobject_cast<ScenePreviewDialog *>(host->layers().last());
            QVERIFY(dialog);
            QImage frame(480, 270, QImage::Format_RGB32);
            frame.fill(Qt::darkYellow);
            // Cell 3 gets a frame taken at 61500 ms. Clicking it must start the movie at 61.5 s,
            // so this also checks the change from milliseconds to seconds.
            dialog->onFrameReady(3, 61500, frame);
            QTest::mouseClick(dialog->cells().at(3), Qt::LeftButton);
        });
        QSignalSpy starting(f.page.get(), &DetailPage::playbackStarting);
        f.page->openScenePreview(16);
        QCOMPARE(starting.count(), 1);
        QCOMPARE(f.page->lastContext().resumeSeconds, 61.5);
        QVERIFY(f.page->lastContext().autoResume);
        QCOMPARE(f.page->playingType(), QStringLiteral("movie"));
        f.page->stopPlayback();
        // The fixture owns the page through a smart pointer, and top would delete it as its child.
        // Top is destroyed first, so without this the page would be deleted twice.
        f.page->setParent(nullptr);
    }

    void failedClearShowsAnError()
    {
        PageFixture f;
        QVERIFY(f.loaded);
        auto *host = new LayerHost(f.page.get());
        f.page->show();
        host->setGeometry(f.page->rect());
        f.page->openMovie(f.movieRow(0));
        f.clock.now = 600;
        QTRY_VERIFY(showsContent(f.page.get()));
        // Closed only after the page has loaded, so that the open itself succeeds and just the
        // clearing fails.
        f.session.database()->close();
        answerNextMessage(host, true);
        QTest::mouseClick(f.page->clearHistoryButton(), Qt::LeftButton);
        QStringList toasts;
        // A toast may hang below the page or below its window, so both are searched. The same one
        // may be listed twice, which does no harm to a check that only asks whether a text occurs.
        for (Toast *t : f.page->findChildren<Toast *>())
            toasts << t->text();
        for (Toast *t : f.page->window()->findChildren<Toast *>())
            toasts << t->text();
        QVERIFY2(toasts.contains(QStringLiteral("Watch history could not be cleared.")),
                 qPrintable(toasts.join('|')));
        // The failure must replace the success message, not appear next to it.
        QVERIFY(!toasts.contains(QStringLiteral("Watch history cleared.")));
    }

private:
    // Answers the next message layer on the host: confirm or decline.
    static void answerNextMessage(LayerHost *host, bool confirm)
    {
        QTimer::singleShot(0, host, [host, confirm] {
            QTRY_VERIFY(!host->layers().isEmpty());
            auto *message = qobject_cast<MessageDialog *>(host->layers().last());
            QVERIFY(message);
            if (confirm)
                message->accept();
            else
                message->reject();
        });
    }

    // Sends a move with the left button held, which is what makes it part of a drag. The event is
    // delivered before this returns, so the pill's position can be compared on the next line. The
    // global position is worked out anew each time, because the bar travels with the pill.
    static void sendMove(QWidget *w, const QPoint &pos)
    {
        QMouseEvent move(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
    }
};

// Creates a QApplication, which the widgets in these tests need.
QTEST_MAIN(tst_DetailPage)
#include "tst_detailpage.moc"
