/*
 * Checks a colour editor in which a saturation and brightness square, a hue strip and text fields
 * all show one colour. The free helper functions are tested with plain values; the interaction
 * tests create an Editor, which shows and activates the window, and send key or mouse events to
 * children found by object name. After an input they compare the resulting colour, the texts of
 * other fields and the number of colorChanged signals. Setting the colour from code must update
 * the fields without a signal.
 */
#include "kit/KitTheme.h"
#include "kit/widgets/ColorEditor.h"
#include "support/WindowWait.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace xui;

namespace {

// Wraps the editor in an active window. Keyboard focus is only given inside an active window, and
// type() needs a field to really gain and lose it.
struct Editor
{
    Editor()
    {
        widget.show();
        widget.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&widget, testsupport::kWindowWaitMs));
    }
    // Gives null for an unknown object name. text() and type() use the result directly, so the
    // name passed must exist in the editor.
    QLineEdit *field(const char *name) const
    {
        return widget.findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    QWidget *child(const char *name) const { return widget.findChild<QWidget *>(QString::fromLatin1(name)); }
    QString text(const char *name) const { return field(name)->text(); }

    // Types into a field as a user does and ends with Return or by leaving.
    void type(const char *name, const QString &text, bool pressReturn)
    {
        QLineEdit *edit = field(name);
        edit->setFocus();
        // Selecting everything makes the first key replace the old text instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // Leaving means moving the focus to red, or to green when red itself is being edited,
        // because a field cannot lose focus to itself.
        if (pressReturn)
            QTest::keyClick(edit, Qt::Key_Return);
        else
            field(qstrcmp(name, "red") == 0 ? "green" : "red")->setFocus();
    }

    ColorEditor widget;
};

} // namespace

class tst_ColorEditor : public QObject
{
    Q_OBJECT

private slots:
    void helpers()
    {
        QCOMPARE(color_editor::roundHalfAway(2.5), 3);
        QCOMPARE(color_editor::roundHalfAway(-2.5), -3);
        // Half-way between 255 and 0 is 127.5, which rounds up to 128 in each channel.
        QCOMPARE(color_editor::lerpColor(Qt::white, Qt::black, 0.5), QColor(128, 128, 128));
        QCOMPARE(color_editor::normalizeHex(QStringLiteral("12G4Z")), QStringLiteral("124"));
        // The # is dropped, and the eight remaining digits are cut to six. Letter case is kept, so
        // the upper case expected in the hex field must come from another step.
        QCOMPARE(color_editor::normalizeHex(QStringLiteral("#aBcDeF99")), QStringLiteral("aBcDeF"));
    }

    void commitDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::newRow("S 999") << "999" << 100 << 100;
        // 360 passes as the maximum at this stage; turning it into 0 is a separate step, checked
        // by hue360WrapsToZero().
        QTest::newRow("H 360") << "360" << 360 << 360;
        QTest::newRow("digit count limits") << "2551" << 255 << 255;
        QTest::newRow("letters dropped") << "1a2" << 255 << 12;
        QTest::newRow("nothing") << "abc" << 255 << 0;
        // The two characters are the Arabic-Indic digits 4 and 2, so digits must be read by their
        // Unicode value and not only as ASCII.
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0664\u0662") << 255 << 42;
    }

    void commitDigits()
    {
        QFETCH(QString, text);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QCOMPARE(color_editor::commitDigits(text, maximum), value);
    }

    void startsWhiteAndSetColorIsSilent()
    {
        Editor e;
        QCOMPARE(e.widget.size(), QSize(339, 268));
        QSignalSpy spy(&e.widget, &ColorEditor::colorChanged);
        // An invalid colour counts as white.
        e.widget.setColor(QColor());
        QCOMPARE(e.widget.color(), QColor(Qt::white));
        QCOMPARE(e.text("hex"), QStringLiteral("FFFFFF"));
        // Qt reports -1 as the hue of a colour without one, such as white; the field must show 0
        // instead.
        QCOMPARE(e.text("hue"), QStringLiteral("0"));
        QCOMPARE(e.text("saturation"), QStringLiteral("0"));
        QCOMPARE(e.text("brightness"), QStringLiteral("100"));
        QCOMPARE(e.text("red"), QStringLiteral("255"));
        QCOMPARE(e.text("blue"), QStringLiteral("255"));
        // The alpha of 128 is dropped and the stored colour is opaque.
        e.widget.setColor(QColor(10, 20, 30, 128));
        QCOMPARE(e.widget.color(), QColor(10, 20, 30));
        QCOMPARE(e.widget.color().alpha(), 255);
        QCOMPARE(spy.count(), 0);
    }

    void geometry()
    {
        Editor e;
        QCOMPARE(e.child("SatBrightPicker")->geometry(), QRect(10, 10, 220, 220));
        QCOMPARE(e.child("HueSlider")->geometry(), QRect(232, 2, 35, 236));
        QCOMPARE(e.field("hue")->geometry(), QRect(268, 56, 60, 28));
        QCOMPARE(e.field("blue")->geometry(), QRect(268, 209, 60, 28));
        // Top 240 plus height 28 ends at 268, exactly the height of the editor.
        QCOMPARE(e.field("hex")->geometry(), QRect(10, 240, 220, 28));
        QCOMPARE(e.field("hex")->placeholderText(), QStringLiteral("RRGGBB"));
    }

    void hexLowerCase()
    {
        Editor e;
        QSignalSpy spy(&e.widget, &ColorEditor::colorChanged);
        e.type("hex", QStringLiteral("1a2b3c"), true);
        // The pairs are read as hexadecimal: 1A is 26, 2B is 43, 3C is 60.
        QCOMPARE(e.widget.color(), QColor(26, 43, 60));
        QCOMPARE(e.text("hex"), QStringLiteral("1A2B3C"));
        QCOMPARE(e.text("red"), QStringLiteral("26"));
        // Return applies the edit through returnPressed and editingFinished.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).first().value<QColor>(), QColor(26, 43, 60));
    }

    void hexIncompleteOrInvalid_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("five digits") << "12345"
                                     << "12345";
        QTest::newRow("12G4Z") << "12G4Z"
                               << "124";
    }

    void hexIncompleteOrInvalid()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Editor e;
        e.widget.setColor(QColor(200, 100, 50));
        QSignalSpy spy(&e.widget, &ColorEditor::colorChanged);
        // The edit ends by leaving the field. The filtered text stays as typed while the colour is
        // untouched, and the three digits 124 are not expanded as a short form.
        e.type("hex", typed, false);
        QCOMPARE(e.text("hex"), kept);
        QCOMPARE(e.widget.color(), QColor(200, 100, 50));
        QCOMPARE(spy.count(), 0);
    }

    void hue360WrapsToZero()
    {
        Editor e;
        e.widget.setColor(QColor(0, 128, 255));
        QSignalSpy spy(&e.widget, &ColorEditor::colorChanged);
        e.type("hue", QStringLiteral("360"), true);
        // Return must give one signal here, unlike the two of the hex field.
        QCOMPARE(spy.count(), 1);
        // The starting blue is fully saturated, so the hue stays defined after the change; for a
        // grey, hsvHue() would be -1.
        QCOMPARE(e.widget.color().hsvHue(), 0);
        QCOMPARE(e.text("hue"), QStringLiteral("0"));
    }

    void saturation999ShowsHundred()
    {
        Editor e;
        e.widget.setColor(QColor(100, 150, 200));
        e.type("saturation", QStringLiteral("999"), false);
        QCOMPARE(e.text("saturation"), QStringLiteral("100"));
        // The field counts in percent and QColor from 0 to 255, so 999 is limited to 100 and
        // stored as 255.
        QCOMPARE(e.widget.color().hsvSaturation(), 255);
    }

    // Passing through the fields without typing keeps the colour: their
    // rounded values are not applied again.
    void focusAloneChangesNothing()
    {
        Editor e;
        // Rounding makes this colour sensitive to being applied again: its brightness is 200 /
        // 255, or 78.4 percent, shown as 78, and 78 percent of 255 would give 199 instead of 200.
        e.widget.setColor(QColor(200, 100, 50));
        QSignalSpy spy(&e.widget, &ColorEditor::colorChanged);
        for (const char *name : {"hue", "saturation", "brightness", "red"}) {
            e.field(name)->setFocus();
            // Waits until the focus has arrived, so that each field is really entered and then
            // left by the next step.
            QTRY_VERIFY(e.field(name)->hasFocus());
        }
        e.field("hue")->setFocus();
        QTest::keyClick(e.field("hue"), Qt::Key_Return);
        QCOMPARE(e.widget.color(), QColor(200, 100, 50));
        QCOMPARE(spy.count(), 0);
    }

    void rgbFieldsAndArrows()
    {
        Editor e;
        e.widget.setColor(QColor(0, 10, 20));
        QSignalSpy spy(&e.widget, &ColorEditor::colorChanged);
        QLineEdit *red = e.field("red");
        red->setFocus();
        QTest::keyClick(red, Qt::Key_Down);
        QCOMPARE(red->text(), QStringLiteral("0"));
        // Down at the lower limit leaves the 0 in place but still emits one signal.
        QCOMPARE(spy.count(), 1);
        QTest::keyClick(red, Qt::Key_Up);
        QCOMPARE(red->text(), QStringLiteral("1"));
        QCOMPARE(e.widget.color(), QColor(1, 10, 20));
        // Red 1, green 10 and blue 20 become 01, 0A and 14; single digits keep their leading zero.
        QCOMPARE(e.text("hex"), QStringLiteral("010A14"));
    }

    void squareAndStrip()
    {
        Editor e;
        e.widget.setColor(QColor(0, 0, 255));
        QWidget *square = e.child("SatBrightPicker");
        QWidget *strip = e.child("HueSlider");
        QSignalSpy spy(&e.widget, &ColorEditor::colorChanged);
        // The bottom edge is black whatever the saturation; the hue stays.
        QTest::mousePress(square, Qt::LeftButton, {}, QPoint(110, 30));
        QTest::mouseMove(square, QPoint(150, 219));
        QTest::mouseRelease(square, Qt::LeftButton, {}, QPoint(150, 219));
        QVERIFY(spy.count() >= 1);
        // The square has rows 0 to 219, so y = 220 lies one past the end and must be treated as
        // the bottom edge.
        QTest::mouseClick(square, Qt::LeftButton, {}, QPoint(150, 220));
        QCOMPARE(e.widget.color().rgb(), QColor(Qt::black).rgb());
        // Black has no hue of its own, so the 240 must be remembered from the blue set at the
        // start.
        QCOMPARE(e.text("hue"), QStringLiteral("240"));

        // The strip's top is red; a click half-way is cyan.
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(17, 8));
        QCOMPARE(e.text("hue"), QStringLiteral("0"));
        // The strip is 236 px high with 8 px left free at each end, so the hue is (118 - 8) / 220
        // = 0.5, or 180 degrees.
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(17, 118));
        QCOMPARE(e.text("hue"), QStringLiteral("180"));
        // A position beyond the end is limited to the last of 220 steps, so the result stays below
        // 1.
        QCOMPARE(color_editor::hueFromY(500, 236), 219.0 / 220);
    }

    // The strip runs from red at the top through the hues back to red.
    void hueStripEndsAreRed()
    {
        Editor e;
        const QImage strip = e.child("HueSlider")->grab().toImage();
        // These rows lie just inside the two ends of the track, where the hue may already be
        // slightly off red; hence limits instead of an exact colour.
        for (int y : {9, 226}) {
            const QColor pixel = strip.pixelColor(17, y);
            QVERIFY2(pixel.red() > 230 && pixel.green() < 40 && pixel.blue() < 40, qPrintable(pixel.name()));
        }
        const QColor middle = strip.pixelColor(17, 118);
        QVERIFY2(middle.red() < 40 && middle.green() > 200 && middle.blue() > 200, qPrintable(middle.name()));
    }

    void squareCorners()
    {
        const QColor red(255, 0, 0);
        QCOMPARE(color_editor::squarePixel(red, 0, 0, 220, 220), QColor(Qt::white));
        // Column 219 is the last of 220 and must reach the pure hue. Dividing by 220 instead of
        // 219 would leave a trace of white there.
        QCOMPARE(color_editor::squarePixel(red, 219, 0, 220, 220), red);
        QCOMPARE(color_editor::squarePixel(red, 100, 219, 220, 220), QColor(Qt::black));
    }
};

QTEST_MAIN(tst_ColorEditor)
#include "tst_coloreditor.moc"
