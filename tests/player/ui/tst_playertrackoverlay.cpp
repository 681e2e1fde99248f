/*
 * Checks the track picker card on its own, with hand-made track lists and no engine or stream
 * behind it. Tests that need a card build their own, feed it lists through its setters, usually
 * open it with showFor, and then read back rows, tabs, sizes and selection. Mouse clicks go to the
 * row widgets themselves, and a signal spy records the track id the card reports. Nothing is
 * shared between tests, so they can run in any order or alone.
 */
#include "kit/widgets/TabBar.h"
#include "player/ui/PlayerTrackOverlay.h"

#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

using namespace player;

namespace {

// Selected defaults to false, so a list built without the last argument has no current track.
AudioTrack track(int id, const QString &lang, const QString &name = QString(), bool selected = false)
{
    AudioTrack t;
    t.id = id;
    t.lang = lang;
    t.name = name;
    t.selected = selected;
    return t;
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data, if there is one.
class tst_PlayerTrackOverlay : public QObject
{
    Q_OBJECT

private slots:
    void formatPrimary_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("language trimmed and upper") << " eng "
                                                    << "English" << 1 << "ENG";
        QTest::newRow("name when no language") << ""
                                               << " Commentary " << 2 << "Commentary";
        // Position appears in the text only here, where language and name are both empty; the rows
        // above pass 1 and 2 and neither shows.
        QTest::newRow("position when nothing") << ""
                                               << "" << 3 << "Track 3";
    }
    void formatPrimary()
    {
        QFETCH(QString, lang);
        QFETCH(QString, name);
        QFETCH(int, position);
        QFETCH(QString, text);
        QCOMPARE(PlayerTrackOverlay::formatPrimary(track(1, lang, name), position), text);
    }

    void sizes_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("listMin");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.0 << QSize(400, 320) << 222;
        QTest::newRow("600x400") << QSize(600, 400) << 1.0 << QSize(300, 260) << 162;
        // The list minimum stops following the card's height here: the rows above keep it 98 below
        // the height (320 to 222, 260 to 162), which would give 52 for 150, yet 88 is expected.
        QTest::newRow("tiny area bounds the card") << QSize(200, 150) << 1.0 << QSize(200, 150) << 88;
        // Same area as the first row, so only the scale differs: 400 x 1.1 = 440, 320 x 1.1 = 352,
        // and 222 x 1.1 = 244.2, expected as 244.
        QTest::newRow("fullscreen scale") << QSize(1920, 1080) << 1.1 << QSize(440, 352) << 244;
    }
    void sizes()
    {
        QFETCH(QSize, area);
        QFETCH(double, scale);
        QFETCH(QSize, size);
        QFETCH(int, listMin);
        PlayerTrackOverlay card;
        card.applyMetrics({scale});
        card.fitToContainer(area);
        QCOMPARE(card.size(), size);
        QCOMPARE(card.audioArea()->minimumHeight(), listMin);
        QCOMPARE(card.subtitleArea()->minimumHeight(), listMin);
    }

    void subtitlesOnlyOpensOnSubtitles()
    {
        PlayerTrackOverlay card;
        card.setSubtitleTracks({track(3, "fre")});
        // Audio is asked for but has no tracks, so the card must turn to the list that has some.
        card.showFor(PlayerTrackOverlay::Audio);
        QCOMPARE(card.activeTab(), PlayerTrackOverlay::Subtitles);
        // The subtitle page keeps index 1 in the stack even when its tab is the only one in the
        // bar, so tab position and page index are not interchangeable.
        QCOMPARE(card.pageStack()->currentIndex(), 1);
        QCOMPARE(card.tabBar()->tabs(), QList<QString>{QStringLiteral("Subtitles")});
        QVERIFY(card.tabBar()->isVisible());
    }

    void bothEmptyHidesTheTabs()
    {
        PlayerTrackOverlay card;
        card.showFor(PlayerTrackOverlay::Audio);
        QVERIFY(!card.tabBar()->isVisible());
        QVERIFY(card.audioEmptyLabel()->isVisible());
        QCOMPARE(card.audioEmptyLabel()->text(), QStringLiteral("No audio tracks"));
    }

    void disableRowAndSelection()
    {
        PlayerTrackOverlay card;
        card.setSubtitleTracks({track(3, "fre"), track(4, "ger")});
        card.showFor(PlayerTrackOverlay::Subtitles);
        QList<TrackRow *> rows = card.rows(PlayerTrackOverlay::Subtitles);
        // Two tracks give three rows, as Disable comes first: row 2 is the track at index 1, id 4.
        // With no track marked selected, Disable is the selected row.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.first()->text(), QStringLiteral("Disable"));
        QVERIFY(rows.first()->isSelected());
        QCOMPARE(card.selectedRow(PlayerTrackOverlay::Subtitles), rows.first());

        QSignalSpy chosen(&card, &PlayerTrackOverlay::subtitleTrackSelected);
        // The row pointers fetched above are used again after each click, so a choice must update
        // the rows in place and not rebuild them.
        QTest::mouseClick(rows.at(2), Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.last().at(0).toInt(), 4);
        QVERIFY(rows.at(2)->isSelected());
        QVERIFY(!rows.first()->isSelected());
        QVERIFY(card.subtitleTracks().at(1).selected);
        QVERIFY(card.isVisible()); // the card stays open
        // Choosing the selected row again emits again; Disable gives -1.
        QTest::mouseClick(rows.at(2), Qt::LeftButton);
        QTest::mouseClick(rows.first(), Qt::LeftButton);
        QCOMPARE(chosen.count(), 3);
        QCOMPARE(chosen.last().at(0).toInt(), -1);
        QVERIFY(!card.subtitleTracks().at(1).selected);
    }

    void rowsFollowTheScale()
    {
        PlayerTrackOverlay card;
        card.setAudioTracks({track(1, "eng", {}, true)});
        card.showFor(PlayerTrackOverlay::Audio);
        QCOMPARE(card.rows(PlayerTrackOverlay::Audio).first()->sizeHint().height(), 36);
        card.applyMetrics({1.1});
        // 36 x 1.1 = 39.6, rounded up to 40. The rows are fetched anew after the change, and the
        // selection must survive it.
        QCOMPARE(card.rows(PlayerTrackOverlay::Audio).first()->sizeHint().height(), 40);
        QVERIFY(card.rows(PlayerTrackOverlay::Audio).first()->isSelected());
    }

    void closesAfterIdleTime()
    {
        QWidget host;
        host.resize(800, 500);
        // Declared after its parent, the card is destroyed first; the other way round the host
        // would delete a card that lives on the stack.
        PlayerTrackOverlay card(&host);
        host.show();
        // Shortened before the card opens, so that the wait below ends well within QTRY_VERIFY's
        // default five seconds.
        card.idleTimer()->setInterval(80);
        card.setAudioTracks({track(1, "eng", {}, true)});
        card.showFor(PlayerTrackOverlay::Audio);
        QVERIFY(card.isVisible());
        QTRY_VERIFY(!card.isVisible());
    }

    void listsArrivingWhileHiddenRebuildRows()
    {
        PlayerTrackOverlay card;
        card.setAudioTracks({track(1, "eng"), track(2, "spa", {}, true)});
        // The card is never shown here, yet its rows must already exist. The audio list has no
        // Disable row, so two tracks give two rows.
        QCOMPARE(card.rows(PlayerTrackOverlay::Audio).size(), 2);
        QCOMPARE(card.selectedRow(PlayerTrackOverlay::Audio)->trackId(), 2);
    }
};

QTEST_MAIN(tst_PlayerTrackOverlay)
#include "tst_playertrackoverlay.moc"
