/*
 * Tests the import of accounts from JSON files in a folder below APPDATA. Each test redirects
 * APPDATA to a temporary folder or unsets it, writes small files there, and then compares the
 * scanned accounts with the messages logged on the way. Covered are which key names are accepted
 * and in what order, which files are skipped, how files are sorted and counted, and that no
 * account data reaches the log. The environment variable is shared by the whole process, so it is
 * put back after each test.
 */
#include "core/legacy/LegacyImport.h"

#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;
using iptv::legacy_import::LegacyAccount;

namespace {

// An APPDATA folder of its own, restored afterwards.
class AppData
{
public:
    AppData()
        : m_saved(qgetenv("APPDATA"))
        , m_wasSet(qEnvironmentVariableIsSet("APPDATA"))
    {
        // The trailing slash is deliberate: folderMissing checks that the accounts path built from
        // this value has no doubled slash. Nothing is created on disk yet, so until write is
        // called the accounts folder does not exist.
        qputenv("APPDATA", QFile::encodeName(m_dir.path() + QStringLiteral("/Roaming/")));
    }
    ~AppData()
    {
        // An unset variable and an empty one are different states, so the flag taken in the
        // constructor decides between restoring and unsetting.
        if (m_wasSet)
            qputenv("APPDATA", m_saved);
        else
            qunsetenv("APPDATA");
    }
    QString accounts() const { return m_dir.path() + QStringLiteral("/Roaming/TessivoDesk/Accounts"); }
    // Creates the accounts folder on first use. QVERIFY returns only from this helper, so after a
    // failed open the test function goes on, although it is marked as failed.
    void write(const QString &name, const QByteArray &content) const
    {
        QDir().mkpath(accounts());
        QFile f(accounts() + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

private:
    // Declared first, so the folder exists before the constructor body uses its path. It is
    // deleted with its contents when the object goes.
    QTemporaryDir m_dir;
    QByteArray m_saved;
    bool m_wasSet;
};

} // namespace

class tst_LegacyImport : public QObject
{
    Q_OBJECT

private slots:
    void withoutAppDataNothing();
    void folderMissing();
    void namesTriedInOrder_data();
    void namesTriedInOrder();
    void byteOrderMarkDropped();
    void fileNameOrderAndCounts();
    void invalidFilesSkipped();
    void noSecretInTheLog();
    void brokenJsonStillCountsAsImportable();
};

void tst_LegacyImport::withoutAppDataNothing()
{
    TestHome home;
    const QByteArray saved = qgetenv("APPDATA");
    qunsetenv("APPDATA");
    LogCapture log;
    // Without APPDATA there is no folder to look in: the path is empty, and the scan ends without
    // even its summary line.
    QCOMPARE(iptv::legacy_import::accountsDir(), QString());
    QVERIFY(!iptv::legacy_import::hasImportableAccounts());
    QVERIFY(iptv::legacy_import::scanAccounts().isEmpty());
    QVERIFY(log.messages(QStringLiteral("playlists")).isEmpty());
    if (!saved.isEmpty())
        qputenv("APPDATA", saved);
}

void tst_LegacyImport::folderMissing()
{
    TestHome home;
    AppData appData;
    QVERIFY(iptv::legacy_import::accountsDir().endsWith(QStringLiteral("/Roaming/TessivoDesk/Accounts")));
    QVERIFY(!iptv::legacy_import::accountsDir().contains(QStringLiteral("//")));
    LogCapture log;
    QVERIFY(!iptv::legacy_import::hasImportableAccounts());
    QVERIFY(iptv::legacy_import::scanAccounts().isEmpty());
    // Here the folder is known but absent, and the scan still logs its summary with zero counts,
    // in contrast to the case without APPDATA.
    QCOMPARE(log.messages(QStringLiteral("playlists")),
             QStringList{QStringLiteral("legacy import: scanned 0 importable account(s) in 0 file(s)")});
}

void tst_LegacyImport::namesTriedInOrder_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    // Each row is one file's content and the account expected from it. Where usable is false the
    // remaining columns are not read, because the test returns before comparing them.
    QTest::newRow("padded server, user name stands in")
        << QByteArray(R"({"server":"  http://h:8080  ","username":"joe","pass":"pw"})") << true << "joe"
        << "http://h:8080"
        << "joe"
        << "pw";
    // An empty value counts as missing, so the search goes on to the next accepted key, here from
    // "Server" to "url".
    QTest::newRow("empty Server falls to url")
        << QByteArray(R"({"Server":"","url":"http://u","User":"ann","Password":"p","Account":"Main"})")
        << true << "Main"
        << "http://u"
        << "ann"
        << "p";
    // Priority between spellings is fixed and not the same for each field: "Server" wins over
    // "server", but "name" wins over "Name".
    QTest::newRow("first name wins")
        << QByteArray(
               R"({"Server":"http://a","server":"http://b","Username":"x","username":"y","Password":"1","password":"2","name":"N","Name":"M"})")
        << true << "N"
        << "http://a"
        << "x"
        << "1";
    // A name of spaces only is empty after trimming, so the user name takes its place.
    QTest::newRow("blank account name")
        << QByteArray(R"({"Url":"http://c","user":"u","Pass":"q","account":"   "})") << true << "u"
        << "http://c"
        << "u"
        << "q";
    // Only strings are accepted. The number 1234 is not converted to text, which leaves the
    // account without a password and therefore unusable.
    QTest::newRow("numeric password is missing")
        << QByteArray(R"({"Server":"http://a","Username":"x","Password":1234})") << false << ""
        << ""
        << ""
        << "";
    QTest::newRow("null and object are missing")
        << QByteArray(R"({"Server":null,"url":{"a":1},"Username":"x","Password":"p"})") << false << ""
        << ""
        << ""
        << "";
    // A value of the wrong type matters only for required fields. The account name is optional, so
    // here the user name stands in and the account is kept.
    QTest::newRow("boolean name falls to user name")
        << QByteArray(R"({"Server":"http://a","Username":"x","Password":"p","Account":true})") << true << "x"
        << "http://a"
        << "x"
        << "p";
}

void tst_LegacyImport::namesTriedInOrder()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, usable);
    QFETCH(QString, name);
    QFETCH(QString, server);
    QFETCH(QString, username);
    QFETCH(QString, password);
    TestHome home;
    AppData appData;
    appData.write(QStringLiteral("acc.json"), json);
    LogCapture log;
    const QList<LegacyAccount> accounts = iptv::legacy_import::scanAccounts();
    if (!usable) {
        QVERIFY(accounts.isEmpty());
        // The message names the file and not its content.
        QVERIFY(log.contains(QStringLiteral("legacy import: skipping incomplete account \"acc.json\"")));
        return;
    }
    QCOMPARE(accounts.size(), 1);
    const LegacyAccount &a = accounts.first();
    QCOMPARE(a.name, name);
    QCOMPARE(a.server, server);
    QCOMPARE(a.username, username);
    QCOMPARE(a.password, password);
    QCOMPARE(a.filePath, appData.accounts() + QStringLiteral("/acc.json"));
}

void tst_LegacyImport::byteOrderMarkDropped()
{
    TestHome home;
    AppData appData;
    const QByteArray json = R"({"Server":"http://s","Username":"u","Password":"p"})";
    appData.write(QStringLiteral("a.json"), json);
    // The same JSON behind the three bytes of a UTF-8 byte order mark. Files come back in name
    // order, so index 1 below is this one.
    appData.write(QStringLiteral("b.json"), QByteArray("\xEF\xBB\xBF") + json);
    const QList<LegacyAccount> accounts = iptv::legacy_import::scanAccounts();
    QCOMPARE(accounts.size(), 2);
    QCOMPARE(accounts.at(1).server, QStringLiteral("http://s"));
}

void tst_LegacyImport::fileNameOrderAndCounts()
{
    TestHome home;
    AppData appData;
    // Written in reverse order, so that the order of creation cannot pass for sorting by name.
    appData.write(QStringLiteral("b.json"), R"({"Server":"http://b","Username":"ub","Password":"p"})");
    appData.write(QStringLiteral("a.json"), R"({"Server":"http://a","Username":"ua","Password":"p"})");
    // This file, the hidden one and the directory ending in .json must all be ignored. The summary
    // below counts 2 files, so they are not even counted as candidates.
    appData.write(QStringLiteral("notes.txt"), "not an account");
    appData.write(QStringLiteral(".hidden.json"), R"({"Server":"http://h","Username":"uh","Password":"p"})");
    QDir().mkpath(appData.accounts() + QStringLiteral("/folder.json"));
    QVERIFY(iptv::legacy_import::hasImportableAccounts());
    LogCapture log;
    const QList<LegacyAccount> accounts = iptv::legacy_import::scanAccounts();
    QCOMPARE(accounts.size(), 2);
    QCOMPARE(accounts.at(0).username, QStringLiteral("ua"));
    QCOMPARE(accounts.at(1).username, QStringLiteral("ub"));
    QVERIFY(log.contains(QStringLiteral("legacy import: scanned 2 importable account(s) in 2 file(s)")));
}

void tst_LegacyImport::invalidFilesSkipped()
{
    TestHome home;
    AppData appData;
    // An array is valid JSON but not an object, and it is reported with the same message as a
    // syntax error.
    appData.write(QStringLiteral("1.json"), "[1,2]");
    appData.write(QStringLiteral("2.json"), "{broken");
    appData.write(QStringLiteral("3.json"), R"({"Server":"http://a","Username":"u","Password":"p"})");
    appData.write(QStringLiteral("4.json"), R"({"Server":"http://a"})");
    LogCapture log;
    const QList<LegacyAccount> accounts = iptv::legacy_import::scanAccounts();
    QCOMPARE(accounts.size(), 1);
    QVERIFY(log.contains(QStringLiteral("legacy import: invalid json \"1.json\"")));
    QVERIFY(log.contains(QStringLiteral("legacy import: invalid json \"2.json\"")));
    QVERIFY(log.contains(QStringLiteral("legacy import: skipping incomplete account \"4.json\"")));
    // The two numbers differ on purpose: the file count includes skipped files, so four files are
    // read and one gives an account.
    QVERIFY(log.contains(QStringLiteral("legacy import: scanned 1 importable account(s) in 4 file(s)")));
}

// The three files take the three ways through the scan: accepted, incomplete and unparsable. Each
// could tempt a log message to quote its content.
void tst_LegacyImport::noSecretInTheLog()
{
    TestHome home;
    AppData appData;
    appData.write(
        QStringLiteral("ok.json"),
        R"({"Server":"http://secret-host.example","Username":"SecretUser","Password":"SecretPass"})");
    appData.write(QStringLiteral("half.json"),
                  R"({"Server":"http://other-secret.example","Username":"HalfUser"})");
    appData.write(QStringLiteral("bad.json"), R"({"Password":"BadPass", )");
    LogCapture log;
    QCOMPARE(iptv::legacy_import::scanAccounts().size(), 1);
    // Takes the messages of all categories, so a leak through another part of the program during
    // the scan would be noticed too. Host and user names count as secret here, not just passwords.
    const QString all = log.messages().join(QLatin1Char('\n'));
    for (const char *secret :
         {"secret-host", "SecretUser", "SecretPass", "other-secret", "HalfUser", "BadPass"})
        QVERIFY2(!all.contains(QLatin1String(secret)), secret);
}

void tst_LegacyImport::brokenJsonStillCountsAsImportable()
{
    TestHome home;
    AppData appData;
    appData.write(QStringLiteral("only.json"), "not json at all");
    // This check goes by the presence of a .json file and does not parse it. A caller must
    // therefore expect an empty scan even after it returned true.
    QVERIFY(iptv::legacy_import::hasImportableAccounts());
    QVERIFY(iptv::legacy_import::scanAccounts().isEmpty());
}

QTEST_GUILESS_MAIN(tst_LegacyImport)
#include "tst_legacyimport.moc"
