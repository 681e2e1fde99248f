/*
 * Tests how the video and equalizer settings of each playlist are saved, loaded and cleared. Some
 * tests go through the store's own functions in both directions, while others read or write the
 * raw QSettings keys, which pins the stored layout and sets up states that a save would not
 * produce. A "seeded" flag in each playlist's group decides whether the rest of the group counts
 * at all. Each test starts with a fresh home, so keys left by one test cannot reach the next.
 */
#include "engine/config/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QSettings>
#include <QTest>

#include <memory>

using player::MediaSettings;
namespace store = player::settingsstore;

namespace {

// Builds the full key, so "pl-1" and "adjust/4" give a path ending in pl-1/videosettings/adjust/4.
// Passing both arguments in one arg() call replaces them together, so a percent sign in the
// identifier is not taken for a placeholder.
QString key(const QString &publicId, const QString &name)
{
    return QStringLiteral("lumivex/playlist/%1/videosettings/%2").arg(publicId, name);
}

// A record in which every field differs from its default, so a field lost in saving or loading
// breaks the comparison.
MediaSettings sample()
{
    MediaSettings m;
    m.aspect = QStringLiteral("16:9");
    m.adjustOn = true;
    // Identifier 3 is left out, so the entries cannot be treated as a gapless list. The long
    // fraction shows whether doubles keep their precision.
    m.adjust = {{1, 1.25}, {2, 0.8}, {4, 1.7}, {5, 0.33333333333}};
    m.deinterlace = QStringLiteral("yadif");
    // A named mode with state 0 is deliberate: a load that derived the state from the mode would
    // give 1, so this proves that the stored value wins.
    m.deinterlaceState = 0;
    m.eqEnabled = true;
    m.eqPreset = -1;
    m.eqPreamp = 3.7f;
    m.eqBands = {-1.1f, 0.0f, 2.3f, 12.0f, -20.0f, 0.1f, 0.2f, 0.3f, 0.4f, 7.77f};
    return m;
}

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and again before each data row.
    void init() { m_home = std::make_unique<testsupport::TestHome>(); }
    // Runs after failed tests too. Without the reset, the next init() would build the new home
    // before the assignment destroyed the old one, and the two would overlap.
    void cleanup() { m_home.reset(); }

    void defaultsAreTheEmptyRecord();
    void roundTrip();
    void keysAsStored();
    void unseededGroupLoadsDefaults();
    void missingDeinterlaceStateFollowsTheMode_data();
    void missingDeinterlaceStateFollowsTheMode();
    void smallerSaveRemovesOldEntries();
    void nonNumericAdjustKeyIsIdentifierZero();
    void clearThenLoadGivesDefaults();
    void savedDefaultsStaySeeded();
    void playlistsAreSeparate();
    void emptyOrRefusedIdentifierTouchesNothing_data();
    void emptyOrRefusedIdentifierTouchesNothing();

private:
    std::unique_ptr<testsupport::TestHome> m_home;
};

void TestSettingsStore::defaultsAreTheEmptyRecord()
{
    const MediaSettings d = store::defaults();
    QVERIFY(d.aspect.isEmpty());
    QVERIFY(!d.adjustOn);
    QVERIFY(d.adjust.isEmpty());
    QVERIFY(d.deinterlace.isEmpty());
    // -1 differs from both 0 and 1, so a state that was never set can be told from a stored one.
    QCOMPARE(d.deinterlaceState, -1);
    QVERIFY(!d.eqEnabled);
    QCOMPARE(d.eqPreset, 0);
    QCOMPARE(d.eqPreamp, 0.0f);
    QVERIFY(d.eqBands.isEmpty());
    QCOMPARE(store::load(QStringLiteral("never-saved")), d);
}

void TestSettingsStore::roundTrip()
{
    const MediaSettings m = sample();
    store::save(QStringLiteral("pl-1"), m);
    const MediaSettings back = store::load(QStringLiteral("pl-1"));
    // Floats equal as floats and adjustment values equal as doubles.
    QCOMPARE(back, m);
}

// Reads the raw keys, because a round trip would still pass if save and load both changed a name,
// while settings already on disk would no longer be found.
void TestSettingsStore::keysAsStored()
{
    store::save(QStringLiteral("pl-1"), sample());
    QSettings s;
    QCOMPARE(s.value(key("pl-1", "seeded")).toBool(), true);
    QCOMPARE(s.value(key("pl-1", "aspect")).toString(), QStringLiteral("16:9"));
    QCOMPARE(s.value(key("pl-1", "adjustOn")).toBool(), true);
    QCOMPARE(s.value(key("pl-1", "deinterlaceState")).toInt(), 0);
    QCOMPARE(s.value(key("pl-1", "eq/preset")).toInt(), -1);
    QCOMPARE(s.value(key("pl-1", "adjust/4")).toDouble(), 1.7);
    QCOMPARE(s.value(key("pl-1", "eqBands/size")).toInt(), 10);
    // QSettings arrays count from 1, so entry 4 is the band at list index 3, which is 12.0. The
    // adjust keys differ: there the number is the identifier itself.
    QCOMPARE(s.value(key("pl-1", "eqBands/4/v")).toFloat(), 12.0f);
}

void TestSettingsStore::unseededGroupLoadsDefaults()
{
    QSettings s;
    s.setValue(key("pl-1", "aspect"), QStringLiteral("4:3"));
    s.setValue(key("pl-1", "eq/enabled"), true);
    s.sync();
    // The values written above are ignored because "seeded" is missing; a partly written group
    // does not mix with the defaults.
    QCOMPARE(store::load(QStringLiteral("pl-1")), store::defaults());
}

void TestSettingsStore::missingDeinterlaceStateFollowsTheMode_data()
{
    QTest::addColumn<QVariant>("mode");
    QTest::addColumn<int>("state");
    QTest::newRow("mode named") << QVariant(QStringLiteral("yadif")) << 1;
    QTest::newRow("mode empty") << QVariant(QString()) << -1;
    // An invalid QVariant tells the test to leave the key out, which differs from storing an empty
    // string in the row before.
    QTest::newRow("mode absent") << QVariant() << -1;
}

void TestSettingsStore::missingDeinterlaceStateFollowsTheMode()
{
    QFETCH(QVariant, mode);
    QFETCH(int, state);
    {
        QSettings s;
        // Without this flag the load would return the defaults, and the row with a named mode
        // would get -1 instead of 1.
        s.setValue(key("pl-1", "seeded"), true);
        if (mode.isValid())
            s.setValue(key("pl-1", "deinterlace"), mode);
    }
    QCOMPARE(store::load(QStringLiteral("pl-1")).deinterlaceState, state);
}

void TestSettingsStore::smallerSaveRemovesOldEntries()
{
    store::save(QStringLiteral("pl-1"), sample());
    MediaSettings smaller = sample();
    // Dropping one identifier and eight of the ten bands leaves old keys behind unless save
    // removes them first.
    smaller.adjust.remove(5);
    smaller.eqBands = {1.0f, 2.0f};
    store::save(QStringLiteral("pl-1"), smaller);
    QCOMPARE(store::load(QStringLiteral("pl-1")), smaller);
    QSettings s;
    QVERIFY(!s.contains(key("pl-1", "adjust/5")));
    // Checked on the raw key, since a stored size of 2 could hide a leftover third band from the
    // loaded record.
    QVERIFY(!s.contains(key("pl-1", "eqBands/3/v")));

    MediaSettings empty = smaller;
    empty.adjust.clear();
    empty.eqBands.clear();
    store::save(QStringLiteral("pl-1"), empty);
    QCOMPARE(store::load(QStringLiteral("pl-1")), empty);
    QSettings after;
    after.beginGroup(QStringLiteral("lumivex/playlist/pl-1/videosettings/adjust"));
    // Looks at the group itself, so a leftover under any identifier is found.
    QVERIFY(after.childKeys().isEmpty());
}

void TestSettingsStore::nonNumericAdjustKeyIsIdentifierZero()
{
    {
        QSettings s;
        s.setValue(key("pl-1", "seeded"), true);
        s.setValue(key("pl-1", "adjust/abc"), 1.5);
        s.setValue(key("pl-1", "adjust/2"), QStringLiteral("not a number"));
    }
    const MediaSettings m = store::load(QStringLiteral("pl-1"));
    // "abc" does not convert to a number and becomes identifier 0, but its value of 1.5 is kept.
    QCOMPARE(m.adjust.value(0), 1.5);
    QCOMPARE(m.adjust.value(2), 0.0);
    // Needed because value(2) also returns 0.0 for a missing entry; the size of 2 proves that the
    // unreadable value was kept as 0.0.
    QCOMPARE(m.adjust.size(), 2);
}

void TestSettingsStore::clearThenLoadGivesDefaults()
{
    store::save(QStringLiteral("pl-1"), sample());
    store::clear(QStringLiteral("pl-1"));
    QCOMPARE(store::load(QStringLiteral("pl-1")), store::defaults());
    // Loading defaults would look the same if they had merely been saved, so the missing flag is
    // what shows a real clear.
    QVERIFY(!QSettings().contains(key("pl-1", "seeded")));
}

// Saving the defaults is not the same as clearing: the group stays marked as seeded, although a
// load returns the same record in both cases.
void TestSettingsStore::savedDefaultsStaySeeded()
{
    store::save(QStringLiteral("pl-1"), sample());
    store::save(QStringLiteral("pl-1"), store::defaults());
    QCOMPARE(QSettings().value(key("pl-1", "seeded")).toBool(), true);
    QCOMPARE(store::load(QStringLiteral("pl-1")), store::defaults());
}

void TestSettingsStore::playlistsAreSeparate()
{
    store::save(QStringLiteral("pl-1"), sample());
    MediaSettings other;
    other.aspect = QStringLiteral("4:3");
    store::save(QStringLiteral("pl-2"), other);
    QCOMPARE(store::load(QStringLiteral("pl-1")), sample());
    QCOMPARE(store::load(QStringLiteral("pl-2")), other);
    // Clearing the second playlist must leave the first one's group untouched.
    store::clear(QStringLiteral("pl-2"));
    QCOMPARE(store::load(QStringLiteral("pl-1")), sample());
}

void TestSettingsStore::emptyOrRefusedIdentifierTouchesNothing_data()
{
    QTest::addColumn<QString>("publicId");
    QTest::addColumn<bool>("warned");
    // An empty identifier is ignored without a message; only the malformed one is logged.
    QTest::newRow("empty") << QString() << false;
    // An identifier that would climb out of the playlist's group.
    QTest::newRow("path") << QStringLiteral("../x") << true;
}

void TestSettingsStore::emptyOrRefusedIdentifierTouchesNothing()
{
    QFETCH(QString, publicId);
    QFETCH(bool, warned);
    testsupport::LogCapture log;
    store::save(publicId, sample());
    QCOMPARE(store::load(publicId), store::defaults());
    store::clear(publicId);
    QSettings s;
    // Checks the whole store and not one group, because a bad identifier could have written its
    // keys somewhere else.
    QVERIFY(s.allKeys().isEmpty());
    QCOMPARE(log.contains(QStringLiteral("invalid public id refused")), warned);
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
