#include "support/TestHome.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTest>

// The isolated home every test relies on: settings and data never leak into
// the real user folders.
class TestHomeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void settingsAndDataStayInside()
    {
        testsupport::TestHome home;
        QVERIFY(home.isValid());
        QVERIFY(home.settingsFile().startsWith(home.path()));
        QVERIFY(home.settingsFile().endsWith(QStringLiteral("Velmora/Lumivex Player.ini")));
        QVERIFY(home.dataDir().startsWith(home.path()));
        QVERIFY(home.cacheDir().startsWith(home.path()));
        QSettings().setValue(QStringLiteral("general/x"), 1);
    }
};

QTEST_GUILESS_MAIN(TestHomeTest)
#include "tst_testhome.moc"
