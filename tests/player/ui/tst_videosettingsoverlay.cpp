#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/TabBar.h"
#include "player/ui/VideoSettingsOverlay.h"
#include "player/ui/VlcSeekBar.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

using namespace player;

class tst_VideoSettingsOverlay : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1000x800") << QSize(1000, 800) << QSize(545, 291);
        QTest::newRow("1600x1200") << QSize(1600, 1200) << QSize(600, 320);
        QTest::newRow("400x300") << QSize(400, 300) << QSize(400, 260);
    }
    void sizes()
    {
        QFETCH(QSize, area);
        QFETCH(QSize, size);
        VideoSettingsOverlay card;
        card.fitToContainer(area);
        QCOMPARE(card.size(), size);
    }

    void aspectPills()
    {
        VideoSettingsOverlay card;
        QSignalSpy selected(&card, &VideoSettingsOverlay::aspectRatioSelected);
        card.setAspectValue(QStringLiteral("2.35:1"));
        QVERIFY(card.aspectButtons().at(6)->isChecked());
        card.setAspectValue(QStringLiteral("7:3"));
        QVERIFY(card.aspectButtons().first()->isChecked());
        QCOMPARE(selected.count(), 0);
        card.aspectButtons().at(1)->click();
        card.aspectButtons().at(1)->click(); // already checked: reported again
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.last().at(0).toString(), QStringLiteral("16:9"));
        card.aspectButtons().first()->click();
        QCOMPARE(selected.last().at(0).toString(), QString());
        QCOMPARE(card.aspectButtons().first()->text(), QStringLiteral("Default"));
    }

    void adjustSliders()
    {
        VideoSettingsOverlay card;
        card.setAdjustValues({{2, 1.5}});
        QCOMPARE(card.adjustSlider(2)->position(), 150.0);
        QCOMPARE(card.adjustSlider(1)->position(), 100.0);
        card.setAdjustValues({});
        QCOMPARE(card.adjustSlider(2)->position(), 100.0);
        QCOMPARE(card.adjustLabel(4)->text(), QStringLiteral("Saturation"));

        card.resize(600, 320);
        card.show();
        card.pageStack()->setCurrentIndex(1);
        VlcSeekBar *saturation = card.adjustSlider(4);
        QSignalSpy enable(&card, &VideoSettingsOverlay::adjustEnabledRequested);
        QSignalSpy changed(&card, &VideoSettingsOverlay::videoAdjustChanged);
        QTest::mousePress(saturation, Qt::LeftButton, {}, QPoint(saturation->width() + 20, 10));
        QTest::mouseRelease(saturation, Qt::LeftButton, {}, QPoint(saturation->width() + 20, 10));
        QCOMPARE(enable.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toInt(), 4);
        QCOMPARE(changed.first().at(1).toDouble(), 3.0);
    }

    void deinterlace()
    {
        VideoSettingsOverlay card;
        QSignalSpy changed(&card, &VideoSettingsOverlay::deinterlaceChanged);
        card.setDeinterlace(5, QStringLiteral("nonsense"));
        QCOMPARE(card.deinterlaceStateCombo()->currentIndex(), 0);
        QCOMPARE(card.deinterlaceModeCombo()->currentIndex(), 0);
        card.setDeinterlace(0, QStringLiteral("yadif2x"));
        QCOMPARE(card.deinterlaceStateCombo()->currentText(), QStringLiteral("Off"));
        QCOMPARE(card.deinterlaceModeCombo()->currentText(), QStringLiteral("Yadif 2x"));
        QCOMPARE(changed.count(), 0);
        card.setDeinterlace(-1, QString());
        const int bob = card.deinterlaceModeCombo()->findData(QStringLiteral("bob"));
        card.deinterlaceModeCombo()->setCurrentIndex(bob);
        emit card.deinterlaceModeCombo()->activated(bob);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toInt(), -1);
        QCOMPARE(changed.first().at(1).toString(), QStringLiteral("bob"));
    }

    void savedNoteFollowsTheLastSave()
    {
        VideoSettingsOverlay card;
        card.show();
        card.flashSaved();
        QVERIFY(card.savedLabel()->isVisible());
        QCOMPARE(card.savedTimer()->interval(), 1100);
        card.savedTimer()->setInterval(80);
        card.flashSaved();
        QTRY_VERIFY(!card.savedLabel()->isVisible());
    }

    void headerButtonsAsk()
    {
        VideoSettingsOverlay card;
        QSignalSpy save(&card, &VideoSettingsOverlay::saveRequested);
        QSignalSpy reset(&card, &VideoSettingsOverlay::restoreDefaultsRequested);
        card.saveButton()->click();
        card.resetButton()->click();
        QCOMPARE(save.count(), 1);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(card.saveButton()->toolTip(), QStringLiteral("Save to playlist"));
    }

    void idleCloseAndWheelKeepsItOpen()
    {
        QWidget host;
        host.resize(900, 600);
        VideoSettingsOverlay card(&host);
        host.show();
        card.show();
        QVERIFY(card.idleTimer()->isActive());
        card.idleTimer()->setInterval(150);
        card.idleTimer()->start();
        QTest::qWait(100);
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&card, &wheel);
        QTest::qWait(100);
        QVERIFY(card.isVisible());
        QTRY_VERIFY(!card.isVisible());
    }

    void tabsAndPagesStayPaired()
    {
        VideoSettingsOverlay card;
        QCOMPARE(card.tabBar()->tabs().size(), 4);
        emit card.tabBar()->currentChanged(2);
        QCOMPARE(card.pageStack()->currentIndex(), 2);
    }
};

QTEST_MAIN(tst_VideoSettingsOverlay)
#include "tst_videosettingsoverlay.moc"
