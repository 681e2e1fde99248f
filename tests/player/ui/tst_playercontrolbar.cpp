/*
 * Checks a player control bar through its public setters, child widgets and signals: its height,
 * seek row labels, volume, button visibility, fullscreen and compact looks, and painted scrim.
 * Each test builds its own bar on the stack, so no state passes from one test to the next and
 * their order does not matter. Tests that ask whether a child is visible show the bar first,
 * because isVisible() stays false while a parent is hidden. Signal spies are attached before the
 * action they measure, and their counts are read straight afterwards without waiting.
 */
#include "kit/widgets/IconButton.h"
#include "player/ui/PlayerControlBar.h"
#include "player/ui/VlcSeekBar.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace player;

class tst_PlayerControlBar : public QObject
{
    Q_OBJECT

private:
    // Kept out of the private slots section, since Qt Test runs the slots there as test functions.
    static PlayerControlBar::Config dvrConfig()
    {
        PlayerControlBar::Config c;
        c.showSeekRow = true;
        return c;
    }

private slots:
    // Qt Test pairs this with heights() by the _data suffix and runs that test once per row. The
    // seek row adds 32 pixels (212 against 180) and fullscreen adds 34 with or without it (246
    // against 212, 214 against 180).
    void heights_data()
    {
        QTest::addColumn<bool>("seekRow");
        QTest::addColumn<bool>("fullscreen");
        QTest::addColumn<int>("height");
        QTest::newRow("inline with seek row") << true << false << 212;
        QTest::newRow("fullscreen with seek row") << true << true << 246;
        QTest::newRow("inline without") << false << false << 180;
        QTest::newRow("fullscreen without") << false << true << 214;
    }
    void heights()
    {
        QFETCH(bool, seekRow);
        QFETCH(bool, fullscreen);
        QFETCH(int, height);
        PlayerControlBar::Config c;
        c.showSeekRow = seekRow;
        // The static calculation and the height of a real bar must agree, so a change to one has
        // to be matched in the other.
        QCOMPARE(PlayerControlBar::barHeight(c, fullscreen), height);
        PlayerControlBar bar(c, nullptr);
        bar.setFullscreen(fullscreen);
        QCOMPARE(bar.height(), height);
        // Both accessors return null when the seek row is off, so callers have to check them
        // before use.
        QCOMPARE(bar.seekBar() != nullptr, seekRow);
        QCOMPARE(bar.goLiveButton() != nullptr, seekRow);
    }

    // Passes mainly by not crashing: each seek setter has to cope with the seek row's widgets
    // never having been created.
    void withoutSeekRowSeekCallsDoNothing()
    {
        PlayerControlBar::Config c;
        c.showSeekRow = false;
        PlayerControlBar bar(c, nullptr);
        bar.setSeekMode(SeekMode::Dvr);
        bar.setPosition(10);
        bar.setDuration(100);
        bar.setDvr(3600, 10, 20);
        bar.resetSeek();
        QVERIFY(!bar.seekRow());
    }

    // The rows sit on both sides of the live threshold. At 4.9 seconds behind, the bar counts as
    // live and the left label shows the position, 125 seconds as 02:05. From 5.0 it shows the
    // delay as a negative time, the right label hides and the go-live button appears.
    void dvrLabels_data()
    {
        QTest::addColumn<double>("behind");
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("rightShown");
        QTest::addColumn<bool>("goLive");
        QTest::newRow("4.9 s behind: at live") << 4.9 << "02:05" << true << false;
        QTest::newRow("5.0 s behind") << 5.0 << "-00:05" << false << true;
        QTest::newRow("an hour behind") << 3600.0 << "-1:00:00" << false << true;
    }
    void dvrLabels()
    {
        QFETCH(double, behind);
        QFETCH(QString, left);
        QFETCH(bool, rightShown);
        QFETCH(bool, goLive);
        PlayerControlBar bar(dvrConfig(), nullptr);
        bar.resize(900, bar.height());
        bar.show();
        bar.setSeekMode(SeekMode::Dvr);
        bar.setDvr(7200, behind, 125);
        QCOMPARE(bar.elapsedLabel()->text(), left);
        QCOMPARE(bar.durationLabel()->isVisible(), rightShown);
        if (rightShown)
            QCOMPARE(bar.durationLabel()->text(), QStringLiteral("00:00"));
        QCOMPARE(bar.goLiveButton()->isVisible(), goLive);
        // The slider counts from the start of the window, so 3600 seconds behind in a 7200 second
        // window puts it at 3600.
        QCOMPARE(bar.seekBar()->position(), 7200 - behind);
    }

    void dragFollowsScrubLabelAndBlocksPosition()
    {
        PlayerControlBar bar(dvrConfig(), nullptr);
        bar.resize(900, bar.height());
        bar.show();
        bar.setSeekMode(SeekMode::Dvr);
        bar.setDvr(600, 100, 30);
        VlcSeekBar *seek = bar.seekBar();
        QSignalSpy moved(&bar, &PlayerControlBar::seekMoved);
        QSignalSpy released(&bar, &PlayerControlBar::seekReleased);
        const int y = seek->height() / 2;
        // Pressing 50 pixels past the right end clamps to the live edge. The press alone already
        // emits seekMoved once, without any mouse movement.
        QTest::mousePress(seek, Qt::LeftButton, {}, QPoint(seek->width() + 50, y));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(bar.elapsedLabel()->text(), QStringLiteral("00:00")); // at the live edge
        // Past the left end the position clamps to the start of the 600 second window, hence
        // -10:00.
        QTest::mouseMove(seek, QPoint(-50, y));
        QCOMPARE(bar.elapsedLabel()->text(), QStringLiteral("-10:00"));
        bar.setDvr(600, 50, 31); // the live tick during a drag changes nothing
        bar.setPosition(12);
        QCOMPARE(bar.elapsedLabel()->text(), QStringLiteral("-10:00"));
        QTest::mouseRelease(seek, Qt::LeftButton, {}, QPoint(-50, y));
        QCOMPARE(released.count(), 1);
        // The signal carries the position within the window, not the delay behind live, so the
        // oldest point is 0. Qt compares doubles by relative difference, which against 0.0 accepts
        // only an exact zero.
        QCOMPARE(released.first().at(0).toDouble(), 0.0);
    }

    void finiteRow()
    {
        PlayerControlBar bar(dvrConfig(), nullptr);
        // No seek mode is set here, so a new bar treats the stream as finite. 3725 seconds is 1
        // hour, 2 minutes and 5 seconds, and 65.4 loses its fraction to read 01:05.
        bar.setDuration(3725);
        bar.setPosition(65.4);
        QCOMPARE(bar.durationLabel()->text(), QStringLiteral("1:02:05"));
        QCOMPARE(bar.elapsedLabel()->text(), QStringLiteral("01:05"));
        QVERIFY(bar.seekBar()->isEnabled());
        bar.resetSeek();
        QCOMPARE(bar.durationLabel()->text(), QStringLiteral("00:00"));
        QVERIFY(!bar.seekBar()->isEnabled());
    }

    // Setting the volume from code moves the slider silently; otherwise a player that reports its
    // volume back to the bar could start a feedback loop.
    void volumeSetterDoesNotEcho()
    {
        PlayerControlBar bar;
        QSignalSpy changed(&bar, &PlayerControlBar::volumeChanged);
        bar.setVolume(100);
        bar.setVolume(40);
        QCOMPARE(bar.volumeSlider()->position(), 40.0);
        QCOMPARE(changed.count(), 0);
    }

    void volumeWheelEmitsTwiceAndHidesTheBubble()
    {
        PlayerControlBar bar;
        bar.resize(900, bar.height());
        bar.show();
        QSignalSpy changed(&bar, &PlayerControlBar::volumeChanged);
        // An angle delta of 120 is one notch of a standard wheel. The result, 102, shows that the
        // volume may go above 100.
        QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(bar.volumeSlider(), &e);
        // One notch emits the same value twice, so receivers must tolerate repeats.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toInt(), 102);
        QCOMPARE(changed.at(1).at(0).toInt(), 102);
        QCOMPARE(bar.volume(), 102);
        QVERIFY(!bar.volumeLabel()->isVisible());
    }

    void infoNeverShowsAndListOnlyInFullscreen()
    {
        PlayerControlBar::Config c;
        // Asking for the info button in the config still leaves it hidden, both inline and in
        // fullscreen.
        c.showInfo = true;
        c.listShowsEpisodes = true;
        PlayerControlBar bar(c, nullptr);
        bar.resize(1200, bar.height());
        bar.show();
        QVERIFY(!bar.infoButton()->isVisible());
        QVERIFY(!bar.listButton()->isVisible());
        bar.setFullscreen(true);
        QVERIFY(bar.listButton()->isVisible());
        QVERIFY(bar.previousButton()->isVisible());
        QCOMPARE(bar.listButton()->toolTip(), QStringLiteral("Episodes"));
        bar.setEpisodesAvailable(false);
        QVERIFY(!bar.listButton()->isVisible());
        QVERIFY(!bar.infoButton()->isVisible());
    }

    void fullscreenLook()
    {
        PlayerControlBar bar;
        bar.resize(1200, bar.height());
        bar.show();
        QCOMPARE(bar.playButton()->width(), 40);
        QCOMPARE(bar.muteButton()->width(), 36);
        bar.setFullscreen(true);
        QCOMPARE(bar.playButton()->width(), 50);
        QCOMPARE(bar.muteButton()->width(), 45);
        QCOMPARE(bar.seekBar()->height(), 22);
        QCOMPARE(bar.scrimAlpha(), 245);
        QCOMPARE(bar.layout()->contentsMargins(), QMargins(48, 6, 48, 38));
        // Inset: 8 % of 1200 is 96, less 48.
        QCOMPARE(bar.buttonRow()->layout()->contentsMargins().left(), 48);
        // Resizing while in fullscreen recomputes the inset: 8 % of 1250 is 100, less the 48
        // margin, gives 52.
        bar.resize(1250, bar.height());
        QCOMPARE(bar.buttonRow()->layout()->contentsMargins().left(), 52);
        bar.setFullscreen(false);
        QCOMPARE(bar.buttonRow()->layout()->contentsMargins().left(), 0);
        QCOMPARE(bar.playButton()->width(), 40);
        QCOMPARE(bar.layout()->contentsMargins(), QMargins(16, 6, 16, 18));
    }

    void compactRestoresExactly()
    {
        PlayerControlBar::Config c;
        c.showFullscreen = false;
        PlayerControlBar bar(c, nullptr);
        bar.show();
        bar.setFullscreen(true); // previous and next show
        QVERIFY(bar.previousButton()->isVisible());
        bar.setCompact(true);
        // Saving again at this point would record every button as hidden, and leaving compact mode
        // could then bring none back.
        bar.setCompact(true); // ignored: the saved table stays
        for (QWidget *w :
             {static_cast<QWidget *>(bar.previousButton()), static_cast<QWidget *>(bar.settingsButton())})
            QVERIFY(!w->isVisible());
        bar.setCompact(false);
        QVERIFY(bar.previousButton()->isVisible());
        QVERIFY(bar.settingsButton()->isVisible());
        // Leaving compact mode restores what was visible before rather than showing everything, so
        // a button turned off in the config stays hidden.
        QVERIFY(!bar.fullscreenButton()->isVisible());
        QVERIFY(!bar.infoButton()->isVisible());
    }

    void stateToolTips()
    {
        PlayerControlBar bar;
        QCOMPARE(bar.audioButton()->toolTip(), QStringLiteral("Audio tracks"));
        bar.setAudioTracksAvailable(false);
        QVERIFY(!bar.audioButton()->isEnabled());
        QCOMPARE(bar.audioButton()->toolTip(), QStringLiteral("No audio tracks"));
        bar.setPlayPauseRestartMode(true);
        QCOMPARE(bar.playButton()->toolTip(), QStringLiteral("Restart stream"));
        QCOMPARE(bar.playButton()->property("iconResource").toString(),
                 QStringLiteral(":/icons/vidstack/replay.svg"));
        bar.setPipActive(true);
        QCOMPARE(bar.pipButton()->toolTip(), QStringLiteral("Exit picture in picture"));
        QCOMPARE(bar.pipButton()->property("iconResource").toString(),
                 QStringLiteral(":/icons/vidstack/picture-in-picture-exit.svg"));
        QCOMPARE(bar.pipButton()->width(), 36);
    }

    void buttonsForwardClicks()
    {
        PlayerControlBar bar;
        QSignalSpy play(&bar, &PlayerControlBar::playPauseClicked);
        QSignalSpy speed(&bar, &PlayerControlBar::speedClicked);
        bar.playButton()->click();
        bar.speedButton()->click();
        QCOMPARE(play.count(), 1);
        QCOMPARE(speed.count(), 1);
    }

    void gradientRunsFromClearToScrim()
    {
        PlayerControlBar bar;
        bar.resize(400, bar.height());
        QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground keeps the window's own background out of the
        // image, so the alpha values read below come from what the bar paints itself.
        bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(qAlpha(image.pixel(200, 0)), 0);
        QVERIFY(qAlpha(image.pixel(200, image.height() - 1)) >= 250);
    }
};

// The class is declared in a .cpp file, so the moc output included below is needed to supply its
// meta-object code.
QTEST_MAIN(tst_PlayerControlBar)
#include "tst_playercontrolbar.moc"
