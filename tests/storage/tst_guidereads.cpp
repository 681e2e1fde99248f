#include "StorageTestUtil.h"

#include "storage/PlaylistDb.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QTest>

using storage::PlaylistDb;
using storagetest::SideConnection;

class GuideReadsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_home.reset(new testsupport::TestHome);
        m_db.reset(new PlaylistDb);
        QVERIFY(m_db->open(1, QStringLiteral("guide")));
        m_side.reset(new SideConnection(m_db->dbPath()));
        // Channel a: 100-200, 200-300, open end from 300. Channel b overlaps:
        // 100-400 and 150-250.
        QVERIFY(m_side->exec(QStringLiteral(
            "INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title, description) VALUES "
            "('a', 100, 200, 'A1', 'first'), ('a', 200, 300, 'A2', NULL), ('a', 300, NULL, NULL, ''), "
            "('b', 100, 400, 'B long', NULL), ('b', 150, 250, 'B short', NULL)")));
    }

    void cleanup()
    {
        m_side.reset();
        m_db.reset();
        m_home.reset();
    }

    void windowBounds()
    {
        QVERIFY(m_db->programmesFor(QStringLiteral("a"), 200, 200).isEmpty());
        QVERIFY(m_db->programmesFor(QString(), 0, 1000).isEmpty());
        QVERIFY(m_db->programmesFor(QStringLiteral("a"), 300, 100).isEmpty());
        // stop == from is out, start == to is out.
        auto rows = m_db->programmesFor(QStringLiteral("a"), 200, 300);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).title, QStringLiteral("A2"));
        QVERIFY(!rows.at(0).description.has_value());
        // An open end is in however late the window.
        rows = m_db->programmesFor(QStringLiteral("a"), 5000, 6000);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).startUtc, 300);
        QVERIFY(!rows.at(0).stopUtc.has_value());
        QCOMPARE(rows.at(0).title, QString());
        QCOMPARE(rows.at(0).description, std::optional<QString>(QString()));
        rows = m_db->programmesFor(QStringLiteral("a"), 0, 1000);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).description, std::optional<QString>(QStringLiteral("first")));
        QCOMPARE(rows.at(0).stopUtc, std::optional<qint64>(200));
    }

    void currentAndNext()
    {
        QCOMPARE(m_db->currentProgrammeFor(QStringLiteral("a"), 200)->title,
                 QStringLiteral("A2")); // at its start
        QCOMPARE(m_db->currentProgrammeFor(QStringLiteral("a"), 199)->title, QStringLiteral("A1"));
        QVERIFY(!m_db->currentProgrammeFor(QStringLiteral("a"), 99).has_value());
        QCOMPARE(m_db->currentProgrammeFor(QStringLiteral("b"), 200)->title,
                 QStringLiteral("B short")); // latest start
        QVERIFY(!m_db->currentProgrammeFor(QString(), 200).has_value());

        QCOMPARE(m_db->nextProgrammeFor(QStringLiteral("a"), 200)->startUtc, 300); // strictly after
        QCOMPARE(m_db->nextProgrammeFor(QStringLiteral("a"), 199)->startUtc, 200);
        QVERIFY(!m_db->nextProgrammeFor(QStringLiteral("a"), 300).has_value());

        const auto all = m_db->currentProgrammesForAllChannels(200);
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.value(QStringLiteral("a")).title, QStringLiteral("A2"));
        QCOMPARE(all.value(QStringLiteral("b")).title, QStringLiteral("B long")); // earliest start
        QCOMPARE(m_db->currentProgrammesForAllChannels(50).size(), 0);
    }

    void countsAndMeta()
    {
        QCOMPARE(m_db->epgProgrammeCount(), 5);
        QCOMPARE(m_db->epgDistinctChannelCount(), 2);
        auto meta = m_db->epgMeta();
        QCOMPARE(meta.status, QStringLiteral("none"));
        QCOMPARE(meta.lastUpdatedAt, 0);
        QVERIFY(m_db->setMetaValue(QStringLiteral("epg_status"), QStringLiteral("ok")));
        QVERIFY(m_db->setMetaValue(QStringLiteral("epg_last_updated_at"), QStringLiteral("1700000000")));
        QVERIFY(m_db->setMetaValue(QStringLiteral("epg_content_hash"), QStringLiteral("abc")));
        meta = m_db->epgMeta();
        QCOMPARE(meta.status, QStringLiteral("ok"));
        QCOMPARE(meta.lastUpdatedAt, 1700000000);
        QCOMPARE(meta.contentHash, QStringLiteral("abc"));
        QVERIFY(m_db->setMetaValue(QStringLiteral("epg_last_updated_at"), QStringLiteral("soon")));
        QCOMPARE(m_db->epgMeta().lastUpdatedAt, 0);

        PlaylistDb closed;
        QCOMPARE(closed.epgMeta().status, QStringLiteral("none"));
        QCOMPARE(closed.epgProgrammeCount(), 0);
        QVERIFY(closed.currentProgrammesForAllChannels(200).isEmpty());
        QVERIFY(!closed.clearAllContent(true));
    }

    void clearAllContent_data()
    {
        QTest::addColumn<bool>("includeEpg");
        QTest::newRow("content only") << false;
        QTest::newRow("with guide") << true;
    }

    void clearAllContent()
    {
        QFETCH(bool, includeEpg);
        QVERIFY(m_side->exec(QStringLiteral("INSERT INTO live_streams (stream_id, name) VALUES (1, 'x')")));
        QVERIFY(m_side->exec(
            QStringLiteral("INSERT INTO categories (xtream_id, type, name) VALUES (1, 'live', 'c')")));
        QVERIFY(m_side->exec(QStringLiteral("INSERT INTO favorites (type, xtream_id) VALUES ('live', 1)")));
        QVERIFY(
            m_side->exec(QStringLiteral("INSERT INTO watch_progress (type, xtream_id) VALUES ('movie', 1)")));
        QVERIFY(m_db->markFullSync(123));
        QVERIFY(m_db->setMetaValue(QStringLiteral("epg_status"), QStringLiteral("ok")));
        QVERIFY(m_db->setMetaValue(QStringLiteral("name"), QStringLiteral("kept")));

        QVERIFY(m_db->clearAllContent(includeEpg));
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT COUNT(*) FROM live_streams")).toInt(), 0);
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT COUNT(*) FROM categories")).toInt(), 0);
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")).toInt(), 1);
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT COUNT(*) FROM watch_progress")).toInt(), 1);
        QCOMPARE(m_db->epgProgrammeCount(), includeEpg ? 0 : 5);
        // The keys stay with NULL values.
        QCOMPARE(m_side
                     ->scalar(QStringLiteral(
                         "SELECT COUNT(*) FROM meta WHERE key = 'last_full_sync_at' AND value IS NULL"))
                     .toInt(),
                 1);
        QCOMPARE(m_db->lastFullSyncAt(), 0);
        QCOMPARE(m_db->epgMeta().status, includeEpg ? QStringLiteral("none") : QStringLiteral("ok"));
        QCOMPARE(m_db->getMetaValue(QStringLiteral("name")), QStringLiteral("kept"));
    }

    void failureInTheMiddleRollsBack()
    {
        QVERIFY(m_side->exec(QStringLiteral("INSERT INTO live_streams (stream_id, name) VALUES (1, 'x')")));
        QVERIFY(m_side->exec(QStringLiteral("INSERT INTO vod_streams (stream_id, name) VALUES (1, 'y')")));
        QVERIFY(m_side->exec(QStringLiteral("INSERT INTO series (series_id, name) VALUES (1, 'z')")));
        QVERIFY(m_side->exec(QStringLiteral("CREATE TRIGGER keep_series BEFORE DELETE ON series "
                                            "BEGIN SELECT RAISE(ABORT, 'kept'); END")));
        QVERIFY(m_db->markFullSync(456));
        testsupport::LogCapture log;
        QVERIFY(!m_db->clearAllContent(true));
        QVERIFY(log.contains(QStringLiteral("clear failed table=\"series\" error=")));
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT COUNT(*) FROM live_streams")).toInt(), 1);
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT COUNT(*) FROM vod_streams")).toInt(), 1);
        QCOMPARE(m_db->epgProgrammeCount(), 5);
        QCOMPARE(m_db->lastFullSyncAt(), 456);
        // The connection is usable afterwards.
        QVERIFY(m_db->setMetaValue(QStringLiteral("x"), QStringLiteral("y")));
    }

private:
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<PlaylistDb> m_db;
    std::unique_ptr<SideConnection> m_side;
};

QTEST_GUILESS_MAIN(GuideReadsTest)
#include "tst_guidereads.moc"
