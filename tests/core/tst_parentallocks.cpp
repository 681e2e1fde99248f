/*
 * Exercises the stored lists of locked and of hidden categories, which are kept per playlist and
 * per mode. A test locks or hides an identity such as live|x5 through parental or cathide, then
 * reads it back through the same functions, through raw settings keys or through the file itself.
 * Both lists use the same layout, a group name, the playlist id and then api or m3u, so several
 * tests check them side by side. Tests that store something create a TestHome first, because the
 * later calls go to the settings that belong to it. The last tests change the settings behind the
 * lock code's back, through other settings objects and from other threads, and expect the next
 * check to notice.
 */
#include "core/cathide/CategoryHide.h"
#include "core/parental/ParentalLocks.h"

#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QFile>
#include <QSettings>
#include <QTest>
#include <QThread>

#include <atomic>

#include <sys/stat.h>

using namespace testsupport;

namespace {

// This value is also spelled out in the raw keys below, such as parental/locks/pl1/api, so the two
// have to change together.
const QString kPl = QStringLiteral("pl1");

// The settings file is replaced on every save, so its inode tells whether it was rewritten.
quint64 inodeOf(const QString &path)
{
    struct stat st;
    // A failed stat gives 0, so two failures would compare as equal. A caller has to check that
    // its first value is not 0 before it trusts a comparison.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds a slot from the one with
// the same name plus _data. Tests that store settings build their own TestHome, so none relies on
// what an earlier one left behind.
class tst_ParentalLocks : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so code in this process finds no session bus address in its
    // environment from here on.
    void initTestCase() { qunsetenv("DBUS_SESSION_BUS_ADDRESS"); }
    void categoryIdentity_data();
    void categoryIdentity();
    void secondLockStoresOnce();
    void unchangedListNotRewritten();
    void emptiedListRemovesItsKey();
    void modesAreSeparate();
    void caseMatters();
    void clearForPlaylistKeepsOthersAndPassword();
    void clearAllLocks();
    void hiddenCategories();
    void refusedPublicIdTouchesNothing_data();
    void refusedPublicIdTouchesNothing();
    void outsideChangeSeenByNextCheck();
    void writeThroughAnOpenSettingsObjectSeenAtOnce_data();
    void writeThroughAnOpenSettingsObjectSeenAtOnce();
    void changesOnOtherThreadsSeenByNextCheck();
};

// The rows fix the format of an identity: the kind, a bar, then x and the id or n and the name.
// The id is taken when useId is set and the id is above 0, so 7 gives vod|x7 while 0 and -3 fall
// back to the name. Stored lists hold these strings, so a changed format would no longer match
// locks that users already have.
void tst_ParentalLocks::categoryIdentity_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("useId");
    QTest::addColumn<QString>("identity");
    QTest::newRow("id 0 falls back to name") << "vod" << 0 << "Kids" << true << "vod|nKids";
    QTest::newRow("id used") << "vod" << 7 << "Kids" << true << "vod|x7";
    QTest::newRow("ids not used") << "vod" << 7 << "Kids" << false << "vod|nKids";
    QTest::newRow("negative id") << "live" << -3 << "News" << true << "live|nNews";
    QTest::newRow("api live") << "live" << 12 << "Sport" << true << "live|x12";
    QTest::newRow("empty kind") << "" << 0 << "Action" << false << "|nAction";
    // The name is neither trimmed nor escaped. A bar inside it stays, so code that splits an
    // identity may cut at the first bar only.
    QTest::newRow("name kept as is") << "series" << 0 << " A|b " << false << "series|n A|b ";
}

void tst_ParentalLocks::categoryIdentity()
{
    QFETCH(QString, kind);
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(bool, useId);
    QFETCH(QString, identity);
    QCOMPARE(parental::categoryIdentity(kind, id, name, useId), identity);
}

void tst_ParentalLocks::secondLockStoresOnce()
{
    TestHome home;
    parental::setLocked(kPl, true, QStringLiteral("live|x5"), true);
    parental::setLocked(kPl, true, QStringLiteral("live|x6"), true);
    // Locking x5 again must neither add a second entry nor move the first one: the expected list
    // is still x5, x6 in the order of the first locks.
    parental::setLocked(kPl, true, QStringLiteral("live|x5"), true);
    QCOMPARE(parental::lockedIdentities(kPl, true),
             (QStringList{QStringLiteral("live|x5"), QStringLiteral("live|x6")}));
    QVERIFY(parental::isLocked(kPl, true, QStringLiteral("live|x5")));
    QVERIFY(!parental::isLocked(kPl, true, QStringLiteral("live|x7")));
}

void tst_ParentalLocks::unchangedListNotRewritten()
{
    TestHome home;
    parental::setLocked(kPl, true, QStringLiteral("live|x5"), true);
    const QString file = home.settingsFile();
    const quint64 before = inodeOf(file);
    QVERIFY(before != 0);
    parental::setLocked(kPl, true, QStringLiteral("live|x5"), true);  // already locked
    parental::setLocked(kPl, true, QStringLiteral("live|x9"), false); // not locked
    cathide::setHidden(kPl, true, QStringLiteral("vod|x1"), false);   // not hidden
    // One comparison covers the three calls above. If any of them had saved the list although
    // nothing changed, the file would have been replaced and its inode would differ.
    QCOMPARE(inodeOf(file), before);
    // The counter-check: a real change has to give a new inode, otherwise the equality above would
    // prove nothing.
    parental::setLocked(kPl, true, QStringLiteral("live|x9"), true);
    QVERIFY(inodeOf(file) != before);
}

void tst_ParentalLocks::emptiedListRemovesItsKey()
{
    TestHome home;
    parental::setLocked(kPl, true, QStringLiteral("live|x5"), true);
    parental::setLocked(kPl, false, QStringLiteral("live|nNews"), true);
    // Takes out the last entry of the api list. The key itself has to go, not stay behind with an
    // empty list, while the m3u list of the same playlist keeps its entry. The second argument
    // picks between the two: true is api, false is m3u.
    parental::setLocked(kPl, true, QStringLiteral("live|x5"), false);
    QSettings s;
    QVERIFY(!s.contains(QStringLiteral("parental/locks/pl1/api")));
    QVERIFY(s.contains(QStringLiteral("parental/locks/pl1/m3u")));
    QVERIFY(!parental::isLocked(kPl, true, QStringLiteral("live|x5")));
    // A missing key reads as an empty list, so callers need no special case for a playlist without
    // locks.
    QCOMPARE(parental::lockedIdentities(kPl, true), QStringList());
}

void tst_ParentalLocks::modesAreSeparate()
{
    TestHome home;
    parental::setLocked(kPl, true, QStringLiteral("live|x5"), true);
    QVERIFY(parental::isLocked(kPl, true, QStringLiteral("live|x5")));
    QVERIFY(!parental::isLocked(kPl, false, QStringLiteral("live|x5")));
    // Uses m3u mode this time, so the separation is checked in both directions: a lock in api mode
    // above, a hidden category in m3u mode here.
    cathide::setHidden(kPl, false, QStringLiteral("vod|nAction"), true);
    QVERIFY(cathide::isHidden(kPl, false, QStringLiteral("vod|nAction")));
    QVERIFY(!cathide::isHidden(kPl, true, QStringLiteral("vod|nAction")));
    // Locks and hidden categories are different lists too.
    QVERIFY(!parental::isLocked(kPl, false, QStringLiteral("vod|nAction")));
}

void tst_ParentalLocks::caseMatters()
{
    TestHome home;
    parental::setLocked(kPl, false, QStringLiteral("vod|nKids"), true);
    QVERIFY(!parental::isLocked(kPl, false, QStringLiteral("vod|nkids")));
    parental::setLocked(kPl, false, QStringLiteral("vod|nkids"), true);
    // Two entries that differ in one letter's case both stay. Comparing without case would treat
    // the second lock as already there and leave a size of 1.
    QCOMPARE(parental::lockedIdentities(kPl, false).size(), 2);
}

void tst_ParentalLocks::clearForPlaylistKeepsOthersAndPassword()
{
    TestHome home;
    parental::setPassword(QStringLiteral("pw"));
    parental::setLocked(kPl, true, QStringLiteral("live|x1"), true);
    parental::setLocked(kPl, false, QStringLiteral("live|nA"), true);
    // The same identity as in pl1, on purpose: clearing has to go by playlist, not by identity.
    // The password belongs to no playlist and must outlive the clearing too.
    parental::setLocked(QStringLiteral("pl2"), true, QStringLiteral("live|x1"), true);
    parental::clearForPlaylist(kPl);
    QVERIFY(!parental::isLocked(kPl, true, QStringLiteral("live|x1")));
    QVERIFY(!parental::isLocked(kPl, false, QStringLiteral("live|nA")));
    QVERIFY(parental::isLocked(QStringLiteral("pl2"), true, QStringLiteral("live|x1")));
    QVERIFY(parental::verify(QStringLiteral("pw")));
}

void tst_ParentalLocks::clearAllLocks()
{
    TestHome home;
    parental::setLocked(kPl, true, QStringLiteral("live|x1"), true);
    parental::setLocked(QStringLiteral("pl2"), false, QStringLiteral("live|nB"), true);
    // Hides the very identity that is locked above, so clearAllLocks would be caught if it reached
    // into the hidden list as well.
    cathide::setHidden(kPl, true, QStringLiteral("live|x1"), true);
    parental::clearAllLocks();
    QVERIFY(!parental::isLocked(kPl, true, QStringLiteral("live|x1")));
    QVERIFY(!parental::isLocked(QStringLiteral("pl2"), false, QStringLiteral("live|nB")));
    QVERIFY(cathide::isHidden(kPl, true, QStringLiteral("live|x1")));
    cathide::clearAll();
    QVERIFY(!cathide::isHidden(kPl, true, QStringLiteral("live|x1")));
    // With both lists cleared not one key is left, so neither clearing leaves an empty entry or a
    // marker behind.
    QVERIFY(QSettings().allKeys().isEmpty());
}

void tst_ParentalLocks::hiddenCategories()
{
    TestHome home;
    cathide::setHidden(kPl, true, QStringLiteral("vod|x3"), true);
    cathide::setHidden(kPl, true, QStringLiteral("vod|x4"), true);
    cathide::setHidden(kPl, true, QStringLiteral("vod|x3"), true);
    QCOMPARE(cathide::hiddenIdentities(kPl, true),
             (QStringList{QStringLiteral("vod|x3"), QStringLiteral("vod|x4")}));
    cathide::setHidden(kPl, true, QStringLiteral("vod|x3"), false);
    QCOMPARE(cathide::hiddenIdentities(kPl, true), QStringList{QStringLiteral("vod|x4")});
    cathide::setHidden(kPl, true, QStringLiteral("vod|x4"), false);
    QVERIFY(!QSettings().contains(QStringLiteral("category_hide/list/pl1/api")));
    // A comma separates the entries of a string list in an INI settings file. The name has to come
    // back as one entry and not as two halves.
    cathide::setHidden(kPl, false, QStringLiteral("series|nDrama, Crime"), true);
    QVERIFY(cathide::isHidden(kPl, false, QStringLiteral("series|nDrama, Crime")));
    cathide::clearForPlaylist(kPl);
    QCOMPARE(cathide::hiddenIdentities(kPl, false), QStringList());
    // An empty playlist id gives an empty list, and an empty identity does not count as hidden.
    QCOMPARE(cathide::hiddenIdentities(QString(), false), QStringList());
    QVERIFY(!cathide::isHidden(kPl, false, QString()));
}

void tst_ParentalLocks::refusedPublicIdTouchesNothing_data()
{
    QTest::addColumn<QString>("publicId");
    // Used unchecked, this id would lead into the key path of pl1: clearing playlist pl1/api would
    // hit parental/locks/pl1/api, which holds the list of another playlist.
    QTest::newRow("slash") << QStringLiteral("pl1/api");
    QTest::newRow("dot dot") << QStringLiteral("../x");
    // The letter itself is allowed, as pl1 shows, so this row is refused for its length of 65
    // alone.
    QTest::newRow("too long") << QString(65, QLatin1Char('p'));
}

void tst_ParentalLocks::refusedPublicIdTouchesNothing()
{
    QFETCH(QString, publicId);
    TestHome home;
    parental::setLocked(kPl, true, QStringLiteral("live|x1"), true);
    QFile f(home.settingsFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    // Starts after the valid lock above, so the message looked for below comes from the calls with
    // the refused id. One message is enough for the check; it does not show that all the calls
    // logged.
    LogCapture log;
    parental::setLocked(publicId, true, QStringLiteral("live|x2"), true);
    parental::setLocked(publicId, true, QStringLiteral("live|x1"), false);
    parental::clearForPlaylist(publicId);
    cathide::setHidden(publicId, false, QStringLiteral("live|x2"), true);
    cathide::clearForPlaylist(publicId);
    QVERIFY(!parental::isLocked(publicId, true, QStringLiteral("live|x1")));
    QCOMPARE(parental::lockedIdentities(publicId, true), QStringList());
    // Opens the path again instead of rewinding, because a save replaces the file and an old
    // handle would still read the old content.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    QVERIFY(log.contains(QStringLiteral("invalid public id refused")));
    QVERIFY(parental::isLocked(kPl, true, QStringLiteral("live|x1")));
}

void tst_ParentalLocks::outsideChangeSeenByNextCheck()
{
    TestHome home;
    // Asking before the change matters: if the lock code remembers the empty list from this check,
    // the one after the write would give a stale answer.
    QVERIFY(!parental::isLocked(kPl, true, QStringLiteral("live|x8")));
    QSettings().setValue(QStringLiteral("parental/locks/pl1/api"),
                         QStringList{QStringLiteral("live|x8"), QStringLiteral("live|x9")});
    QVERIFY(parental::isLocked(kPl, true, QStringLiteral("live|x8")));
}

void tst_ParentalLocks::writeThroughAnOpenSettingsObjectSeenAtOnce_data()
{
    QTest::addColumn<int>("alreadyLocked");
    QTest::newRow("short list") << 2;
    QTest::newRow("long list") << 300;
}

void tst_ParentalLocks::writeThroughAnOpenSettingsObjectSeenAtOnce()
{
    QFETCH(int, alreadyLocked);
    TestHome home;
    for (int i = 1; i <= alreadyLocked; ++i)
        parental::setLocked(kPl, true, QStringLiteral("live|x%1").arg(i), true);
    // Lies outside x1 to x300, so it is not among the identities locked by the loop in either row.
    const QString target = QStringLiteral("live|x9999");
    QVERIFY(parental::isLocked(kPl, true, QStringLiteral("live|x1")));
    QVERIFY(!parental::isLocked(kPl, true, target));

    // The category browser or a settings panel writes the list through a
    // settings object of its own that stays open: the lock holds at once.
    QSettings browser;
    const QString key = QStringLiteral("parental/locks/pl1/api");
    QStringList list = browser.value(key).toStringList();
    list << target;
    // There is no sync here and the object stays open, so the new list may not have reached the
    // file yet. A lock check that only watched the file for changes could miss it.
    browser.setValue(key, list);
    QVERIFY(parental::lockedIdentities(kPl, true).contains(target));
    QVERIFY(parental::isLocked(kPl, true, target));

    // Removing another entry the same way is seen as well, and leaves the rest.
    list.removeAll(QStringLiteral("live|x1"));
    browser.setValue(key, list);
    QVERIFY(!parental::isLocked(kPl, true, QStringLiteral("live|x1")));
    QVERIFY(parental::isLocked(kPl, true, target));
    // The loop locks x2 from two entries up. Both rows reach that, so x2 must still be locked
    // after x1 is gone.
    QCOMPARE(parental::isLocked(kPl, true, QStringLiteral("live|x2")), alreadyLocked >= 2);
    browser.remove(key);
    QVERIFY(!parental::isLocked(kPl, true, target));

    // The hidden categories share the lists' machinery.
    browser.setValue(QStringLiteral("category_hide/list/pl1/m3u"), QStringList{QStringLiteral("vod|nKids")});
    QVERIFY(cathide::isHidden(kPl, false, QStringLiteral("vod|nKids")));
}

void tst_ParentalLocks::changesOnOtherThreadsSeenByNextCheck()
{
    TestHome home;
    constexpr int kRounds = 60;
    // The highest round whose lock and hide calls have both returned; 0 means none yet, and the
    // reader skips it.
    std::atomic<int> published{0};
    std::atomic<bool> done{false};
    std::atomic<int> stale{0};
    // A reader keeps checking while this thread locks and hides: once a change
    // has returned, no later check may miss it.
    QThread *reader = QThread::create([&] {
        while (!done.load()) {
            // Taken before the checks. Nothing is unlocked during the rounds, so whatever was
            // published for n must still hold when the checks run, even if the writer has moved
            // on.
            const int n = published.load();
            if (n == 0)
                continue;
            const QString identity = QStringLiteral("live|x%1").arg(n);
            if (!parental::isLocked(kPl, true, identity) || !cathide::isHidden(kPl, false, identity))
                stale.fetch_add(1);
        }
    });
    reader->start();
    for (int i = 1; i <= kRounds; ++i) {
        const QString identity = QStringLiteral("live|x%1").arg(i);
        parental::setLocked(kPl, true, identity, true);
        cathide::setHidden(kPl, false, identity, true);
        // Has to follow both calls. Published earlier, a round still being written would be
        // counted as stale.
        published.store(i);
        QThread::yieldCurrentThread();
    }
    done.store(true);
    QVERIFY(reader->wait(10000));
    // A QThread must not be deleted while it runs, hence the wait before it.
    delete reader;
    QCOMPARE(stale.load(), 0);

    // A lock taken on a worker thread is seen by this thread's next check.
    QThread *writer =
        QThread::create([] { parental::setLocked(kPl, false, QStringLiteral("vod|nW"), true); });
    // The created thread does not run before start, so this check still sees no lock and gives the
    // lock code a chance to remember that answer.
    QVERIFY(!parental::isLocked(kPl, false, QStringLiteral("vod|nW")));
    writer->start();
    QVERIFY(writer->wait(10000));
    delete writer;
    QVERIFY(parental::isLocked(kPl, false, QStringLiteral("vod|nW")));
    QThread *remover = QThread::create([] { parental::clearForPlaylist(kPl); });
    remover->start();
    QVERIFY(remover->wait(10000));
    delete remover;
    QVERIFY(!parental::isLocked(kPl, false, QStringLiteral("vod|nW")));
    // Locked in round 1 in api mode. Clearing on the other thread has to drop both modes, and this
    // thread has to see both.
    QVERIFY(!parental::isLocked(kPl, true, QStringLiteral("live|x1")));
}

QTEST_GUILESS_MAIN(tst_ParentalLocks)
#include "tst_parentallocks.moc"
