/*
 * Tests the equalizer from the single band slider, through the panel that arranges sliders,
 * presets and the switch, up to the settings card that holds the panel. One rule runs through
 * these tests: values set by code change the widgets silently, while presses, wheel steps and
 * button clicks emit signals. That separation lets a state be synced in without coming back as if
 * the user had made the change. Input is sent straight to the widgets, so the results can be
 * checked right after the call.
 */
#include "kit/widgets/ToggleSwitch.h"
#include "player/ui/EqBandSlider.h"
#include "player/ui/EqualizerPanel.h"
#include "player/ui/VideoSettingsOverlay.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace player;

namespace {

// The panel makes one slider for each entry, so band indexes in the tests run from 0 to 9.
const QList<int> kTenBands{60, 170, 310, 600, 1000, 3000, 6000, 12000, 14000, 16000};

// Sends one wheel event at a fixed point of the widget. The pixel delta is left empty, so the
// widget has just the angle delta to go by; 120 is one notch of an ordinary mouse wheel, and
// positive y turns it up.
void wheel(QWidget *w, QPoint delta)
{
    QWheelEvent e(QPointF(5, 40), w->mapToGlobal(QPointF(5, 40)), QPoint(), delta, Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

class tst_EqualizerPanel : public QObject
{
    Q_OBJECT

private slots:
    void sliderGeometry()
    {
        EqBandSlider slider;
        slider.resize(20, 118);
        // The 4 px groove is centred in the width of 20, (20 - 4) / 2 = 8, and leaves 9 px free
        // above and below: 118 - 18 = 100.
        QCOMPARE(slider.grooveRect(), QRect(8, 9, 4, 100));
        // 40 dB spread over the 100 px from y = 8 to y = 108 makes 2.5 px for each dB, with 0 dB
        // in the middle at 58.
        QCOMPARE(slider.valueToY(20.0f), 8);
        QCOMPARE(slider.valueToY(-20.0f), 108);
        QCOMPARE(slider.valueToY(0.0f), 58);
        QCOMPARE(slider.yToValue(58), 0.0f);
        // A range without any width cannot be divided by; the knob is placed in the middle
        // instead.
        slider.setRange(5.0f, 5.0f);
        QCOMPARE(slider.valueToY(5.0f), 58);
    }

    void pressesSetTheGain_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<float>("db");
        // y = 0 and y = 117 lie outside the knob's travel of 8 to 108 and are held at the ends of
        // the range.
        QTest::newRow("very top") << 0 << 20.0f;
        QTest::newRow("very bottom") << 117 << -20.0f;
        QTest::newRow("middle of the groove") << 58 << 0.0f;
        // 33 is 25 px above the middle, and 25 / 2.5 = 10 dB.
        QTest::newRow("a quarter up") << 33 << 10.0f;
    }
    void pressesSetTheGain()
    {
        QFETCH(int, y);
        QFETCH(float, db);
        EqBandSlider slider;
        slider.resize(20, 118);
        // Starts away from the expected gains, so that each row is a real change and emits once,
        // the 0 dB row included.
        slider.setValue(3.0f);
        QSignalSpy changes(&slider, &EqBandSlider::valueChanged);
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(10, y));
        QCOMPARE(slider.value(), db);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.at(0).at(0).toFloat(), db);
    }

    void dragFollowsThePointer()
    {
        EqBandSlider slider;
        slider.resize(20, 118);
        slider.show();
        QSignalSpy changes(&slider, &EqBandSlider::valueChanged);
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(10, 58));
        // A move has no button of its own, hence NoButton; the held LeftButton in the next
        // argument is what makes it a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(10, 8), slider.mapToGlobal(QPointF(10, 8)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&slider, &move);
        QCOMPARE(slider.value(), 20.0f);
        QCOMPARE(changes.size(), 1); // the press found 0 dB already there
    }

    void wheelStepsOneDbAndStopsAtTheEnd()
    {
        EqBandSlider slider;
        slider.resize(20, 118);
        slider.setValue(19.0f);
        QSignalSpy changes(&slider, &EqBandSlider::valueChanged);
        // The first notch goes from 19 to 20 dB. The other two find the slider at its end, change
        // nothing and must not emit.
        for (int i = 0; i < 3; ++i)
            wheel(&slider, QPoint(0, 120));
        QCOMPARE(slider.value(), 20.0f);
        QCOMPARE(changes.size(), 1);
        wheel(&slider, QPoint(0, -120));
        QCOMPARE(slider.value(), 19.0f);
        QCOMPARE(changes.size(), 2);
    }

    void sidewaysSwipeLeavesTheGain()
    {
        EqBandSlider slider;
        slider.resize(20, 118);
        slider.setValue(4.0f);
        QSignalSpy changes(&slider, &EqBandSlider::valueChanged);
        // The delta has an x part alone, as when a touchpad is swiped sideways over the sliders.
        wheel(&slider, QPoint(120, 0));
        QCOMPARE(slider.value(), 4.0f);
        QCOMPARE(changes.size(), 0);
    }

    void setValueClampsSilently()
    {
        EqBandSlider slider;
        QSignalSpy changes(&slider, &EqBandSlider::valueChanged);
        // The default range ends at 20 dB, so 35 becomes 20. Narrowing the range then pulls the
        // stored value down to 10, again without a signal.
        slider.setValue(35.0f);
        QCOMPARE(slider.value(), 20.0f);
        slider.setRange(-10.0f, 10.0f);
        QCOMPARE(slider.value(), 10.0f);
        QCOMPARE(changes.size(), 0);
    }

    void sliderPaintsTheKnobWhereTheValueIs()
    {
        EqBandSlider slider;
        slider.resize(20, 118);
        // The ends of the range are used because their knob positions are known from the geometry:
        // y = 8 for 20 dB and y = 108 for -20 dB.
        slider.setValue(20.0f);
        QImage top = slider.grab().toImage();
        // The knob (light) sits at the top, the bottom of the groove stays dark.
        QVERIFY(qGray(top.pixel(10, 8 * top.devicePixelRatio())) > 150);
        slider.setValue(-20.0f);
        QImage bottom = slider.grab().toImage();
        QVERIFY(qGray(bottom.pixel(10, 108 * bottom.devicePixelRatio())) > 150);
        QVERIFY(top != bottom);
    }

    void bandLabels()
    {
        EqualizerPanel panel;
        panel.setBandFrequencies(kTenBands);
        QStringList texts;
        // The labels include the preamp's as the first one, so there are eleven of them for ten
        // band sliders. From 1000 up the text is shortened with a k.
        for (QLabel *label : panel.bandLabels())
            texts << label->text();
        QCOMPARE(texts, QStringList({QStringLiteral("Pre"), QStringLiteral("60"), QStringLiteral("170"),
                                     QStringLiteral("310"), QStringLiteral("600"), QStringLiteral("1k"),
                                     QStringLiteral("3k"), QStringLiteral("6k"), QStringLiteral("12k"),
                                     QStringLiteral("14k"), QStringLiteral("16k")}));
        QCOMPARE(panel.bandSliders().size(), 10);
        QCOMPARE(panel.preampSlider()->minimum(), -20.0f);
        QCOMPARE(panel.preampSlider()->maximum(), 20.0f);
    }

    void equalFrequenciesKeepTheSliders()
    {
        EqualizerPanel panel;
        panel.setBandFrequencies(kTenBands);
        // The pointers are compared later: equal frequencies must keep the very same widgets, not
        // build equal ones.
        const QList<EqBandSlider *> before = panel.bandSliders();
        EqBandSlider *preamp = panel.preampSlider();
        panel.setBandFrequencies(kTenBands);
        QCOMPARE(panel.bandSliders(), before);
        QCOMPARE(panel.preampSlider(), preamp);
        // An empty list is ignored and does not clear the panel.
        panel.setBandFrequencies({});
        QCOMPARE(panel.bandSliders(), before);
        // Three bands give three sliders and, with the preamp, four labels. The search for child
        // sliders also finds the preamp and must count four right away: no event loop runs in
        // between, so old sliders left to deleteLater() would still be counted.
        panel.setBandFrequencies({100, 1000, 10000});
        QCOMPARE(panel.bandSliders().size(), 3);
        QCOMPARE(panel.bandLabels().size(), 4);
        // The old columns are gone with their widgets.
        QCOMPARE(panel.findChildren<EqBandSlider *>().size(), 4);
    }

    void syncWithAShortListZeroesTheRest()
    {
        EqualizerPanel panel;
        panel.setBandFrequencies(kTenBands);
        QSignalSpy bands(&panel, &EqualizerPanel::bandChanged);
        QSignalSpy preamp(&panel, &EqualizerPanel::preampChanged);
        QSignalSpy enabled(&panel, &EqualizerPanel::enabledToggled);
        // Fills the ten bands with 3 dB first, so that a band skipped by the shorter list below
        // would show up as a leftover.
        panel.syncState(true, 6.0f, QList<float>(10, 3.0f));
        panel.syncState(true, 4.0f, {1, 2, 3, 4, 5});
        QCOMPARE(panel.enableSwitch()->isChecked(), true);
        QCOMPARE(panel.preampSlider()->value(), 4.0f);
        // Bands 0 to 4 take 1 to 5 dB, and bands 5 to 9 fall back to 0.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(panel.bandSliders().at(i)->value(), i < 5 ? float(i + 1) : 0.0f);
        QCOMPARE(bands.size(), 0);
        QCOMPARE(preamp.size(), 0);
        QCOMPARE(enabled.size(), 0);
        panel.reflectEnabled(false);
        QVERIFY(!panel.enableSwitch()->isChecked());
        QCOMPARE(enabled.size(), 0);
    }

    void userChangesAreReported()
    {
        EqualizerPanel panel;
        panel.setBandFrequencies(kTenBands);
        panel.resize(400, 200);
        panel.show();
        QSignalSpy bands(&panel, &EqualizerPanel::bandChanged);
        QSignalSpy preamp(&panel, &EqualizerPanel::preampChanged);
        QSignalSpy enabled(&panel, &EqualizerPanel::enabledToggled);
        // The index in the signal counts bands alone, without the preamp, and one notch from 0 dB
        // gives 1 dB.
        wheel(panel.bandSliders().at(4), QPoint(0, 120));
        QCOMPARE(bands.size(), 1);
        QCOMPARE(bands.at(0).at(0).toInt(), 4);
        QCOMPARE(bands.at(0).at(1).toFloat(), 1.0f);
        wheel(panel.preampSlider(), QPoint(0, -120));
        QCOMPARE(preamp.size(), 1);
        QCOMPARE(preamp.at(0).at(0).toFloat(), -1.0f);
        QTest::mouseClick(panel.enableSwitch(), Qt::LeftButton);
        QCOMPARE(enabled.size(), 1);
        QCOMPARE(enabled.at(0).at(0).toBool(), true);
    }

    void presetSteppingWraps()
    {
        EqualizerPanel panel;
        QCOMPARE(panel.presetLabel()->text(), QStringLiteral("-"));
        QSignalSpy selected(&panel, &EqualizerPanel::presetSelected);
        // Without presets the buttons do nothing.
        panel.previousButton()->click();
        panel.nextButton()->click();
        QCOMPARE(selected.size(), 0);
        QCOMPARE(panel.presetLabel()->text(), QStringLiteral("-"));

        // A new list selects its first preset without emitting, so loading presets does not apply
        // one.
        panel.setPresetList({QStringLiteral("Flat"), QStringLiteral("Rock"), QStringLiteral("Pop")});
        QCOMPARE(panel.presetLabel()->text(), QStringLiteral("Flat"));
        QCOMPARE(selected.size(), 0);
        // Back from index 0 wraps to index 2, and forward from there wraps to 0; both are user
        // steps and emit.
        panel.previousButton()->click();
        QCOMPARE(panel.presetLabel()->text(), QStringLiteral("Pop"));
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0).at(0).toInt(), 2);
        panel.nextButton()->click();
        QCOMPARE(panel.presetIndex(), 0);

        // -1 stands for gains that match no preset. From there next goes to the first preset and
        // previous to the last, so neither step depends on an earlier choice.
        panel.setActivePresetIndex(-1);
        QCOMPARE(panel.presetLabel()->text(), QStringLiteral("Custom"));
        panel.nextButton()->click();
        QCOMPARE(panel.presetLabel()->text(), QStringLiteral("Flat"));
        QCOMPARE(selected.last().at(0).toInt(), 0);
        panel.setActivePresetIndex(-1);
        panel.previousButton()->click();
        QCOMPARE(panel.presetLabel()->text(), QStringLiteral("Pop"));
        QCOMPARE(selected.last().at(0).toInt(), 2);
    }

    void presetIndexIsClamped()
    {
        EqualizerPanel panel;
        QSignalSpy selected(&panel, &EqualizerPanel::presetSelected);
        panel.setPresetList({QStringLiteral("Flat"), QStringLiteral("Rock")});
        // With two presets the highest index is 1, so 7 becomes 1.
        panel.setActivePresetIndex(7);
        QCOMPARE(panel.presetIndex(), 1);
        QCOMPARE(panel.presetLabel()->text(), QStringLiteral("Rock"));
        // The shorter list leaves index 1 without a preset, which moves the choice to 0.
        panel.setPresetList({QStringLiteral("Only")});
        QCOMPARE(panel.presetIndex(), 0);
        QCOMPARE(panel.presetLabel()->text(), QStringLiteral("Only"));
        // After a negative index a new list starts at its first preset and does not stay on
        // Custom.
        panel.setActivePresetIndex(-3);
        panel.setPresetList({QStringLiteral("A"), QStringLiteral("B")});
        QCOMPARE(panel.presetLabel()->text(), QStringLiteral("A"));
        QCOMPARE(selected.size(), 0);
    }

    void videoSettingsCardRelaysThePanel()
    {
        VideoSettingsOverlay card;
        EqualizerPanel *panel = card.equalizerPanel();
        QVERIFY(panel);
        // Makes the band sliders that the sync two lines down fills.
        card.setEqualizerBandFrequencies(kTenBands);
        card.setEqualizerPresets({QStringLiteral("Flat"), QStringLiteral("Rock")});
        card.syncEqualizerState(true, 2.0f, {1.0f});
        card.setEqualizerPresetIndex(1);
        QCOMPARE(panel->presetLabel()->text(), QStringLiteral("Rock"));
        QCOMPARE(panel->bandSliders().at(0)->value(), 1.0f);
        QVERIFY(panel->enableSwitch()->isChecked());
        card.reflectEqualizerEnabled(false);
        QVERIFY(!panel->enableSwitch()->isChecked());

        QSignalSpy preset(&card, &VideoSettingsOverlay::equalizerPresetSelected);
        QSignalSpy band(&card, &VideoSettingsOverlay::equalizerBandChanged);
        QSignalSpy preamp(&card, &VideoSettingsOverlay::equalizerPreampChanged);
        QSignalSpy enabled(&card, &VideoSettingsOverlay::equalizerEnabledToggled);
        // The preset index was set to 1 of two, so next wraps to 0.
        panel->nextButton()->click();
        QCOMPARE(preset.size(), 1);
        QCOMPARE(preset.at(0).at(0).toInt(), 0);
        panel->resize(400, 200);
        wheel(panel->bandSliders().at(9), QPoint(0, 120));
        QCOMPARE(band.size(), 1);
        QCOMPARE(band.at(0).at(0).toInt(), 9);
        wheel(panel->preampSlider(), QPoint(0, 120));
        QCOMPARE(preamp.size(), 1);
        // Emitted by hand: the relay from panel to card is tested here, while the click on the
        // switch has its own test.
        emit panel->enabledToggled(true);
        QCOMPARE(enabled.size(), 1);
    }
};

QTEST_MAIN(tst_EqualizerPanel)
#include "tst_equalizerpanel.moc"
