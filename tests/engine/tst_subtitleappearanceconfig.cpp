/*
 * Checks how subtitle styling is read from and written to settings, and how it is turned into
 * engine option strings. The tests that touch stored settings create a TestHome before any load or
 * save, while the option tests work on plain structs and need no storage. Option cases start from
 * one base list and vary a few fields each. The font list provider is class-wide state, so the
 * test that replaces it also resets it.
 */
#include "engine/config/SubtitleAppearanceConfig.h"
#include "support/TestHome.h"

#include <QGuiApplication>
#include <QSettings>
#include <QTest>

using player::SubtitleAppearanceConfig;
using player::SubtitleAppearanceSettings;

// Lets the struct be a test data column: addColumn and QFETCH look the type up through Qt's
// meta-type system.
Q_DECLARE_METATYPE(SubtitleAppearanceSettings)

class TestSubtitleAppearanceConfig : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void roundTrip();
    void colourValues_data();
    void colourValues();
    void options_data();
    void options();
    void fontFamiliesFromProvider();
};

void TestSubtitleAppearanceConfig::defaults()
{
    testsupport::TestHome home;
    QCOMPARE(SubtitleAppearanceConfig::load(), SubtitleAppearanceSettings{});
    const SubtitleAppearanceSettings d = SubtitleAppearanceConfig::load();
    // Comparing with a default-constructed struct would still pass if a default changed, so the
    // key values are pinned here as literals.
    QCOMPARE(d.textColor, QColor(Qt::white));
    QCOMPARE(d.relFontSize, 16);
    QCOMPARE(d.outlineThickness, 4);
}

void TestSubtitleAppearanceConfig::roundTrip()
{
    testsupport::TestHome home;
    // The values are positional, so swapping two fields of the same type would still compile. The
    // three colours differ, so a mixed-up settings key shows as a mismatch.
    const SubtitleAppearanceSettings s{
        true,           QStringLiteral("DejaVu Serif"), 20, QColor(255, 255, 0), 2, QColor(10, 20, 30), 300,
        QColor(1, 2, 3)};
    SubtitleAppearanceConfig::save(s);
    // Written unchanged (the opacity is clamped only in the options).
    QCOMPARE(SubtitleAppearanceConfig::load(), s);
}

void TestSubtitleAppearanceConfig::colourValues_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QColor>("read");
    QTest::newRow("colour value") << QVariant(QColor(0, 128, 255)) << QColor(0, 128, 255);
    QTest::newRow("hex name") << QVariant(QStringLiteral("#ff8000")) << QColor(255, 128, 0);
    // Text or numbers that name no colour read as the white default, not as an invalid QColor.
    QTest::newRow("not a colour") << QVariant(QStringLiteral("banana")) << QColor(Qt::white);
    QTest::newRow("number") << QVariant(42) << QColor(Qt::white);
}

void TestSubtitleAppearanceConfig::colourValues()
{
    QFETCH(QVariant, stored);
    QFETCH(QColor, read);
    testsupport::TestHome home;
    {
        // The inner scope destroys this QSettings, flushing its writes, before load() reads the
        // key.
        QSettings s;
        s.setValue(QStringLiteral("player/subtitles/text_color"), stored);
    }
    QCOMPARE(SubtitleAppearanceConfig::load().textColor, read);
}

void TestSubtitleAppearanceConfig::options_data()
{
    QTest::addColumn<SubtitleAppearanceSettings>("settings");
    QTest::addColumn<QStringList>("options");

    SubtitleAppearanceSettings custom;
    custom.customEnabled = true;
    // Colours are written as decimal 0xRRGGBB, so white is 16777215. With no font and opacity 0,
    // neither a font nor a background colour option appears.
    const QStringList base = {"--freetype-rel-fontsize=16",     "--freetype-color=16777215",
                              "--freetype-opacity=255",         "--freetype-outline-thickness=4",
                              "--freetype-outline-color=0",     "--freetype-outline-opacity=255",
                              "--freetype-background-opacity=0"};

    // The font and opacity are set on purpose: with the custom style off, even filled fields must
    // give no options.
    SubtitleAppearanceSettings off = custom;
    off.customEnabled = false;
    off.fontFamily = QStringLiteral("DejaVu Sans");
    off.backgroundOpacity = 200;
    QTest::newRow("custom style off") << off << QStringList{};
    QTest::newRow("defaults") << custom << base;

    SubtitleAppearanceSettings blankFont = custom;
    blankFont.fontFamily = QStringLiteral("   ");
    QTest::newRow("blank font") << blankFont << base;

    SubtitleAppearanceSettings full = custom;
    // The outer spaces are trimmed and the inner one is kept. For the colours, 255 * 65536 + 255 *
    // 256 = 16776960, and 0x123456 = 1193046.
    full.fontFamily = QStringLiteral("  DejaVu Sans ");
    full.relFontSize = 12;
    full.textColor = QColor(255, 255, 0, 10); // alpha is not used
    full.outlineColor = QColor(0, 0, 255);
    full.backgroundOpacity = 300;
    full.backgroundColor = QColor(0x12, 0x34, 0x56);
    QTest::newRow("everything, opacity above range")
        << full << QStringList{"--freetype-font=DejaVu Sans",        "--freetype-rel-fontsize=12",
                               "--freetype-color=16776960",          "--freetype-opacity=255",
                               "--freetype-outline-thickness=4",     "--freetype-outline-color=255",
                               "--freetype-outline-opacity=255",     "--freetype-background-opacity=255",
                               "--freetype-background-color=1193046"};

    SubtitleAppearanceSettings negative = custom;
    // Clamped to 0, which also drops the background colour, so the result equals the base list.
    negative.backgroundOpacity = -5;
    QTest::newRow("negative opacity") << negative << base;
}

void TestSubtitleAppearanceConfig::options()
{
    QFETCH(SubtitleAppearanceSettings, settings);
    QFETCH(QStringList, options);
    QCOMPARE(SubtitleAppearanceConfig::buildOptions(settings, QStringLiteral("--")), options);
}

void TestSubtitleAppearanceConfig::fontFamiliesFromProvider()
{
    // Read before a provider is set, so this is the list the class finds by itself.
    QVERIFY(!SubtitleAppearanceConfig::fontFamilies().isEmpty());
    SubtitleAppearanceConfig::setFontFamiliesProvider([] { return QStringList{"Picked", "Families"}; });
    QCOMPARE(SubtitleAppearanceConfig::fontFamilies(), (QStringList{"Picked", "Families"}));
    // An empty function removes the provider, which would otherwise outlive this test.
    SubtitleAppearanceConfig::setFontFamiliesProvider({});
}

QTEST_MAIN(TestSubtitleAppearanceConfig)
#include "tst_subtitleappearanceconfig.moc"
