#include "StorageTestUtil.h"

#include "storage/PlaylistDb.h"
#include "storage/SyncWorker.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QMutex>
#include <QTest>

using storage::PlaylistDb;
using storage::SyncWorker;
using storagetest::SideConnection;

namespace {

struct Progress
{
    QString phase;
    int current;
    int total;
    bool operator==(const Progress &o) const
    {
        return phase == o.phase && current == o.current && total == o.total;
    }
};

storage::LiveStreamRow live(int id, std::optional<QString> name, QList<int> cats = {})
{
    storage::LiveStreamRow r;
    r.streamId = id;
    r.name = name;
    if (!cats.isEmpty())
        r.categoryIds = cats;
    return r;
}

storage::VodStreamRow movie(int id, std::optional<QString> name, std::optional<QString> title = {})
{
    storage::VodStreamRow r;
    r.streamId = id;
    r.name = name;
    r.title = title;
    return r;
}

QStringList namesOf(const QList<storage::SyncChangeEntry> &entries)
{
    QStringList names;
    for (const auto &e : entries)
        names << e.name;
    return names;
}

template <typename T> T resultOf(QFuture<T> future)
{
    future.waitForFinished();
    return future.result();
}

} // namespace

class XtreamContentStoreTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_home.reset(new testsupport::TestHome);
        m_db.reset(new PlaylistDb);
        QVERIFY(m_db->open(1, QStringLiteral("store")));
        m_worker.reset(new SyncWorker);
        m_worker->attach(m_db->dbPath());
        m_progress.clear();
        connect(
            m_worker.get(), &SyncWorker::progress, m_worker.get(),
            [this](QString phase, int current, int total) {
                QMutexLocker lock(&m_mutex);
                m_progress.append({phase, current, total});
            },
            Qt::DirectConnection);
    }

    void cleanup()
    {
        m_worker.reset();
        m_db.reset();
        m_home.reset();
    }

    void firstSyncThenResync()
    {
        auto result = resultOf(
            m_worker->insertLiveStreams({live(1, QStringLiteral("Ch 10")), live(2, QStringLiteral("Ch 2")),
                                         live(3, QStringLiteral("Ch 100"))}));
        QVERIFY(result.ok);
        QCOMPARE(namesOf(result.diff.added), QStringList({"Ch 2", "Ch 10", "Ch 100"}));
        QVERIFY(result.diff.removed.isEmpty());

        // Same id with a new name: stored renamed, not reported.
        result = resultOf(m_worker->insertLiveStreams(
            {live(1, QStringLiteral("Ch 10 HD")), live(4, QStringLiteral("New"))}));
        QVERIFY(result.ok);
        QCOMPARE(namesOf(result.diff.added), QStringList({"New"}));
        QCOMPARE(namesOf(result.diff.removed), QStringList({"Ch 2", "Ch 100"}));
        SideConnection side(m_db->dbPath());
        QCOMPARE(side.scalar(QStringLiteral("SELECT name FROM live_streams WHERE stream_id = 1")).toString(),
                 QStringLiteral("Ch 10 HD"));
        QCOMPARE(side.scalar(QStringLiteral("SELECT folded_name FROM live_streams WHERE stream_id = 1"))
                     .toString(),
                 QStringLiteral("ch 10 hd"));
        QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM live_streams")).toInt(), 2);
        // The page-order indexes the store rebuilds are back after it.
        for (const char *index : {"idx_live_streams_order", "idx_content_categories_category_item"}) {
            QVERIFY(side.scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?"),
                                {QString::fromLatin1(index)})
                        .isValid());
        }
    }

    void duplicateIdsKeepTheFirstRow()
    {
        testsupport::LogCapture log;
        const auto result = resultOf(m_worker->insertLiveStreams({live(7, QStringLiteral("First"), {1}),
                                                                  live(7, QStringLiteral("Second"), {2}),
                                                                  live(8, QStringLiteral("Other"))}));
        QVERIFY(result.ok);
        QCOMPARE(namesOf(result.diff.added), QStringList({"First", "Other"}));
        SideConnection side(m_db->dbPath());
        QCOMPARE(side.scalar(QStringLiteral("SELECT name FROM live_streams WHERE stream_id = 7")).toString(),
                 QStringLiteral("First"));
        QCOMPARE(side.rows(QStringLiteral("SELECT category_id FROM content_categories WHERE xtream_id = 7")),
                 QList<QVariantList>({{1}}));
        QVERIFY(log.contains(QStringLiteral("skipped duplicate stream ids type=live count=1")));
        QCOMPARE(m_progress.last(), (Progress{QStringLiteral("live"), 3, 3}));
    }

    void progressSteps_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("step");
        QTest::newRow("7000 rows") << 7000 << 70;
        QTest::newRow("4000 rows") << 4000 << 50;
        QTest::newRow("120 rows") << 120 << 50;
    }

    void progressSteps()
    {
        QFETCH(int, rows);
        QFETCH(int, step);
        QList<storage::VodStreamRow> list;
        for (int i = 1; i <= rows; ++i)
            list << movie(i, QStringLiteral("m%1").arg(i));
        QVERIFY(resultOf(m_worker->insertVodStreams(list)).ok);
        QList<Progress> expected{{QStringLiteral("vod"), 0, rows}};
        for (int done = step; done <= rows; done += step)
            expected.append({QStringLiteral("vod"), done, rows});
        expected.append({QStringLiteral("vod"), rows, rows});
        QCOMPARE(m_progress.size(), expected.size());
        QVERIFY(m_progress == expected);
    }

    void emptyListRemovesEverything()
    {
        QVERIFY(resultOf(m_worker->insertSeries({[] {
                    storage::SeriesRow s;
                    s.seriesId = 5;
                    s.name = QStringLiteral("Show");
                    s.categoryId = 3;
                    return s;
                }()}))
                    .ok);
        m_progress.clear();
        const auto result = resultOf(m_worker->insertSeries({}));
        QVERIFY(result.ok);
        QCOMPARE(namesOf(result.diff.removed), QStringList({"Show"}));
        QCOMPARE(m_progress, QList<Progress>({{QStringLiteral("series"), 0, 0}}));
        SideConnection side(m_db->dbPath());
        QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM series")).toInt(), 0);
        QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM content_categories")).toInt(), 0);
        // Every index of the schema is back after the store.
        for (const char *index : {"idx_series_name", "idx_series_folded", "idx_series_order_default",
                                  "idx_content_categories_lookup", "idx_content_categories_category_item"}) {
            QVERIFY2(side.scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?"),
                                 {QString::fromLatin1(index)})
                         .isValid(),
                     index);
        }
    }

    void failureKeepsTheOldCatalogue()
    {
        QList<storage::LiveStreamRow> old;
        for (int i = 1; i <= 10; ++i)
            old << live(i, QStringLiteral("old %1").arg(i), {1});
        QVERIFY(resultOf(m_worker->insertLiveStreams(old)).ok);
        // Movies are another kind: untouched by the failure.
        QVERIFY(resultOf(m_worker->insertVodStreams({movie(1, QStringLiteral("film"))})).ok);
        SideConnection side(m_db->dbPath());
        QVERIFY(
            side.exec(QStringLiteral("CREATE TRIGGER fail_1000 BEFORE INSERT ON live_streams "
                                     "WHEN NEW.stream_id = 1100 BEGIN SELECT RAISE(ABORT, 'forced'); END")));
        const auto before = side.rows(QStringLiteral("SELECT * FROM live_streams ORDER BY id"));
        const auto linksBefore =
            side.rows(QStringLiteral("SELECT * FROM content_categories ORDER BY type, xtream_id"));

        QList<storage::LiveStreamRow> fresh;
        for (int i = 1; i <= 2000; ++i)
            fresh << live(100 + i, QStringLiteral("new %1").arg(i), {2});
        // The 1000th row (id 1100) fails.
        testsupport::LogCapture log;
        const auto result = resultOf(m_worker->insertLiveStreams(fresh));
        QVERIFY(!result.ok);
        QCOMPARE(result.diff.removed.size(), 10);
        QCOMPARE(result.diff.added.size(), 2000);
        QVERIFY(log.contains(QStringLiteral("insert failed table=live_streams error=")));
        QCOMPARE(side.rows(QStringLiteral("SELECT * FROM live_streams ORDER BY id")), before);
        QCOMPARE(side.rows(QStringLiteral("SELECT * FROM content_categories ORDER BY type, xtream_id")),
                 linksBefore);

        // The worker can run the next store.
        QVERIFY(side.exec(QStringLiteral("DROP TRIGGER fail_1000")));
        QVERIFY(resultOf(m_worker->insertLiveStreams(fresh)).ok);
        QCOMPARE(m_db->contentCountFor(0, QStringLiteral("live")), 2000);
    }

    void diffNames()
    {
        // Stored rows: one without a name, one with blanks only.
        QVERIFY(resultOf(m_worker->insertLiveStreams({live(1, std::nullopt), live(2, QStringLiteral("   ")),
                                                      live(0, QStringLiteral("zero")),
                                                      live(-4, QStringLiteral("neg"))}))
                    .ok);
        const auto gone = resultOf(m_worker->insertLiveStreams({}));
        QCOMPARE(namesOf(gone.diff.removed), QStringList({"#1", "#2"}));

        const auto movies = resultOf(m_worker->insertVodStreams(
            {movie(1, QStringLiteral("  Padded  ")), movie(2, std::nullopt, QStringLiteral(" Title only ")),
             movie(3, QStringLiteral(""), std::nullopt), movie(0, QStringLiteral("no id"))}));
        QVERIFY(movies.ok);
        QCOMPARE(namesOf(movies.diff.added), QStringList({"#3", "Padded", "Title only"}));
        // Rows with ids of 0 or less are stored all the same.
        SideConnection side(m_db->dbPath());
        QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM vod_streams")).toInt(), 4);
        // The title never enters the folded name.
        QCOMPARE(
            side.scalar(QStringLiteral("SELECT folded_name FROM vod_streams WHERE stream_id = 2")).toString(),
            QString());
    }

    void categoryLinks()
    {
        storage::LiveStreamRow a = live(1, QStringLiteral("a"));
        a.categoryIds = QList<int>{};
        a.categoryId = 9;
        storage::LiveStreamRow b = live(2, QStringLiteral("b"), {0, 5, -3});
        storage::LiveStreamRow c = live(3, QStringLiteral("c"));
        c.categoryId = 0;
        QVERIFY(resultOf(m_worker->insertLiveStreams({a, b, c})).ok);
        SideConnection side(m_db->dbPath());
        QCOMPARE(side.rows(QStringLiteral(
                     "SELECT xtream_id, category_id FROM content_categories ORDER BY xtream_id")),
                 QList<QVariantList>({{1, 9}, {2, 5}}));
    }

    void failedLinkKeepsTheRow()
    {
        SideConnection side(m_db->dbPath());
        QVERIFY(
            side.exec(QStringLiteral("CREATE TRIGGER fail_link BEFORE INSERT ON content_categories "
                                     "WHEN NEW.category_id = 66 BEGIN SELECT RAISE(ABORT, 'forced'); END")));
        testsupport::LogCapture log;
        const auto result = resultOf(m_worker->insertLiveStreams({live(1, QStringLiteral("a"), {66, 67})}));
        QVERIFY(result.ok);
        QVERIFY(log.contains(QStringLiteral("category map failed type=live error=")));
        QCOMPARE(side.rows(QStringLiteral("SELECT category_id FROM content_categories")),
                 QList<QVariantList>({{67}}));
        QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM live_streams")).toInt(), 1);
    }

    void bulkM3uChannelsAppend()
    {
        QVERIFY(resultOf(m_worker->insertM3uChannels({})));
        QCOMPARE(m_progress, QList<Progress>({{QStringLiteral("m3u"), 0, 0}}));
        storage::M3uChannelRow row;
        row.name = QStringLiteral("Ch");
        row.url = QStringLiteral("http://x/1");
        QVERIFY(resultOf(m_worker->insertM3uChannels({row, row})));
        QVERIFY(resultOf(m_worker->insertM3uChannels({row})));
        SideConnection side(m_db->dbPath());
        QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM m3u_channels")).toInt(), 3);
        QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM m3u_channels WHERE category_id IS NULL"))
                     .toInt(),
                 3);
        QCOMPARE(m_progress.last(), (Progress{QStringLiteral("m3u"), 1, 1}));
    }

private:
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<PlaylistDb> m_db;
    std::unique_ptr<SyncWorker> m_worker;
    QMutex m_mutex;
    QList<Progress> m_progress;
};

QTEST_GUILESS_MAIN(XtreamContentStoreTest)
#include "tst_xtreamcontentstore.moc"
