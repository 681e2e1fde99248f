/*
 * Checks that StepperField keeps its value within its range, that the label and the two buttons
 * follow the value, and that valueChanged tells a user's step from a change made by code. The
 * setters clamp and refresh the field silently; the plus button emits, and only when the value
 * really changes. The surface test reads the style sheets as text and paints nothing.
 */
#include "kit/KitTheme.h"
#include "kit/widgets/StepperField.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace xui;

class tst_StepperField : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        StepperField field;
        QSignalSpy spy(&field, &StepperField::valueChanged);
        QCOMPARE(field.label()->text(), QStringLiteral("0"));
        // The value starts at the lower end of its range, so only the way up is open.
        QVERIFY(!field.minusButton()->isEnabled());
        QVERIFY(field.plusButton()->isEnabled());
        QCOMPARE(field.height(), 32);
        QCOMPARE(field.minimumWidth(), 140);
        QCOMPARE(field.minusButton()->size(), QSize(28, 28));
        QCOMPARE(field.objectName(), QStringLiteral("StepperField"));
        QTest::mouseClick(field.plusButton(), Qt::LeftButton);
        QCOMPARE(field.value(), 1);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), 1);
    }

    void stepClampsAtTheEnd()
    {
        StepperField field;
        QSignalSpy spy(&field, &StepperField::valueChanged);
        // The starting value 0 lies below the new range and is moved to 5 without a signal.
        field.setRange(5, 480);
        field.setStep(5);
        field.setValue(478);
        QCOMPARE(spy.count(), 0);
        // 478 + 5 = 483 is cut to 480. That is still a change, so it is reported once.
        field.plusButton()->click();
        QCOMPARE(field.value(), 480);
        QCOMPARE(spy.count(), 1);
        QVERIFY(!field.plusButton()->isEnabled());
        // At the maximum a further step changes nothing, so no second signal may come.
        field.step(1);
        QCOMPARE(spy.count(), 1);
    }

    // A step of 0 would make the buttons do nothing and a negative one would swap their
    // directions, so both are stored as 1.
    void stepBelowTwoIsOne_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("stored");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("-3") << -3 << 1;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 2;
    }

    void stepBelowTwoIsOne()
    {
        QFETCH(int, step);
        QFETCH(int, stored);
        StepperField field;
        field.setStep(step);
        QCOMPARE(field.step(), stored);
    }

    void settersAreSilentAndClamp_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shown");
        QTest::newRow("above the maximum") << 0 << 100 << 1000 << 100;
        QTest::newRow("below the minimum") << 10 << 20 << 3 << 10;
        // With the ends crossed the minimum wins: 25 is above the maximum 20, but the result may
        // not fall below 30.
        QTest::newRow("minimum above maximum") << 30 << 20 << 25 << 30;
    }

    void settersAreSilentAndClamp()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(int, shown);
        StepperField field;
        QSignalSpy spy(&field, &StepperField::valueChanged);
        field.setRange(minimum, maximum);
        field.setValue(value);
        QCOMPARE(field.value(), shown);
        QCOMPARE(field.label()->text(), QString::number(shown));
        // For the crossed range 30 < 20 and 30 < 30 are both false, so both buttons are off.
        QCOMPARE(field.plusButton()->isEnabled(), shown < maximum);
        QCOMPARE(field.minusButton()->isEnabled(), minimum < shown);
        QCOMPARE(spy.count(), 0);
    }

    void setRangeMovesTheValueSilently()
    {
        StepperField field;
        QSignalSpy spy(&field, &StepperField::valueChanged);
        field.setValue(3);
        // 3 is below the new range, so the value moves up to 10, still without a signal.
        field.setRange(10, 20);
        QCOMPARE(field.value(), 10);
        QCOMPARE(spy.count(), 0);
        // A range of a single value leaves no step in either direction.
        field.setRange(15, 15);
        QVERIFY(!field.plusButton()->isEnabled());
        QVERIFY(!field.minusButton()->isEnabled());
    }

    void formatter()
    {
        StepperField field;
        field.setValue(45);
        // Setting a formatter rewrites the label at once, without waiting for the next change of
        // value. An empty one brings back the plain number.
        field.setFormatter([](int v) { return QStringLiteral("%1 min").arg(v); });
        QCOMPARE(field.label()->text(), QStringLiteral("45 min"));
        field.setFormatter({});
        QCOMPARE(field.label()->text(), QStringLiteral("45"));
    }

    void surfaces()
    {
        StepperField field;
        QVERIFY(field.styleSheet().contains(QString::fromUtf8(theme::roles()->surfaceCard)));
        field.setSurface(StepperField::Surface::Overlay);
        // Matches the literal style sheet text, so changing its wording or spacing fails here even
        // if the field looks the same.
        QVERIFY(field.styleSheet().contains(QStringLiteral("background: transparent; border: 1px solid %1")
                                                .arg(QString::fromUtf8(theme::roles()->overlayFillHover))));
        QVERIFY(field.label()->styleSheet().contains(QString::fromUtf8(theme::roles()->overlayTextStrong)));
        // The plus button is the one that is enabled at value 0, so this is its ordinary colour
        // and not that of a disabled button.
        QVERIFY(
            field.plusButton()->styleSheet().contains(QString::fromUtf8(theme::roles()->overlayTextFaint)));
    }
};

QTEST_MAIN(tst_StepperField)
#include "tst_stepperfield.moc"
