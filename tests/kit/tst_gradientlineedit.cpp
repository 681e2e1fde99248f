/*
 * Checks a line edit that paints its own bottom line and can carry a leading search action. Line
 * colours are read both from an accessor and from pixels of a grabbed image, so state and painting
 * are tested together. The previewed theme is shared state that outlives a single test.
 */
#include "kit/KitTheme.h"
#include "kit/widgets/GradientLineEdit.h"
#include "support/WindowWait.h"

#include <QAction>
#include <QTest>

using namespace xui;

class tst_GradientLineEdit : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function, so a dark theme left by one test cannot change the next one's
    // colours.
    void cleanup() { theme::previewThemeSelection(QStringLiteral("light")); }

    void lineWithoutIcon()
    {
        GradientLineEdit edit;
        edit.resize(200, 30);
        QVERIFY(!edit.searchAction());
        QVERIFY(edit.actions().isEmpty());
        QVERIFY(edit.styleSheet().isEmpty());
        const QImage image = edit.grab().toImage();
        // Row 29 is the last row of a 30 px high field, where the line is drawn.
        QCOMPARE(image.pixelColor(100, 29).rgb(), theme::toColor(theme::roles()->borderDefault).rgb());
    }

    void oneActionOneHook()
    {
        GradientLineEdit edit;
        edit.setLeadingSearchIcon(14);
        edit.setLeadingSearchIcon(18);
        // The second call changes the icon of the existing action from 14 to 18 px and adds no
        // other.
        QCOMPARE(edit.actions().size(), 1);
        QCOMPARE(edit.searchIconSize(), 18);
        QCOMPARE(edit.searchAction()->icon().availableSizes().value(0), QSize(18, 18));
        const int renders = edit.iconRenderCount();
        theme::previewThemeSelection(QStringLiteral("dark"));
        // One appearance connection: one re-render per change.
        QCOMPARE(edit.iconRenderCount(), renders + 1);
    }

    // With focus the middle 70 % is the accent at full strength and the
    // outer 15 % on each side fades out.
    void focusedLine()
    {
        GradientLineEdit edit;
        edit.resize(200, 30);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit, testsupport::kWindowWaitMs));
        edit.activateWindow();
        edit.setFocus();
        // Focus depends on window activation, which arrives through the event loop, so it is
        // polled before the colour is read.
        QTRY_VERIFY(edit.hasFocus());
        QCOMPARE(edit.lineColor(), theme::toColor(kit::accent()));
        const QImage image = edit.grab().toImage();
        const QColor accent = theme::toColor(kit::accent());
        // 15 % of 200 px is 30, so 31 and 169 lie just inside the full-strength part.
        for (int x : {31, 100, 169})
            QCOMPARE(image.pixelColor(x, 29).rgb(), accent.rgb());
        // Towards the ends the line blends into the field.
        QVERIFY(image.pixelColor(1, 29).rgb() != accent.rgb());
        QVERIFY(image.pixelColor(198, 29).rgb() != accent.rgb());
        edit.clearFocus();
        QTRY_VERIFY(!edit.hasFocus());
        QCOMPARE(edit.lineColor(), theme::toColor(theme::roles()->borderDefault));
    }
};

QTEST_MAIN(tst_GradientLineEdit)
#include "tst_gradientlineedit.moc"
