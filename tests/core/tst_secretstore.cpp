/*
 * Exercises the secret store in a run without a session bus, where values go to a private file,
 * and the parental password functions that sit on top of it. The bus address is dropped once
 * before the other tests. Tests that touch stored data create a TestHome first and take the
 * settings and data paths from it. Several tests read the raw bytes of the files as well as asking
 * the API, since a password could be gone from QSettings and still be on disk.
 */
#include "core/parental/ParentalLocks.h"
#include "core/secrets/SecretStore.h"

#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

using namespace testsupport;
using secrets::SecretStore;

namespace {

// A file that cannot be opened reads as empty, so a check that some text is absent also holds when
// the file does not exist.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives mode 0600 for a file and 0700 for a folder; a folder needs the execute bit or its owner
// could not enter it.
QFileDevice::Permissions ownerOnly(bool dir)
{
    QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (dir)
        p |= QFileDevice::ExeOwner;
    return p;
}

// Permissions without the "user" duplicates that Qt reports beside the owner's.
QFileDevice::Permissions permsOf(const QString &path)
{
    // For a file of mode 0600 owned by the caller, Qt reports 0x6600; the mask leaves 0x6000,
    // which is what ownerOnly(false) builds.
    return QFileInfo(path).permissions() &
           (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

} // namespace

// QtTest runs initTestCase first and then the slots in declared order. A slot ending in _data is
// no test itself: it fills the table for the slot of the same name, which then runs once per row.
class tst_SecretStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void headlessUsesPrivateFile();
    void roundTrip();
    void passwordMovesOutOfSettings();
    void passwordNeverWrittenToSettings();
    void verify_data();
    void verify();
    void verifyWithoutPassword();
    void equals_data();
    void equals();
    void privateFolders();
    void foldersPrivateOnFirstUse();
};

void tst_SecretStore::initTestCase()
{
    // The run has no session bus: the store must notice at once, not wait.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

void tst_SecretStore::headlessUsesPrivateFile()
{
    TestHome home;
    QCOMPARE(SecretStore::backend(), SecretStore::Backend::File);
}

void tst_SecretStore::roundTrip()
{
    TestHome home;
    // A key never written yields no value at all, which callers can tell from a stored empty
    // string.
    QVERIFY(!SecretStore::read(QStringLiteral("k1")).has_value());
    QVERIFY(SecretStore::write(QStringLiteral("k1"), QStringLiteral("v\u00e9 1")));
    QVERIFY(SecretStore::write(QStringLiteral("k2"), QStringLiteral("other")));
    QCOMPARE(SecretStore::read(QStringLiteral("k1")).value_or(QString()), QStringLiteral("v\u00e9 1"));

    const QString file = SecretStore::fallbackFilePath();
    QVERIFY(file.startsWith(home.dataDir()));
    QCOMPARE(permsOf(file), ownerOnly(false));
    QCOMPARE(permsOf(QFileInfo(file).absolutePath()), ownerOnly(true));

    QVERIFY(SecretStore::remove(QStringLiteral("k1")));
    QVERIFY(!SecretStore::read(QStringLiteral("k1")).has_value());
    QCOMPARE(SecretStore::read(QStringLiteral("k2")).value_or(QString()), QStringLiteral("other"));
    // Removing a key that is not there counts as success.
    QVERIFY(SecretStore::remove(QStringLiteral("absent")));
    // Checked again after the removals, because rewriting the file could bring back the default
    // mode.
    QCOMPARE(permsOf(file), ownerOnly(false));
}

void tst_SecretStore::passwordMovesOutOfSettings()
{
    TestHome home;
    {
        // The block ends this object's life, and its destructor writes pending changes out, so the
        // old password is in the settings file before the first read.
        QSettings s;
        s.setValue(QStringLiteral("parental/password"), QStringLiteral("OldSecret42"));
        s.setValue(QStringLiteral("ui/keep"), true);
    }
    // This read does the move: it returns the old value, stores it under the same key and drops it
    // from the settings, leaving other keys alone.
    QCOMPARE(parental::password(), QStringLiteral("OldSecret42"));
    QVERIFY(!QSettings().contains(QStringLiteral("parental/password")));
    QVERIFY(QSettings().contains(QStringLiteral("ui/keep")));
    QVERIFY(!bytesOf(home.settingsFile()).contains("OldSecret42"));
    QCOMPARE(SecretStore::read(QStringLiteral("parental/password")).value_or(QString()),
             QStringLiteral("OldSecret42"));
    // Later reads come from the store.
    QVERIFY(parental::hasPassword());
    QVERIFY(parental::verify(QStringLiteral("OldSecret42")));
}

void tst_SecretStore::passwordNeverWrittenToSettings()
{
    TestHome home;
    QSettings().setValue(QStringLiteral("ui/keep"), 1);
    parental::setPassword(QStringLiteral("Fresh#1"));
    QVERIFY(!bytesOf(home.settingsFile()).contains("Fresh#1"));
    QVERIFY(!QSettings().contains(QStringLiteral("parental/password")));
    QCOMPARE(parental::password(), QStringLiteral("Fresh#1"));

    // Setting an empty password has the same effect as clearing it.
    parental::setPassword(QString());
    QVERIFY(!parental::hasPassword());
    parental::setPassword(QStringLiteral("Again"));
    parental::clearPassword();
    QCOMPARE(parental::password(), QString());
    QVERIFY(!bytesOf(SecretStore::fallbackFilePath()).contains("Again"));
}

// Each row is an entry tried against "Kids-2024", which verify() sets anew; case, length and
// leading blanks all count.
void tst_SecretStore::verify_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("ok");
    QTest::newRow("exact") << QStringLiteral("Kids-2024") << true;
    QTest::newRow("case") << QStringLiteral("kids-2024") << false;
    QTest::newRow("prefix") << QStringLiteral("Kids-202") << false;
    QTest::newRow("longer") << QStringLiteral("Kids-20244") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blank padded") << QStringLiteral(" Kids-2024") << false;
}

void tst_SecretStore::verify()
{
    QFETCH(QString, entry);
    QFETCH(bool, ok);
    TestHome home;
    parental::setPassword(QStringLiteral("Kids-2024"));
    QCOMPARE(parental::verify(entry), ok);
}

void tst_SecretStore::verifyWithoutPassword()
{
    TestHome home;
    QVERIFY(!parental::hasPassword());
    // Equal texts are not enough here: equals() calls two empty strings the same, so verify() must
    // also require that a password is set.
    QVERIFY(!parental::verify(QString()));
    QVERIFY(!parental::verify(QStringLiteral("anything")));
    // An empty value left in the settings by an earlier version is no password either.
    QSettings().setValue(QStringLiteral("parental/password"), QString());
    QVERIFY(!parental::verify(QString()));
    QVERIFY(!QSettings().contains(QStringLiteral("parental/password")));
}

void tst_SecretStore::equals_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("same") << "abc"
                          << "abc" << true;
    QTest::newRow("both empty") << ""
                                << "" << true;
    QTest::newRow("last char") << "abc"
                               << "abd" << false;
    QTest::newRow("length") << "abc"
                            << "abcd" << false;
    QTest::newRow("unicode") << "p\u00e4ss"
                             << "p\u00e4ss" << true;
    // The first text has four UTF-16 units and the second five, as its umlaut is a letter plus a
    // combining mark. They look alike but differ, because equals() does not normalise.
    QTest::newRow("normalisation differs") << "p\u00e4ss"
                                           << "pa\u0308ss" << false;
}

void tst_SecretStore::equals()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(SecretStore::equals(a, b), same);
}

void tst_SecretStore::privateFolders()
{
    TestHome home;
    const QString configFolder = QFileInfo(home.settingsFile()).absolutePath();
    QDir().mkpath(configFolder);
    // Qt's flags use one hex digit each for owner, user, group and other, so this is Unix mode
    // 0755, which the call below must narrow to 0700.
    QFile::setPermissions(configFolder, QFileDevice::Permissions(0x7755)); // as a default mkdir leaves it
    SecretStore::ensurePrivateFolders();
    QCOMPARE(permsOf(home.dataDir()), ownerOnly(true));
    QCOMPARE(permsOf(configFolder), ownerOnly(true));
}

void tst_SecretStore::foldersPrivateOnFirstUse()
{
    TestHome home;
    const QString configFolder = QFileInfo(home.settingsFile()).absolutePath();
    QDir().mkpath(configFolder);
    QDir().mkpath(home.dataDir());
    QFile::setPermissions(configFolder, QFileDevice::Permissions(0x7755));
    // Both folders now exist with mode 0755, so the checks below show that existing folders are
    // narrowed too, not just new ones created private.
    QFile::setPermissions(home.dataDir(), QFileDevice::Permissions(0x7755));
    // No explicit call: the first use of the store makes both folders private.
    QVERIFY(!parental::hasPassword());
    QCOMPARE(permsOf(home.dataDir()), ownerOnly(true));
    QCOMPARE(permsOf(configFolder), ownerOnly(true));
}

QTEST_GUILESS_MAIN(tst_SecretStore)
#include "tst_secretstore.moc"
