// The person's writes against the background imports of a playlist file.
//
// 1. A guide of the demo's shape (nine days of three-hour programmes with the
//    demo's texts) is imported by the guide worker from loopback while a
//    person saves a watch position every 20 ms through the writer of the
//    file: the longest a write waited for the file, and the longest the
//    posting thread spent on one. Twice: with the demo's 2,400 channels
//    (about 48 MB of XMLTV), and with as many channels as make the guide
//    about 315 MB, the size of the demo's guide as a person meets it.
// 2. A single write alone: a watch position saved through the writer of an
//    idle file with 50 favourites, posted and waited for, 400 times; the
//    median and the 95th percentile of one write, in microseconds (what the
//    writer's own work costs: its transaction, the copy of the person's
//    rows kept beside the file).
// 3. A re-sync of an M3U playlist of 200k channels, without favourites and
//    with 5,000 live favourites that the import relinks to their channels by
//    address, with the same writes beside it until the worker has released
//    the file (the old channels dropped, the log checkpointed).

#include "BenchSupport.h"
#include "core/m3u/Channel.h"
#include "session/guide/EpgWorker.h"
#include "storage/PlaylistDb.h"
#include "storage/SyncWorker.h"
#include "storage/UserWriteStatements.h"
#include "storage/UserWriter.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"
#include "support/XtreamCatalogue.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

qint64 nowMs()
{
    return QDeadlineTimer::current().deadline();
}

// A person saving a watch position every 20 ms while `work` runs: each write
// records when it was posted and when the writer ran it.
class Person
{
public:
    explicit Person(const QString &dbPath)
        : m_writer(dbPath)
    {}

    template <typename Work> void writeDuring(Work work)
    {
        std::atomic_bool done{false};
        std::thread person([&] {
            int n = 0;
            while (!done.load()) {
                const qint64 posted = nowMs();
                QElapsedTimer call;
                call.start();
                m_writer.post("saveWatchProgress",
                              storage::UserChange::watchPosition(QStringLiteral("movie"), n),
                              [this, posted, n](const QSqlDatabase &db) {
                                  const qint64 ran = nowMs();
                                  {
                                      std::lock_guard lock(m_mutex);
                                      m_waits.push_back(ran - posted);
                                  }
                                  return storage::user_sql::saveWatchProgress(
                                      db, QStringLiteral("movie"), 1 + n % 50, 0, n, 5400,
                                      QDateTime::currentMSecsSinceEpoch());
                              });
                m_longestPostMs = std::max(m_longestPostMs, double(call.nsecsElapsed()) / 1e6);
                ++n;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        work();
        done = true;
        person.join();
        m_writer.waitForSettled(60000);
    }

    qint64 longestWaitMs() const
    {
        std::lock_guard lock(m_mutex);
        return m_waits.empty() ? 0 : *std::max_element(m_waits.begin(), m_waits.end());
    }
    // The wait that 95 in 100 writes stayed within.
    qint64 p95WaitMs() const
    {
        std::lock_guard lock(m_mutex);
        if (m_waits.empty())
            return 0;
        std::vector<qint64> sorted = m_waits;
        const size_t at = std::min(sorted.size() - 1, (sorted.size() * 95 + 99) / 100 - 1);
        std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(at), sorted.end());
        return sorted[at];
    }
    int writes() const
    {
        std::lock_guard lock(m_mutex);
        return int(m_waits.size());
    }
    double longestPostMs() const { return m_longestPostMs; }

private:
    storage::UserWriter m_writer;
    mutable std::mutex m_mutex;
    std::vector<qint64> m_waits;
    double m_longestPostMs = 0;
};

int measureDemoGuide(int channels, const QByteArray &name)
{
    testsupport::XtreamCatalogueSpec spec;
    spec.seed = 2026;
    spec.liveStreams = channels;
    spec.liveCategories = 36;
    spec.programmeMinutes = 180;
    spec.programmesPerChannel = 9 * 24 * 60 / spec.programmeMinutes;
    spec.guideStart = QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0), Qt::UTC);
    spec.richTexts = true;
    QByteArray document = testsupport::XtreamCatalogue(spec).xmltv();
    const QByteArray prefix = "user_writes_" + name;
    const auto figure = [&prefix](const char *what, double value, const char *unit) {
        bench::printFigure((prefix + what).constData(), value, unit);
    };
    figure("_mb", double(document.size()) / (1024.0 * 1024.0), "MB");

    testsupport::TestHome home;
    testsupport::HttpServer server;
    server.route(QStringLiteral("/xmltv.php"), testsupport::HttpResponse::ok(document, "application/xml"));
    document = QByteArray();
    storage::PlaylistDb db;
    if (!db.open(1, QStringLiteral("demoguide")))
        return 1;

    QThread thread;
    auto *worker = new guide::EpgWorker;
    worker->setDbPath(db.dbPath());
    worker->setPublicId(QStringLiteral("demoguide"));
    worker->setCancelFlag(std::make_shared<std::atomic_bool>(false));
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();
    bool imported = false;
    qint64 importStartedMs = 0;
    QObject::connect(worker, &guide::EpgWorker::saveProgress, qApp, [&](int done, int) {
        if (importStartedMs == 0 && done >= 0)
            importStartedMs = nowMs();
    });
    QObject::connect(worker, &guide::EpgWorker::completed, qApp, [&](bool) {
        imported = true;
        qApp->quit();
    });
    QObject::connect(worker, &guide::EpgWorker::failed, qApp, [&](const QString &message) {
        std::fprintf(stderr, "guide import failed: %s\n", qPrintable(message));
        qApp->quit();
    });

    Person person(db.dbPath());
    QElapsedTimer clock;
    person.writeDuring([&] {
        clock.start();
        QMetaObject::invokeMethod(worker, "forceFetch", Qt::QueuedConnection,
                                  Q_ARG(QString, server.url(QStringLiteral("/xmltv.php")).toString()),
                                  Q_ARG(QString, QStringLiteral("internal|")));
        qApp->exec();
    });
    const double secs = clock.elapsed() / 1000.0;
    QMetaObject::invokeMethod(worker, "shutdown", Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    if (!imported)
        return 1;
    figure("_fetch_and_import_seconds", secs, "s");
    figure("_writes", person.writes(), "writes");
    figure("_longest_write_wait_ms", double(person.longestWaitMs()), "ms");
    figure("_p95_write_wait_ms", double(person.p95WaitMs()), "ms");
    figure("_longest_post_ms", person.longestPostMs(), "ms");
    return 0;
}

QList<playlist::Channel> channelsOf(int count)
{
    QList<playlist::Channel> channels;
    channels.reserve(count);
    for (int i = 0; i < count; ++i) {
        playlist::Channel ch;
        const QString n = QString::number(i);
        ch.title = QStringLiteral("Channel ") + n + QStringLiteral(" HD");
        ch.url =
            QStringLiteral("http://provider.example:8080/live/user123/pass456/") + n + QStringLiteral(".ts");
        ch.tvgId = QStringLiteral("channel.") + n + QStringLiteral(".example");
        ch.groupTitle = QStringLiteral("Group ") + QString::number(i % 2000);
        ch.kind = playlist::Channel::Live;
        channels << std::move(ch);
    }
    return channels;
}

// A re-sync of `channels` into a file that holds them already, with
// `favourites` live favourites of every 40th channel; the seconds it took.
int measureResync(const QList<playlist::Channel> &channels, int favourites, const char *what)
{
    testsupport::TestHome home;
    storage::PlaylistDb db;
    if (!db.open(1, QStringLiteral("resync") + QLatin1String(what)))
        return 1;
    storage::SyncWorker worker;
    worker.attach(db.dbPath());
    worker.setPauseFunction([](int) {});
    if (!worker.importM3uPlaylist(channels).result().ok)
        return 1;
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_favs"));
        raw.setDatabaseName(db.dbPath());
        if (!raw.open() || !raw.transaction())
            return 1;
        QSqlQuery q(raw);
        q.prepare(QStringLiteral("INSERT INTO favorites (type, xtream_id, name, url, added_at) "
                                 "SELECT 'live', id, name, url, ? FROM m3u_channels WHERE id = ?"));
        QSqlQuery ids(raw);
        ids.exec(QStringLiteral("SELECT id FROM m3u_channels ORDER BY id"));
        std::vector<qint64> all;
        while (ids.next())
            all.push_back(ids.value(0).toLongLong());
        ids.finish();
        for (int i = 0; i < favourites && size_t(i) * 40 < all.size(); ++i) {
            q.addBindValue(qint64(i));
            q.addBindValue(all[size_t(i) * 40]);
            q.exec();
        }
        raw.commit();
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_favs"));

    Person person(db.dbPath());
    double secs = 0;
    bool ok = false;
    person.writeDuring([&] {
        QElapsedTimer t;
        t.start();
        ok = worker.importM3uPlaylist(channels).result().ok;
        secs = t.elapsed() / 1000.0;
        // The writes go on through what the worker does after the import
        // (the old channels' rows dropped, the log checkpointed at release).
        worker.releaseConnection().waitForFinished();
    });
    if (!ok)
        return 1;
    const QByteArray prefix = QByteArray("user_writes_m3u_resync_") + QByteArray::number(channels.size()) +
                              "_" + QByteArray::number(favourites) + "_favourites";
    bench::printFigure((prefix + "_seconds").constData(), secs, "s");
    bench::printFigure((prefix + "_longest_write_wait_ms").constData(), double(person.longestWaitMs()), "ms");
    bench::printFigure((prefix + "_p95_write_wait_ms").constData(), double(person.p95WaitMs()), "ms");
    return 0;
}

int measureSingleWrites()
{
    testsupport::TestHome home;
    storage::PlaylistDb db;
    if (!db.open(1, QStringLiteral("single")))
        return 1;
    {
        QSqlDatabase raw =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_single"));
        raw.setDatabaseName(db.dbPath());
        if (!raw.open())
            return 1;
        QSqlQuery q(raw);
        for (int i = 0; i < 50; ++i)
            q.exec(
                QStringLiteral("INSERT INTO favorites (type, xtream_id, name, added_at) VALUES ('live', %1, "
                               "'Fav %1', %1)")
                    .arg(i));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_single"));
    storage::UserWriter writer(db.dbPath());
    std::vector<qint64> micros;
    constexpr int kWrites = 400;
    for (int n = 0; n < kWrites + 20; ++n) {
        QElapsedTimer one;
        one.start();
        writer.post("saveWatchProgress", storage::UserChange::watchPosition(QStringLiteral("movie"), n % 50),
                    [n](const QSqlDatabase &conn) {
                        return storage::user_sql::saveWatchProgress(conn, QStringLiteral("movie"), n % 50, 0,
                                                                    n, 5400,
                                                                    QDateTime::currentMSecsSinceEpoch());
                    });
        if (!writer.waitForSettled(30000))
            return 1;
        if (n >= 20) // the first ones open the connection and the copy
            micros.push_back(one.nsecsElapsed() / 1000);
    }
    std::sort(micros.begin(), micros.end());
    bench::printFigure("user_writes_single_write_p50_us", double(micros[micros.size() / 2]), "us");
    bench::printFigure("user_writes_single_write_p95_us", double(micros[micros.size() * 95 / 100]), "us");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // "--guides": only the guide rows; "--guide-48mb", "--guide-315mb": one of
    // them; "--single": only the single write.
    if (argc == 2 && qstrcmp(argv[1], "--guides") == 0)
        return measureDemoGuide(2400, "demo_guide") != 0 || measureDemoGuide(15750, "demo_guide_315mb") != 0;
    if (argc == 2 && qstrcmp(argv[1], "--guide-48mb") == 0)
        return measureDemoGuide(2400, "demo_guide");
    if (argc == 2 && qstrcmp(argv[1], "--guide-315mb") == 0)
        return measureDemoGuide(15750, "demo_guide_315mb");
    if (argc == 2 && qstrcmp(argv[1], "--single") == 0)
        return measureSingleWrites();
    if (measureSingleWrites() != 0)
        return 1;
    const QList<playlist::Channel> channels = channelsOf(200000);
    if (measureResync(channels, 0, "none") != 0 || measureResync(channels, 5000, "many") != 0) {
        std::fprintf(stderr, "m3u re-sync failed\n");
        return 1;
    }
    if (measureDemoGuide(2400, "demo_guide") != 0 || measureDemoGuide(15750, "demo_guide_315mb") != 0)
        return 1;
    return 0;
}
