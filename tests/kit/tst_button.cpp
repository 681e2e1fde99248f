/*
 * Drives a push button widget through its public interface and checks minimum sizes, font,
 * generated style sheet, flat flag, loading spinner and click signal. The table-driven tests pair
 * a _data slot with a slot of the same name, while the others build a button on the stack and act
 * on it directly. Several expected colours are read from the theme at run time, so they follow the
 * scheme in force. That scheme is shared by the whole process, which is why the test that previews
 * Blue goes back to Coral before it ends.
 */
#include "kit/KitTheme.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Spinner.h"

#include <QSignalSpy>
#include <QTest>

using namespace xui;

class tst_Button : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs sizes() once per row added here. Columns are looked up by name and type, so a
    // change here needs the same change in the QFETCH lines.
    void sizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("minHeight");
        QTest::addColumn<int>("minWidth");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("padding");
        QTest::addColumn<int>("pillRadius");
        QTest::addColumn<int>("spinner");
        // The first value is cast to Button::Size, so the rows depend on the numeric order of that
        // enum. The pill radius is half the minimum height in each row: 32 gives 16, 36 gives 18,
        // 44 gives 22.
        QTest::newRow("small") << 0 << 32 << 72 << 12 << 14 << 16 << 14;
        QTest::newRow("medium") << 1 << 36 << 96 << 13 << 18 << 18 << 16;
        QTest::newRow("large") << 2 << 44 << 120 << 14 << 22 << 22 << 18;
    }

    void sizes()
    {
        QFETCH(int, size);
        QFETCH(int, minHeight);
        QFETCH(int, minWidth);
        QFETCH(int, pixelSize);
        QFETCH(int, padding);
        QFETCH(int, pillRadius);
        QFETCH(int, spinner);
        Button button(QStringLiteral("Go"), Button::Variant::Outlined, Button::Size(size));
        QCOMPARE(button.minimumHeight(), minHeight);
        QCOMPARE(button.minimumWidth(), minWidth);
        QCOMPARE(button.font().pixelSize(), pixelSize);
        QCOMPARE(button.cornerRadius(), 8);
        QVERIFY(button.styleSheet().contains(QStringLiteral("border-radius: 8px;")));
        QVERIFY(button.styleSheet().contains(QStringLiteral("padding: 0 %1px;").arg(padding)));
        // The same button is switched after the 8 px checks, so this also proves that the style
        // sheet is rebuilt and not just the stored radius changed.
        button.setPill(true);
        QCOMPARE(button.cornerRadius(), pillRadius);
        QVERIFY(button.styleSheet().contains(QStringLiteral("border-radius: %1px;").arg(pillRadius)));
        // The spinner is read only after loading is on, so the test does not rely on one existing
        // earlier.
        button.setLoading(true);
        QCOMPARE(button.spinner()->width(), spinner);
    }

    void unknownSizeTakesMediumMetricsAndKeepsTheFont()
    {
        QFont font = QApplication::font();
        // 21 differs from the 12, 13 and 14 px of the known sizes, so finding it on the button
        // shows that no size font was applied.
        font.setPixelSize(21);
        // Declared before the button so that it is destroyed after it. In the other order the
        // parent would delete a child that lives on the stack.
        QWidget parent;
        parent.setFont(font);
        Button button(QStringLiteral("Go"), Button::Variant::Filled, Button::Size(7), &parent);
        QCOMPARE(button.minimumHeight(), 36);
        QCOMPARE(button.font().pixelSize(), 21);
    }

    void variants_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("flat");
        QTest::addColumn<QString>("background");
        const theme::Theme *t = theme::roles();
        QTest::newRow("filled") << 0 << false << QString(kit::accent());
        QTest::newRow("outlined") << 1 << true << QStringLiteral("transparent");
        QTest::newRow("text") << 2 << true << QStringLiteral("transparent");
        QTest::newRow("tonal") << 3 << true << QString(kit::accentSoft());
        // Variant 9 matches none of the rows above. It must share the background of row 0 yet
        // differ from it in the flat flag.
        QTest::newRow("unknown looks filled but is flat") << 9 << true << QString(kit::accent());
        Q_UNUSED(t);
    }

    void variants()
    {
        QFETCH(int, variant);
        QFETCH(bool, flat);
        QFETCH(QString, background);
        Button button(QStringLiteral("Go"), Button::Variant(variant), Button::Size::Medium);
        QCOMPARE(button.isFlat(), flat);
        // The prefix is compared literally, including the two spaces after the brace, so a change
        // of spacing in the generated sheet fails here. The whole sheet is printed on failure.
        QVERIFY2(
            button.styleSheet().startsWith(QStringLiteral("QPushButton {  background: %1;").arg(background)),
            qPrintable(button.styleSheet()));
    }

    void filledPaintsTheAccent()
    {
        Button button(QStringLiteral("Go"), Button::Variant::Filled, Button::Size::Medium);
        button.resize(120, 36);
        const QImage image = button.grab().toImage();
        // Column 60 is the middle of the 120 px width, clear of the rounded corners, and row 3
        // lies above the centred label, so the pixel is plain background.
        QCOMPARE(image.pixelColor(60, 3).rgb(), kit::color(kit::accent()).rgb());
    }

    void loadingOnADisabledButtonStaysDisabled()
    {
        Button button(QStringLiteral("Go"), Button::Variant::Filled, Button::Size::Medium);
        button.setEnabled(false);
        button.setLoading(true);
        // The button is never shown, so isVisible() would be false here; isVisibleTo() asks
        // whether the spinner would appear along with its parent.
        QVERIFY(button.spinner()->isVisibleTo(&button));
        QVERIFY(!button.isEnabled());
        button.setLoading(false);
        // Ending the loading state must bring back the earlier disabled state, not simply enable
        // the button.
        QVERIFY(!button.isEnabled());
    }

    void loadingBlocksAndRestores()
    {
        Button button(QStringLiteral("Go"), Button::Variant::Tonal, Button::Size::Medium);
        button.show();
        QSignalSpy clicked(&button, &QPushButton::clicked);
        button.setLoading(true);
        QVERIFY(!button.isEnabled());
        QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);
        QVERIFY(button.spinner()->isSpinning());
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 0);
        Spinner *first = button.spinner();
        button.setLoading(true); // unchanged: nothing happens
        button.setLoading(false);
        // The repeated setLoading(true) must not record the enabled state a second time: it would
        // store the disabled state set by loading, and the button would stay disabled here.
        QVERIFY(button.isEnabled());
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!button.spinner()->isVisibleTo(&button));
        button.setLoading(true);
        // The same pointer and a single Spinner child show that a second loading period reuses the
        // spinner instead of adding another.
        QCOMPARE(button.spinner(), first);
        QCOMPARE(button.findChildren<Spinner *>().size(), 1);
        QCOMPARE(button.text(), QStringLiteral("Go"));
    }

    void spaceWhileLoadingEmitsNothing()
    {
        Button button(QStringLiteral("Go"), Button::Variant::Filled, Button::Size::Medium);
        button.show();
        QSignalSpy clicked(&button, &QPushButton::clicked);
        button.setLoading(true);
        // Even with the button enabled again from outside, keys are ignored.
        button.setEnabled(true);
        button.setFocus();
        QTest::keyClick(&button, Qt::Key_Space);
        QTest::keyClick(&button, Qt::Key_Return);
        QCOMPARE(clicked.count(), 0);
        button.setLoading(false);
        // The same key now gives exactly one click, which shows that the zero above came from
        // loading and not from keys failing to arrive.
        QTest::keyClick(&button, Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);
    }

    void spinnerColours()
    {
        Button filled(QStringLiteral("Go"), Button::Variant::Filled, Button::Size::Medium);
        Button tonal(QStringLiteral("Go"), Button::Variant::Tonal, Button::Size::Medium);
        filled.setLoading(true);
        tonal.setLoading(true);
        QCOMPARE(filled.spinner()->arcColor(), kit::color(theme::roles()->textOnAccent));
        QCOMPARE(tonal.spinner()->arcColor(), kit::color(kit::accent()));

        theme::previewScheme(theme::scheme::Blue);
        QTRY_COMPARE(theme::currentScheme(), theme::scheme::Blue);
        // QTRY_COMPARE runs the event loop and evaluates both sides again on each attempt, so the
        // recolouring may arrive later than the scheme change.
        QTRY_COMPARE(tonal.spinner()->arcColor(), kit::color(kit::accent()));
        QCOMPARE(kit::qss(kit::accent()).toLower(), QStringLiteral("#2563eb"));
        theme::previewScheme(theme::scheme::Coral);
        // Runs the event loop briefly so that the return to Coral can be delivered while the test
        // is still in progress.
        QTest::qWait(1);
    }

    void spinnerFollowsResizeWhileLoading()
    {
        Button button(QStringLiteral("Go"), Button::Variant::Filled, Button::Size::Large);
        // Shown first because Qt holds back the resize event of a hidden widget until it is shown.
        button.show();
        button.setLoading(true);
        button.resize(160, 60);
        // x is the 22 px padding of the large size. y centres the 18 px spinner in the new height:
        // (60 - 18) / 2 = 21.
        QCOMPARE(button.spinner()->pos(), QPoint(22, 21));
    }
};

QTEST_MAIN(tst_Button)
#include "tst_button.moc"
