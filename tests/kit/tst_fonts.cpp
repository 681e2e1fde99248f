/*
 * Checks the font layer from the bottom up: the family lists and name filters, the cached or built
 * fonts returned for a size and weight, and the type scale presets with their scaling. Some checks
 * compare what a QFont asks for, others use QFontInfo or QFontMetrics to see which face the system
 * really draws with. The latter depend on the machine: DejaVu Sans has to be installed, and one
 * test skips itself when a preferred monospace family is present. The test of the application font
 * is declared first, because Qt Test runs the functions in that order and it is about the first
 * font request.
 */
#include "kit/fonts/FontFamilies.h"
#include "kit/fonts/Fonts.h"
#include "kit/fonts/TypeScale.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTest>

#include <functional>

using Preset = std::function<QFont()>;
// Lets a std::function travel through a test table with addColumn and QFETCH. The macro has to
// stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(Preset)

namespace {

// Whether a font draws the narrowest and the widest letters with one advance:
// what makes a face usable for code, read from the glyphs themselves. (The
// font database's fixed-pitch flag is not: Qt reports some monospace faces,
// such as Noto Sans Mono, as proportional.)
bool drawsEqualAdvances(const QFont &font)
{
    // The check for a positive width matters: a font that reports no advance would otherwise pass,
    // as all three strings would be equal at zero.
    const QFontMetrics metrics(font);
    const int narrow = metrics.horizontalAdvance(QStringLiteral("iiii"));
    return narrow > 0 && metrics.horizontalAdvance(QStringLiteral("WWWW")) == narrow &&
           metrics.horizontalAdvance(QStringLiteral("0000")) == narrow;
}

} // namespace

class FontsTest : public QObject
{
    Q_OBJECT

private slots:
    void firstRequestSetsTheApplicationFont()
    {
        // The request is for 20 px bold, yet the application font has to come out as 13 px normal:
        // setting it is a side effect of the first request and does not take over the requested
        // size or weight.
        ui::fonts::get(20, ui::fonts::Bold);
        const QFont app = QApplication::font();
        QCOMPARE(app.pixelSize(), 13);
        QCOMPARE(app.weight(), QFont::Normal);
        QCOMPARE(app.families(), ui::fonts::uiFamilies());
        QCOMPARE(ui::fonts::uiFamilies().value(0), util::fonts::defaultUiFamily());
        QVERIFY(ui::fonts::uiFamilies().contains(QStringLiteral("Helvetica Neue")));
        // Text lands on an installed family here too.
        QVERIFY(ui::fonts::uiFamilies().contains(QStringLiteral("DejaVu Sans")));
        // QFontInfo gives the family the system matched, while QFont only holds the names asked
        // for, so this proves that the list leads to a real installed face.
        QVERIFY(QFontDatabase::families().contains(QFontInfo(app).family()));
    }

    void sizesBelowOneAreRaised()
    {
        // QFont ignores pixel sizes of zero or less, so the size is raised to 1 before it gets
        // there. Comparing get(-4) with this font also pins the default arguments to Regular and
        // None.
        const QFont tiny = ui::fonts::get(0, ui::fonts::Regular, ui::fonts::None);
        QCOMPARE(tiny.pixelSize(), 1);
        QCOMPARE(ui::fonts::get(-4), tiny);
        QCOMPARE(ui::fonts::get(0), ui::fonts::get(0));
    }

    void presetsFollowTheScale_data()
    {
        // Holds the preset functions themselves, so each font is built only when its row runs.
        // Weights are on QFont's numeric scale, where 400 is Normal, 600 DemiBold and 700 Bold.
        QTest::addColumn<Preset>("preset");
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("weight");
        QTest::newRow("displayLarge") << Preset(ui::type::displayLarge) << 40 << 700;
        QTest::newRow("displaySmall") << Preset(ui::type::displaySmall) << 28 << 700;
        QTest::newRow("headlineMedium") << Preset(ui::type::headlineMedium) << 20 << 600;
        QTest::newRow("titleMedium") << Preset(ui::type::titleMedium) << 15 << 600;
        QTest::newRow("titleStrong") << Preset(ui::type::titleStrong) << 16 << 700;
        QTest::newRow("bodyMedium") << Preset(ui::type::bodyMedium) << 13 << 400;
        QTest::newRow("labelSmallStrong") << Preset(ui::type::labelSmallStrong) << 11 << 700;
        QTest::newRow("labelMicro") << Preset(ui::type::labelMicro) << 10 << 600;
        QTest::newRow("caption") << Preset(ui::type::caption) << 11 << 400;
        QTest::newRow("micro") << Preset(ui::type::micro) << 9 << 400;
        QTest::newRow("overlineLarge") << Preset(ui::type::overlineLarge) << 12 << 700;
        QTest::newRow("codeSmall") << Preset(ui::type::codeSmall) << 12 << 400;
        QTest::newRow("labelLargeTabular") << Preset(ui::type::labelLargeTabular) << 13 << 600;
    }

    void presetsFollowTheScale()
    {
        QFETCH(Preset, preset);
        QFETCH(int, px);
        QFETCH(int, weight);
        const QFont font = preset();
        QCOMPARE(font.pixelSize(), px);
        QCOMPARE(int(font.weight()), weight);
        QCOMPARE(font.hintingPreference(), QFont::PreferFullHinting);
        // The strategy is a set of flags, so each one is tested by itself and others may be set
        // beside it.
        QVERIFY(font.styleStrategy() & QFont::PreferAntialias);
        QVERIFY(font.styleStrategy() & QFont::NoSubpixelAntialias);
    }

    void codePutsTheMonospaceFamilyFirst()
    {
        const QStringList families = ui::type::code().families();
        QCOMPARE(families.value(0), util::fonts::monoFamily());
        // The rest of the list is the ordinary UI list in its usual order, so characters missing
        // from the monospace face can still be found in a text family.
        QCOMPARE(families.mid(1), ui::fonts::uiFamilies());
        // The face drawn is the monospace one, not a text family behind it.
        QCOMPARE(QFontInfo(ui::type::code()).family(), util::fonts::monoFamily());
        QVERIFY(drawsEqualAdvances(ui::type::code()));
        QCOMPARE(ui::type::bodyMedium().families(), ui::fonts::uiFamilies());
    }

    void tabularFiguresHaveEqualWidths()
    {
        const QFontMetrics metrics(ui::type::labelMediumTabular());
        // In proportional figures a 1 is usually narrower than an 8 or 0. Measuring four digits at
        // once makes a small difference per digit four times as large.
        const int ones = metrics.horizontalAdvance(QStringLiteral("1111"));
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("8888")), ones);
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("0000")), ones);
    }

    void monoFamilyFallsBackToTheSystemFixedFont()
    {
        // None of the preferred monospace families is installed here.
        for (const QString &family :
             {QStringLiteral("Menlo"), QStringLiteral("SF Mono"), QStringLiteral("Monaco")}) {
            // With one of these families installed, monoFamily() need not match the system's fixed
            // font, so the comparison below would mean nothing and the test is skipped.
            if (QFontDatabase::families().contains(family, Qt::CaseInsensitive))
                QSKIP("a preferred monospace family is installed");
        }
        // The system's fixed font may carry an alias as its name, so it is resolved to the real
        // family before it is compared.
        QCOMPARE(util::fonts::monoFamily(),
                 QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family());
        QVERIFY(drawsEqualAdvances(QFont(util::fonts::monoFamily())));
    }

    void scalingMultipliesSizeAndAbsoluteSpacing()
    {
        const QFont overline = ui::type::overline();
        QCOMPARE(overline.letterSpacingType(), QFont::AbsoluteSpacing);
        // QFont keeps letter spacing in 1/64 px steps.
        QVERIFY(qAbs(overline.letterSpacing() - 0.6) <= 1.0 / 64);

        // The overline is 11 px, so twice that is 22. Its spacing of 0.6 is held as 38/64 =
        // 0.59375, and doubling gives 1.1875, which is 0.0125 from 1.2 and within the 1/64 =
        // 0.015625 allowed.
        const QFont doubled = ui::type::scaled(overline, 2.0);
        QCOMPARE(doubled.pixelSize(), 22);
        QVERIFY(qAbs(doubled.letterSpacing() - 1.2) <= 1.0 / 64);
        QCOMPARE(ui::type::scaled(overline, 1.0), overline);
        // 9 px times 0.01 is 0.09, which would round to an unusable 0, so the result is held at 1
        // px.
        QCOMPARE(ui::type::scaled(ui::type::micro(), 0.01).pixelSize(), 1);
        QCOMPARE(ui::type::scaled(ui::type::bodyMedium(), 1.5).pixelSize(), 20); // 19.5 rounds up

        // A font set in points has a pixelSize() of -1, which leaves nothing to multiply, so
        // scaled() has to return it unchanged.
        QFont pointSized;
        pointSized.setPointSize(12);
        QCOMPARE(ui::type::scaled(pointSized, 2.0), pointSized);
    }

    void blockedAndReservedFamilies_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<bool>("reserved");
        // The names differ in case from row to row because matching ignores case. An @ blocks a
        // family when it comes first, as in "@MS Gothic", but not inside the name, as in
        // "Foo@Bar". Blocked and reserved are separate answers, and plain text families get false
        // for both.
        QTest::newRow("wingdings upper") << "WINGDINGS" << true << false;
        QTest::newRow("wingdings 3") << "wingdings 3" << true << false;
        QTest::newRow("at sign") << "@MS Gothic" << true << false;
        QTest::newRow("symbol") << "Symbol" << true << false;
        QTest::newRow("courier new lower") << "courier new" << false << true;
        QTest::newRow("source code pro") << "Source Code Pro" << false << true;
        QTest::newRow("dejavu") << "DejaVu Sans" << false << false;
        QTest::newRow("at inside") << "Foo@Bar" << false << false;
    }

    void blockedAndReservedFamilies()
    {
        QFETCH(QString, family);
        QFETCH(bool, blocked);
        QFETCH(bool, reserved);
        QCOMPARE(util::fonts::isBlockedFontFamily(family), blocked);
        QCOMPARE(util::fonts::isReservedUiFamily(family), reserved);
    }

    void pickerListIsCleanAndStable()
    {
        const QStringList families = util::fonts::systemUiFamilies();
        QVERIFY(!families.isEmpty());
        // A second call has to give the same families in the same order, so a picker can be filled
        // again without its entries moving.
        QCOMPARE(util::fonts::systemUiFamilies(), families);
        QSet<QString> seen;
        for (const QString &family : families) {
            QVERIFY2(!util::fonts::isBlockedFontFamily(family), qPrintable(family));
            QVERIFY2(!util::fonts::isReservedUiFamily(family), qPrintable(family));
            // Lower case is used for the lookup and for the insert, so two spellings that differ
            // only in case count as a duplicate. The message names the family that failed.
            QVERIFY2(!seen.contains(family.toLower()), qPrintable(family));
            seen.insert(family.toLower());
        }
        QVERIFY(families.contains(QStringLiteral("DejaVu Sans")));
    }
};

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
