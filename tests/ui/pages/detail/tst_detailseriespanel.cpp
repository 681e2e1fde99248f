// The series half of the detail content: season order and entries, pages,
// the now-playing mark, watch progress on the cards and the cover fallback.
#include "DetailTestKit.h"
#include "imagecache/Service.h"
#include "kit/widgets/SegmentedControl.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/WatchProgressChip.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "ui/pages/detail/DetailContentPanel.h"
#include "ui/pages/detail/DetailEpisodeCard.h"
#include "ui/pages/detail/DetailSeriesInfoPanel.h"
#include "ui/pages/detail/DetailSeriesPanel.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace xui;

namespace {

QStringList segmentLabels(SegmentedControl *c)
{
    QStringList labels;
    for (const auto &s : c->segments())
        labels << s.label;
    return labels;
}

// Every test opens this same row, so what differs between two renders comes from the series info
// and not from the row.
storage::ContentRow seriesRow(const QString &icon = QString())
{
    storage::ContentRow row;
    row.kind = QStringLiteral("series");
    row.id = 77;
    row.seriesId = 77;
    row.name = QStringLiteral("Row name");
    row.icon = icon;
    return row;
}

} // namespace

// Each test drives the panel through its owner, DetailContentPanel: reset() with a row,
// renderSeries() with the info, then the playing and progress setters. The results are read back
// from the season panel inside it. Cards are built season by season and partly in later event loop
// turns, which is why some checks are made at once and others wait with QTRY.
class tst_DetailSeriesPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_home = std::make_unique<testsupport::TestHome>(); }
    // The season panel belongs to the content panel, so m_panel is fetched anew for each test and
    // must not be used after cleanup(). The window is shown and exposed first because the scroll
    // and width checks need real sizes.
    void init()
    {
        m_content = std::make_unique<DetailContentPanel>();
        m_content->resize(700, 800);
        m_content->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_content.get(), testsupport::kWindowWaitMs));
        m_panel = m_content->seriesPanel();
    }
    void cleanup() { m_content.reset(); }

    void seasonKeysOrderAndEntries()
    {
        xtreamcodes::SeriesInfo info;
        // A hash has no order of its own, so the order checked below must come from the panel. The
        // keys are chosen so that sorting as text would go wrong: "10" would come before "2".
        QHash<QString, QList<xtreamcodes::Episode>> eps;
        eps.insert(QStringLiteral("10"), {detailtest::episode(10, 1)});
        eps.insert(QStringLiteral("2"), {detailtest::episode(2, 1)});
        eps.insert(QStringLiteral("1"), {detailtest::episode(1, 1)});
        // A key that is not a number counts as season 0 and therefore sorts first.
        eps.insert(QStringLiteral("x"), {detailtest::episode(99, 1)});
        eps.insert(QStringLiteral("01"), {detailtest::episode(101, 1), detailtest::episode(102, 2)});
        // A season without episodes is dropped, even though info.seasons has a named entry for it.
        // Six keys go in and five come out.
        eps.insert(QStringLiteral("5"), {});
        info.episodes = eps;
        xtreamcodes::Season one;
        one.seasonNumber = 1;
        // The blanks around the name and the cover address are there to be trimmed.
        one.name = QStringLiteral("  Beginnings ");
        one.cover = QStringLiteral(" http://127.0.0.1:1/s1.jpg ");
        one.episodeCount = 8;
        xtreamcodes::Season five;
        five.seasonNumber = 5;
        five.name = QStringLiteral("Never aired");
        info.seasons = QList<xtreamcodes::Season>{one, five};

        m_content->reset(DetailContentPanel::Kind::Series, seriesRow());
        m_content->renderSeries(info);

        const QStringList keys = m_panel->seasonKeys();
        QCOMPARE(keys.size(), 5);
        QCOMPARE(keys.first(), QStringLiteral("x"));
        // Both keys have the number 1, so their order among themselves is not fixed and they are
        // compared as a set.
        QCOMPARE(QSet<QString>({keys[1], keys[2]}), QSet<QString>({"1", "01"}));
        QCOMPARE(keys[3], QStringLiteral("2"));
        QCOMPARE(keys[4], QStringLiteral("10"));

        // The entry of season 1 describes "1" only; "01" gets its number alone.
        const auto entries = m_panel->seasonEntries();
        QCOMPARE(entries.value("1").name, QStringLiteral("Beginnings"));
        QCOMPARE(entries.value("1").cover, QStringLiteral("http://127.0.0.1:1/s1.jpg"));
        QCOMPARE(entries.value("1").episodeCount, 8);
        QCOMPARE(entries.value("01").number, 1);
        QVERIFY(entries.value("01").name.isEmpty());
        QVERIFY(entries.value("01").cover.isEmpty());
        // With no entry of its own, the count is the length of the episode list, 2, and not the 8
        // announced for "1".
        QCOMPARE(entries.value("01").episodeCount, 2);
        QCOMPARE(entries.value("x").number, 0);
        QVERIFY(!entries.contains("5"));

        const QStringList labels = segmentLabels(m_panel->seasonSelector());
        QCOMPARE(labels.size(), 5);
        QCOMPARE(labels.first(), QStringLiteral("Season 0"));
        QVERIFY(labels.contains(QStringLiteral("Beginnings")));
        QCOMPARE(labels.last(), QStringLiteral("Season 10"));

        // The first season is selected and shown; its summary counts 1.
        QCOMPARE(m_panel->selectedSeasonKey(), QStringLiteral("x"));
        QCOMPARE(m_panel->cardsOnScreen().size(), 1);
        QCOMPARE(m_panel->seasonSummary()->text(), QStringLiteral("Episode \u00B7 1"));
        // Only the selected season has a page so far; the others are built when they are selected.
        QCOMPARE(m_panel->builtPageCount(), 1);
    }

    void episodeCountZeroHidesSummary()
    {
        // The helper takes the number of seasons and the episodes in each. Ids are season times
        // 1000 plus episode, so season 3, episode 10 is 3010.
        xtreamcodes::SeriesInfo info = detailtest::series(1, 3);
        (*info.seasons)[0].episodeCount = 0;
        m_content->reset(DetailContentPanel::Kind::Series, seriesRow());
        m_content->renderSeries(info);
        // An announced count of 0 is taken as given and hides the summary. It is not replaced by
        // the length of the list, although three cards are shown.
        QVERIFY(m_panel->seasonSummary()->isHidden());
        QCOMPARE(m_panel->cardsOnScreen().size(), 3);
    }

    void switchingSeasonsKeepsPages()
    {
        m_content->reset(DetailContentPanel::Kind::Series, seriesRow());
        m_content->renderSeries(detailtest::series(3, 4));
        QCOMPARE(m_panel->builtPageCount(), 1);
        DetailEpisodeCard *firstCard = m_panel->cardsOnScreen().first();
        m_panel->selectSeason(QStringLiteral("2"));
        QCOMPARE(m_panel->builtPageCount(), 2);
        QCOMPARE(m_panel->cardsOnScreen().first()->episodeId(), 2001);
        m_panel->selectSeason(QStringLiteral("1"));
        // The same pointer, not just the same episode: going back shows the stored page instead of
        // building a new one.
        QCOMPARE(m_panel->cardsOnScreen().first(), firstCard);
        QCOMPARE(m_panel->builtPageCount(), 2);
        QCOMPARE(m_content->firstEpisode()->id.value_or(0), 1001);
    }

    void nowPlayingSelectsMarksAndScrollsOnce()
    {
        // Low enough that twelve cards do not fit, otherwise the scroll bar would have no range
        // and the scroll check could not succeed.
        m_content->resize(700, 420);
        m_content->reset(DetailContentPanel::Kind::Series, seriesRow());
        m_content->renderSeries(detailtest::series(3, 12));
        QScrollArea *area = m_content->activeScrollArea();
        QCOMPARE(area->verticalScrollBar()->value(), 0);

        // Season 1 is showing and the episode is in season 3, so this call has to change the
        // season as well as mark the card.
        m_content->setNowPlaying(3010, true);
        QCOMPARE(m_panel->selectedSeasonKey(), QStringLiteral("3"));
        // The scroll comes in a later event loop turn, so its result is waited for.
        QTRY_VERIFY(area->verticalScrollBar()->value() > 0);
        DetailEpisodeCard *playing = nullptr;
        for (DetailEpisodeCard *c : m_panel->cardsOnScreen()) {
            if (c->episodeId() == 3010)
                playing = c;
            else
                QVERIFY(!c->isPlaying());
        }
        QVERIFY(playing && playing->isPlaying() && playing->isAnimating());
        // The card's rectangle is moved into viewport coordinates, so the check asks for the whole
        // card to be visible and not just its top edge.
        const QRect inView(playing->mapTo(area->viewport(), QPoint(0, 0)), playing->size());
        QVERIFY(area->viewport()->rect().contains(inView));

        // The same id again, paused: only the animation changes, no scroll.
        area->verticalScrollBar()->setValue(0);
        m_content->setNowPlaying(3010, false);
        // Gives a scroll that was queued by mistake the time to happen; without the wait the check
        // below would pass too early.
        detailtest::settle(50);
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        QVERIFY(playing->isPlaying() && !playing->isAnimating());

        // Id 0 clears every stored page.
        m_content->setNowPlaying(0, false);
        // allCards() also covers the seasons that are built but not shown, where an old mark would
        // otherwise reappear on switching back.
        for (DetailEpisodeCard *c : m_panel->allCards())
            QVERIFY(!c->isPlaying());
    }

    void longSeasonFillsInBatchesAndStillScrollsToThePlayingCard()
    {
        m_content->resize(700, 500);
        m_content->reset(DetailContentPanel::Kind::Series, seriesRow());
        m_content->renderSeries(detailtest::series(2, 250));
        // The first screenful is there at once: the cards built reach below
        // the visible height. The rest follows.
        QVERIFY(m_panel->cardsOnScreen().size() < 250);
        // Delivers layout requests only, so the cards get their positions while the other queued
        // work stays queued. Laying out one widget can post a request for its parent, hence
        // several passes.
        for (int pass = 0; pass < 5; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        {
            QScrollArea *area = m_content->activeScrollArea();
            DetailEpisodeCard *lastBuilt = m_panel->cardsOnScreen().last();
            // The bottom edge of the last card built must lie at or below the bottom of the
            // viewport, so no empty space shows before the next batch.
            QVERIFY(lastBuilt->mapTo(area->viewport(), QPoint(0, lastBuilt->height())).y() >=
                    area->viewport()->height());
        }
        // Episode 200 of season 2 lies far beyond the first screenful, so the scroll has to work
        // for a card that is built in a later batch.
        m_content->setNowPlaying(2200, true);
        QCOMPARE(m_panel->selectedSeasonKey(), QStringLiteral("2"));
        QTRY_VERIFY(m_panel->isSeasonComplete(QStringLiteral("2")));
        QCOMPARE(m_panel->cardsOnScreen().size(), 250);
        QScrollArea *area = m_content->activeScrollArea();
        DetailEpisodeCard *playing = nullptr;
        for (DetailEpisodeCard *c : m_panel->cardsOnScreen())
            if (c->episodeId() == 2200)
                playing = c;
        QVERIFY(playing && playing->isPlaying());
        QTRY_VERIFY(area->viewport()->rect().contains(
            QRect(playing->mapTo(area->viewport(), QPoint(0, 0)), playing->size())));
        // Cards built later carry the saved progress too.
        QHash<int, storage::WatchProgress> map;
        // Episode 240 of season 1 is near the end of its list, so its card comes from a late
        // batch.
        map.insert(1240, {100, 2700});
        m_content->setSeriesWatchProgress(map);
        m_panel->selectSeason(QStringLiteral("1"));
        QTRY_VERIFY(m_panel->isSeasonComplete(QStringLiteral("1")));
        bool chip = false;
        for (DetailEpisodeCard *c : m_panel->cardsOnScreen())
            chip |= c->episodeId() == 1240 && c->watchChip() && !c->watchChip()->isHidden();
        QVERIFY(chip);
    }

    // Cards built in later turns lay their texts out for the width they get,
    // and every card follows a change of width.
    void cardTextsFollowTheWidth()
    {
        m_content->resize(520, 800);
        m_content->reset(DetailContentPanel::Kind::Series, seriesRow());
        m_content->renderSeries(detailtest::series(1, 60));
        QTRY_VERIFY(m_panel->isSeasonComplete(QStringLiteral("1")));
        // True when every card on screen agrees with the wanted state, an ellipsis in the plot or
        // none. With no cards it would be true as well, so the season must be complete before it
        // is used.
        const auto allPlotsElided = [this](bool elided) {
            for (DetailEpisodeCard *c : m_panel->cardsOnScreen()) {
                if (c->plotLabel()->text().contains(QChar(0x2026)) != elided)
                    return false;
            }
            return true;
        };
        QTRY_VERIFY(allPlotsElided(true));
        // Wide enough for the full plot. Going back to 520 afterwards shows that the text is cut
        // again from the full plot and that the change works in both directions.
        m_content->resize(1600, 800);
        QTRY_VERIFY(allPlotsElided(false));
        m_content->resize(520, 800);
        QTRY_VERIFY(allPlotsElided(true));
    }

    void resetKeepsNowPlayingForTheNextRender()
    {
        m_content->reset(DetailContentPanel::Kind::Series, seriesRow());
        m_content->renderSeries(detailtest::series(2, 3));
        m_content->setNowPlaying(1002, true);
        m_content->reset(DetailContentPanel::Kind::Series, seriesRow());
        // The reset throws away the pages but not the playing id. The next render marks 1002
        // without a second setNowPlaying().
        QCOMPARE(m_panel->builtPageCount(), 0);
        m_content->renderSeries(detailtest::series(2, 3));
        bool found = false;
        for (DetailEpisodeCard *c : m_panel->cardsOnScreen())
            found |= c->episodeId() == 1002 && c->isPlaying();
        QVERIFY(found);
    }

    void watchProgressOnCards()
    {
        m_content->reset(DetailContentPanel::Kind::Series, seriesRow());
        m_content->renderSeries(detailtest::series(2, 3));
        // One episode of the season that is showing and one of a season not built yet, so both the
        // update of existing cards and the use of the stored map are covered.
        QHash<int, storage::WatchProgress> map;
        map.insert(1001, {600, 2700});
        map.insert(2002, {120, 2700});
        m_content->setSeriesWatchProgress(map);
        // Searches the built cards only. A null result means either that the card does not exist
        // yet or that it has no chip.
        const auto chipOf = [this](int id) -> WatchProgressChip * {
            for (DetailEpisodeCard *c : m_panel->allCards())
                if (c->episodeId() == id)
                    return c->watchChip();
            return nullptr;
        };
        QVERIFY(chipOf(1001) && !chipOf(1001)->isHidden());
        // A card without progress may have no chip at all or a hidden one; both are accepted.
        QVERIFY(!chipOf(1002) || chipOf(1002)->isHidden());

        // A season built later shows its saved progress...
        m_panel->selectSeason(QStringLiteral("2"));
        QVERIFY(chipOf(2002) && !chipOf(2002)->isHidden());
        // ...and a cleared one is forgotten for pages built afterwards too.
        m_content->setEpisodeWatchProgress(1001, 0, 2700);
        QVERIFY(chipOf(1001)->isHidden());
        // The map replaces the stored progress as a whole, so an episode missing from it loses its
        // chip.
        m_content->setSeriesWatchProgress({});
        QVERIFY(chipOf(2002)->isHidden());
    }

    void cardClickEmitsEpisode()
    {
        m_content->reset(DetailContentPanel::Kind::Series, seriesRow());
        m_content->renderSeries(detailtest::series(1, 2));
        QSignalSpy spy(m_content.get(), &DetailContentPanel::playEpisodeRequested);
        DetailEpisodeCard *card = m_panel->cardsOnScreen().at(1);
        // A second click straight after the first must not ask for the episode again, so two
        // clicks give one signal.
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(300, 50));
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(300, 50));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().value<xtreamcodes::Episode>().id.value_or(0), 1002);
    }

    void coverFallsBackSeasonSeriesPlaceholder()
    {
        detailtest::ImageServer images;
        const QString seriesCover = images.add(QStringLiteral("series"), QColor(200, 40, 40));
        xtreamcodes::SeriesInfo info = detailtest::series(2, 2);
        info.info.cover = seriesCover;
        (*info.seasons)[0].cover = images.missing(QStringLiteral("season1"));
        m_content->reset(DetailContentPanel::Kind::Series, seriesRow());
        m_content->renderSeries(info);
        // The season cover fails; the series cover is loaded instead.
        QTRY_COMPARE(m_panel->currentCoverUrl(), seriesCover);
        QTRY_VERIFY(!imagecache::Service::instance()->tryGet(seriesCover, imagecache::Kind::Poster).isNull());
        // The picture may be in the cache a moment before the label shows it, so this waits too.
        // The cover has red 200; the limit of 120 leaves room for scaling and JPEG loss.
        QTRY_VERIFY(centreColour(m_panel->infoPanel()).red() > 120);

        // When the series cover fails too, the placeholder shows with no URL.
        xtreamcodes::SeriesInfo bad = detailtest::series(1, 1);
        bad.info.cover = images.missing(QStringLiteral("series2"));
        (*bad.seasons)[0].cover = images.missing(QStringLiteral("season-b"));
        m_content->reset(DetailContentPanel::Kind::Series, seriesRow());
        m_content->renderSeries(bad);
        QTRY_VERIFY(m_panel->currentCoverUrl().isEmpty());
        // Also shows that the red cover of the previous series is not left on the label.
        QVERIFY(centreColour(m_panel->infoPanel()).red() < 120);
    }

    void staleCoverIsIgnored()
    {
        detailtest::ImageServer images;
        testsupport::HttpResponse slowResponse =
            testsupport::HttpResponse::ok(detailtest::jpeg(QColor(20, 200, 20)), "image/jpeg");
        // The delay leaves time to reset the panel while the request is still running.
        slowResponse.delayMs = 300;
        images.server.route(QStringLiteral("/img/slow.jpg"), slowResponse);
        const QString slow = images.server.url(QStringLiteral("/img/slow.jpg")).toString();
        xtreamcodes::SeriesInfo info = detailtest::series(1, 1);
        info.info.cover = slow;
        m_content->reset(DetailContentPanel::Kind::Series, seriesRow());
        m_content->renderSeries(info);
        // The address is set as soon as the cover is asked for, before the picture has arrived.
        QCOMPARE(m_panel->currentCoverUrl(), slow);
        // Another series opens before the picture arrives.
        m_content->reset(DetailContentPanel::Kind::Series, seriesRow());
        // Waiting for the cache proves that the download did finish, so the picture is missing
        // from the label because the panel ignored it and not because it never came.
        QTRY_VERIFY_WITH_TIMEOUT(
            !imagecache::Service::instance()->tryGet(slow, imagecache::Kind::Poster).isNull(), 5000);
        detailtest::settle(100);
        QVERIFY(m_panel->currentCoverUrl().isEmpty());
        // The late picture has green 200, so a value below 150 means it was not drawn.
        QVERIFY(centreColour(m_panel->infoPanel()).green() < 150);
    }

private:
    // Reads the middle pixel by the image's own size, so the screen's scale factor does not
    // matter. A label without a picture gives an invalid colour with all parts 0, which satisfies
    // the "below" checks.
    static QColor centreColour(DetailSeriesInfoPanel *panel)
    {
        const QPixmap pm = panel->coverLabel()->pixmap();
        const QImage img = pm.toImage();
        return img.pixelColor(img.width() / 2, img.height() / 2);
    }

    // Declared first and so destroyed last, after any content panel that is still there.
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<DetailContentPanel> m_content;
    DetailSeriesPanel *m_panel = nullptr;
};

QTEST_MAIN(tst_DetailSeriesPanel)
#include "tst_detailseriespanel.moc"
