/*
 * Tests the icon button and the two buttons kept with it, the theme toggle and the back button.
 * Chrome and size together produce a style sheet, while the icon is a pixmap rendered from an SVG
 * in a theme colour and rendered again when the theme changes. The toggle reads the active theme,
 * offers its successor and switches on a click. Because the active theme is shared by the process,
 * each test ends by returning to light.
 */
#include "kit/KitTheme.h"
#include "kit/widgets/IconButton.h"
#include "support/TestHome.h"

#include <QSignalSpy>
#include <QTest>

using namespace xui;

class tst_IconButton : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test and registers the resources, so that the :/kit-test/ paths
    // below can be opened.
    void initTestCase() { Q_INIT_RESOURCE(kit_test_icons); }
    void cleanup() { theme::previewThemeSelection(QStringLiteral("light")); }

    void newButtonCarriesNoStyleSheet()
    {
        IconButton button;
        QVERIFY(button.styleSheet().isEmpty());
        button.setChrome(IconButton::Chrome::Plain); // the current chrome: nothing
        QVERIFY(button.styleSheet().isEmpty());
        // Clicking such a button never takes the keyboard focus away from another widget.
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    }

    // The radius is half the side, which makes these chromes round: a side of 36 gives 18 px.
    void chromeRadius_data()
    {
        QTest::addColumn<int>("chrome");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ghost 36 gets 18") << int(IconButton::Chrome::Ghost) << 36 << "border-radius: 18px;";
        QTest::newRow("close 32 gets 16") << int(IconButton::Chrome::Close) << 32 << "border-radius: 16px;";
        QTest::newRow("overlay 40 gets 20")
            << int(IconButton::Chrome::Overlay) << 40 << "border-radius: 20px;";
        QTest::newRow("tonal 28 gets 14") << int(IconButton::Chrome::Tonal) << 28 << "border-radius: 14px;";
    }

    void chromeRadius()
    {
        QFETCH(int, chrome);
        QFETCH(int, side);
        QFETCH(QString, expected);
        IconButton button;
        button.setChrome(IconButton::Chrome(chrome));
        // The side is set after the chrome, so the style sheet has to be rebuilt for the new size.
        button.setFixedSide(side);
        QVERIFY2(button.styleSheet().contains(expected), qPrintable(button.styleSheet()));
    }

    void chromeBeforeSizeUsesDefaults()
    {
        IconButton ghost;
        // With no size there is no half side to use, and the radius falls back to 8 px.
        ghost.resize(0, 0);
        ghost.setChrome(IconButton::Chrome::Ghost);
        QVERIFY(ghost.styleSheet().contains(QStringLiteral("border-radius: 8px;")));
        // A value outside the enumeration yields an empty style sheet.
        QVERIFY(IconButton::styleSheetFor(IconButton::Chrome(9), 8).isEmpty());
    }

    void svgIconIsTintedAndFollowsTheTheme()
    {
        IconButton button;
        button.setFixedSide(36);
        button.setSvgIcon(QStringLiteral(":/kit-test/square.svg"), 18);
        const QImage light = button.iconPixmap().toImage();
        // (9, 9) is the centre of the 18 px pixmap, away from its antialiased edges.
        QCOMPARE(light.pixelColor(9, 9).rgb(), kit::color(theme::roles()->textSecondary).rgb());
        // The expected colour is read again after the switch, so the comparison is with the dark
        // theme's role.
        theme::previewThemeSelection(QStringLiteral("dark"));
        QCOMPARE(button.iconPixmap().toImage().pixelColor(9, 9).rgb(),
                 kit::color(theme::roles()->textSecondary).rgb());
        // The pixmap is painted centred.
        const QImage painted = button.grab().toImage();
        // The centre of the 36 px button is (18, 18), where the middle of the icon must land.
        QCOMPARE(painted.pixelColor(18, 18).rgb(), kit::color(theme::roles()->textSecondary).rgb());
    }

    void zeroSizeKeepsThePreviousPixmap()
    {
        IconButton button;
        button.setSvgIcon(QStringLiteral(":/kit-test/square.svg"), 16);
        // The cache key identifies a pixmap's contents, so an equal key shows that nothing was
        // rendered or replaced.
        const qint64 key = button.iconPixmap().cacheKey();
        button.setSvgIcon(QStringLiteral(":/kit-test/square.svg"), 0);
        QCOMPARE(button.iconPixmap().cacheKey(), key);
    }

    void explicitPixmapIsNotRetinted()
    {
        IconButton button;
        button.setSvgIcon(QStringLiteral(":/kit-test/square.svg"), 16);
        QPixmap own(16, 16);
        own.fill(Qt::green);
        // A pixmap set by hand takes over from the SVG. The theme change must not render the
        // earlier SVG over it.
        button.setIconPixmap(own);
        theme::previewThemeSelection(QStringLiteral("dark"));
        QCOMPARE(button.iconPixmap().cacheKey(), own.cacheKey());
    }

    void spinning()
    {
        IconButton button;
        button.startSpinning(400);
        QVERIFY(button.isSpinning());
        QTRY_VERIFY(button.iconRotation() > 20.0);
        button.startSpinning(800); // already spinning: the old period stays
        button.stopSpinning();
        // The angle survives stopping, and the next start continues from it instead of jumping
        // back to zero.
        const double reached = button.iconRotation();
        button.startSpinning(800);
        QTest::qWait(20);
        QVERIFY(button.iconRotation() >= reached);
        // At 800 ms a turn, 20 ms is about 9 degrees. The wide limit of one full turn leaves room
        // for a slow machine.
        QVERIFY(button.iconRotation() < reached + 360.0);
    }

    // The themes form a ring: each row names the active theme and its successor, and the last one
    // leads back to light.
    void themeToggleOffersTheNextTheme_data()
    {
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("offered");
        QTest::newRow("light offers paper") << "light"
                                            << "paper";
        QTest::newRow("last wraps to light") << "solarized-dark"
                                             << "light";
        QTest::newRow("dark offers midnight") << "dark"
                                              << "midnight";
    }

    void themeToggleOffersTheNextTheme()
    {
        QFETCH(QString, active);
        QFETCH(QString, offered);
        theme::previewThemeSelection(active);
        // The index follows from the active theme alone, so it can be asked before a toggle
        // exists.
        QCOMPARE(QString::fromUtf8(theme::themeAt(ThemeToggleButton::nextThemeIndex())->key), offered);
        ThemeToggleButton toggle(nullptr, 36, 18);
        QCOMPARE(toggle.toolTip(),
                 QStringLiteral("%1 mode").arg(QString::fromUtf8(theme::themeByKey(offered)->name)));
        QCOMPARE(toggle.objectName(), QStringLiteral("ThemeToggleButton"));
    }

    void themeToggleClickSwitches()
    {
        testsupport::TestHome home;
        theme::previewThemeSelection(QStringLiteral("light"));
        ThemeToggleButton toggle(nullptr, 36, 18);
        toggle.click();
        // The click switches at once, without a turn of the event loop.
        QCOMPARE(QString::fromUtf8(theme::roles()->key), QStringLiteral("paper"));
        QCOMPARE(toggle.toolTip(), QStringLiteral("Mist mode"));
    }

    void backButton()
    {
        BackButton back(QStringLiteral("Back"));
        QCOMPARE(back.minimumHeight(), 32);
        QCOMPARE(back.iconSize(), QSize(16, 16));
        back.setLabel(QStringLiteral("Playlists"));
        QCOMPARE(back.text(), QStringLiteral("Playlists"));
        // The order is top, right, bottom, left, so the left side has 4 px less padding than the
        // right.
        QVERIFY(back.styleSheet().contains(QStringLiteral("padding: 6px 16px 6px 12px;")));
    }
};

QTEST_MAIN(tst_IconButton)
#include "tst_iconbutton.moc"
