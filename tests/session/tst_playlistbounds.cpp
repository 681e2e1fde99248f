// M3U playlists built to cost far more than they hold: a small gzip body that
// unpacks into hundreds of megabytes of lines that are no entries, or into
// more short entries than any real playlist. Each goes the way a person's
// M3U playlist goes (a playlist session downloading from a loopback server)
// and is either refused with a sentence, the stored entries kept, or read
// within bounded memory and CPU.

#include "backend/ApiClient.h"
#include "core/config/CacheConfig.h"
#include "session/PlaylistSession.h"
#include "storage/PlaylistDb.h"
#include "support/HttpServer.h"
#include "support/ProcessCost.h"
#include "support/ProcessMemory.h"
#include "support/SqliteFileQuery.h"
#include "support/TestHome.h"
#include "support/TestPlaylist.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <zlib.h>

#include <ctime>

using app::PlaylistSession;
using testsupport::HttpResponse;
using testsupport::HttpServer;

namespace {

const QString kId = QStringLiteral("pl_m3u_bounds");
constexpr qint64 kMiB = 1024 * 1024;

// A gzip body written piece by piece, so that a body of hundreds of
// megabytes is never held whole by the test.
class GzipBody
{
public:
    GzipBody() { deflateInit2(&m_zs, Z_BEST_COMPRESSION, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY); }
    ~GzipBody() { deflateEnd(&m_zs); }

    void add(const QByteArray &text, qint64 times = 1)
    {
        m_plainBytes += text.size() * times;
        // Runs of about a megabyte each.
        const qint64 perRun = std::max<qint64>(1, kMiB / std::max<qsizetype>(1, text.size()));
        const QByteArray run = text.repeated(qsizetype(std::min(perRun, times)));
        const qint64 runTimes = run.size() / std::max<qsizetype>(1, text.size());
        for (; runTimes > 0 && times >= runTimes; times -= runTimes)
            feed(run, Z_NO_FLUSH);
        if (times > 0)
            feed(text.repeated(qsizetype(times)), Z_NO_FLUSH);
    }
    QByteArray finish()
    {
        feed(QByteArray(), Z_FINISH);
        return m_out;
    }
    qint64 plainBytes() const { return m_plainBytes; }

private:
    void feed(const QByteArray &in, int flush)
    {
        m_zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
        m_zs.avail_in = uInt(in.size());
        char out[64 * 1024];
        do {
            m_zs.next_out = reinterpret_cast<Bytef *>(out);
            m_zs.avail_out = sizeof(out);
            deflate(&m_zs, flush);
            m_out.append(out, qsizetype(sizeof(out) - m_zs.avail_out));
        } while (m_zs.avail_out == 0);
    }

    z_stream m_zs{};
    QByteArray m_out;
    qint64 m_plainBytes = 0;
};

QByteArray entries(int from, int count)
{
    QByteArray out;
    for (int i = from; i < from + count; ++i)
        out += "#EXTINF:-1 group-title=\"News\",Channel " + QByteArray::number(i) + "\nhttp://h/" +
               QByteArray::number(i) + ".ts\n";
    return out;
}

struct Outcome
{
    QStringList events;
    QString message;
    bool ended() const { return events.contains("finished") || events.contains("failed"); }
};

void load(HttpServer &server, Outcome &outcome)
{
    PlaylistSession session(nullptr);
    PlaylistSession::Timings t;
    t.pauseMs = 1;
    session.setTimings(t);
    QObject::connect(&session, &PlaylistSession::failed, [&outcome](const QString &m, const QString &) {
        outcome.events << "failed";
        outcome.message = m;
    });
    QObject::connect(&session, &PlaylistSession::finished, [&outcome] { outcome.events << "finished"; });
    session.open(testsupport::playlistAt(server.url(QStringLiteral("/list.m3u")).toString(), kId,
                                         QStringLiteral("Bounds")),
                 false);
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 120000);
}

qint64 scalar(const QString &sql)
{
    return testsupport::sqliteFileScalar(storage::PlaylistDb::dbPathFor(kId), sql);
}

} // namespace

class TestPlaylistBounds : public QObject
{
    Q_OBJECT

private slots:
    void hostilePlaylists_data();
    void hostilePlaylists();
};

void TestPlaylistBounds::hostilePlaylists_data()
{
    QTest::addColumn<QByteArray>("gzip");  // the body, gzip-coded
    QTest::addColumn<qint64>("textBytes"); // once unpacked
    QTest::addColumn<QString>("message");  // the sentence of a refusal; empty: read
    QTest::addColumn<int>("stored");       // entries stored after the load

    {
        GzipBody body;
        body.add("#EXTM3U\n" + entries(1, 3));
        body.add("\n", 320 * kMiB);
        body.add(entries(4, 2));
        QTest::newRow("320 MB of blank lines between entries")
            << body.finish() << body.plainBytes() << QString() << 5;
    }
    {
        GzipBody body;
        body.add("#EXTM3U\n" + entries(1, 3));
        body.add("#c\n", 100 * kMiB);
        body.add(entries(4, 2));
        QTest::newRow("300 MB of comments between entries")
            << body.finish() << body.plainBytes() << QString() << 5;
    }
    {
        // About 900 KB on the wire: inflated in one piece, it held the
        // window's thread for seconds.
        GzipBody body;
        body.add("#EXTM3U\n" + entries(1, 3));
        body.add("\n", 900 * kMiB);
        body.add(entries(4, 2));
        QTest::newRow("900 MB of blank lines in a small download")
            << body.finish() << body.plainBytes() << QString() << 5;
    }
    {
        GzipBody body;
        body.add("#EXTM3U\n");
        body.add("#EXTINF:-1,a\nhttp://h/1\n", 1'100'000);
        QTest::newRow("1,100,000 short entries")
            << body.finish() << body.plainBytes()
            << QStringLiteral("The playlist holds more than %1 entries, more than any real playlist; it was "
                              "not loaded.")
                   .arg(QLocale().toString(1000000))
            << 4;
    }
}

void TestPlaylistBounds::hostilePlaylists()
{
    QFETCH(QByteArray, gzip);
    QFETCH(qint64, textBytes);
    QFETCH(QString, message);
    QFETCH(int, stored);

    testsupport::TestHome home;
    iptv::cache_config::Settings cache;
    cache.refreshOnEveryOpen = true;
    iptv::cache_config::save(kId, cache);
    HttpServer server;
    // The entries a person had before.
    server.route(QStringLiteral("/list.m3u"),
                 HttpResponse::ok("#EXTM3U\n" + entries(1, 4), "audio/x-mpegurl"));
    {
        Outcome first;
        load(server, first);
        QCOMPARE(first.events, QStringList{"finished"});
    }
    QCOMPARE(scalar("SELECT COUNT(*) FROM m3u_channels"), 4);
    const qint64 syncedAt = scalar("SELECT value FROM meta WHERE key = 'last_full_sync_at'");

    server.route(QStringLiteral("/list.m3u"),
                 HttpResponse::ok(gzip, "audio/x-mpegurl").header("Content-Encoding", "gzip"));
    gzip = QByteArray();

    namespace memory = testsupport::process_memory;
    const bool measured = memory::resetPeak();
    const qint64 before = memory::residentBytes();
    const qint64 cpuBefore = testsupport::processCpuMs();
    const testsupport::EventLoopHeartbeat window;
    Outcome outcome;
    load(server, outcome);
    const qint64 cpuMs = testsupport::processCpuMs() - cpuBefore;

    if (message.isEmpty()) {
        QVERIFY2(outcome.events == QStringList{"finished"}, qPrintable(outcome.message));
    } else {
        QCOMPARE(outcome.events, QStringList{"failed"});
        QCOMPARE(outcome.message, message);
        QCOMPARE(scalar("SELECT value FROM meta WHERE key = 'last_full_sync_at'"), syncedAt);
    }
    QCOMPARE(scalar("SELECT COUNT(*) FROM m3u_channels"), stored);
    if (measured && before > 0) {
        const qint64 growth = memory::peakResidentBytes() - before;
        qInfo("figures: peak growth %lld MB, CPU %lld ms, longest window work without a turn %lld ms",
              growth / kMiB, cpuMs, window.longestMs());
        QVERIFY2(growth < 256 * kMiB, qPrintable(QStringLiteral("%1 MB").arg(growth / kMiB)));
        const qint64 budgetMs = 2000 + 2000 * textBytes / (10 * kMiB);
        QVERIFY2(cpuMs < budgetMs, qPrintable(QStringLiteral("%1 ms of %2 ms").arg(cpuMs).arg(budgetMs)));
        // The body is taken in by slices, between which the window goes on
        // (counted in the window thread's own processor time: a busy machine
        // delays its turns but does not lengthen this).
        QVERIFY2(window.longestMs() < 1000,
                 qPrintable(QStringLiteral("the window worked %1 ms without a turn of its loop")
                                .arg(window.longestMs())));
    }
}

QTEST_GUILESS_MAIN(TestPlaylistBounds)
#include "tst_playlistbounds.moc"
