/*
 * Exercises the key/value metadata of a playlist database, going both through typed accessors and
 * through raw getMetaValue and setMetaValue calls on the same keys. Writing with one route and
 * reading with the other pins down the stored text format as well as the returned values. Tests
 * that need storage create a TestHome, then open their own PlaylistDb before using it; one test
 * deliberately leaves the database closed. A SideConnection to the same database path inspects
 * rows or installs a trigger independently of the object under test.
 */
#include "StorageTestUtil.h"

#include "storage/PlaylistDb.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QTest>

using storage::PlaylistDb;
using storagetest::SideConnection;

class PlaylistDbMetaTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void closedDatabaseGivesEmptyValues()
    {
        // The capture starts before the database object exists, so the final check also covers
        // construction: using a closed database must fail quietly, with false or empty results and
        // no "database" log entries.
        testsupport::LogCapture log;
        PlaylistDb db;
        // Null, not merely empty, is the answer here, because a stored empty string is a
        // legitimate value.
        QVERIFY(db.getMetaValue(QStringLiteral("name")).isNull());
        QVERIFY(!db.setMetaValue(QStringLiteral("name"), QStringLiteral("x")));
        QVERIFY(!db.setLastActiveTab(QStringLiteral("live")));
        QVERIFY(!db.setLastSelectedCategory(QStringLiteral("live"), 3));
        QVERIFY(!db.markFullSync(5));
        QVERIFY(
            !db.setMeta({QStringLiteral("n"), QStringLiteral("u"), QStringLiteral("xtream"), 0, QString()}));
        const auto snapshot = db.meta();
        QVERIFY(snapshot.name.isEmpty() && snapshot.url.isEmpty() && snapshot.kind.isEmpty());
        QVERIFY(snapshot.serverInfoJson.isEmpty());
        QCOMPARE(snapshot.lastFullSyncAt, 0);
        QCOMPARE(db.lastFullSyncAt(), 0);
        QCOMPARE(db.lastSelectedCategory(QStringLiteral("live")), 0);
        QVERIFY(log.messages(QStringLiteral("database")).isEmpty());
    }

    // Each row pairs raw stored text with the category id it must yield. Negative ids pass
    // through, while text that does not parse gives 0, the same result as a missing key.
    // 99999999999 exceeds the int maximum of 2147483647, so it gives 0 rather than a truncated
    // number.
    void selectedCategoryParsing_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("number") << QStringLiteral("42") << 42;
        QTest::newRow("negative") << QStringLiteral("-3") << -3;
        QTest::newRow("not a number") << QStringLiteral("abc") << 0;
        QTest::newRow("beyond int") << QStringLiteral("99999999999") << 0;
        QTest::newRow("empty") << QStringLiteral("") << 0;
    }

    void selectedCategoryParsing()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        testsupport::TestHome home;
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("meta")));
        // Writes the raw key because the typed setter takes an int and could not store text such
        // as "abc".
        QVERIFY(db.setMetaValue(QStringLiteral("last_category:vod"), stored));
        QCOMPARE(db.lastSelectedCategory(QStringLiteral("vod")), expected);
    }

    void browsingState()
    {
        testsupport::TestHome home;
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("meta")));
        QCOMPARE(db.lastSelectedCategory(QString()), 0);
        QCOMPARE(db.lastSelectedCategory(QStringLiteral("live")), 0);
        // An empty tab name is refused even on an open database; the row count below confirms that
        // no bare 'last_category:' key was left behind.
        QVERIFY(!db.setLastSelectedCategory(QString(), 5));
        QVERIFY(db.setLastSelectedCategory(QStringLiteral("live"), 17));
        QCOMPARE(db.lastSelectedCategory(QStringLiteral("live")), 17);
        QCOMPARE(db.getMetaValue(QStringLiteral("last_category:live")), QStringLiteral("17"));

        QVERIFY(db.setLastActiveTab(QStringLiteral("series")));
        QCOMPARE(db.lastActiveTab(), QStringLiteral("series"));
        QVERIFY(db.setLastActiveTab(QString()));

        SideConnection side(db.dbPath());
        QCOMPARE(
            side.scalar(QStringLiteral("SELECT COUNT(*) FROM meta WHERE key = 'last_category:'")).toInt(), 0);
        const QVariant tab = side.scalar(QStringLiteral("SELECT value FROM meta WHERE key = 'last_tab'"));
        // A null QString must be stored as empty text, not as SQL NULL. The string comparison
        // alone would miss the difference, since a null QVariant also converts to an empty string.
        QVERIFY(!tab.isNull());
        QCOMPARE(tab.toString(), QString());
    }

    void fullSyncStamp()
    {
        testsupport::TestHome home;
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("meta")));
        QCOMPARE(db.lastFullSyncAt(), 0);

        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        // -1 means "stamp with the current time", so the result is bracketed by clock readings
        // taken before and after the call.
        QVERIFY(db.markFullSync(-1));
        const qint64 stored = db.lastFullSyncAt();
        QVERIFY(stored >= before && stored <= QDateTime::currentMSecsSinceEpoch());
        // Thirteen digits show that the stamp is in milliseconds; current time in seconds would
        // have ten.
        QCOMPARE(db.getMetaValue(QStringLiteral("last_full_sync_at")).size(), 13);

        // Zero is stored literally and does not trigger the current-time substitution.
        QVERIFY(db.markFullSync(0));
        QCOMPARE(db.getMetaValue(QStringLiteral("last_full_sync_at")), QStringLiteral("0"));
        QCOMPARE(db.lastFullSyncAt(), 0);

        QVERIFY(db.markFullSync(1700000000123));
        QCOMPARE(db.lastFullSyncAt(), 1700000000123);
        QCOMPARE(db.meta().lastFullSyncAt, 1700000000123);

        // The whole text must be numeric: "12x" reads as 0, not 12, through both the accessor and
        // the snapshot.
        for (const QString &text : {QStringLiteral(""), QStringLiteral("abc"), QStringLiteral("12x")}) {
            QVERIFY(db.setMetaValue(QStringLiteral("last_full_sync_at"), text));
            QCOMPARE(db.lastFullSyncAt(), 0);
            QCOMPARE(db.meta().lastFullSyncAt, 0);
        }
    }

    void snapshotRoundTrip()
    {
        testsupport::TestHome home;
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("meta")));
        storage::PlaylistMetaSnapshot s{QStringLiteral("My TV"), QStringLiteral("http://h/get.php"),
                                        QStringLiteral("xtream"), 999, QStringLiteral("{\"a\":1}")};
        QVERIFY(db.setMeta(s));
        auto read = db.meta();
        QCOMPARE(read.name, s.name);
        QCOMPARE(read.url, s.url);
        QCOMPARE(read.kind, s.kind);
        QCOMPARE(read.serverInfoJson, s.serverInfoJson);
        QCOMPARE(read.lastFullSyncAt, 0); // setMeta never writes the sync stamp

        // Without server information the stored text survives; empty values are written.
        QVERIFY(db.setMeta({QString(), QStringLiteral("u2"), QStringLiteral("m3u"), 5, QString()}));
        read = db.meta();
        QCOMPARE(read.name, QString());
        QCOMPARE(read.url, QStringLiteral("u2"));
        QCOMPARE(read.kind, QStringLiteral("m3u"));
        QCOMPARE(read.serverInfoJson, s.serverInfoJson);
    }

    void setMetaReportsOpenEvenWhenAWriteFails()
    {
        testsupport::TestHome home;
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("meta")));
        {
            SideConnection side(db.dbPath());
            // The trigger aborts only inserts whose key is 'url', so one of setMeta's writes fails
            // while the others can succeed.
            QVERIFY(side.exec(
                QStringLiteral("CREATE TRIGGER refuse_url BEFORE INSERT ON meta WHEN NEW.key = 'url' "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        }
        testsupport::LogCapture log;
        // The result stays true despite the refused row, so callers learn of a partial write only
        // from the warning. The name row survives, which shows the writes are not rolled back
        // together.
        QVERIFY(
            db.setMeta({QStringLiteral("n"), QStringLiteral("u"), QStringLiteral("xtream"), 0, QString()}));
        QVERIFY(log.contains(QStringLiteral("database"), logger::Severity::Warning,
                             QStringLiteral("setMeta failed error=")));
        QCOMPARE(db.getMetaValue(QStringLiteral("name")), QStringLiteral("n"));
        QVERIFY(db.getMetaValue(QStringLiteral("url")).isNull());
        // Unlike setMeta, the single-value setter does report the refused write.
        QVERIFY(!db.setMetaValue(QStringLiteral("url"), QStringLiteral("x")));
    }
};

QTEST_GUILESS_MAIN(PlaylistDbMetaTest)
#include "tst_playlistdbmeta.moc"
