/*
 * Checks shell::isNewerVersion against a fixed current version, 4.2.0: each row gives an offered
 * version text and whether it counts as newer.
 */
#include "ui/shell/VersionCompare.h"

#include <QTest>

class TestVersionCompare : public QObject
{
    Q_OBJECT

private slots:
    void offersAreComparedPartByPart_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<bool>("newer");
        // As text "4.10.0" would sort before "4.2.0"; as numbers 10 beats 2.
        QTest::newRow("minor compared as a number") << "4.10.0" << true;
        QTest::newRow("single major part") << "5" << true;
        QTest::newRow("missing part counts as zero") << "4.2" << false;
        QTest::newRow("fourth part ignored") << "4.2.0.9" << false;
        QTest::newRow("non-numeric first part counts as zero") << "5a.0.0" << false;
        QTest::newRow("same version") << "4.2.0" << false;
        QTest::newRow("patch") << "4.2.1" << true;
        QTest::newRow("older") << "4.1.99" << false;
        QTest::newRow("empty") << "" << false;
        // 99999999999 is above 4294967295, so the offer reads as 0.0.0.
        QTest::newRow("beyond 32 bits counts as zero") << "99999999999.0.0" << false;
        // Read as 4.0.7, which is older; dropping the empty part would give 4.7, which is newer.
        QTest::newRow("empty middle part") << "4..7" << false;
    }
    void offersAreComparedPartByPart()
    {
        QFETCH(QString, offered);
        QFETCH(bool, newer);
        QCOMPARE(shell::isNewerVersion(offered, QStringLiteral("4.2.0")), newer);
    }
};

QTEST_APPLESS_MAIN(TestVersionCompare)
#include "tst_versioncompare.moc"
