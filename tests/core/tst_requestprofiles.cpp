/*
 * Checks that a request profile built for a playlist reflects the settings stored at that moment,
 * and falls back to fixed defaults where nothing usable is stored. Stored timeouts are in seconds
 * and profile timeouts in milliseconds, so most expected values are the stored number times 1000.
 * The earlier tests pin down defaults, labels and certificate handling. The later ones change the
 * settings by different roads (the connection module, a QSettings object, the raw file, another
 * thread) and then build the next profile.
 */
#include "core/config/ConnectionConfig.h"
#include "core/config/ForcedUserAgents.h"
#include "core/net/Profiles.h"
#include "core/net/Timeout.h"
#include "core/net/UserAgent.h"

#include "support/TestHome.h"

#include <QFile>
#include <QSemaphore>
#include <QSettings>
#include <QTest>
#include <QThread>

#include <atomic>

using namespace testsupport;
using net::user_agent::Kind;

// The class has no fields, so tests pass nothing to each other through it. Every test that stores
// settings creates its own TestHome before touching them. Qt Test runs a slot once for each row of
// the slot with the same name plus _data, so a renamed test needs its data slot renamed too.
class tst_RequestProfiles : public QObject
{
    Q_OBJECT

private slots:
    void builtInTimeouts();
    void playlistTimeouts_data();
    void playlistTimeouts();
    void epgProfileTimeout_data();
    void epgProfileTimeout();
    void playerNeverHasTimeout();
    void appProfile();
    void imagesProfileWithoutPlaylist();
    void providerProfiles_data();
    void providerProfiles();
    void changedSettingsApplyToNextProfile();
    void outsideWriteSeenByNextProfile();
    void writeThroughAnOpenSettingsObjectSeenAtOnce();
    void fileChangedByAnotherProcessSeenByNextProfile();
    void writesOnOtherThreadsSeenByNextProfile();
    void concurrentReadersNeverSeeOlderValues();
};

void tst_RequestProfiles::builtInTimeouts()
{
    QCOMPARE(net::timeout::defaultMsFor(Kind::App), 30000);
    QCOMPARE(net::timeout::defaultMsFor(Kind::Xtream), 20000);
    QCOMPARE(net::timeout::defaultMsFor(Kind::Epg), 20000);
    QCOMPARE(net::timeout::defaultMsFor(Kind::Images), 10000);
    QCOMPARE(net::timeout::defaultMsFor(Kind::Player), 0);
    // A number cast to Kind rather than a named kind: the expected result is the same 30000 as for
    // Kind::App.
    QCOMPARE(net::timeout::defaultMsFor(Kind(42)), 30000);
}

void tst_RequestProfiles::playlistTimeouts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored"); // invalid: key absent
    QTest::addColumn<int>("expected");
    QTest::newRow("xtream 45") << int(Kind::Xtream) << "timeout_xtream" << QVariant(45) << 45000;
    QTest::newRow("xtream 1") << int(Kind::Xtream) << "timeout_xtream" << QVariant(1) << 1000;
    QTest::newRow("xtream absent") << int(Kind::Xtream) << "timeout_xtream" << QVariant() << 20000;
    QTest::newRow("images 7") << int(Kind::Images) << "timeout_images" << QVariant(7) << 7000;
    // Zero counts as not set: the result is the 10000 default, not a timeout of 0 ms.
    QTest::newRow("images 0") << int(Kind::Images) << "timeout_images" << QVariant(0) << 10000;
    // Text that is no number falls back to the default as well.
    QTest::newRow("images text") << int(Kind::Images) << "timeout_images" << QVariant("abc") << 10000;
    // The stored 45 sits under the Xtream key, so the player, and the app in the next row, must
    // keep their own defaults.
    QTest::newRow("player ignores") << int(Kind::Player) << "timeout_xtream" << QVariant(45) << 0;
    QTest::newRow("app ignores") << int(Kind::App) << "timeout_xtream" << QVariant(45) << 30000;
    // 5000000 s would be 5000000000 ms, more than a 32-bit int holds (2147483647). The expected
    // value is the largest whole number of seconds that fits: 2147483 * 1000.
    QTest::newRow("huge clamped") << int(Kind::Epg) << "timeout_epg" << QVariant(5000000) << 2147483000;
}

void tst_RequestProfiles::playlistTimeouts()
{
    QFETCH(int, kind);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    TestHome home;
    // An invalid QVariant marks the "absent" row. Nothing is written for it, so the lookup meets a
    // key that does not exist instead of an odd stored value.
    if (stored.isValid())
        QSettings().setValue(QStringLiteral("lumivex/playlist/plT/connection/") + key, stored);
    QCOMPARE(net::timeout::resolve(Kind(kind), QStringLiteral("plT")), expected);
}

void tst_RequestProfiles::epgProfileTimeout_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("45") << QVariant(45) << 45000;
    QTest::newRow("0") << QVariant(0) << 20000;
    QTest::newRow("negative") << QVariant(-3) << 20000;
    QTest::newRow("absent") << QVariant() << 20000;
}

void tst_RequestProfiles::epgProfileTimeout()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    TestHome home;
    if (stored.isValid())
        QSettings().setValue(QStringLiteral("lumivex/playlist/plE/connection/timeout_epg"), stored);
    QCOMPARE(net::profiles::epg(QStringLiteral("plE")).timeoutMs, expected);
    // Without a playlist id the default applies, whatever the current row stored for plE.
    QCOMPARE(net::profiles::epg(QString()).timeoutMs, 20000);
}

void tst_RequestProfiles::playerNeverHasTimeout()
{
    TestHome home;
    iptv::connection_config::Settings s;
    // All three timeouts are set, so a player profile that picked up any of them would show 99000
    // instead of 0.
    s.timeoutXtream = s.timeoutEpg = s.timeoutImages = 99;
    s.allowInvalidCerts = true;
    iptv::connection_config::save(QStringLiteral("plP"), s);
    const net::Profile p = net::profiles::player(QStringLiteral("plP"));
    QCOMPARE(p.kind, Kind::Player);
    QCOMPARE(p.timeoutMs, 0);
    QCOMPARE(QByteArray(p.label), QByteArray("net.player"));
    // Saved as allowed above, yet the player profile reports false; the provider profiles further
    // down do follow the setting.
    QCOMPARE(p.insecureTls, false);
    QCOMPARE(p.redirectPolicy, 1);
}

void tst_RequestProfiles::appProfile()
{
    TestHome home;
    const net::Profile p = net::profiles::app();
    QCOMPARE(p.kind, Kind::App);
    QCOMPARE(p.userAgent, net::user_agent::defaultApp());
    QCOMPARE(p.timeoutMs, 30000);
    QCOMPARE(p.redirectPolicy, 1);
    QCOMPARE(QByteArray(p.label), QByteArray("net.app"));
    QCOMPARE(p.insecureTls, false);
}

void tst_RequestProfiles::imagesProfileWithoutPlaylist()
{
    TestHome home;
    const net::Profile p = net::profiles::images(QString());
    QCOMPARE(p.kind, Kind::Images);
    QCOMPARE(p.userAgent, QStringLiteral("Lumivex Player (lumivex.app)"));
    QCOMPARE(p.timeoutMs, 10000);
    QCOMPARE(QByteArray(p.label), QByteArray("net.images"));
    // Certificates are checked unless a playlist allowed invalid ones.
    QCOMPARE(p.insecureTls, false);
}

void tst_RequestProfiles::providerProfiles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<bool>("allow");
    QTest::newRow("xtream") << int(Kind::Xtream) << QByteArray("net.xtream") << false;
    QTest::newRow("xtream allowed") << int(Kind::Xtream) << QByteArray("net.xtream") << true;
    QTest::newRow("epg allowed") << int(Kind::Epg) << QByteArray("net.epg") << true;
    QTest::newRow("images allowed") << int(Kind::Images) << QByteArray("net.images") << true;
    QTest::newRow("images") << int(Kind::Images) << QByteArray("net.images") << false;
}

void tst_RequestProfiles::providerProfiles()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, label);
    QFETCH(bool, allow);
    TestHome home;
    const QString id = QStringLiteral("plX");
    iptv::connection_config::Settings s;
    s.allowInvalidCerts = allow;
    iptv::connection_config::save(id, s);
    net::Profile p;
    // Every kind other than Xtream and Epg ends up in images(), so a data row with a further kind
    // needs a branch here first.
    if (Kind(kind) == Kind::Xtream)
        p = net::profiles::xtream(id);
    else if (Kind(kind) == Kind::Epg)
        p = net::profiles::epg(id);
    else
        p = net::profiles::images(id);
    QCOMPARE(int(p.kind), kind);
    QCOMPARE(QByteArray(p.label), label);
    QCOMPARE(p.insecureTls, allow);
    QCOMPARE(p.redirectPolicy, 1);
    // Another playlist keeps its checks.
    QCOMPARE(net::profiles::xtream(QStringLiteral("other")).insecureTls, false);
}

void tst_RequestProfiles::changedSettingsApplyToNextProfile()
{
    TestHome home;
    const QString id = QStringLiteral("plC");
    // Reading before the save matters: a default remembered from this call would show up as 20000
    // in the checks after the save.
    QCOMPARE(net::profiles::xtream(id).timeoutMs, 20000);
    iptv::connection_config::Settings s = iptv::connection_config::load(id);
    s.timeoutXtream = 12;
    s.uaXtream = QStringLiteral("Changed/1");
    iptv::connection_config::save(id, s);
    QCOMPARE(net::profiles::xtream(id).timeoutMs, 12000);
    QCOMPARE(net::profiles::xtream(id).userAgent, QStringLiteral("Changed/1"));
    // Clearing must undo the saved 12 seconds too, which brings back the 20000 default.
    iptv::connection_config::clear(id);
    QCOMPARE(net::profiles::xtream(id).timeoutMs, 20000);
}

void tst_RequestProfiles::outsideWriteSeenByNextProfile()
{
    TestHome home;
    const QString id = QStringLiteral("plO");
    QCOMPARE(net::profiles::images(id).timeoutMs, 10000);
    {
        // Written without the connection module, as an older version or another tool would.
        QSettings s;
        // The object is destroyed at the end of this block, which makes QSettings write its
        // pending changes before the next profile is built.
        s.setValue(QStringLiteral("lumivex/playlist/plO/connection/timeout_images"), 3);
        s.setValue(QStringLiteral("lumivex/playlist/plO/connection/some_padding"), QStringLiteral("x"));
    }
    QCOMPARE(net::profiles::images(id).timeoutMs, 3000);
}

void tst_RequestProfiles::writeThroughAnOpenSettingsObjectSeenAtOnce()
{
    TestHome home;
    const QString id = QStringLiteral("plP");
    iptv::connection_config::Settings saved;
    saved.timeoutXtream = 45;
    iptv::connection_config::save(id, saved);
    QCOMPARE(net::profiles::xtream(id).timeoutMs, 45000);

    // A settings panel keeps its own settings object open and writes through
    // it; nothing has reached the disk yet when the next request is made.
    QSettings panel;
    panel.setValue(QStringLiteral("lumivex/playlist/plP/connection/timeout_xtream"), 7);
    panel.setValue(QStringLiteral("lumivex/playlist/plP/connection/ua_xtream"), QStringLiteral("Panel/2"));
    panel.setValue(QStringLiteral("lumivex/playlist/plP/connection/allow_invalid_certs"), true);
    // The panel object is still alive and no event loop runs here, so neither its destructor nor a
    // deferred sync has written the values out. The profile has to see them through the state
    // QSettings objects share within a process.
    net::Profile p = net::profiles::xtream(id);
    QCOMPARE(p.timeoutMs, 7000);
    QCOMPARE(p.userAgent, QStringLiteral("Panel/2"));
    QVERIFY(p.insecureTls);

    // A forced agent wins over the playlist's own: Forced/9 replaces Panel/2 until it is removed.
    panel.setValue(QStringLiteral("lumivex/forced_ua/api"), QStringLiteral("Forced/9"));
    QCOMPARE(net::profiles::xtream(id).userAgent, QStringLiteral("Forced/9"));
    // Removing a group name removes the keys below it, so the api entry goes and Panel/2 shows
    // again.
    panel.remove(QStringLiteral("lumivex/forced_ua"));
    // The panel's 7 had overwritten the saved 45 under this key, so removing it leaves neither and
    // the default applies.
    panel.remove(QStringLiteral("lumivex/playlist/plP/connection/timeout_xtream"));
    p = net::profiles::xtream(id);
    QCOMPARE(p.userAgent, QStringLiteral("Panel/2"));
    QCOMPARE(p.timeoutMs, 20000);
}

void tst_RequestProfiles::fileChangedByAnotherProcessSeenByNextProfile()
{
    TestHome home;
    const QString id = QStringLiteral("plF");
    iptv::connection_config::Settings saved;
    saved.timeoutImages = 4;
    iptv::connection_config::save(id, saved);
    QCOMPARE(net::profiles::images(id).timeoutMs, 4000);

    // Another process rewrites the file.
    QFile file(home.settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // In the INI format a backslash separates key levels, so the first entry is
    // lumivex/playlist/plF/connection/timeout_images.
    file.write("[lumivex]\nplaylist\\plF\\connection\\timeout_images=13\nplaylist\\plF\\connection\\ua_"
               "images=Other/1\n");
    // Closing flushes QFile's buffer; before that the new text might not be in the file when the
    // profile is read.
    file.close();
    const net::Profile p = net::profiles::images(id);
    QCOMPARE(p.timeoutMs, 13000);
    QCOMPARE(p.userAgent, QStringLiteral("Other/1"));
}

void tst_RequestProfiles::writesOnOtherThreadsSeenByNextProfile()
{
    TestHome home;
    const QString id = QStringLiteral("plT2");
    // The two semaphores run the threads in lockstep: the writer waits on "checked" after each
    // save, so round i cannot be overwritten by round i + 1 while its profiles are being built.
    QSemaphore written;
    QSemaphore checked;
    constexpr int kRounds = 40;
    // A worker saves; the GUI thread's next profile must show it, every time.
    QThread *writer = QThread::create([&] {
        for (int i = 1; i <= kRounds; ++i) {
            iptv::connection_config::Settings s;
            s.timeoutImages = i;
            s.uaImages = QStringLiteral("Agent/%1").arg(i);
            s.allowInvalidCerts = (i % 2) == 0;
            iptv::connection_config::save(id, s);
            // Only the second of the four agents is set. It shows up in the EPG profile, while the
            // images profile keeps the playlist's Agent/i.
            iptv::forced_ua::store({QString(), QStringLiteral("Forced/%1").arg(i), QString(), QString()});
            written.release();
            checked.acquire();
        }
    });
    writer->start();
    for (int i = 1; i <= kRounds; ++i) {
        // The time limit turns a stuck writer into a failed test instead of an endless wait.
        QVERIFY(written.tryAcquire(1, 10000));
        const net::Profile images = net::profiles::images(id);
        const net::Profile epg = net::profiles::epg(id);
        // Released only after both profiles are built, since the next save could otherwise slip in
        // between them. The comparisons below work on local copies.
        checked.release();
        QCOMPARE(images.timeoutMs, i * 1000);
        QCOMPARE(images.userAgent, QStringLiteral("Agent/%1").arg(i));
        QCOMPARE(images.insecureTls, (i % 2) == 0);
        QCOMPARE(epg.userAgent, QStringLiteral("Forced/%1").arg(i));
    }
    // The thread must have ended before the delete, as destroying a running QThread aborts the
    // program.
    QVERIFY(writer->wait(10000));
    delete writer;

    // And the other way round: a worker's profile after a save on this thread.
    iptv::connection_config::Settings s;
    s.timeoutXtream = 77;
    iptv::connection_config::save(id, s);
    int seen = 0;
    // A plain int is enough for the result: it is read only after wait() has returned, when the
    // worker can no longer write it.
    QThread *reader = QThread::create([&] { seen = net::profiles::xtream(id).timeoutMs; });
    reader->start();
    QVERIFY(reader->wait(10000));
    delete reader;
    QCOMPARE(seen, 77000);
}

void tst_RequestProfiles::concurrentReadersNeverSeeOlderValues()
{
    TestHome home;
    const QString id = QStringLiteral("plR");
    constexpr int kRounds = 60;
    std::atomic<int> published{0};
    std::atomic<bool> done{false};
    std::atomic<int> stale{0};
    std::atomic<int> reads{0};
    // Readers check that a profile built after a save has finished shows at
    // least that save's value (values only grow).
    QList<QThread *> readers;
    for (int r = 0; r < 3; ++r) {
        readers << QThread::create([&] {
            while (!done.load()) {
                // The floor is read before the profile is built. The other way round, a save of 6
                // landing between the two steps would make a correct reading of 5 look stale.
                const int floor = published.load();
                const int seconds = net::profiles::images(id).timeoutMs / 1000;
                // A floor of 0 means no save has been published yet, so there is nothing to
                // compare with.
                if (floor > 0 && seconds < floor)
                    stale.fetch_add(1);
                reads.fetch_add(1);
            }
        });
        readers.last()->start();
    }
    for (int i = 1; i <= kRounds; ++i) {
        iptv::connection_config::Settings s;
        s.timeoutImages = i;
        iptv::connection_config::save(id, s);
        // Published only after save() has returned; earlier, readers would demand a value that may
        // not be stored yet.
        published.store(i);
        QThread::yieldCurrentThread();
    }
    // Must come before the waits, because the readers loop until they see it.
    done.store(true);
    for (QThread *t : readers) {
        QVERIFY(t->wait(10000));
        delete t;
    }
    // Without a single read, the zero stale count below would prove nothing.
    QVERIFY(reads.load() > 0);
    QCOMPARE(stale.load(), 0);
    QCOMPARE(net::profiles::images(id).timeoutMs, kRounds * 1000);
}

QTEST_GUILESS_MAIN(tst_RequestProfiles)
#include "tst_requestprofiles.moc"
