/*
 * Tests the getters for playback preferences against raw QSettings keys, in a fresh TestHome for
 * each test. The xui::customize values apply to the whole program, while the resume switch of
 * iptv::watch_config is kept per playlist, with the playlist id as part of the key. Most of the
 * care goes into odd input: values out of range, empty ids and ids that don't fit into a key.
 */
#include "support/TestHome.h"
#include "ui/settings/PlaybackPreferences.h"

#include <QFile>
#include <QSettings>
#include <QTest>

class tst_PlaybackPreferences : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        QVERIFY(m_home->isValid());
    }
    void cleanup() { m_home.reset(); }

    void defaultsWithNothingStored()
    {
        QCOMPARE(xui::customize::searchResultLimit(), 100);
        QCOMPARE(xui::customize::confirmClosePlayer(), true);
        QCOMPARE(xui::customize::autoPlayNextEpisode(), false);
        QCOMPARE(xui::customize::autoNextLeadSecs(), 1);
        QVERIFY(iptv::watch_config::resumeEnabled(QStringLiteral("pl_1")));
    }

    void leadSecondsClamp_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        // The range is 1 to 10: 0 and -4 come back as 1, 25 as 10, and 7 is left alone. Text that
        // is no number ends at 1 as well.
        QTest::newRow("zero") << QVariant(0) << 1;
        QTest::newRow("negative") << QVariant(-4) << 1;
        QTest::newRow("seven") << QVariant(7) << 7;
        QTest::newRow("ten") << QVariant(10) << 10;
        QTest::newRow("above") << QVariant(25) << 10;
        QTest::newRow("not a number") << QVariant(QStringLiteral("soon")) << 1;
    }
    void leadSecondsClamp()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        QSettings().setValue(QStringLiteral("customize/auto_next_lead_secs"), stored);
        QCOMPARE(xui::customize::autoNextLeadSecs(), expected);
    }

    void searchLimitComesBackAsStored_data()
    {
        QTest::addColumn<int>("stored");
        // Unlike the lead seconds, this value isn't clamped: 0 and -5 reach the caller, who has to
        // give them a meaning.
        QTest::newRow("unlimited") << 0;
        QTest::newRow("negative") << -5;
        QTest::newRow("large") << 1000;
    }
    void searchLimitComesBackAsStored()
    {
        QFETCH(int, stored);
        QSettings().setValue(QStringLiteral("customize/search_result_limit"), stored);
        QCOMPARE(xui::customize::searchResultLimit(), stored);
    }

    void readsAreNotCached()
    {
        // This first read matters: a getter that remembered its true would fail the check after
        // the write.
        QVERIFY(xui::customize::confirmClosePlayer());
        QSettings().setValue(QStringLiteral("customize/confirm_close_player"), false);
        QVERIFY(!xui::customize::confirmClosePlayer());
        QSettings().setValue(QStringLiteral("customize/auto_play_next_episode"), true);
        QVERIFY(xui::customize::autoPlayNextEpisode());
    }

    void resumeSwitchPerPlaylist()
    {
        iptv::watch_config::setResumeEnabled(QStringLiteral("pl_a"), false);
        QVERIFY(!iptv::watch_config::resumeEnabled(QStringLiteral("pl_a")));
        // pl_b has nothing stored, so it keeps the default, which is on.
        QVERIFY(iptv::watch_config::resumeEnabled(QStringLiteral("pl_b")));
        QCOMPARE(QSettings().value(QStringLiteral("lumivex/playlist/pl_a/watch/resume_enabled")).toBool(),
                 false);
    }

    void emptyIdentifierNeverTouchesTheStore()
    {
        iptv::watch_config::setResumeEnabled(QStringLiteral("pl_a"), false);
        // sync() writes pending changes to disk, so the file can be compared byte for byte before
        // and after the calls with an empty id.
        QSettings().sync();
        const QByteArray before = readSettingsFile();
        QVERIFY(iptv::watch_config::resumeEnabled(QString()));
        iptv::watch_config::setResumeEnabled(QString(), false);
        QSettings().sync();
        QCOMPARE(readSettingsFile(), before);
    }

    void identifiersOutsideTheKeyAlphabetAreRefused_data()
    {
        QTest::addColumn<QString>("id");
        // A slash separates groups in a QSettings key, so an id such as "a/b" would put the value
        // under a different path.
        QTest::newRow("slash") << QStringLiteral("a/b");
        QTest::newRow("dots") << QStringLiteral("../x");
        QTest::newRow("blank") << QStringLiteral("a b");
        QTest::newRow("group") << QStringLiteral("[x]");
    }
    void identifiersOutsideTheKeyAlphabetAreRefused()
    {
        QFETCH(QString, id);
        iptv::watch_config::setResumeEnabled(id, false);
        // No key of any spelling may exist, so the id is refused and not rewritten into a valid
        // one. Reading with it then gives the default.
        QVERIFY(QSettings().allKeys().isEmpty());
        QVERIFY(iptv::watch_config::resumeEnabled(id));
    }

private:
    QByteArray readSettingsFile() const
    {
        QFile f(m_home->settingsFile());
        // A file that can't be opened, for instance because it doesn't exist yet, counts as empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::unique_ptr<testsupport::TestHome> m_home;
};

// No widgets are involved, so this main runs without a GUI application.
QTEST_GUILESS_MAIN(tst_PlaybackPreferences)
#include "tst_playbackpreferences.moc"
