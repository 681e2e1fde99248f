/*
 * Checks the table of theme records cell by cell, then the lookups and the colour functions that
 * read the active record. Tokens are found by name through tokenTable(), whose entries hold a
 * member pointer to either a colour text or an integer, and that pointer is applied to a record.
 * There is no init() here, so the order of the tests matters: those up to
 * shadowStampsClampTheAlpha() change no theme and some need the start-up state, while the last two
 * preview themes and leave them active.
 */
#include "kit/theme/Theme.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/theme/ToColor.h"

#include <QTest>

#include <cstring>

namespace {

// Returns null both for an unknown name and for a token that holds an integer, so one check in the
// caller catches a misspelt row and a row of the wrong kind.
const char *colorToken(const theme::Theme *record, const char *name)
{
    for (int i = 0; i < theme::tokenCount(); ++i) {
        const theme::TokenInfo &info = theme::tokenTable()[i];
        if (std::strcmp(info.name, name) == 0)
            return info.color ? record->*info.color : nullptr;
    }
    return nullptr;
}

// Returns -1 for an unknown name or a colour token. Integer tokens lie in 0 to 255, so -1 cannot
// pass for a real value. The record is read unchecked, so the key it came from must exist.
int intToken(const theme::Theme *record, const char *name)
{
    for (int i = 0; i < theme::tokenCount(); ++i) {
        const theme::TokenInfo &info = theme::tokenTable()[i];
        if (std::strcmp(info.name, name) == 0 && info.integer)
            return record->*info.integer;
    }
    return -1;
}

} // namespace

class ThemeTableTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTokenOfEveryThemeIsReadable()
    {
        // Both counts are fixed here and enter the total at the end, so adding a theme or a token
        // means changing them together.
        QCOMPARE(theme::themeCount(), 20);
        QCOMPARE(theme::tokenCount(), 116);
        int colours = 0;
        for (int t = 0; t < theme::themeCount(); ++t) {
            const theme::Theme *record = theme::themeAt(t);
            for (int i = 0; i < theme::tokenCount(); ++i) {
                const theme::TokenInfo &info = theme::tokenTable()[i];
                // An entry without an integer pointer is taken to be a colour and its colour
                // pointer is applied unchecked, so each entry must have one of the two.
                if (info.integer) {
                    const int value = record->*info.integer;
                    // The range of an alpha value. The token name is the failure message, as there
                    // are no data rows to tell which cell broke.
                    QVERIFY2(value >= 0 && value <= 255, info.name);
                    continue;
                }
                ++colours;
                const char *text = record->*info.color;
                // Null and empty texts are caught before the text is parsed, so the parse check
                // below reports only texts that cannot be read as a colour.
                QVERIFY2(text && *text, info.name);
                QVERIFY2(theme::toColor(text).isValid(),
                         qPrintable(QStringLiteral("%1.%2 = %3").arg(record->key, info.name, text)));
            }
        }
        // 116 tokens less 5 integers leaves 111 colours for each of the 20 themes, 2220 in all. A
        // token that changed its kind would alter the total.
        QCOMPARE(colours, 20 * 111);
    }

    void cellsMatchTheTables_data()
    {
        // An equals sign in a row name gives the token expected to hold the same value. The test
        // compares only with the literal in the row, so changing a base colour means changing each
        // row that follows from it.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("expected");

        // Values a theme sets itself.
        QTest::newRow("paper textBody") << "paper"
                                        << "textBody"
                                        << "#54482F";
        QTest::newRow("snow borderDefault") << "snow"
                                            << "borderDefault"
                                            << "#B4BECF";
        QTest::newRow("abyss consoleBg") << "abyss"
                                         << "consoleBg"
                                         << "#0A1426";
        QTest::newRow("gruvbox textInverse") << "gruvbox"
                                             << "textInverse"
                                             << "#1D1D1C";
        // Values that follow from the rules of light themes.
        QTest::newRow("sage surfaceInput = surfaceCard") << "sage"
                                                         << "surfaceInput"
                                                         << "#FCFDFB";
        QTest::newRow("latte controlBg = bgApp") << "latte"
                                                 << "controlBg"
                                                 << "#EFF1F5";
        QTest::newRow("dawn track = surfaceMuted") << "dawn"
                                                   << "track"
                                                   << "#E8DDD6";
        QTest::newRow("iris shadowColor = textPrimary") << "iris"
                                                        << "shadowColor"
                                                        << "#2E2540";
        QTest::newRow("mist toggleTrack = textDisabled") << "mist"
                                                         << "toggleTrack"
                                                         << "#9CACBC";
        // Eight digits put the alpha first: 0F is 15 of 255, followed by the colour 3C3836.
        QTest::newRow("gruvbox-light rowTint") << "gruvbox-light"
                                               << "rowTint"
                                               << "#0F3C3836";
        QTest::newRow("paper posterFrame") << "paper"
                                           << "posterFrame"
                                           << "#20EAE0C9";
        // The expected text differs by appearance: 0.45 here against 0.72 for fjord further down.
        QTest::newRow("solarized-light scrim from light") << "solarized-light"
                                                          << "scrim"
                                                          << "rgba(0, 0, 0, 0.45)";
        // Values that follow from the rules of dark themes.
        QTest::newRow("fjord bgSecondary = bgApp") << "fjord"
                                                   << "bgSecondary"
                                                   << "#2E3440";
        QTest::newRow("mocha surfaceAlt = surfaceSunken") << "mocha"
                                                          << "surfaceAlt"
                                                          << "#261F1B";
        QTest::newRow("dracula controlPressed = surfaceMuted") << "dracula"
                                                               << "controlPressed"
                                                               << "#424450";
        QTest::newRow("tokyo-night textBody = textPrimary") << "tokyo-night"
                                                            << "textBody"
                                                            << "#C0CAF5";
        QTest::newRow("catppuccin borderCard = borderStrong") << "catppuccin"
                                                              << "borderCard"
                                                              << "#9399B2";
        QTest::newRow("solarized-dark fillPressed") << "solarized-dark"
                                                    << "fillPressed"
                                                    << "#2C5A64";
        QTest::newRow("abyss rowTint") << "abyss"
                                       << "rowTint"
                                       << "#14E2EAF6";
        // The same token has alpha 14 hex, or 20, for abyss and 12 hex, or 18, here, each over a
        // light colour of the theme's own.
        QTest::newRow("midnight rowTint") << "midnight"
                                          << "rowTint"
                                          << "#12E8EBEF";
        QTest::newRow("fjord posterFrame") << "fjord"
                                           << "posterFrame"
                                           << "#1C3A4150";
        // Midnight has a denser value than the 0.72 of fjord, so not every dark theme shares one
        // scrim.
        QTest::newRow("midnight scrim") << "midnight"
                                        << "scrim"
                                        << "rgba(0, 0, 0, 0.78)";
        // White with alpha 14 hex, 20 of 255. namedStampsFollowTheActiveTheme() checks the same
        // cell once more as a parsed QColor.
        QTest::newRow("midnight shadowEdge") << "midnight"
                                             << "shadowEdge"
                                             << "#14FFFFFF";
        QTest::newRow("fjord scrim from dark") << "fjord"
                                               << "scrim"
                                               << "rgba(0, 0, 0, 0.72)";
        QTest::newRow("dark successBg") << "dark"
                                        << "successBg"
                                        << "rgba(22, 179, 100, 0.16)";
        // Written without blanks after the commas, unlike the row above. The comparison is between
        // texts, so spacing has to match the table exactly.
        QTest::newRow("light overlayPanelBg") << "light"
                                              << "overlayPanelBg"
                                              << "rgba(8,10,14,0.94)";
    }

    void cellsMatchTheTables()
    {
        QFETCH(QString, key);
        QFETCH(QString, token);
        QFETCH(QString, expected);
        const theme::Theme *record = theme::themeByKey(key);
        // The record is dereferenced in colorToken(), so a misspelt key has to stop the row here.
        QVERIFY(record);
        // The temporary byte array lives until the end of this statement, long enough for the
        // lookup. The result points into the theme record and not into that array.
        const char *value = colorToken(record, token.toLatin1().constData());
        QVERIFY(value);
        // Upper-casing both sides lets hex digits differ in case; everything else in the text
        // still has to be equal.
        QCOMPARE(QString::fromLatin1(value).toUpper(), expected.toUpper());
    }

    void integersFollowTheAppearance_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("token");
        // Themes may share a value or have their own: the wash is 0 for light and snow, 28 for
        // dark and 32 for midnight.
        QTest::addColumn<int>("expected");
        QTest::newRow("light wash") << "light"
                                    << "nowWashAlpha" << 0;
        QTest::newRow("snow wash") << "snow"
                                   << "nowWashAlpha" << 0;
        QTest::newRow("dark wash") << "dark"
                                   << "nowWashAlpha" << 28;
        QTest::newRow("midnight wash") << "midnight"
                                       << "nowWashAlpha" << 32;
        QTest::newRow("paper modal") << "paper"
                                     << "shadowModalIdleAlpha" << 50;
        QTest::newRow("gruvbox modal") << "gruvbox"
                                       << "shadowModalIdleAlpha" << 150;
        QTest::newRow("midnight card hover") << "midnight"
                                             << "shadowCardHoverAlpha" << 110;
        QTest::newRow("midnight arrow") << "midnight"
                                        << "shadowArrowAlpha" << 84;
    }

    void integersFollowTheAppearance()
    {
        QFETCH(QString, key);
        QFETCH(QString, token);
        QFETCH(int, expected);
        // A misspelt token gives -1, which no row expects, so it fails here without a check of its
        // own.
        QCOMPARE(intToken(theme::themeByKey(key), token.toLatin1().constData()), expected);
    }

    void tableOrderAndIdentity()
    {
        QCOMPARE(QString::fromLatin1(theme::themeAt(0)->key), QStringLiteral("light"));
        QCOMPARE(QString::fromLatin1(theme::themeAt(10)->key), QStringLiteral("dark"));
        QCOMPARE(QString::fromLatin1(theme::themeAt(19)->name), QStringLiteral("Solarized Dark"));
        // Appearance 0 is light and 1 is dark. The ten light records come first, so index 9 is
        // still light and index 10 is the first dark one.
        for (int i = 0; i < 20; ++i)
            QCOMPARE(theme::themeAt(i)->appearance, i < 10 ? 0 : 1);
        QCOMPARE(theme::themeByKey(QStringLiteral("fjord"))->icon,
                 theme::themeByKey(QStringLiteral("snow"))->icon);
        QCOMPARE(QString::fromLatin1(theme::themeByKey(QStringLiteral("fjord"))->icon),
                 QStringLiteral(":/icons/snowflake.svg"));
        // Each record reaches the accent of its own appearance.
        QCOMPARE(QString::fromLatin1(theme::themeAt(3)->accentFor(theme::scheme::Blue).accent()),
                 QStringLiteral("#2563EB"));
        // Index 13 lies in the dark half, so the same accent gives a brighter blue than the
        // #2563EB of index 3.
        QCOMPARE(QString::fromLatin1(theme::themeAt(13)->accentFor(theme::scheme::Blue).accent()),
                 QStringLiteral("#3B82F6"));
    }

    void outOfRangeIndexGivesLight_data()
    {
        QTest::addColumn<int>("index");
        // The first index past the end, as the 20 records use 0 to 19. The other rows lie below
        // the range and far above it.
        QTest::newRow("20") << 20;
        QTest::newRow("-1") << -1;
        QTest::newRow("large") << 1000;
    }

    void outOfRangeIndexGivesLight()
    {
        QFETCH(int, index);
        // Compares addresses: the fallback is the first record itself and not a copy, so a caller
        // always gets a usable pointer from themeAt().
        QCOMPARE(theme::themeAt(index), theme::themeAt(0));
    }

    void keyLookupIsExact_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("index"); // -1: no record
        QTest::newRow("tokyo-night") << "tokyo-night" << 16;
        QTest::newRow("dark") << "dark" << 10;
        QTest::newRow("capital") << "Dark" << -1;
        // Only the key finds a record; the name shown to users does not.
        QTest::newRow("display name") << "Tokyo Night" << -1;
        QTest::newRow("empty") << "" << -1;
        // A selection but not a record, so it has to be resolved to light or dark before a lookup.
        QTest::newRow("system") << "system" << -1;
        // Keys are not trimmed: one blank at the end is enough to miss.
        QTest::newRow("trailing blank") << "dark " << -1;
    }

    void keyLookupIsExact()
    {
        QFETCH(QString, key);
        QFETCH(int, index);
        const theme::Theme *record = theme::themeByKey(key);
        // Unlike themeAt(), a failed lookup gives null and not the light record, so callers can
        // tell an unknown key apart.
        if (index < 0)
            QCOMPARE(record, nullptr);
        else
            QCOMPARE(record, theme::themeAt(index));
    }

    // Must stay ahead of each test that previews a theme, because the active record belongs to the
    // process and nothing here puts it back.
    void activeRecordBeforeStartUpIsLight()
    {
        QCOMPARE(theme::roles(), theme::themeAt(0));
        QCOMPARE(theme::appearance(), 0);
        QVERIFY(!theme::prefersDarkChrome());
        // The logo contrasts with the theme: the dark one goes on light, and under midnight the
        // alias changes to the light one.
        QCOMPARE(theme::logoAlias(), QStringLiteral(":/logos/logo-dark.svg"));
    }

    void shadowStampsClampTheAlpha_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("expected");
        // 300 is cut to 255 and -5 is raised to 0, while a value inside the range passes
        // unchanged.
        QTest::newRow("above") << 300 << 255;
        QTest::newRow("below") << -5 << 0;
        QTest::newRow("inside") << 77 << 77;
    }

    void shadowStampsClampTheAlpha()
    {
        QFETCH(int, alpha);
        QFETCH(int, expected);
        const QColor stamp = theme::shadow::stamp(alpha);
        QCOMPARE(stamp.alpha(), expected);
        // rgb() leaves the alpha out, so only the colour is compared. The value is that of the
        // light theme, which is still active because no earlier test has changed it.
        QCOMPARE(stamp.rgb(), QColor(QStringLiteral("#212636")).rgb());
    }

    void namedStampsFollowTheActiveTheme()
    {
        // Relies on the light theme from start-up, as this test has selected nothing yet.
        QCOMPARE(theme::shadow::modalStampIdle().alpha(), 50);
        QCOMPARE(theme::shadow::cardStampIdle().alpha(), 30);

        // The functions read the active record at each call, so the same calls give midnight's
        // values at once: the modal alpha goes from 50 to 170.
        theme::previewThemeSelection(QStringLiteral("midnight"));
        QCOMPARE(theme::shadow::modalStampIdle().alpha(), 170);
        QCOMPARE(theme::shadow::cardStampHover().alpha(), 110);
        // Under midnight the stamp is black and not the #212636 seen with the light theme, so the
        // colour follows the theme as well as the alpha.
        QCOMPARE(theme::shadow::arrowStamp().rgb(), QColor(Qt::black).rgb());
        QCOMPARE(theme::shadow::edge(), QColor::fromRgb(255, 255, 255, 0x14));
        QCOMPARE(theme::logoAlias(), QStringLiteral(":/logos/logo-light.svg"));
        QCOMPARE(theme::surface::card(), QStringLiteral("#14171C"));
        QCOMPARE(theme::border::defaultBd(), QStringLiteral("#262C36"));

        // Back to a light theme: 50 again shows that nothing was kept from midnight.
        theme::previewThemeSelection(QStringLiteral("sage"));
        QCOMPARE(theme::shadow::modalStampIdle().alpha(), 50);
        QCOMPARE(theme::surface::sunken(), QStringLiteral("#F1F5EE"));
    }

    void consoleColours()
    {
        // Chosen here because the test before leaves sage active.
        theme::previewThemeSelection(QStringLiteral("light"));
        // Compared exactly, letter case included, unlike the cells above.
        QCOMPARE(theme::console::error(), QStringLiteral("#f04438"));
        QCOMPARE(theme::console::defaultText(), QStringLiteral("#212636"));
        // The selection colour is the soft fill of the current accent palette.
        QCOMPARE(theme::console::consoleSelectionBg(),
                 QString::fromLatin1(theme::scheme::lightFor(theme::currentScheme()).softFill()));
    }
};

// The class has a program of its own, so the active theme starts untouched, as
// activeRecordBeforeStartUpIsLight() needs.
QTEST_MAIN(ThemeTableTest)
#include "tst_themetable.moc"
