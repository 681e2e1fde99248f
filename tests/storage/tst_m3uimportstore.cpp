/*
 * Runs whole M3U imports against a real SQLite file and checks what they leave in it: categories,
 * channels, relinked favourites, the reported diff, progress events and requested pauses. init()
 * gives each test its own home folder and a PlaylistDb that creates the file and its schema. Most
 * tests then call import(), which puts a short-lived SyncWorker on that file and waits for its
 * result, and read the tables back through a SideConnection of their own. Because no worker
 * outlives import(), what carries over between two such imports can come only from the file. Tests
 * about one connection's state build their own worker instead.
 */
#include "StorageTestUtil.h"

#include "storage/M3uImportStore.h"
#include "storage/PlaylistDb.h"
#include "storage/StagedTable.h"
#include "storage/SyncWorker.h"
#include "support/TestHome.h"

#include <QMutex>
#include <QSqlDriver>
#include <QTest>
#include <QVariant>

#include <sqlite3.h>

#include <atomic>

using playlist::Channel;
using storage::M3uImportResult;
using storage::PlaylistDb;
using storage::SyncWorker;
using storagetest::SideConnection;

namespace {

// Without a group the channel keeps a null groupTitle, which the import stores as NULL in
// group_title while filing the channel under "Uncategorized".
Channel entry(const QString &title, const QString &url, const QString &group = {}, int kind = Channel::Live)
{
    Channel c;
    c.title = title;
    c.url = url;
    c.groupTitle = group;
    c.kind = kind;
    return c;
}

// Keeps the order of the entries, so a comparison with a fixed list also checks the order in which
// the diff reports them.
QStringList names(const QList<storage::SyncChangeEntry> &entries)
{
    QStringList out;
    for (const storage::SyncChangeEntry &e : entries)
        out << e.name;
    return out;
}

// Records the worker's signals as they are emitted on its thread.
struct Recorder
{
    // Guards add(), which runs on whichever thread emits. The tests read events without the lock,
    // which holds because they do so after import() has waited for the worker to finish.
    QMutex mutex;
    QStringList events;
    void add(const QString &e)
    {
        QMutexLocker lock(&mutex);
        events << e;
    }
};

// Counts the steps of SQLite's virtual machine run on a connection, in units
// of kStepsPerCall: the work of its statements whatever the time they take.
constexpr int kStepsPerCall = 64;

// Progress callback in the form sqlite3_progress_handler() expects. SQLite calls it about once per
// 64 virtual machine instructions, so adding 64 per call gives the total to within one such unit
// per statement. The counter is atomic because the callback runs on the worker's thread while the
// test thread reads the sum.
int countSteps(void *counter)
{
    static_cast<std::atomic<qint64> *>(counter)->fetch_add(kStepsPerCall);
    // Any other value would make SQLite interrupt the running statement, and the import would
    // fail.
    return 0; // go on
}

// The channel table's indexes by the columns they hold (an import swaps in a
// table whose indexes carry the other name of each pair).
QStringList channelIndexes(SideConnection &side)
{
    QStringList out;
    // The condition on sql leaves out the indexes SQLite makes by itself for UNIQUE and PRIMARY
    // KEY, which have no text.
    for (const QVariantList &index :
         side.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = "
                                  "'m3u_channels' AND sql IS NOT NULL"))) {
        QStringList columns;
        for (const QVariantList &column :
             side.rows(QStringLiteral("PRAGMA index_info(\"%1\")").arg(index.at(0).toString())))
            columns << column.at(2).toString();
        out << columns.join(u',');
    }
    // Sorting by columns makes the result independent of which name of a pair the index has at the
    // moment, so lists from before and after an import can be compared directly.
    out.sort();
    return out;
}

// In LIKE an underscore matches any character, so it is escaped here to stand for itself. The
// trailing % also finds tables such as m3u_channels_staged and m3u_channels_retired, which is how
// leftovers show up.
QStringList channelTables(SideConnection &side)
{
    QStringList out;
    for (const QVariantList &row :
         side.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE "
                                  "'m3u\\_channels%' ESCAPE '\\' "
                                  "ORDER BY name")))
        out << row.at(0).toString();
    return out;
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and for each data row of a
// data-driven one. import() sits in the plain private section, so it is not taken for a test.
class TestM3uImportStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void categoriesChannelsAndDiff();
    void textsStoreTheBytesOfToUtf8_data();
    void textsStoreTheBytesOfToUtf8();
    void categoryIdsStayAcrossImports();
    void phasesProgressAndPauses();
    void manyGroupsHaveNoCategoryPause();
    void manyGroupsImportInLinearWork();
    void favouritesFollowTheirUrl();
    void duplicateFavouritesDoNotBreakRelink();
    void emptyListWipesEverything();
    void failedInsertKeepsPreviousCatalogue();
    void workerPageCacheIsPutBack();
    void importsLeaveOneChannelTable();

private:
    M3uImportResult import(const QList<Channel> &channels, Recorder *recorder = nullptr,
                           QList<int> *pauses = nullptr);

    // Declared before m_db, so that even without cleanup() the database object is destroyed while
    // its folder still exists.
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<PlaylistDb> m_db;
};

// The home has to be set up first because the path of the database is derived from it. If the open
// fails, Qt Test skips the test function instead of running it on a closed database.
void TestM3uImportStore::init()
{
    m_home = std::make_unique<testsupport::TestHome>();
    m_db = std::make_unique<PlaylistDb>();
    QVERIFY(m_db->open(1, QStringLiteral("m3u1")));
}

void TestM3uImportStore::cleanup()
{
    // The reverse order of init(): the database lets go of its file before the home folder goes.
    m_db.reset();
    m_home.reset();
}

// Blocks until the import is done, so callers may read the recorder, the pauses and the tables
// straight away. Both pointers are optional; a null one simply means that nothing is recorded.
M3uImportResult TestM3uImportStore::import(const QList<Channel> &channels, Recorder *recorder,
                                           QList<int> *pauses)
{
    SyncWorker worker;
    worker.attach(m_db->dbPath());
    // Takes the place of the real waiting: the import asks for its pauses as usual, but the
    // requested milliseconds are noted and no time passes.
    worker.setPauseFunction([pauses](int ms) {
        if (pauses)
            *pauses << ms;
    });
    if (recorder) {
        // A direct connection runs the lambda at the moment of the emit, on the emitting thread.
        // With queued delivery the events would wait for an event loop that this blocking function
        // does not run.
        QObject::connect(
            &worker, &SyncWorker::phaseChanged, &worker, [recorder](const QString &t) { recorder->add(t); },
            Qt::DirectConnection);
        QObject::connect(
            &worker, &SyncWorker::progress, &worker,
            [recorder](const QString &phase, int cur, int total) {
                // Gives lines such as "m3u 50/120", in the same list as the phase titles, so one
                // comparison covers the order of both.
                recorder->add(QStringLiteral("%1 %2/%3").arg(phase).arg(cur).arg(total));
            },
            Qt::DirectConnection);
    }
    QFuture<M3uImportResult> f = worker.importM3uPlaylist(channels);
    f.waitForFinished();
    M3uImportResult r = f.result();
    // Waited for as well, so that the worker's connection is given up before the worker is
    // destroyed and before the test looks at the file.
    worker.releaseConnection().waitForFinished();
    return r;
}

void TestM3uImportStore::categoriesChannelsAndDiff()
{
    SideConnection side(m_db->dbPath());
    // Provider content of an earlier life of the file is wiped too.
    QVERIFY(side.exec(QStringLiteral("INSERT INTO live_streams (stream_id, name) VALUES (7, 'old live')")));
    QVERIFY(side.exec(QStringLiteral("INSERT INTO vod_streams (stream_id, name) VALUES (8, 'old vod')")));
    QVERIFY(side.exec(QStringLiteral("INSERT INTO series (series_id, name) VALUES (9, 'old series')")));
    QVERIFY(side.exec(QStringLiteral(
        "INSERT INTO content_categories (type, xtream_id, category_id) VALUES ('movie', 8, 1)")));
    QVERIFY(side.exec(
        QStringLiteral("INSERT INTO categories (type, name, sort_index) VALUES ('vod', 'Films', 0)")));

    // The two maps exercise the JSON columns: each has one key, so the expected text does not
    // depend on key order.
    Channel extra = entry(QStringLiteral("Extra"), QStringLiteral("http://h/x.ts"), QStringLiteral("News"));
    extra.extras.insert(QStringLiteral("tvg-foo"), QStringLiteral("bar"));
    extra.httpHeaders.insert(QStringLiteral("origin"), QStringLiteral("o"));
    const QList<Channel> channels = {
        entry(QStringLiteral("One"), QStringLiteral("http://h/1.ts"), QStringLiteral("Sports")),
        entry(QStringLiteral("Two"), QStringLiteral("http://h/2.ts")), // no group
        extra,
        entry(QStringLiteral("Film"), QStringLiteral("http://h/f.mkv"), QStringLiteral("Sports"),
              Channel::Movie),
        entry(QStringLiteral("No url"), QString(), QStringLiteral("Ghost group")),
        entry(QStringLiteral(" Spaced "), QStringLiteral(" http://h/1.ts "), QStringLiteral(" Sports ")),
    };
    const M3uImportResult r = import(channels);
    QVERIFY(r.ok);

    // Categories are numbered from 0 in the order in which channels with a URL first name them:
    // "Sports" from One, "Uncategorized" from Two, "News" from Extra. Film reuses "Sports", "Ghost
    // group" gets no row, and " Sports " with its spaces is a category of its own at 3. The seeded
    // vod category is gone.
    QCOMPARE(side.rows(QStringLiteral("SELECT type, name, sort_index FROM categories ORDER BY sort_index")),
             (QList<QVariantList>{{"live", "Sports", 0},
                                  {"live", "Uncategorized", 1},
                                  {"live", "News", 2},
                                  {"live", " Sports ", 3}}));
    QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM live_streams")).toInt(), 0);
    QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM vod_streams")).toInt(), 0);
    QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM series")).toInt(), 0);
    QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM content_categories")).toInt(), 0);

    // The LEFT JOIN matters: the channel without a URL has no category, and a plain join would
    // drop it and return five rows instead of six.
    const QList<QVariantList> stored = side.rows(
        QStringLiteral("SELECT c.sort_index, c.name, c.url, c.kind, cat.name, c.group_title, c.extras_json, "
                       "c.http_headers_json FROM m3u_channels c LEFT JOIN categories cat ON cat.id = "
                       "c.category_id ORDER BY c.sort_index"));
    QCOMPARE(stored.size(), 6);
    // Channels are numbered from 1, unlike categories, which start at 0.
    QCOMPARE(stored.at(0).mid(0, 5), (QVariantList{1, "One", "http://h/1.ts", "live", "Sports"}));
    QCOMPARE(stored.at(1).at(4).toString(), QStringLiteral("Uncategorized"));
    QVERIFY(stored.at(1).at(5).isNull()); // the group column keeps the parsed (empty) value
    QCOMPARE(stored.at(2).at(6).toString(), QStringLiteral("{\"tvg-foo\":\"bar\"}"));
    QCOMPARE(stored.at(2).at(7).toString(), QStringLiteral("{\"origin\":\"o\"}"));
    QCOMPARE(stored.at(3).at(3).toString(), QStringLiteral("movie"));
    QCOMPARE(stored.at(3).at(4).toString(),
             QStringLiteral("Sports"));   // a movie still lands in a live category
    QVERIFY(stored.at(4).at(2).isNull()); // empty URL stored as NULL...
    QVERIFY(stored.at(4).at(4).isNull()); // ...with no category: its group has no channel with a URL
    QCOMPARE(stored.at(5).at(1).toString(), QStringLiteral(" Spaced ")); // stored untrimmed

    // The diff knows each URL once (the later channel wins) and skips empty URLs.
    QCOMPARE(names(r.channels.added), (QStringList{"Extra", "Film", "Spaced", "Two"}));
    QVERIFY(r.channels.removed.isEmpty());
    // Four and not three, because on the incoming side " Sports " still counts apart from
    // "Sports". The trimming that merges them shows only when the stored names are read back, as
    // in the second import below.
    QCOMPARE(names(r.categories.added).size(), 4);

    // A second import with one channel gone and a group renamed.
    const M3uImportResult second =
        import({entry(QStringLiteral("One"), QStringLiteral("http://h/1.ts"), QStringLiteral("Sport"))});
    QVERIFY(second.ok);
    QCOMPARE(names(second.channels.removed), (QStringList{"Extra", "Film", "Two"}));
    QCOMPARE(names(second.categories.added), QStringList{"Sport"});
    // The stored " Sports " reads back trimmed: one name for both spellings.
    QCOMPARE(names(second.categories.removed), (QStringList{"News", "Sports", "Uncategorized"}));
}

// Titles and groups are stored as the bytes of toUtf8(), lone surrogates
// included.
void TestM3uImportStore::textsStoreTheBytesOfToUtf8_data()
{
    storagetest::addTextBytesRows();
}

void TestM3uImportStore::textsStoreTheBytesOfToUtf8()
{
    // One text serves as title and as group, so a single expected row covers the channel name, the
    // group column and the category name. hex() compares the stored bytes without decoding them
    // back into a QString, which could hide a difference, and typeof() shows that they were bound
    // as the expected SQL type.
    QFETCH(QString, text);
    QVERIFY(import({entry(text, QStringLiteral("http://h/1.ts"), text)}).ok);
    SideConnection side(m_db->dbPath());
    const QList<QVariantList> stored{storagetest::storedBytesOf(text)};
    QCOMPARE(side.rows(QStringLiteral("SELECT hex(name), typeof(name) FROM m3u_channels")), stored);
    QCOMPARE(side.rows(QStringLiteral("SELECT hex(group_title), typeof(group_title) FROM m3u_channels")),
             stored);
    QCOMPARE(side.rows(QStringLiteral("SELECT hex(name), typeof(name) FROM categories")), stored);
}

void TestM3uImportStore::categoryIdsStayAcrossImports()
{
    const QList<Channel> channels = {
        entry(QStringLiteral("One"), QStringLiteral("http://h/1.ts"), QStringLiteral("Sports")),
        entry(QStringLiteral("Two"), QStringLiteral("http://h/2.ts"), QStringLiteral("News")),
        entry(QStringLiteral("Three"), QStringLiteral("http://h/3.ts")),
    };
    SideConnection side(m_db->dbPath());
    const QString idsQuery = QStringLiteral("SELECT name, id FROM categories ORDER BY name");
    const QString channelQuery = QStringLiteral(
        "SELECT c.url, cat.id FROM m3u_channels c JOIN categories cat ON cat.id = c.category_id "
        "ORDER BY c.url");

    QVERIFY(import(channels).ok);
    const QList<QVariantList> first = side.rows(idsQuery);
    const QList<QVariantList> firstLinks = side.rows(channelQuery);
    // Three categories for two named groups: channel Three has none and brings in "Uncategorized".
    QCOMPARE(first.size(), 3);

    // The same playlist again: the remembered category of a tab still names the same group.
    QVERIFY(import(channels).ok);
    QCOMPARE(side.rows(idsQuery), first);
    QCOMPARE(side.rows(channelQuery), firstLinks);

    // A new group and a group dropped: the kept groups keep their ids, the new
    // one gets an id no group ever had.
    QList<Channel> changed = channels.mid(0, 2);
    // Leaving out Three also removes "Uncategorized", so there are three categories again, but
    // only two of them are old.
    changed << entry(QStringLiteral("Four"), QStringLiteral("http://h/4.ts"), QStringLiteral("Movies"));
    QVERIFY(import(changed).ok);
    QHash<QString, qint64> before;
    qint64 highest = 0;
    for (const QVariantList &row : first) {
        before.insert(row.at(0).toString(), row.at(1).toLongLong());
        highest = std::max(highest, row.at(1).toLongLong());
    }
    QHash<QString, qint64> after;
    for (const QVariantList &row : side.rows(idsQuery))
        after.insert(row.at(0).toString(), row.at(1).toLongLong());
    QCOMPARE(after.size(), 3);
    QCOMPARE(after.value(QStringLiteral("Sports")), before.value(QStringLiteral("Sports")));
    QCOMPARE(after.value(QStringLiteral("News")), before.value(QStringLiteral("News")));
    // If the first import gave the ids 1 to 3, "Movies" must get 4 or more although one of the
    // three is now free. Reusing it would make a remembered id point at a different group.
    QVERIFY(after.value(QStringLiteral("Movies")) > highest);
}

void TestM3uImportStore::phasesProgressAndPauses()
{
    QList<Channel> channels;
    for (int i = 0; i < 120; ++i)
        channels << entry(QStringLiteral("C%1").arg(i), QStringLiteral("http://h/%1.ts").arg(i),
                          QStringLiteral("G%1").arg(i % 3));
    Recorder rec;
    QList<int> pauses;
    QVERIFY(import(channels, &rec, &pauses).ok);
    // With three groups each one is reported. Channels are reported at the start, after every 50
    // and at the end, so 120 channels give 0, 50, 100 and 120.
    QCOMPARE(rec.events, (QStringList{"Clearing old cache", "Saving categories", "cats 0/3", "cats 1/3",
                                      "cats 2/3", "cats 3/3", "Saving channels", "m3u 0/120", "m3u 50/120",
                                      "m3u 100/120", "m3u 120/120"}));
    // The first pause is 800 ms; the next 800 ms are shared out among the groups in whole numbers,
    // 800 / 3 = 266 for each of the three.
    QCOMPARE(pauses, (QList<int>{800, 266, 266, 266}));
}

void TestM3uImportStore::manyGroupsHaveNoCategoryPause()
{
    QList<Channel> channels;
    for (int i = 0; i < 801; ++i)
        channels << entry(QStringLiteral("C%1").arg(i), QStringLiteral("http://h/%1.ts").arg(i),
                          QStringLiteral("G%1").arg(i));
    QList<int> pauses;
    Recorder rec;
    QVERIFY(import(channels, &rec, &pauses).ok);
    // With 801 groups the share is 800 / 801 = 0 in whole numbers, and a zero pause is not
    // requested at all. Only the opening one is left.
    QCOMPARE(pauses, QList<int>{800});
    // Category progress every 801 / 40 = 20 groups and at the last one.
    const int catEvents = int(std::count_if(rec.events.cbegin(), rec.events.cend(),
                                            [](const QString &e) { return e.startsWith(u"cats "); }));
    // One event at 0, then 801 / 20 = 40 events at 20, 40 and so on up to 800, and one for group
    // 801, which is no multiple of 20: 42 in all.
    QCOMPARE(catEvents, 1 + 801 / 20 + 1);
}

// Each group of a playlist costs the import the same work, however many
// groups came before it: a playlist of twice the groups takes about twice the
// work, never four times.
void TestM3uImportStore::manyGroupsImportInLinearWork()
{
    // Imports a playlist with one group per channel into a file of its own and returns the SQLite
    // steps spent, or -1 if anything failed. Separate files keep the second measurement from also
    // paying for replacing the first one's rows.
    const auto importWork = [](int groups, int playlistId) -> qint64 {
        PlaylistDb db;
        if (!db.open(playlistId, QStringLiteral("m3u%1").arg(playlistId)))
            return -1;
        SyncWorker worker;
        worker.attach(db.dbPath());
        worker.setPauseFunction([](int) {});
        std::atomic<qint64> steps{0};
        // Installs the counter on the worker's connection, or removes it when given null. This has
        // to happen on the worker's thread, since a QSqlDatabase may be used only from the thread
        // that opened it; result() waits until it is done.
        const auto watchSteps = [&worker](std::atomic<qint64> *counter) {
            return worker
                .runQueued<bool>([&worker, counter]() {
                    if (!worker.ensureOpenOnWorker())
                        return false;
                    const QVariant handle = worker.workerDatabase().driver()->handle();
                    // The driver hands out its native handle inside a QVariant. Checking the type
                    // name first guards the cast below, which would read unrelated memory if the
                    // variant held something else.
                    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
                        return false;
                    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
                    // A period of 0 with a null callback is how SQLite is told to drop the
                    // handler.
                    sqlite3_progress_handler(connection, counter ? kStepsPerCall : 0,
                                             counter ? countSteps : nullptr, counter);
                    return true;
                })
                .result();
        };
        if (!watchSteps(&steps))
            return -1;
        QList<Channel> channels;
        for (int i = 0; i < groups; ++i)
            channels << entry(QStringLiteral("C%1").arg(i), QStringLiteral("http://h/%1.ts").arg(i),
                              QStringLiteral("Group %1").arg(i));
        const bool ok = worker.importM3uPlaylist(channels).result().ok;
        // The handler points at the local steps counter, so it has to come off before this
        // function returns. Taking it off here also keeps the release of the connection out of the
        // count.
        watchSteps(nullptr);
        worker.releaseConnection().waitForFinished();
        if (!ok)
            return -1;
        // Every channel is filed under the category of its own group.
        SideConnection side(db.dbPath());
        // Channel i has sort_index i + 1 and its group has i, because channels count from 1 and
        // categories from 0. With one group per channel, the pair matches only if each was filed
        // under its own group and in order.
        const int linked = side.scalar(QStringLiteral("SELECT COUNT(*) FROM m3u_channels c JOIN categories "
                                                      "cat ON cat.id = c.category_id WHERE cat.name = "
                                                      "c.group_title AND cat.sort_index = c.sort_index - 1"))
                               .toInt();
        return linked == groups ? steps.load() : -1;
    };
    const qint64 work = importWork(2000, 2);
    const qint64 doubleWork = importWork(4000, 3);
    QVERIFY(work > 0);
    QVERIFY(doubleWork > 0);
    // Linear work gives a ratio near 2 and quadratic work one near 4. The limit of 3 lies between
    // them, leaving room for fixed costs and for deeper index trees.
    QVERIFY2(doubleWork < 3 * work, qPrintable(QStringLiteral("%1 then %2").arg(work).arg(doubleWork)));
}

void TestM3uImportStore::favouritesFollowTheirUrl()
{
    QVERIFY(import({entry(QStringLiteral("A"), QStringLiteral("http://h/a.ts")),
                    entry(QStringLiteral("B"), QStringLiteral("http://h/b.ts"))})
                .ok);
    SideConnection side(m_db->dbPath());
    const int oldA =
        side.scalar(QStringLiteral("SELECT id FROM m3u_channels WHERE url = 'http://h/a.ts'")).toInt();
    // Four cases in one statement: a live favourite whose channel comes back, one whose URL is not
    // in the new list, a live one without a URL, and a movie without a URL.
    QVERIFY(side.exec(QStringLiteral("INSERT INTO favorites (type, xtream_id, name, added_at, url) VALUES "
                                     "('live', %1, 'A', 1, 'http://h/a.ts'), ('live', 999, 'Gone', 2, "
                                     "'http://h/gone.ts'), ('live', 555, 'Legacy', 3, ''), "
                                     "('movie', 42, 'Film', 4, '')")
                          .arg(oldA)));

    QVERIFY(import({entry(QStringLiteral("B"), QStringLiteral("http://h/b.ts")),
                    entry(QStringLiteral("A"), QStringLiteral("http://h/a.ts"))})
                .ok);
    const int newA =
        side.scalar(QStringLiteral("SELECT id FROM m3u_channels WHERE url = 'http://h/a.ts'")).toInt();
    // Channels get new ids even when their URL is unchanged, which is why favourites have to be
    // relinked by URL.
    QVERIFY(newA != oldA);
    // A follows its channel to the new id and Gone keeps 999. Legacy is deleted, having no URL to
    // find its channel by, while Film stays as it was because the rule for empty URLs is applied
    // to live favourites only.
    QCOMPARE(side.rows(QStringLiteral("SELECT name, xtream_id FROM favorites ORDER BY added_at")),
             (QList<QVariantList>{{"A", newA}, {"Gone", 999}, {"Film", 42}}));
}

void TestM3uImportStore::duplicateFavouritesDoNotBreakRelink()
{
    QVERIFY(import({entry(QStringLiteral("A"), QStringLiteral("http://h/a.ts")),
                    entry(QStringLiteral("B"), QStringLiteral("http://h/b.ts"))})
                .ok);
    SideConnection side(m_db->dbPath());
    // Two live favourites share a URL (kept from different ids of earlier imports).
    QVERIFY(side.exec(QStringLiteral("INSERT INTO favorites (type, xtream_id, name, added_at, url) VALUES "
                                     "('live', 101, 'A old', 10, 'http://h/a.ts'), "
                                     "('live', 102, 'A new', 20, 'http://h/a.ts'), "
                                     "('live', 103, 'B', 30, 'http://h/b.ts')")));
    // Relinking both rows for a.ts would give them the same (type, xtream_id), which the UNIQUE
    // constraint of favorites forbids. One of them therefore has to go before the other is
    // updated.
    QVERIFY(import({entry(QStringLiteral("A"), QStringLiteral("http://h/a.ts")),
                    entry(QStringLiteral("B"), QStringLiteral("http://h/b.ts"))})
                .ok);
    const int a =
        side.scalar(QStringLiteral("SELECT id FROM m3u_channels WHERE url = 'http://h/a.ts'")).toInt();
    const int b =
        side.scalar(QStringLiteral("SELECT id FROM m3u_channels WHERE url = 'http://h/b.ts'")).toInt();
    // Of the two, the one with the later added_at stays: 20 wins over 10.
    QCOMPARE(side.rows(QStringLiteral("SELECT name, xtream_id FROM favorites ORDER BY added_at")),
             (QList<QVariantList>{{"A new", a}, {"B", b}}));
}

void TestM3uImportStore::emptyListWipesEverything()
{
    QVERIFY(import({entry(QStringLiteral("A"), QStringLiteral("http://h/a.ts"), QStringLiteral("G"))}).ok);
    Recorder rec;
    QList<int> pauses;
    const M3uImportResult r = import({}, &rec, &pauses);
    QVERIFY(r.ok);
    QCOMPARE(names(r.channels.removed), QStringList{"A"});
    QCOMPARE(names(r.categories.removed), QStringList{"G"});
    // The channel phase reports both its start and its end, so "m3u 0/0" appears twice, whereas
    // categories report only the start when there are none.
    QCOMPARE(rec.events, (QStringList{"Clearing old cache", "Saving categories", "cats 0/0",
                                      "Saving channels", "m3u 0/0", "m3u 0/0"}));
    // Without groups there is nothing to share the category pause among, so the division by their
    // number must not be reached.
    QCOMPARE(pauses, QList<int>{800});
    SideConnection side(m_db->dbPath());
    QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM m3u_channels")).toInt(), 0);
    QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM categories")).toInt(), 0);
}

void TestM3uImportStore::failedInsertKeepsPreviousCatalogue()
{
    QVERIFY(import({entry(QStringLiteral("A"), QStringLiteral("http://h/a.ts"), QStringLiteral("G"))}).ok);
    SideConnection side(m_db->dbPath());
    // Makes SQLite refuse the row named 'Bad' and accept 'B', so the import fails on a list that
    // is partly good.
    QVERIFY(
        side.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON m3u_channels WHEN NEW.name = 'Bad' "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const M3uImportResult r = import({entry(QStringLiteral("B"), QStringLiteral("http://h/b.ts")),
                                      entry(QStringLiteral("Bad"), QStringLiteral("http://h/bad.ts"))});
    QVERIFY(!r.ok);
    QCOMPARE(names(r.channels.added), (QStringList{"B", "Bad"})); // the diff stays in the result
    // Neither B nor its category "Uncategorized" is left behind: channels and categories change
    // together or not at all.
    QCOMPARE(side.rows(QStringLiteral("SELECT name FROM m3u_channels")), (QList<QVariantList>{{"A"}}));
    QCOMPARE(side.rows(QStringLiteral("SELECT name FROM categories")), (QList<QVariantList>{{"G"}}));
}

// The import works with a smaller page cache than the worker's own and
// leaves the worker's connection as it found it for the stores after it.
void TestM3uImportStore::workerPageCacheIsPutBack()
{
    // The cache size belongs to a connection, not to the file, so the test keeps one worker for
    // all readings. import() would not do, as it releases its connection at the end.
    SyncWorker worker;
    worker.attach(m_db->dbPath());
    worker.setPauseFunction([](int) {});
    const auto cacheSize = [&worker]() {
        return worker
            .runQueued<qint64>([&worker]() {
                if (!worker.ensureOpenOnWorker())
                    return qint64(0);
                QSqlQuery q(worker.workerDatabase());
                return q.exec(QStringLiteral("PRAGMA cache_size")) && q.next() ? q.value(0).toLongLong()
                                                                               : qint64(0);
            })
            .result();
    };
    const qint64 before = cacheSize();
    // cacheSize() returns 0 when it cannot read the setting. Ruling that out here keeps two failed
    // readings from passing as equal at the end.
    QVERIFY(before != 0);

    qint64 during = 0;
    // The direct connection puts the lambda on the worker's thread in the middle of the import,
    // where it may query the worker's own connection. The title picks the moment when the channels
    // are about to be written.
    QObject::connect(
        &worker, &SyncWorker::phaseChanged, &worker,
        [&](const QString &title) {
            if (title == u"Saving channels") {
                QSqlQuery q(worker.workerDatabase());
                if (q.exec(QStringLiteral("PRAGMA cache_size")) && q.next())
                    during = q.value(0).toLongLong();
            }
        },
        Qt::DirectConnection);
    QVERIFY(worker.importM3uPlaylist({entry(QStringLiteral("One"), QStringLiteral("http://h/1.ts"))})
                .result()
                .ok);
    // A negative cache_size is an amount in KiB rather than a number of pages: 16384 KiB is 16
    // MiB.
    QCOMPARE(during, qint64(-16384));
    QCOMPARE(cacheSize(), before);
    worker.releaseConnection().waitForFinished();
}

QTEST_GUILESS_MAIN(TestM3uImportStore)
// Import after import the channel table keeps the schema's indexes and no
// other channel table stays beside it; what a run cut short left (a staging
// table holding the index names the next run takes, a retired table) is
// dropped by the next import, which then replaces the catalogue as usual.
void TestM3uImportStore::importsLeaveOneChannelTable()
{
    SideConnection side(m_db->dbPath());
    const QStringList schemaIndexes = channelIndexes(side);
    QCOMPARE(schemaIndexes, QStringList({"category_id", "folded_name", "name"}));
    // Each import switches the indexes to the other name of their pair, so four rounds use both
    // names more than once. The leftovers are planted before the third round.
    for (int round = 0; round < 4; ++round) {
        if (round == 2) {
            QVERIFY(
                side.exec(QStringLiteral("CREATE TABLE m3u_channels_retired AS SELECT * FROM m3u_channels")));
            QVERIFY(
                side.exec(QStringLiteral("CREATE TABLE m3u_channels_staged AS SELECT * FROM m3u_channels")));
            // Index names are unique in the whole database, not per table. With these names taken
            // by the leftover table, creating the new indexes would fail unless that table is
            // dropped first.
            for (const QVariantList &index : side.rows(
                     QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = "
                                    "'m3u_channels' AND sql IS NOT NULL"))) {
                QVERIFY(side.exec(QStringLiteral("CREATE INDEX \"%1\" ON m3u_channels_staged(name)")
                                      .arg(storage::StagedTable::otherIndexName(index.at(0).toString()))));
            }
        }
        QList<Channel> channels;
        for (int i = 0; i < 300; ++i)
            channels << entry(QStringLiteral("R%1 C%2").arg(round).arg(i),
                              QStringLiteral("http://h/%1/%2.ts").arg(round).arg(i),
                              QStringLiteral("G%1").arg(i % 7));
        QVERIFY(import(channels).ok);
        QCOMPARE(channelTables(side), QStringList{"m3u_channels"});
        QCOMPARE(channelIndexes(side), schemaIndexes);
        // arg() replaces only %1 and leaves the second % as the LIKE wildcard, so round 2 looks
        // for 'R2 %'. This count and the total below are both 300, which shows that the round's
        // rows are complete and no earlier ones remain.
        QCOMPARE(
            side.scalar(
                    QStringLiteral("SELECT COUNT(*) FROM m3u_channels WHERE name LIKE 'R%1 %'").arg(round))
                .toInt(),
            300);
        QCOMPARE(side.scalar(QStringLiteral("SELECT COUNT(*) FROM m3u_channels")).toInt(), 300);
    }
}

#include "tst_m3uimportstore.moc"
