// Every store of a playlist file holds its own against the other writers of
// the file: when the person's writer commits between a store's first read
// and its first write, the store still succeeds, and so does the person's
// write. The moment is met on every run by the connections' own hook (called
// at the start of the first write after a read in a transaction), which
// posts a write of the person and waits until it has landed or waits for the
// file's lock.

#include "core/m3u/Channel.h"
#include "storage/Connection.h"
#include "storage/GuideStore.h"
#include "storage/PlaylistDb.h"
#include "storage/ScopedTransaction.h"
#include "storage/SyncWorker.h"
#include "storage/UserWriteStatements.h"
#include "storage/UserWriter.h"
#include "support/SqliteFileQuery.h"
#include "support/TestHome.h"

#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

using namespace storage;

namespace {

constexpr int kRows = 300;
constexpr int kWaitMs = 60000;

// The person's writer of the file, writing one meta key per call of the
// hook, at the moment the hook names.
class Person
{
public:
    explicit Person(const QString &path)
        : m_writer(path)
    {}

    // On the store's thread: a write posted, and returned once it has landed
    // or waits for the lock the store holds.
    void writeNow(const QString &path)
    {
        const int n = ++m_posted;
        const quint64 number = m_writer.post("person", storage::UserChange{}, [n](const QSqlDatabase &db) {
            return user_sql::setMetaValue(db, QStringLiteral("person_%1").arg(n), QStringLiteral("landed"));
        });
        const QDeadlineTimer deadline(kWaitMs);
        while (m_writer.settled() < number && !ScopedTransaction::isAwaited(path) && !deadline.hasExpired())
            QThread::msleep(1);
    }

    int posted() const { return m_posted; }
    bool waitForWrites() { return m_writer.waitForSettled(kWaitMs); }

private:
    UserWriter m_writer;
    std::atomic_int m_posted{0};
};

qint64 scalar(const QString &path, const QString &sql)
{
    return testsupport::sqliteFileScalar(path, sql);
}

// kRows catalogue rows of one kind, numbered from `from`, named "<prefix> <n>"
// and spread over five categories.
template <typename Row> QList<Row> numberedRows(int Row::*id, int from, const QString &prefix)
{
    QList<Row> rows;
    for (int i = from; i < from + kRows; ++i) {
        Row row;
        row.*id = i;
        row.name = QStringLiteral("%1 %2").arg(prefix).arg(i);
        row.categoryId = 1 + i % 5;
        rows << row;
    }
    return rows;
}

QList<playlist::Channel> m3uChannels(const QString &prefix)
{
    QList<playlist::Channel> channels;
    for (int i = 0; i < kRows; ++i) {
        playlist::Channel ch;
        ch.title = QStringLiteral("%1 %2").arg(prefix).arg(i);
        ch.url = QStringLiteral("http://m.example/live/%1.ts").arg(i);
        ch.groupTitle = QStringLiteral("Group %1").arg(i % 7);
        channels << ch;
    }
    return channels;
}

// Runs one store of the catalogue on a sync worker: the first time to fill
// the file, the second (`again`) with the hook armed.
bool storeCatalogue(SyncWorker &worker, const QString &kind, bool again)
{
    const QString prefix = again ? QStringLiteral("Renamed") : QStringLiteral("First");
    if (kind == QLatin1String("live in place")) {
        // One name changed: the change is applied to the stored rows.
        QList<LiveStreamRow> rows = numberedRows(&LiveStreamRow::streamId, 1, QStringLiteral("First"));
        if (again)
            rows[0].name = QStringLiteral("Renamed");
        return worker.insertLiveStreams(rows).result().ok;
    }
    if (kind == QLatin1String("movies rewritten"))
        return worker.insertVodStreams(numberedRows(&VodStreamRow::streamId, again ? 1000 : 1, prefix))
            .result()
            .ok;
    if (kind == QLatin1String("series rewritten"))
        return worker.insertSeries(numberedRows(&SeriesRow::seriesId, again ? 1000 : 1, prefix)).result().ok;
    if (kind == QLatin1String("categories")) {
        QList<CategoryRow> rows;
        for (int i = 1; i <= 20; ++i) {
            CategoryRow row;
            row.xtreamId = i;
            row.name = QStringLiteral("%1 %2").arg(prefix).arg(i);
            row.sortIndex = i;
            rows << row;
        }
        return worker.replaceCategoriesForType(QStringLiteral("live"), rows).result();
    }
    if (kind == QLatin1String("m3u import"))
        return worker.importM3uPlaylist(m3uChannels(prefix)).result().ok;
    return false;
}

// A guide of `channels` channels written by the guide's store on a
// connection of this thread.
bool storeGuide(const QString &path, int channels, QString *error)
{
    const QString name = QStringLiteral("tst_writelock_guide");
    bool ok = false;
    {
        if (!openConnection(name, path, ConnectionRole::GuideWriter).ok)
            return false;
        GuideStore store(name);
        std::vector<QByteArray> ids;
        for (int c = 0; c < channels; ++c)
            ids.push_back("channel." + QByteArray::number(c));
        std::vector<ProgrammeBytes> rows;
        const QByteArray title = "Programme";
        for (int c = 0; c < channels; ++c) {
            for (int i = 0; i < kRows / channels; ++i) {
                ProgrammeBytes row;
                row.channelId = ids[size_t(c)].constData();
                row.channelIdSize = ids[size_t(c)].size();
                row.startUtc = 1700000000 + i * 1800;
                row.stopUtc = row.startUtc + 1800;
                row.title = title.constData();
                row.titleSize = title.size();
                rows.push_back(row);
            }
        }
        qsizetype failedAt = 0;
        ok = store.beginStaged(error) &&
             store.insertProgrammes(rows.data(), qsizetype(rows.size()), &failedAt, error) &&
             store.swapStaged(error) &&
             store.writeMeta(QStringLiteral("epg_status"), QStringLiteral("complete"), error) &&
             store.commit(error);
        if (!ok)
            store.rollback();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

class TestWriteLock : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setWriteAfterReadHook({}); }

    void catalogueStoreMeetsThePersonsWrite_data();
    void catalogueStoreMeetsThePersonsWrite();
    void guideImportMeetsThePersonsWrite();
};

void TestWriteLock::catalogueStoreMeetsThePersonsWrite_data()
{
    QTest::addColumn<QString>("kind");
    // Whether the store reads inside its transaction before it writes, so
    // that the hook has a moment to call at.
    QTest::addColumn<bool>("readsBeforeWriting");
    QTest::newRow("live channels changed in place") << QStringLiteral("live in place") << true;
    QTest::newRow("movies rewritten") << QStringLiteral("movies rewritten") << true;
    QTest::newRow("series rewritten") << QStringLiteral("series rewritten") << true;
    QTest::newRow("categories") << QStringLiteral("categories") << false;
    QTest::newRow("m3u import") << QStringLiteral("m3u import") << false;
}

void TestWriteLock::catalogueStoreMeetsThePersonsWrite()
{
    QFETCH(QString, kind);
    QFETCH(bool, readsBeforeWriting);
    testsupport::TestHome home;
    QVERIFY(home.isValid());
    PlaylistDb db;
    QVERIFY(db.open(1, QStringLiteral("writelock")));
    const QString path = db.dbPath();
    {
        SyncWorker first;
        first.attach(path);
        first.setPauseFunction([](int) {});
        QVERIFY(storeCatalogue(first, kind, false));
    }

    Person person(path);
    std::atomic_int calls{0};
    setWriteAfterReadHook([&](const QString &file) {
        ++calls;
        person.writeNow(file);
    });
    SyncWorker worker; // its connection opens with the hook
    worker.attach(path);
    worker.setPauseFunction([](int) {});
    QVERIFY2(storeCatalogue(worker, kind, true), "the store failed");
    if (readsBeforeWriting)
        QVERIFY(calls > 0);
    QVERIFY(person.waitForWrites());
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM meta WHERE key LIKE 'person\\_%' ESCAPE '\\' "
                                         "AND value = 'landed'")),
             qint64(person.posted()));
    QCOMPARE(calls.load(), person.posted());
}

// The guide's store writes a new guide beside the stored one in short
// transactions and swaps it in; the person writes at each moment between a
// read and a write of any of them.
void TestWriteLock::guideImportMeetsThePersonsWrite()
{
    testsupport::TestHome home;
    QVERIFY(home.isValid());
    PlaylistDb db;
    QVERIFY(db.open(1, QStringLiteral("writelock")));
    const QString path = db.dbPath();
    QString error;
    QVERIFY2(storeGuide(path, 3, &error), qPrintable(error));

    Person person(path);
    std::atomic_int calls{0};
    setWriteAfterReadHook([&](const QString &file) {
        ++calls;
        person.writeNow(file);
    });
    QVERIFY2(storeGuide(path, 5, &error), qPrintable(error));
    QVERIFY(calls > 0);
    QVERIFY(person.waitForWrites());
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM epg_programmes")), qint64(kRows / 5 * 5));
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(DISTINCT channel_id) FROM epg_programmes")), 5);
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM meta WHERE key LIKE 'person\\_%' ESCAPE '\\' "
                                         "AND value = 'landed'")),
             qint64(person.posted()));
}

QTEST_GUILESS_MAIN(TestWriteLock)
#include "tst_writelock.moc"
