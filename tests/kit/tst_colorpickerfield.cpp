/*
 * Checks a swatch field that holds an opaque colour and opens a popup editor when clicked. The
 * value rules are tested on the field alone, the placement rule as plain geometry, and then both
 * together with real windows near the edges of the screen. The popup is a top-level window of its
 * own, so the tests find it by scanning the application's widgets. A step after each test closes
 * it, so that the next one starts without a leftover popup.
 */
#include "kit/KitTheme.h"
#include "kit/widgets/ColorEditor.h"
#include "kit/widgets/ColorPickerField.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace xui;

namespace {

// Returns the first visible popup, or null. Hidden ones are skipped because a closed popup can
// stay in the list until its deferred delete has run.
ColorPickerPopup *openPopup()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *popup = qobject_cast<ColorPickerPopup *>(widget); popup && popup->isVisible())
            return popup;
    }
    return nullptr;
}

} // namespace

class tst_ColorPickerField : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot after each test function, including one that failed half-way with
    // its popup still open.
    void cleanup()
    {
        if (ColorPickerPopup *popup = openPopup())
            popup->close();
        // The popup deletes itself on close through a deferred delete, which is carried out here
        // instead of during the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void setValueIsOpaqueAndSilent()
    {
        ColorPickerField field;
        QSignalSpy spy(&field, &ColorPickerField::changed);
        QCOMPARE(field.value(), QColor(Qt::white));
        QCOMPARE(field.size(), QSize(36, 36));
        field.setValue(QColor(255, 0, 0, 10));
        QCOMPARE(field.value(), QColor(255, 0, 0));
        QCOMPARE(field.value().alpha(), 255);
        field.setValue(QColor());
        QCOMPARE(field.value(), QColor(Qt::white));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(field.swatch()->toolTip(), QStringLiteral("Pick a color"));
    }

    void pickerColourEmitsOnlyForNewRgb()
    {
        ColorPickerField field;
        field.setValue(QColor(10, 20, 30));
        QSignalSpy spy(&field, &ColorPickerField::changed);
        field.applyPickerColor(QColor(10, 20, 30, 5));
        // The same RGB value built as HSV. QColor's own comparison treats different colour specs
        // as unequal, so the field has to compare RGB values to stay silent here.
        field.applyPickerColor(QColor::fromHsv(
            QColor(10, 20, 30).hsvHue(), QColor(10, 20, 30).hsvSaturation(), QColor(10, 20, 30).value()));
        QCOMPARE(spy.count(), 0);
        field.applyPickerColor(QColor(11, 20, 30));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(field.value(), QColor(11, 20, 30));
    }

    // Below the anchor by 6 px; shifted left to keep 8 px at the right;
    // above the anchor when the bottom is too close; never closer than 8 px
    // to the left edge.
    void placement_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QPoint>("position");
        // Top 100 plus height 36 plus the gap of 6 gives 142.
        QTest::newRow("room below") << QRect(100, 100, 36, 36) << QPoint(100, 142);
        // QRect::right() is left + width - 1, here 999, so the popup starts at 999 - 400 - 8 =
        // 591.
        QTest::newRow("right edge") << QRect(900, 100, 36, 36) << QPoint(1000 - 1 - 400 - 8, 142);
        // Below the anchor the popup would reach 600 + 36 + 6 + 300 = 942 on a screen 800 high, so
        // it goes above, at 294.
        QTest::newRow("bottom edge") << QRect(100, 600, 36, 36) << QPoint(100, 600 - 300 - 6);
        QTest::newRow("left of the screen") << QRect(-50, 100, 36, 36) << QPoint(8, 142);
        QTest::newRow("bottom right corner") << QRect(950, 700, 36, 36) << QPoint(591, 394);
    }

    void placement()
    {
        QFETCH(QRect, anchor);
        QFETCH(QPoint, position);
        QCOMPARE(ColorPickerPopup::placement(anchor, QSize(400, 300), QRect(0, 0, 1000, 800)), position);
    }

    void clickOpensThePopupUnderTheSwatch()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        window.setGeometry(screen.left() + 20, screen.top() + 20, 120, 80);
        auto *field = new ColorPickerField(&window);
        field->move(10, 10);
        field->setValue(QColor(0, 200, 0));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        QSignalSpy spy(field, &ColorPickerField::changed);

        QTest::mouseClick(field->swatch(), Qt::LeftButton);
        ColorPickerPopup *popup = openPopup();
        QVERIFY(popup);
        QVERIFY(popup->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(popup->editor()->color(), QColor(0, 200, 0));
        QCOMPARE(popup->panel()->objectName(), QStringLiteral("ColorPickerPopupPanel"));
        const QPoint swatchBottomLeft = field->swatch()->mapToGlobal(QPoint(0, field->swatch()->height()));
        // The position is compared only when the popup fits below the swatch; on a small screen it
        // would be placed above instead.
        if (popup->height() + 6 + swatchBottomLeft.y() <= screen.bottom() - 8) {
            QCOMPARE(popup->pos(), swatchBottomLeft + QPoint(0, 6));
        }

        // Edits apply live.
        auto *red = popup->editor()->findChild<QLineEdit *>(QStringLiteral("red"));
        red->selectAll();
        QTest::keyClicks(red, QStringLiteral("40"));
        QTest::keyClick(red, Qt::Key_Return);
        QCOMPARE(field->value(), QColor(40, 200, 0));
        // Typing 4, then 0, then Return must give a single change; the intermediate 4 is not
        // reported.
        QCOMPARE(spy.count(), 1);
    }

    void popupFlipsAboveNearTheBottom()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        // Puts the window near the bottom right corner, so that both the flip upwards and the
        // shift to the left are needed.
        window.setGeometry(screen.right() - 100, screen.bottom() - 60, 80, 50);
        auto *field = new ColorPickerField(&window);
        field->move(20, 5);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        QTest::mouseClick(field->swatch(), Qt::LeftButton);
        ColorPickerPopup *popup = openPopup();
        QVERIFY(popup);
        const QRect swatch(field->swatch()->mapToGlobal(QPoint(0, 0)), field->swatch()->size());
        // QRect::bottom() is top + height - 1, hence the extra 1 besides the gap of 6. The same
        // holds for right() in the next check.
        QCOMPARE(popup->geometry().bottom(), swatch.top() - 6 - 1);
        QCOMPARE(popup->geometry().right(), screen.right() - 8 - 1);
    }

    void disabledFieldOpensNothing()
    {
        QWidget window;
        auto *field = new ColorPickerField(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        // Disabling the field also disables its child swatch, which is the widget that receives
        // the click.
        field->setEnabled(false);
        QTest::mouseClick(field->swatch(), Qt::LeftButton);
        QVERIFY(!openPopup());
    }
};

QTEST_MAIN(tst_ColorPickerField)
#include "tst_colorpickerfield.moc"
