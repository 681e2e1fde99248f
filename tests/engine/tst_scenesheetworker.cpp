/*
 * Tests the worker that captures a sheet of pictures from a stream, together with the arithmetic
 * behind it. The pure functions for drawing positions and converting timestamps are checked with
 * plain numbers. The worker itself reads generated clips from a local HTTP server, while a
 * recorder attached before run() keeps its signals in order. Most runs happen on the test's own
 * thread, so every signal is in the list when run() returns. The stalled-open case needs a real
 * worker thread, because the cancel has to come from outside a blocked call. The clips must exist
 * before any test starts, so they are made once up front.
 */
#include "engine/media/SceneSheetPositions.h"
#include "engine/media/SceneSheetWorker.h"
#include "engine/media/WorkerThreads.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestMedia.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QPointer>
#include <QRandomGenerator64>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

extern "C" {
#include <libavutil/avutil.h>
}

using testsupport::TestMedia;

namespace {

// Every signal of one run, in the order the worker emitted it.
struct Event
{
    // The kind decides how the other fields are read, so check it before using index, value or
    // extra.
    QString kind; // "started", "ready", "failed", "finished"
    int index = -1;
    qint64 value = 0; // position (ready, failed), duration (started)
    int extra = 0;    // count (started), total (finished), okCount in index for finished
    // Filled for "ready" events only, and left null for the other kinds.
    QImage image;
};

// Turns the worker's four signals into one list, so a test can check their order across signal
// types, which a separate spy per signal would not show. Create it before run(), since signals
// emitted earlier are lost.
class Recorder : public QObject
{
public:
    explicit Recorder(media::SceneSheetWorker *worker)
    {
        // Direct: the events are recorded on the worker's thread in emission order.
        connect(
            worker, &media::SceneSheetWorker::started, this,
            [this](int count, qint64 duration) {
                // The signal's arguments are stored in swapped order: the duration goes to value
                // and the count to extra. Index stays -1 because the signal belongs to no single
                // picture.
                add({QStringLiteral("started"), -1, duration, count, {}});
            },
            Qt::DirectConnection);
        connect(
            worker, &media::SceneSheetWorker::frameReady, this,
            [this](int index, qint64 position, const QImage &image) {
                add({QStringLiteral("ready"), index, position, 0, image});
            },
            Qt::DirectConnection);
        connect(
            worker, &media::SceneSheetWorker::frameFailed, this,
            [this](int index, qint64 position) {
                add({QStringLiteral("failed"), index, position, 0, {}});
            },
            Qt::DirectConnection);
        connect(
            worker, &media::SceneSheetWorker::finished, this,
            [this](int okCount, int total) {
                // With 5 of 6 pictures captured this stores index 5 and extra 6, so for this kind
                // index is a count and not a picture number.
                add({QStringLiteral("finished"), okCount, 0, total, {}});
            },
            Qt::DirectConnection);
    }

    QList<Event> events() const
    {
        // Returns a copy made under the lock, so the caller can walk the list while the worker's
        // thread goes on appending.
        QMutexLocker lock(&m_mutex);
        return m_list;
    }
    QStringList kinds() const
    {
        QStringList names;
        // Reads through events() and takes no lock of its own. QMutex is not recursive, so holding
        // it here as well would deadlock.
        for (const Event &event : events())
            names << event.kind;
        return names;
    }

private:
    void add(const Event &event)
    {
        QMutexLocker lock(&m_mutex);
        m_list.append(event);
    }
    // Guards m_list, because direct connections append on whichever thread emits. Mutable so that
    // the const readers can lock it.
    mutable QMutex m_mutex;
    QList<Event> m_list;
};

// Arguments for a 320x240 H.264 test clip. At 25 frames per second, a group size of 25 with scene
// cuts off puts a key frame at every full second, and the tolerances in the seek test depend on
// that spacing. The offset, in seconds, shifts all timestamps of the output.
QStringList tsArgs(int seconds, const QString &offset)
{
    return {QStringLiteral("-f"),
            QStringLiteral("lavfi"),
            QStringLiteral("-i"),
            QStringLiteral("testsrc2=size=320x240:rate=25"),
            QStringLiteral("-t"),
            QString::number(seconds),
            QStringLiteral("-c:v"),
            QStringLiteral("libx264"),
            QStringLiteral("-preset"),
            QStringLiteral("veryfast"),
            QStringLiteral("-pix_fmt"),
            QStringLiteral("yuv420p"),
            QStringLiteral("-g"),
            QStringLiteral("25"),
            QStringLiteral("-x264-params"),
            QStringLiteral("scenecut=0"),
            QStringLiteral("-output_ts_offset"),
            offset};
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data supplies the
// rows for the slot of the same name without that ending, so the two must be renamed together.
class TestSceneSheetWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void positionsFallInTheirStratum_data();
    void positionsFallInTheirStratum();
    void tinySpanGivesFixedPositions();
    void boundedDrawStaysBelowItsBound();
    void pictureTime_data();
    void pictureTime();
    void sheetTimesCountFromTheStreamStart_data();
    void sheetTimesCountFromTheStreamStart();
    void countBelowOneCapturesOnePicture();
    void liveStreamSamplesItsFirstTenMinutes();
    void cancelBeforeRunEndsAtOnce();
    void cancelDuringTheLoopStopsBeforeTheNextPicture();
    void cancelDuringAStalledOpenReturnsPromptly();
    void refusesLocalFiles();
    void openFailureLogMasksCredentials();
    void streamWithoutVideoFinishesEmpty();

private:
    QString m_lateTs;  // starts an hour and 1.4 s in
    QString m_plainTs; // starts at 1.4 s, as the muxer writes it
    QString m_mp4;     // starts at 0
};

// Runs once before the other slots. If a check fails here, Qt Test skips all the tests, so a clip
// that could not be made shows up as one clear failure. The paths are also needed by the _data
// slot that lists the clips.
void TestSceneSheetWorker::initTestCase()
{
    m_lateTs = TestMedia::make(QStringLiteral("scene-late"), tsArgs(8, QStringLiteral("3600")),
                               QStringLiteral("ts"));
    m_plainTs =
        TestMedia::make(QStringLiteral("scene-plain"), tsArgs(8, QStringLiteral("0")), QStringLiteral("ts"));
    m_mp4 = TestMedia::mp4();
    QVERIFY(!m_lateTs.isEmpty());
    QVERIFY(!m_plainTs.isEmpty());
    QVERIFY(!m_mp4.isEmpty());
    // The path is not kept; making the clip now only brings a failure forward from the test
    // without video.
    QVERIFY(!TestMedia::audioOnly().isEmpty());
}

void TestSceneSheetWorker::positionsFallInTheirStratum_data()
{
    QTest::addColumn<qint64>("span");
    QTest::addColumn<int>("count");

    QTest::newRow("an hour in four") << qint64(3600000) << 4;
    QTest::newRow("ten minutes in sixteen") << qint64(600000) << 16;
    // 1000003 / 7 leaves a remainder, so the slices differ in length: slice 1 starts at 142857 and
    // slice 2 at 285715, which is 142858 later.
    QTest::newRow("uneven slices") << qint64(1000003) << 7;
    QTest::newRow("one picture") << qint64(90000) << 1;
    // Here span / count is 0, so the draw range has to be raised to 1 and several pictures share a
    // millisecond.
    QTest::newRow("more pictures than milliseconds") << qint64(5) << 16;
}

void TestSceneSheetWorker::positionsFallInTheirStratum()
{
    QFETCH(qint64, span);
    QFETCH(int, count);

    // The exclusive limit for the random offset inside a slice. It is rounded down, so a position
    // cannot reach the next slice: for 1000003 in 7 it is 142857, and slice 1 ends at 285713,
    // before slice 2 starts at 285715.
    const qint64 bound = qMax<qint64>(1, span / count);
    // The positions are random, so one draw proves little; many repeats make a rare value outside
    // its slice likely to show.
    for (int run = 0; run < 300; ++run) {
        const QList<qint64> positions =
            media::sceneSheetPositions(span, count, *QRandomGenerator64::global());
        QCOMPARE(positions.size(), count);
        for (int i = 0; i < count; ++i) {
            const qint64 sliceStart = span * i / count;
            QVERIFY2(positions.at(i) >= sliceStart && positions.at(i) < sliceStart + bound,
                     qPrintable(QStringLiteral("picture %1 at %2").arg(i).arg(positions.at(i))));
            // Equal neighbours are allowed, because a span shorter than the count gives the same
            // position more than once.
            if (i > 0)
                QVERIFY(positions.at(i) >= positions.at(i - 1));
        }
    }
}

void TestSceneSheetWorker::tinySpanGivesFixedPositions()
{
    // With a draw range of 1 the offset can only be 0, so each position is its slice start, 5 * i
    // / 16 rounded down: i = 3 gives 15 / 16 = 0, i = 4 gives 20 / 16 = 1 and i = 15 gives 75 / 16
    // = 4. The generator has no influence.
    const QList<qint64> expected = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    QCOMPARE(media::sceneSheetPositions(5, 16, *QRandomGenerator64::global()), expected);
    // A count of 0 or less still samples one picture.
    QCOMPARE(media::sceneSheetPositions(5, 0, *QRandomGenerator64::global()).size(), 1);
    QCOMPARE(media::sceneSheetPositions(5, -3, *QRandomGenerator64::global()).size(), 1);
}

void TestSceneSheetWorker::boundedDrawStaysBelowItsBound()
{
    // The fixed seed repeats the same sequence on each run, so the check that all five values
    // appear cannot fail by chance now and then.
    QRandomGenerator64 random(42);
    QSet<quint64> seen;
    for (int i = 0; i < 2000; ++i) {
        const quint64 value = media::boundedDraw(random, 5);
        QVERIFY(value < 5);
        seen.insert(value);
    }
    QCOMPARE(seen.size(), 5); // every value of the range comes up
    QCOMPARE(media::boundedDraw(random, 1), quint64(0));
    // A bound of 0 has no value below it; the result is defined as 0 rather than a division by
    // zero.
    QCOMPARE(media::boundedDraw(random, 0), quint64(0));
    // Just above half of the 64-bit range. Nearly half of all raw 64-bit values lie at or above
    // it, and it would turn negative in a signed type, so mistakes in the reduction show up
    // quickly.
    const quint64 huge = (quint64(1) << 63) + 7;
    for (int i = 0; i < 100; ++i)
        QVERIFY(media::boundedDraw(random, huge) < huge);
}

void TestSceneSheetWorker::pictureTime_data()
{
    QTest::addColumn<qint64>("timestamp");
    QTest::addColumn<int>("den");
    QTest::addColumn<qint64>("startMs");
    QTest::addColumn<qint64>("expected");

    // 90 kHz, the transport stream clock; requested position 30000 ms.
    QTest::newRow("counted from the start") << qint64(90000 * 31.4) << 90000 << qint64(1400) << qint64(30000);
    // 3631 s on the clock minus the start of 3601 s leaves 30 s. Without the subtraction the
    // picture would be reported an hour late.
    QTest::newRow("an hour in") << qint64(90000) * 3631 << 90000 << qint64(3601000) << qint64(30000);
    // The picture's own time wins over the requested one: 29 s is reported although 30 s was asked
    // for.
    QTest::newRow("starts at 0") << qint64(90000) * 29 << 90000 << qint64(0) << qint64(29000);
    // 1000 ms minus a start of 1400 ms would be -400, which is raised to 0.
    QTest::newRow("before the start") << qint64(90000) << 90000 << qint64(1400) << qint64(0);
    // Without a usable timestamp the requested position is reported unchanged, and the start time
    // is not subtracted from it.
    QTest::newRow("no timestamp") << qint64(AV_NOPTS_VALUE) << 90000 << qint64(1400) << qint64(30000);
    // A denominator of 0 cannot be divided by, so this too falls back to the requested 30000 ms.
    QTest::newRow("no time base") << qint64(90000) * 29 << 0 << qint64(0) << qint64(30000);
}

void TestSceneSheetWorker::pictureTime()
{
    QFETCH(qint64, timestamp);
    QFETCH(int, den);
    QFETCH(qint64, startMs);
    QFETCH(qint64, expected);
    // The time base is 1 / den seconds, and 30000 is the requested position that the fallback rows
    // expect back.
    QCOMPARE(media::scenePictureTimeMs(timestamp, 1, den, 30000, startMs), expected);
}

// The same checks run for three different start times, so a start that is ignored or subtracted
// twice fails in at least one row.
void TestSceneSheetWorker::sheetTimesCountFromTheStreamStart_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mime");

    QTest::newRow("transport stream an hour in") << m_lateTs << "video/mp2t";
    QTest::newRow("transport stream at 1.4 s") << m_plainTs << "video/mp2t";
    QTest::newRow("mp4 at 0") << m_mp4 << "video/mp4";
}

void TestSceneSheetWorker::sheetTimesCountFromTheStreamStart()
{
    QFETCH(QString, path);
    QFETCH(QString, mime);

    testsupport::HttpServer server;
    server.route(QStringLiteral("/movie/clip"), testsupport::HttpResponse::file(path, mime.toLatin1()));
    media::SceneSheetWorker worker(server.url(QStringLiteral("/movie/clip")).toString(), 6, 160);
    Recorder recorder(&worker);
    worker.run();

    const QList<Event> events = recorder.events();
    // One "started", six picture results and one "finished". The fixed size also makes the
    // indexing below valid.
    QCOMPARE(events.size(), 8);
    QCOMPARE(events.first().kind, QStringLiteral("started"));
    QCOMPARE(events.first().extra, 6);
    const qint64 duration = events.first().value;
    // The clip's length only, without its start time: a duration that included the hour of offset
    // would be far above the limit.
    QVERIFY2(duration > 2500 && duration < 8500, qPrintable(QString::number(duration)));
    QCOMPARE(events.last().kind, QStringLiteral("finished"));
    QCOMPARE(events.last().extra, 6); // total

    // One signal per index. Each picture's own time, counted from the
    // stream's start, lies near the stratum of its index: the seek lands on
    // the key frame before the position (one per second), or, where the
    // container's seek is inexact (transport streams), the decoder starts at
    // the next key frame. Without the start time in the seek every picture
    // would be the first one; without it removed from the report they would
    // lie an hour (or 1.4 s) late.
    QSet<int> indices;
    int ready = 0;
    for (int i = 1; i <= 6; ++i) {
        const Event &event = events.at(i);
        // Checks that no index is reported twice, but does not demand that the indices arrive in
        // ascending order.
        QVERIFY(!indices.contains(event.index));
        indices.insert(event.index);
        if (event.kind == QStringLiteral("failed")) {
            // Only a position after the last key frame can find no picture.
            QCOMPARE(event.index, 5);
            // A failed picture carries the requested position, so it must lie in the last slice
            // exactly, with no tolerance: for 8000 ms that is 6666 or later.
            QVERIFY(event.value >= duration * 5 / 6);
            continue;
        }
        QCOMPARE(event.kind, QStringLiteral("ready"));
        ++ready;
        // Scaled down to a width of 160 with the 4:3 shape of the 320x240 source kept.
        QCOMPARE(event.image.size(), QSize(160, 120));
        const qint64 sliceStart = duration * event.index / 6;
        const qint64 sliceEnd = duration * (event.index + 1) / 6;
        // The 1100 ms are the one second between key frames plus a small margin. For 8000 ms and
        // index 2 the slice is 2666 to 4000, so times from 1566 up to 5099 pass.
        QVERIFY2(
            event.value >= sliceStart - 1100 && event.value < sliceEnd + 1100,
            qPrintable(
                QStringLiteral("picture %1 at %2 ms of %3").arg(event.index).arg(event.value).arg(duration)));
    }
    // Only index 5 may fail, so at least five of the six must be ready.
    QVERIFY(ready >= 5);
    QCOMPARE(events.last().index, ready); // okCount
}

// A count of 0 is raised to 1 on construction, before run(), and the total in "finished" uses the
// raised value.
void TestSceneSheetWorker::countBelowOneCapturesOnePicture()
{
    testsupport::HttpServer server;
    server.route(QStringLiteral("/clip.mp4"), testsupport::HttpResponse::file(m_mp4, "video/mp4"));
    media::SceneSheetWorker worker(server.url(QStringLiteral("/clip.mp4")).toString(), 0, 0);
    QCOMPARE(worker.count(), 1);
    Recorder recorder(&worker);
    worker.run();
    QCOMPARE(recorder.kinds(), (QStringList{"started", "ready", "finished"}));
    QCOMPARE(recorder.events().at(1).index, 0);
    QCOMPARE(recorder.events().at(1).image.size(), QSize(320, 240)); // maxWidth 0 keeps the size
    QCOMPARE(recorder.events().last().extra, 1);
}

void TestSceneSheetWorker::liveStreamSamplesItsFirstTenMinutes()
{
    // A channel without a length: no duration, no seeking.
    testsupport::HttpServer server;
    testsupport::HttpResponse live = testsupport::HttpResponse::file(m_plainTs, "video/mp2t");
    // Without a content length the client cannot work out how long the stream is, which makes the
    // file look like an endless channel.
    live.omitContentLength = true;
    server.route(QStringLiteral("/live/1.ts"), live);

    media::SceneSheetWorker worker(server.url(QStringLiteral("/live/1.ts")).toString(), 4, 160);
    Recorder recorder(&worker);
    worker.run();

    const QList<Event> events = recorder.events();
    QCOMPARE(events.first().kind, QStringLiteral("started"));
    QCOMPARE(events.first().extra, 4);
    // A duration of 0 reports an unknown length. The positions are then drawn from a span of
    // 600000 ms, which gives four slices of 150000 ms.
    QCOMPARE(events.first().value, qint64(0));
    QCOMPARE(events.size(), 6);
    QCOMPARE(events.last().kind, QStringLiteral("finished"));
    int ok = 0;
    for (int i = 1; i <= 4; ++i) {
        const Event &event = events.at(i);
        QVERIFY(event.kind == QStringLiteral("ready") || event.kind == QStringLiteral("failed"));
        // Ready pictures are only counted; their times are not compared with the slices, since
        // without seeking they do not come from the requested positions.
        if (event.kind == QStringLiteral("ready"))
            ++ok;
        else // failed pictures carry the requested position: within ten minutes
            QVERIFY(event.value >= 150000 * event.index && event.value < 150000 * (event.index + 1));
    }
    // The seek is refused, so the next decodable pictures are used: the first ones at least.
    QVERIFY(ok >= 1);
    QCOMPARE(events.last().index, ok);
}

void TestSceneSheetWorker::cancelBeforeRunEndsAtOnce()
{
    testsupport::HttpServer server;
    server.route(QStringLiteral("/clip.mp4"), testsupport::HttpResponse::file(m_mp4, "video/mp4"));
    media::SceneSheetWorker worker(server.url(QStringLiteral("/clip.mp4")).toString(), 8, 160);
    // The request must survive until run() starts, so run() may not reset it.
    worker.requestCancel();
    worker.requestCancel(); // any number of times
    Recorder recorder(&worker);
    testsupport::LogCapture capture;
    worker.run();

    // No "started" appears because the stream was never opened, but "finished" still comes, with 0
    // pictures and the full requested total of 8. Callers can rely on it as the end of a run.
    QCOMPARE(recorder.kinds(), QStringList{QStringLiteral("finished")});
    QCOMPARE(recorder.events().first().index, 0);
    QCOMPARE(recorder.events().first().extra, 8);
    const QStringList warnings =
        capture.messages(QStringLiteral("player")).filter(QStringLiteral("scene sheet"));
    QCOMPARE(warnings.size(), 1);
    // The pattern is anchored at both ends, so it fixes the whole log line. The error text is
    // FFmpeg's message for an exit asked for by the caller: the cancel surfaces as an aborted
    // open.
    QVERIFY2(QRegularExpression(
                 QStringLiteral("^scene sheet open failed url=http://127\\.0\\.0\\.1:\\d+/clip\\.mp4 "
                                "err=\"Immediate exit requested\"$"))
                 .match(warnings.first())
                 .hasMatch(),
             qPrintable(warnings.first()));
}

void TestSceneSheetWorker::cancelDuringTheLoopStopsBeforeTheNextPicture()
{
    testsupport::HttpServer server;
    server.route(QStringLiteral("/clip.ts"), testsupport::HttpResponse::file(m_plainTs, "video/mp2t"));
    media::SceneSheetWorker worker(server.url(QStringLiteral("/clip.ts")).toString(), 5, 160);
    Recorder recorder(&worker);
    int readyCount = 0;
    // Worker and test share a thread here, so this slot runs inside the emission of the second
    // picture and the cancel is set before the worker goes on. The recorder was connected first
    // and has already stored that picture.
    connect(&worker, &media::SceneSheetWorker::frameReady, this, [&] {
        if (++readyCount == 2)
            worker.requestCancel();
    });
    worker.run();

    QCOMPARE(recorder.kinds(), (QStringList{"started", "ready", "ready", "finished"}));
    QCOMPARE(recorder.events().last().index, 2); // pictures counted so far
    QCOMPARE(recorder.events().last().extra, 5);
}

void TestSceneSheetWorker::cancelDuringAStalledOpenReturnsPromptly()
{
    testsupport::HttpServer server;
    testsupport::HttpResponse silent;
    silent.neverAnswer = true;
    server.route(QStringLiteral("/stalled.ts"), silent);

    // The worker lives on the heap because it is deleted after its thread ends. The QPointer
    // becomes null at that moment, which the last checks wait for.
    QPointer<media::SceneSheetWorker> worker =
        new media::SceneSheetWorker(server.url(QStringLiteral("/stalled.ts")).toString(), 16, 480);
    QSignalSpy finished(worker.data(), &media::SceneSheetWorker::finished);
    QThread *thread = media::startWorkerThread(worker.data(), &media::SceneSheetWorker::finished);
    // Waits until the request has reached the server, so the cancel hits an open that is really in
    // progress and not a worker that has yet to start.
    QVERIFY(server.waitForRequests(1, 10000));

    // Must be set before the cancel, as the warning can follow at once. Qt Test also fails the
    // test if the expected message never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^scene sheet open failed ")));
    QElapsedTimer clock;
    clock.start();
    worker->requestCancel();
    // Without the cancel the open would wait for the server for ever.
    QVERIFY(thread->wait(QDeadlineTimer(1000)));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    // Read only after the thread has ended, so the spy is no longer being written to.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(0).toInt(), 0);
    QCOMPARE(finished.first().at(1).toInt(), 16);
    // Worker and thread are cleaned up on this thread.
    QTRY_VERIFY(worker.isNull());
    QCOMPARE(media::workerThreadCount(), 0);
}

void TestSceneSheetWorker::refusesLocalFiles()
{
    // Playlist data must not make the worker read local files, in any spelling.
    const QStringList urls = {m_mp4, QUrl::fromLocalFile(m_mp4).toString()};
    // Tries the bare path and the file URL, both naming a clip that exists, so a missing file
    // cannot be the reason for the failed open.
    for (const QString &url : urls) {
        testsupport::LogCapture capture;
        media::SceneSheetWorker worker(url, 4, 160);
        Recorder recorder(&worker);
        worker.run();
        QCOMPARE(recorder.kinds(), QStringList{QStringLiteral("finished")});
        QVERIFY(!capture.messages(QStringLiteral("player"))
                     .filter(QStringLiteral("scene sheet open failed"))
                     .isEmpty());
    }
}

void TestSceneSheetWorker::openFailureLogMasksCredentials()
{
    // Nothing listens on the chosen port, so the open fails without a server. The secret appears
    // both in the path and in the query, and both places must be masked.
    const QString url = QStringLiteral("http://127.0.0.1:%1/live/alice/s3cret/7.ts?password=s3cret")
                            .arg(testsupport::closedLoopbackPort());
    testsupport::LogCapture capture;
    media::SceneSheetWorker worker(url, 4, 160);
    Recorder recorder(&worker);
    worker.run();

    QCOMPARE(recorder.kinds(), QStringList{QStringLiteral("finished")});
    const QStringList lines = capture.messages(QStringLiteral("player"));
    const QStringList failed = lines.filter(QStringLiteral("scene sheet open failed"));
    QCOMPARE(failed.size(), 1);
    // Only the two credential parts are replaced; the last path part stays readable, so the log
    // still tells which stream failed.
    QVERIFY2(failed.first().contains(QStringLiteral("/live/***/***/7.ts")), qPrintable(failed.first()));
    // Searches all captured lines of the category, not just the failure line, so a second message
    // cannot leak the secret unnoticed.
    QVERIFY2(lines.filter(QStringLiteral("s3cret")).isEmpty(), qPrintable(lines.join('\n')));
    QVERIFY2(lines.filter(QStringLiteral("alice")).isEmpty(), qPrintable(lines.join('\n')));
}

void TestSceneSheetWorker::streamWithoutVideoFinishesEmpty()
{
    testsupport::HttpServer server;
    server.route(QStringLiteral("/audio.m4a"),
                 testsupport::HttpResponse::file(TestMedia::audioOnly(), "audio/mp4"));
    media::SceneSheetWorker worker(server.url(QStringLiteral("/audio.m4a")).toString(), 4, 160);
    Recorder recorder(&worker);
    worker.run();
    // The file can be opened, but without a video stream there is nothing to announce, so
    // "started" is left out and "finished" reports 0 of 4.
    QCOMPARE(recorder.kinds(), QStringList{QStringLiteral("finished")});
    QCOMPARE(recorder.events().first().index, 0);
    QCOMPARE(recorder.events().first().extra, 4);
}

// Runs with a QCoreApplication, so the tests have an event loop but need no display. The moc
// include below is required because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestSceneSheetWorker)
#include "tst_scenesheetworker.moc"
