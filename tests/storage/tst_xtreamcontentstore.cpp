/*
 * Runs SyncWorker's bulk stores of live channels, movies, series and M3U channels against a real
 * playlist database and checks what they leave behind. Each test starts with a fresh home,
 * database and attached worker, hands the worker a whole list and waits for its result through
 * resultOf. It then compares the reported diff, the progress steps and the log, and reads the
 * tables through a second connection to the same file. Many tests store twice, because a re-sync
 * may either change the stored rows in place or rewrite the kind, and both ways must leave the
 * same data. Failures are forced with triggers created through that second connection.
 */
#include "StorageTestUtil.h"

#include "storage/PlaylistDb.h"
#include "storage/RowBinding.h"
#include "storage/SyncWorker.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QMutex>
#include <QTest>

using storage::PlaylistDb;
using storage::SyncWorker;
using storagetest::namesOf;
using storagetest::resultOf;
using storagetest::SideConnection;

namespace {

// One emission of the worker's progress signal, kept so that a test can compare the whole sequence
// and not just its end.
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

// Builds a channel with only the fields a test cares about; a name of std::nullopt means the
// channel has no name at all, which is not the same as an empty one.
storage::LiveStreamRow live(int id, std::optional<QString> name, QList<int> cats = {})
{
    storage::LiveStreamRow r;
    r.streamId = id;
    r.name = name;
    // An empty argument leaves categoryIds unset. A test that needs a present but empty list has
    // to assign it itself, as categoryLinks() does.
    if (!cats.isEmpty())
        r.categoryIds = cats;
    return r;
}

// The title is separate from the name because the diff falls back to it when a movie has no name;
// diffNames() relies on that.
storage::VodStreamRow movie(int id, std::optional<QString> name, std::optional<QString> title = {})
{
    storage::VodStreamRow r;
    r.streamId = id;
    r.name = name;
    r.title = title;
    return r;
}

} // namespace

class XtreamContentStoreTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The order matters: the database file is opened first, since the worker is attached to the
    // path that open() settles. A failed QVERIFY here returns early, and the test function is then
    // not run.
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
                // The direct connection runs this lambda in whichever thread emits the signal, so
                // the append is guarded. Test bodies look at the list after resultOf has handed
                // them the store's result.
                QMutexLocker lock(&m_mutex);
                m_progress.append({phase, current, total}); // NOLINT(clang-analyzer-core.CallAndMessage): the
                                                            // analyzer loses `this` through the slot object
            },
            Qt::DirectConnection);
    }

    // Takes things down in the reverse order of init(), so the worker is gone before the database
    // whose file it is attached to, and both before the home.
    void cleanup()
    {
        m_worker.reset();
        m_db.reset();
        m_home.reset();
    }

    // A first store reports each channel as added. The second is judged by stream id alone: id 1
    // stays, 2 and 3 go, 4 comes, which leaves two rows.
    void firstSyncThenResync()
    {
        auto result = resultOf(
            m_worker->insertLiveStreams({live(1, QStringLiteral("Ch 10")), live(2, QStringLiteral("Ch 2")),
                                         live(3, QStringLiteral("Ch 100"))}));
        QVERIFY(result.ok);
        // The names are sorted with their numbers read as numbers: the channels were sent as 10,
        // 2, 100, and plain text order would put "Ch 10" and "Ch 100" before "Ch 2".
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
        // The folded name has to follow a rename, or it would still hold the old text; here it is
        // the new name in lower case.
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

    // Long change lists are sorted while the rows are written; the result
    // carries them sorted.
    void longDiffIsSorted()
    {
        // Built from 25000 down to 1, so a diff that merely kept the order of the input would fail
        // on its first entry.
        QList<storage::LiveStreamRow> rows;
        for (int i = 25000; i >= 1; --i)
            rows << live(i, QStringLiteral("Ch %1").arg(i));
        const auto first = resultOf(m_worker->insertLiveStreams(rows));
        QVERIFY(first.ok);
        QCOMPARE(first.diff.added.size(), 25000);
        for (int i = 0; i < 25000; ++i)
            QCOMPARE(first.diff.added.at(i).name, QStringLiteral("Ch %1").arg(i + 1));

        // Moves the ids to 100001..125000, which overlap none of the stored 1..25000. Though each
        // name is unchanged, every row counts as removed and as added, because the id is what
        // identifies a channel.
        for (auto &row : rows)
            row.streamId += 100000;
        const auto second = resultOf(m_worker->insertLiveStreams(rows));
        QVERIFY(second.ok);
        QCOMPARE(second.diff.removed.size(), 25000);
        QCOMPARE(second.diff.removed.first().name, QStringLiteral("Ch 1"));
        QCOMPARE(second.diff.removed.last().name, QStringLiteral("Ch 25000"));
        // Index 9 tells number order from text order: sorted as text, "Ch 10005" would stand here
        // and "Ch 9999" would come last.
        QCOMPARE(second.diff.added.at(9).name, QStringLiteral("Ch 10"));
    }

    // When an id comes twice in one list, the first row wins entirely: its name is stored and its
    // category linked, while the later row adds neither a diff entry nor a link to category 2.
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
        // The skipped row still counts as progress, so the total is the length of the list given
        // (3) and not the number of rows stored (2).
        QCOMPARE(m_progress.last(), (Progress{QStringLiteral("live"), 3, 3}));
    }

    // The expected step is a hundredth of the rows but at least 50: 7000 rows give 70, while 4000
    // would give 40 and 120 would give 1, so both are raised to 50.
    void progressSteps_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("resync");
        QTest::newRow("7000 rows") << 7000 << 70 << false;
        QTest::newRow("4000 rows") << 4000 << 50 << false;
        QTest::newRow("120 rows") << 120 << 50 << false;
        // The same list again: applied to the stored rows, same progress.
        QTest::newRow("7000 rows again") << 7000 << 70 << true;
        QTest::newRow("4000 rows again") << 4000 << 50 << true;
    }

    void progressSteps()
    {
        QFETCH(int, rows);
        QFETCH(int, step);
        QFETCH(bool, resync);
        QList<storage::VodStreamRow> list;
        for (int i = 1; i <= rows; ++i)
            list << movie(i, QStringLiteral("m%1").arg(i));
        if (resync) {
            QVERIFY(resultOf(m_worker->insertVodStreams(list)).ok);
            // Drops the steps of the preparing store, so that only the re-sync is compared.
            m_progress.clear();
        }
        QVERIFY(resultOf(m_worker->insertVodStreams(list)).ok);
        // The sequence is a start at 0, one entry per full step, and a closing entry. For 120 rows
        // that is 0, 50, 100, 120. For 7000 rows the last step already reaches 7000, so 7000
        // appears twice, and the list has 102 entries.
        QList<Progress> expected{{QStringLiteral("vod"), 0, rows}};
        for (int done = step; done <= rows; done += step)
            expected.append({QStringLiteral("vod"), done, rows});
        expected.append({QStringLiteral("vod"), rows, rows});
        // The sizes are compared first because a mismatch then prints both counts, whereas the
        // comparison below can only say false.
        QCOMPARE(m_progress.size(), expected.size());
        QVERIFY(m_progress == expected);
    }

    // An empty list is a valid catalogue and not a request to do nothing: the store succeeds,
    // reports the stored series as removed and deletes its category link too.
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
        // With no rows there is a single 0 of 0 entry, without the separate closing entry that a
        // list with rows gets.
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

    void failureKeepsTheOldCatalogue_data()
    {
        QTest::addColumn<bool>("fewChanges");
        QTest::newRow("rewrite") << false;
        QTest::newRow("changes applied") << true;
    }

    // A store that fails halfway must leave rows and links as they were. The failure comes at the
    // 1000th row of the new list, after many rows have already been handled.
    void failureKeepsTheOldCatalogue()
    {
        QFETCH(bool, fewChanges);
        // With 2000 old rows nearly all ids are in both lists; with 10 old rows, ids 1..10, none
        // is in the new list, which starts at 101.
        const int oldCount = fewChanges ? 2000 : 10;
        QList<storage::LiveStreamRow> old;
        for (int i = 1; i <= oldCount; ++i)
            old << live(i, QStringLiteral("old %1").arg(i), {1});
        QVERIFY(resultOf(m_worker->insertLiveStreams(old)).ok);
        // Movies are another kind: untouched by the failure.
        QVERIFY(resultOf(m_worker->insertVodStreams({movie(1, QStringLiteral("film"))})).ok);
        SideConnection side(m_db->dbPath());
        // The trigger belongs to the database's schema, so it fires for the worker's connection as
        // well, although this connection creates it.
        QVERIFY(
            side.exec(QStringLiteral("CREATE TRIGGER fail_1000 BEFORE INSERT ON live_streams "
                                     "WHEN NEW.stream_id = 1100 BEGIN SELECT RAISE(ABORT, 'forced'); END")));
        // Selecting all columns takes in the table's own id, so the later comparison also notices
        // rows that were deleted and written again with the same content.
        const auto before = side.rows(QStringLiteral("SELECT * FROM live_streams ORDER BY id"));
        const auto linksBefore =
            side.rows(QStringLiteral("SELECT * FROM content_categories ORDER BY type, xtream_id"));

        // The 1000th row (id 1100) fails. With few changes the stored rows
        // before it are renamed and relinked, and ids are dropped, first.
        QList<storage::LiveStreamRow> fresh;
        if (fewChanges) {
            for (int i = 1; i <= 2000; ++i)
                fresh << live(i, QStringLiteral("new %1").arg(i), {2});
            // Index 999 held id 1000, so that id leaves the list and 1100 takes its place. The
            // original 1100 at index 1099 is then removed to avoid a duplicate. After that shift
            // index 1500 holds id 1502, which goes as well, leaving 1998 rows.
            fresh[999].streamId = 1100;
            fresh.removeAt(1099); // the stored 1100 goes; the 1000th row brings it back
            fresh.removeAt(1500);
        } else {
            // Index 999 gets i = 1000 and so id 1100, the one the trigger refuses.
            for (int i = 1; i <= 2000; ++i)
                fresh << live(100 + i, QStringLiteral("new %1").arg(i), {2});
        }
        testsupport::LogCapture log;
        const auto result = resultOf(m_worker->insertLiveStreams(fresh));
        QVERIFY(!result.ok);
        if (fewChanges) {
            // Even a failed store returns its diff, so a caller has to look at ok before acting on
            // it. Id 1100 is in both lists and is therefore neither added nor removed.
            QCOMPARE(namesOf(result.diff.removed), QStringList({"old 1000", "old 1502"}));
            QVERIFY(result.diff.added.isEmpty());
        } else {
            QCOMPARE(result.diff.removed.size(), 10);
            QCOMPARE(result.diff.added.size(), 2000);
        }
        QVERIFY(log.contains(QStringLiteral("insert failed table=live_streams error=")));
        QCOMPARE(side.rows(QStringLiteral("SELECT * FROM live_streams ORDER BY id")), before);
        QCOMPARE(side.rows(QStringLiteral("SELECT * FROM content_categories ORDER BY type, xtream_id")),
                 linksBefore);

        // The worker can run the next store.
        QVERIFY(side.exec(QStringLiteral("DROP TRIGGER fail_1000")));
        QVERIFY(resultOf(m_worker->insertLiveStreams(fresh)).ok);
        QCOMPARE(m_db->contentCountFor(0, QStringLiteral("live")), int(fresh.size()));
    }

    // A re-sync with few changes is applied to the stored rows; what it leaves
    // is exactly what writing the new list into an empty table leaves.
    void resyncMatchesAFreshWrite()
    {
        // Each film gets two links, one to a category from 1 to 7 and one to 20; film 200, for
        // example, is linked to 5 and 20. This gives the comparison of links below something to
        // find.
        QList<storage::VodStreamRow> old;
        for (int i = 1; i <= 400; ++i) {
            storage::VodStreamRow r = movie(i, QStringLiteral("Film %1").arg(i));
            r.num = i;
            r.rating = i % 10;
            r.streamIcon = QStringLiteral("http://i/%1.jpg").arg(i);
            r.categoryIds = QList<int>{1 + i % 7, 20};
            old << r;
        }
        old << movie(0, QStringLiteral("zero old")) << movie(-2, QStringLiteral("negative"));
        QVERIFY(resultOf(m_worker->insertVodStreams(old)).ok);
        SideConnection side(m_db->dbPath());
        // The row's own id is remembered because it shows later whether the row was kept or
        // written anew.
        const QVariant untouchedRowId =
            side.scalar(QStringLiteral("SELECT id FROM vod_streams WHERE stream_id = 200"));

        QList<storage::VodStreamRow> fresh = old;
        // The order of these edits matters. Index 400 is id 0 only while no earlier row has been
        // removed; once index 10 is gone, each index from there on holds the id two higher, so
        // index 20 is id 22 and index 25 is id 27.
        fresh.removeLast();                               // id -2 goes
        fresh[400].name = QStringLiteral("zero renamed"); // id 0 stays
        fresh.removeAt(10);                               // id 11 goes
        fresh[20].name = QStringLiteral("  Renamed  ");   // id 22
        fresh[21].streamIcon.reset();                     // id 23 loses its icon
        fresh[22].rating = 9.5;                           // id 24
        fresh[23].categoryIds = QList<int>{};             // id 25: falls back to category_id
        fresh[23].categoryId = 33;
        fresh[24].categoryIds = QList<int>{5, 5, 0, 6}; // id 26
        fresh[25].categoryIds.reset();                  // id 27: no links left
        // Shares its name with the stored id 2 but has a new id, so it must be reported as added.
        fresh << movie(500, QStringLiteral("Film 2"), QStringLiteral("t"));
        fresh << movie(22, QStringLiteral("duplicate of 22")); // skipped, first name kept
        fresh.insert(5, movie(501, std::nullopt, QStringLiteral("Only a title")));

        testsupport::LogCapture log;
        m_progress.clear();
        const auto result = resultOf(m_worker->insertVodStreams(fresh));
        QVERIFY(result.ok);
        QCOMPARE(namesOf(result.diff.added), QStringList({"Film 2", "Only a title"}));
        // Id -2 was dropped too but is not listed, since the diff leaves out ids of 0 or less.
        QCOMPARE(namesOf(result.diff.removed), QStringList({"Film 11"}));
        QVERIFY(log.contains(QStringLiteral("skipped duplicate stream ids type=movie count=1")));
        // The total is 403: the 402 old rows less two, plus three new entries, with the skipped
        // duplicate counted.
        QCOMPARE(m_progress.first(), (Progress{QStringLiteral("vod"), 0, int(fresh.size())}));
        QCOMPARE(m_progress.last(), (Progress{QStringLiteral("vod"), int(fresh.size()), int(fresh.size())}));
        // The rows were changed in place: an untouched row kept its row.
        QCOMPARE(side.scalar(QStringLiteral("SELECT id FROM vod_streams WHERE stream_id = 200")),
                 untouchedRowId);

        // The same list written into an empty database.
        PlaylistDb other;
        QVERIFY(other.open(2, QStringLiteral("fresh")));
        {
            // The inner scope ends this worker before the reference connection reads what it
            // wrote.
            SyncWorker worker;
            worker.attach(other.dbPath());
            QVERIFY(resultOf(worker.insertVodStreams(fresh)).ok);
        }
        SideConnection reference(other.dbPath());
        // Ordered by stream id, because rows changed in place and rows written afresh need not lie
        // in the same order in the table.
        const QString rowsSql = QStringLiteral("SELECT %1 FROM vod_streams ORDER BY stream_id")
                                    .arg(storage::rowsql::kVodColumns.join(QStringLiteral(", ")));
        const QString linksSql =
            QStringLiteral("SELECT type, xtream_id, category_id FROM content_categories ORDER BY 1, 2, 3");
        QCOMPARE(side.rows(rowsSql), reference.rows(rowsSql));
        QCOMPARE(side.rows(linksSql), reference.rows(linksSql));
        QCOMPARE(side.scalar(QStringLiteral("SELECT name FROM vod_streams WHERE stream_id = 22")).toString(),
                 QStringLiteral("  Renamed  "));
    }

    // Few renames are applied in place; when most titles are renamed the
    // kind is rewritten. Both leave the new names.
    void renamesChooseThePath_data()
    {
        QTest::addColumn<int>("renamed");
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("one renamed") << 1 << true;
        QTest::newRow("a quarter renamed") << 25 << true;
        QTest::newRow("all renamed") << 100 << false;
    }

    // Tells the two ways of writing apart by the table's own id of channel 100: a change in place
    // keeps it, a rewrite gives the row another.
    void renamesChooseThePath()
    {
        QFETCH(int, renamed);
        QFETCH(bool, inPlace);
        QList<storage::LiveStreamRow> channels;
        for (int i = 1; i <= 100; ++i)
            channels << live(i, QStringLiteral("Channel %1").arg(i), {1});
        QVERIFY(resultOf(m_worker->insertLiveStreams(channels)).ok);
        SideConnection side(m_db->dbPath());
        const QString rowIdOfLast = QStringLiteral("SELECT id FROM live_streams WHERE stream_id = 100");
        const QVariant rowId = side.scalar(rowIdOfLast);
        // Renames from the end of the list, so channel 100 becomes "Renamed 0" in each case and
        // the row being watched is always among those changed. With 25 renames, ids 76 to 100
        // change.
        for (int i = 0; i < renamed; ++i)
            channels[99 - i].name = QStringLiteral("Renamed %1").arg(i);
        const auto result = resultOf(m_worker->insertLiveStreams(channels));
        QVERIFY(result.ok);
        QVERIFY(result.diff.added.isEmpty() && result.diff.removed.isEmpty());
        QCOMPARE(side.scalar(rowIdOfLast) == rowId, inPlace);
        QCOMPARE(
            side.scalar(QStringLiteral("SELECT name FROM live_streams WHERE stream_id = 100")).toString(),
            QStringLiteral("Renamed 0"));
        QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM live_streams WHERE name LIKE 'Renamed %'"))
                     .toInt(),
                 renamed);
        // One link per channel whichever way was taken: none lost and none doubled.
        QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM content_categories")).toInt(), 100);
    }

    // A text is stored as the bytes of toUtf8() whichever way the kind is
    // written: by the rewrite of a first sync and by the in-place change of a
    // re-sync alike. No name is NULL, an empty one ''.
    void textsStoreTheSameBytesOnEitherPath_data()
    {
        storagetest::addTextBytesRows();
        QTest::newRow("empty") << QStringLiteral("");
        QTest::newRow("no name") << QString(); // a null QString: no name
    }

    void textsStoreTheSameBytesOnEitherPath()
    {
        QFETCH(QString, text);
        // A null QString stands for a missing name and an empty one for a name of no characters;
        // QStringLiteral("") is not null, so the two data rows stay distinct.
        const std::optional<QString> name = text.isNull() ? std::nullopt : std::optional<QString>(text);
        const QVariantList expected = storagetest::storedBytesOf(text);
        const QString bytesOf =
            QStringLiteral("SELECT hex(name), typeof(name) FROM live_streams WHERE stream_id = ?");
        QList<storage::LiveStreamRow> channels;
        for (int i = 1; i <= 100; ++i)
            channels << live(i, QStringLiteral("Channel %1").arg(i), {1});
        // Channel 1 carries the text through the first store and channel 2 gets it in the second,
        // so each way of writing is checked on a row of its own.
        channels[0].name = name;
        QVERIFY(resultOf(m_worker->insertLiveStreams(channels)).ok);
        SideConnection side(m_db->dbPath());
        // value(0) yields an empty list when no row is found, so a missing row fails the
        // comparison instead of reading past the end.
        QCOMPARE(side.rows(bytesOf, {1}).value(0), expected); // rewritten

        const QString rowIdOfLast = QStringLiteral("SELECT id FROM live_streams WHERE stream_id = 100");
        const QVariant rowId = side.scalar(rowIdOfLast);
        channels[1].name = name;
        QVERIFY(resultOf(m_worker->insertLiveStreams(channels)).ok);
        QCOMPARE(side.scalar(rowIdOfLast), rowId); // changed in place
        QCOMPARE(side.rows(bytesOf, {2}).value(0), expected);
        // Channel 1 was not changed by the second store, and its bytes must have come through it
        // intact.
        QCOMPARE(side.rows(bytesOf, {1}).value(0), expected);
    }

    // Every column of every kind takes part in the in-place update.
    void resyncUpdatesEveryKind()
    {
        QList<storage::SeriesRow> series;
        QList<storage::LiveStreamRow> channels;
        for (int i = 1; i <= 8; ++i) {
            storage::SeriesRow s;
            s.seriesId = i;
            s.name = QStringLiteral("Show %1").arg(i);
            s.cast = QStringLiteral("Cast %1").arg(i);
            s.categoryId = 4;
            series << s;
            channels << live(i, QStringLiteral("Channel %1").arg(i), {3});
        }
        QVERIFY(resultOf(m_worker->insertSeries(series)).ok);
        QVERIFY(resultOf(m_worker->insertLiveStreams(channels)).ok);
        // Touches a plain text column, a name and the channel's guide id, on ids 3, 4 and 5,
        // leaving the other rows as they were.
        series[2].cast = QStringLiteral("New cast");
        series[3].name = QStringLiteral("Show renamed");
        channels[4].epgChannelId = QStringLiteral("epg.5");
        testsupport::LogCapture log;
        const auto seriesResult = resultOf(m_worker->insertSeries(series));
        const auto liveResult = resultOf(m_worker->insertLiveStreams(channels));
        QVERIFY2(seriesResult.ok, qPrintable(log.messages().join(QLatin1Char('\n'))));
        QVERIFY(liveResult.ok);
        QVERIFY(!seriesResult.diff.added.size() && !seriesResult.diff.removed.size());
        SideConnection side(m_db->dbPath());
        // The column name is quoted because CAST is a keyword in SQL.
        QCOMPARE(side.scalar(QStringLiteral("SELECT \"cast\" FROM series WHERE series_id = 3")).toString(),
                 QStringLiteral("New cast"));
        QCOMPARE(side.scalar(QStringLiteral("SELECT folded_name FROM series WHERE series_id = 4")).toString(),
                 QStringLiteral("show renamed"));
        QCOMPARE(side.scalar(QStringLiteral("SELECT epg_channel_id FROM live_streams WHERE stream_id = 5"))
                     .toString(),
                 QStringLiteral("epg.5"));
        // Eight series links and eight channel links: the re-sync of one kind must not drop or
        // double those of the other.
        QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM content_categories")).toInt(), 16);
    }

    void failedCommitIsRolledBack_data()
    {
        QTest::addColumn<bool>("fewChanges");
        QTest::newRow("rewrite") << false;
        QTest::newRow("changes applied") << true;
    }

    // Here each insert succeeds and only the commit fails, so the error arrives after all rows
    // have been written; the store must still report failure and undo them.
    void failedCommitIsRolledBack()
    {
        QFETCH(bool, fewChanges);
        QList<storage::LiveStreamRow> old;
        for (int i = 1; i <= 20; ++i)
            old << live(i, QStringLiteral("old %1").arg(i), {1});
        QVERIFY(resultOf(m_worker->insertLiveStreams(old)).ok);
        SideConnection side(m_db->dbPath());
        // A deferred foreign key fails at commit time only.
        QVERIFY(side.exec(QStringLiteral("CREATE TABLE probe (cid INTEGER REFERENCES categories(id) "
                                         "DEFERRABLE INITIALLY DEFERRED)")));
        // Storing id 99 also adds a probe row pointing at category -99. That breaks the reference,
        // but as the check is deferred the insert itself passes.
        QVERIFY(
            side.exec(QStringLiteral("CREATE TRIGGER bad_ref AFTER INSERT ON live_streams WHEN "
                                     "NEW.stream_id = 99 BEGIN INSERT INTO probe (cid) VALUES (-99); END")));
        const auto before = side.rows(QStringLiteral("SELECT * FROM live_streams ORDER BY id"));

        // Either the 20 old rows plus the bad one, or the bad one alone, which would replace all
        // the others.
        QList<storage::LiveStreamRow> fresh = fewChanges ? old : QList<storage::LiveStreamRow>{};
        fresh << live(99, QStringLiteral("bad"));
        testsupport::LogCapture log;
        const auto result = resultOf(m_worker->insertLiveStreams(fresh));
        QVERIFY(!result.ok);
        QCOMPARE(namesOf(result.diff.added), QStringList({"bad"}));
        // SQLite keeps a transaction open when a deferred check makes its commit fail. Without an
        // explicit rollback the next store on this connection could not begin one.
        QVERIFY(log.contains(QStringLiteral("commit failed op=insertLiveStreams")));
        QCOMPARE(side.rows(QStringLiteral("SELECT * FROM live_streams ORDER BY id")), before);

        // The next store begins its own transaction.
        QVERIFY(side.exec(QStringLiteral("DROP TRIGGER bad_ref")));
        QVERIFY(resultOf(m_worker->insertLiveStreams(fresh)).ok);
        QCOMPARE(m_db->contentCountFor(0, QStringLiteral("live")), int(fresh.size()));
    }

    // The diff shows the trimmed name, then the trimmed title, then "#" and the id when neither
    // has any text. Ids of 0 or less are left out of it.
    void diffNames()
    {
        // Stored rows: one without a name, one with blanks only.
        QVERIFY(resultOf(m_worker->insertLiveStreams({live(1, std::nullopt), live(2, QStringLiteral("   ")),
                                                      live(0, QStringLiteral("zero")),
                                                      live(-4, QStringLiteral("neg"))}))
                    .ok);
        const auto gone = resultOf(m_worker->insertLiveStreams({}));
        // All four stored rows are removed, but only ids 1 and 2 are reported, and blanks alone
        // count as no name.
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

    // Only positive category ids become links. The single category_id is used when the list is
    // empty, so a is linked to 9; b keeps just 5 of 0, 5 and -3; c has no list and a category of
    // 0, so it gets no link.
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

    // A link that cannot be written is logged and skipped, without failing the store. The abort
    // undoes just that one insert, so the channel and its link to category 67 remain.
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

    // Unlike the catalogue stores, this one adds to what is there and does not look for
    // duplicates: the same row sent twice and then once more makes three rows. An empty list
    // succeeds as well.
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
        // Progress counts the rows of the current call and not those in the table, hence 1 of 1
        // after the third row.
        QCOMPARE(m_progress.last(), (Progress{QStringLiteral("m3u"), 1, 1}));
    }

private:
    // cleanup() empties these three explicitly. Left to the destructor, the mutex and the list
    // declared below would go before the worker, whose progress handler uses them.
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<PlaylistDb> m_db;
    std::unique_ptr<SyncWorker> m_worker;
    QMutex m_mutex;
    QList<Progress> m_progress;
};

QTEST_GUILESS_MAIN(XtreamContentStoreTest)
#include "tst_xtreamcontentstore.moc"
