/*
 * Checks a flash widget that shows a pause or play symbol, grows and fades, then hides itself.
 * Idle state and sizes are read straight from the widget. The timed test starts a flash, moves the
 * animation group and reads scale, opacity and visibility back, and the paint test freezes a flash
 * and inspects its pixels.
 */
#include "player/ui/PlayPauseFlash.h"

#include <QParallelAnimationGroup>
#include <QTest>

using namespace player;

// The animation group is driven to chosen times instead of waiting for it.
class tst_PlayPauseFlash : public QObject
{
    Q_OBJECT

private slots:
    void startsHiddenAndTransparentForTheMouse()
    {
        // Declared before its child so that the child is destroyed first; in the other order the
        // host would delete an object on the stack.
        QWidget host;
        PlayPauseFlash flash(&host);
        QVERIFY(flash.isHidden());
        QVERIFY(flash.testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(flash.size(), QSize(128, 128));
        QCOMPARE(flash.sizeHint(), QSize(128, 128));
        QCOMPARE(flash.opacity(), 0.0);
    }

    void largeVariant()
    {
        PlayPauseFlash flash;
        flash.setLarge(false);
        QCOMPARE(flash.size(), QSize(128, 128));
        flash.setLarge(true);
        QCOMPARE(flash.size(), QSize(176, 176));
        QCOMPARE(flash.sizeHint(), QSize(176, 176));
        QCOMPARE(flash.baseRadius(), 56);
        flash.setLarge(false);
        QCOMPARE(flash.baseRadius(), 40);
    }

    void flashGrowsFadesAndHides()
    {
        QWidget host;
        host.resize(400, 300);
        auto *flash = new PlayPauseFlash(&host);
        // isVisible() is true only while the parent is shown as well, so the host comes first.
        host.show();
        flash->flash(true);
        QVERIFY(flash->isVisible());
        QVERIFY(flash->showsPause());
        QCOMPARE(flash->opacity(), 0.9);
        QCOMPARE(flash->flashScale(), 1.0);
        QParallelAnimationGroup *group = flash->animation();
        QCOMPARE(group->duration(), 480);
        group->setCurrentTime(240);
        QVERIFY(flash->flashScale() > 1.0 && flash->flashScale() < 1.4);
        QVERIFY(flash->opacity() < 0.9 && flash->opacity() > 0.0);

        // A second flash restarts at full opacity and scale 1.
        flash->flash(false);
        QVERIFY(!flash->showsPause());
        QCOMPARE(flash->opacity(), 0.9);
        QCOMPARE(flash->flashScale(), 1.0);
        QCOMPARE(group->currentTime(), 0);
        // One millisecond before the end the widget must still be up; reaching 480 ends the group
        // and hides it.
        group->setCurrentTime(479);
        QVERIFY(flash->isVisible());
        group->setCurrentTime(480);
        QCOMPARE(flash->flashScale(), 1.4);
        QVERIFY(!flash->isVisible());
    }

    void paintsADiscWithTheSymbol()
    {
        PlayPauseFlash flash;
        // Keeps unpainted pixels at alpha 0, which the check outside the disc relies on.
        flash.setAttribute(Qt::WA_TranslucentBackground);
        flash.setLarge(true);
        // Held at the start of a flash: full opacity 0.9, scale 1.
        flash.flash(true);
        flash.animation()->stop();
        const QImage pause = flash.grab().toImage();
        // The grabbed image is in device pixels, so the logical points below are multiplied by
        // this ratio: at 2, (138, 88) becomes (276, 176).
        const qreal dpr = pause.devicePixelRatio();
        // Disc edge: inside radius 56 around the centre (88, 88), outside beyond it.
        QVERIFY(qAlpha(pause.pixel(QPoint(88 + 50, 88) * dpr)) > 0);
        QVERIFY(qAlpha(pause.pixel(QPoint(88 + 62, 88) * dpr)) == 0);
        flash.flash(false);
        flash.animation()->stop();
        const QImage play = flash.grab().toImage();
        QVERIFY(play != pause);
    }
};

QTEST_MAIN(tst_PlayPauseFlash)
#include "tst_playpauseflash.moc"
