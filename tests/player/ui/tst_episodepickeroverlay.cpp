/*
 * Drives the episode picker with made-up seasons and checks which episode it finds, shows and
 * reports. The ids carry their season, so an expected number such as 304 tells at once which
 * season and episode is meant. The first tests use a picker without a parent for lookups and
 * header state; the later ones place it in a shown host to follow its geometry, the slide, and
 * clicks inside and outside. The picker reports a choice by signal, and the test then sets the
 * current episode itself, as the owner of a picker has to.
 */
#include "kit/widgets/IconButton.h"
#include "player/ui/EpisodePickerOverlay.h"

#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using namespace player;

namespace {

// Seasons of `counts` episodes; ids are season * 100 + number.
QList<PlaylistSeasonGroup> seasons(const QList<int> &counts)
{
    // For example {3, 4} gives ids 101 to 103 in Season 1 and 201 to 204 in Season 2.
    QList<PlaylistSeasonGroup> out;
    for (int s = 0; s < counts.size(); ++s) {
        PlaylistSeasonGroup g;
        g.label = QStringLiteral("Season %1").arg(s + 1);
        for (int n = 1; n <= counts.at(s); ++n)
            g.episodes.append({(s + 1) * 100 + n, n, QStringLiteral("Episode title %1").arg(n)});
        out.append(g);
    }
    return out;
}

} // namespace

class tst_EpisodePickerOverlay : public QObject
{
    Q_OBJECT

private slots:
    void neighbours_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("expected");
        QTest::newRow("next inside the season") << 101 << 1 << 102;
        // 201 follows 103 in the list, yet the answer is 0, because the search stays within the
        // season.
        QTest::newRow("last of a season never crosses") << 103 << 1 << 0;
        QTest::newRow("first of a season backwards") << 201 << -1 << 0;
        QTest::newRow("two ahead") << 201 << 2 << 203;
        QTest::newRow("unknown id") << 999 << 1 << 0;
        QTest::newRow("unknown id backwards") << 999 << -1 << 0;
    }
    void neighbours()
    {
        QFETCH(int, current);
        QFETCH(int, offset);
        QFETCH(int, expected);
        EpisodePickerOverlay picker;
        picker.setSeasons(seasons({3, 4}));
        picker.setCurrentEpisode(current);
        QCOMPARE(picker.neighborEpisode(offset), expected);
        // An id of 0 stands for no neighbour, and the optional must be empty in exactly those
        // cases.
        QCOMPARE(picker.neighborItem(offset).has_value(), expected != 0);
    }

    void badges_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("badge");
        QTest::newRow("7") << 7 << "B07";
        // The number is padded to two digits but never cut, so three digits pass through whole.
        QTest::newRow("123") << 123 << "B123";
    }
    void badges()
    {
        QFETCH(int, number);
        QFETCH(QString, badge);
        QCOMPARE(EpisodePickerOverlay::badgeText(number), badge);
    }

    void rail_data()
    {
        QTest::addColumn<QSize>("parent");
        QTest::addColumn<QRect>("rail");
        // The rail keeps 12 px from the top, right and bottom: x = 800 - 12 - 360 = 428 and height
        // = 500 - 24 = 476.
        QTest::newRow("800x500") << QSize(800, 500) << QRect(428, 12, 360, 476);
        // Here x = 2000 - 12 - 460 = 1528. The height would be 150 - 24 = 126 but stops at a
        // minimum of 160, so the rail reaches past the bottom of its parent.
        QTest::newRow("2000x150") << QSize(2000, 150) << QRect(1528, 12, 460, 160);
    }
    void rail()
    {
        QFETCH(QSize, parent);
        QFETCH(QRect, rail);
        QCOMPARE(episodeRailGeometry(parent), rail);
    }

    void headerArrows()
    {
        EpisodePickerOverlay picker;
        picker.setSeasons(seasons({2}));
        // isVisibleTo() asks whether the button would show if the picker did; isVisible() would be
        // false throughout, as the picker is never shown here.
        QVERIFY(!picker.prevSeasonButton()->isVisibleTo(&picker));
        picker.titleButton()->click(); // one season: nothing
        QVERIFY(!picker.isShowingSeasonList());
        picker.setSeasons(seasons({2, 2, 2}));
        QVERIFY(picker.prevSeasonButton()->isVisibleTo(&picker));
        QVERIFY(!picker.prevSeasonButton()->isEnabled());
        QVERIFY(picker.nextSeasonButton()->isEnabled());
        // Three clicks from index 0 go to 1, then 2, and the third one stays at 2.
        picker.nextSeasonButton()->click();
        picker.nextSeasonButton()->click();
        picker.nextSeasonButton()->click(); // the end does not wrap
        QCOMPARE(picker.currentSeason(), 2);
        QCOMPARE(picker.titleButton()->text(), QStringLiteral("Season 3"));
        picker.titleButton()->click();
        QVERIFY(picker.isShowingSeasonList());
        QCOMPARE(picker.titleButton()->text(), QStringLiteral("Seasons"));
        QCOMPARE(picker.seasonRows().size(), 3);
        QVERIFY(picker.seasonRows().at(2)->isCurrent());
        QTest::mouseClick(picker.seasonRows().at(0), Qt::LeftButton);
        QVERIFY(!picker.isShowingSeasonList());
        QCOMPARE(picker.currentSeason(), 0);
    }

    void fewerSeasonsMoveToTheLast()
    {
        EpisodePickerOverlay picker;
        picker.setSeasons(seasons({1, 1, 1}));
        picker.applySeasonIndex(2);
        // Index 2 no longer exists with two seasons, so the picker moves to index 1 instead of
        // going back to the first.
        picker.setSeasons(seasons({1, 1}));
        QCOMPARE(picker.currentSeason(), 1);
        picker.setSeasons({});
        QCOMPARE(picker.titleButton()->text(), QStringLiteral("Episodes"));
        QVERIFY(picker.episodeRows().isEmpty());
    }

    void rowsMadeAfterAScaleChangeAreKept()
    {
        QWidget host;
        host.resize(1280, 720);
        EpisodePickerOverlay picker(&host);
        host.show();
        picker.setSeasons(seasons({30}));
        // The row pointers are kept to tell remade rows from kept ones.
        QList<EpisodeRow *> built = picker.episodeRows();
        // The fullscreen look while the picker is closed: the rows made before
        // are remade at the new scale when it opens...
        picker.applyMetrics({1.1});
        picker.showPicker();
        QVERIFY(picker.episodeRows() != built);
        QCOMPARE(picker.episodeRows().first()->height(), picker.episodeRows().first()->sizeHint().height());
        // Read now, at scale 1.1, because these rows are replaced further down.
        const int tall = picker.episodeRows().first()->height();
        picker.hide();
        // ...while rows made after the change already have it and stay.
        picker.applyMetrics({1.0});
        picker.setSeasons(seasons({30, 4}));
        built = picker.episodeRows();
        picker.showPicker();
        QCOMPARE(picker.episodeRows(), built);
        QVERIFY(picker.episodeRows().first()->height() < tall);
    }

    void opensOnTheSeasonOfThePlayingEpisode()
    {
        QWidget host;
        host.resize(800, 500);
        EpisodePickerOverlay picker(&host);
        host.show();
        picker.showPicker(); // no seasons: nothing
        QVERIFY(!picker.isVisible());
        picker.setSeasons(seasons({2, 2, 5}));
        // Season 3 has index 2, and episode 4 is among its five.
        picker.setCurrentEpisode(304);
        picker.showPicker();
        QVERIFY(picker.isOpened());
        QCOMPARE(picker.currentSeason(), 2);
        QCOMPARE(picker.size(), QSize(360, 476));
        // The size is set at once, but the position is reached by sliding in, so it has to be
        // waited for.
        QTRY_COMPARE(picker.pos(), QPoint(428, 12));
        QCOMPARE(picker.currentRow()->episodeId(), 304);
        QVERIFY(picker.currentRow()->indicator());
        // Picking the playing episode emits nothing; another one does.
        QSignalSpy selected(&picker, &EpisodePickerOverlay::episodeSelected);
        QTest::mouseClick(picker.currentRow(), Qt::LeftButton);
        QCOMPARE(selected.count(), 0);
        // The picker shows Season 3, so its first row is 301.
        QTest::mouseClick(picker.episodeRows().first(), Qt::LeftButton);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().at(0).toInt(), 301);
        QVERIFY(picker.isVisible()); // the picker does not close itself
        // A click alone does not move the current row; that takes this call.
        picker.setCurrentEpisode(301);
        QCOMPARE(picker.currentRow()->episodeId(), 301);
    }

    void rightClickKeepsItLeftClickCloses()
    {
        QWidget host;
        host.resize(800, 500);
        EpisodePickerOverlay picker(&host);
        host.show();
        picker.setSeasons(seasons({3}));
        picker.showPicker();
        QSignalSpy closed(&picker, &EpisodePickerOverlay::closed);
        // The rail starts at x = 428 in an 800 px wide host, so (50, 50) is a press beside it.
        QTest::mousePress(&host, Qt::RightButton, {}, QPoint(50, 50));
        QVERIFY(picker.isOpened());
        QTest::mousePress(&host, Qt::LeftButton, {}, QPoint(50, 50));
        // Opened turns false as soon as closing begins, while the widget stays visible until it
        // has slid out.
        QVERIFY(!picker.isOpened());
        QTRY_VERIFY(!picker.isVisible());
        QCOMPARE(closed.count(), 1);
    }

    void closingDuringTheSlideStartsFromWhereItIs()
    {
        QWidget host;
        host.resize(800, 500);
        EpisodePickerOverlay picker(&host);
        host.show();
        picker.setSeasons(seasons({3}));
        picker.showPicker();
        // Long enough for the slide to be under way; the test then takes whatever position it
        // finds.
        QTest::qWait(60);
        const QPoint mid = picker.pos();
        picker.close();
        QCOMPARE(picker.slideAnimation()->startValue().toPoint(), mid);
        // x = 800 is the right edge of the host, so the picker ends just out of sight at the same
        // height.
        QCOMPARE(picker.slideAnimation()->endValue().toPoint(), QPoint(800, 12));
    }
};

QTEST_MAIN(tst_EpisodePickerOverlay)
#include "tst_episodepickeroverlay.moc"
