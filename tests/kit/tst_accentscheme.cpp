/*
 * Checks the accent schemes as lookup tables: text keys to ids and back, and ids to display names,
 * swatches and light and dark palettes. Unknown keys and ids outside the table end at id 0, coral,
 * instead of failing. Some tests pin single table values, while the loops up to kCount check rules
 * that every scheme must meet, so a new scheme is covered by them without a new row.
 */
#include "kit/theme/AccentScheme.h"
#include "kit/theme/ToColor.h"

#include <QTest>

using theme::scheme::Id;

class AccentSchemeTest : public QObject
{
    Q_OBJECT

private slots:
    void fromKeyIsExact_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("id");
        QTest::newRow("blue") << "blue" << 3;
        // Matching is case-sensitive, and an unknown key gives the same 0 as "coral" itself, so
        // the id alone does not tell a caller whether the key was known.
        QTest::newRow("Blue") << "Blue" << 0;
        QTest::newRow("slate") << "slate" << 15;
        QTest::newRow("coral") << "coral" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("display name") << "Fuchsia" << 0;
        QTest::newRow("fuchsia") << "fuchsia" << 9;
    }

    void fromKeyIsExact()
    {
        QFETCH(QString, key);
        QFETCH(int, id);
        QCOMPARE(int(theme::scheme::fromKey(key)), id);
    }

    void keysRoundTrip()
    {
        // Two schemes sharing a key, or a key missing from the lookup, would make some id come
        // back as another number.
        for (int i = 0; i < theme::scheme::kCount; ++i)
            QCOMPARE(int(theme::scheme::fromKey(theme::scheme::toKey(Id(i)))), i);
    }

    void outOfRangeGivesCoral_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("16") << 16;
        // The rows sit just past each end of the table; a check of the upper bound alone would let
        // -1 index before it.
        QTest::newRow("-1") << -1;
    }

    void outOfRangeGivesCoral()
    {
        QFETCH(int, id);
        QCOMPARE(theme::scheme::toKey(Id(id)), QStringLiteral("coral"));
        QCOMPARE(theme::scheme::displayName(Id(id)), QStringLiteral("Coral"));
        QCOMPARE(theme::scheme::swatchHex(Id(id)), QStringLiteral("#F95E3B"));
        QCOMPARE(QString::fromLatin1(theme::scheme::lightFor(Id(id)).accent()), QStringLiteral("#fa2c07"));
        // Entry 0 of a dark palette is its accent, hence the same value as the swatch.
        QCOMPARE(QString::fromLatin1(theme::scheme::darkFor(Id(id))[0]), QStringLiteral("#F95E3B"));
    }

    void palettesHoldTheTableValues()
    {
        const theme::AccentPalette slateDark = theme::scheme::darkFor(theme::scheme::Slate);
        QCOMPARE(QString::fromLatin1(slateDark[6]), QStringLiteral("rgba(148, 163, 184, 0.40)"));
        QCOMPARE(QString::fromLatin1(theme::scheme::lightFor(theme::scheme::Lime).companion()),
                 QStringLiteral("#a3e635"));
        QCOMPARE(QString::fromLatin1(theme::scheme::lightFor(theme::scheme::Indigo).softFillStrong()),
                 QStringLiteral("#e0e7ff"));
        QCOMPARE(theme::scheme::displayName(theme::scheme::Saffron), QStringLiteral("Saffron"));
    }

    void everyPaletteColourIsReadableAndSwatchIsTheDarkAccent()
    {
        for (int i = 0; i < theme::scheme::kCount; ++i) {
            const theme::AccentPalette light = theme::scheme::lightFor(Id(i));
            const theme::AccentPalette dark = theme::scheme::darkFor(Id(i));
            for (int c = 0; c < theme::AccentPalette::kSize; ++c) {
                // Palettes mix #rrggbb and rgba() strings, and QColor's own string parser does not
                // read the latter, so the check goes through theme::toColor.
                QVERIFY(theme::toColor(light[c]).isValid());
                QVERIFY(theme::toColor(dark[c]).isValid());
            }
            // Both sides are upper-cased because the tables do not write hex digits in one case.
            QCOMPARE(theme::scheme::swatchHex(Id(i)).toUpper(), QString::fromLatin1(dark.accent()).toUpper());
            // Dark soft fills are the accent at 16 %, focus rings at 40 %.
            QCOMPARE(theme::toColor(dark.softFill()).rgb(), theme::toColor(dark.accent()).rgb());
            QVERIFY(qAbs(theme::toColor(dark.focusRing()).alphaF() - 0.40) < 0.01);
            // The tolerance leaves room for alpha rounded to 8 bits: 0.32 * 255 = 81.6 becomes 82,
            // which reads back as about 0.3216.
            QVERIFY(qAbs(theme::toColor(light.focusRing()).alphaF() - 0.32) < 0.01);
        }
    }

    void idTravelsAsAMetaType()
    {
        const QVariant value = QVariant::fromValue(theme::scheme::Teal);
        QVERIFY(QMetaType::fromName("theme::scheme::Id").isValid());
        QCOMPARE(value.value<theme::scheme::Id>(), theme::scheme::Teal);
    }
};

QTEST_MAIN(AccentSchemeTest)
#include "tst_accentscheme.moc"
