/*
 * Tests a row of labelled segments, each tied to a value, with a pill that marks the current one.
 * setSegments pairs labels, values and optional icons by index, and segmentRect computes the
 * places that painting, clicks and the pill's target share. The value changes in two ways:
 * setValue moves the pill at once and emits nothing, while a click emits valueChanged and slides
 * the pill by an animation. Tests that depend on where the pill is first wait for it to come to
 * rest. Playing bars for segments other than the current one have their own timer.
 */
#include "kit/KitTheme.h"
#include "kit/widgets/SegmentedControl.h"
#include "support/WindowWait.h"

#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

using namespace xui;

namespace {

// Brings the pill to rest before a test goes on, so that a Running state or a position seen later
// comes from the test's own action and not from the first layout.
void waitForPill(SegmentedControl &control)
{
    QTRY_COMPARE(control.pillAnimation()->state(), QAbstractAnimation::Stopped);
    QTRY_COMPARE(control.pillRect(), control.targetPillRect());
}

} // namespace

class tst_SegmentedControl : public QObject
{
    Q_OBJECT

private slots:
    // Puts the light theme back after each test and data row, so the colour checks start from the
    // same palette.
    void cleanup() { theme::previewThemeSelection(QStringLiteral("light")); }

    void layout_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("xs");
        QTest::addColumn<int>("segmentWidth");
        // Segments have 2 px before, between and after them, and the rest is divided rounding
        // down: 400 - 5 * 2 = 390, 390 / 4 = 97. Starts are 97 + 2 = 99 apart, and the 2 px lost
        // in rounding stay at the right end.
        QTest::newRow("four in 400") << 4 << 400 << QList<int>{2, 101, 200, 299} << 97;
        QTest::newRow("three in 100") << 3 << 100 << QList<int>{2, 34, 66} << 30;
        // Too narrow: 5 - 3 * 2 is negative, so the width becomes 0 instead of going below it,
        // while the starts still advance by 2.
        QTest::newRow("two in 5") << 2 << 5 << QList<int>{2, 4} << 0;
    }

    void layout()
    {
        QFETCH(int, count);
        QFETCH(int, width);
        QFETCH(QList<int>, xs);
        QFETCH(int, segmentWidth);
        for (int i = 0; i < count; ++i)
            QCOMPARE(SegmentedControl::segmentRect(i, count, width, 36),
                     QRect(xs.at(i), 2, segmentWidth, 32));
        // The height loses 2 px above and below: 36 gives 32, and 4 gives exactly 0.
        QCOMPARE(SegmentedControl::segmentRect(0, count, width, 4).height(), 0);
    }

    void widgetLayoutAndAnchors()
    {
        SegmentedControl control;
        control.setSegments(
            {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")},
            {1, 2, 3, 4});
        control.resize(400, 36);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control, testsupport::kWindowWaitMs));
        QCOMPARE(control.segments().at(2).rect, QRect(200, 2, 97, 32));
        QWidget *anchor = control.buttonForValue(3);
        QVERIFY(anchor);
        QCOMPARE(anchor->geometry(), QRect(200, 2, 97, 32));
        // The anchors cover the segments, so they have to let the mouse through; clicks are
        // handled by the control itself.
        QVERIFY(anchor->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(!control.buttonForValue(9));
    }

    void missingValuesAreInvalid()
    {
        SegmentedControl control;
        control.setSegments({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, {10, 20});
        // There are three labels but two values: the third segment is kept and gets an invalid
        // QVariant.
        QVERIFY(!control.segments().at(2).value.isValid());
        QCOMPARE(control.value(), QVariant(10));
        // An invalid QVariant is matched like other values, so it selects the segment without a
        // value instead of clearing the selection.
        control.setValue(QVariant());
        QCOMPARE(control.currentIndex(), 2);
    }

    void emptyList()
    {
        SegmentedControl control;
        control.setSegments({}, {});
        QVERIFY(!control.value().isValid());
        // Without segments the width is 0, not the 2 px that the margin formula would leave, while
        // the row keeps its height.
        QCOMPARE(control.sizeHint(), QSize(0, control.rowHeight()));
        QTRY_VERIFY(!control.isPillVisible());
        QVERIFY(control.rowHeight() > 4);
    }

    // Natural widths come from the measuring button: short labels all get
    // its minimum width (96 px content and 20 px padding on each side), and
    // the size hint adds 2 px per segment and 2 more.
    void sizeHint()
    {
        SegmentedControl control;
        control.setSegments(
            {QStringLiteral("A"), QStringLiteral("Bc"), QStringLiteral("A much longer label than that")},
            {1, 2, 3});
        const QList<SegmentedControl::Segment> &segments = control.segments();
        QCOMPARE(segments.at(0).naturalWidth, 96 + 40);
        QCOMPARE(segments.at(1).naturalWidth, 96 + 40);
        QVERIFY(segments.at(2).naturalWidth > 96 + 40);
        QCOMPARE(control.sizeHint().width(),
                 segments.at(0).naturalWidth + segments.at(1).naturalWidth + segments.at(2).naturalWidth + 8);
        QCOMPARE(control.minimumSizeHint(), control.sizeHint());
    }

    void setValueIsSilentAndJumps()
    {
        SegmentedControl control;
        control.setSegments({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, {1, 2, 3});
        control.resize(300, 36);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control, testsupport::kWindowWaitMs));
        QSignalSpy spy(&control, &SegmentedControl::valueChanged);
        control.setValue(3);
        // The jump is complete when setValue returns, so the state and the pill's place are
        // checked without waiting.
        QCOMPARE(control.pillAnimation()->state(), QAbstractAnimation::Stopped);
        QCOMPARE(control.pillRect(), control.segments().at(2).rect);
        control.setValue(3);
        // Neither a repeated value nor an unknown one changes anything: 42 belongs to no segment,
        // and 3 stays selected.
        control.setValue(42);
        QCOMPARE(control.value(), QVariant(3));
        QCOMPARE(spy.count(), 0);
    }

    void clickSelectsAndSlides()
    {
        SegmentedControl control;
        control.setSegments({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, {1, 2, 3});
        control.resize(300, 36);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control, testsupport::kWindowWaitMs));
        waitForPill(control);
        QSignalSpy spy(&control, &SegmentedControl::valueChanged);
        // Clicking the segment that is already current emits nothing; the signal stands for a
        // change, not for a click.
        QTest::mouseClick(&control, Qt::LeftButton, {}, control.segments().at(0).rect.center());
        QCOMPARE(spy.count(), 0);
        QTest::mouseClick(&control, Qt::LeftButton, {}, control.segments().at(2).rect.center());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first(), QVariant(3));
        // Read straight after the click, before the event loop can move the 240 ms slide on to its
        // end.
        QCOMPARE(control.pillAnimation()->state(), QAbstractAnimation::Running);
        QCOMPARE(control.pillAnimation()->duration(), 240);
        waitForPill(control);
        // Disabled, the control ignores clicks and shows the plain arrow, so the count stays at 1.
        control.setDisabled(true);
        QTest::mouseClick(&control, Qt::LeftButton, {}, control.segments().at(1).rect.center());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(control.cursor().shape(), Qt::ArrowCursor);
    }

    // While the pill slides over a label, only the part under the pill is
    // in the on-accent colour.
    void pillRevealsLabelsAtItsEdge()
    {
        SegmentedControl control;
        control.setSegments({QStringLiteral("A"), QStringLiteral("MMMMMMMM"), QStringLiteral("C")},
                            {1, 2, 3});
        control.resize(600, 40);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control, testsupport::kWindowWaitMs));
        // The pill must be at rest before setPillRect, or a running animation would overwrite the
        // frozen position.
        waitForPill(control);
        const QRect middle = control.segments().at(1).rect;
        // Freeze the pill half-way over the middle label.
        control.setPillRect(
            QRect(middle.left() - middle.width() / 2, middle.top(), middle.width(), middle.height()));
        const QImage image = control.grab().toImage();
        const QColor onAccent = theme::toColor(theme::roles()->textOnAccent);
        const QColor primary = theme::toColor(theme::roles()->textPrimary);
        // Colours count as equal when their channel differences add up to less than 60, which
        // leaves room for the blended edges of antialiased letters.
        auto near = [](const QColor &a, const QColor &b) {
            return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 60;
        };
        bool onAccentInside = false;
        bool primaryOutside = false;
        const int edge = control.pillRect().right();
        for (int y = middle.top(); y <= middle.bottom(); ++y) {
            for (int x = middle.left(); x <= middle.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // The columns right at the edge are left out on both sides, 298 to 300 here,
                // because letters may be blended from both colours there.
                if (x < edge - 1 && near(pixel, onAccent))
                    onAccentInside = true;
                if (x > edge + 1 && near(pixel, primary))
                    primaryOutside = true;
            }
        }
        QVERIFY(onAccentInside);
        QVERIFY(primaryOutside);
    }

    void nowPlaying()
    {
        SegmentedControl control;
        control.setSegments({QStringLiteral("Live"), QStringLiteral("Movies")},
                            {QStringLiteral("live"), QStringLiteral("movies")},
                            {QStringLiteral(":/icons/tv.svg"), QStringLiteral(":/icons/film.svg")});
        control.resize(300, 36);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control, testsupport::kWindowWaitMs));
        control.setNowPlaying(QStringLiteral("live"), true);
        QVERIFY(control.nowPlayingKeys().contains(QStringLiteral("live")));
        // The timer runs only while bars can be seen: the control is shown and a playing segment
        // is not the current one. Selecting "movies" below makes "live" such a segment.
        QVERIFY(!control.isNowPlayingTimerRunning()); // the current segment shows no bars
        control.setValue(QStringLiteral("movies"));
        QVERIFY(control.isNowPlayingTimerRunning());
        control.hide();
        QVERIFY(!control.isNowPlayingTimerRunning());
        control.show();
        QVERIFY(control.isNowPlayingTimerRunning());
        control.setNowPlaying(QStringLiteral("live"), false);
        QVERIFY(!control.isNowPlayingTimerRunning());
        control.setNowPlaying(QVariant(), true);
        // An invalid key is ignored. With "live" taken out just before, the set has to be empty.
        QVERIFY(control.nowPlayingKeys().isEmpty());
    }

    void parseRgba_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        // Alpha is given as a fraction and scaled to 255: 0.06 * 255 = 15.3 becomes 15, and 0.04 *
        // 255 = 10.2 becomes 10.
        QTest::newRow("dark hover") << "rgba(255, 255, 255, 0.06)" << QColor(255, 255, 255, 15);
        QTest::newRow("tight") << "rgba(0,0,0,0.04)" << QColor(0, 0, 0, 10);
        // Out-of-range numbers are rejected rather than clamped, and other notations are not
        // parsed; in both cases the result is an invalid QColor.
        QTest::newRow("channel above 255") << "rgba(256, 0, 0, 0.5)" << QColor();
        QTest::newRow("alpha above 1") << "rgba(0, 0, 0, 2)" << QColor();
        QTest::newRow("hexadecimal") << "#0A000000" << QColor();
    }

    void parseRgba()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QCOMPARE(SegmentedControl::parseRgba(text), colour);
    }

    void measuringStyleUsesTheAccent()
    {
        const QString sheet = SegmentedControl::segmentButtonStyle();
        // These two lengths are behind the 96 + 40 in sizeHint(): a change to the style's padding
        // or minimum width has to be made there as well.
        QVERIFY(sheet.contains(QStringLiteral("padding: 6px 20px;")));
        QVERIFY(sheet.contains(QStringLiteral("min-width: 96px;")));
        QVERIFY(sheet.contains(theme::rgba(kit::accent(), 0.78)));
    }
};

QTEST_MAIN(tst_SegmentedControl)
#include "tst_segmentedcontrol.moc"
