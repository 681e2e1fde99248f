// Provider answers built to cost far more than they hold: lists of cheap
// entries past any real catalogue, an answer in a shape that is read as one
// document, monstrous names, ids beyond the 32-bit range. Each goes the way a
// person's sync goes (a playlist session against a loopback provider) and is
// either refused with a sentence, the stored catalogue kept, or read within
// bounded memory and CPU, the window's thread free to draw meanwhile.

#include "backend/ApiClient.h"
#include "core/config/CacheConfig.h"
#include "core/log/Logger.h"
#include "session/PlaylistSession.h"
#include "storage/PlaylistDb.h"
#include "support/LogCapture.h"
#include "support/PoolBlocker.h"
#include "support/ProcessCost.h"
#include "support/ProcessMemory.h"
#include "support/SqliteFileQuery.h"
#include "support/TestHome.h"
#include "support/TestPlaylist.h"
#include "support/XtreamStandIn.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <ctime>

using app::PlaylistSession;
using testsupport::XtreamFault;
using testsupport::XtreamStandIn;

namespace {

const QString kId = QStringLiteral("pl_bounds");
constexpr qint64 kMiB = 1024 * 1024;

struct Outcome
{
    QStringList events;
    QString message;
    QString technical;
    bool ended() const { return events.contains("finished") || events.contains("failed"); }
};

ApiClient::Playlist playlistFor(const QString &url)
{
    return testsupport::playlistAt(url, kId, QStringLiteral("Bounds"), 1);
}

void attach(PlaylistSession &session, Outcome &outcome)
{
    QObject::connect(&session, &PlaylistSession::failed, [&outcome](const QString &m, const QString &t) {
        outcome.events << "failed";
        outcome.message = m;
        outcome.technical = t;
    });
    QObject::connect(&session, &PlaylistSession::finished, [&outcome] { outcome.events << "finished"; });
}

// A session with pauses that run at once.
void quickPauses(PlaylistSession &session, int phaseTimeoutMs = 30000)
{
    PlaylistSession::Timings t;
    t.schedulePause = [](int, std::function<void()> step) { QTimer::singleShot(0, step); };
    t.phaseTimeoutMs = phaseTimeoutMs;
    session.setTimings(t);
}

qint64 scalar(const QString &sql)
{
    return testsupport::sqliteFileScalar(storage::PlaylistDb::dbPathFor(kId), sql);
}

// `count` entries, each made by `entry(i)`, as one JSON array.
template <typename Entry> QByteArray jsonArray(qsizetype count, Entry entry)
{
    QByteArray out;
    out.reserve(count * 24 + 2);
    out += '[';
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0)
            out += ',';
        out += entry(i);
    }
    out += ']';
    return out;
}

QByteArray liveEntry(qint64 id, const QByteArray &name)
{
    return "{\"stream_id\":" + QByteArray::number(id) + ",\"name\":\"" + name + "\",\"category_id\":\"1\"}";
}

} // namespace

class TestProviderAnswerBounds : public QObject
{
    Q_OBJECT

private slots:
    void hostileListAnswers_data();
    void hostileListAnswers();
    void overlongMovieAndSeriesFields_data();
    void overlongMovieAndSeriesFields();
    void slowReadingIsNotCalledASilentServer();
};

void TestProviderAnswerBounds::hostileListAnswers_data()
{
    QTest::addColumn<QByteArray>("body"); // the answer to get_live_streams
    QTest::addColumn<bool>("refused");    // else read
    QTest::addColumn<QString>("message"); // the sentence of a refusal
    QTest::addColumn<int>("liveRows");    // stored once read
    QTest::addColumn<QString>("logLine"); // a warning the reading leaves, when any
    QTest::addColumn<int>("longestName"); // of the stored channels, when read
    // The longest stored icon address, guide channel id, direct source or
    // stream type, when read; -1: not looked at.
    QTest::addColumn<int>("longestOther");

    const QString tooMany =
        QStringLiteral("The provider's list holds more than %1 entries, more than any real "
                       "catalogue; it was not read.")
            .arg(QLocale().toString(500000));
    QTest::newRow("600,000 entries of a bare id")
        << jsonArray(600'000, [](qsizetype i) { return "{\"stream_id\":" + QByteArray::number(i + 1) + '}'; })
        << true << tooMany << -1 << QString() << 0 << -1;
    QTest::newRow("1,200,000 numbers in place of entries")
        << jsonArray(1'200'000, [](qsizetype) { return QByteArray("1"); }) << true << tooMany << -1
        << QString() << 0 << -1;

    // A keyed object is read as one document: at 58 MB that would take
    // several times its size.
    QByteArray keyed = "{";
    for (int i = 1; i <= 2'000'000; ++i) {
        keyed += (i > 1 ? ",\"" : "\"") + QByteArray::number(i) +
                 "\":{\"stream_id\":" + QByteArray::number(i) + '}';
    }
    keyed += '}';
    QTest::newRow("a keyed object of 58 MB")
        << keyed << true
        << QStringLiteral("The provider's answer is too large to read in this form (%1 MB); it was not read.")
               .arg(keyed.size() / kMiB)
        << -1 << QString() << 0 << -1;

    const QByteArray plain = liveEntry(1, "One") + ',' + liveEntry(2, "Two") + ',' + liveEntry(3, "Three");
    QTest::newRow("one entry of 30 MB among three")
        << "[" + plain + ',' + liveEntry(4, QByteArray(30 * kMiB, 'n')) + "]" << false << QString() << 3
        << QString() << 5 << -1;
    QTest::newRow("names of 100 KB are cut")
        << "[" + liveEntry(1, QByteArray(100 * 1024, 'a')) + ',' + liveEntry(2, QByteArray(100 * 1024, 'b')) +
               "]"
        << false << QString() << 2
        << QStringLiteral("cut overlong names and plots endpoint=liveStreamItems count=2") << 2048 << -1;
    // Addresses and ids are used whole: cut, they would name another file or
    // channel, so over-long ones are left out; a stream type is cut.
    const QByteArray huge(100 * 1024, 'x');
    QTest::newRow("addresses and ids of 100 KB are left out")
        << "[" + plain +
               ",{\"stream_id\":4,\"name\":\"Four\",\"category_id\":\"1\",\"stream_icon\":\"http://h/" +
               huge + "\",\"epg_channel_id\":\"" + huge + "\",\"direct_source\":\"http://h/" + huge +
               "\",\"stream_type\":\"" + huge +
               "\"},{\"stream_id\":5,\"name\":\"Five\",\"category_id\":\"1\","
               "\"stream_icon\":\"http://h/five.png\",\"epg_channel_id\":\"five.example\"}]"
        << false << QString() << 5
        << QStringLiteral("left out overlong addresses and ids endpoint=liveStreamItems count=3") << 5 << 64;
    // Each would become 2147483647, all of them sharing one row.
    QTest::newRow("ids beyond the 32-bit range")
        << "[" + plain + ',' + liveEntry(3000000000LL, "Big one") + ',' + liveEntry(3000000001LL, "Big two") +
               ",{\"stream_id\":\"4294967296\",\"name\":\"Big text\"}]"
        << false << QString() << 3
        << QStringLiteral("skipped entries with ids beyond the 32-bit range endpoint=liveStreamItems count=3")
        << 5 << -1;
}

void TestProviderAnswerBounds::hostileListAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, refused);
    QFETCH(QString, message);
    QFETCH(int, liveRows);
    QFETCH(QString, logLine);
    QFETCH(int, longestName);
    QFETCH(int, longestOther);

    testsupport::TestHome home;
    testsupport::LogCapture log;
    XtreamStandIn provider;
    iptv::cache_config::Settings cache;
    cache.refreshOnEveryOpen = true;
    iptv::cache_config::save(kId, cache);
    {
        PlaylistSession first(nullptr);
        quickPauses(first);
        Outcome outcome;
        attach(first, outcome);
        first.open(playlistFor(provider.playlistUrl()), true);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 30000);
        QCOMPARE(outcome.events, QStringList{"finished"});
    }
    const int storedLive = provider.catalogue().spec().liveStreams;
    QCOMPARE(scalar("SELECT COUNT(*) FROM live_streams"), storedLive);
    const qint64 syncedAt = scalar("SELECT value FROM meta WHERE key = 'last_full_sync_at'");

    XtreamFault fault;
    fault.body = body;
    provider.setFault(QStringLiteral("get_live_streams"), fault);
    const qint64 textBytes = body.size();
    body = QByteArray(); // the stand-in keeps its own copy
    fault = XtreamFault();

    namespace memory = testsupport::process_memory;
    const bool measured = memory::resetPeak();
    const qint64 before = memory::residentBytes();
    const qint64 cpuBefore = testsupport::processCpuMs();
    testsupport::EventLoopHeartbeat heartbeat;
    PlaylistSession session(nullptr);
    quickPauses(session);
    Outcome outcome;
    attach(session, outcome);
    session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 120000);
    const qint64 cpuMs = testsupport::processCpuMs() - cpuBefore;

    if (refused) {
        QCOMPARE(outcome.events, QStringList{"failed"});
        QCOMPARE(outcome.message, message);
        // The catalogue stored before stays whole.
        QCOMPARE(scalar("SELECT COUNT(*) FROM live_streams"), storedLive);
        QCOMPARE(scalar("SELECT value FROM meta WHERE key = 'last_full_sync_at'"), syncedAt);
    } else {
        QVERIFY2(outcome.events == QStringList{"finished"}, qPrintable(outcome.message + outcome.technical));
        QCOMPARE(scalar("SELECT COUNT(*) FROM live_streams"), liveRows);
        QCOMPARE(scalar("SELECT MAX(LENGTH(name)) FROM live_streams"), longestName);
        if (longestOther >= 0) {
            QCOMPARE(
                scalar(
                    "SELECT MAX(MAX(IFNULL(LENGTH(stream_icon), 0), IFNULL(LENGTH(epg_channel_id), 0), "
                    "IFNULL(LENGTH(direct_source), 0), IFNULL(LENGTH(stream_type), 0))) FROM live_streams"),
                longestOther);
            // An ordinary address beside them is kept whole.
            QCOMPARE(scalar("SELECT LENGTH(stream_icon) FROM live_streams WHERE stream_id = 5"),
                     qint64(QStringLiteral("http://h/five.png").size()));
        }
    }
    // No two entries ever share the row of a saturated id.
    QCOMPARE(scalar("SELECT COUNT(*) FROM live_streams WHERE stream_id >= 2147483647"), 0);
    if (!logLine.isEmpty()) {
        QVERIFY2(log.contains(QStringLiteral("playlists"), logger::Severity::Warning, logLine),
                 qPrintable(log.messages(QStringLiteral("playlists")).join('\n')));
    }

    if (measured && before > 0) {
        const qint64 growth = memory::peakResidentBytes() - before;
        qInfo("figures: peak growth %lld MB, CPU %lld ms%s", growth / kMiB, cpuMs,
              qPrintable(
                  QStringLiteral(", longest window work without a turn %1 ms").arg(heartbeat.longestMs())));
        QVERIFY2(growth < 256 * kMiB, qPrintable(QStringLiteral("%1 MB").arg(growth / kMiB)));
        // 2 s of CPU per 10 MB of text, and 2 s for the rest of the sync.
        const qint64 budgetMs = 2000 + 2000 * textBytes / (10 * kMiB);
        QVERIFY2(cpuMs < budgetMs, qPrintable(QStringLiteral("%1 ms of %2 ms").arg(cpuMs).arg(budgetMs)));
    }
    // The reading happens away from the window's thread.
    QVERIFY2(heartbeat.longestMs() < 1000, qPrintable(QString::number(heartbeat.longestMs())));
}

// The movie and series lists keep the bounds the live list keeps: names,
// titles and plots are cut, short texts are cut to a few dozen characters,
// addresses and extensions are used whole and so left out when overlong.
// Each row sends one entry with one field of 100 KB beside an ordinary one.
void TestProviderAnswerBounds::overlongMovieAndSeriesFields_data()
{
    QTest::addColumn<QString>("action"); // the list the provider sends
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("longest"); // of the column once stored
    QTest::addColumn<QString>("logLine");

    const QByteArray huge(100 * 1024, 'x');
    const auto list = [](const QByteArray &idKey, const QByteArray &field, const QByteArray &value,
                         const QByteArray &ordinary) {
        return "[{\"" + idKey + "\":1,\"name\":\"One\",\"category_id\":\"1\",\"" + field + "\":\"" + value +
               "\"},{\"" + idKey + "\":2,\"name\":\"Two\",\"category_id\":\"1\",\"" + field + "\":\"" +
               ordinary + "\"}]";
    };
    const auto movie = [&](const char *field, const QByteArray &value, const char *ordinary) {
        return list("stream_id", field, value, ordinary);
    };
    const auto series = [&](const char *field, const QByteArray &value, const char *ordinary) {
        return list("series_id", field, value, ordinary);
    };
    const QString cutMovies = QStringLiteral("cut overlong names and plots endpoint=vodItems count=1");
    const QString leftOutMovies =
        QStringLiteral("left out overlong addresses and ids endpoint=vodItems count=1");
    const QString cutSeries = QStringLiteral("cut overlong names and plots endpoint=seriesItems count=1");
    const QString leftOutSeries =
        QStringLiteral("left out overlong addresses and ids endpoint=seriesItems count=1");

    const QString vod = QStringLiteral("get_vod_streams");
    QTest::newRow("movie name") << vod << movie("name", huge, "Two") << "vod_streams"
                                << "name" << 2048 << cutMovies;
    QTest::newRow("movie title") << vod << movie("title", huge, "Two") << "vod_streams"
                                 << "title" << 2048 << cutMovies;
    QTest::newRow("movie year") << vod << movie("year", huge, "2001") << "vod_streams"
                                << "year" << 64 << cutMovies;
    QTest::newRow("movie poster address")
        << vod << movie("stream_icon", "http://h/" + huge, "http://h/two.png") << "vod_streams"
        << "stream_icon" << 16 << leftOutMovies;
    QTest::newRow("movie direct source")
        << vod << movie("direct_source", "http://h/" + huge, "http://h/two.mkv") << "vod_streams"
        << "direct_source" << 16 << leftOutMovies;
    QTest::newRow("movie extension") << vod << movie("container_extension", huge, "mkv") << "vod_streams"
                                     << "container_extension" << 3 << leftOutMovies;

    const QString seriesList = QStringLiteral("get_series");
    QTest::newRow("series name") << seriesList << series("name", huge, "Two") << "series"
                                 << "name" << 2048 << cutSeries;
    QTest::newRow("series plot") << seriesList << series("plot", huge, "A plot") << "series"
                                 << "plot" << 8192 << cutSeries;
    QTest::newRow("series cast") << seriesList << series("cast", huge, "Ada") << "series"
                                 << "cast" << 8192 << cutSeries;
    QTest::newRow("series year") << seriesList << series("year", huge, "2001") << "series"
                                 << "year" << 64 << cutSeries;
    QTest::newRow("series cover address")
        << seriesList << series("cover", "http://h/" + huge, "http://h/two.png") << "series"
        << "cover" << 16 << leftOutSeries;
    QTest::newRow("series trailer address")
        << seriesList << series("youtube_trailer", huge, "dQw4w9WgXcQ") << "series"
        << "youtube_trailer" << 11 << leftOutSeries;
}

void TestProviderAnswerBounds::overlongMovieAndSeriesFields()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, body);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(int, longest);
    QFETCH(QString, logLine);

    testsupport::TestHome home;
    testsupport::LogCapture log;
    XtreamStandIn provider;
    XtreamFault fault;
    fault.body = body;
    provider.setFault(action, fault);

    PlaylistSession session(nullptr);
    quickPauses(session);
    Outcome outcome;
    attach(session, outcome);
    session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 60000);
    QVERIFY2(outcome.events == QStringList{"finished"}, qPrintable(outcome.message + outcome.technical));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 2);
    QCOMPARE(scalar(QStringLiteral("SELECT MAX(LENGTH(IFNULL(\"%1\", ''))) FROM %2").arg(column, table)),
             longest);
    QVERIFY2(log.contains(QStringLiteral("playlists"), logger::Severity::Warning, logLine),
             qPrintable(log.messages(QStringLiteral("playlists")).join('\n')));
}

// The answer has arrived and is being read when the phase's time runs out:
// the message says so, rather than blaming a server that did answer.
void TestProviderAnswerBounds::slowReadingIsNotCalledASilentServer()
{
    testsupport::TestHome home;
    XtreamStandIn provider;
    // A list large enough to be read on the thread pool, held back by the
    // server until the pool is kept busy.
    XtreamFault fault;
    fault.body = jsonArray(20'000, [](qsizetype i) { return liveEntry(i + 1, "Channel"); });
    fault.hold = true;
    provider.setFault(QStringLiteral("get_live_streams"), fault);

    PlaylistSession session(nullptr);
    quickPauses(session, 3000);
    Outcome outcome;
    attach(session, outcome);
    session.open(playlistFor(provider.playlistUrl()), true);
    QTRY_VERIFY_WITH_TIMEOUT(provider.actions().contains(QStringLiteral("get_live_streams")), 20000);
    {
        testsupport::PoolBlocker blocker;
        provider.http().release();
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 30000);
    }
    QCOMPARE(outcome.events, QStringList{"failed"});
    QCOMPARE(outcome.message,
             QStringLiteral("The server answered, but reading its answer took longer than 3 seconds."));
}

QTEST_GUILESS_MAIN(TestProviderAnswerBounds)
#include "tst_provideranswerbounds.moc"
