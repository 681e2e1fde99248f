/*
 * Checks storage::foldName, which turns a name into lower-case text without accents, so that
 * "Crème Brûlée" becomes "creme brulee". The table in folds_data() feeds folds() one row at a
 * time, and each row pairs a name with the exact text expected. A separate test covers the null
 * string, because comparing values cannot tell null from empty.
 */
#include "storage/FoldName.h"

#include <QTest>

class FoldNameTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void folds_data()
    {
        // The column names must match the QFETCH names in folds(), and each row streams its values
        // in this column order.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folded");
        QTest::newRow("ae ligature and o slash")
            << QStringLiteral("Ærøskøbing") << QStringLiteral("aeroskobing");
        QTest::newRow("sharp s") << QStringLiteral("Straße") << QStringLiteral("strasse");
        // Full lower-casing of İ gives i followed by a combining dot, so the mark has to be
        // dropped after lower-casing as well.
        QTest::newRow("dotted capital I") << QStringLiteral("İSTANBUL") << QStringLiteral("istanbul");
        // The dotless ı has no Unicode decomposition, so stripping marks alone would leave it as
        // it is.
        QTest::newRow("dotless i") << QStringLiteral("ılık") << QStringLiteral("ilik");
        QTest::newRow("accents decompose")
            << QStringLiteral("Crème Brûlée") << QStringLiteral("creme brulee");
        QTest::newRow("stroke l and acute") << QStringLiteral("ŁÓDŹ") << QStringLiteral("lodz");
        QTest::newRow("oe ligature") << QStringLiteral("Œuvre") << QStringLiteral("oeuvre");
        // Ё loses its dots but stays Cyrillic: the result starts with Cyrillic е, not Latin e.
        QTest::newRow("cyrillic yo") << QStringLiteral("Ёлка") << QStringLiteral("елка");
        QTest::newRow("turkish letters") << QStringLiteral("ŞĞÇÖÜşğçöü") << QStringLiteral("sgcousgcou");
        QTest::newRow("d with stroke") << QStringLiteral("Đakovo") << QStringLiteral("dakovo");
        QTest::newRow("n tilde") << QStringLiteral("España") << QStringLiteral("espana");
        QTest::newRow("plain ascii case") << QStringLiteral("HBO Max 2") << QStringLiteral("hbo max 2");
        QTest::newRow("combining mark already decomposed")
            << QStringLiteral("e\u0301te\u0301") << QStringLiteral("ete");
        // U+20DD is an enclosing mark, not a non-spacing one like the accents, so both categories
        // have to go.
        QTest::newRow("enclosing mark dropped") << QStringLiteral("A\u20DD") << QStringLiteral("a");
        // A character beyond the BMP: both surrogate halves stay, and the
        // letter is lower-cased with the full mapping.
        QTest::newRow("surrogate pair kept")
            << QString::fromUtf8("\xF0\x9D\x94\xB8x") // U+1D538 double-struck A
            << QString::fromUtf8("\xF0\x9D\x94\xB8x");
        QTest::newRow("deseret lower-cased") << QString::fromUtf8("\xF0\x90\x90\x80")  // U+10400
                                             << QString::fromUtf8("\xF0\x90\x90\xA8"); // U+10428
        QTest::newRow("emoji") << QString::fromUtf8("TV \xF0\x9F\x93\xBA")
                               << QString::fromUtf8("tv \xF0\x9F\x93\xBA");
        // QString treats null and empty as equal, so this row passes with either result; the test
        // below tells them apart.
        QTest::newRow("empty") << QString() << QString();
    }

    void folds()
    {
        QFETCH(QString, name);
        QFETCH(QString, folded);
        QCOMPARE(storage::foldName(name), folded);
    }

    void emptyFoldsToEmptyTextNotNull()
    {
        // Stored as '' so the backfill does not select the row again.
        QVERIFY(!storage::foldName(QString()).isNull());
        QVERIFY(storage::foldName(QString()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(FoldNameTest)
#include "tst_foldname.moc"
