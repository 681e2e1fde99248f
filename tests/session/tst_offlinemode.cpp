/*
 * Drives the offline playlist list cache through whole files: a list is saved or raw bytes are
 * written, then the file and the loaded result are both inspected. Each test that touches the
 * cache first creates its own TestHome, so no list carries over from one test to the next. The log
 * lines count as behaviour too, and some tests capture them beside the return values. The first
 * test stands apart and covers the offline mode switch, a single instance shared by the process.
 */
#include "backend/ApiClient.h"
#include "session/offline/OfflineMode.h"
#include "session/offline/PlaylistListCache.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace cache = app::playlist_list_cache;

namespace {

// Tags the documents these tests write. kUser + 1, that is 43, plays the other account.
constexpr int kUser = 42;

// Most values differ from what load() falls back to, so a field lost on the way shows up: "m3u8"
// against "ts", 12 hours against 24, a shift of -2 against 0, and false against true for
// apiSupport.
ApiClient::Playlist fullPlaylist()
{
    ApiClient::Playlist p;
    p.id = 7;
    p.publicId = QStringLiteral("pub_7");
    p.sortId = 3;
    // The quotes inside the name make the round trip depend on JSON escaping.
    p.name = QStringLiteral("Family \"TV\"");
    p.url = QStringLiteral("http://h.example/get.php?username=u&password=p");
    p.notes = QStringLiteral("notes");
    // Left empty because save() stores a password as a hash, which could not be compared with the
    // value put in.
    p.lockPassword = QString();
    p.apiSupport = false;
    p.epgUrl = QStringLiteral("http://h.example/epg.xml");
    p.epgSource = QStringLiteral("external");
    p.streamFormat = QStringLiteral("m3u8");
    p.epgRefreshHours = 12;
    p.epgShiftHours = -2;
    p.createdAt = QStringLiteral("2026-01-01T00:00:00Z");
    p.updatedAt = QStringLiteral("2026-02-01T00:00:00Z");
    return p;
}

// Puts bytes in the cache file without going through save(), so load() can meet documents that
// save() would not write. QFile creates no folders, so the folder of filePath() has to exist
// already. The file is closed on return, before the caller loads it.
void writeRaw(const QByteArray &text)
{
    QFile f(cache::filePath());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// Inserts the JSON text unchecked, so a row can pass something other than an array: "[5]" becomes
// {"user_id":42,"playlists":[5]}.
QByteArray wrapped(const QByteArray &playlistsJson, int user = kUser)
{
    return QByteArray("{\"user_id\":") + QByteArray::number(user) + ",\"playlists\":" + playlistsJson + "}";
}

// Reads the file without the cache's own parser. A file that can't be opened or parsed gives an
// empty object, in which "playlists" is undefined rather than an empty array.
QJsonObject storedDocument()
{
    QFile f(cache::filePath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// False covers a missing tool as well as a refusal: execute() returns a negative number when the
// program can't start or crashes.
bool chattr(const char *flag, const QString &path)
{
    return QProcess::execute(QStringLiteral("chattr"), {QString::fromLatin1(flag), path}) == 0;
}

} // namespace

// Qt Test runs the slots in the order declared and takes the rows for fallbacks() from
// fallbacks_data().
class TestOfflineMode : public QObject
{
    Q_OBJECT

private slots:
    void switchEmitsOnChangeOnly();
    void roundTripFifteenKeys();
    void emptyListIsEmptyArray();
    void fallbacks_data();
    void fallbacks();
    void otherAccountNotServed();
    void privateFileMode();
    void lockPasswordStoredHashed();
    void failedWriteKeepsPreviousFile();
    void clearRemovesFile();
    void backgroundWritesKeepOrderAndRespectClear();
};

void TestOfflineMode::switchEmitsOnChangeOnly()
{
    testsupport::LogCapture log;
    auto *mode = app::OfflineMode::instance();
    QCOMPARE(mode, app::OfflineMode::instance());
    QVERIFY(!mode->isActive());
    QSignalSpy spy(mode, &app::OfflineMode::changed);
    mode->setActive(true);
    // Repeating the same value must neither emit changed() nor log again, so both counts below
    // stay at 1.
    mode->setActive(true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QVERIFY(mode->isActive());
    // Also leaves the shared instance switched off for whatever runs next in this process.
    mode->setActive(false);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(log.count(QStringLiteral("offline mode enabled")), 1);
    QCOMPARE(log.count(QStringLiteral("offline mode disabled")), 1);
}

void TestOfflineMode::roundTripFifteenKeys()
{
    testsupport::TestHome home;
    testsupport::LogCapture log;
    ApiClient::Playlist second;
    // Only the public id is set, so the second entry shows that a sparse playlist is stored beside
    // a full one.
    second.publicId = QStringLiteral("pub_8");
    QVERIFY(cache::save({fullPlaylist(), second}, kUser));
    QVERIFY(log.contains(QStringLiteral("saved count=2")));

    // Compact, one object per playlist, exactly the fifteen keys.
    QFile f(cache::filePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // A line break inside a string would be written as an escape, so a raw one could only come
    // from indented output.
    QVERIFY(!text.contains('\n'));
    const QJsonArray array = storedDocument().value(QStringLiteral("playlists")).toArray();
    QCOMPARE(array.size(), 2);
    // Both lists are sorted, so the comparison finds missing and surplus keys but ignores their
    // order.
    QStringList keys = array.at(0).toObject().keys();
    keys.sort();
    QStringList expected = {"id",
                            "public_id",
                            "sort_id",
                            "name",
                            "url",
                            "notes",
                            "lock_password",
                            "api_support",
                            "epg_url",
                            "epg_source",
                            "stream_format",
                            "epg_refresh_hours",
                            "epg_shift_hours",
                            "created_at",
                            "updated_at"};
    expected.sort();
    QCOMPARE(keys, expected);
    QVERIFY(array.at(0).toObject().value(QStringLiteral("api_support")).isBool());
    // QJsonValue reports every number as a double, so this rules out -2 stored as a string.
    QVERIFY(array.at(0).toObject().value(QStringLiteral("epg_shift_hours")).isDouble());

    const auto loaded = cache::load(kUser);
    QVERIFY(log.contains(QStringLiteral("loaded count=2")));
    QCOMPARE(loaded.size(), 2);
    const auto &a = loaded.at(0);
    const auto b = fullPlaylist();
    QCOMPARE(a.id, b.id);
    QCOMPARE(a.publicId, b.publicId);
    QCOMPARE(a.sortId, b.sortId);
    QCOMPARE(a.name, b.name);
    QCOMPARE(a.url, b.url);
    QCOMPARE(a.notes, b.notes);
    // No password must stay no password; a hash of the empty text would turn an unlocked playlist
    // into a locked one.
    QCOMPARE(a.lockPassword, QString());
    QCOMPARE(a.apiSupport, false);
    QCOMPARE(a.epgUrl, b.epgUrl);
    QCOMPARE(a.epgSource, b.epgSource);
    QCOMPARE(a.streamFormat, b.streamFormat);
    QCOMPARE(a.epgRefreshHours, 12);
    QCOMPARE(a.epgShiftHours, -2);
    QCOMPARE(a.createdAt, b.createdAt);
    QCOMPARE(a.updatedAt, b.updatedAt);
    QCOMPARE(loaded.at(1).publicId, QStringLiteral("pub_8"));
    QVERIFY(cache::exists(kUser));
}

void TestOfflineMode::emptyListIsEmptyArray()
{
    testsupport::TestHome home;
    testsupport::LogCapture log;
    QVERIFY(cache::save({}, kUser));
    // An absent key would give an undefined value, which does not equal an empty array, so this
    // proves the key was written.
    QCOMPARE(storedDocument().value(QStringLiteral("playlists")), QJsonValue(QJsonArray()));
    QCOMPARE(cache::load(kUser).size(), 0);
    QVERIFY(log.contains(QStringLiteral("loaded count=0")));
}

// The last two columns describe the first loaded entry; rows with a count of 0 never get as far as
// comparing them.
void TestOfflineMode::fallbacks_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("publicId");
    QTest::addColumn<int>("id");

    QTest::newRow("only public id") << wrapped(R"([{"public_id":"abc"}])") << 1 << "abc" << 0;
    // Digits in a string are not converted: the id falls back to 0, not 12.
    QTest::newRow("id as digit string") << wrapped(R"([{"id":"12","public_id":"x"}])") << 1 << "x" << 0;
    // 1.5 is not a whole number, so it gives 0 instead of being cut to 1.
    QTest::newRow("id fractional") << wrapped(R"([{"id":1.5}])") << 1 << "" << 0;
    // An element that is no object still takes its place in the list, with every field at its
    // default.
    QTest::newRow("number element") << wrapped(R"([5])") << 1 << "" << 0;
    QTest::newRow("string element") << wrapped(R"(["x"])") << 1 << "" << 0;
    // A bad field costs only itself: the public id becomes empty while the id of 9 survives.
    QTest::newRow("public id of wrong type") << wrapped(R"([{"public_id":5,"id":9}])") << 1 << "" << 9;
    QTest::newRow("playlists not an array") << wrapped(R"({"public_id":"abc"})") << 0 << "" << 0;
    QTest::newRow("not json") << QByteArray("<html>") << 0 << "" << 0;
    // The array is valid, but without a user id it can't be matched to an account, so nothing is
    // loaded.
    QTest::newRow("untagged bare array") << QByteArray(R"([{"public_id":"abc"}])") << 0 << "" << 0;
}

void TestOfflineMode::fallbacks()
{
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QFETCH(QString, publicId);
    QFETCH(int, id);
    testsupport::TestHome home;
    testsupport::LogCapture log;
    writeRaw(text);
    const auto loaded = cache::load(kUser);
    QCOMPARE(loaded.size(), count);
    // The count is logged even when the text could not be parsed, as 0.
    QVERIFY(log.contains(QStringLiteral("loaded count=%1").arg(count)));
    // at(0) on an empty list would assert, so the rows without entries end here.
    if (count == 0)
        return;
    const auto &p = loaded.at(0);
    QCOMPARE(p.publicId, publicId);
    QCOMPARE(p.id, id);
    QCOMPARE(p.sortId, 0);
    QCOMPARE(p.name, QString());
    QCOMPARE(p.url, QString());
    QCOMPARE(p.notes, QString());
    QCOMPARE(p.lockPassword, QString());
    // Not every default is zero or empty: apiSupport is true here, the format is "ts" and the
    // refresh interval is 24 hours.
    QCOMPARE(p.apiSupport, true);
    QCOMPARE(p.epgUrl, QString());
    QCOMPARE(p.epgSource, QString());
    QCOMPARE(p.streamFormat, QStringLiteral("ts"));
    QCOMPARE(p.epgRefreshHours, 24);
    QCOMPARE(p.epgShiftHours, 0);
    QCOMPARE(p.createdAt, QString());
    QCOMPARE(p.updatedAt, QString());
}

void TestOfflineMode::otherAccountNotServed()
{
    testsupport::TestHome home;
    QVERIFY(cache::save({fullPlaylist()}, kUser));
    QCOMPARE(cache::load(kUser).size(), 1);
    QVERIFY(cache::exists(kUser));
    // The file is still there, tagged 42; for 43 it must look as if there were none.
    QCOMPARE(cache::load(kUser + 1).size(), 0);
    QVERIFY(!cache::exists(kUser + 1));
    QCOMPARE(cache::load(0).size(), 0);

    // The defaults follow the account signed in on this device.
    QSettings().setValue(QStringLiteral("auth/user/id"), kUser + 1);
    QCOMPARE(cache::currentUserId(), kUser + 1);
    QCOMPARE(cache::load().size(), 0);
    QVERIFY(!cache::exists());
    QSettings().setValue(QStringLiteral("auth/user/id"), kUser);
    // The same file is served again once the ids match, so the refused load before it did not
    // delete or rewrite it.
    QCOMPARE(cache::load().size(), 1);
}

void TestOfflineMode::privateFileMode()
{
    testsupport::TestHome home;
    // An earlier file with open rights is replaced by a private one.
    writeRaw("[]");
    // The hex digits of Qt's permissions stand for owner, user, group and others: 6 is read and
    // write, 4 is read only. The file therefore starts out readable by everyone.
    QFile::setPermissions(cache::filePath(), QFileDevice::Permissions(0x6644));
    QVERIFY(cache::save({fullPlaylist()}, kUser));
    const auto perms = QFileInfo(cache::filePath()).permissions();
    QVERIFY(perms.testFlag(QFileDevice::ReadOwner));
    QVERIFY(perms.testFlag(QFileDevice::WriteOwner));
    QVERIFY(!perms.testFlag(QFileDevice::ReadGroup));
    QVERIFY(!perms.testFlag(QFileDevice::ReadOther));
    QVERIFY(!perms.testFlag(QFileDevice::WriteOther));
}

void TestOfflineMode::lockPasswordStoredHashed()
{
    testsupport::TestHome home;
    auto locked = fullPlaylist();
    locked.lockPassword = QStringLiteral("1234");
    QVERIFY(cache::save({locked}, kUser));

    QFile f(cache::filePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The search includes the JSON quotes, so the digits 1234 turning up by chance inside the hash
    // can't fail the test.
    QVERIFY(!f.readAll().contains("\"1234\""));
    const auto loaded = cache::load(kUser);
    QCOMPARE(loaded.size(), 1);
    const QString stored = loaded.at(0).lockPassword;
    QVERIFY(stored.startsWith(QLatin1String("$argon2")));
    QVERIFY(cache::verifyLockPassword(stored, QStringLiteral("1234")));
    QVERIFY(!cache::verifyLockPassword(stored, QStringLiteral("1235")));
    QVERIFY(!cache::verifyLockPassword(stored, QString()));

    // The same password saved again in this run keeps its hash.
    QVERIFY(cache::save({locked}, kUser));
    // An Argon2 string carries its salt, so hashing again with a new salt would give a different
    // text; equality means the earlier hash was reused.
    QCOMPARE(cache::load(kUser).at(0).lockPassword, stored);
    QVERIFY(cache::hashLockPassword(QStringLiteral("12345")) != stored);

    // Saving the offline list again keeps the hash instead of hashing it twice.
    QVERIFY(cache::save(loaded, kUser));
    // The loaded entry already holds the "$argon2" text. Hashing that once more would store a
    // value that "1234" no longer matches.
    QCOMPARE(cache::load(kUser).at(0).lockPassword, stored);

    // A plain password as the service sends it, and no password at all.
    QVERIFY(cache::verifyLockPassword(QStringLiteral("abc"), QStringLiteral("abc")));
    QVERIFY(!cache::verifyLockPassword(QStringLiteral("abc"), QStringLiteral("abd")));
    // The stored text is only a prefix of this entry, so the comparison has to cover the full
    // length.
    QVERIFY(!cache::verifyLockPassword(QStringLiteral("abc"), QStringLiteral("abcd")));
    QVERIFY(cache::verifyLockPassword(QString(), QString()));
    QVERIFY(!cache::verifyLockPassword(QString(), QStringLiteral("x")));
}

void TestOfflineMode::failedWriteKeepsPreviousFile()
{
    testsupport::TestHome home;
    testsupport::LogCapture log;
    QVERIFY(cache::save({fullPlaylist()}, kUser));
    QFile f(cache::filePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    // Closed so that the later open goes by path again; a handle kept open could go on reading the
    // old content after the file was replaced.
    f.close();

    // An immutable folder refuses the new file even to root.
    const QString dir = QFileInfo(cache::filePath()).absolutePath();
    // Setting the flag usually needs root and a file system that knows it, so the test is skipped
    // where it fails.
    if (!chattr("+i", dir))
        QSKIP("the file system does not support immutable folders");
    const bool saved = cache::save({}, kUser);
    // Undone before any check, because a failing QVERIFY returns at once and would leave a folder
    // that can't be cleaned up.
    chattr("-i", dir);
    QVERIFY(!saved); // the caller learns that the list was not written

    QVERIFY(log.contains(QStringLiteral("playlists"), logger::Severity::Warning,
                         QStringLiteral("file=\"offline_playlists.json\"")));
    QVERIFY(!log.contains(QStringLiteral("saved count=0")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    QCOMPARE(cache::load(kUser).size(), 1);
}

void TestOfflineMode::clearRemovesFile()
{
    testsupport::TestHome home;
    // With no file to remove, clear() reports false.
    QVERIFY(!cache::clear());
    QVERIFY(cache::save({}, kUser));
    QVERIFY(QFile::exists(cache::filePath()));
    QVERIFY(cache::clear());
    QVERIFY(!cache::exists(kUser));
    QCOMPARE(cache::load(kUser).size(), 0);
}

// Lists written on the writer thread land in the order they were queued;
// lists queued before a clear never bring the file back.
void TestOfflineMode::backgroundWritesKeepOrderAndRespectClear()
{
    testsupport::TestHome home;
    ApiClient::Playlist locked = fullPlaylist();
    locked.lockPassword = QStringLiteral("queued-lock");
    cache::saveInBackground({locked}, kUser);
    cache::saveInBackground({locked, fullPlaylist()}, kUser);
    // Nothing waits explicitly here, yet load() must return the second queued list with two
    // entries, not the first with one.
    const QList<CloudPlaylist> stored = cache::load(kUser);
    QCOMPARE(stored.size(), 2);
    QVERIFY(cache::verifyLockPassword(stored.at(0).lockPassword, QStringLiteral("queued-lock")));

    // A password not seen before needs a new hash, which makes it likely that these writes are
    // still pending when clear() runs.
    locked.lockPassword = QStringLiteral("another-lock");
    cache::saveInBackground({locked}, kUser);
    cache::saveInBackground({locked, locked, locked}, kUser);
    cache::clear();
    // Without this wait, a late write could bring the file back after the check had already
    // passed.
    cache::waitForPendingWrites();
    QVERIFY(!QFile::exists(cache::filePath()));
    QVERIFY(!cache::exists(kUser));

    // A direct write comes after every list queued before it: the queued
    // list's new lock password takes tens of milliseconds to hash.
    locked.lockPassword = QStringLiteral("third-lock");
    cache::saveInBackground({locked, locked}, kUser);
    QVERIFY(cache::save({fullPlaylist()}, kUser));
    // One entry means the direct save landed last; two would mean the queued list overwrote it.
    QCOMPARE(cache::load(kUser).size(), 1);
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestOfflineMode)
#include "tst_offlinemode.moc"
