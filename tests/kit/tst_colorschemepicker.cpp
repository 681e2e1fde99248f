/*
 * Checks a grid of swatches for choosing a colour scheme. A left click selects a swatch and
 * reports it but does not apply the scheme, while setting the value from code or changing the
 * scheme elsewhere moves the selection silently. The applied scheme is shared by the whole
 * process, so each test starts from Coral.
 */
#include "kit/KitTheme.h"
#include "kit/widgets/ColorSchemePicker.h"
#include "support/WindowWait.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace xui;
using theme::scheme::Id;

class tst_ColorSchemePicker : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function. Processing events lets the scheme change be
    // delivered before a picker is created.
    void init()
    {
        theme::previewScheme(Id::Coral);
        QCoreApplication::processEvents();
    }

    void gridOfSixteen()
    {
        ColorSchemePicker picker;
        QCOMPARE(picker.swatches().size(), 16);
        // Two rows of eight 48 px swatches with 8 px gaps: 8 * 48 + 7 * 8 = 440 wide and 2 * 48 +
        // 8 = 104 high.
        QCOMPARE(picker.sizeHint(), QSize(440, 104));
        QCOMPARE(picker.swatches().at(0)->id(), Id::Coral);
        QCOMPARE(picker.swatches().at(7)->id(), Id::Blue);
        QCOMPARE(picker.swatches().at(8)->id(), Id::Sky);
        QCOMPARE(picker.swatches().at(15)->id(), Id::Slate);
        QCOMPARE(picker.swatches().at(3)->toolTip(), QStringLiteral("Pink"));
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker, testsupport::kWindowWaitMs));
        QCOMPARE(picker.size(), QSize(440, 104));
        // Index 9 is the second swatch of the second row, so both coordinates are one step of 48 +
        // 8 = 56. It is read after showing, once the layout has placed the swatches.
        QCOMPARE(picker.swatches().at(9)->pos(), QPoint(56, 56));
        QVERIFY(picker.swatches().at(0)->isSelected());
    }

    void clicksAlwaysReport()
    {
        ColorSchemePicker picker;
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker, testsupport::kWindowWaitMs));
        QSignalSpy spy(&picker, &ColorSchemePicker::valueChanged);
        ColorSchemePicker::Swatch *teal = picker.swatches().at(10);
        QTest::mouseClick(teal, Qt::LeftButton);
        // The second click hits a swatch that is already selected and must still emit.
        QTest::mouseClick(teal, Qt::LeftButton);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).first().value<Id>(), Id::Teal);
        QCOMPARE(picker.value(), Id::Teal);
        QVERIFY(teal->isSelected());
        QVERIFY(!picker.swatches().at(0)->isSelected());
        QTest::mouseClick(teal, Qt::RightButton);
        QCOMPARE(spy.count(), 2);
        // The picker does not apply the scheme.
        QCOMPARE(theme::currentScheme(), Id::Coral);
    }

    void setValueIsSilent()
    {
        ColorSchemePicker picker;
        QSignalSpy spy(&picker, &ColorSchemePicker::valueChanged);
        picker.setValue(Id::Coral);
        picker.setValue(Id::Lime);
        QCOMPARE(picker.value(), Id::Lime);
        QCOMPARE(spy.count(), 0);
    }

    void followsSchemeChangesElsewhere()
    {
        ColorSchemePicker picker;
        QSignalSpy spy(&picker, &ColorSchemePicker::valueChanged);
        theme::previewScheme(Id::Indigo);
        // Polls with the event loop running, since the picker may hear of the scheme change later.
        QTRY_COMPARE(picker.value(), Id::Indigo);
        QVERIFY(picker.swatches().at(6)->isSelected());
        QCOMPARE(spy.count(), 0);
    }

    // The ring is the applied scheme's accent, not the swatch's own colour.
    void ringUsesTheAppliedAccent()
    {
        ColorSchemePicker picker;
        picker.setValue(Id::Blue);
        ColorSchemePicker::Swatch *blue = picker.swatches().at(7);
        // The picker is never shown, so the swatch gets its size by hand to make the sample points
        // below valid.
        blue->resize(48, 48);
        const QImage image = blue->grab().toImage();
        const QColor ring = image.pixelColor(24, 1);
        const QColor coral = theme::toColor(kit::accent());
        // The ring is thin and its edges are smoothed, so each compared channel may differ by up
        // to 39.
        QVERIFY2(qAbs(ring.red() - coral.red()) < 40 && qAbs(ring.green() - coral.green()) < 40,
                 qPrintable(ring.name()));
        QCOMPARE(image.pixelColor(24, 24).rgb(), QColor(theme::scheme::swatchHex(Id::Blue)).rgb());
    }
};

QTEST_MAIN(tst_ColorSchemePicker)
#include "tst_colorschemepicker.moc"
