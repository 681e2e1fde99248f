/*
 * Checks an in-process store of audio and subtitle delays in milliseconds, kept per string key,
 * and when it emits its changed signal. Every test works on the same instance(), so cleanup()
 * empties it after each one. Spies are created just before the steps they count.
 */
#include "engine/config/TrackDelayStore.h"

#include <QSignalSpy>
#include <QTest>

using player::TrackDelayStore;

class TestTrackDelayStore : public QObject
{
    Q_OBJECT

private slots:
    // The store outlives each test, and two tests use the same key, so leftovers would break their
    // zero checks.
    void cleanup() { TrackDelayStore::instance().clearAll(); }
    void unknownKeyReadsZero();
    void changedOnlyOnNewValues();
    void emptyKeyIgnored();
    void clearing();
};

void TestTrackDelayStore::unknownKeyReadsZero()
{
    const TrackDelayStore &store = TrackDelayStore::instance();
    QCOMPARE(store.audioMs(QStringLiteral("http://a/1")), 0);
    QCOMPARE(store.subtitleMs(QStringLiteral("http://a/1")), 0);
}

void TestTrackDelayStore::changedOnlyOnNewValues()
{
    TrackDelayStore &store = TrackDelayStore::instance();
    QSignalSpy changed(&store, &TrackDelayStore::changed);
    const QString key = QStringLiteral("http://a/1");
    store.setAudioMs(key, 0); // a new entry at 0: nothing changed
    QCOMPARE(changed.count(), 0);
    store.setAudioMs(key, -250);
    // Repeating the stored value is silent, so the count below stays at 1.
    store.setAudioMs(key, -250);
    QCOMPARE(changed.count(), 1);
    store.setSubtitleMs(key, 400);
    QCOMPARE(changed.count(), 2);
    // The signal carries the key whose delay changed.
    QCOMPARE(changed.at(1).at(0).toString(), key);
    QCOMPARE(store.audioMs(key), -250);
    QCOMPARE(store.subtitleMs(key), 400);
    QCOMPARE(store.audioMs(QStringLiteral("http://a/2")), 0);
}

void TestTrackDelayStore::emptyKeyIgnored()
{
    TrackDelayStore &store = TrackDelayStore::instance();
    QSignalSpy changed(&store, &TrackDelayStore::changed);
    store.setAudioMs(QString(), 100);
    store.setSubtitleMs(QString(), 100);
    // An empty key is dropped on write: no signal, and it still reads 0.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(store.audioMs(QString()), 0);
}

void TestTrackDelayStore::clearing()
{
    TrackDelayStore &store = TrackDelayStore::instance();
    store.setAudioMs(QStringLiteral("a"), 10);
    store.setSubtitleMs(QStringLiteral("b"), 20);
    QSignalSpy changed(&store, &TrackDelayStore::changed);
    store.clear(QStringLiteral("missing"));
    QCOMPARE(changed.count(), 0);
    store.clear(QStringLiteral("a"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(store.audioMs(QStringLiteral("a")), 0);
    // Removes the remaining entry without a signal, so the count stays at 1.
    store.clearAll();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(store.subtitleMs(QStringLiteral("b")), 0);
}

QTEST_GUILESS_MAIN(TestTrackDelayStore)
#include "tst_trackdelaystore.moc"
